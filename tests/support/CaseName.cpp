/*
 * Builds googletest case names out of free text, one character at a time. One function turns
 * punctuation into word breaks, the other spells it out. Both return "Empty" when the text yields
 * nothing, since googletest does not accept an empty name.
 */
#include "tests/support/CaseName.h"

#include <cctype>
#include <string>

namespace vork {

namespace {
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
}

std::string CaseName(std::string_view text)
{
    std::string name;
    bool breakBefore = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char const c = text[i];
        bool const digitNext = i + 1 < text.size() && IsDigit(text[i + 1]);
        // The sign counts only where no letter or digit comes right before it: "-4" gives Minus4,
        // while the hyphen in "3-4" is a break and gives 3_4.
        if (c == '-' && digitNext && (i == 0 || !IsAlnum(text[i - 1]))) {
            name += "Minus";
            breakBefore = false;
        } else if (c == '.' && digitNext && i > 0 && IsDigit(text[i - 1])) {
            name += '_';
        } else if (!IsAlnum(c)) {
            breakBefore = true;
        } else {
            // Two numbers in a row stay apart: "3, 4" reads 3_4, not 34.
            if (breakBefore && IsDigit(c) && !name.empty() && IsDigit(name.back()))
                name += '_';
            name += breakBefore ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            breakBefore = false;
        }
    }
    return name.empty() ? std::string("Empty") : name;
}

std::string SpelledCaseName(std::string_view text)
{
    std::string name;
    for (char const c : text) {
        switch (c) {
        case '\'':
            name += "Quote";
            break;
        case '#':
            name += "Hash";
            break;
        case '$':
            name += "Dollar";
            break;
        case '-':
            name += "Minus";
            break;
        case '+':
            name += "Plus";
            break;
        case ' ':
            name += "Space";
            break;
        case '.':
            name += "Point";
            break;
        // A character without a word of its own becomes Char and its byte value, so "a_b" gives
        // aChar95b; the cast keeps bytes above 127 from turning negative.
        default:
            if (IsAlnum(c))
                name += c;
            else
                name += "Char" + std::to_string(static_cast<unsigned char>(c));
        }
    }
    return name.empty() ? std::string("Empty") : name;
}

} // namespace vork
