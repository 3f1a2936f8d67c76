#pragma once

#include "platform/core/LayoutValue.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vork {

// The shape of the mouse pointer. The stock shapes have the classic platform's numbers (0 and
// below), so a stored layout means the same whichever way it names one ("crHandPoint" or -21);
// positive numbers are left for a program's own shapes (a window system shows the arrow for them).
using TCursor = std::int16_t;

inline constexpr TCursor crDefault = 0; // the parent's, and the arrow at the top
inline constexpr TCursor crNone = -1;   // no pointer at all
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSize = -5;
inline constexpr TCursor crSizeNESW = -6;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeNWSE = -8;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crUpArrow = -10;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crDrag = -12;
inline constexpr TCursor crNoDrop = -13;
inline constexpr TCursor crHSplit = -14;
inline constexpr TCursor crVSplit = -15;
inline constexpr TCursor crMultiDrag = -16;
inline constexpr TCursor crSQLWait = -17;
inline constexpr TCursor crNo = -18;
inline constexpr TCursor crAppStart = -19;
inline constexpr TCursor crHelp = -20;
inline constexpr TCursor crHandPoint = -21;

struct TCursorName {
    TCursor Cursor;
    char const* Name;
};

// Every stock shape with its identifier, crDefault first, then by falling number.
[[nodiscard]] std::span<TCursorName const> CursorNames();
// "crHandPoint" for crHandPoint; nothing for a number without a name.
[[nodiscard]] std::optional<std::string_view> CursorToIdent(TCursor cursor);
// crHandPoint for "crHandPoint"; nothing for any other text.
[[nodiscard]] std::optional<TCursor> IdentToCursor(std::string_view ident);

// How a published cursor is stored: by its identifier when it has one, otherwise as an integer
// (-32768 to 32767); read back from either. Anything else raises Exception.
struct TCursorCodec {
    static TLayoutValue Encode(TCursor cursor);
    static TCursor Decode(TLayoutValue const& value);
};

} // namespace vork
