/*
 * Turns a component tree into layout text by a recursive walk, and formats single values for it.
 * WriteLayout runs one writer over the root; WriteObject appends the header, the properties, the
 * nested children and `end` to a single growing string. Property values pass through
 * FormatLayoutValue, which picks a helper by the kind of value. The helpers return text without a
 * final line break, which WriteLine adds.
 */
#include "platform/layout/LayoutWriter.h"

#include "platform/core/PropertyList.h"
#include "platform/core/PublishedProperties.h"
#include "platform/layout/ClassRegistry.h"

#include <cstddef>
#include <string>

namespace vork {

namespace {

// Bytes of binary data per line: 64 hex digits, as the classic format writes them.
constexpr std::size_t BytesPerLine = 32;

bool IsControlCharacter(char c)
{
    // Where char is signed, bytes of UTF-8 text are negative and would count as below a blank
    // without this cast.
    auto byte = static_cast<unsigned char>(c);
    return byte < ' ' || byte == 127;
}

// Switches between quoted runs and #n codes, with `quoted` telling whether a quote is open: It's
// followed by a line feed becomes 'It''s'#10.
std::string FormatString(std::string const& text)
{
    // The loop would give nothing for an empty text, leaving no value after the '='.
    if (text.empty())
        return "''";
    std::string out;
    bool quoted = false;
    for (char c : text) {
        if (IsControlCharacter(c)) {
            if (quoted)
                out += '\'';
            quoted = false;
            out += '#' + std::to_string(static_cast<unsigned char>(c));
            continue;
        }
        if (!quoted)
            out += '\'';
        quoted = true;
        out += c;
        if (c == '\'')
            out += '\'';
    }
    // A text that ends in a control character has its quote closed already.
    if (quoted)
        out += '\'';
    return out;
}

std::string FormatSet(TLayoutSet const& set)
{
    std::string out = "[";
    for (std::size_t i = 0; i < set.Names.size(); ++i)
        out += (i ? ", " : "") + set.Names[i];
    return out + "]";
}

// An indent of 4 puts each item on its own line after 6 spaces, with ')' right behind the last; an
// empty list is "()".
std::string FormatStringList(TLayoutStringList const& list, int indent)
{
    std::string out = "(";
    for (auto const& item : list.Items)
        out += "\n" + std::string(static_cast<std::size_t>(indent) + 2, ' ') + FormatString(item);
    return out + ")";
}

std::string FormatBinary(TLayoutBinary const& binary, int indent)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out = "{";
    for (std::size_t i = 0; i < binary.Bytes.size(); ++i) {
        // Starts a line before bytes 0, 32, 64 and so on: 40 bytes give one line of 32 and one of
        // 8.
        if (i % BytesPerLine == 0)
            out += "\n" + std::string(static_cast<std::size_t>(indent) + 2, ' ');
        // High half first, so the byte 171 is written as AB.
        out += digits[binary.Bytes[i] >> 4];
        out += digits[binary.Bytes[i] & 0x0F];
    }
    return out + "}";
}

class TLayoutWriter {
public:
    void WriteObject(TComponent const& component, int indent);
    [[nodiscard]] std::string const& Text() const { return FText; }

private:
    void WriteProperties(TPersistent const& object, std::string const& prefix, int indent);
    void WriteLine(int indent, std::string const& text);

    std::string FText;
};

// Indents only the first line of `text`; values that span lines bring their own indentation, which
// is why the formatters take `indent`.
void TLayoutWriter::WriteLine(int indent, std::string const& text)
{
    FText.append(static_cast<std::size_t>(indent), ' ');
    FText += text;
    FText += '\n';
}

void TLayoutWriter::WriteObject(TComponent const& component, int indent)
{
    std::string const& className = TClassRegistry::Instance().NameOf(component);
    WriteLine(
        indent, component.Name().empty() ? "object " + className : "object " + component.Name() + ": " + className);
    // Properties must come before the children, as the reader accepts none after the first nested
    // object.
    WriteProperties(component, "", indent + 2);
    component.GetChildren([&](TComponent* child) { WriteObject(*child, indent + 2); });
    WriteLine(indent, "end");
}

void TLayoutWriter::WriteProperties(TPersistent const& object, std::string const& prefix, int indent)
{
    for (auto const& property : PublishedPropertiesOf(object).Items()) {
        if (property.IsObject()) {
            // Without a StoredObject condition the inner object is written.
            if (property.StoredObject && !property.StoredObject(object))
                continue;
            // Object() hands out the inner object for restoring too, hence non-const; writing only reads it.
            TPersistent const* inner = property.Object(const_cast<TPersistent&>(object));
            // A missing inner object is left out, since the reader refuses a path through one.
            // Inner properties keep the same indent and only lengthen the prefix, as in
            // "Font.Height".
            if (inner)
                WriteProperties(*inner, prefix + property.Name + ".", indent);
            continue;
        }
        if (!property.Store)
            continue;
        // An empty result from Store leaves the property out of the text.
        if (auto value = property.Store(object))
            WriteLine(indent, prefix + property.Name + " = " + FormatLayoutValue(*value, indent));
    }
}

} // namespace

std::string FormatLayoutValue(TLayoutValue const& value, int indent)
{
    // One overload per kind of value; std::visit does not compile if a kind has no overload that
    // accepts it.
    struct TFormatter {
        int Indent;
        std::string operator()(TLayoutInteger const& integer) const { return std::to_string(integer.Value); }
        std::string operator()(TLayoutIdentifier const& identifier) const { return identifier.Name; }
        std::string operator()(std::string const& text) const { return FormatString(text); }
        std::string operator()(TLayoutSet const& set) const { return FormatSet(set); }
        std::string operator()(TLayoutStringList const& list) const { return FormatStringList(list, Indent); }
        std::string operator()(TLayoutBinary const& binary) const { return FormatBinary(binary, Indent); }
    };
    return std::visit(TFormatter { indent }, value);
}

std::string WriteLayout(TComponent const& root)
{
    TLayoutWriter writer;
    writer.WriteObject(root, 0);
    return writer.Text();
}

} // namespace vork
