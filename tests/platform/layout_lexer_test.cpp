#include "platform/layout/internal/LayoutLexer.h"

#include "platform/core/Exception.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vork;

namespace {

using Kind = TLayoutTokenKind;

std::vector<TLayoutToken> Tokens(std::string_view text)
{
    std::vector<TLayoutToken> tokens;
    TLayoutLexer lexer(text);
    while (lexer.Current().Kind != Kind::EndOfText) {
        tokens.push_back(lexer.Current());
        lexer.Advance();
    }
    return tokens;
}

TLayoutToken Only(std::string_view text)
{
    auto tokens = Tokens(text);
    if (tokens.size() != 1)
        throw Exception("expected one token in " + std::string(text));
    return tokens.front();
}

struct TStringCase {
    char const* Written;
    std::string Text;
};

void PrintTo(TStringCase const& c, std::ostream* out) { *out << c.Written; }

class LayoutLexerStrings : public ::testing::TestWithParam<TStringCase> { };

TEST_P(LayoutLexerStrings, DecodesQuotesAndCharacterCodes)
{
    auto token = Only(GetParam().Written);
    EXPECT_EQ(token.Kind, Kind::String);
    EXPECT_EQ(token.Text, GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Table, LayoutLexerStrings,
    ::testing::Values(TStringCase { "''", "" }, TStringCase { "'It''s'", "It's" }, TStringCase { "''''", "'" },
        TStringCase { "'a'#13'b'", "a\rb" }, TStringCase { "#13#10", "\r\n" }, TStringCase { "#$41#$0d", "A\r" },
        TStringCase { "#0", std::string(1, '\0') }, TStringCase { "#233", "\xc3\xa9" },
        TStringCase { "#8364", "\xe2\x82\xac" }, TStringCase { "#$10FFFF", "\xf4\x8f\xbf\xbf" },
        TStringCase { "'tab\there'", "tab\there" }, TStringCase { "'caf\xc3\xa9'", "caf\xc3\xa9" }),
    [](auto const& info) { return SpelledCaseName(info.param.Written); });

struct TIntegerCase {
    char const* Written;
    std::int64_t Value;
};

void PrintTo(TIntegerCase const& c, std::ostream* out) { *out << c.Written; }

class LayoutLexerIntegers : public ::testing::TestWithParam<TIntegerCase> { };

TEST_P(LayoutLexerIntegers, ReadsDecimalAndHex)
{
    auto token = Only(GetParam().Written);
    EXPECT_EQ(token.Kind, Kind::Integer);
    EXPECT_EQ(token.Integer, GetParam().Value);
}

INSTANTIATE_TEST_SUITE_P(Table, LayoutLexerIntegers,
    ::testing::Values(TIntegerCase { "0", 0 }, TIntegerCase { "-11", -11 }, TIntegerCase { "007", 7 },
        TIntegerCase { "$FF", 255 }, TIntegerCase { "$ff", 255 }, TIntegerCase { "-$10", -16 },
        TIntegerCase { "$80000000", 0x80000000LL }, TIntegerCase { "9223372036854775807", INT64_MAX },
        TIntegerCase { "-9223372036854775808", INT64_MIN }, TIntegerCase { "$7FFFFFFFFFFFFFFF", INT64_MAX },
        TIntegerCase { "-$8000000000000000", INT64_MIN }),
    [](auto const& info) { return SpelledCaseName(info.param.Written); });

struct TLexerErrorCase {
    char const* Fault;
    char const* Written;
    char const* Message;
};

void PrintTo(TLexerErrorCase const& c, std::ostream* out) { *out << c.Fault; }

class LayoutLexerErrors : public ::testing::TestWithParam<TLexerErrorCase> { };

TEST_P(LayoutLexerErrors, NameTheLineAndColumn)
{
    std::string message = "(no exception)";
    try {
        (void)Tokens(GetParam().Written);
    } catch (Exception const& error) {
        message = error.Message();
    }
    EXPECT_EQ(message, GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(Table, LayoutLexerErrors,
    ::testing::Values(
        TLexerErrorCase { "JustAboveMaximum", "9223372036854775808", "line 1, column 1: integer out of range" },
        TLexerErrorCase { "JustBelowMinimum", "x -9223372036854775809", "line 1, column 3: integer out of range" },
        TLexerErrorCase { "HexTooLong", "$10000000000000000", "line 1, column 1: integer out of range" },
        TLexerErrorCase { "LoneDollar", "$ 1", "line 1, column 1: hex digit expected after '$'" },
        TLexerErrorCase { "LoneMinus", "- 1", "line 1, column 1: digit expected after '-'" },
        TLexerErrorCase { "Float", "1.5", "line 1, column 2: malformed number" },
        TLexerErrorCase { "DigitsThenLetters", "12ab", "line 1, column 3: malformed number" },
        TLexerErrorCase { "UnterminatedAtEnd", "'abc", "line 1, column 1: unterminated string" },
        TLexerErrorCase { "UnterminatedAtLineBreak", "x\n  'a'#13'bc\n'", "line 2, column 9: unterminated string" },
        TLexerErrorCase { "UnterminatedAtCarriageReturn", "'a\r'", "line 1, column 1: unterminated string" },
        TLexerErrorCase { "EmptyCode", "'a'#x", "line 1, column 4: character code expected after '#'" },
        TLexerErrorCase { "CodeTooLarge", "#1114112", "line 1, column 1: character code out of range" },
        TLexerErrorCase { "HugeCode", "#99999999999999999999999", "line 1, column 1: character code out of range" },
        TLexerErrorCase { "Surrogate", "#$D800", "line 1, column 1: character code out of range" },
        TLexerErrorCase { "BadHexDigit", "{\n  0A\n  0G}", "line 3, column 4: hex digit expected, found 'G'" },
        TLexerErrorCase { "OddHexDigits", "{ABC}", "line 1, column 5: odd number of hex digits" },
        TLexerErrorCase { "UnterminatedBinary", "x {00", "line 1, column 3: unterminated binary data" },
        TLexerErrorCase { "ControlByte", "a\x01", "line 1, column 2: unexpected character #1" },
        TLexerErrorCase { "HighByte", "\xc3\xa9", "line 1, column 1: unexpected character #195" },
        TLexerErrorCase { "Brace", "}", "line 1, column 1: unexpected character '}'" }),
    [](auto const& info) { return std::string(info.param.Fault); });

TEST(LayoutLexer, CountsLinesForEveryKindOfLineBreak)
{
    auto tokens = Tokens("a\nb\r\nc\rd  e\n\n\t f");
    std::vector<TLayoutPosition> positions;
    positions.reserve(tokens.size());
    for (auto const& token : tokens)
        positions.push_back(token.Position);
    EXPECT_EQ(positions, (std::vector<TLayoutPosition> { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 4, 4 }, { 6, 3 } }));
}

TEST(LayoutLexer, SkipsAByteOrderMarkAtTheStartOnly)
{
    auto tokens = Tokens("\xEF\xBB\xBFobject X\nend");
    ASSERT_GE(tokens.size(), 3u);
    EXPECT_EQ(tokens[0].Text, "object");
    EXPECT_EQ(tokens[0].Position, (TLayoutPosition { 1, 1 }));
    EXPECT_EQ(tokens[1].Position, (TLayoutPosition { 1, 8 }));
    // Anywhere else the same bytes are no layout text.
    TLayoutLexer later("object \xEF\xBB\xBF");
    EXPECT_ANY_THROW(while (later.Current().Kind != Kind::EndOfText) later.Advance());
}

TEST(LayoutLexer, SplitsSymbolsNamesAndBinary)
{
    auto tokens = Tokens("Font.Style=[fsBold,x_1]+( ){ 0a\n 1B }");
    std::vector<std::string> texts;
    texts.reserve(tokens.size());
    for (auto const& token : tokens)
        texts.push_back(token.Kind == Kind::Binary ? "<" + std::to_string(token.Bytes.size()) + " bytes>" : token.Text);
    EXPECT_EQ(texts,
        (std::vector<std::string> {
            "Font", ".", "Style", "=", "[", "fsBold", ",", "x_1", "]", "+", "(", ")", "<2 bytes>" }));
    EXPECT_EQ(tokens.back().Bytes, (std::vector<std::uint8_t> { 0x0A, 0x1B }));
}

TEST(LayoutLexer, StopsAtTheEndOfText)
{
    TLayoutLexer lexer("  x  ");
    lexer.Advance();
    EXPECT_EQ(lexer.Current().Kind, Kind::EndOfText);
    EXPECT_EQ(lexer.Current().Position, (TLayoutPosition { 1, 6 }));
    lexer.Advance();
    EXPECT_EQ(lexer.Current().Kind, Kind::EndOfText);
}

} // namespace
