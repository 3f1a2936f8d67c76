#pragma once

#include "platform/testing/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vork {

// Names for the cases of a table (INSTANTIATE_TEST_SUITE_P), so that every case's name reads as words
// in the test's name (Directions/BannerTick.Moves/RightToLeft) and `ctest -R` can pick it.

// `text` as one test name: letters and digits kept, every other character a break after which the
// next letter is capitalised; a minus sign before a digit reads "Minus", a point between digits and
// a break between two numbers "_".
//     CaseName("close box of the last window") == "CloseBoxOfTheLastWindow"; CaseName("-2.5") == "Minus2_5"
[[nodiscard]] std::string CaseName(std::string_view text);

// `text` with every character that is not a letter or a digit spelled as a word ("'It''s'" reads
// QuoteItQuoteQuoteSQuote), for tables whose cases differ in punctuation.
[[nodiscard]] std::string SpelledCaseName(std::string_view text);

// The name generator for a table whose cases carry a `Name`:
//     INSTANTIATE_TEST_SUITE_P(Cases, RectUniteTest, testing::Values(...), NameOfCase);
inline constexpr auto NameOfCase = [](auto const& info) { return CaseName(info.param.Name); };

// The name generator for a table whose case type has a PrintTo that says it in words.
inline constexpr auto PrintedCase = [](auto const& info) { return CaseName(testing::PrintToString(info.param)); };

} // namespace vork
