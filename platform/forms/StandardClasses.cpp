/*
 * Fills the process-wide class registry with the built-in controls, the form, the timer and the
 * menu classes, each under the string a stored layout uses for it.
 */
#include "platform/forms/StandardClasses.h"

#include "platform/controls/Bevel.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/PopupMenu.h"
#include "platform/forms/Form.h"
#include "platform/layout/ClassRegistry.h"
#include "platform/timers/Timer.h"

namespace vork {

// A repeated pair returns early inside the registry; a name already held by another class throws.
void RegisterStandardClasses()
{
    RegisterClass<TLabel>("TLabel");
    RegisterClass<TBevel>("TBevel");
    RegisterClass<TPanel>("TPanel");
    RegisterClass<TButton>("TButton");
    RegisterClass<TForm>("TForm");
    RegisterClass<TTimer>("TTimer");
    RegisterClass<TPopupMenu>("TPopupMenu");
    RegisterClass<TMenuItem>("TMenuItem");
}

} // namespace vork
