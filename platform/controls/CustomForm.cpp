#include "platform/controls/CustomForm.h"

namespace vork {

TCustomForm* GetParentCustomForm(TControl const* control)
{
    while (control && control->Parent())
        control = control->Parent();
    return const_cast<TCustomForm*>(dynamic_cast<TCustomForm const*>(control));
}

} // namespace vork
