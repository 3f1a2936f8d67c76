#include "platform/draw/TextRenderer.h"

int MeasureTextWidth(TFont const&, std::string_view) { return 0; }

int MeasureTextHeight(TFont const& font) { return font.Height() < 0 ? -font.Height() : font.Height(); }

void RenderText(TSurface&, TRect const&, TPoint, TFont const&, std::string_view, TPixel, std::optional<TPixel>) { }
