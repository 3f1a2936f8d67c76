/*
 * Translates xkb keysyms into the virtual key codes the program works with. Ranges that run in
 * step on both sides are computed by offset, the rest is looked up in a table, and 0 means there
 * is no code. Several keysyms may share one code, so the way back is not unique.
 */
#include "platform/system/wayland/internal/WaylandKeyMap.h"

#include <xkbcommon/xkbcommon-keysyms.h>

#include <array>
#include <utility>

namespace vork {

namespace {

// Keysym and virtual key for the keys that are neither letters, digits nor function keys.
constexpr std::array<std::pair<std::uint32_t, int>, 50> NamedKeys { {
    { XKB_KEY_BackSpace, VK_BACK },
    { XKB_KEY_Tab, VK_TAB },
    { XKB_KEY_ISO_Left_Tab, VK_TAB },
    { XKB_KEY_Return, VK_RETURN },
    { XKB_KEY_KP_Enter, VK_RETURN },
    { XKB_KEY_Shift_L, VK_SHIFT },
    { XKB_KEY_Shift_R, VK_SHIFT },
    { XKB_KEY_Control_L, VK_CONTROL },
    { XKB_KEY_Control_R, VK_CONTROL },
    { XKB_KEY_Alt_L, VK_MENU },
    { XKB_KEY_Alt_R, VK_MENU },
    { XKB_KEY_Meta_L, VK_MENU },
    { XKB_KEY_ISO_Level3_Shift, VK_MENU },
    { XKB_KEY_Pause, VK_PAUSE },
    { XKB_KEY_Caps_Lock, VK_CAPITAL },
    { XKB_KEY_Escape, VK_ESCAPE },
    { XKB_KEY_space, VK_SPACE },
    { XKB_KEY_Prior, VK_PRIOR },
    { XKB_KEY_Next, VK_NEXT },
    { XKB_KEY_End, VK_END },
    { XKB_KEY_Home, VK_HOME },
    { XKB_KEY_Left, VK_LEFT },
    { XKB_KEY_Up, VK_UP },
    { XKB_KEY_Right, VK_RIGHT },
    { XKB_KEY_Down, VK_DOWN },
    { XKB_KEY_Print, VK_SNAPSHOT },
    { XKB_KEY_Insert, VK_INSERT },
    { XKB_KEY_Delete, VK_DELETE },
    { XKB_KEY_Super_L, VK_LWIN },
    { XKB_KEY_Super_R, VK_RWIN },
    { XKB_KEY_Menu, VK_APPS },
    { XKB_KEY_KP_Multiply, VK_MULTIPLY },
    { XKB_KEY_KP_Add, VK_ADD },
    { XKB_KEY_KP_Subtract, VK_SUBTRACT },
    { XKB_KEY_KP_Decimal, VK_DECIMAL },
    { XKB_KEY_KP_Divide, VK_DIVIDE },
    { XKB_KEY_KP_Home, VK_HOME },
    { XKB_KEY_KP_End, VK_END },
    { XKB_KEY_KP_Prior, VK_PRIOR },
    { XKB_KEY_KP_Next, VK_NEXT },
    { XKB_KEY_KP_Left, VK_LEFT },
    { XKB_KEY_KP_Up, VK_UP },
    { XKB_KEY_KP_Right, VK_RIGHT },
    { XKB_KEY_KP_Down, VK_DOWN },
    { XKB_KEY_KP_Insert, VK_INSERT },
    { XKB_KEY_KP_Delete, VK_DELETE },
    { XKB_KEY_Num_Lock, VK_NUMLOCK },
    { XKB_KEY_Scroll_Lock, VK_SCROLL },
    { XKB_KEY_semicolon, VK_OEM_1 },
    { XKB_KEY_comma, VK_OEM_COMMA },
} };

} // namespace

// The keypad's keysyms lie in one block, Enter and the arrows included, but Num_Lock is just below
// it. This tells the two Home keys apart, for instance, which both become VK_HOME.
bool IsKeypadKeysym(std::uint32_t keysym) { return keysym >= XKB_KEY_KP_Space && keysym <= XKB_KEY_KP_Equal; }

int VirtualKeyFromKeysym(std::uint32_t keysym)
{
    // Both cases give the capital's code: c is two after a, so it becomes 'C', as C does.
    if (keysym >= XKB_KEY_a && keysym <= XKB_KEY_z)
        return 'A' + static_cast<int>(keysym - XKB_KEY_a);
    if (keysym >= XKB_KEY_A && keysym <= XKB_KEY_Z)
        return 'A' + static_cast<int>(keysym - XKB_KEY_A);
    if (keysym >= XKB_KEY_0 && keysym <= XKB_KEY_9)
        return '0' + static_cast<int>(keysym - XKB_KEY_0);
    if (keysym >= XKB_KEY_F1 && keysym <= XKB_KEY_F12)
        return VK_F1 + static_cast<int>(keysym - XKB_KEY_F1);
    // These come with Num Lock on. With it off the same key sends another keysym, so keypad 7
    // gives VK_NUMPAD7 or, through the table, VK_HOME.
    if (keysym >= XKB_KEY_KP_0 && keysym <= XKB_KEY_KP_9)
        return VK_NUMPAD0 + static_cast<int>(keysym - XKB_KEY_KP_0);
    if (keysym == XKB_KEY_period)
        return VK_OEM_PERIOD;
    for (auto const& [named, virtualKey] : NamedKeys)
        if (named == keysym)
            return virtualKey;
    // Shifted signs such as the exclamation mark end here too, as only the plain digits are known.
    return 0;
}

} // namespace vork
