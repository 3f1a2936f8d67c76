#pragma once

#include "platform/core/Export.h"

namespace VORK_API vork {

// Registers the standard controls (TLabel, TBevel, TPanel, TButton, TForm) and TTimer with the class
// registry, so stored layouts can name them. Running it again does nothing more.
void RegisterStandardClasses();

} // namespace vork
