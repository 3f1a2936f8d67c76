#include "platform/controls/ControlScrollBar.h"

#include "platform/core/PropertyList.h"

void TControlScrollBar::DefineProperties(TPropertyList& list) const
{
    list.Value<TControlScrollBar>("Range", &TControlScrollBar::Range, &TControlScrollBar::SetRange, TDefault { 0 });
    list.Value<TControlScrollBar>("Visible", &TControlScrollBar::Visible, &TControlScrollBar::SetVisible, TDefault { true });
}
