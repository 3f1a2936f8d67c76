#pragma once

#include "platform/core/Cursor.h"
#include "platform/core/Export.h"
#include "platform/core/Input.h"
#include "platform/draw/Rect.h"
#include "platform/draw/Surface.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace VORK_API vork {

// The narrow seam between the application and a window system (SDL2, headless, later Win32).
// Everything above it (forms, controls, timers, the message loop) is written against these types only.

enum class TWindowEventKind {
    MouseDown,
    MouseUp,
    MouseMove,
    MouseLeave, // the pointer left the window's client area
    KeyDown,
    KeyUp,
    CloseRequest, // the close box, Alt+F4 handled by the window manager, the system menu's Close
    Resized,      // the client area has a new size
    Exposed,      // the window can be seen and must be repainted completely (uncovered, restored, shown)
    Concealed,    // no one can see the window (minimised, hidden, wholly covered): nothing need be painted
    Quit,         // the session asks the program to end
};

struct TWindowEvent {
    TWindowEventKind Kind { TWindowEventKind::Exposed };
    int WindowId { 0 };
    int X { 0 }; // client coordinates, mouse events
    int Y { 0 };
    TMouseButton Button { mbLeft };
    int Clicks { 1 };     // 2 for the second press of a double-click
    int Key { 0 };        // virtual key: 'A'..'Z', '0'..'9', VK_* codes
    TShiftState Shift {}; // modifier and button state as it is after the event (Shift's own press has ssShift)
    int Width { 0 };      // Resized
    int Height { 0 };
};

// A top-level window that is not a window of the desktop's own: no frame, no taskbar entry, never
// the focus (the keys stay with the window that had them), above the others; on X11 an
// override-redirect window that the window manager leaves alone.
enum class TPopupKind {
    NoPopup, // an ordinary window ("None" is a macro of X11)
    Hint,    // a hint (tooltip) window
    Menu,    // a popup menu
};

struct TWindowParams {
    std::string Caption;
    int Left { 0 };
    int Top { 0 };
    int ClientWidth { 0 };
    int ClientHeight { 0 };
    bool Sizeable { true };
    bool Dialog { false };   // a modal box: fixed size, no minimise or maximise
    bool Centered { false }; // placed in the middle of the screen; Left and Top are then ignored
    int OwnerWindowId { 0 };
    TPopupKind Popup { TPopupKind::NoPopup }; // Left and Top are then the client area's place on the screen
};

// What a message box showed, for window systems that record or answer boxes (headless tests).
struct TMessageBoxInfo {
    std::string Text;
    std::string Caption;
    unsigned Flags { 0 };
    int WindowId { 0 }; // the box's own window
};

// A top-level window of the window system. What a backend must do:
//
//  - FrameBuffer(): the client area's pixels, ClientSize() large, 0x00RRGGBB, in memory of the
//    window system's own where it can (SDL: the window surface, which is the X server's shared image;
//    Win32: a top-down 32-bit DIB section, negative biHeight, selected into a memory DC, whose
//    little-endian BGRX pixels are exactly these words; headless: plain memory), wrapped with
//    TSurface::Over (rows may be further apart than the width: the stride). The program paints
//    straight into it and copies nothing itself. The surface object stays the same one for the
//    window's life; its pixels, size and stride may change when the client size changes, and a
//    backend re-points it only inside FrameBuffer(), which the program calls again after every size
//    change (SetClientSize, a Resized event) before it paints.
//  - PresentRects(changed): puts those rectangles (client coordinates, disjoint, inside the client
//    area) of the frame buffer on the screen, together, and returns once they are handed over
//    (SDL: SDL_UpdateWindowSurfaceRects; Win32: BitBlt of each from the DIB's DC into the window's).
//    What is outside them may have changed in the buffer too but need not be shown yet.
//  - Events: a window that no one can see (minimised, hidden, wholly covered, where the system
//    tells) posts Concealed; one that can be seen again posts Exposed, after which the program
//    repaints and presents the whole client area.
//  - Scaling for dense screens, where a backend does it: everything on this seam stays in the
//    program's own pixels (sizes, positions, input, the frame buffer); the backend alone multiplies.
class TNativeWindow {
public:
    virtual ~TNativeWindow() = default;
    [[nodiscard]] virtual int Id() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetCaption(std::string const& caption) = 0;
    [[nodiscard]] virtual TSize ClientSize() const = 0;
    // The frame buffer at the current client size (see above). Never fails; it may be 0 x 0.
    [[nodiscard]] virtual TSurface& FrameBuffer() = 0;
    // Shows `changed` of the frame buffer on the screen, all in one update.
    virtual void PresentRects(std::span<TRect const> changed) = 0;
    // Resizes the client area when the program changes it (not for Resized events); the frame buffer
    // follows at the next FrameBuffer(). Default: ignored.
    virtual void SetClientSize(int width, int height)
    {
        (void)width;
        (void)height;
    }
    // Where the client area's top-left corner is on the screen. Default: (0, 0).
    [[nodiscard]] virtual TPoint ClientOrigin() const { return {}; }
    // Moves a popup window's client area to (left, top) on the screen. Default: ignored.
    virtual void SetPosition(int left, int top)
    {
        (void)left;
        (void)top;
    }
    // While grabbed, every press, release and move of the pointer comes to this window, wherever
    // the pointer is (positions outside the client area included), as an open menu takes them.
    // Default: ignored.
    virtual void SetPointerGrab(bool grab) { (void)grab; }
};

class TWindowSystem {
public:
    virtual ~TWindowSystem() = default;

    virtual std::unique_ptr<TNativeWindow> CreateNativeWindow(TWindowParams const& params) = 0;

    // A monotonic clock in milliseconds (virtual in the headless system).
    [[nodiscard]] virtual std::uint64_t NowMilliseconds() const = 0;

    // The next event, waiting for one until `deadline` (a NowMilliseconds() value) when given, else
    // without limit; nothing when the deadline came first. A real system returns within a fraction
    // of a millisecond of the moment the clock reaches the deadline (timers tick on time by it). A
    // headless system never waits.
    virtual std::optional<TWindowEvent> WaitEvent(std::optional<std::uint64_t> deadline) = 0;

    // The desktop's sound for a message-box type; silent where there is none.
    virtual void Beep(unsigned type) = 0;

    // The part of the screen windows may cover (the desktop without its panels), in screen pixels.
    // Default: 1024 x 768 at (0, 0).
    [[nodiscard]] virtual TRect WorkArea() const { return { 0, 0, 1024, 768 }; }

    // The pointer's shape over every window of the program from now on (crNone hides it). A shape
    // the system lacks shows the nearest it has (each backend keeps its table); a number without a
    // stock shape shows the arrow. Default: ignored.
    virtual void SetCursor(TCursor cursor) { (void)cursor; }

    // Called when a modal message box has been shown (its window exists and is shown), before its
    // modal loop runs. Default: nothing (the user answers it).
    virtual void MessageBoxShown(TMessageBoxInfo const& info) { (void)info; }
};

} // namespace vork
