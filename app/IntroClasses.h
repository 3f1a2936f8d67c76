#pragma once

namespace vork {

// Registers every class the main window's layout names (idempotent). Needs no window system: the
// intro registers them before its SDL2 one starts, vork-capture before its headless one.
void RegisterIntroClasses();

// Registers the classes of the controls only (standard controls, TBanner, TLightSpeed), not TForm1:
// for reading a stored window into a plain form, as vork-capture does with a layout file (a
// registered TForm1 would read its compiled-in controls first, and the file's again).
void RegisterControlClasses();

} // namespace vork
