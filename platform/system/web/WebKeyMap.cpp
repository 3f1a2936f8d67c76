/*
 * Turns what the browser reports about a key press into the platform's own input values. A key's
 * code string is matched first against the one-character families (letters, digits, keypad
 * digits), then the function keys, then a table of named keys, and the first match wins. Zero
 * means that no key matched, both between the helpers and to the caller. Modifier bits are
 * translated separately into a shift state, and nothing is kept between calls.
 */
#include "platform/system/web/internal/WebKeyMap.h"

#include <array>
#include <charconv>
#include <utility>

namespace vork {

namespace {

// The browser's name of a physical key and its virtual key, for the keys that are neither letters,
// digits, keypad digits nor function keys.
constexpr std::array<std::pair<std::string_view, int>, 38> NamedKeys { {
    { "Backspace", VK_BACK },
    { "Tab", VK_TAB },
    { "Enter", VK_RETURN },
    { "NumpadEnter", VK_RETURN },
    { "ShiftLeft", VK_SHIFT },
    { "ShiftRight", VK_SHIFT },
    { "ControlLeft", VK_CONTROL },
    { "ControlRight", VK_CONTROL },
    { "AltLeft", VK_MENU },
    { "AltRight", VK_MENU },
    { "Pause", VK_PAUSE },
    { "CapsLock", VK_CAPITAL },
    { "Escape", VK_ESCAPE },
    { "Space", VK_SPACE },
    { "PageUp", VK_PRIOR },
    { "PageDown", VK_NEXT },
    { "End", VK_END },
    { "Home", VK_HOME },
    { "ArrowLeft", VK_LEFT },
    { "ArrowUp", VK_UP },
    { "ArrowRight", VK_RIGHT },
    { "ArrowDown", VK_DOWN },
    { "PrintScreen", VK_SNAPSHOT },
    { "Insert", VK_INSERT },
    { "Delete", VK_DELETE },
    { "MetaLeft", VK_LWIN },
    { "MetaRight", VK_RWIN },
    { "ContextMenu", VK_APPS },
    { "NumpadMultiply", VK_MULTIPLY },
    { "NumpadAdd", VK_ADD },
    { "NumpadSubtract", VK_SUBTRACT },
    { "NumpadDecimal", VK_DECIMAL },
    { "NumpadDivide", VK_DIVIDE },
    { "NumLock", VK_NUMLOCK },
    { "ScrollLock", VK_SCROLL },
    { "Semicolon", VK_OEM_1 },
    { "Comma", VK_OEM_COMMA },
    { "Period", VK_OEM_PERIOD },
} };

// "KeyA".."KeyZ", "Digit0".."Digit9", "Numpad0".."Numpad9": one character after a prefix.
int SuffixKey(std::string_view code, std::string_view prefix, char first, char last, int base)
{
    // The exact length keeps longer names out of a family: "NumpadEnter" starts with "Numpad" but
    // is left for the table. It also guarantees that back() has a character to read.
    if (code.size() != prefix.size() + 1 || !code.starts_with(prefix))
        return 0;
    char const suffix = code.back();
    // "KeyC" gives 'A' + 2 = 'C', "Numpad3" gives VK_NUMPAD0 + 3.
    return suffix >= first && suffix <= last ? base + (suffix - first) : 0;
}

// "F1".."F12".
int FunctionKey(std::string_view code)
{
    if (code.size() < 2 || code.size() > 3 || code.front() != 'F')
        return 0;
    int number = 0;
    auto const [end, error] = std::from_chars(code.data() + 1, code.data() + code.size(), number);
    // The number must use up the whole rest of the string, so "F1x" fails, as do "F05" by its
    // leading zero and "F13" by the range. "F12" passes and gives VK_F1 + 11.
    if (error != std::errc {} || end != code.data() + code.size() || code[1] == '0' || number < 1 || number > 12)
        return 0;
    return VK_F1 + number - 1;
}

} // namespace

int VirtualKeyFromCode(std::string_view code)
{
    // Each base is above zero, so a matched key can't be mistaken for the helpers' 0.
    if (int const letter = SuffixKey(code, "Key", 'A', 'Z', 'A'))
        return letter;
    if (int const digit = SuffixKey(code, "Digit", '0', '9', '0'))
        return digit;
    if (int const keypad = SuffixKey(code, "Numpad", '0', '9', VK_NUMPAD0))
        return keypad;
    if (int const function = FunctionKey(code))
        return function;
    for (auto const& [name, virtualKey] : NamedKeys)
        if (name == code)
            return virtualKey;
    return 0;
}

TShiftState ShiftStateFromModifiers(unsigned modifiers)
{
    constexpr std::array<std::pair<unsigned, TShiftStateFlag>, 6> Flags { {
        { wmShift, ssShift },
        { wmCtrl, ssCtrl },
        { wmAlt, ssAlt },
        { wmLeft, ssLeft },
        { wmRight, ssRight },
        { wmMiddle, ssMiddle },
    } };
    TShiftState state;
    // Bits without an entry here are ignored, and several set bits add up.
    for (auto const& [bit, flag] : Flags)
        if (modifiers & bit)
            state.Include(flag);
    return state;
}

} // namespace vork
