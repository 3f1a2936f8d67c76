#pragma once

#include "platform/layout/LayoutPosition.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vork {

enum class TLayoutTokenKind {
    EndOfText,
    Identifier, // Name: letters, digits and '_', not starting with a digit
    Integer,    // Integer: decimal or $hex, with an optional leading '-'
    String,     // Text: quoted parts and #n character codes, decoded to UTF-8
    Binary,     // Bytes: the hex digits between { and }
    Symbol,     // Text: one of = : . [ ] ( ) , +
};

// One token of a stored layout, with the place where it starts.
struct TLayoutToken {
    TLayoutTokenKind Kind { TLayoutTokenKind::EndOfText };
    TLayoutPosition Position;
    std::string Text;
    std::int64_t Integer { 0 };
    std::vector<std::uint8_t> Bytes;

    [[nodiscard]] bool IsSymbol(char symbol) const
    {
        return Kind == TLayoutTokenKind::Symbol && Text.size() == 1 && Text[0] == symbol;
    }
    [[nodiscard]] bool IsIdentifier(std::string_view name) const
    {
        return Kind == TLayoutTokenKind::Identifier && Text == name;
    }
};

} // namespace vork
