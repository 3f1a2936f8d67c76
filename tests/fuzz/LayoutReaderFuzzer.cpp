// Feeds arbitrary text to the layout reader, into the sample components and into the real classes
// (the standard controls, TBanner, TLightSpeed: a root of any registered class, created by the read).
// Besides crashes, leaks and undefined behaviour (the sanitizers), it stops on faults of its own: an
// exception other than Exception, a component left alive after the read, and a layout that does not
// write back the same after a read.

#include "banner/BannerClasses.h"
#include "platform/core/Exception.h"
#include "platform/forms/Application.h"
#include "platform/forms/StandardClasses.h"
#include "platform/layout/LayoutReader.h"
#include "platform/layout/LayoutWriter.h"
#include "platform/system/headless/HeadlessWindowSystem.h"
#include "starfield/LightSpeedClasses.h"
#include "tests/support/LayoutSampleComponents.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

using namespace vork;

namespace {

[[noreturn]] void Fault(char const* what, std::string const& detail = {})
{
    std::fprintf(stderr, "layout fuzz fault: %s\n%s\n", what, detail.c_str());
    std::abort();
}

// Reads into a fresh form; returns the written layout, or nothing when the reader refused the text.
bool ReadAndWrite(std::string_view text, std::string& written)
{
    TSampleForm form(nullptr);
    try {
        ReadLayoutInto(text, form, form.Methods());
    } catch (Exception const&) {
        if (form.ComponentCount() != 0)
            Fault("a failed read left components in the root");
        return false;
    }
    written = WriteLayout(form);
    return true;
}

void CheckRoundTrip(std::string_view text)
{
    std::string first;
    if (!ReadAndWrite(text, first))
        return;
    std::string second;
    if (!ReadAndWrite(first, second))
        Fault("the writer's own text was refused", first);
    if (first != second)
        Fault("write, read, write changed the text", first + "\n----\n" + second);
}

// The real classes under a root the read creates, with the sample form's handlers to name: what
// reads writes back the same, twice. (A read creates its root of any registered class, so this is
// also where a created root of the sample classes is read.)
void CheckCreatedRoot(std::string_view text)
{
    TSampleForm host(nullptr);
    std::string first;
    try {
        auto root = ReadLayout(text, &host, host.Methods());
        first = WriteLayout(*root);
    } catch (Exception const&) {
        if (host.ComponentCount() != 0)
            Fault("a failed read left its root behind");
        return;
    }
    std::string second;
    try {
        auto again = ReadLayout(first, &host, host.Methods());
        second = WriteLayout(*again);
    } catch (Exception const& error) {
        Fault("the writer's own text of a created root was refused", first + "\n----\n" + error.what());
    }
    if (first != second)
        Fault("write, read, write of a created root changed the text", first + "\n----\n" + second);
}

void Prepare()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    RegisterSampleLayoutClasses();
    RegisterStandardClasses();
    RegisterBannerClasses();
    RegisterLightSpeedClasses();
    // Controls that would open a window or a box meet the in-memory window system, never a display.
    if (Application && !Application->HasWindowSystem())
        Application->SetWindowSystem(std::make_unique<THeadlessWindowSystem>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    Prepare();
    std::string_view text(reinterpret_cast<char const*>(data), size);
    int liveBefore = TSampleWidget::LiveCount();
    try {
        CheckRoundTrip(text);
        CheckCreatedRoot(text);
    } catch (std::exception const& error) {
        Fault("an exception other than Exception escaped", error.what());
    }
    if (TSampleWidget::LiveCount() != liveBefore)
        Fault("components outlived the read");
    return 0;
}
