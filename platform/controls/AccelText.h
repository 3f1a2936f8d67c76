#pragma once

#include <string>
#include <string_view>

namespace vork {

class TCanvas;

// A caption with an accelerator: '&' underlines the letter after it, "&&" is a literal '&'.
struct TAccelText {
    std::string Text;      // what is shown, without the '&' markers
    int Underlined { -1 }; // index in Text of the underlined character, or -1

    [[nodiscard]] static TAccelText Parse(std::string_view caption);
};

// The accelerator key of `caption` ('A'..'Z' for letters of either case, '0'..'9'), or 0.
[[nodiscard]] int AcceleratorKey(std::string_view caption);

// The width of the shown text in the canvas's font.
[[nodiscard]] int AccelTextWidth(TCanvas& canvas, TAccelText const& text);
// Draws the shown text with its cell's top-left at (x, y) in the canvas's font and brush, the
// accelerator letter underlined.
void DrawAccelText(TCanvas& canvas, int x, int y, TAccelText const& text);

} // namespace vork
