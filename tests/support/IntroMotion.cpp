#include "tests/support/IntroMotion.h"

#include "platform/testing/PixelGrid.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace vork {

void ExpectBothBannersMoveByTheirSteps(TXServer& server, TXWindowId window)
{
    ExpectBothBannersMoveByTheirSteps([&] { return server.Screenshot(window); });
}

void ExpectBothBannersMoveByTheirSteps(std::function<TSurface()> const& picture, bool tornFramesPossible)
{
    using namespace std::chrono_literals;
    TRect const sentence { 8, 256, 425, 281 };
    TRect const name { 16, 8, 417, 57 };
    bool sentenceSeen = false;
    bool nameSeen = false;
    // A slow picture (a loaded machine, a compositor's screenshot) can put more than a search's
    // reach between two pictures: a few more tries, for up to half a minute, wait for a quicker one.
    auto const giveUp = std::chrono::steady_clock::now() + 30s;
    for (int attempt = 0; (attempt < 12 || std::chrono::steady_clock::now() < giveUp) && !(sentenceSeen && nameSeen);
         ++attempt) {
        TSurface const before = picture();
        std::this_thread::sleep_for(250ms);
        TSurface const after = picture();
        if (!sentenceSeen && !RectIsUniform(before, sentence)) {
            if (auto d = PictureShift(before, after, sentence, false, 120)) {
                // A compositor that shows a frame in bands may be caught half-way: look again.
                if (!(tornFramesPossible && *d % 6 != 0)) {
                    EXPECT_EQ(*d % 6, 0) << "the sentence moved " << *d << " pixels";
                    sentenceSeen = true;
                }
            }
        }
        if (!nameSeen && !RectIsUniform(before, name) && !RectIsUniform(after, name)) {
            if (auto d = PictureShift(before, after, name, true, 40)) {
                if (!(tornFramesPossible && *d % 4 != 0)) {
                    EXPECT_EQ(*d % 4, 0) << "the name moved " << *d << " pixels";
                    nameSeen = true;
                }
            }
        }
    }
    EXPECT_TRUE(sentenceSeen) << "the sentence did not move leftward";
    EXPECT_TRUE(nameSeen) << "the name did not move upward";
}

} // namespace vork
