// The intro started in a poor environment, as a person might start it: a video driver SDL does not
// have, one that shows nothing, no usable font, too few file descriptors. Each either runs with what
// it has or ends with one line that names the real cause; none ends with a message from inside.

#include "tests/support/XServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace vork;

using namespace std::chrono_literals;

namespace {

// Start(): standard output as it is, standard error kept for Errors().
constexpr bool CaptureErrors = true;

constexpr char const* MainWindowName = "^VoRk Tide Haulers$";

std::size_t LineCount(std::string const& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

TEST(IntroEnvironment, AVideoDriverSdlDoesNotHaveIsNamedAsTheCause)
{
    SKIP_WITHOUT_XVFB();
    TXServer server;
    TChildProcess& intro = server.Start(VORK_INTRO_PATH, {}, { { "SDL_VIDEODRIVER", "nosuch" } }, false, CaptureErrors);
    EXPECT_EQ(intro.WaitForExit(5s), 1);
    std::string const errors = intro.Errors();
    EXPECT_EQ(errors.rfind("vork-intro: cannot open the display: video driver 'nosuch' is not available", 0), 0u)
        << errors;
    EXPECT_EQ(LineCount(errors), 1u) << errors;
    EXPECT_EQ(errors.find("DISPLAY"), std::string::npos) << "the display is fine: " << errors;
}

TEST(IntroEnvironment, AVideoDriverWithoutAScreenRunsAndSaysNothingWillBeShown)
{
    SKIP_WITHOUT_XVFB();
    TXServer server;
    TChildProcess& intro = server.Start(VORK_INTRO_PATH, {}, { { "SDL_VIDEODRIVER", "dummy" } }, false, CaptureErrors);
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(intro.Running()) << intro.Errors();
    EXPECT_EQ(intro.Errors(), "vork-intro: video driver 'dummy' has no screen: nothing will be shown\n");
    EXPECT_FALSE(server.FindWindow(MainWindowName, 0ms)) << "a window on the X display after all";
    kill(intro.Pid(), SIGTERM);
    EXPECT_TRUE(intro.WaitForExit(2s));
}

TEST(IntroEnvironment, WithoutAnyFontItEndsWithOneLineNamingTheFamily)
{
    SKIP_WITHOUT_XVFB();
    // A fontconfig configuration that names no font folder at all.
    std::string const folder = testing::TempDir() + "no-fonts-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    std::string const configuration = folder + "/fonts.conf";
    std::ofstream(configuration) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                 << "<fontconfig><cachedir>" << folder << "/cache</cachedir></fontconfig>\n";
    TXServer server;
    for (std::vector<std::string> const& arguments :
        { std::vector<std::string> {}, std::vector<std::string> { "QZ" } }) {
        SCOPED_TRACE(arguments.empty() ? "no argument" : "QZ");
        TChildProcess& intro = server.Start(
            VORK_INTRO_PATH, arguments, { { "FONTCONFIG_FILE", configuration } }, false, CaptureErrors);
        EXPECT_EQ(intro.WaitForExit(5s), 1);
        std::string const errors = intro.Errors();
        EXPECT_EQ(errors.rfind("vork-intro: no font could be loaded for \"", 0), 0u) << errors;
        EXPECT_NE(errors.find("fontconfig offers no font at all"), std::string::npos) << errors;
        EXPECT_EQ(LineCount(errors), 1u) << errors;
        EXPECT_FALSE(server.FindWindow(".", 0ms)) << "a window without text";
    }
    std::filesystem::remove_all(folder);
}

TEST(IntroEnvironment, TooFewFileDescriptorsEndItWithOneLineInsteadOfAWindowWithoutTitle)
{
    SKIP_WITHOUT_XVFB();
    TXServer server;
#if defined(VORK_SANITIZE)
    // The sanitizers' runtime checks memory through a pipe of its own, which a limit this low leaves
    // no room for while the fonts are read (their descriptor is open then): it reports a fault of its
    // own before the program gets to say anything. The plain build runs this test.
    GTEST_SKIP() << "the sanitizers' runtime needs descriptors of its own";
#endif
    std::vector<char const*> const limits { "4", "5" };
    for (char const* limit : limits) {
        SCOPED_TRACE(std::string("ulimit -n ") + limit);
        TChildProcess& intro = server.Start(
            "sh", { "-c", "ulimit -n $1 && exec \"$0\"", VORK_INTRO_PATH, limit }, {}, false, CaptureErrors);
        EXPECT_EQ(intro.WaitForExit(5s), 1);
        EXPECT_EQ(intro.Errors(),
            "vork-intro: cannot open the display: too few file descriptors are left (the limit is " + std::string(limit)
                + " open files)\n");
        EXPECT_FALSE(server.FindWindow(".", 0ms)) << "a window after all";
    }
}
