/*
 * Turns captions with '&' markers into shown text plus the index of the underlined letter, and
 * measures and draws that result. Parse does the splitting. AcceleratorKey parses the caption anew
 * on every call, while the width and drawing functions take a finished TAccelText, so a paint can
 * parse once and use the result for both.
 */
#include "platform/controls/AccelText.h"

#include "platform/draw/Canvas.h"

#include <cctype>

namespace vork {

TAccelText TAccelText::Parse(std::string_view caption)
{
    TAccelText result;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        char c = caption[i];
        // A '&' that ends the caption has nothing to mark and stays as text. "A&&B &Cd" gives the
        // text "A&B Cd" with Underlined 4.
        if (c == '&' && i + 1 < caption.size()) {
            ++i;
            // "&&" is the ampersand itself; otherwise the next character is the accelerator (the first wins).
            if (caption[i] != '&' && result.Underlined < 0)
                result.Underlined = static_cast<int>(result.Text.size());
            result.Text += caption[i];
            continue;
        }
        result.Text += c;
    }
    return result;
}

int AcceleratorKey(std::string_view caption)
{
    TAccelText text = TAccelText::Parse(caption);
    if (text.Underlined < 0)
        return 0;
    // Parse appends a character right after recording its index, so the index is in range. The
    // cast matters because the <cctype> functions are undefined for negative char values.
    auto c = static_cast<unsigned char>(text.Text[static_cast<std::size_t>(text.Underlined)]);
    if (std::isalpha(c))
        return std::toupper(c);
    if (std::isdigit(c))
        return c;
    return 0;
}

int AccelTextWidth(TCanvas& canvas, TAccelText const& text) { return canvas.TextWidth(text.Text); }

void DrawAccelText(TCanvas& canvas, int x, int y, TAccelText const& text)
{
    if (text.Underlined < 0) {
        canvas.TextOut(x, y, text.Text);
        return;
    }
    // Three runs, the middle one in the underlined style; advances add up exactly (no kerning).
    auto index = static_cast<std::size_t>(text.Underlined);
    std::string_view all = text.Text;
    std::string_view before = all.substr(0, index);
    std::string_view letter = all.substr(index, 1);
    std::string_view after = all.substr(index + 1);
    canvas.TextOut(x, y, before);
    x += canvas.TextWidth(before);
    TFontStyles style = canvas.Font().Style();
    TFontStyles underlined = style;
    underlined.Include(fsUnderline);
    canvas.Font().SetStyle(underlined);
    canvas.TextOut(x, y, letter);
    x += canvas.TextWidth(letter);
    // The style goes back before the last run, which also leaves the canvas font as it was found.
    canvas.Font().SetStyle(style);
    canvas.TextOut(x, y, after);
}

} // namespace vork
