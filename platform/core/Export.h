#pragma once

// What the shared library libvork-controls exports: everything declared in an installed header. The
// libraries are compiled with hidden visibility, so the names of internal headers and of a source
// file's own helpers stay inside the library; each installed header opens its namespace as
//
//     namespace VORK_API vork {
//
// which makes every class (with its vtable and type information), function and variable declared
// there visible to programs. The Windows build links statically, so there the macro is empty.
#if defined(_WIN32)
#define VORK_API
#else
#define VORK_API [[gnu::visibility("default")]]
#endif
