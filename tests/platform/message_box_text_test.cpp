// Message box text: line breaks where the text has them, and long paragraphs wrapped between words.

#include "platform/draw/Canvas.h"
#include "platform/forms/internal/MessageBoxText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vork;

namespace {

// Splits at '\r', the one break WrapMessageText puts out. It starts with one empty line, so an
// empty text gives one line and a trailing break gives an empty last one.
std::vector<std::string> SplitLines(std::string const& text)
{
    std::vector<std::string> lines { "" };
    for (char c : text) {
        if (c == '\r')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

} // namespace

// '\r', "\r\n" and '\n' each come out as a single '\r', and nothing else is changed while the
// paragraphs fit the width.
TEST(MessageBoxText, ShortParagraphsKeepTheirBreaks)
{
    TCanvas canvas;
    EXPECT_EQ(WrapMessageText("One.\rTwo.\r\nThree.\nFour.", canvas, 400), "One.\rTwo.\rThree.\rFour.");
    EXPECT_EQ(WrapMessageText("", canvas, 400), "");
    EXPECT_EQ(WrapMessageText("a\r\rb", canvas, 400), "a\r\rb") << "an empty line stays";
}

TEST(MessageBoxText, LongParagraphsBreakBetweenWordsWithinTheWidth)
{
    TCanvas canvas;
    std::string const paragraph
        = "TBanner scrolls a text, a list of lines or a picture through its rectangle, in any of "
          "four directions, with a gap between passes or as an endless band.";
    int const limit = 200;
    std::vector<std::string> const lines = SplitLines(WrapMessageText(paragraph, canvas, limit));
    ASSERT_GT(lines.size(), 2u);
    std::string joined;
    for (std::string const& line : lines) {
        EXPECT_LE(canvas.TextWidth(line), limit) << line;
        EXPECT_FALSE(line.empty());
        // A break replaces the space between two words, so joining the lines with single spaces
        // must give back the paragraph.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, paragraph) << "no word is lost or split";
    // Each line is as full as it can be: the next line's first word would not have fitted.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        // For a line of a single word find gives npos, and substr then takes the whole line.
        std::string const next = lines[i + 1].substr(0, lines[i + 1].find(' '));
        EXPECT_GT(canvas.TextWidth(lines[i] + " " + next), limit);
    }
}

// The word is not cut to fit 20 pixels; it goes over the limit, and its neighbours move to lines
// of their own.
TEST(MessageBoxText, AWordWiderThanTheLimitKeepsALineOfItsOwn)
{
    TCanvas canvas;
    EXPECT_EQ(WrapMessageText("a Pneumonoultramicroscopic b", canvas, 20), "a\rPneumonoultramicroscopic\rb");
}
