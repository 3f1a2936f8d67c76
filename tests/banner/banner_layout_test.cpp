/*
 * Checks how a banner goes into layout text and comes back: the order its properties are declared
 * in, which of them are stored, and the state it reaches after reading. For writing, StoredNames
 * picks the property names out of the text; for reading, Read turns layout text into a banner, and
 * TRecorder supplies handlers that log the events named there. The image of a text or of lines is
 * not stored but built again once loading ends, so a font that stands later in the layout still
 * counts. The fixture registers the banner classes before each test, ahead of any reading.
 */
#include "banner/Banner.h"
#include "banner/BannerClasses.h"
#include "tests/banner/Pictures.h"

#include "platform/core/PropertyList.h"
#include "platform/core/Strings.h"
#include "platform/draw/Bitmap.h"
#include "platform/layout/LayoutReader.h"
#include "platform/layout/LayoutWriter.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vork;

namespace {

// Keeps the order of declaration, which the order test below depends on.
std::vector<std::string> PropertyNames(TBanner const& banner)
{
    TPropertyList list;
    banner.DefineProperties(list);
    std::vector<std::string> names;
    for (auto const& property : list.Items())
        names.push_back(property.Name);
    return names;
}

// The lines of `text` that set a property of the root object (one level of indentation).
std::vector<std::string> StoredNames(std::string const& text)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack a line break and then runs to the end of the text.
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // Two spaces exactly: the object and end lines have none, and deeper lines belong to a
        // value such as the strings of a list.
        if (line.starts_with("  ") && !line.starts_with("   ")) {
            // For "  Left = 16" the separator is found at 6, so four characters from 2 on give
            // "Left". Lines without a separator are passed over.
            auto equals = line.find(" = ");
            if (equals != std::string::npos)
                names.push_back(line.substr(2, equals - 2));
        }
        // After a last line without a break this is one beyond the size, which ends the loop too.
        start = end + 1;
    }
    return names;
}

bool Has(std::vector<std::string> const& names, std::string const& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

struct TBannerLayout : testing::Test {
    // Runs before every test of the fixture, so the registration has to bear being repeated within
    // one process.
    void SetUp() override { RegisterBannerClasses(); }
};

TEST_F(TBannerLayout, PropertiesAreDeclaredControlFirstThenTheBannersOwnThenTheInheritedOnes)
{
    TBanner banner(nullptr);
    auto names = PropertyNames(banner);
    std::vector<std::string> const own = { "AutoEnable", "Bitmap", "Enabled", "Lines", "LinesAlign", "NoGap",
        "OnlyOnce", "ScrollDirection", "ScrollInterval", "ScrollPixels", "ScrollText", "OnScroll", "OnEnable",
        "OnDisable" };
    std::vector<std::string> const inherited = { "Align", "Color", "DragMode", "Font", "ParentColor", "ParentShowHint",
        "ParentFont", "ShowHint", "Visible", "OnClick", "OnDblClick", "OnDragOver", "OnDragDrop", "OnEndDrag",
        "OnMouseDown", "OnMouseMove", "OnMouseUp" };

    // A missing name is reported and then counts as standing behind all others, so the remaining
    // comparisons still run.
    auto position = [&](std::string const& name) {
        auto it = std::find(names.begin(), names.end(), name);
        EXPECT_NE(it, names.end()) << name;
        return it - names.begin();
    };
    for (char const* control : { "Left", "Top", "Width", "Height" })
        EXPECT_LT(position(control), position("AutoEnable")) << control;
    // Comparing neighbours fixes the whole order and still allows properties that are not listed
    // to stand in between.
    for (std::size_t i = 1; i < own.size(); ++i)
        EXPECT_LT(position(own[i - 1]), position(own[i])) << own[i];
    // Ties the two lists together: the last of the banner's own comes before the first inherited
    // one.
    EXPECT_LT(position("OnDisable"), position("Align"));
    for (std::size_t i = 1; i < inherited.size(); ++i)
        EXPECT_LT(position(inherited[i - 1]), position(inherited[i])) << inherited[i];
}

TEST_F(TBannerLayout, ANewBannerKeepsNoneOfItsOwnProperties)
{
    TBanner banner(nullptr);
    auto stored = StoredNames(WriteLayout(banner));
    // Its picture may be kept, but an empty picture has no data to keep.
    for (char const* name : { "Bitmap.Data", "AutoEnable", "Enabled", "Lines.Strings", "LinesAlign", "NoGap",
             "OnlyOnce", "ScrollDirection", "ScrollInterval", "ScrollPixels", "ScrollText", "ParentColor" })
        EXPECT_FALSE(Has(stored, name)) << name;
}

TEST_F(TBannerLayout, ValuesDifferentFromTheDefaultsAreKeptButNeverEnabled)
{
    TBanner banner(nullptr);
    banner.SetAutoEnable(false);
    banner.SetLinesAlign(taRightJustify);
    banner.SetNoGap(true);
    banner.SetOnlyOnce(true);
    banner.SetScrollDirection(sdTopToBottom);
    banner.SetScrollInterval(100);
    banner.SetScrollPixels(6);
    auto picture = PlainPicture(2, 2);
    banner.SetBitmap(picture.get());
    // AutoEnable is off, so the banner is enabled by hand. Its state then differs from that of a
    // new banner and must still stay out of the text.
    banner.SetEnabled(true);
    auto stored = StoredNames(WriteLayout(banner));
    for (char const* name :
        { "AutoEnable", "LinesAlign", "NoGap", "OnlyOnce", "ScrollDirection", "ScrollInterval", "ScrollPixels" })
        EXPECT_TRUE(Has(stored, name)) << name;
    EXPECT_FALSE(Has(stored, "Enabled"));
}

// Make brings a new banner into the state to be written, and Kept is the one source name expected
// in the text.
struct TSourceCase {
    char const* Name;
    void (*Make)(TBanner&);
    char const* Kept;
};

void PrintTo(TSourceCase const& c, std::ostream* out) { *out << c.Name; }

void MakeText(TBanner& b) { b.SetScrollText("text"); }
void MakeLines(TBanner& b)
{
    TStringList lines { "a", "b" };
    b.SetLines(lines);
}
void MakePicture(TBanner& b)
{
    // The text is written first so that the picture has something to displace; otherwise a missing
    // ScrollText would prove nothing.
    b.SetScrollText("text");
    auto picture = PlainPicture(3, 2);
    b.SetBitmap(picture.get());
}
void MakeDisabledText(TBanner& b)
{
    b.SetScrollText("text");
    b.SetEnabled(false); // the image is absent now
}

// The parameter comes in through WithParamInterface because TBannerLayout already derives from
// testing::Test, and TestWithParam would add a second such base.
class BannerStoredSource : public TBannerLayout, public testing::WithParamInterface<TSourceCase> { };

TEST_P(BannerStoredSource, KeepsOnlyTheSourceInUse)
{
    TBanner banner(nullptr);
    GetParam().Make(banner);
    auto stored = StoredNames(WriteLayout(banner));
    // Presence is compared with expectation for all three names, so a lost source fails as well as
    // a stale one. For "picture", Bitmap.Data must be there and ScrollText must not.
    for (char const* source : { "ScrollText", "Lines.Strings", "Bitmap.Data" })
        EXPECT_EQ(Has(stored, source), std::string(source) == GetParam().Kept) << source;
}

INSTANTIATE_TEST_SUITE_P(Banner, BannerStoredSource,
    testing::Values(TSourceCase { "text", MakeText, "ScrollText" }, TSourceCase { "lines", MakeLines, "Lines.Strings" },
        TSourceCase { "picture", MakePicture, "Bitmap.Data" },
        TSourceCase { "disabledText", MakeDisabledText, "ScrollText" }),
    NameOfCase);

// Layouts that name no handlers can leave the context out. The caller owns the banner returned.
std::unique_ptr<TBanner> Read(std::string const& text, TLayoutContext const& context = {})
{
    auto component = ReadLayout(text, nullptr, context);
    auto* banner = dynamic_cast<TBanner*>(component.get());
    // The fatal ASSERT_NE is no choice here, as it works only in functions that return void.
    EXPECT_NE(banner, nullptr);
    (void)component.release(); // the same object goes on in the banner's pointer
    return std::unique_ptr<TBanner>(banner);
}

// Handlers the layout names, writing down what fires.
struct TRecorder {
    std::vector<std::string> Events;
    TLayoutContext Context()
    {
        // The handlers hold a pointer to the recorder, so it must outlive the banner. The tests
        // declare it first, and it is therefore destroyed last.
        return { [this](std::string const& name) -> std::optional<TLayoutMethod> {
            return TLayoutMethod::Of(TNotifyEvent([this, name](TObject*) { Events.push_back(name); }, name));
        } };
    }
};

TEST_F(TBannerLayout, ARestoredTextIsBuiltAgainAfterLoadingWithTheRestoredFont)
{
    TRecorder recorder;
    // The font stands after ScrollText here, so an image built as soon as the text was read would
    // have the wrong size.
    auto banner = Read("object Banner1: TBanner\n"
                       "  Left = 16\n"
                       "  Top = 8\n"
                       "  Width = 401\n"
                       "  Height = 49\n"
                       "  ScrollDirection = sdBottomToTop\n"
                       "  ScrollInterval = 100\n"
                       "  ScrollText = 'Vork Tide Haulers 1997'\n"
                       "  OnEnable = BannerEnable\n"
                       "  OnDisable = BannerDisable\n"
                       "  Font.Height = -35\n"
                       "  Font.Name = 'Liberation Sans'\n"
                       "  ParentFont = False\n"
                       "end\n",
        recorder.Context());

    TBitmap scratch;
    scratch.Canvas().SetFont(banner->Font());
    ASSERT_NE(banner->Bitmap(), nullptr);
    EXPECT_EQ(banner->Bitmap()->Height(), scratch.Canvas().TextHeight("Vork Tide Haulers 1997"));
    EXPECT_EQ(banner->Bitmap()->Width(), scratch.Canvas().TextWidth("Vork Tide Haulers 1997"));
    EXPECT_TRUE(banner->Enabled());
    EXPECT_EQ(banner->ScrollInterval(), 100);
    // The direction was restored over the empty image of a new banner: a change of axis, P stays 0.
    EXPECT_EQ(banner->Position(), 0);
    // The log is compared as a whole: an extra, a missing or a reordered event fails.
    EXPECT_EQ(recorder.Events, (std::vector<std::string> { "BannerDisable", "BannerEnable", "BannerEnable" }));
}

TEST_F(TBannerLayout, RestoredLinesAreFilledInPlaceAndBuiltAfterLoading)
{
    TRecorder recorder;
    auto banner = Read("object Banner2: TBanner\n"
                       "  Width = 417\n"
                       "  Height = 25\n"
                       "  Lines.Strings = (\n"
                       "    'These files were couriered by VoRk')\n"
                       "  ScrollInterval = 100\n"
                       "  ScrollPixels = 6\n"
                       "  OnEnable = BannerEnable\n"
                       "  OnDisable = BannerDisable\n"
                       "  Font.Height = -16\n"
                       "  ParentFont = False\n"
                       "end\n",
        recorder.Context());
    ASSERT_EQ(banner->Lines().Count(), 1);
    EXPECT_EQ(banner->Lines()[0], "These files were couriered by VoRk");
    TBitmap scratch;
    scratch.Canvas().SetFont(banner->Font());
    // One line restored means one row, and its height comes from "Xj" rather than from the line.
    EXPECT_EQ(banner->Bitmap()->Height(), scratch.Canvas().TextHeight("Xj"));
    EXPECT_TRUE(banner->Enabled());
    EXPECT_EQ(banner->ScrollPixels(), 6);
    EXPECT_EQ(recorder.Events, (std::vector<std::string> { "BannerDisable", "BannerEnable", "BannerEnable" }));
}

TEST_F(TBannerLayout, ARestoredPictureScrollsAfterLoading)
{
    TBanner original(nullptr);
    auto picture = StripedPicture(5, 3);
    original.SetBitmap(picture.get());
    auto banner = Read(WriteLayout(original));
    ASSERT_NE(banner->Bitmap(), nullptr);
    EXPECT_EQ(banner->Bitmap()->Width(), 5);
    // Column 4 and row 2 are the last of a 5 by 3 picture, so the pixel data came through to its
    // end.
    EXPECT_EQ(banner->Bitmap()->PixelColor(4, 2), StripeColor(4));
    // Enabled is never in the text; AutoEnable at its default starts the banner once it has a
    // picture.
    EXPECT_TRUE(banner->Enabled());
}

TEST_F(TBannerLayout, ABannerWithNothingRestoredStaysDisabled)
{
    auto banner = Read("object Banner3: TBanner\nend\n");
    // AutoEnable has its default here too, but without text, lines or picture there is nothing to
    // start.
    EXPECT_FALSE(banner->Enabled());
}

TEST_F(TBannerLayout, WritingReadingAndWritingAgainGivesTheSameText)
{
    TBanner banner(nullptr);
    banner.SetName("Banner1");
    banner.SetBounds(3, 4, 120, 30);
    banner.SetScrollDirection(sdTopToBottom);
    banner.SetOnlyOnce(true);
    banner.SetScrollText("round trip");
    std::string const first = WriteLayout(banner);
    auto read = Read(first);
    // Comparing the two texts covers every stored property without naming any. The values set
    // above give the text something beyond the defaults.
    EXPECT_EQ(WriteLayout(*read), first);
}

} // namespace
