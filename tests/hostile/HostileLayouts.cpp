/*
 * Makes files that strain a layout reader and reports what opening one comes to. The builders
 * compose layout text as plain strings, and MakeTable pairs each with a recipe that writes it and
 * with the start of the refusal it must get. Nothing is written until a recipe's Make is called
 * with a folder, so holding the table costs little even where the text runs to megabytes.
 * OpenHostileLayout then runs one recipe, loads the file, shows the form, and folds a thrown error
 * and any message boxes into a single outcome.
 */
#include "tests/hostile/HostileLayouts.h"

#include "banner/BannerClasses.h"
#include "platform/core/Exception.h"
#include "platform/forms/Form.h"
#include "platform/forms/LayoutForm.h"
#include "platform/forms/StandardClasses.h"
#include "platform/testing/HeadlessApplication.h"
#include "starfield/LightSpeedClasses.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace vork {

namespace {

namespace fs = std::filesystem;

// A file of `text` in `folder`.
std::function<fs::path(fs::path const&)> Text(std::string name, std::function<std::string()> text)
{
    return [name = std::move(name), text = std::move(text)](fs::path const& folder) {
        fs::path const path = folder / name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned. Binary mode keeps the text byte for byte.
        std::ofstream(path, std::ios::binary) << text();
        return path;
    };
}

std::function<fs::path(fs::path const&)> Existing(fs::path path)
{
    // The folder goes unused: nothing is created, and clearing the folder afterwards leaves this
    // path alone.
    return [path = std::move(path)](fs::path const&) { return path; };
}

// `body` must be empty or end with a newline, because the form's own "end" is appended straight
// after it.
std::string Form(std::string const& body, int width = 300, int height = 200)
{
    return "object Form1: TForm\n  ClientWidth = " + std::to_string(width)
        + "\n  ClientHeight = " + std::to_string(height) + "\n" + body + "end\n";
}

std::string Nested(int depth)
{
    std::string text = "object Form1: TForm\n";
    for (int i = 0; i < depth; ++i)
        text += "object P" + std::to_string(i) + ": TPanel\n";
    for (int i = 0; i < depth; ++i)
        text += "end\n";
    return text + "end\n";
}

std::string Siblings(int count)
{
    std::string body;
    // The remainders keep every label's corner inside the 300 x 200 client area: label 300 lands
    // at (20, 120).
    for (int i = 0; i < count; ++i)
        body += "  object L" + std::to_string(i) + ": TLabel\n    Left = " + std::to_string(i % 280)
            + "\n    Top = " + std::to_string(i % 180) + "\n    Caption = 'x'\n  end\n";
    return Form(body);
}

// A banner's picture as stored: width and height (little-endian 32-bit), then 4 bytes a pixel, as
// many pixels as `pixels` says, whatever the header claims.
std::string BannerWithPicture(std::uint32_t width, std::uint32_t height, std::uint64_t pixels)
{
    // Lowest byte first, two digits a byte: 64 becomes "40000000" and 32767 becomes "FF7F0000".
    // The ninth char holds the terminator.
    auto hex32 = [](std::uint32_t value) {
        char bytes[9];
        std::snprintf(bytes, sizeof bytes, "%02X%02X%02X%02X", value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF,
            value >> 24);
        return std::string(bytes);
    };
    std::string data = hex32(width) + hex32(height);
    // 64 digits are 32 bytes, or eight pixels of four bytes.
    std::string const line(64, '7');
    std::string body = "  object B: TBanner\n    Width = 300\n    Height = 200\n    Bitmap.Data = {\n      " + data;
    body.reserve(body.size() + pixels * 8 + pixels / 8);
    // The last line is cut to what is left: for 4095 pixels it starts at 4088 and takes 7 * 8 = 56
    // digits.
    for (std::uint64_t i = 0; i < pixels; i += 8)
        body += "\n      " + line.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(8, pixels - i) * 8));
    return Form(body + "}\n  end\n");
}

// An empty refusal means the layout must read and run. A refusal is compared as a beginning only,
// so a bare "PATH:" asks just that the message name the file first.
std::vector<THostileLayout> MakeTable()
{
    std::vector<THostileLayout> table;
    // 32767 x 32767 is 1073676289 pixels, far beyond the limit of 2^26. The expected text has no
    // PATH, so it is compared as it stands.
    table.push_back({ "FormOfTheLargestClientArea", Text("form.layout", [] { return Form("", 32767, 32767); }),
        "cannot make a picture of 32767 x 32767 pixels: more than 67108864 pixels" });
    table.push_back({ "BannerOfTheLargestSizeOnASmallForm",
        Text("banner.layout",
            [] {
                return Form(
                    "  object B: TBanner\n    Width = 32767\n    Height = 32767\n    ScrollText = 'x'\n  end\n");
            }),
        "" });
    // This device exists and never ends, so the refusal has to come from the kind of file, not
    // from reading it through.
    table.push_back({ "EndlessDevice", Existing("/dev/zero"), "PATH: is not a regular file" });
    table.push_back({ "Folder",
        [](fs::path const& folder) {
            // The test calls Make a second time to learn the path, and a directory that already
            // exists is no error here.
            fs::create_directories(folder / "folder.layout");
            return folder / "folder.layout";
        },
        "PATH: is a directory, not a layout file" });
    table.push_back({ "LargerThanAnyLayout",
        [](fs::path const& folder) {
            fs::path const path = folder / "huge.layout";
            std::ofstream(path) << "object Form1: TForm\n";
            // One byte over the limit is the smallest size that must be refused.
            fs::resize_file(path, MaxLayoutFileBytes + 1); // sparse: no disk, no memory
            return path;
        },
        "PATH: is too large for a layout file (more than 67108864 bytes)" });
    table.push_back({ "TenThousandLevelsDeep", Text("deep.layout", [] { return Nested(10000); }),
        "PATH:65:1: objects nested too deeply (more than 64 levels)" });
    table.push_back({ "HundredThousandSiblings", Text("wide.layout", [] { return Siblings(100000); }), "" });
    table.push_back({ "PictureClaimingTheLargestSize",
        Text("picture.layout", [] { return BannerWithPicture(32767, 32767, 4); }), "PATH:" });
    // 4095 pixels behind a header that claims 4096.
    table.push_back({ "PictureWithFewerPixelsThanItClaims",
        Text("short.layout", [] { return BannerWithPicture(64, 64, 64 * 64 - 1); }), "PATH:" });
    // An honest large picture: its 4194304 pixels take about 37 million characters, still under
    // the file limit, so it must run.
    table.push_back({ "PictureOfFourMillionPixels",
        Text("big-picture.layout", [] { return BannerWithPicture(2048, 2048, 2048 * 2048); }), "" });
    return table;
}

} // namespace

void PrintTo(THostileLayout const& layout, std::ostream* out) { *out << layout.Name; }

std::vector<THostileLayout> const& HostileLayouts()
{
    // Built on the first call and kept until the program ends, so references to its entries stay
    // valid.
    static std::vector<THostileLayout> const table = MakeTable();
    return table;
}

THostileOutcome OpenHostileLayout(THostileLayout const& layout, fs::path const& folder)
{
    // Registration comes before loading, which has to find the classes the layout names. It runs
    // again on each call.
    RegisterStandardClasses();
    RegisterBannerClasses();
    RegisterLightSpeedClasses();
    fs::path const path = layout.Make(folder);
    THeadlessApplication app;
    THostileOutcome outcome;
    try {
        // The form lives inside the try block, so it is destroyed before the application it was
        // shown in, whether or not something throws.
        std::unique_ptr<TForm> form = LoadFormFromFile(path, {});
        app.Show(*form);
        app.AdvanceTime(500);
        // Reached only when loading, showing and running all returned. An error shown in a box
        // leaves this true and is told by the message alone.
        outcome.Ran = true;
    } catch (Exception const& error) {
        outcome.Message = error.Message();
    }
    // An error inside the loop (a paint, a tick) is shown in a box, as the program shows it.
    for (auto const& box : app.MessageBoxes())
        outcome.Message += (outcome.Message.empty() ? "" : "\n") + box.Text;
    return outcome;
}

} // namespace vork
