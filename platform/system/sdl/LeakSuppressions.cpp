// SDL's video opens D-Bus, and libdbus keeps process-wide state that it frees only when told to,
// which SDL never does: a sanitized build would report it as a leak at every exit and end with
// status 1. The suppression is compiled into each sanitized executable (the program and the tests),
// so a clean exit is status 0, and silent, without anything in the environment. Empty in other builds.
#if defined(VORK_SANITIZE)

extern "C" char const* __lsan_default_suppressions();
extern "C" char const* __lsan_default_options();

// On Wayland, libdecor's cairo plugin draws the title with pango, whose fontconfig configuration is
// process-wide and never freed either.
extern "C" char const* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }

// A leak that is known and suppressed is no news at the end of every run (LSAN_OPTIONS still wins).
extern "C" char const* __lsan_default_options() { return "print_suppressions=0"; }

#endif
