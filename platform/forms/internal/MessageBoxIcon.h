#pragma once

#include "platform/controls/GraphicControl.h"

namespace vork {

enum class TMessageBoxIconKind { Information, Stop };

// The 32 x 32 icon of a message box: information is a blue disc with a white "i", stop a red disc
// with a white cross.
class TMessageBoxIcon : public TGraphicControl {
public:
    TMessageBoxIcon(TComponent* owner, TMessageBoxIconKind kind);

    [[nodiscard]] TMessageBoxIconKind Kind() const { return FKind; }

protected:
    void Paint() override;

private:
    TMessageBoxIconKind FKind;
};

} // namespace vork
