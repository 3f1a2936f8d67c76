#pragma once

#include "platform/core/Cursor.h"
#include "platform/core/Input.h"
#include "platform/system/wayland/internal/ClickPairing.h"

#include <cstdint>
#include <optional>

struct wl_cursor_theme;
struct wl_keyboard;
struct wl_pointer;
struct wl_seat;
struct wl_surface;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace vork {

class TWaylandDisplay;

// The user's pointer and keyboard on a Wayland seat, turned into the window system's events:
// buttons and motion in client coordinates with the shift state after the event and our
// double-click pairing (ClickPairing.h); keys through xkbcommon with the keymap the compositor
// sends, repeated as the compositor asks (rate and delay), Alt+F4 that reaches the window as a
// close request (no compositor took it for itself), as on X11; the program's pointer shape over
// our windows, from the cursor theme (XCURSOR_THEME, XCURSOR_SIZE) at the outputs' scale.
// A seat without a pointer or keyboard (or no seat at all) simply brings no input.
class TWaylandSeat {
public:
    explicit TWaylandSeat(TWaylandDisplay& display);
    ~TWaylandSeat();
    TWaylandSeat(TWaylandSeat const&) = delete;
    TWaylandSeat& operator=(TWaylandSeat const&) = delete;

    // The pointer's shape over every window of ours from now on (WaylandCursorNames.h), at once if
    // the pointer is over one.
    void SetCursor(TCursor cursor);

    // Posts the key repeats due at `now` (WaylandClockMilliseconds); when the next one is due.
    std::optional<std::uint64_t> RepeatKeys(std::uint64_t now);

    // The protocol's side, from the listeners.
    void OnCapabilities(std::uint32_t capabilities);
    void OnPointerEnter(std::uint32_t serial, wl_surface* surface, double x, double y);
    void OnPointerLeave();
    void OnPointerMotion(double x, double y);
    void OnPointerButton(std::uint32_t time, std::uint32_t button, bool down);
    void OnKeymap(std::uint32_t format, int descriptor, std::uint32_t size);
    void OnKeyboardEnter(wl_surface* surface);
    void OnKeyboardLeave();
    void OnKey(std::uint32_t key, bool down);
    void OnModifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked, std::uint32_t group);
    void OnRepeatInfo(std::int32_t rate, std::int32_t delay);

private:
    [[nodiscard]] TShiftState Shift() const;
    void PostKey(std::uint32_t key, bool down, bool repeat);
    // The program's shape over our windows, `serial` the pointer's entry into one; no theme, or no
    // image of the shape in it, leaves the compositor's.
    void ShowCursor(std::uint32_t serial);
    // The theme's first image of `name`, on the cursor surface; false when the theme lacks it.
    bool ShowThemeCursor(std::uint32_t serial, char const* name);

    TWaylandDisplay& FDisplay;
    wl_pointer* FPointer { nullptr };
    wl_keyboard* FKeyboard { nullptr };
    xkb_context* FXkb { nullptr };
    xkb_keymap* FKeymap { nullptr };
    xkb_state* FState { nullptr };
    wl_cursor_theme* FCursorTheme { nullptr };
    wl_surface* FCursorSurface { nullptr };
    int FCursorScale { 1 };
    TCursor FCursor { crDefault };
    std::uint32_t FEnterSerial { 0 };

    int FPointerWindow { 0 };
    int FX { 0 };
    int FY { 0 };
    TShiftState FButtons; // ssLeft, ssRight, ssMiddle
    TClickPairing FClicks;

    int FKeyboardWindow { 0 };
    TShiftState FModifiers; // ssShift, ssCtrl, ssAlt
    std::int32_t FRepeatRate { 25 };
    std::int32_t FRepeatDelay { 600 };
    std::optional<std::uint32_t> FRepeating; // the key held, in the protocol's numbering
    std::uint64_t FRepeatAt { 0 };
};

} // namespace vork
