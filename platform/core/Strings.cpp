/*
 * Builds the whole-list operations of a string list on its virtual Count, indexing, Add and Clear.
 * Assigning and the published "Strings" property both read through Lines and write through
 * SetLines, so they need nothing of how a derived class keeps its lines. Splitting a text into
 * lines stands apart from the lists.
 */
#include "platform/core/Strings.h"

#include "platform/core/PropertyList.h"

namespace vork {

void TStrings::Assign(TStrings const& source)
{
    if (&source == this)
        return;
    // Copy first: `source` may be a view of this list's own lines in a derived class.
    std::vector<std::string> lines = source.Lines();
    SetLines(lines);
}

std::vector<std::string> TStrings::Lines() const
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i)
        lines.push_back((*this)[i]);
    return lines;
}

void TStrings::SetLines(std::vector<std::string> const& lines)
{
    // The old lines go before the first new one is read, so `lines` must not be this list's own
    // storage.
    Clear();
    for (auto const& line : lines)
        Add(line);
}

void TStrings::DefineProperties(TPropertyList& list) const
{
    TPublishedProperty property;
    property.Name = "Strings";
    property.Store = [](TPersistent const& object) -> std::optional<TLayoutValue> {
        auto const& strings = static_cast<TStrings const&>(object);
        // An empty list yields no value at all, rather than an empty list value.
        if (strings.Count() == 0)
            return std::nullopt;
        return TLayoutStringList { strings.Lines() };
    };
    // Restored in place: the lines replace the list's contents, no owner's setter runs.
    property.Restore = [](TPersistent& object, TLayoutValue const& value, TLayoutContext const&) {
        auto const* items = std::get_if<TLayoutStringList>(&value);
        if (!items)
            throw Exception("string list expected");
        static_cast<TStrings&>(object).SetLines(items->Items);
    };
    list.Add(std::move(property));
}

TStringList::TStringList(std::initializer_list<std::string> lines)
    : FItems(lines)
{
}

std::vector<std::string> TextLines(std::string_view text)
{
    // Starting with one empty line means each line end just opens the next: "a\r\nb" gives "a" and
    // "b", while "a\n" gives "a" and "".
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char const c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.emplace_back();
            continue;
        }
        lines.back() += c;
    }
    return lines;
}

} // namespace vork
