#pragma once

#include "platform/core/Export.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace VORK_API vork {

// One value as a stored layout writes it:
//   Integer      42, -16, $00FF          TLayoutInteger
//   Identifier   True, sdBottomToTop     TLayoutIdentifier
//   String       'text' with '' for '    std::string
//   Set          [loColored, loMultiplay] TLayoutSet
//   String list  ( 'a' 'b' )             TLayoutStringList
//   Binary       { 0A1B2C }              TLayoutBinary
struct TLayoutInteger {
    std::int64_t Value { 0 };
    bool operator==(TLayoutInteger const&) const = default;
};
struct TLayoutIdentifier {
    std::string Name;
    bool operator==(TLayoutIdentifier const&) const = default;
};
struct TLayoutSet {
    std::vector<std::string> Names;
    bool operator==(TLayoutSet const&) const = default;
};
struct TLayoutStringList {
    std::vector<std::string> Items;
    bool operator==(TLayoutStringList const&) const = default;
};
struct TLayoutBinary {
    std::vector<std::uint8_t> Bytes;
    bool operator==(TLayoutBinary const&) const = default;
};

using TLayoutValue
    = std::variant<TLayoutInteger, TLayoutIdentifier, std::string, TLayoutSet, TLayoutStringList, TLayoutBinary>;

} // namespace vork
