/*
 * Measures and draws UTF-8 text with the monochrome glyphs of a face taken from the process's text
 * engine. Measuring and drawing share one walk, which decodes a character, looks up its glyph and
 * hands it on. Drawing makes that walk twice: first for the width that the cell and the strokes
 * span, then to blit the glyphs along a moving pen. The cell is filled before any ink, which it
 * would otherwise cover. Writes are clipped, and the clipped areas are united into one rectangle
 * for the caller.
 */
#include "platform/draw/internal/TextRenderer.h"

#include "platform/draw/TextEngine.h"

#include <algorithm>
#include <climits>

namespace vork {

namespace {

// Reads one character; a byte that does not start a well-formed UTF-8 sequence stands for itself
// (Latin-1), so texts of the old single-byte code page still show.
char32_t NextCharacter(std::string_view text, std::size_t& at)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    // A continuation byte (0x80 to 0xBF) fits none of the patterns and gets 0, so it leaves by the
    // same branch as ASCII.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length <= 1 || at + length > text.size()) {
        ++at;
        return lead;
    }
    // Keeps the payload bits of the lead: for the bytes C3 A9, 0xC3 & 0x1F is 3, and the loop
    // makes (3 << 6) | 0x29 = 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return lead;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // Indexed by length: the smallest code that needs that many bytes. The overlong C0 80 decodes
    // to 0, below 0x80, so C0 is returned by itself and 80 is read next.
    static constexpr char32_t Smallest[] = { 0, 0, 0x80, 0x800, 0x10000 };
    if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++at;
        return lead;
    }
    at += length;
    return code;
}

// A glyph is valid only until the next lookup, so `visit` must not keep the reference.
template<typename Visit>
void ForEachGlyph(TTextFace& face, std::string_view text, Visit&& visit)
{
    for (std::size_t at = 0; at < text.size();)
        visit(face.Glyph(NextCharacter(text, at)));
}

int WidthOf(TTextFace& face, std::string_view text)
{
    long long width = 0;
    ForEachGlyph(face, text, [&](TGlyph const& glyph) { width += glyph.Advance; });
    return static_cast<int>(std::min<long long>(width, INT_MAX));
}

// Callers clip.
void Fill(TPixelRows rows, TRect const& rect, TPixel pixel)
{
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        TPixel* row = rows.Row(y);
        std::fill(row + rect.Left, row + rect.Right, pixel);
    }
}

// Cell, glyph and stroke rectangles in surface coordinates, computed wide and clamped once.
TRect SurfaceRect(long long left, long long top, long long right, long long bottom)
{
    auto clamp = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); };
    return { clamp(left), clamp(top), clamp(right), clamp(bottom) };
}

// Returns the glyph's box as clipped: the bounds of what it may have written.
TRect BlitGlyph(TPixelRows rows, TRect const& clip, TGlyph const& glyph, long long left, long long top, TPixel ink)
{
    TRect area = SurfaceRect(left, top, left + glyph.Width, top + glyph.Rows).Intersected(clip);
    if (area.IsEmpty())
        return {};
    for (int y = area.Top; y < area.Bottom; ++y) {
        // One byte a pixel, rows without padding. Clipping only moves the area inward, so y - top
        // and x - left stay inside the glyph.
        std::uint8_t const* bits = glyph.Bits.data() + static_cast<std::size_t>(y - top) * glyph.Width;
        TPixel* row = rows.Row(y);
        for (int x = area.Left; x < area.Right; ++x) {
            if (bits[x - left])
                row[x] = ink;
        }
    }
    return area;
}

} // namespace

int MeasureTextWidth(TFont const& font, std::string_view text)
{
    TTextFace* face = TTextEngine::Instance().Face(font);
    return face ? WidthOf(*face, text) : 0;
}

int MeasureTextHeight(TFont const& font)
{
    TTextFace* face = TTextEngine::Instance().Face(font);
    return face ? face->Ascent() + face->Descent() : 0;
}

int RenderText(TPixelRows rows, TRect const& clip, TPoint origin, TFont const& font, std::string_view text, TPixel ink,
    std::optional<TPixel> cell, TRect& written)
{
    written = {};
    TTextFace* face = TTextEngine::Instance().Face(font);
    if (!face)
        return 0;
    long long width = WidthOf(*face, text);
    long long baseline = static_cast<long long>(origin.Y) + face->Ascent();
    if (cell) {
        TRect area = SurfaceRect(origin.X, origin.Y, origin.X + width, baseline + face->Descent()).Intersected(clip);
        if (!area.IsEmpty()) {
            Fill(rows, area, *cell);
            written.Unite(area);
        }
    }
    long long pen = origin.X;
    ForEachGlyph(*face, text, [&](TGlyph const& glyph) {
        // Top counts upwards from the baseline: with the baseline at 20 and a Top of 9, the glyph
        // starts at row 11.
        written.Unite(BlitGlyph(rows, clip, glyph, pen + glyph.Left, baseline - glyph.Top, ink));
        pen += glyph.Advance;
    });
    auto stroke = [&](int top, int thickness) {
        TRect area
            = SurfaceRect(origin.X, baseline + top, origin.X + width, baseline + top + thickness).Intersected(clip);
        if (!area.IsEmpty()) {
            Fill(rows, area, ink);
            written.Unite(area);
        }
    };
    if (font.Style().Contains(fsUnderline))
        stroke(face->UnderlineTop(), face->UnderlineThickness());
    if (font.Style().Contains(fsStrikeOut))
        stroke(face->StrikeOutTop(), face->StrikeOutThickness());
    // The full advance, however much of the text the clip cut off.
    return static_cast<int>(width);
}

} // namespace vork
