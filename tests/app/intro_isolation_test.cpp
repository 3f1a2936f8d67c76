// The intro reads no file of its own, writes nothing and talks to nobody but the display: a run under
// strace, in a private X server, shows every file it opens and every socket it connects.

#include "tests/support/XServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace vork;

using namespace std::chrono_literals;

namespace {

std::vector<std::string> Lines(std::string const& path)
{
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

bool OpensForWriting(std::string const& line)
{
    static std::regex const open { R"(\b(open|openat|creat)\()" };
    static std::regex const writing { R"(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND|\bcreat\()" };
    // /dev/null opened read-write by a library is no file of ours and keeps nothing.
    bool const devNull = line.find("\"/dev/null\"") != std::string::npos;
    return std::regex_search(line, open) && std::regex_search(line, writing) && !devNull
        && line.find("= -1 ") == std::string::npos;
}

} // namespace

TEST(IntroIsolation, OpensNoFileForWritingAndNoSocketButTheDisplays)
{
    SKIP_WITHOUT_XVFB();
    if (!TChildProcess::Installed("strace"))
        GTEST_SKIP() << "strace is not installed";

    std::string const trace = testing::TempDir() + "intro-trace-" + std::to_string(getpid()) + ".txt";
    {
        TXServer server;
        // A sanitizer build's leak check cannot run under ptrace; leaks are the other tests' business.
        char const* asan = std::getenv("ASAN_OPTIONS");
        std::string const asanOptions = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0";
        TChildProcess& intro = server.Start("strace",
            { "-f", "-qq", "-o", trace, "-e", "trace=open,openat,creat,socket,connect", VORK_INTRO_PATH },
            { { "ASAN_OPTIONS", asanOptions } });
        auto const window = server.FindWindow("^VoRk Tide Haulers$");
        ASSERT_TRUE(window);
        std::this_thread::sleep_for(1500ms);
        server.FocusWindow(*window);
        server.PressKeys("alt+x");
        EXPECT_EQ(intro.WaitForExit(5s), 0);
    }

    std::string const display = "/tmp/.X11-unix/X";
    for (std::string const& line : Lines(trace)) {
        EXPECT_FALSE(OpensForWriting(line)) << line;
        if (line.find("connect(") != std::string::npos && line.find("= -1 ") == std::string::npos) {
            EXPECT_NE(line.find(display), std::string::npos)
                << "a connection to something else than the display: " << line;
        }
        if (line.find("socket(") != std::string::npos) {
            EXPECT_NE(line.find("AF_UNIX"), std::string::npos) << line;
        }
    }
    std::remove(trace.c_str());
}
