/*
 * Turns a GDI font into a face whose glyphs are plain on/off bitmaps. The constructor selects the
 * font into a memory device context that the face owns, and reads the line metrics from it; that
 * context keeps its font, colours and alignment for the face's life. Rendering draws one character
 * in white on a cleared scratch bitmap, finds the box of lit pixels and copies it out, placed
 * relative to the baseline. The scratch bitmap is shared by successive glyphs and grows when one
 * needs more room.
 */
#include "platform/draw/gdi/internal/GdiFace.h"

#include "platform/draw/gdi/Win32Api.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <vector>

namespace vork {

namespace {

constexpr int DefaultCharacterHeight = 11;

// One codepoint as UTF-16: one unit, or a surrogate pair above the basic plane.
std::wstring Utf16Of(char32_t codepoint)
{
    if (codepoint < 0x10000)
        return std::wstring(1, static_cast<wchar_t>(codepoint));
    // U+1F600 leaves 0xF600, whose upper ten bits are 0x3D and lower ten 0x200: the pair D83D
    // DE00.
    char32_t const above = codepoint - 0x10000;
    return { static_cast<wchar_t>(0xD800 + (above >> 10)), static_cast<wchar_t>(0xDC00 + (above & 0x3FF)) };
}

} // namespace

TGdiFace::TGdiFace(std::wstring const& family, int height, bool bold, bool italic, TFaceFit fit)
{
    // The fit's character height: a fitted cell gives it for a positive (cell) height as well.
    int const pixels = height == 0 ? DefaultCharacterHeight : std::abs(height);
    bool const fittedCell = fit.Ascent > 0 && fit.Ascent + fit.Descent > 0;
    // A cell of 20 with a fit of 1.0 ascent and 0.25 descent gives a character height of 16;
    // ReadLineMetrics multiplies back to 16 + 4, so the line keeps the height asked for. The
    // fittedCell test also keeps the divisor above zero.
    double const characterHeight = height > 0 && fittedCell ? pixels / (fit.Ascent + fit.Descent) : pixels;
    LOGFONTW request {};
    // GDI takes a positive lfHeight as the cell height and a negative one as the character height,
    // without internal leading.
    request.lfHeight = height > 0 && !fittedCell ? static_cast<LONG>(std::lround(pixels * fit.Size))
                                                 : -static_cast<LONG>(std::lround(characterHeight * fit.Size));
    request.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    request.lfItalic = italic ? TRUE : FALSE;
    request.lfCharSet = DEFAULT_CHARSET;
    request.lfOutPrecision = OUT_DEFAULT_PRECIS;
    request.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    // Glyph pixels are on or off, as on a desktop of the period: the same text gives the same pixels.
    request.lfQuality = NONANTIALIASED_QUALITY;
    request.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // `request` started zeroed and the last unit is not written, so the name stays terminated even
    // when cut.
    wcsncpy(request.lfFaceName, family.c_str(), LF_FACESIZE - 1);

    FDc = CreateCompatibleDC(nullptr);
    FFont = CreateFontIndirectW(&request);
    // The context's original font is kept, to be selected again before FFont is deleted.
    FOldFont = static_cast<HGDIOBJ__*>(SelectObject(FDc, FFont));
    if (fit.Width != 1.0) {
        // Narrowed or widened: the same height, the mapper's average width times the factor.
        TEXTMETRICW natural {};
        // The natural average width is known only once a font is selected, so the font is made
        // twice: an average of 8 with a factor of 0.9 asks for 7.
        GetTextMetricsW(FDc, &natural);
        request.lfWidth = static_cast<LONG>(std::lround(natural.tmAveCharWidth * fit.Width));
        // A font must not be deleted while it is selected into a context.
        SelectObject(FDc, FOldFont);
        DeleteObject(FFont);
        FFont = CreateFontIndirectW(&request);
        SelectObject(FDc, FFont);
    }
    // White on the zeroed scratch bitmap makes a written pixel nonzero, which is how Render
    // recognises it. TA_TOP makes the y given to ExtTextOutW the top of the cell, and Render works
    // out the baseline from that.
    SetTextColor(FDc, RGB(255, 255, 255));
    SetBkMode(FDc, TRANSPARENT);
    SetTextAlign(FDc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    wchar_t chosen[LF_FACESIZE] {};
    GetTextFaceW(FDc, LF_FACESIZE, chosen);
    FChosenFace = chosen;
    ReadLineMetrics(fit, characterHeight);
}

// Bitmap and font are first replaced in the context by the originals, then deleted; the context
// goes last because the selections need it.
TGdiFace::~TGdiFace()
{
    if (FOldBitmap)
        SelectObject(FDc, FOldBitmap);
    if (FScratch)
        DeleteObject(FScratch);
    SelectObject(FDc, FOldFont);
    DeleteObject(FFont);
    DeleteDC(FDc);
}

void TGdiFace::ReadLineMetrics(TFaceFit const& fit, double characterHeight)
{
    TEXTMETRICW text {};
    GetTextMetricsW(FDc, &text);
    TLineMetrics lines;
    lines.Ascent = text.tmAscent;
    lines.Descent = text.tmDescent;
    if (fit.Ascent > 0) {
        lines.Ascent = static_cast<int>(std::lround(fit.Ascent * characterHeight));
        lines.Descent = static_cast<int>(std::lround(fit.Descent * characterHeight));
    }
    // Kept apart from the fitted ascent: GDI places glyphs by the font's own ascent, and Render
    // must measure from there.
    FSystemAscent = text.tmAscent;
    FCellHeight = text.tmHeight;
    // The strokes where GDI itself draws them: centred on the positions an outline face states;
    // a bitmap face states none, and gets a one-pixel line halfway down its descent and one through
    // the middle of its lower case.
    lines.UnderlineThickness = 1;
    // A descent of 5 puts the underline at row 2; the minimum of 1 keeps it below the baseline
    // when the descent is small.
    lines.UnderlineTop = std::max<int>(1, text.tmDescent / 2);
    lines.StrikeOutThickness = 1;
    lines.StrikeOutTop = -(text.tmAscent / 3);
    // The size is asked for first because the structure is followed by name strings of varying
    // length. A font that is not an outline font gives 0 and keeps the values above.
    if (UINT const size = GetOutlineTextMetricsW(FDc, 0, nullptr); size > 0) {
        std::vector<unsigned char> buffer(size);
        auto* outline = reinterpret_cast<OUTLINETEXTMETRICW*>(buffer.data());
        if (GetOutlineTextMetricsW(FDc, size, outline) != 0) {
            lines.UnderlineThickness = std::max(1, static_cast<int>(outline->otmsUnderscoreSize));
            // Outline positions count upwards and the face's offsets downwards, hence the
            // negation. A position of -3 with a thickness of 2 starts the stroke at row 2.
            lines.UnderlineTop = -outline->otmsUnderscorePosition - lines.UnderlineThickness / 2;
            lines.StrikeOutThickness = std::max(1, static_cast<int>(outline->otmsStrikeoutSize));
            lines.StrikeOutTop = -static_cast<int>(outline->otmsStrikeoutPosition) - lines.StrikeOutThickness / 2;
        }
    }
    SetLineMetrics(lines);
}

// Each dimension keeps the largest size seen, so wide and tall glyphs in turn do not make the
// bitmap again each time.
void TGdiFace::EnsureScratch(int width, int height)
{
    if (FScratch && width <= FScratchWidth && height <= FScratchHeight)
        return;
    if (FOldBitmap)
        SelectObject(FDc, FOldBitmap);
    if (FScratch)
        DeleteObject(FScratch);
    FScratchWidth = std::max(width, FScratchWidth);
    FScratchHeight = std::max(height, FScratchHeight);
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = FScratchWidth;
    info.bmiHeader.biHeight = -FScratchHeight; // top-down: row 0 is the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    // On failure both the handle and the pixels are null: Render then gives a glyph with only its
    // advance, and the next call tries again.
    FScratch = CreateDIBSection(FDc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    FScratchPixels = static_cast<unsigned*>(pixels);
    FOldBitmap = static_cast<HGDIOBJ__*>(SelectObject(FDc, FScratch));
}

TGlyph TGdiFace::Render(char32_t codepoint)
{
    TGlyph glyph;
    std::wstring const text = Utf16Of(codepoint);
    int const units = static_cast<int>(text.size());
    SIZE extent {};
    GetTextExtentPoint32W(FDc, text.c_str(), units, &extent);
    glyph.Advance = extent.cx;

    // Room on every side: italic and overhanging glyphs reach outside their advance.
    int const marginX = std::max(FCellHeight, 1);
    int const marginY = FCellHeight / 2 + 1;
    int const width = extent.cx + 2 * marginX;
    int const height = FCellHeight + 2 * marginY;
    EnsureScratch(width, height);
    if (!FScratchPixels)
        return glyph;
    // Pixels left by the previous glyph would be counted as part of this one.
    std::fill(FScratchPixels, FScratchPixels + static_cast<std::size_t>(FScratchWidth) * FScratchHeight, 0u);
    ExtTextOutW(FDc, marginX, marginY, 0, nullptr, text.c_str(), static_cast<UINT>(units), nullptr);
    // GDI may batch its drawing; the bitmap's memory can be read directly only after the flush.
    GdiFlush();

    auto lit = [&](int x, int y) {
        return (FScratchPixels[static_cast<std::size_t>(y) * FScratchWidth + x] & 0x00FFFFFF) != 0;
    };
    // The box starts inside out, so the first lit pixel sets all four edges and a blank leaves
    // right below left.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (lit(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    if (right <= left)
        return glyph; // a blank: only its advance
    glyph.Left = left - marginX;
    // With a cell height of 16 and a system ascent of 13, marginY is 9 and the baseline lies at
    // 22; a first lit row of 13 gives a Top of 9.
    glyph.Top = marginY + FSystemAscent - top;
    glyph.Width = right - left;
    glyph.Rows = bottom - top;
    glyph.Bits.resize(static_cast<std::size_t>(glyph.Width) * glyph.Rows);
    for (int y = 0; y < glyph.Rows; ++y)
        for (int x = 0; x < glyph.Width; ++x)
            glyph.Bits[static_cast<std::size_t>(y) * glyph.Width + x] = lit(left + x, top + y) ? 1 : 0;
    return glyph;
}

} // namespace vork
