#pragma once

// Registers every class the main window's layout names (idempotent). Needs no window system: the
// intro registers them before its SDL2 one starts, vork-capture before its headless one.
void RegisterIntroClasses();
