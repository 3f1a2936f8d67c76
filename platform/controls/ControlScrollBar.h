#pragma once

#include "platform/core/Export.h"
#include "platform/core/Persistent.h"

namespace VORK_API vork {

// A form's scroll bar settings. Kept and stored for the stored layout (HorzScrollBar.Visible);
// the platform draws no scroll bars.
class TControlScrollBar : public TPersistent {
public:
    [[nodiscard]] bool Visible() const { return FVisible; }
    void SetVisible(bool visible) { FVisible = visible; }
    [[nodiscard]] int Range() const { return FRange; }
    void SetRange(int range) { FRange = range < 0 ? 0 : range; }

    // Range (default 0), Visible (default True).
    void DefineProperties(TPropertyList&) const override;

private:
    bool FVisible { true };
    int FRange { 0 };
};

} // namespace vork
