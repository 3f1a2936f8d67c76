/*
 * Lists the scroll bar's two stored properties with their defaults; values are set through the
 * setters, so SetRange turns a negative Range into 0.
 */
#include "platform/controls/ControlScrollBar.h"

#include "platform/controls/Control.h"

#include "platform/core/PropertyList.h"

namespace vork {

void TControlScrollBar::DefineProperties(TPropertyList& list) const
{
    list.Value<TControlScrollBar>(
        "Range", &TControlScrollBar::Range, &TControlScrollBar::SetRange, TControl::SizeRange, TDefault { 0 });
    list.Value<TControlScrollBar>(
        "Visible", &TControlScrollBar::Visible, &TControlScrollBar::SetVisible, TDefault { true });
}

} // namespace vork
