/*
 * Checks the banner's notice text and the two ways it reaches the screen: a double-click with
 * modifier keys held, and a program start with a certain first argument. Both paths run inside a
 * THeadlessApplication, which records beeps and message boxes for the test to read afterwards. The
 * recorded box text is compared with BannerNoticeText(), so the wording has one source, while
 * captions and flags are spelled out because they differ between the two paths. The double-click
 * path beeps and shows an information icon; the startup path does neither.
 */
#include "banner/Banner.h"
#include "banner/BannerNotice.h"
#include "platform/testing/HeadlessApplication.h"
#include "tests/support/CaseName.h"

#include "platform/core/CommandLine.h"
#include "platform/forms/Form.h"
#include "platform/forms/MessageBox.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace vork;

namespace {

TEST(BannerNotice, IsParagraphsSeparatedByCarriageReturnsAlone)
{
    std::string const text(BannerNoticeText());
    EXPECT_NE(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_NE(text.find("TBanner"), std::string::npos);
    EXPECT_NE(text.find("1.0.5"), std::string::npos);
    EXPECT_NE(text.find("VoRk"), std::string::npos);
    EXPECT_NE(text.find("free"), std::string::npos);
}

struct TDoubleClickCase {
    char const* Name;
    // The modifier keys held during the double-click; empty braces mean none.
    TShiftState Shift;
    bool ShowsNotice;
    TMouseButton Button { mbLeft }; // a right or middle double-click is no double-click at all
};

void PrintTo(TDoubleClickCase const& c, std::ostream* out) { *out << c.Name; }

class BannerDoubleClick : public testing::TestWithParam<TDoubleClickCase> { };

TEST_P(BannerDoubleClick, FiresOnDblClickFirstAndWithShiftAndCtrlBeepsThenShowsTheNotice)
{
    THeadlessApplication app;
    // Declared outside the inner block because the handlers write to it and it is read after the
    // form has been destroyed.
    std::vector<std::string> order;
    {
        TForm form(nullptr);
        form.SetBounds(0, 0, 200, 100);
        auto* banner = new TBanner(&form);
        banner->SetParent(&form);
        banner->SetBounds(10, 10, 100, 30);
        banner->OnDblClick = TNotifyEvent([&](TObject* sender) {
            EXPECT_EQ(sender, banner);
            order.push_back("OnDblClick");
        });
        // Beeps do not go into order, so the handler looks at the beeps recorded by the time the
        // box opens. A box that came first would log another string and fail the comparison below.
        app.OnMessageBox(
            [&](TMessageBoxInfo const&) { order.push_back(app.Beeps().empty() ? "box before any beep" : "box"); });
        app.Show(form);

        app.DoubleClick(*banner, GetParam().Shift, GetParam().Button);
    }

    // Must come before the ShowsNotice test: the right and middle button cases also have
    // ShowsNotice false, and the next branch would expect an OnDblClick that does not come.
    if (GetParam().Button != mbLeft) {
        EXPECT_TRUE(order.empty());
        EXPECT_TRUE(app.Beeps().empty());
        EXPECT_TRUE(app.MessageBoxes().empty());
        return;
    }
    if (!GetParam().ShowsNotice) {
        EXPECT_EQ(order, std::vector<std::string> { "OnDblClick" });
        EXPECT_TRUE(app.Beeps().empty());
        EXPECT_TRUE(app.MessageBoxes().empty());
        return;
    }
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(order, (std::vector<std::string> { "OnDblClick", "box" }));
    EXPECT_EQ(app.Beeps(), std::vector<unsigned> { MB_ICONINFORMATION });
    // ASSERT rather than EXPECT, as indexing an empty list on the next line would be undefined
    // behaviour.
    ASSERT_EQ(app.MessageBoxes().size(), 1u);
    auto const& box = app.MessageBoxes()[0];
    EXPECT_EQ(box.Caption, "*** TBanner component ***   Version 1.0.5");
    EXPECT_EQ(box.Text, BannerNoticeText());
    EXPECT_EQ(box.Flags, MB_OK | MB_ICONINFORMATION);
}

// Shift with Alt shows that two modifiers are not enough by themselves, and the last two rows show
// that the right keys do not help with the wrong button.
INSTANTIATE_TEST_SUITE_P(Banner, BannerDoubleClick,
    testing::Values(TDoubleClickCase { "neither", {}, false }, TDoubleClickCase { "shiftOnly", { ssShift }, false },
        TDoubleClickCase { "ctrlOnly", { ssCtrl }, false },
        TDoubleClickCase { "shiftAndAlt", { ssShift, ssAlt }, false },
        TDoubleClickCase { "shiftAndCtrl", { ssShift, ssCtrl }, true },
        TDoubleClickCase { "rightButtonShiftAndCtrl", { ssShift, ssCtrl }, false, mbRight },
        TDoubleClickCase { "middleButtonShiftAndCtrl", { ssShift, ssCtrl }, false, mbMiddle }),
    NameOfCase);

struct TStartupCase {
    char const* Name;
    std::vector<char const*> Arguments;
    bool ShowsNotice;
};

void PrintTo(TStartupCase const& c, std::ostream* out) { *out << c.Name; }

class BannerStartup : public testing::TestWithParam<TStartupCase> { };

TEST_P(BannerStartup, ShowsTheNoticeOnlyForAFirstArgumentOfExactlyQZ)
{
    THeadlessApplication app;
    // Element 0 is the program name, so a case's first argument lands at index 1.
    std::vector<char const*> argv { "vork-intro" };
    argv.insert(argv.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
    SetCommandLine(static_cast<int>(argv.size()), argv.data());

    BannerUnitStartup();
    // Clears the command line before argv goes out of scope, so that a later test does not start
    // with these arguments.
    SetCommandLine(0, nullptr);

    if (!GetParam().ShowsNotice) {
        EXPECT_TRUE(app.MessageBoxes().empty());
        return;
    }
    ASSERT_EQ(app.MessageBoxes().size(), 1u);
    auto const& box = app.MessageBoxes()[0];
    // One space before Version here, three in the caption of the double-click box.
    EXPECT_EQ(box.Caption, "*** TBanner component *** Version 1.0.5");
    EXPECT_EQ(box.Text, BannerNoticeText());
    EXPECT_EQ(box.Flags, MB_OK);
    EXPECT_TRUE(app.Beeps().empty());
}

// Arguments after a matching first one are ignored, but QZ in second place does not count, nor
// does another letter case or an added character.
INSTANTIATE_TEST_SUITE_P(Banner, BannerStartup,
    testing::Values(TStartupCase { "noArgument", {}, false }, TStartupCase { "QZ", { "QZ" }, true },
        TStartupCase { "QZThenMore", { "QZ", "other" }, true }, TStartupCase { "lowerCase", { "qz" }, false },
        TStartupCase { "mixedCase", { "Qz" }, false }, TStartupCase { "appended", { "QZx" }, false },
        TStartupCase { "prefixed", { "-QZ" }, false }, TStartupCase { "secondArgument", { "x", "QZ" }, false },
        TStartupCase { "empty", { "" }, false }),
    NameOfCase);

} // namespace
