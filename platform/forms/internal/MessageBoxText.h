#pragma once

#include <string>
#include <string_view>

namespace vork {

class TCanvas;

// Breaks a message box's text into lines no wider than `maxWidth` pixels in `canvas`'s font:
// carriage returns and line feeds ("\r\n" counting as one) break where they stand, and a longer
// paragraph breaks between words. A single word wider than the limit keeps a line of its own.
// The result separates lines with carriage returns.
[[nodiscard]] std::string WrapMessageText(std::string_view text, TCanvas& canvas, int maxWidth);

} // namespace vork
