#pragma once

#include "platform/core/Export.h"

#include <cstdint>
#include <initializer_list>

namespace VORK_API vork {

// A set of up to 32 values of a small enumeration, stored as a bit mask (bit n for ordinal n).
template<typename Enum>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<Enum> values)
    {
        for (Enum value : values)
            Include(value);
    }
    [[nodiscard]] constexpr bool Contains(Enum value) const { return FBits & Bit(value); }
    [[nodiscard]] constexpr bool IsEmpty() const { return FBits == 0; }
    [[nodiscard]] constexpr std::uint32_t Bits() const { return FBits; }

    constexpr TSet& Include(Enum value)
    {
        FBits |= Bit(value);
        return *this;
    }
    constexpr TSet& Exclude(Enum value)
    {
        FBits &= ~Bit(value);
        return *this;
    }

    constexpr bool operator==(TSet const&) const = default;

private:
    static constexpr std::uint32_t Bit(Enum value) { return std::uint32_t(1) << static_cast<unsigned>(value); }
    std::uint32_t FBits { 0 };
};

} // namespace vork
