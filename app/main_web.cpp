// The intro on a web page: the page's query is its command line (?QZ), and ?seed=N fixes the stars
// as vork-capture does, for the page's virtual-clock mode.

#include "app/Intro.h"
#include "platform/core/Random.h"
#include "platform/system/web/WebWindowSystem.h"

#include <charconv>
#include <cstdint>
#include <string>

using namespace vork;

int main(int argc, char** argv)
{
    std::string const seed = PageOption("seed");
    std::uint32_t fixedSeed = 0;
    bool const seeded = std::from_chars(seed.data(), seed.data() + seed.size(), fixedSeed).ec == std::errc {};
    int const status = RunIntro(argc, argv, &CreateWebWindowSystem, [&] {
        // The controls seeded the generator from the clock while they were made.
        if (seeded)
            SetRandSeed(fixedSeed);
    });
    ReportProgramEnded(status);
    return status;
}
