#pragma once

#include "platform/controls/BorderStyle.h"
#include "platform/controls/WinControl.h"
#include "platform/core/Export.h"

#include <string>

namespace VORK_API vork {

enum class TPanelBevel { bvNone, bvLowered, bvRaised };
using enum TPanelBevel;
std::span<char const* const> EnumNames(TPanelBevel);

// A window that groups controls. From the outside in: BorderStyle bsSingle draws a black line, the
// outer bevel, BorderWidth pixels of Color, the inner bevel; each bevel is BevelWidth pixels deep
// (raised: clBtnHighlight on the left column and top row, clBtnShadow on the right column and the
// bottom row; lowered the reverse). The rest is filled with Color and the caption is centred in it.
// Aligned children stay inside the frame. New panels are 185 x 41, clBtnFace until they follow their parent's colour
// (ParentColor True), BevelOuter bvRaised, BevelInner bvNone, BevelWidth 1, no border, empty caption.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);

    [[nodiscard]] std::string const& Caption() const { return FCaption; }
    void SetCaption(std::string caption);
    [[nodiscard]] TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    [[nodiscard]] TPanelBevel BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TPanelBevel bevel);
    [[nodiscard]] TPanelBevel BevelInner() const { return FBevelInner; }
    void SetBevelInner(TPanelBevel bevel);
    [[nodiscard]] int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int width); // at least 1
    [[nodiscard]] int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int width); // at least 0
    [[nodiscard]] TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style); // bsNone or bsSingle

    [[nodiscard]] TRect AlignArea() const override;

    // Control properties, then Align, Alignment, BevelInner, BevelOuter, BevelWidth, BorderWidth,
    // BorderStyle, Caption, Color, Enabled, Font, ParentColor, ParentFont, ParentShowHint, ShowHint,
    // TabOrder, TabStop, Visible, events.
    void DefineProperties(TPropertyList&) const override;

protected:
    void PaintWindow(TCanvas& canvas) override;

private:
    [[nodiscard]] int FrameDepth() const;
    void FrameChanged();

    std::string FCaption;
    TAlignment FAlignment { taCenter };
    TPanelBevel FBevelOuter { bvRaised };
    TPanelBevel FBevelInner { bvNone };
    int FBevelWidth { 1 };
    int FBorderWidth { 0 };
    TBorderStyle FBorderStyle { bsNone };
};

} // namespace vork
