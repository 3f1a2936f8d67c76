#pragma once

#include "platform/core/Export.h"
#include "platform/core/Persistent.h"

#include <string>
#include <string_view>
#include <vector>

namespace VORK_API vork {

// A list of text lines. Stored in a layout as Name.Strings = ( 'a' 'b' ).
class TStrings : public TPersistent {
public:
    [[nodiscard]] virtual int Count() const = 0;
    [[nodiscard]] virtual std::string const& operator[](int index) const = 0;
    virtual void Add(std::string line) = 0;
    virtual void Clear() = 0;

    // Replaces the contents with a copy of `source`'s lines.
    virtual void Assign(TStrings const& source);

    [[nodiscard]] std::vector<std::string> Lines() const;
    void SetLines(std::vector<std::string> const& lines);

    void DefineProperties(TPropertyList&) const override;
};

class TStringList final : public TStrings {
public:
    TStringList() = default;
    TStringList(std::initializer_list<std::string> lines);

    [[nodiscard]] int Count() const override { return static_cast<int>(FItems.size()); }
    [[nodiscard]] std::string const& operator[](int index) const override
    {
        return FItems.at(static_cast<std::size_t>(index));
    }
    void Add(std::string line) override { FItems.push_back(std::move(line)); }
    void Clear() override { FItems.clear(); }

private:
    std::vector<std::string> FItems;
};

// The lines of `text`: a carriage return, a line feed or both together ("\r\n") end a line; an
// empty text is one empty line.
[[nodiscard]] std::vector<std::string> TextLines(std::string_view text);

} // namespace vork
