#pragma once

#include "platform/controls/GraphicControl.h"
#include "platform/core/Export.h"

#include <string>
#include <vector>

namespace VORK_API vork {

enum class TTextLayout { tlTop, tlCenter, tlBottom };
using enum TTextLayout;
std::span<char const* const> EnumNames(TTextLayout);

// A caption drawn in the control's font. '&' underlines the next letter ("&&" shows '&') while
// ShowAccelChar is True; a carriage return or a line feed breaks the line.
//
// AutoSize (default True): the label takes the size of its caption, the widest line's TextWidth by
// the number of lines times TextHeight (an empty caption measures as one blank). While it is being
// loaded the stored size stays; the after-load step sizes it. A right-justified label keeps its right edge.
// Transparent: only the glyphs are drawn and what lies beneath shows through (the label is then not
// opaque); otherwise the rectangle is filled with Color first.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);

    [[nodiscard]] std::string const& Caption() const { return FCaption; }
    void SetCaption(std::string caption);
    [[nodiscard]] bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    [[nodiscard]] bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);
    [[nodiscard]] TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    [[nodiscard]] TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout layout);
    [[nodiscard]] bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool show);

    // The size the caption needs in the label's font.
    [[nodiscard]] TSize TextSize() const;

    void Loaded() override;

    // Control properties, then Align, Alignment, AutoSize, Caption, Color, Enabled, Font, ParentColor,
    // ParentFont, ParentShowHint, ShowAccelChar, ShowHint, Transparent, Layout, Visible, events.
    void DefineProperties(TPropertyList&) const override;

protected:
    void Paint() override;
    void FontChanged() override;

private:
    void AdjustBounds();
    [[nodiscard]] std::vector<std::string> Lines() const;

    std::string FCaption;
    bool FAutoSize { true };
    bool FTransparent { false };
    TAlignment FAlignment { taLeftJustify };
    TTextLayout FLayout { tlTop };
    bool FShowAccelChar { true };
};

} // namespace vork
