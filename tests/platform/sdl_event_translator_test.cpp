// SDL's events as the application sees them: presses in pairs, the shift state each event was made
// with, Alt+F4 without a window manager, one close per close.

#include "platform/forms/Form.h"
#include "platform/system/sdl/internal/SdlEventTranslator.h"
#include "platform/testing/HeadlessApplication.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vork;

namespace {

// The window id put into the events made here, and expected back in the translated ones.
constexpr std::uint32_t Window = 7;

// clicks is SDL's running count of presses in quick succession; it goes on to 3 and 4 and doesn't
// start again after a double click.
SDL_Event MouseButton(bool down, std::uint8_t button, std::uint8_t clicks, int x = 10, int y = 20)
{
    SDL_Event event {};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = Window;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = clicks;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// modAfter is the modifier state once this key has changed: pressing Shift passes KMOD_LSHIFT, and
// letting go of the last modifier passes KMOD_NONE.
SDL_Event Key(bool down, SDL_Keycode key, std::uint16_t modAfter, bool repeat = false)
{
    SDL_Event event {};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = Window;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modAfter;
    return event;
}

// The meaning of data1 and data2 depends on the change: the new width and height for a size, the
// new position for a move.
SDL_Event WindowChange(std::uint8_t change, int data1 = 0, int data2 = 0)
{
    SDL_Event event {};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = Window;
    event.window.event = change;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

// A quit belongs to the whole program, so it carries no window id.
SDL_Event Quit()
{
    SDL_Event event {};
    event.type = SDL_QUIT;
    return event;
}

// One translator takes the whole sequence, because it remembers modifiers and earlier events from
// one call to the next. Nothing is removed from the queue in between, so each event is translated
// with the earlier results still waiting there.
std::deque<TWindowEvent> TranslateAll(std::vector<SDL_Event> const& events)
{
    TSdlEventTranslator translator;
    std::deque<TWindowEvent> out;
    for (SDL_Event const& event : events)
        translator.Translate(event, out);
    return out;
}

// Comparing the kinds as one list checks their number and order together, so an extra event fails
// a test just as a missing one does.
std::vector<TWindowEventKind> Kinds(std::deque<TWindowEvent> const& events)
{
    std::vector<TWindowEventKind> kinds;
    kinds.reserve(events.size());
    for (auto const& event : events)
        kinds.push_back(event.Kind);
    return kinds;
}

using K = TWindowEventKind;

TEST(SdlEventTranslator, PressesComeInPairsAndTheSecondIsTheDoubleClick)
{
    std::vector<SDL_Event> events;
    for (std::uint8_t clicks = 1; clicks <= 4; ++clicks) {
        events.push_back(MouseButton(true, SDL_BUTTON_LEFT, clicks));
        events.push_back(MouseButton(false, SDL_BUTTON_LEFT, clicks));
    }
    auto const out = TranslateAll(events);
    ASSERT_EQ(out.size(), 8u);
    // SDL counts 1, 2, 3, 4; the third press starts a new pair and is a single click again.
    int const expectedClicks[] = { 1, 2, 1, 2 };
    for (int press = 0; press < 4; ++press) {
        // Each press gave two events, so press 2 has its down at index 4 and its up at index 5.
        TWindowEvent const& down = out[static_cast<std::size_t>(press) * 2];
        EXPECT_EQ(down.Kind, K::MouseDown);
        EXPECT_EQ(down.Clicks, expectedClicks[press]) << "press " << press + 1;
        EXPECT_EQ(down.Shift.Contains(ssDouble), expectedClicks[press] == 2) << "press " << press + 1;
        EXPECT_TRUE(down.Shift.Contains(ssLeft));
        TWindowEvent const& up = out[press * 2 + 1];
        EXPECT_EQ(up.Kind, K::MouseUp);
        EXPECT_FALSE(up.Shift.Contains(ssLeft)) << "the released button is up in its own event";
        EXPECT_FALSE(up.Shift.Contains(ssDouble));
    }
}

TEST(SdlEventTranslator, MouseEventsKeepClientCoordinatesWindowAndButton)
{
    // The four coordinates are chosen so that swapped axes show up, and 0 checks that the client
    // area's edge is kept.
    auto const out = TranslateAll(
        { MouseButton(true, SDL_BUTTON_RIGHT, 1, 0, 344), MouseButton(false, SDL_BUTTON_RIGHT, 1, 431, 0) });
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].WindowId, static_cast<int>(Window));
    EXPECT_EQ(out[0].Button, mbRight);
    EXPECT_EQ(out[0].X, 0);
    EXPECT_EQ(out[0].Y, 344);
    EXPECT_TRUE(out[0].Shift.Contains(ssRight));
    EXPECT_EQ(out[1].X, 431);
    EXPECT_EQ(out[1].Y, 0);
}

TEST(SdlEventTranslator, SideButtonsAreNotReported)
{
    EXPECT_TRUE(TranslateAll({ MouseButton(true, SDL_BUTTON_X1, 1), MouseButton(false, SDL_BUTTON_X1, 1) }).empty());
}

// Shift and Ctrl are pressed, the window is clicked, the keys are let go, and only then are the events
// read: the click still carries the keys it was made with.
TEST(SdlEventTranslator, ClickCarriesTheModifiersHeldWhenItWasMade)
{
    auto const out = TranslateAll({
        Key(true, SDLK_LSHIFT, KMOD_LSHIFT),
        Key(true, SDLK_LCTRL, KMOD_LSHIFT | KMOD_LCTRL),
        MouseButton(true, SDL_BUTTON_LEFT, 1),
        MouseButton(false, SDL_BUTTON_LEFT, 1),
        MouseButton(true, SDL_BUTTON_LEFT, 2),
        Key(false, SDLK_LCTRL, KMOD_LSHIFT),
        Key(false, SDLK_LSHIFT, KMOD_NONE),
        MouseButton(false, SDL_BUTTON_LEFT, 2),
    });
    // Must hold before the indexed checks below, which rely on all eight events being there in
    // this order.
    ASSERT_EQ(Kinds(out),
        (std::vector {
            K::KeyDown, K::KeyDown, K::MouseDown, K::MouseUp, K::MouseDown, K::KeyUp, K::KeyUp, K::MouseUp }));
    EXPECT_EQ(out[0].Key, VK_SHIFT);
    EXPECT_EQ(out[0].Shift.Bits(), TShiftState({ ssShift }).Bits()) << "Shift's own press has Shift down";
    EXPECT_EQ(out[1].Key, VK_CONTROL);
    // Bits compares the whole set, so a flag too many fails as well as one too few.
    EXPECT_EQ(out[2].Shift.Bits(), TShiftState({ ssShift, ssCtrl, ssLeft }).Bits());
    // The second press has a click count of 2, which adds ssDouble to the keys and button already
    // down.
    EXPECT_EQ(out[4].Shift.Bits(), TShiftState({ ssShift, ssCtrl, ssLeft, ssDouble }).Bits());
    // Ctrl is gone from its own release. The button of the second press is still held, so ssLeft
    // stays, while ssDouble belonged to the press alone.
    EXPECT_EQ(out[5].Shift.Bits(), TShiftState({ ssShift, ssLeft }).Bits());
    // Both keys were let go before this release, and the button no longer counts as down, so
    // nothing is left.
    EXPECT_EQ(out[7].Shift.Bits(), TShiftState().Bits());
}

TEST(SdlEventTranslator, LosingTheFocusLetsGoOfTheModifiers)
{
    // SDL's mouse events carry no modifiers, so the translator has to remember them from the keys.
    // Once the focus is lost, the release of Shift may go to another window, and a remembered
    // Shift would stick to every later click.
    auto const out = TranslateAll({ Key(true, SDLK_LSHIFT, KMOD_LSHIFT), WindowChange(SDL_WINDOWEVENT_FOCUS_LOST),
        MouseButton(true, SDL_BUTTON_LEFT, 1) });
    // The loss of focus gives no event of its own, so the click is at index 1.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_FALSE(out[1].Shift.Contains(ssShift));
}

TEST(SdlEventTranslator, LettersArriveAsCapitalsWithTheirShiftState)
{
    auto const out = TranslateAll({ Key(true, SDLK_x, KMOD_LALT), Key(false, SDLK_x, KMOD_LALT) });
    ASSERT_EQ(Kinds(out), (std::vector { K::KeyDown, K::KeyUp }));
    // SDLK_x is the code of the small letter; the application gets the capital even though Shift
    // isn't held.
    EXPECT_EQ(out[0].Key, 'X');
    EXPECT_EQ(out[0].Shift.Bits(), TShiftState({ ssAlt }).Bits());
}

// A sequence of SDL events and the complete list of kinds it must turn into, in order.
struct TCloseCase {
    char const* Name;
    std::vector<SDL_Event> Events;
    std::vector<TWindowEventKind> Expected;
};

void PrintTo(TCloseCase const& c, std::ostream* out) { *out << c.Name; }

class SdlEventTranslatorClose : public testing::TestWithParam<TCloseCase> { };

TEST_P(SdlEventTranslatorClose, OneCloseRequestPerClose)
{
    auto const out = TranslateAll(GetParam().Events);
    EXPECT_EQ(Kinds(out), GetParam().Expected) << GetParam().Name;
    for (auto const& event : out) {
        // Only the close request is tied to a window here; a translated quit has none to compare.
        if (event.Kind == K::CloseRequest) {
            EXPECT_EQ(event.WindowId, static_cast<int>(Window));
        }
    }
}

// A quit straight after a close is swallowed as part of it, but with an exposure in between it
// comes through as K::Quit. For Alt+F4 the close follows the key's own KeyDown, and either Alt key
// will do. Three F4 presses of which two are repeats give three KeyDowns and one CloseRequest.
// With Ctrl held as well, only the KeyDown remains.
INSTANTIATE_TEST_SUITE_P(Cases, SdlEventTranslatorClose,
    testing::Values(TCloseCase { "close box", { WindowChange(SDL_WINDOWEVENT_CLOSE) }, { K::CloseRequest } },
        TCloseCase { "close box of the last window, SDL adds a quit", { WindowChange(SDL_WINDOWEVENT_CLOSE), Quit() },
            { K::CloseRequest } },
        TCloseCase { "the session quits", { Quit() }, { K::Quit } },
        TCloseCase { "quit long after a close",
            { WindowChange(SDL_WINDOWEVENT_CLOSE), WindowChange(SDL_WINDOWEVENT_EXPOSED), Quit() },
            { K::CloseRequest, K::Exposed, K::Quit } },
        TCloseCase { "Alt+F4 reaching the window",
            { Key(true, SDLK_LALT, KMOD_LALT), Key(true, SDLK_F4, KMOD_LALT), Key(false, SDLK_F4, KMOD_LALT) },
            { K::KeyDown, K::KeyDown, K::CloseRequest, K::KeyUp } },
        TCloseCase { "Alt+F4 held down repeats the key, not the close",
            { Key(true, SDLK_F4, KMOD_RALT), Key(true, SDLK_F4, KMOD_RALT, true), Key(true, SDLK_F4, KMOD_RALT, true) },
            { K::KeyDown, K::CloseRequest, K::KeyDown, K::KeyDown } },
        TCloseCase { "F4 alone", { Key(true, SDLK_F4, KMOD_NONE) }, { K::KeyDown } },
        TCloseCase {
            "Ctrl+Alt+F4 is the console switch", { Key(true, SDLK_F4, KMOD_LALT | KMOD_LCTRL) }, { K::KeyDown } },
        TCloseCase { "Alt+F3", { Key(true, SDLK_F3, KMOD_LALT) }, { K::KeyDown } }),
    NameOfCase);

// The translator's key and close request reach a form as one close: the form asks OnCloseQuery once.
TEST(SdlEventTranslator, AltF4AsksTheFormOnce)
{
    THeadlessApplication app;
    TForm* form = app.Application().CreateForm<TForm>();
    app.Show(*form);
    int queries = 0;
    form->OnCloseQuery = [&](TObject*, bool& canClose) {
        ++queries;
        // Refusing keeps the form open, so a second request would still reach it and be counted.
        canClose = false;
    };
    auto events = TranslateAll({ Key(true, SDLK_LALT, KMOD_LALT), Key(true, SDLK_F4, KMOD_LALT),
        Key(false, SDLK_F4, KMOD_LALT), Key(false, SDLK_LALT, KMOD_NONE) });
    // front() below needs a window to exist, and a single one leaves no doubt which is the form's.
    ASSERT_EQ(app.System().Windows().size(), 1U);
    int const window = app.System().Windows().front()->Id();
    for (TWindowEvent event : events) {
        // The translated events carry the made-up id 7; without the real one they wouldn't be
        // addressed to the form's window. The loop takes each event by value so that it can change
        // it.
        event.WindowId = window;
        app.System().Post(event);
    }
    app.ProcessMessages();
    EXPECT_EQ(queries, 1);
    EXPECT_TRUE(form->WindowShown());
}

TEST(SdlEventTranslator, ShownAndExposedTogetherRepaintOnce)
{
    auto const out = TranslateAll({ WindowChange(SDL_WINDOWEVENT_SHOWN), WindowChange(SDL_WINDOWEVENT_EXPOSED),
        WindowChange(SDL_WINDOWEVENT_RESTORED) });
    // Three reasons to repaint become one event, because the first is still waiting in the queue
    // when the others arrive.
    EXPECT_EQ(Kinds(out), (std::vector { K::Exposed }));
}

TEST(SdlEventTranslator, ExposedAgainOnceTheFirstWasTaken)
{
    TSdlEventTranslator translator;
    std::deque<TWindowEvent> out;
    translator.Translate(WindowChange(SDL_WINDOWEVENT_EXPOSED), out);
    // Stands for the application taking the event. From here on a new exposure is news again, and
    // leaving it out would lose a repaint. TranslateAll never empties its queue, so this test
    // drives the translator itself.
    out.pop_front();
    translator.Translate(WindowChange(SDL_WINDOWEVENT_EXPOSED), out);
    EXPECT_EQ(Kinds(out), (std::vector { K::Exposed }));
}

TEST(SdlEventTranslator, SizeChangeGivesTheNewClientSizeOnce)
{
    // SDL can report one resize by the user with both of these events; passing both on would make
    // the application handle the same size twice.
    auto const out = TranslateAll(
        { WindowChange(SDL_WINDOWEVENT_RESIZED, 500, 400), WindowChange(SDL_WINDOWEVENT_SIZE_CHANGED, 500, 400) });
    ASSERT_EQ(Kinds(out), (std::vector { K::Resized }));
    EXPECT_EQ(out[0].Width, 500);
    EXPECT_EQ(out[0].Height, 400);
}

TEST(SdlEventTranslator, UnknownKeysAndOtherEventsSayNothing)
{
    // Zeroed first, so the fields the test doesn't set hold no leftover values.
    SDL_Event wheel {};
    wheel.type = SDL_MOUSEWHEEL;
    EXPECT_TRUE(TranslateAll({ Key(true, SDLK_AUDIOPLAY, KMOD_NONE), wheel, WindowChange(SDL_WINDOWEVENT_FOCUS_GAINED),
                                 WindowChange(SDL_WINDOWEVENT_MOVED, 5, 5) })
                    .empty());
}

} // namespace
