#pragma once

#include "platform/core/Input.h"
#include "platform/draw/Rect.h"
#include "platform/draw/Surface.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

// The narrow seam between the application and a window system (SDL2, headless, later Win32).
// Everything above it (forms, controls, timers, the message loop) is written against these types only.

enum class TWindowEventKind {
    MouseDown,
    MouseUp,
    MouseMove,
    KeyDown,
    KeyUp,
    CloseRequest, // the close box, Alt+F4 handled by the window manager, the system menu's Close
    Resized,      // the client area has a new size
    Exposed,      // the window must be repainted completely (uncovered, restored)
    Quit,         // the session asks the program to end
};

struct TWindowEvent {
    TWindowEventKind Kind { TWindowEventKind::Exposed };
    int WindowId { 0 };
    int X { 0 }; // client coordinates, mouse events
    int Y { 0 };
    TMouseButton Button { mbLeft };
    int Clicks { 1 };      // 2 for the second press of a double-click
    int Key { 0 };         // virtual key: 'A'..'Z', '0'..'9', VK_* codes
    TShiftState Shift {};  // modifier and button state at the time of the event
    int Width { 0 };       // Resized
    int Height { 0 };
};

struct TWindowParams {
    std::string Caption;
    int Left { 0 };
    int Top { 0 };
    int ClientWidth { 0 };
    int ClientHeight { 0 };
    bool Sizeable { true };
    bool Dialog { false }; // a modal box: fixed size, no minimise or maximise
    bool Centered { false }; // placed in the middle of the screen; Left and Top are then ignored
    int OwnerWindowId { 0 };
};

// What a message box showed, for window systems that record or answer boxes (headless tests).
struct TMessageBoxInfo {
    std::string Text;
    std::string Caption;
    unsigned Flags { 0 };
    int WindowId { 0 }; // the box's own window
};

class TNativeWindow {
public:
    virtual ~TNativeWindow() = default;
    [[nodiscard]] virtual int Id() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetCaption(std::string const& caption) = 0;
    [[nodiscard]] virtual TSize ClientSize() const = 0;
    // Shows `frame` (the composed client area, of the client size) on the screen.
    virtual void Present(TSurface const& frame) = 0;
    // Shows `frame` of which only `changed` (client coordinates) differs from the last presentation.
    // The default presents the whole frame.
    virtual void PresentRect(TSurface const& frame, TRect const& changed)
    {
        (void)changed;
        Present(frame);
    }
    // The same for several disjoint changed rectangles, shown together. The default presents their union.
    virtual void PresentRects(TSurface const& frame, std::span<TRect const> changed)
    {
        TRect all;
        for (TRect const& part : changed)
            all.Unite(part);
        if (!all.IsEmpty())
            PresentRect(frame, all);
    }
    // Resizes the client area when the program changes it (not for Resized events). Default: ignored.
    virtual void SetClientSize(int width, int height)
    {
        (void)width;
        (void)height;
    }
};

class TWindowSystem {
public:
    virtual ~TWindowSystem() = default;

    virtual std::unique_ptr<TNativeWindow> CreateNativeWindow(TWindowParams const& params) = 0;

    // A monotonic clock in milliseconds (virtual in the headless system).
    [[nodiscard]] virtual std::uint64_t NowMilliseconds() const = 0;

    // The next event, waiting for one until `deadline` (a NowMilliseconds() value) when given, else
    // without limit; nothing when the deadline came first. A headless system never waits.
    virtual std::optional<TWindowEvent> WaitEvent(std::optional<std::uint64_t> deadline) = 0;

    // The desktop's sound for a message-box type; silent where there is none.
    virtual void Beep(unsigned type) = 0;

    // Called when a modal message box has been shown (its window exists and is shown), before its
    // modal loop runs. Default: nothing (the user answers it).
    virtual void MessageBoxShown(TMessageBoxInfo const& info) { (void)info; }
};
