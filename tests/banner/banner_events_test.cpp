/*
 * Pins down which events a banner fires, in what order, when it raises its error and whether it
 * scrolls afterwards. A table of cases prepares a banner, attaches a log and performs one
 * operation; a second test runs the same table and checks that an enabled banner has an image with
 * a size. Further tests cover enabling while loading, a failed enabling, and an OnDisable handler
 * that enables the banner again. Behind most of the expected orders is one rule: enabling without
 * an image first rebuilds it from the lines or the text, and that rebuild fires events of its own.
 */
#include "banner/Banner.h"
#include "tests/banner/EventLog.h"
#include "tests/banner/Pictures.h"

#include "platform/core/Exception.h"
#include "platform/core/Strings.h"
#include "platform/draw/Bitmap.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace vork;

namespace {

// Compared with the exception's whole message, so any change to the banner's wording has to be
// made here too.
constexpr char NothingToShow[] = "Assign a bitmap or text to banner before enabling";

using TStep = std::function<void(TBanner&)>;

// One operation of the event table: how the banner is prepared, what is done to it, the events
// that fire in order, whether it ends with the error, and whether the banner scrolls afterwards.
struct TEventCase {
    char const* Name;
    TStep Arrange;
    TStep Act;
    // Holds what Act fires; the log is attached after Arrange, so events of the preparation are
    // not listed.
    std::vector<std::string> Events;
    bool RaisesError;
    bool EnabledAfter;
};

void PrintTo(TEventCase const& c, std::ostream* out) { *out << c.Name; }

// Goes through the Lines property's setter, which rebuilds the image, unlike the load cases that
// add to the list in place.
void WriteLines(TBanner& banner, std::initializer_list<std::string> lines)
{
    TStringList list(lines);
    banner.SetLines(list);
}

void WritePicture(TBanner& banner, int width, int height)
{
    auto picture = PlainPicture(width, height);
    banner.SetBitmap(picture.get());
}

// Restores `restore` as a stored layout would (loading state set), then runs the after-load step.
TStep LoadWith(TStep const& restore)
{
    // The step is captured by value, because the returned function is stored in the table and runs
    // long after the argument is gone.
    return [restore](TBanner& banner) {
        banner.SetComponentStateFlag(csLoading, true);
        banner.SetComponentStateFlag(csReading, true);
        restore(banner);
        // The reading state ends before Loaded is called, while csLoading is still set at that
        // moment.
        banner.SetComponentStateFlag(csReading, false);
        banner.Loaded();
    };
}

// These two steps are copied into the table while it is being initialised, so they have to be
// defined above it.
TStep AutoEnableOff = [](TBanner& b) { b.SetAutoEnable(false); };
TStep Nothing = [](TBanner&) {};

std::vector<TEventCase> const Cases = {
    { "enable, image not empty",
        [](TBanner& b) {
            // With AutoEnable left on, writing the picture would already start the banner and
            // leave the enabling under test nothing to change.
            b.SetAutoEnable(false);
            WritePicture(b, 4, 3);
        },
        [](TBanner& b) { b.SetEnabled(true); }, { "OnEnable" }, false, true },
    { "enable, image empty, lines present, AutoEnable True",
        [](TBanner& b) {
            WriteLines(b, { "line" });
            // Disabling drops the image generated from the line, so the enabling has to rebuild
            // it. The rebuild fires OnDisable and, through AutoEnable, OnEnable; the second
            // OnEnable belongs to the enabling itself.
            b.SetEnabled(false);
        },
        [](TBanner& b) { b.SetEnabled(true); }, { "OnDisable", "OnEnable", "OnEnable" }, false, true },
    { "enable, image empty, text present, AutoEnable True",
        [](TBanner& b) {
            b.SetScrollText("text");
            b.SetEnabled(false);
        },
        [](TBanner& b) { b.SetEnabled(true); }, { "OnDisable", "OnEnable", "OnEnable" }, false, true },
    { "enable, image empty, lines present, AutoEnable False",
        [](TBanner& b) {
            // With AutoEnable off the rebuild fires its OnDisable but does not enable, so a single
            // OnEnable remains, that of the enabling itself.
            b.SetAutoEnable(false);
            WriteLines(b, { "line" });
            b.SetEnabled(false);
        },
        [](TBanner& b) { b.SetEnabled(true); }, { "OnDisable", "OnEnable" }, false, true },
    { "enable, image empty, text present, AutoEnable False",
        [](TBanner& b) {
            b.SetAutoEnable(false);
            b.SetScrollText("text");
            b.SetEnabled(false);
        },
        [](TBanner& b) { b.SetEnabled(true); }, { "OnDisable", "OnEnable" }, false, true },
    { "enable, image empty, neither lines nor text", Nothing, [](TBanner& b) { b.SetEnabled(true); }, {}, true, false },
    { "enable an enabled banner", [](TBanner& b) { WritePicture(b, 4, 3); }, [](TBanner& b) { b.SetEnabled(true); },
        { "OnEnable" }, false, true },
    { "disable", [](TBanner& b) { WritePicture(b, 4, 3); }, [](TBanner& b) { b.SetEnabled(false); }, { "OnDisable" },
        false, false },
    { "disable twice", Nothing,
        [](TBanner& b) {
            b.SetEnabled(false);
            // OnDisable fires for each call, even when the banner is already disabled.
            b.SetEnabled(false);
        },
        { "OnDisable", "OnDisable" }, false, false },
    { "ScrollText write of a text, AutoEnable True", Nothing, [](TBanner& b) { b.SetScrollText("text"); },
        { "OnDisable", "OnEnable" }, false, true },
    { "ScrollText write of an empty text, AutoEnable True", Nothing, [](TBanner& b) { b.SetScrollText(""); },
        { "OnDisable" }, true, false },
    { "ScrollText write, AutoEnable False", AutoEnableOff, [](TBanner& b) { b.SetScrollText("text"); }, { "OnDisable" },
        false, false },
    { "Lines write, AutoEnable True", Nothing,
        [](TBanner& b) {
            WriteLines(b, { "a", "b" });
        },
        { "OnDisable", "OnEnable" }, false, true },
    { "Lines write, enabled before, AutoEnable False",
        [](TBanner& b) {
            // The picture is written while AutoEnable is still on, which starts the banner;
            // turning AutoEnable off does not stop it. The write of the lines then has to enable
            // it again because it was enabled before.
            WritePicture(b, 4, 3);
            b.SetAutoEnable(false);
        },
        [](TBanner& b) { WriteLines(b, { "a" }); }, { "OnDisable", "OnEnable" }, false, true },
    { "Lines write, disabled before, AutoEnable False", AutoEnableOff, [](TBanner& b) { WriteLines(b, { "a" }); },
        { "OnDisable" }, false, false },
    { "LinesAlign change with lines, AutoEnable True", [](TBanner& b) { WriteLines(b, { "a" }); },
        [](TBanner& b) { b.SetLinesAlign(taLeftJustify); }, { "OnDisable", "OnEnable" }, false, true },
    { "LinesAlign change with lines, disabled, AutoEnable False",
        [](TBanner& b) {
            // AutoEnable goes off first, so that writing the line leaves the banner disabled
            // before the alignment changes.
            b.SetAutoEnable(false);
            WriteLines(b, { "a" });
        },
        [](TBanner& b) { b.SetLinesAlign(taRightJustify); }, { "OnDisable" }, false, false },
    { "LinesAlign write of the current value", [](TBanner& b) { WriteLines(b, { "a" }); },
        [](TBanner& b) { b.SetLinesAlign(taCenter); }, {}, false, true },
    { "LinesAlign change without lines", Nothing, [](TBanner& b) { b.SetLinesAlign(taRightJustify); }, {}, false,
        false },
    { "Lines write of an empty list, AutoEnable True", Nothing, [](TBanner& b) { WriteLines(b, {}); }, { "OnDisable" },
        true, false },
    { "Lines write of an empty list, enabled before, AutoEnable False",
        [](TBanner& b) {
            // Enabled with AutoEnable off: the write disables the banner, tries to enable it again
            // and finds nothing to show, hence OnDisable followed by the error.
            WritePicture(b, 4, 3);
            b.SetAutoEnable(false);
        },
        [](TBanner& b) { WriteLines(b, {}); }, { "OnDisable" }, true, false },
    { "Bitmap write of a picture, AutoEnable True", Nothing, [](TBanner& b) { WritePicture(b, 4, 3); }, { "OnEnable" },
        false, true },
    { "Bitmap write, AutoEnable False", AutoEnableOff, [](TBanner& b) { WritePicture(b, 4, 3); }, {}, false, false },
    { "Bitmap write of an empty picture on a disabled banner", Nothing, [](TBanner& b) { b.SetBitmap(nullptr); }, {},
        false, false },
    { "after-load, text restored, AutoEnable True", Nothing, LoadWith([](TBanner& b) { b.SetScrollText("text"); }),
        { "OnDisable", "OnEnable", "OnEnable" }, false, true },
    { "after-load, lines restored, AutoEnable True", Nothing, LoadWith([](TBanner& b) { b.Lines().Add("line"); }),
        { "OnDisable", "OnEnable", "OnEnable" }, false, true },
    { "after-load, text restored, AutoEnable False", Nothing, LoadWith([](TBanner& b) {
         // AutoEnable is restored as False before loading ends, so the after-load step rebuilds,
         // firing OnDisable, and does not enable.
         b.SetAutoEnable(false);
         b.SetScrollText("text");
     }),
        { "OnDisable" }, false, false },
    { "after-load, lines restored, AutoEnable False", Nothing, LoadWith([](TBanner& b) {
         b.SetAutoEnable(false);
         // Adds to the banner's own list instead of assigning a new one. The after-load step must
         // find the line and fire the same event as for a restored text.
         b.Lines().Add("line");
     }),
        { "OnDisable" }, false, false },
    { "after-load, picture restored, AutoEnable True", Nothing,
        LoadWith([](TBanner& b) { b.Bitmap()->Assign(PlainPicture(4, 3).get()); }), { "OnEnable" }, false, true },
    { "after-load, nothing restored", Nothing, LoadWith(Nothing), {}, false, false },

    // Lines that all measure 0 pixels wide give an image of height but no width: the enabling
    // rebuilds once, finds nothing to show and stops there.
    { "enable over lines 0 pixels wide, AutoEnable True",
        [](TBanner& b) {
            // AutoEnable is off while the lines are written, because otherwise the write itself
            // would raise the error, and Arrange runs outside the try block. It is turned on again
            // for the enabling under test.
            b.SetAutoEnable(false);
            WriteLines(b, { "", "" });
            b.SetAutoEnable(true);
        },
        [](TBanner& b) { b.SetEnabled(true); }, { "OnDisable" }, true, false },
    { "enable over lines 0 pixels wide, AutoEnable False",
        [](TBanner& b) {
            // Here AutoEnable stays off, and the result is the same: the rebuild's OnDisable, then
            // the error, with no OnEnable.
            b.SetAutoEnable(false);
            WriteLines(b, { "" });
        },
        [](TBanner& b) { b.SetEnabled(true); }, { "OnDisable" }, true, false },
    { "Lines write of lines 0 pixels wide, AutoEnable True", Nothing, [](TBanner& b) { WriteLines(b, { "" }); },
        { "OnDisable", "OnDisable" }, true, false },
    { "after-load, lines 0 pixels wide restored, AutoEnable True", Nothing,
        LoadWith([](TBanner& b) { b.Lines().Add(""); }), { "OnDisable", "OnDisable" }, true, false },
    // An empty picture written over a scrolling banner leaves nothing to show: it stops.
    { "Bitmap write of an empty picture on an enabled banner", [](TBanner& b) { WritePicture(b, 4, 3); },
        [](TBanner& b) { b.SetBitmap(nullptr); }, { "OnDisable" }, true, false },
    { "Bitmap write of a picture 0 pixels high on an enabled banner", [](TBanner& b) { WritePicture(b, 4, 3); },
        [](TBanner& b) { WritePicture(b, 4, 0); }, { "OnDisable" }, true, false },
    { "Bitmap write of a picture 0 pixels high, AutoEnable True", Nothing, [](TBanner& b) { WritePicture(b, 4, 0); },
        {}, true, false },
};

class BannerEventTable : public testing::TestWithParam<TEventCase> { };

TEST_P(BannerEventTable, FiresTheListedEventsInOrder)
{
    auto const& c = GetParam();
    TBanner banner(nullptr);
    c.Arrange(banner);
    // Attached after Arrange, so that the log starts empty for the operation under test.
    TEventLog log;
    log.Attach(banner);

    // Stays empty when nothing is thrown, which tells a missing error from one with an empty
    // message.
    std::optional<std::string> error;
    try {
        c.Act(banner);
    } catch (Exception const& e) {
        error = e.Message();
    }

    // Checked after the catch, so the events fired before an error and the state it leaves behind
    // count as well.
    EXPECT_EQ(log.Events, c.Events);
    if (c.RaisesError)
        EXPECT_EQ(error, NothingToShow);
    else
        EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(banner.Enabled(), c.EnabledAfter);
}

TEST_P(BannerEventTable, NeverLeavesTheBannerScrollingOverAnEmptyImage)
{
    auto const& c = GetParam();
    TBanner banner(nullptr);
    c.Arrange(banner);
    try {
        // An error is expected in some cases and ignored here, because the rule about the image
        // has to hold after a failed operation too.
        c.Act(banner);
    } catch (Exception const&) {
    }
    if (banner.Enabled()) {
        ASSERT_NE(banner.Bitmap(), nullptr);
        EXPECT_GT(banner.Bitmap()->Width(), 0);
        EXPECT_GT(banner.Bitmap()->Height(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Banner, BannerEventTable, testing::ValuesIn(Cases), NameOfCase);

TEST(BannerEnabling, WhileLoadingChangesNothingAndFiresNothing)
{
    TBanner banner(nullptr);
    auto picture = PlainPicture(4, 3);
    // AutoEnable is off so that the picture does not start the banner. There is something to show,
    // so it is csLoading alone that keeps the enabling from working.
    banner.SetAutoEnable(false);
    banner.SetBitmap(picture.get());
    TEventLog log;
    log.Attach(banner);
    banner.SetComponentStateFlag(csLoading, true);

    banner.SetEnabled(true);

    EXPECT_FALSE(banner.Enabled());
    EXPECT_TRUE(log.Events.empty());
}

TEST(BannerEnabling, TheFailedEnablingOfANewBannerChangesNothing)
{
    TBanner banner(nullptr);
    // Remembered to check that the failed enabling keeps the very same bitmap object and does not
    // drop or replace it.
    TBitmap* image = banner.Bitmap();
    EXPECT_THROW(banner.SetEnabled(true), Exception);
    EXPECT_FALSE(banner.Enabled());
    EXPECT_EQ(banner.Bitmap(), image);
    EXPECT_EQ(banner.Bitmap()->Width(), 0);
}

} // namespace

namespace {

// An enabling from an event handler, inside the rebuild of another enabling: each follows its own
// steps. The outer enabling rebuilds; the rebuild's disabling fires OnDisable, whose handler enables
// (rebuilding once more, with its own disabling and enablings); then the outer rebuild goes on, builds
// its image and enables, and the outer enabling ends with its own OnEnable.
struct TReenteringCase {
    char const* Name;
    TStep Build;
    bool AutoEnable;
    // Includes the handler's own marks in brackets, which show what fires inside the nested
    // enabling and what fires after it.
    std::vector<std::string> Events;
};

TStep FromText = [](TBanner& b) { b.SetScrollText("text"); };
TStep FromLines = [](TBanner& b) { WriteLines(b, { "one", "two" }); };

void PrintTo(TReenteringCase const& c, std::ostream* out) { *out << c.Name; }

class BannerReenteredEnabling : public testing::TestWithParam<TReenteringCase> { };

TEST_P(BannerReenteredEnabling, EndsEnabledWithItsImageAndFiresEachStepsEvents)
{
    auto const& c = GetParam();
    TBanner banner(nullptr);
    banner.SetAutoEnable(c.AutoEnable);
    c.Build(banner);
    // Disabling drops the generated image, so the next enabling must rebuild. With an image in
    // place it would fire OnEnable alone, and the OnDisable handler would not run.
    banner.SetEnabled(false);
    ASSERT_EQ(banner.Bitmap(), nullptr) << "disabling drops a generated image";

    std::vector<std::string> events;
    int handlerEnablings = 0;
    banner.OnEnable = TNotifyEvent([&](TObject*) { events.push_back("OnEnable"); });
    banner.OnDisable = TNotifyEvent([&](TObject*) {
        events.push_back("OnDisable");
        // The handler enables on the first OnDisable only. The count rises before the nested call,
        // whose own rebuild fires OnDisable again; without this guard the handler would call
        // itself without end.
        if (handlerEnablings++ == 0) {
            events.push_back("(handler enables)");
            banner.SetEnabled(true);
            events.push_back("(handler done)");
        }
    });

    EXPECT_NO_THROW(banner.SetEnabled(true));

    EXPECT_EQ(events, c.Events);
    EXPECT_TRUE(banner.Enabled());
    ASSERT_NE(banner.Bitmap(), nullptr);
    EXPECT_GT(banner.Bitmap()->Width(), 0);
    EXPECT_GT(banner.Bitmap()->Height(), 0);
}

// The first OnDisable is from the outer rebuild. Inside the handler come the nested rebuild's
// OnDisable, its OnEnable through AutoEnable and the nested enabling's own OnEnable. After the
// handler the outer rebuild enables through AutoEnable, and the outer enabling adds the last
// OnEnable.
std::vector<std::string> const AutoEnabledEvents = { "OnDisable", "(handler enables)", "OnDisable", "OnEnable",
    "OnEnable", "(handler done)", "OnEnable", "OnEnable" };
// Without AutoEnable neither rebuild enables, so each of the two enablings contributes one
// OnEnable: one inside the handler and one at the end.
std::vector<std::string> const NotAutoEnabledEvents = { "OnDisable", "(handler enables)", "OnDisable", "OnEnable",
    "(handler done)", "OnEnable" };

INSTANTIATE_TEST_SUITE_P(Banner, BannerReenteredEnabling,
    testing::Values(TReenteringCase { "TextAutoEnable", FromText, true, AutoEnabledEvents },
        TReenteringCase { "LinesAutoEnable", FromLines, true, AutoEnabledEvents },
        TReenteringCase { "TextNoAutoEnable", FromText, false, NotAutoEnabledEvents },
        TReenteringCase { "LinesNoAutoEnable", FromLines, false, NotAutoEnabledEvents }),
    [](auto const& info) { return std::string(info.param.Name); });

} // namespace
