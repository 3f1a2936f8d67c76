/*
 * Translates pointer shapes between number and identifier and stores them in layouts, with one
 * constant table behind both directions. The codec uses the same two lookups, so a row added to
 * the table is listed, written by name and read by name alike. A failed lookup returns nothing; a
 * failed decode throws.
 */
#include "platform/core/Cursor.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>

namespace vork {

namespace {

// The size must match the rows: with too few, the leftover entries get a null Name, from which
// IdentToCursor would build a string_view.
constexpr std::array<TCursorName, 22> StockCursors { {
    { crDefault, "crDefault" },
    { crNone, "crNone" },
    { crArrow, "crArrow" },
    { crCross, "crCross" },
    { crIBeam, "crIBeam" },
    { crSize, "crSize" },
    { crSizeNESW, "crSizeNESW" },
    { crSizeNS, "crSizeNS" },
    { crSizeNWSE, "crSizeNWSE" },
    { crSizeWE, "crSizeWE" },
    { crUpArrow, "crUpArrow" },
    { crHourGlass, "crHourGlass" },
    { crDrag, "crDrag" },
    { crNoDrop, "crNoDrop" },
    { crHSplit, "crHSplit" },
    { crVSplit, "crVSplit" },
    { crMultiDrag, "crMultiDrag" },
    { crSQLWait, "crSQLWait" },
    { crNo, "crNo" },
    { crAppStart, "crAppStart" },
    { crHelp, "crHelp" },
    { crHandPoint, "crHandPoint" },
} };

} // namespace

std::span<TCursorName const> CursorNames() { return StockCursors; }

std::optional<std::string_view> CursorToIdent(TCursor cursor)
{
    // std::find_if, not std::ranges::find: the web build's C++ library (LLVM 14's) has no ranges::find.
    auto found = std::find_if(StockCursors.begin(), StockCursors.end(),
        [cursor](TCursorName const& entry) { return entry.Cursor == cursor; });
    if (found == StockCursors.end())
        return std::nullopt;
    // Views a string literal, so the result stays valid for the whole run.
    return found->Name;
}

std::optional<TCursor> IdentToCursor(std::string_view ident)
{
    // Matches the whole text, case included: "crhelp" finds nothing.
    auto found = std::find_if(StockCursors.begin(), StockCursors.end(),
        [ident](TCursorName const& entry) { return std::string_view(entry.Name) == ident; });
    if (found == StockCursors.end())
        return std::nullopt;
    return found->Cursor;
}

TLayoutValue TCursorCodec::Encode(TCursor cursor)
{
    if (auto ident = CursorToIdent(cursor))
        return TLayoutIdentifier { std::string(*ident) };
    // A program's own shape, such as 5, has no row and is stored as the integer 5.
    return TLayoutInteger { cursor };
}

TCursor TCursorCodec::Decode(TLayoutValue const& value)
{
    if (auto const* identifier = std::get_if<TLayoutIdentifier>(&value)) {
        if (auto cursor = IdentToCursor(identifier->Name))
            return *cursor;
        throw Exception("unknown cursor '" + identifier->Name + "'");
    }
    if (auto const* integer = std::get_if<TLayoutInteger>(&value)) {
        // Checked before the cast, which would wrap 65515 to -21, crHandPoint. A number in range
        // needs no row in the table.
        if (!std::in_range<TCursor>(integer->Value))
            throw Exception(std::to_string(integer->Value) + " is out of range ("
                + std::to_string(std::numeric_limits<TCursor>::min()) + " to "
                + std::to_string(std::numeric_limits<TCursor>::max()) + ")");
        return static_cast<TCursor>(integer->Value);
    }
    throw Exception("cursor expected");
}

} // namespace vork
