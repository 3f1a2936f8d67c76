// Feeds arbitrary text to the layout reader. Besides crashes, leaks and undefined behaviour (the
// sanitizers), it stops on three faults of its own: an exception other than Exception, a component
// left alive after the read, and a layout that does not write back the same after a read.

#include "platform/core/Exception.h"
#include "platform/layout/LayoutReader.h"
#include "platform/layout/LayoutWriter.h"
#include "tests/support/LayoutSampleComponents.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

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

void CheckCreatedRoot(std::string_view text)
{
    TSampleForm host(nullptr);
    try {
        auto root = ReadLayout(text, &host, host.Methods());
        (void)WriteLayout(*root);
    } catch (Exception const&) {
        if (host.ComponentCount() != 0)
            Fault("a failed read left its root behind");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    RegisterSampleLayoutClasses();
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
