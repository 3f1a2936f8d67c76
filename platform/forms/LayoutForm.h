#pragma once

#include "platform/core/Export.h"
#include "platform/forms/Form.h"
#include "platform/forms/LayoutHandlers.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace VORK_API vork {

class TApplication;

// Forms made at run time from a stored layout (the text format of platform/layout/LayoutReader.h),
// for programs that keep their windows' layouts as files of their own.
//
// The classes the layout names must be registered first (RegisterStandardClasses(),
// RegisterBannerClasses(), RegisterLightSpeedClasses(), or the program's own). The root object's
// class is the program's form class ("object Form1: TForm1"); when that name is registered as a
// class derived from TForm, that class is created, otherwise a plain TForm stands in for it, so any
// stored form can be opened without its program. Events name methods of `handlers`.
//
// When the form is complete, every control's after-load step has run: banners have built their
// images and scroll, an active starfield ticks. The form is hidden; Show() or TApplication::Run()
// shows it.
//
// Errors: Exception with "source:line:column: what" (the source being the file's path or the
// `sourceName` given with a text) for a fault in the text, an unknown class, property or method, or
// a value a property refuses; "source: what" for a file that cannot be read, a root class that is
// not a form, or an error raised by an after-load step. A failed call leaves nothing behind: no
// form and no control of it exists afterwards.

// Reads the layout in `text` into a new form owned by `owner` (which may be null). When `owner` is
// not null it also lists the form among its components; releasing the pointer leaves it to the owner.
[[nodiscard]] std::unique_ptr<TForm> LoadFormFromText(
    std::string_view text, std::string const& sourceName, TLayoutHandlers const& handlers, TComponent* owner = nullptr);

// As LoadFormFromText, with the text of the file at `path` (ReadLayoutFile).
[[nodiscard]] std::unique_ptr<TForm> LoadFormFromFile(
    std::filesystem::path const& path, TLayoutHandlers const& handlers, TComponent* owner = nullptr);

// The largest layout file read: 64 MB, thousands of times any window's layout (the intro's is 4 KB).
inline constexpr std::size_t MaxLayoutFileBytes = std::size_t(64) << 20;

// The bytes of the layout file at `path`, read whole. Refused at once, before anything is read, with
// Exception "PATH: what": a directory, anything else that is not a regular file (a device such as
// /dev/zero, a pipe), a file of more than MaxLayoutFileBytes, a file that cannot be opened.
[[nodiscard]] std::string ReadLayoutFile(std::filesystem::path const& path);

// Reads the layout file into a form owned by `application`, as TApplication::CreateForm does for a
// compiled form class: the first form created becomes the main form, which Run() shows.
TForm* CreateFormFromFile(
    TApplication& application, std::filesystem::path const& path, TLayoutHandlers const& handlers);

} // namespace vork
