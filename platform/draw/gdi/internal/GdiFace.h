#pragma once

#include "platform/draw/FaceFit.h"
#include "platform/draw/TextFace.h"

#include <string>

struct HDC__;
struct HFONT__;
struct HBITMAP__;
struct HGDIOBJ__;

namespace vork {

// A GDI font at one pixel size: the face the system's font mapper picks for a family, weight and
// slant (bold and italic as the system gives them, its own faces or its emboldening and slanting),
// drawn without antialiasing (NONANTIALIASED_QUALITY) one glyph at a time into a DIB section, from
// which the set pixels become the glyph's bits.
class TGdiFace : public TTextFace {
public:
    // `height` as TFont and LOGFONT both have it: negative the character (em) height, positive the
    // cell height; 0 is taken as -11, the platform's default character height. `fit` scales the
    // glyphs and may set the cell's ascent and descent (see TFaceFit).
    TGdiFace(std::wstring const& family, int height, bool bold, bool italic, TFaceFit fit = {});
    ~TGdiFace() override;

    // The face name the mapper chose (GetTextFaceW).
    [[nodiscard]] std::wstring const& ChosenFace() const { return FChosenFace; }

private:
    void ReadLineMetrics(TFaceFit const& fit, double characterHeight);
    void EnsureScratch(int width, int height);
    [[nodiscard]] TGlyph Render(char32_t codepoint) override;

    HDC__* FDc { nullptr };
    HFONT__* FFont { nullptr };
    HGDIOBJ__* FOldFont { nullptr };
    HBITMAP__* FScratch { nullptr };
    HGDIOBJ__* FOldBitmap { nullptr };
    unsigned* FScratchPixels { nullptr };
    int FScratchWidth { 0 };
    int FScratchHeight { 0 };
    int FCellHeight { 0 };
    int FSystemAscent { 0 }; // the font's own, where its glyphs stand in the scratch bitmap
    std::wstring FChosenFace;
};

} // namespace vork
