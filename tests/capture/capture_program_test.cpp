// vork-capture as a person runs it: the real program, its status, what it prints and what it leaves
// in the folder it writes to.

#include "app/IntroClasses.h"
#include "app/capture/Capture.h"
#include "app/capture/Recorder.h"
#include "tests/support/CaseName.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GifImage.h"
#include "tests/support/PngImage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace vork;

namespace {

namespace fs = std::filesystem;

// What one run of the program gave back. Status starts at -1, so a result that was not filled in
// cannot pass for the 0 of a good run.
struct TRun {
    int Status { -1 };
    std::string Errors; // standard error
};

// A folder of the test's own to write into; the program runs there, so relative paths land in it.
class CaptureProgram : public testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's folder. Tests
    // within one process share the name one after another, so TearDown has to remove everything:
    // the tests compare the whole list of names and would trip over a leftover.
    fs::path const Folder = fs::path(testing::TempDir()) / ("capture-program-" + std::to_string(getpid()));
    void SetUp() override { fs::create_directories(Folder); }
    void TearDown() override { fs::remove_all(Folder); }

    // Runs the program through a shell, which changes into Folder first. There $1 is the folder,
    // and after the shift "$@" is the program and its arguments, each still one word whatever
    // spaces it holds. The order of the redirections matters: 2>&1 first points standard error at
    // the captured output, then standard output alone goes to /dev/null; swapped, both would be
    // lost. With exec the program replaces the shell, so the status is its own.
    [[nodiscard]] TRun Run(std::vector<std::string> const& arguments) const
    {
        // Standard error is what the program says; standard output must stay empty.
        std::vector<std::string> shell = { "-c", "cd \"$1\" && shift && exec \"$@\" 2>&1 >/dev/null", "sh",
            Folder.string(), VORK_CAPTURE_PATH };
        shell.insert(shell.end(), arguments.begin(), arguments.end());
        TCommandResult const result = TChildProcess::Run("sh", shell, {}, std::chrono::seconds(60));
        return { result.ExitStatus, result.Output };
    }

    // What the folder holds directly, files and folders alike. Names starting with a dot are
    // listed too, so a temporary file left behind shows up here.
    [[nodiscard]] std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (auto const& entry : fs::directory_iterator(Folder))
            names.push_back(entry.path().filename());
        // A directory is read in no particular order; sorted, the names can be compared with a
        // fixed list.
        std::ranges::sort(names);
        return names;
    }

    // The whole content of a file in Folder. One that cannot be opened reads as an empty string,
    // so the tests assert that the runs ended with 0 before they compare bytes.
    [[nodiscard]] std::string Bytes(std::string const& name) const
    {
        std::ifstream in(Folder / name, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), {} };
    }
};

// One command line that must fail. Says is a part of the message, looked for anywhere in it, so
// the rest of the wording may change.
struct TBadRun {
    char const* Name;
    std::vector<std::string> Arguments;
    char const* Says;
};

// GoogleTest finds this by its name and prints the case with it; otherwise a failure would show
// the bytes of the struct.
void PrintTo(TBadRun const& run, std::ostream* out) { *out << run.Name; }

// CaptureProgram already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BadCaptureRuns : public CaptureProgram, public testing::WithParamInterface<TBadRun> { };

// The same three entries are made before every case, so each may name any of them and the final
// list is the same for all. A case passes when the program exits by itself with an error, prints
// exactly one line, and adds neither its output nor a temporary file.
TEST_P(BadCaptureRuns, SayWhatIsWrongInOneLineFailAndLeaveNoFile)
{
    // A layout that does not read and a folder where a file is asked for, for the cases that name them.
    std::ofstream(Folder / "broken.layout") << "object Form1: TForm1\n  Left = \n";
    // This one reads without error, but its form comes to 32767 x 32767 = 1,073,676,289 pixels, so
    // the failure has to come from making the picture and not from the layout.
    std::ofstream(Folder / "huge.layout") << "object F: TForm\nClientWidth = 32767\nClientHeight = 32767\nend\n";
    // A folder with a picture's name serves two cases: as the output path and as the layout path.
    fs::create_directory(Folder / "taken.png");
    TRun const run = Run(GetParam().Arguments);
    EXPECT_NE(run.Status, 0);
    EXPECT_LT(run.Status, 128) << "ended by a signal (134: an abort)";
    EXPECT_EQ(std::count(run.Errors.begin(), run.Errors.end(), '\n'), 1) << run.Errors;
    // With start position 0, rfind can match only at the very beginning, so this asks whether the
    // line starts with the program's name.
    EXPECT_EQ(run.Errors.rfind("vork-capture: ", 0), 0u) << run.Errors;
    EXPECT_NE(run.Errors.find(GetParam().Says), std::string::npos) << run.Errors;
    EXPECT_EQ(Names(), (std::vector<std::string> { "broken.layout", "huge.layout", "taken.png" }));
    EXPECT_TRUE(fs::is_empty(Folder / "taken.png"));
}

INSTANTIATE_TEST_SUITE_P(Cases, BadCaptureRuns,
    testing::Values(TBadRun { "UnknownOption", { "--frames", "10", "-o", "intro.gif" }, "unknown option '--frames'" },
        TBadRun { "NegativeTime", { "--at", "-1500ms", "-o", "still.png" }, "negative time" },
        TBadRun { "FolderMissing", { "-o", "no/such/folder/intro.gif" }, "no/such/folder/intro.gif: cannot write" },
        TBadRun { "PathIsAFolder", { "--at", "1s", "-o", "taken.png" }, "taken.png: cannot write: Is a directory" },
        TBadRun { "OutputOfTheWrongKind", { "--at", "1s", "-o", "still.gif" }, "written as a .png" },
        TBadRun {
            "UnwritableSystemPath", { "-o", "/proc/intro.gif", "--seconds", "1" }, "/proc/intro.gif: cannot write" },
        TBadRun { "LayoutDoesNotParse", { "--layout", "broken.layout", "-o", "intro.gif" }, "broken.layout:3:" },
        TBadRun {
            "LayoutMissing", { "--layout", "missing.layout", "-o", "intro.gif" }, "missing.layout: cannot be read" },
        TBadRun {
            "LayoutIsADevice", { "--layout", "/dev/zero", "-o", "intro.gif" }, "/dev/zero: is not a regular file" },
        TBadRun { "LayoutIsAFolder", { "--layout", "taken.png", "-o", "intro.gif" }, "taken.png: is a directory" },
        TBadRun { "LayoutFormLargerThanAnyPicture", { "--layout", "huge.layout", "--at", "500ms", "-o", "a.png" },
            "cannot make a picture of 32767 x 32767 pixels" }),
    NameOfCase);

// Six seconds in steps of 50 ms are 6000 / 50 = 120 frames of 5 hundredths each, 600 in all. An
// unchanged picture would lengthen the frame before it instead of adding one, so the full count
// also shows that something moved at every step.
TEST_F(CaptureProgram, SixSecondsMakeALoopingGifOfAFrameEvery50Milliseconds)
{
    TRun const run = Run({ "--seconds", "6", "-o", "intro.gif" });
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Errors, "");
    EXPECT_EQ(Names(), std::vector<std::string> { "intro.gif" });
    std::optional<TGifImage> const gif = ReadGifFile((Folder / "intro.gif").string());
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->Screen, (TSize { 432, 345 }));
    // In a GIF a loop count of 0 means without end.
    EXPECT_EQ(gif->Loops, 0);
    ASSERT_EQ(gif->Frames.size(), 120u);
    int total = 0;
    for (TGifFrame const& frame : gif->Frames) {
        EXPECT_EQ(frame.DelayCs, 5);
        total += frame.DelayCs;
    }
    EXPECT_EQ(total, 600);
    // After the first, frames hold only what changed: never the whole window.
    for (std::size_t i = 1; i < gif->Frames.size(); ++i)
        EXPECT_LT(gif->Frames[i].Area.Width() * gif->Frames[i].Area.Height(), 432 * 345) << "frame " << i;
}

// Reads the file with a second, independent decoder, so a mistake shared by the writer and the
// tests' own reader would still show.
TEST_F(CaptureProgram, ImageMagickReadsEveryFrameWithItsDelayAndTheLoop)
{
    if (!TChildProcess::Installed("identify"))
        GTEST_SKIP() << "ImageMagick is not installed";
    ASSERT_EQ(Run({ "--seconds", "6", "-o", "intro.gif" }).Status, 0);
    std::string const gif = (Folder / "intro.gif").string();
    // Prints a line for each frame: its delay in hundredths of a second, then the width and height
    // of the canvas. The canvas is asked for because the frames after the first cover only a part
    // of it.
    TCommandResult const delays = TChildProcess::Run("identify", { "-format", "%T %W %H\n", gif });
    ASSERT_EQ(delays.ExitStatus, 0);
    std::istringstream lines(delays.Output);
    int frames = 0;
    for (std::string line; std::getline(lines, line); ++frames)
        EXPECT_EQ(line, "5 432 345") << "frame " << frames;
    EXPECT_EQ(frames, 120);
    // [0] picks the first frame, which is enough to read the loop count without a long report on
    // all 120.
    TCommandResult const first = TChildProcess::Run("identify", { "-verbose", gif + "[0]" });
    EXPECT_NE(first.Output.find("Iterations: 0"), std::string::npos) << "does not loop for ever";
}

// Without --seed the stars must come from a fixed seed and not from the clock, or two runs would
// differ. The reseeded run shows that the comparison can tell two recordings apart.
TEST_F(CaptureProgram, TheSameCommandWritesTheSameBytes)
{
    ASSERT_EQ(Run({ "--seconds", "2", "-o", "first.gif" }).Status, 0);
    ASSERT_EQ(Run({ "--seconds", "2", "-o", "second.gif" }).Status, 0);
    ASSERT_EQ(Run({ "--seconds", "2", "--seed", "5", "-o", "reseeded.gif" }).Status, 0);
    EXPECT_EQ(Bytes("first.gif"), Bytes("second.gif"));
    EXPECT_NE(Bytes("first.gif"), Bytes("reseeded.gif"));
}

TEST_F(CaptureProgram, TheGifShowsTheWindowExactlyAsItWasDrawn)
{
    // Every frame, drawn over the ones before, is the window at its time, colour for colour.
    ASSERT_EQ(Run({ "--seconds", "1", "-o", "intro.gif" }).Status, 0);
    std::optional<TGifImage> const gif = ReadGifFile((Folder / "intro.gif").string());
    ASSERT_TRUE(gif);
    // The program ran in a process of its own, so nothing it registered exists here; this process
    // needs the classes itself before it records.
    RegisterIntroClasses();
    std::vector<TSurface> drawn;
    TRecorder(ScriptFor({})).Record({ 0, 50, 100, 150, 200, 500, 950 }, [&](std::uint64_t, TSurface const& picture) {
        drawn.push_back(picture);
    });
    // The frames that belong to the times recorded above, each time divided by 50: 500 ms is frame
    // 10 and 950 ms is frame 19, the last of the 20. The two lists must stay in step.
    std::size_t const frames[] = { 0, 1, 2, 3, 4, 10, 19 };
    ASSERT_EQ(gif->Frames.size(), 20u);
    for (std::size_t i = 0; i < std::size(frames); ++i)
        EXPECT_EQ(gif->Frames[frames[i]].Screen.Pixels(), drawn[i].Pixels()) << "frame " << frames[i];
}

// 1500ms and 1.5s are two spellings of one moment, so both files can be held against a single
// picture drawn in this process.
TEST_F(CaptureProgram, AtWritesAPngOfTheWindowAtThatMoment)
{
    ASSERT_EQ(Run({ "--at", "1500ms", "-o", "still.png" }).Status, 0);
    ASSERT_EQ(Run({ "--at", "1.5s", "--scale", "2", "-o", "big.png" }).Status, 0);
    EXPECT_EQ(Names(), (std::vector<std::string> { "big.png", "still.png" }));
    RegisterIntroClasses();
    TSurface drawn;
    TRecorder(ScriptFor({})).Record({ 1500 }, [&](std::uint64_t, TSurface const& picture) { drawn = picture; });
    std::optional<TSurface> const still = ReadPngFile((Folder / "still.png").string());
    std::optional<TSurface> const big = ReadPngFile((Folder / "big.png").string());
    ASSERT_TRUE(still && big);
    EXPECT_EQ(still->Pixels(), drawn.Pixels());
    // Twice the window's 432 x 345. These are assertions because the loop below reads pixels up to
    // that size.
    ASSERT_EQ(big->Width(), 864);
    ASSERT_EQ(big->Height(), 690);
    // A sample of the pixels is enough. Both steps are odd, so the points fall on either half of
    // the 2 x 2 blocks: x = 5 and x = 10 must show the window's columns 2 and 5.
    for (int y = 0; y < 690; y += 7)
        for (int x = 0; x < 864; x += 5)
            ASSERT_EQ(big->PixelAt(x, y), drawn.PixelAt(x / 2, y / 2)) << x << ", " << y;
}

TEST_F(CaptureProgram, TheNoticeBoxOpensFirstOnTheDesktop)
{
    ASSERT_EQ(Run({ "--notice", "1s", "--seconds", "2", "-o", "notice.gif" }).Status, 0);
    std::optional<TGifImage> const gif = ReadGifFile((Folder / "notice.gif").string());
    ASSERT_TRUE(gif);
    ASSERT_GE(gif->Frames.size(), 2u);
    // The box does not change while it is open: one frame lasting a second, then the window's.
    EXPECT_EQ(gif->Frames[0].DelayCs, 100);
    // --seconds covers the box as well: of the 2 seconds the box takes 1, and the other holds 1000
    // / 50 = 20 frames of the window.
    EXPECT_EQ(gif->Frames.size(), 1u + 20u);
    // The canvas has the window's size from the start, though the box is smaller.
    EXPECT_EQ(gif->Screen, (TSize { 432, 345 }));
}

TEST_F(CaptureProgram, ALayoutFileOfTheIntroIsRecordedFromTheFile)
{
    std::ifstream in(std::string(VORK_SOURCE_DIR) + "/app/Form1.layout");
    std::string layout { std::istreambuf_iterator<char>(in), {} };
    // A source file that could not be opened would also read as empty, so this stops the test
    // before it writes useless layouts.
    ASSERT_FALSE(layout.empty());
    std::ofstream(Folder / "same.layout") << layout;
    // The same window with the title panel's colour changed in the file.
    std::string const panel = "object Panel1: TPanel\n";
    auto at = layout.find(panel);
    ASSERT_NE(at, std::string::npos);
    // Put right behind the object's opening line, the two properties belong to Panel1 itself and
    // not to an object inside it.
    layout.insert(at + panel.size(), "    Color = clNavy\n    ParentColor = False\n");
    std::ofstream(Folder / "navy.layout") << layout;

    ASSERT_EQ(Run({ "--at", "0ms", "-o", "builtin.png" }).Status, 0);
    ASSERT_EQ(Run({ "--layout", "same.layout", "--at", "0ms", "-o", "same.png" }).Status, 0);
    TRun const navy = Run({ "--layout", "navy.layout", "--at", "0ms", "-o", "navy.png" });
    ASSERT_EQ(navy.Status, 0) << navy.Errors;
    // The built-in window and the same layout read from a file must give the same PNG, byte for
    // byte.
    EXPECT_EQ(Bytes("same.png"), Bytes("builtin.png"));
    std::optional<TSurface> const picture = ReadPngFile((Folder / "navy.png").string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->PixelAt(5, 5), 0x000080u); // clNavy, 0x00RRGGBB
}

TEST_F(CaptureProgram, ALayoutFileOfAnotherWindowIsRecordedToo)
{
    // The gallery's window, whose events name handlers of its own program: a recording binds them to nothing.
    std::string const gallery = std::string(VORK_SOURCE_DIR) + "/examples/banner-gallery/Gallery.layout";
    TRun const run = Run({ "--layout", gallery, "--at", "500ms", "-o", "gallery.png" });
    ASSERT_EQ(run.Status, 0) << run.Errors;
    std::optional<TSurface> const picture = ReadPngFile((Folder / "gallery.png").string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 640); // its ClientWidth and ClientHeight
    EXPECT_EQ(picture->Height(), 482);
}

// Runs the program under strace and reads the list of its calls. The only file it may open for
// writing is a temporary one beside the output, which a single rename then puts in place; it may
// try no connection and touch no sound device.
TEST_F(CaptureProgram, NeedsNoDisplayNoSoundAndWritesOnlyTheFileAskedFor)
{
    if (!TChildProcess::Installed("strace"))
        GTEST_SKIP() << "strace is not installed";
    // The trace lies beside Folder, not in it, so that the list of names holds only what the
    // program wrote.
    std::string const trace = (Folder.parent_path() / ("capture-trace-" + std::to_string(getpid()) + ".txt")).string();
    char const* asan = std::getenv("ASAN_OPTIONS");
    // LeakSanitizer does not work under ptrace, which strace uses, so a build with
    // AddressSanitizer would fail at exit. Options already set are kept and joined with a colon:
    // "a=1" becomes "a=1:detect_leaks=0", while an unset or empty variable gives "detect_leaks=0"
    // alone.
    std::string const asanOptions = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0";
    // -f follows threads and child processes too, so work handed to one of them is also in the
    // trace.
    std::vector<std::string> const arguments = { "-f", "-qq", "-o", trace, "-e",
        "trace=open,openat,creat,socket,connect,rename,renameat,renameat2", VORK_CAPTURE_PATH, "--notice", "500ms",
        "--seconds", "1", "-o", (Folder / "intro.gif").string() };
    TCommandResult const result = TChildProcess::Run(
        "strace", arguments, { { "DISPLAY", ":77" }, { "ASAN_OPTIONS", asanOptions } }, std::chrono::seconds(60));
    ASSERT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(Names(), std::vector<std::string> { "intro.gif" });

    std::ifstream in(trace);
    std::regex const open { R"(\b(open|openat|creat)\()" };
    // An open counts as writing by its flags. creat has none to look at but always opens for
    // writing, so its name is enough.
    std::regex const writing { R"(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND|\bcreat\()" };
    // Only the start of the temporary name is fixed; whatever follows the last dot is left open.
    std::string const temporary = (Folder / ".intro.gif.").string();
    int renames = 0;
    for (std::string line; std::getline(in, line);) {
        // strace shows a failed call as "= -1 " and the error. Such an open wrote nothing and such
        // a rename moved nothing, so both are passed over. A connect is not: even a failed attempt
        // is one too many.
        bool const failed = line.find("= -1 ") != std::string::npos;
        if (std::regex_search(line, open) && std::regex_search(line, writing) && !failed
            && line.find("\"/dev/null\"") == std::string::npos) {
            EXPECT_NE(line.find(temporary), std::string::npos) << "writes something else: " << line;
        }
        EXPECT_EQ(line.find("/dev/snd"), std::string::npos) << line;
        EXPECT_EQ(line.find("connect("), std::string::npos) << line;
        if (line.find("rename") != std::string::npos && !failed) {
            ++renames;
            EXPECT_NE(line.find(temporary), std::string::npos) << line;
        }
    }
    EXPECT_EQ(renames, 1);
    // TearDown removes only Folder, and the trace is outside it.
    std::remove(trace.c_str());
}

// Stopped while it records, as a person stops it (Ctrl+C, kill, a closed terminal): the program ends
// by that signal, and the temporary file it was writing is gone with it.
class StoppedCapture : public CaptureProgram, public testing::WithParamInterface<int> { };

// exec makes the shell's process the program's own, so Pid() is the program and the signal reaches
// it directly. The 600 seconds asked for are there to keep it busy until the signal comes.
TEST_P(StoppedCapture, EndsByTheSignalAndLeavesNoFile)
{
    TChildProcess::TOptions options;
    options.DiscardErrors = true;
    TChildProcess capture("sh",
        { "-c", "cd \"$1\" && exec \"$2\" --seconds 600 -o long.gif", "sh", Folder.string(), VORK_CAPTURE_PATH },
        options);
    // Until its temporary file exists: it is then recording.
    auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Looks every 10 ms and gives up after 30 seconds, so a program that does not start fails at
    // the next assertion instead of hanging the test.
    while (Names().empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(Names().size(), 1u);
    EXPECT_EQ(Names()[0].rfind(".long.gif.", 0), 0u) << Names()[0];
    ASSERT_EQ(kill(capture.Pid(), GetParam()), 0);
    // An end by a signal is reported as 128 plus its number: 130 for SIGINT, 143 for SIGTERM, 129
    // for SIGHUP. A program that caught the signal and exited with a status of its own choice
    // would not match.
    EXPECT_EQ(capture.WaitForExit(std::chrono::seconds(30)), 128 + GetParam());
    EXPECT_EQ(Names(), std::vector<std::string> {});
}

// sigabbrev_np is a glibc function that gives the name without SIG, such as INT or TERM, which is
// plain enough to be part of a test's name.
INSTANTIATE_TEST_SUITE_P(Signals, StoppedCapture, testing::Values(SIGINT, SIGTERM, SIGHUP),
    [](auto const& info) { return std::string(sigabbrev_np(info.param)); });

} // namespace
