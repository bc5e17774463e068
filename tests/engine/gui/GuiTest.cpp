/*
 * Draws the immediate-mode GUI on a small screen, feeds it injected input and checks the pixels
 * and values that result. Each test gives the panel a draw function, which usually captures the
 * test's variables by reference, so changing a variable and stepping frames changes what is drawn.
 * Input takes effect only as frames are stepped. The GUI measures from the top left, while input
 * and screen pictures measure from the bottom left, so the helpers turn y over.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiBehaviour.h"
#include "engine/input/GuiPass.h"
#include "engine/input/Input.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

constexpr int kSide = 300;
constexpr Color32 kBlack{0, 0, 0};
constexpr Color kRed{1, 0, 0, 1};

/// Draws whatever the test gives it.
class Panel : public GuiBehaviour {
public:
    // Empty at first, so the panel can be drawn before a test has set it.
    std::function<void()> draw = [] {};

    void OnGui() override { draw(); }
};

/// Counts the clicks that reach it through the UI.
class ClickCounter : public Behaviour, public ClickHandler {
public:
    int clicks = 0;

    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

/// Hears the pointer come and go, and the wheel, through the UI.
class HoverCounter : public Behaviour, public HoverHandler, public ScrollHandler {
public:
    int entered = 0;
    int exited = 0;
    int scrolled = 0;

    void OnPointerEnter(PointerEventData&) override { ++entered; }
    void OnPointerExit(PointerEventData&) override { ++exited; }
    void OnScroll(PointerEventData&) override { ++scrolled; }
};

/// A screen of 300 pixels with one panel.
class GuiTest : public testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(kSide, kSide);
        panel = SceneObject::New("Panel")->AddComponent<Panel>();
    }
    void TearDown() override { MainLoop::Shutdown(); }

    /// In GUI pixels, from the top left.
    static Color32 PixelAt(int x, int y) { return Rendering::ReadScreen().At(x, kSide - 1 - y); }
    /// How many pixels of the rows from `top` to `bottom` are bright.
    static int BrightPixels(int top, int bottom) {
        // One picture serves the whole count, where PixelAt would read the screen anew for each
        // pixel. The row `bottom` itself is not counted. Only green is judged, so pure red is
        // never bright.
        const Bitmap screen = Rendering::ReadScreen();
        int bright = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < kSide; ++x) bright += screen.At(x, kSide - 1 - y).g > 180;
        return bright;
    }
    /// A tap at a GUI point, and the frames in which it is seen.
    static void TapAt(Vector2 point) {
        // Input measures y from the bottom: a tap at GUI height 60 is injected at 240.
        Input::InjectTap({point.x, kSide - point.y});
        StepFrames(3);
    }

    /// An image under the GUI that fills the screen.
    static Handle<Image> AddImageBelow() {
        const auto canvas = SceneObject::New("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        const auto image = SceneObject::New("Image", canvas.Get())->AddComponent<Image>();
        // Anchored to one corner, the offsets are plain pixels, so 0 to 300 both ways covers the
        // screen.
        image->GetRectTransform().AnchorTo(Alignment::BottomLeft);
        image->GetRectTransform().SetOffsets({0, 0}, {kSide, kSide});
        return image;
    }

    Handle<Panel> panel;
};

TEST_F(GuiTest, RectanglesAndLabelsDrawInGuiSpaceOverEverything) {
    panel->draw = [] {
        // Position, then size: the red covers x from 10 to 109 and y from 20 to 69. The pixels
        // checked below lie just inside two of its corners and just outside its right and top
        // edges.
        Gui::DrawRect({10, 20, 100, 50}, kRed);
        Gui::SetColor({0, 1, 0, 1});
        // The default colour is white, so it shows the GUI colour unchanged.
        Gui::DrawRect({10, 200, 20, 20}, Color{});
        // The GUI colour holds for the calls that follow until it is set again, so it is put back
        // before the label.
        Gui::SetColor({});
        Gui::Label({0, 100, kSide, 40}, "HELLO",
                   {.size = 40, .emphasised = true, .align = GuiTextStyle::Align::Center});
    };
    StepFrames();
    EXPECT_EQ(PixelAt(15, 25), Color32(255, 0, 0));
    EXPECT_EQ(PixelAt(105, 65), Color32(255, 0, 0));
    EXPECT_EQ(PixelAt(111, 25), kBlack);
    EXPECT_EQ(PixelAt(15, 19), kBlack);
    EXPECT_EQ(PixelAt(20, 210), Color32(0, 255, 0)) << "tinted by the GUI colour";
    EXPECT_GT(BrightPixels(100, 140), 200);
    EXPECT_EQ(BrightPixels(0, 15), 0);

    panel->SetEnabled(false);
    StepFrames();
    EXPECT_EQ(PixelAt(15, 25), kBlack) << "nothing stays once nobody draws";
}

TEST_F(GuiTest, CommonChineseHasGlyphsOfItsOwn) {
    std::string text;
    panel->draw = [&] { Gui::Label({0, 0, 100, 40}, text); };
    const auto drawn = [&](std::string_view shown) {
        text = shown;
        StepFrames();
        // The picture's rectangle starts at the bottom left, so the label's 40 rows at the top
        // begin at 260.
        const Bitmap picture = Rendering::ReadScreen({0, kSide - 40, 100, 40});
        return std::vector(picture.Pixels().begin(), picture.Pixels().end());
    };
    // A character that no font has draws as the fallback glyph.
    const auto missing = drawn("\uFFFF");
    // Any difference from the fallback's picture means that the font has the character.
    EXPECT_NE(drawn("中"), missing);
    EXPECT_NE(drawn("控"), missing);
}

TEST_F(GuiTest, WidgetsOutsideAWindowAreAnError) {
    const LogCapture log;
    // Without a rectangle a button needs a window to lay it out. The form with a rectangle may
    // stand alone, as the test of touches shows.
    panel->draw = [] { Gui::Button("lost"); };
    StepFrames();
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("only inside a window")));
    EXPECT_EQ(PixelAt(100, 100), kBlack) << "no window of the library's own";
}

TEST_F(GuiTest, AWindowShowsItsLabelAndItsButtonsClick) {
    int clicks = 0;
    std::string label = "";
    panel->draw = [&] {
        Gui::Window(7, {0, 0, kSide, 150}, "Tools", [&] {
            Gui::Label(label);
            Gui::Row([&] {
                if (Gui::Button("ok", 50)) ++clicks;
                Gui::Button("close", 50);
            });
        });
    };
    StepFrames();
    EXPECT_NE(PixelAt(150, 140), kBlack) << "the window's background";
    EXPECT_EQ(PixelAt(150, 160), kBlack);
    // Counted while the label is still empty, so that whatever is added afterwards comes from its
    // text.
    const int withoutText = BrightPixels(25, 45);
    label = "a label of some length";
    StepFrames();
    EXPECT_GT(BrightPixels(25, 45), withoutText + 50);

    // Title bar, then the label's line, then the row of buttons.
    TapAt({30, 60});
    EXPECT_EQ(clicks, 1);
    // This tap hits the second button, and the next one the free space to the right of both.
    // Neither may count as a click on "ok".
    TapAt({80, 60});
    TapAt({200, 60});
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, ATapOnTheGuiDoesNotReachTheUiBelowIt) {
    const auto below = AddImageBelow()->Owner().AddComponent<ClickCounter>();
    int clicks = 0;
    panel->draw = [&] {
        Gui::Window(1, {0, 0, kSide, 150}, "Over", [&] {
            if (Gui::Button("ok", 50)) ++clicks;
        });
    };
    StepFrames();

    // Both taps are over the image, which fills the screen. The window covers only the upper 150
    // rows, so this one belongs to its button and the one at 200 to the image.
    TapAt({30, 40});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(below->clicks, 0);
    TapAt({30, 200});
    EXPECT_EQ(below->clicks, 1);
}

TEST_F(GuiTest, AMouseOverTheGuiHoversOverNothingBelowIt) {
    const auto below = AddImageBelow()->Owner().AddComponent<HoverCounter>();
    panel->draw = [] { Gui::Window(1, {0, 0, kSide, 150}, "Over", [] {}); };
    StepFrames();

    struct Step {
        Vector2 point;
        int entered, exited, scrolled;
    };
    // The counts are totals since the start. Over the window nothing is heard; at 200 the pointer
    // enters the image and scrolls it; back at 100 it leaves, and the second scroll is not added,
    // so scrolled stays 1.
    for (const auto& [point, entered, exited, scrolled] : {
             Step{{30, 40}, 0, 0, 0},
             Step{{30, 200}, 1, 0, 1},
             Step{{30, 100}, 1, 1, 1},
         }) {
        Input::InjectMove({point.x, kSide - point.y});
        // The move gets a frame of its own, so the pointer's new place is known before the wheel
        // turns.
        StepFrames();
        Input::InjectScroll({0, 1});
        StepFrames(2);
        EXPECT_EQ(below->entered, entered) << point.y;
        EXPECT_EQ(below->exited, exited) << point.y;
        EXPECT_EQ(below->scrolled, scrolled) << point.y;
    }
}

TEST_F(GuiTest, TouchesThatBeginOverTheGuiAreItsOwn) {
    panel->draw = [] {
        Gui::Window(1, {0, 0, 100, 100}, "Small", [] {});
        Gui::Button({200, 200, 50, 25}, "console");
    };
    StepFrames();
    const auto touch = [](Vector2 gui, TouchPhase phase) {
        // All touches share one finger number, so only their phases separate one touch from the
        // next.
        return Touch{.FingerId = 0, .Phase = phase, .Position = {gui.x, kSide - gui.y}};
    };
    // A touch is judged where it begins. This one starts in the window and stays with the GUI at
    // (150, 150), outside it, until it ends. The next begins at that same point and is not taken.
    EXPECT_TRUE(Gui::TakesTouch(touch({50, 50}, TouchPhase::Began)));
    EXPECT_TRUE(Gui::TakesTouch(touch({150, 150}, TouchPhase::Moved))) << "the whole touch, once taken";
    EXPECT_TRUE(Gui::TakesTouch(touch({150, 150}, TouchPhase::Ended)));
    EXPECT_FALSE(Gui::TakesTouch(touch({150, 150}, TouchPhase::Began)));
    EXPECT_FALSE(Gui::TakesTouch(touch({150, 150}, TouchPhase::Ended)));
    // The lone button counts as GUI too. It spans x from 200 to 249, so 210 is on it and 260
    // beside it. The point is given from the bottom left.
    EXPECT_TRUE(Gui::WantsPointer({210, kSide - 210.0f}));
    EXPECT_FALSE(Gui::WantsPointer({260, kSide - 210.0f}));
}

TEST_F(GuiTest, AWindowSeesNoKeyEventInTheFrameThatOpensIt) {
    bool open = false;
    std::vector<bool> seen;
    panel->draw = [&] {
        // The key is looked at before the window is drawn, so the window opens within the very
        // pass that carries the event.
        if (GuiPass::IsKeyDown("escape")) open = true;
        if (!open) return;
        Gui::Window(2, {0, 0, 100, 100}, "Opened", [&] {
            // Records only passes that carry an event, so frames without input add nothing.
            if (GuiPass::CurrentEvent()) seen.push_back(GuiPass::IsKeyDown("escape"));
        });
    };
    Input::InjectKeyStroke("escape");
    StepFrames(2);
    EXPECT_TRUE(open);
    EXPECT_THAT(seen, testing::IsEmpty());
    Input::InjectKeyStroke("escape");
    StepFrames(2);
    // With the window already open, a stroke gives it two events: one with the key going down and
    // one without.
    EXPECT_THAT(seen, testing::ElementsAre(true, false));
}

TEST_F(GuiTest, AFocusedFieldTakesTypedTextAndKeepsTheFocusAcrossEnter) {
    std::string input;
    int submits = 0;
    panel->draw = [&] {
        Gui::Window(3, {0, 0, kSide, 100}, "Field", [&] {
            // The comma keeps both actions under the condition. The text is cleared before the
            // field is drawn, so the focused field has to take over the empty text and not put its
            // own back.
            if (GuiPass::IsKeyDown("[enter]")) ++submits, input.clear();
            Gui::TextField("input", input);
        });
    };
    StepFrames();
    // The field is found by its name, and the frame before has already drawn it.
    Gui::FocusControl("input");
    StepFrames(2);
    EXPECT_EQ(Gui::FocusedControl(), "input");
    Input::InjectText("x = 6 * 7");
    StepFrames(2);
    EXPECT_EQ(input, "x = 6 * 7");
    Input::InjectKeyStroke("[enter]");
    StepFrames(3);
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(input, "");
    EXPECT_EQ(Gui::FocusedControl(), "input");
    Input::InjectText("y");
    StepFrames(2);
    EXPECT_EQ(input, "y");

    // Typing straight on after Enter loses nothing.
    Input::InjectKeyStroke("[enter]");
    // Only one frame passes before the next text arrives, so the field may still be dealing with
    // Enter. The result must be "z", neither "yz" nor empty.
    StepFrames();
    Input::InjectText("z");
    StepFrames(3);
    EXPECT_EQ(submits, 2);
    EXPECT_EQ(input, "z");
}

TEST_F(GuiTest, TogglesSlidersAndListsChangeTheirValuesWhenClicked) {
    bool on = false;
    float value = 0;
    // No item is selected yet.
    int selected = -1;
    const std::vector<std::string> items = {"first", "second", "third"};
    panel->draw = [&] {
        Gui::Window(4, {0, 0, kSide, kSide}, "Fields", [&] {
            Gui::Toggle("on", on);
            Gui::Slider("value", value, 0, 10);
            Gui::List("items", items, selected, 3);
        });
    };
    StepFrames();
    // Below the title bar, rows of 22 pixels and 4 between; the list's rows are 20 apart within its frame.
    TapAt({16, 37});
    EXPECT_TRUE(on);
    // The slider starts at x = 10 and is 193 wide. Three quarters along is about 155, which on a
    // scale from 0 to 10 gives 7.5, and the tolerance allows for the width of the grip.
    TapAt({10 + 193 * 0.75f, 60});
    EXPECT_NEAR(value, 7.5f, 0.5f);
    // The list begins near y = 78, so this tap is about 34 pixels into it. With rows of 20 that is
    // the second item, index 1.
    TapAt({50, 112});
    EXPECT_EQ(selected, 1);
}

TEST_F(GuiTest, AScrollViewIsHeldAtItsEndOrWhereItWasPut) {
    // Infinity asks for the end, however long the content is.
    Vector2 scroll(0, std::numeric_limits<float>::infinity());
    panel->draw = [&] {
        Gui::Window(5, {0, 0, kSide, kSide}, "Log", [&] {
            Gui::ScrollView("log", scroll, {0, 100}, [] {
                // Only the last of the 40 lines has text, so bright pixels in the view mean that
                // the end is showing and none mean the top.
                for (int line = 0; line < 40; ++line) Gui::Label(line == 39 ? "WWWWWWWW" : "");
            });
        });
    };
    StepFrames(3);
    EXPECT_GT(BrightPixels(27, 127), 20) << "the last line is in view";
    // Once put elsewhere, the view must stay there and not return to the end.
    scroll = {0, 0};
    StepFrames(3);
    EXPECT_EQ(BrightPixels(27, 127), 0);
    EXPECT_EQ(scroll, Vector2(0, 0));
}

}  // namespace
}  // namespace gamehost::test
