/*
 * Hands the beep to the application's window system, or does nothing while no application exists.
 */
#include "platform/forms/MessageBox.h"

#include "platform/forms/Application.h"
#include "platform/system/WindowSystem.h"

namespace vork {

void MessageBeep(unsigned type)
{
    if (Application)
        Application->WindowSystem().Beep(type);
}

} // namespace vork
