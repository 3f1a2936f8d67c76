/*
 * Splits layout text into tokens, one at a time. Advance skips blanks, records where the token
 * starts and picks a reader by the first character; the reader fills FCurrent and leaves the
 * offset just past the token. The offset, line and column move together, through Step or, for
 * identifiers, in one jump, so error positions stay exact. Malformed input ends in
 * ThrowLayoutError, which does not return.
 */
#include "platform/layout/internal/LayoutLexer.h"

#include "platform/layout/LayoutError.h"

#include <cstdint>
#include <limits>

namespace vork {

namespace {

bool IsIdentifierStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsIdentifierPart(char c) { return IsIdentifierStart(c) || IsDigit(c); }

// Returns -1 for anything but a hex digit; the number readers use that as their stop condition.
int HexDigitValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string DescribeCharacter(char c)
{
    // Plain char may be signed, so the byte is made unsigned first: 0xE9 is described as "#233",
    // not as a negative number.
    auto byte = static_cast<unsigned char>(c);
    if (byte > ' ' && byte < 127)
        return std::string("'") + c + "'";
    return "#" + std::to_string(byte);
}

// Writes one code point as one to four UTF-8 bytes, the lead byte first and six bits in each
// following byte. For 0xE9 the lead is 0xC0 | 3 = 0xC3 and the next byte 0x80 | 0x29 = 0xA9. The
// caller has already ruled out surrogates and values above LastCodePoint.
void AppendUtf8(std::string& text, std::uint32_t code)
{
    auto put = [&](std::uint32_t byte) { text.push_back(static_cast<char>(byte)); };
    if (code < 0x80) {
        put(code);
    } else if (code < 0x800) {
        put(0xC0 | (code >> 6));
        put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        put(0xE0 | (code >> 12));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    } else {
        put(0xF0 | (code >> 18));
        put(0x80 | ((code >> 12) & 0x3F));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    }
}

constexpr std::uint32_t LastCodePoint = 0x10FFFF;

} // namespace

TLayoutLexer::TLayoutLexer(std::string_view text)
    : FText(text)
{
    // Editors that save UTF-8 may put a byte-order mark first; it is no part of the layout, and
    // columns count from the character after it.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (FText.starts_with(ByteOrderMark))
        FOffset = ByteOrderMark.size();
    // Loads the first token, so the current token is usable at once and a bad first token throws
    // from the constructor.
    Advance();
}

// Gives '\0' past the end. A NUL in the text looks the same, which is why the loops ask AtEnd as
// well.
char TLayoutLexer::Peek(std::size_t ahead) const
{
    return FOffset + ahead < FText.size() ? FText[FOffset + ahead] : '\0';
}

// Consumes one byte and must not be called at the end of the text. Columns count bytes, so a
// two-byte UTF-8 character moves the column by two.
void TLayoutLexer::Step()
{
    char c = FText[FOffset++];
    // CR LF is one line break: the CR only moves the column, the LF starts the line.
    bool lineBreak = c == '\n' || (c == '\r' && Peek() != '\n');
    if (lineBreak) {
        ++FLine;
        FColumn = 1;
    } else {
        ++FColumn;
    }
}

void TLayoutLexer::SkipBlanks()
{
    while (!AtEnd() && IsBlank(Peek()))
        Step();
}

void TLayoutLexer::Advance()
{
    SkipBlanks();
    // The readers append to Text and Bytes, so what the previous token left there has to go first.
    FCurrent = TLayoutToken {};
    FCurrent.Position = Here();
    // At the end the token keeps its default kind and the end position; calling again gives the
    // same result.
    if (AtEnd())
        return;
    char c = Peek();
    if (IsIdentifierStart(c))
        ReadIdentifier();
    else if (IsDigit(c) || c == '-' || c == '$')
        ReadInteger();
    else if (c == '\'' || c == '#')
        ReadString();
    else if (c == '{')
        ReadBinary();
    else if (std::string_view("=:.[](),+").find(c) != std::string_view::npos) {
        FCurrent.Kind = TLayoutTokenKind::Symbol;
        FCurrent.Text = std::string(1, c);
        Step();
    } else {
        ThrowLayoutError(Here(), "unexpected character " + DescribeCharacter(c));
    }
}

void TLayoutLexer::ReadIdentifier()
{
    FCurrent.Kind = TLayoutTokenKind::Identifier;
    // An identifier never holds a line break, so its characters only move the column: one scan
    // rather than a step per character (most of a layout's characters are in identifiers).
    std::size_t const start = FOffset;
    std::size_t end = start;
    while (end < FText.size() && IsIdentifierPart(FText[end]))
        ++end;
    FOffset = end;
    FColumn += static_cast<int>(end - start);
    FCurrent.Text = std::string(FText.substr(start, end - start));
}

// Reads an optional '-', an optional '$' for hex, then the digits, so "-$10" gives -16.
void TLayoutLexer::ReadInteger()
{
    FCurrent.Kind = TLayoutTokenKind::Integer;
    bool negative = Peek() == '-';
    if (negative)
        Step();
    bool hex = Peek() == '$';
    if (hex)
        Step();
    unsigned base = hex ? 16 : 10;
    auto digitValue = [&](char c) { return hex ? HexDigitValue(c) : (IsDigit(c) ? c - '0' : -1); };
    if (AtEnd() || digitValue(Peek()) < 0)
        ThrowLayoutError(FCurrent.Position, hex ? "hex digit expected after '$'" : "digit expected after '-'");

    // The magnitude is gathered unsigned so that the most negative value, whose magnitude has no
    // signed form, is still read; every step is checked before it could overflow.
    std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    std::uint64_t magnitude = 0;
    while (!AtEnd() && digitValue(Peek()) >= 0) {
        auto digit = static_cast<std::uint64_t>(digitValue(Peek()));
        // Tests the next step without computing it. For a positive decimal the limit ends in 807:
        // at magnitude 922337203685477580 a digit 7 passes, since (limit - 7) / 10 equals the
        // magnitude, while 8 gives one less and throws.
        if (magnitude > (limit - digit) / base)
            ThrowLayoutError(FCurrent.Position, "integer out of range");
        magnitude = magnitude * base + digit;
        Step();
    }
    // A number must not run into a name or a fraction: "12ab" and "1.5" fail at the character
    // after the digits.
    if (!AtEnd() && (IsIdentifierPart(Peek()) || Peek() == '.' || Peek() == '$'))
        ThrowLayoutError(Here(), "malformed number");
    if (!negative)
        FCurrent.Integer = static_cast<std::int64_t>(magnitude);
    else if (magnitude == limit)
        FCurrent.Integer = std::numeric_limits<std::int64_t>::min();
    else
        FCurrent.Integer = -static_cast<std::int64_t>(magnitude);
}

// Joins quoted parts and character codes that touch, so 'a'#13'b' is one string of three
// characters. Blanks are not skipped between parts; a blank ends the token.
void TLayoutLexer::ReadString()
{
    FCurrent.Kind = TLayoutTokenKind::String;
    while (!AtEnd() && (Peek() == '\'' || Peek() == '#')) {
        if (Peek() == '\'')
            ReadQuotedPart(FCurrent.Text);
        else
            ReadCharacterCode(FCurrent.Text);
    }
}

void TLayoutLexer::ReadQuotedPart(std::string& text)
{
    TLayoutPosition start = Here();
    Step();
    for (;;) {
        // A quoted part has to close on its own line. The error points at the opening quote, not
        // at the place where the text ran out.
        if (AtEnd() || Peek() == '\n' || Peek() == '\r')
            ThrowLayoutError(start, "unterminated string");
        char c = Peek();
        Step();
        if (c != '\'') {
            text.push_back(c);
            continue;
        }
        // A quote directly followed by another stands for one quote character, so 'It''s' reads as
        // It's; a single one closes the part.
        if (Peek() != '\'')
            return;
        text.push_back('\'');
        Step();
    }
}

void TLayoutLexer::ReadCharacterCode(std::string& text)
{
    TLayoutPosition start = Here();
    Step();
    bool hex = Peek() == '$';
    if (hex)
        Step();
    auto digitValue = [&](char c) { return hex ? HexDigitValue(c) : (IsDigit(c) ? c - '0' : -1); };
    if (AtEnd() || digitValue(Peek()) < 0)
        ThrowLayoutError(start, "character code expected after '#'");
    std::uint32_t code = 0;
    while (!AtEnd() && digitValue(Peek()) >= 0) {
        code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digitValue(Peek()));
        // Checking after each digit also keeps the 32-bit sum from overflowing, since the code is
        // at most 0x10FFFF before it is multiplied by 16 or 10.
        if (code > LastCodePoint)
            ThrowLayoutError(start, "character code out of range");
        Step();
    }
    // Surrogates are not characters and have no valid UTF-8 form.
    if (code >= 0xD800 && code <= 0xDFFF)
        ThrowLayoutError(start, "character code out of range");
    AppendUtf8(text, code);
}

// Reads hex digits in pairs up to '}'; "{}" gives no bytes. Blanks and line breaks may stand
// anywhere, even between the two digits of a byte.
void TLayoutLexer::ReadBinary()
{
    FCurrent.Kind = TLayoutTokenKind::Binary;
    TLayoutPosition start = Here();
    Step();
    int high = -1;
    for (;;) {
        SkipBlanks();
        if (AtEnd())
            ThrowLayoutError(start, "unterminated binary data");
        char c = Peek();
        if (c == '}')
            break;
        int value = HexDigitValue(c);
        if (value < 0)
            ThrowLayoutError(Here(), "hex digit expected, found " + DescribeCharacter(c));
        // `high` holds the first digit of a pair, or -1 between pairs: for "1F" it is 1, then the
        // byte 1 * 16 + 15 = 31 is stored.
        if (high < 0) {
            high = value;
        } else {
            FCurrent.Bytes.push_back(static_cast<std::uint8_t>(high * 16 + value));
            high = -1;
        }
        Step();
    }
    if (high >= 0)
        ThrowLayoutError(Here(), "odd number of hex digits");
    // Consumes the '}', so the next Advance starts after it.
    Step();
}

} // namespace vork
