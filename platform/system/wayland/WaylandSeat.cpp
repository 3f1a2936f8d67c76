/*
 * Turns the compositor's pointer and keyboard events into window events posted to the display, and
 * shows the cursor. The free functions at the top are C callbacks that get the seat back from the
 * listener's data pointer and forward to the method concerned. Capabilities come first and create
 * the devices; an enter event then sets the window that later events are addressed to, with id 0
 * meaning none. Keys need a keymap before they do anything, and modifiers and held buttons are
 * kept between events so that each posted mouse or key event carries a shift state. Key repeat is
 * produced here, by whoever calls RepeatKeys with the current time.
 */
#include "platform/system/wayland/internal/WaylandSeat.h"

#include "platform/system/wayland/internal/WaylandCursorNames.h"
#include "platform/system/wayland/internal/WaylandDisplay.h"
#include "platform/system/wayland/internal/WaylandKeyMap.h"
#include "platform/system/wayland/internal/WaylandNativeWindow.h"

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <wayland-cursor.h>
#include <xkbcommon/xkbcommon.h>

#include <cmath>

namespace vork {

namespace {

TWaylandSeat& Seat(void* data) { return *static_cast<TWaylandSeat*>(data); }

void OnCapabilities(void* data, wl_seat*, std::uint32_t capabilities) { Seat(data).OnCapabilities(capabilities); }
void OnSeatName(void*, wl_seat*, char const*) { }
wl_seat_listener const SeatListener { OnCapabilities, OnSeatName };

void OnEnter(void* data, wl_pointer*, std::uint32_t serial, wl_surface* surface, wl_fixed_t x, wl_fixed_t y)
{
    // Coordinates arrive as 24.8 fixed point, so a raw 640 becomes 2.5.
    Seat(data).OnPointerEnter(serial, surface, wl_fixed_to_double(x), wl_fixed_to_double(y));
}
void OnLeave(void* data, wl_pointer*, std::uint32_t, wl_surface*) { Seat(data).OnPointerLeave(); }
void OnMotion(void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y)
{
    Seat(data).OnPointerMotion(wl_fixed_to_double(x), wl_fixed_to_double(y));
}
void OnButton(void* data, wl_pointer*, std::uint32_t, std::uint32_t time, std::uint32_t button, std::uint32_t state)
{
    Seat(data).OnPointerButton(time, button, state == WL_POINTER_BUTTON_STATE_PRESSED);
}
void OnAxis(void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) { }
void OnFrame(void*, wl_pointer*) { }
void OnAxisSource(void*, wl_pointer*, std::uint32_t) { }
void OnAxisStop(void*, wl_pointer*, std::uint32_t, std::uint32_t) { }
void OnAxisDiscrete(void*, wl_pointer*, std::uint32_t, std::int32_t) { }
void OnAxisValue120(void*, wl_pointer*, std::uint32_t, std::int32_t) { }
// Filled by position, so the handlers must follow the order of the protocol's events. The empty
// ones are needed too: libwayland aborts when an event arrives whose handler is null.
wl_pointer_listener const PointerListener { OnEnter, OnLeave, OnMotion, OnButton, OnAxis, OnFrame, OnAxisSource,
    OnAxisStop, OnAxisDiscrete, OnAxisValue120 };

void OnKeymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t descriptor, std::uint32_t size)
{
    Seat(data).OnKeymap(format, descriptor, size);
}
// The array of keys already held at entry is ignored, so they yield no key-down in the newly
// focused window.
void OnKeyboardEnter(void* data, wl_keyboard*, std::uint32_t, wl_surface* surface, wl_array*)
{
    Seat(data).OnKeyboardEnter(surface);
}
void OnKeyboardLeave(void* data, wl_keyboard*, std::uint32_t, wl_surface*) { Seat(data).OnKeyboardLeave(); }
void OnKey(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t key, std::uint32_t state)
{
    Seat(data).OnKey(key, state == WL_KEYBOARD_KEY_STATE_PRESSED);
}
void OnModifiers(void* data, wl_keyboard*, std::uint32_t, std::uint32_t depressed, std::uint32_t latched,
    std::uint32_t locked, std::uint32_t group)
{
    Seat(data).OnModifiers(depressed, latched, locked, group);
}
void OnRepeatInfo(void* data, wl_keyboard*, std::int32_t rate, std::int32_t delay)
{
    Seat(data).OnRepeatInfo(rate, delay);
}
wl_keyboard_listener const KeyboardListener { OnKeymap, OnKeyboardEnter, OnKeyboardLeave, OnKey, OnModifiers,
    OnRepeatInfo };

// An empty result makes OnPointerButton drop the event altogether.
std::optional<TMouseButton> MouseButtonFromLinux(std::uint32_t button)
{
    switch (button) {
    case BTN_LEFT:
        return mbLeft;
    case BTN_RIGHT:
        return mbRight;
    case BTN_MIDDLE:
        return mbMiddle;
    default:
        return std::nullopt; // the side buttons have no classic message
    }
}

TShiftStateFlag ButtonFlag(TMouseButton button)
{
    switch (button) {
    case mbRight:
        return ssRight;
    case mbMiddle:
        return ssMiddle;
    default:
        return ssLeft;
    }
}

// The modifier a key is, as its own press includes it in the shift state after the event.
std::optional<TShiftStateFlag> ModifierOfKey(int virtualKey)
{
    if (virtualKey == VK_SHIFT)
        return ssShift;
    if (virtualKey == VK_CONTROL)
        return ssCtrl;
    if (virtualKey == VK_MENU)
        return ssAlt;
    return std::nullopt;
}

// Evdev numbers keys 8 lower than XKB does.
constexpr std::uint32_t XkbKeycodeOffset = 8;

} // namespace

TWaylandSeat::TWaylandSeat(TWaylandDisplay& display)
    : FDisplay(display)
{
    FXkb = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    // The listener keeps `this` as its data, so the seat must stay at one address while events can
    // be dispatched.
    if (FDisplay.Seat())
        wl_seat_add_listener(FDisplay.Seat(), &SeatListener, this);
    FCursorSurface = wl_compositor_create_surface(FDisplay.Compositor());
}

TWaylandSeat::~TWaylandSeat()
{
    // Devices exist only while their capability is announced, hence the checks. The xkb unref
    // calls below accept null, which FState and FKeymap are if no keymap was ever taken.
    if (FPointer)
        wl_pointer_destroy(FPointer);
    if (FKeyboard)
        wl_keyboard_destroy(FKeyboard);
    wl_surface_destroy(FCursorSurface);
    if (FCursorTheme)
        wl_cursor_theme_destroy(FCursorTheme);
    xkb_state_unref(FState);
    xkb_keymap_unref(FKeymap);
    xkb_context_unref(FXkb);
}

// The compositor sends the full set again whenever it changes. Comparing it with the devices held
// means a repeated announcement creates nothing twice, and a vanished device is destroyed and can
// be created anew later.
void TWaylandSeat::OnCapabilities(std::uint32_t capabilities)
{
    bool const pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
    bool const keyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
    if (pointer && !FPointer) {
        FPointer = wl_seat_get_pointer(FDisplay.Seat());
        wl_pointer_add_listener(FPointer, &PointerListener, this);
    } else if (!pointer && FPointer) {
        wl_pointer_destroy(FPointer);
        FPointer = nullptr;
    }
    if (keyboard && !FKeyboard) {
        FKeyboard = wl_seat_get_keyboard(FDisplay.Seat());
        wl_keyboard_add_listener(FKeyboard, &KeyboardListener, this);
    } else if (!keyboard && FKeyboard) {
        wl_keyboard_destroy(FKeyboard);
        FKeyboard = nullptr;
        // The release of a held key can no longer arrive from a destroyed keyboard, so the repeat
        // would go on without this.
        FRepeating.reset();
    }
}

// Joins the modifiers last reported by the keyboard with the mouse buttons now held.
TShiftState TWaylandSeat::Shift() const
{
    TShiftState shift = FModifiers;
    for (TShiftStateFlag flag : { ssLeft, ssRight, ssMiddle })
        if (FButtons.Contains(flag))
            shift.Include(flag);
    return shift;
}

void TWaylandSeat::SetCursor(TCursor cursor)
{
    FCursor = cursor;
    // With the pointer elsewhere the shape is just remembered, and the next entry shows it. The
    // protocol wants the serial of the latest enter here, which is why that one is kept.
    if (FPointer && FPointerWindow != 0) {
        ShowCursor(FEnterSerial);
        FDisplay.Flush();
    }
}

void TWaylandSeat::ShowCursor(std::uint32_t serial)
{
    auto const names = ThemeCursorNames(FCursor);
    if (names.empty()) {
        // A null surface hides the pointer.
        wl_pointer_set_cursor(FPointer, serial, nullptr, 0, 0);
        return;
    }
    if (!FCursorTheme) {
        // Loaded at the first entry, when the outputs' scale is known: the theme's images are made
        // that many times larger and shown at that scale, so they keep their size on a dense screen.
        FCursorScale = FDisplay.OutputScale();
        char const* size = std::getenv("XCURSOR_SIZE");
        // An unset, unparsable or non-positive size falls back to 24; at scale 2 the theme is then
        // loaded at 48 pixels.
        int const pixels = size && std::atoi(size) > 0 ? std::atoi(size) : 24;
        FCursorTheme = wl_cursor_theme_load(std::getenv("XCURSOR_THEME"), pixels * FCursorScale, FDisplay.Shm());
        if (FCursorScale > 1)
            wl_surface_set_buffer_scale(FCursorSurface, FCursorScale);
    }
    // The first name the theme has wins, and the arrow is the last resort. If that is missing as
    // well, the cursor is left as it was.
    for (char const* name : names)
        if (ShowThemeCursor(serial, name))
            return;
    (void)ShowThemeCursor(serial, "left_ptr");
}

bool TWaylandSeat::ShowThemeCursor(std::uint32_t serial, char const* name)
{
    wl_cursor* cursor = FCursorTheme ? wl_cursor_theme_get_cursor(FCursorTheme, name) : nullptr;
    if (!cursor || cursor->image_count == 0)
        return false;
    // The first image alone is used, so an animated cursor stands still.
    wl_cursor_image* image = cursor->images[0];
    wl_buffer* buffer = wl_cursor_image_get_buffer(image);
    if (!buffer)
        return false;
    // The hotspot is given in surface units while the image counts buffer pixels, hence the
    // division: 9 at scale 2 becomes 4. The damage below is in buffer pixels and stays undivided.
    wl_pointer_set_cursor(FPointer, serial, FCursorSurface, static_cast<std::int32_t>(image->hotspot_x) / FCursorScale,
        static_cast<std::int32_t>(image->hotspot_y) / FCursorScale);
    wl_surface_attach(FCursorSurface, buffer, 0, 0);
    wl_surface_damage_buffer(
        FCursorSurface, 0, 0, static_cast<std::int32_t>(image->width), static_cast<std::int32_t>(image->height));
    wl_surface_commit(FCursorSurface);
    return true;
}

void TWaylandSeat::OnPointerEnter(std::uint32_t serial, wl_surface* surface, double x, double y)
{
    // A surface that belongs to no window of ours gives id 0, which silences the motion and button
    // handlers until the next entry.
    TWaylandNativeWindow const* window = FDisplay.WindowOf(surface);
    FPointerWindow = window ? window->Id() : 0;
    // A frame's surfaces (libdecor's) are not ours: their plugin shows its own shapes over them.
    FEnterSerial = serial;
    if (window)
        ShowCursor(serial);
    // Entering carries a position but no separate motion event, so the window is told of it as a
    // move.
    OnPointerMotion(x, y);
}

void TWaylandSeat::OnPointerLeave() { FPointerWindow = 0; }

void TWaylandSeat::OnPointerMotion(double x, double y)
{
    // Rounding down keeps positions left of or above the origin negative: -0.5 becomes -1, where a
    // plain cast would give 0.
    FX = static_cast<int>(std::floor(x));
    FY = static_cast<int>(std::floor(y));
    if (FPointerWindow == 0)
        return;
    TWindowEvent moved;
    moved.Kind = TWindowEventKind::MouseMove;
    moved.WindowId = FPointerWindow;
    moved.X = FX;
    moved.Y = FY;
    moved.Shift = Shift();
    FDisplay.Post(moved);
}

void TWaylandSeat::OnPointerButton(std::uint32_t time, std::uint32_t button, bool down)
{
    auto const which = MouseButtonFromLinux(button);
    if (!which || FPointerWindow == 0)
        return;
    // Updated before Shift() is read below, so a press includes its own button in the shift state
    // and a release no longer does.
    if (down)
        FButtons.Include(ButtonFlag(*which));
    else
        FButtons.Exclude(ButtonFlag(*which));
    TWindowEvent pressed;
    pressed.Kind = down ? TWindowEventKind::MouseDown : TWindowEventKind::MouseUp;
    pressed.WindowId = FPointerWindow;
    pressed.X = FX;
    pressed.Y = FY;
    pressed.Button = *which;
    // Press is asked for presses alone, since it remembers them to pair the next one; a release
    // counts as 1. A second click also sets ssDouble.
    pressed.Clicks = down ? FClicks.Press(*which, FX, FY, time) : 1;
    pressed.Shift = Shift();
    if (pressed.Clicks == 2)
        pressed.Shift.Include(ssDouble);
    FDisplay.Post(pressed);
}

void TWaylandSeat::OnKeymap(std::uint32_t format, int descriptor, std::uint32_t size)
{
    // The descriptor is ours to close on each path, including this refusal.
    if (format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) {
        close(descriptor);
        return;
    }
    void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    // The mapping outlives the descriptor, so it can be closed before the text is read.
    close(descriptor);
    if (text == MAP_FAILED)
        return;
    xkb_keymap* keymap = xkb_keymap_new_from_string(
        FXkb, static_cast<char const*>(text), XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    munmap(text, size);
    // A keymap that does not compile leaves the previous one and its state in use. The old pair is
    // released only once the replacement exists.
    if (!keymap)
        return;
    xkb_state_unref(FState);
    xkb_keymap_unref(FKeymap);
    FKeymap = keymap;
    FState = xkb_state_new(FKeymap);
}

void TWaylandSeat::OnKeyboardEnter(wl_surface* surface)
{
    TWaylandNativeWindow const* window = FDisplay.WindowOf(surface);
    FKeyboardWindow = window ? window->Id() : 0;
}

void TWaylandSeat::OnKeyboardLeave()
{
    FKeyboardWindow = 0;
    FRepeating.reset();
}

void TWaylandSeat::OnModifiers(
    std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked, std::uint32_t group)
{
    // Without a keymap there is no state to update, and FModifiers stays as it was.
    if (!FState)
        return;
    // The compositor reports one effective layout, passed as the locked one with the depressed and
    // latched layouts at 0.
    xkb_state_update_mask(FState, depressed, latched, locked, 0, 0, group);
    FModifiers = {};
    // The comparison with 0 matters: the call returns -1 when the keymap has no such modifier,
    // which would otherwise count as active.
    if (xkb_state_mod_name_is_active(FState, XKB_MOD_NAME_SHIFT, XKB_STATE_MODS_EFFECTIVE) > 0)
        FModifiers.Include(ssShift);
    if (xkb_state_mod_name_is_active(FState, XKB_MOD_NAME_CTRL, XKB_STATE_MODS_EFFECTIVE) > 0)
        FModifiers.Include(ssCtrl);
    if (xkb_state_mod_name_is_active(FState, XKB_MOD_NAME_ALT, XKB_STATE_MODS_EFFECTIVE) > 0)
        FModifiers.Include(ssAlt);
}

void TWaylandSeat::OnRepeatInfo(std::int32_t rate, std::int32_t delay)
{
    FRepeatRate = rate;
    FRepeatDelay = delay;
}

// Posts the key, then starts or stops its repeat. The latest repeating key replaces an earlier
// one, and releasing some other key leaves the repeat running. A rate of 0 turns repeating off,
// and the keymap decides which keys repeat at all.
void TWaylandSeat::OnKey(std::uint32_t key, bool down)
{
    if (!FState)
        return;
    PostKey(key, down, false);
    if (down && FRepeatRate > 0 && xkb_keymap_key_repeats(FKeymap, key + XkbKeycodeOffset)) {
        FRepeating = key;
        FRepeatAt = WaylandClockMilliseconds() + static_cast<std::uint64_t>(FRepeatDelay);
    } else if (!down && FRepeating == key) {
        FRepeating.reset();
    }
}

void TWaylandSeat::PostKey(std::uint32_t key, bool down, bool repeat)
{
    xkb_keycode_t const code = key + XkbKeycodeOffset;
    // The unshifted symbol names the key (Shift+1 is '1'); the keypad's follows NumLock.
    xkb_keysym_t symbol = xkb_state_key_get_one_sym(FState, code);
    if (!IsKeypadKeysym(symbol)) {
        xkb_keysym_t const* plain = nullptr;
        xkb_layout_index_t const layout = xkb_state_key_get_layout(FState, code);
        // Level 0 of the layout in force is the unshifted symbol. When the key has none there, the
        // symbol from the current state is kept.
        if (xkb_keymap_key_get_syms_by_level(FKeymap, code, layout, 0, &plain) > 0)
            symbol = plain[0];
    }
    int const virtualKey = VirtualKeyFromKeysym(symbol);
    // Keys without a virtual key code, or pressed while none of our windows has the focus, are
    // dropped.
    if (virtualKey == 0 || FKeyboardWindow == 0)
        return;
    // The compositor sends the modifiers after the key: a modifier's own key stamps the state it makes.
    TShiftState shift = Shift();
    if (auto const modifier = ModifierOfKey(virtualKey))
        down ? shift.Include(*modifier) : shift.Exclude(*modifier);
    TWindowEvent typed;
    typed.Kind = down ? TWindowEventKind::KeyDown : TWindowEventKind::KeyUp;
    typed.WindowId = FKeyboardWindow;
    typed.Key = virtualKey;
    typed.Shift = shift;
    FDisplay.Post(typed);
    // Alt+F4 that reaches the window closes it, as on X11 without a window manager; Ctrl+Alt+F4 is
    // the console switch.
    if (down && !repeat && virtualKey == VK_F4 && shift.Contains(ssAlt) && !shift.Contains(ssCtrl))
        FDisplay.Post(TWindowEventKind::CloseRequest, FKeyboardWindow);
}

// Posts a repeat if one is due and returns when the next is, on the same clock as `now`, or
// nothing when no key repeats. The caller must come back by then, as nothing here wakes by itself.
std::optional<std::uint64_t> TWaylandSeat::RepeatKeys(std::uint64_t now)
{
    if (!FRepeating || FKeyboardWindow == 0)
        return std::nullopt;
    // A rate of 25 gives 40 ms. The lower bound avoids dividing by zero if the rate was set to 0
    // while a key was repeating.
    std::uint64_t const interval = 1000U / static_cast<std::uint64_t>(std::max(FRepeatRate, 1));
    if (now >= FRepeatAt) {
        PostKey(*FRepeating, true, true);
        // Counting from the due time avoids drift: due at 990 and called at 1000, the next is
        // 1030. After a long delay `now` wins, so missed repeats do not pile up. Rates above 1000
        // give an interval of 0, raised to 1 so that time advances.
        FRepeatAt = std::max(FRepeatAt + std::max<std::uint64_t>(interval, 1), now);
        if (!FRepeating)
            return std::nullopt;
    }
    return FRepeatAt;
}

} // namespace vork
