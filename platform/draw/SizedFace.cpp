#include "platform/draw/SizedFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vork {

namespace {

constexpr int DefaultCharacterHeight = 11;

int RoundPixels(long value26_6) { return static_cast<int>((value26_6 + 32) >> 6); }

int ScaledPixels(FT_Face face, long fontUnits)
{
    return RoundPixels(FT_MulFix(fontUnits, face->size->metrics.y_scale));
}

} // namespace

TSizedFace::TSizedFace(FT_Face face, int height, bool synthesizeBold, bool synthesizeItalic, TFaceFit fit)
    : FFace(face)
    , FSynthesizeBold(synthesizeBold)
    , FSynthesizeItalic(synthesizeItalic)
    , FFit(fit)
{
    // A size object of our own keeps this pixel size apart from other sizes of the same face.
    FT_New_Size(FFace, &FSize);
    FT_Activate_Size(FSize);
    RequestSize(height);
    ReadLineMetrics();
}

TSizedFace::~TSizedFace()
{
    if (FSize)
        FT_Done_Size(FSize);
}

void TSizedFace::RequestSize(int height)
{
    FT_Size_RequestRec request {};
    // Positive heights measure the whole cell (ascender to descender), as the classic font mapper
    // does; a fit that sets the cell gives the character height of that cell itself.
    int const pixels = height == 0 ? DefaultCharacterHeight : std::abs(height);
    bool const fittedCell = FFit.Ascent > 0 && FFit.Ascent + FFit.Descent > 0;
    bool const cell = height > 0 && !fittedCell;
    FCharacterHeight = height > 0 && fittedCell ? pixels / (FFit.Ascent + FFit.Descent) : pixels;
    request.type = cell ? FT_SIZE_REQUEST_TYPE_CELL : FT_SIZE_REQUEST_TYPE_NOMINAL;
    request.height = std::lround((cell ? pixels : FCharacterHeight) * FFit.Size * 64);
    if (FT_Request_Size(FFace, &request) != 0) {
        if (FFace->num_fixed_sizes > 0)
            FT_Select_Size(FFace, 0);
        return;
    }
    if (FFit.Width != 1.0 && FT_IS_SCALABLE(FFace)) {
        // Narrowed or widened: the same vertical scale, the horizontal one times the width factor.
        FT_Size_RequestRec scales {};
        scales.type = FT_SIZE_REQUEST_TYPE_SCALES;
        scales.width = std::lround(static_cast<double>(FFace->size->metrics.x_scale) * FFit.Width);
        scales.height = FFace->size->metrics.y_scale;
        FT_Request_Size(FFace, &scales);
    }
}

void TSizedFace::ReadLineMetrics()
{
    FT_Size_Metrics const& metrics = FFace->size->metrics;
    TLineMetrics lines;
    lines.Ascent = RoundPixels(metrics.ascender);
    lines.Descent = RoundPixels(-metrics.descender);
    if (FFit.Ascent > 0) {
        lines.Ascent = static_cast<int>(std::lround(FFit.Ascent * FCharacterHeight));
        lines.Descent = static_cast<int>(std::lround(FFit.Descent * FCharacterHeight));
    }
    if (FSynthesizeBold)
        FBoldStrength = std::max<long>(64, (FT_MulFix(FFace->units_per_EM, metrics.y_scale) / 24 + 32) & ~63L);
    if (FT_IS_SCALABLE(FFace))
        ReadStrokes(lines);
    SetLineMetrics(lines);
}

void TSizedFace::ReadStrokes(TLineMetrics& lines) const
{
    // FreeType gives the underline's centre line; the stroke is centred on it.
    lines.UnderlineThickness = std::max(1, ScaledPixels(FFace, FFace->underline_thickness));
    lines.UnderlineTop = ScaledPixels(FFace, -FFace->underline_position) - lines.UnderlineThickness / 2;
    auto const* os2 = static_cast<TT_OS2 const*>(FT_Get_Sfnt_Table(FFace, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
        lines.StrikeOutThickness = std::max(1, ScaledPixels(FFace, os2->yStrikeoutSize));
        lines.StrikeOutTop = -ScaledPixels(FFace, os2->yStrikeoutPosition);
    } else {
        // Faces without the table: a stroke of underline weight through the middle of the lower case.
        lines.StrikeOutThickness = lines.UnderlineThickness;
        lines.StrikeOutTop = -(lines.Ascent * 3 / 10) - lines.StrikeOutThickness / 2;
    }
}

TGlyph TSizedFace::Render(char32_t codepoint)
{
    TGlyph glyph;
    FT_Activate_Size(FSize);
    FT_UInt index = FT_Get_Char_Index(FFace, codepoint);
    FT_Int32 flags = FT_LOAD_TARGET_MONO;
    if (FSynthesizeBold || FSynthesizeItalic)
        flags |= FT_LOAD_NO_BITMAP;
    if (FT_Load_Glyph(FFace, index, flags) != 0)
        return glyph;
    FT_GlyphSlot slot = FFace->glyph;
    long advance = slot->advance.x;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (FSynthesizeBold) {
            FT_Outline_Embolden(&slot->outline, FBoldStrength);
            advance += FBoldStrength;
        }
        if (FSynthesizeItalic) {
            // The classic oblique: x moves right by about a fifth of the height above the baseline.
            FT_Matrix shear { 0x10000, 0x0366A, 0, 0x10000 };
            FT_Outline_Transform(&slot->outline, &shear);
        }
    }
    glyph.Advance = RoundPixels(advance);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0)
        return glyph;
    FT_Bitmap const& bitmap = slot->bitmap;
    glyph.Left = slot->bitmap_left;
    glyph.Top = slot->bitmap_top;
    glyph.Width = static_cast<int>(bitmap.width);
    glyph.Rows = static_cast<int>(bitmap.rows);
    glyph.Bits.resize(static_cast<std::size_t>(glyph.Width) * glyph.Rows);
    for (int row = 0; row < glyph.Rows; ++row) {
        unsigned char const* source = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
        std::uint8_t* target = glyph.Bits.data() + static_cast<std::size_t>(row) * glyph.Width;
        for (int column = 0; column < glyph.Width; ++column) {
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                target[column] = (source[column >> 3] >> (7 - (column & 7))) & 1;
            else
                target[column] = source[column] >= 128 ? 1 : 0;
        }
    }
    return glyph;
}

} // namespace vork
