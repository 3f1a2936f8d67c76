/*
 * Turns a message into lines that fit a pixel width in two passes: the text is cut at its line
 * breaks, then each piece is filled word by word against the width the canvas measures. Empty
 * pieces are kept, so blank lines survive.
 */
#include "platform/forms/internal/MessageBoxText.h"

#include "platform/draw/Canvas.h"

#include <vector>

namespace vork {

namespace {

std::vector<std::string_view> Paragraphs(std::string_view text)
{
    std::vector<std::string_view> paragraphs;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        paragraphs.push_back(text.substr(start, i - start));
        // Skips the LF of a CR LF pair: in "a\r\nb" the break at 1 moves i to 2 and start to 3, so
        // no empty paragraph appears between "a" and "b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Runs even when nothing is left, so empty text gives one empty paragraph.
    paragraphs.push_back(text.substr(start));
    return paragraphs;
}

void AppendWrapped(std::string& out, std::string_view paragraph, TCanvas& canvas, int maxWidth)
{
    std::string line;
    std::size_t i = 0;
    while (i < paragraph.size()) {
        std::size_t const end = paragraph.find(' ', i);
        std::string_view const word = paragraph.substr(
            i, end == std::string_view::npos ? std::string_view::npos : end - i);
        std::string candidate = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        // Without the empty-line test, an overlong first word would put a blank line before
        // itself.
        if (!line.empty() && canvas.TextWidth(candidate) > maxWidth) {
            out += line;
            out += '\r';
            candidate = std::string(word);
        }
        line = std::move(candidate);
        if (end == std::string_view::npos)
            break;
        i = end + 1;
    }
    out += line;
}

} // namespace

std::string WrapMessageText(std::string_view text, TCanvas& canvas, int maxWidth)
{
    std::string out;
    bool first = true;
    for (std::string_view paragraph : Paragraphs(text)) {
        if (!first)
            out += '\r';
        first = false;
        AppendWrapped(out, paragraph, canvas, maxWidth);
    }
    return out;
}

} // namespace vork
