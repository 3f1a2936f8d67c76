#pragma once

#include "platform/draw/Rect.h"

namespace vork {

class TControl;
class TCustomForm;

// The drag of one control onto another, armed by BeginDrag and fed by the forms with the pointer
// and Escape (TCustomForm's Drag* calls). There is one pointer, so there is one drag in the
// process at a time; it crosses the program's windows, each form reporting the pointer while it is
// over that form. Positions are in the reporting form's client coordinates.
class TDragSession {
public:
    [[nodiscard]] static TDragSession& Current();

    void Begin(TControl& source, bool immediate, int threshold);
    void End(TControl const& source, bool drop);
    // The control being dragged (armed or begun), or nullptr.
    [[nodiscard]] TControl* Source() const { return FSource; }
    [[nodiscard]] bool Begun() const { return FBegun; }

    // The pointer's press, move and release over `form`; true when the drag took the event (the
    // controls do not get it).
    bool PointerDown(TCustomForm& form, TPoint point);
    bool PointerMove(TCustomForm& form, TPoint point);
    bool PointerUp(TCustomForm& form, TPoint point);
    // Escape: cancels a drag; true when one had begun.
    bool Escape();
    // A control going away: the drag of it, or over it, forgets it (a drag of it ends quietly).
    void ControlGone(TControl const& control);

private:
    void BeginNow();
    // Finds the control under the pointer and tells it (and the one left) of the drag.
    void Over(TCustomForm& form, TPoint point);
    void Leave();
    void Finish(bool drop);
    void Reset();
    void ShowCursor();

    TControl* FSource { nullptr };
    bool FBegun { false };
    int FThreshold { 0 };
    TCustomForm* FForm { nullptr }; // the form where the pointer was last reported
    TPoint FPointer {};
    TPoint FStart {};
    TControl* FTarget { nullptr };
    TPoint FTargetPoint {}; // the pointer in FTarget's client coordinates
    bool FAccepted { false };
    TControl* FEnding { nullptr }; // the source between its drop and its OnEndDrag
};

} // namespace vork
