#include "platform/forms/LayoutForm.h"

#include "platform/core/Exception.h"
#include "platform/forms/Application.h"
#include "platform/layout/LayoutError.h"
#include "platform/layout/LayoutReader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

namespace vork {

namespace {

// The form standing for the layout's root: the registered form class of that name, or a plain TForm
// when the program that designed the layout is not the one reading it.
std::unique_ptr<TForm> CreateRoot(TLayoutRootHeader const& header, TComponent* owner)
{
    std::unique_ptr<TComponent> root = CreateLayoutRoot(
        header, owner, [](TComponent* formOwner) { return std::make_unique<TForm>(formOwner); });
    if (auto* form = dynamic_cast<TForm*>(root.get())) {
        (void)root.release(); // the same object goes on in the form's pointer
        return std::unique_ptr<TForm>(form);
    }
    throw ELayoutError(header.ClassPosition, "the root class '" + header.ClassName + "' is not a form");
}

std::string TooLarge()
{
    return "is too large for a layout file (more than " + std::to_string(MaxLayoutFileBytes) + " bytes)";
}

} // namespace

std::unique_ptr<TForm> LoadFormFromText(
    std::string_view text, std::string const& sourceName, TLayoutHandlers const& handlers, TComponent* owner)
{
    TLayoutContext context;
    context.FindMethod = [&handlers](std::string const& name) { return handlers.Find(name); };
    try {
        TLayoutRootHeader const header = ReadLayoutRootHeader(text);
        std::unique_ptr<TForm> form = CreateRoot(header, owner);
        // On failure the reader has destroyed every control it made; the form goes with `form`.
        ReadLayoutInto(text, *form, header.ClassName, context);
        return form;
    } catch (ELayoutError const& error) {
        throw Exception(LayoutErrorMessage(error.Position(), error.What(), sourceName));
    } catch (Exception const& error) {
        // An after-load step failed: the whole text was read, so there is no place in it to name.
        throw Exception(sourceName + ": " + error.Message());
    }
}

std::unique_ptr<TForm> LoadFormFromFile(
    std::filesystem::path const& path, TLayoutHandlers const& handlers, TComponent* owner)
{
    return LoadFormFromText(ReadLayoutFile(path), path.string(), handlers, owner);
}

std::string ReadLayoutFile(std::filesystem::path const& path)
{
    auto refuse = [&path](std::string const& why) { return Exception(path.string() + ": " + why); };
    // Only a regular file has an end: a device (/dev/zero) or a pipe could be read for ever, and a
    // directory has no text at all.
    // (A path that cannot even be looked at is left to the opening, which says why.)
    std::error_code error;
    auto const status = std::filesystem::status(path, error);
    std::uintmax_t size = 0;
    if (std::filesystem::exists(status)) {
        if (std::filesystem::is_directory(status))
            throw refuse("is a directory, not a layout file");
        if (!std::filesystem::is_regular_file(status))
            throw refuse("is not a regular file");
        size = std::filesystem::file_size(path, error);
        if (error)
            size = 0; // measured by reading, then
        if (size > MaxLayoutFileBytes)
            throw refuse(TooLarge());
    }
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw refuse(std::string("cannot be read: ") + std::strerror(errno));
    // In pieces, and never past the limit: a file that grew after it was measured is refused too.
    std::string text;
    text.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(size, MaxLayoutFileBytes)));
    std::array<char, 64 * 1024> piece {};
    while (file.read(piece.data(), piece.size()) || file.gcount() > 0) {
        text.append(piece.data(), static_cast<std::size_t>(file.gcount()));
        if (text.size() > MaxLayoutFileBytes)
            throw refuse(TooLarge());
    }
    if (file.bad())
        throw refuse("cannot be read");
    return text;
}

TForm* CreateFormFromFile(TApplication& application, std::filesystem::path const& path, TLayoutHandlers const& handlers)
{
    return application.AdoptForm(LoadFormFromFile(path, handlers, &application));
}

} // namespace vork
