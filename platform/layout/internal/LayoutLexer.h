#pragma once

#include "platform/layout/internal/LayoutToken.h"

#include <cstddef>
#include <string_view>

namespace vork {

// Splits a stored layout's text into tokens. Spaces, tabs and line breaks (LF, CR LF or a lone CR)
// separate tokens and mean nothing else; there are no comments.
//
// Strings: 'It''s' is It's; #13 or #$0D is the character of that code point (0 to $10FFFF, not a
// surrogate), written as UTF-8; parts follow each other without blanks: 'a'#13#10'b'. A quoted part
// ends on its own line. Other bytes inside quotes, UTF-8 included, are taken as they are.
// Integers fit in 64 signed bits; a larger one is an error, not a wrap-around.
//
// Every error throws Exception with the place of the fault ("line 3, column 10: unterminated string").
// The text must outlive the lexer.
class TLayoutLexer {
public:
    // Reads the first token at once (and so may throw).
    explicit TLayoutLexer(std::string_view text);

    [[nodiscard]] TLayoutToken const& Current() const { return FCurrent; }
    // Moves to the next token; at the end of the text stays on EndOfText.
    void Advance();

private:
    [[nodiscard]] bool AtEnd() const { return FOffset >= FText.size(); }
    [[nodiscard]] char Peek(std::size_t ahead = 0) const;
    [[nodiscard]] TLayoutPosition Here() const { return { FLine, FColumn }; }
    void Step();
    void SkipBlanks();

    void ReadIdentifier();
    void ReadInteger();
    void ReadString();
    void ReadQuotedPart(std::string& text);
    void ReadCharacterCode(std::string& text);
    void ReadBinary();

    std::string_view FText;
    std::size_t FOffset { 0 };
    int FLine { 1 };
    int FColumn { 1 };
    TLayoutToken FCurrent;
};

} // namespace vork
