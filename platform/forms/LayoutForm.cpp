#include "platform/forms/LayoutForm.h"

#include "platform/core/Exception.h"
#include "platform/forms/Application.h"
#include "platform/layout/LayoutError.h"
#include "platform/layout/LayoutReader.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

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
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw Exception(path.string() + ": cannot be read: " + std::strerror(errno));
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad())
        throw Exception(path.string() + ": cannot be read");
    return LoadFormFromText(text.str(), path.string(), handlers, owner);
}

TForm* CreateFormFromFile(TApplication& application, std::filesystem::path const& path, TLayoutHandlers const& handlers)
{
    return application.AdoptForm(LoadFormFromFile(path, handlers, &application));
}

} // namespace vork
