/*
 * Draws the console window and turns keys and buttons into actions. The typed line lives in input,
 * where the submit action reads it, so DoSubmit empties it only after that action has run. Focus
 * and scrolling are requested through flags that OnGui uses up in a layout pass, which lets other
 * code and other passes set them at any time.
 */
#include "host/tools/console/ConsoleGUI.h"

#include <algorithm>

#include "base/ScopeExit.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/input/GuiPass.h"
#include "engine/scene/Fields.h"
#include "host/tools/console/ConsoleAction.h"
#include "host/tools/console/ConsoleLog.h"

namespace gamehost {
namespace {

constexpr float kMostHeight = 300;
constexpr float kButtonWidth = 50;
constexpr std::string_view kInput = "input";

}  // namespace

void ConsoleGUI::Describe(Fields& fields) {
    GuiBehaviour::Describe(fields);
    fields("escapeAction", escapeAction);
    fields("submitAction", submitAction);
}

void ConsoleGUI::OnCreate() {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    consoleRect = Rect(0, 0, width, std::min(height, kMostHeight));
    consoleLog = &ConsoleLog::Instance();
}

void ConsoleGUI::OnEnable() {
    GuiBehaviour::OnEnable();
    focus = true;
}

void ConsoleGUI::OnDisable() {
    GuiBehaviour::OnDisable();
    focus = true;
}

void ConsoleGUI::OnGui() {
    Gui::Window(WINDOW_ID, consoleRect, "Console", [this] {
        if (GuiPass::IsKeyDown("[enter]") || GuiPass::IsKeyDown("return")) DoSubmit();
        if (GuiPass::IsKeyDown("escape") || GuiPass::IsKeyDown("`")) Escape();
        // WalkHistory indexes the history without a check and clamps to size - 1, so it must not
        // run on an empty one.
        if (!_history.empty()) {
            if (GuiPass::IsKeyDown("up")) WalkHistory(-1);
            if (GuiPass::IsKeyDown("down")) WalkHistory(+1);
        }

        // A submit may set the flag in a pass that handles a key or click; it then stands until
        // the next layout pass.
        if (GuiPass::IsLayingOut() && scrollToEnd) {
            // Held at the end from now on, until the user scrolls away.
            scrollPos.y = std::numeric_limits<float>::infinity();
            scrollToEnd = false;
        }
        Gui::ScrollView("log", scrollPos, {0, -Gui::RowHeight()}, [this] { Gui::Label(consoleLog->log); });
        // Asked for before the field is laid out, so that it takes the focus in this very pass, and what is typed
        // in the next frame waits for it.
        if (GuiPass::IsLayingOut() && std::exchange(focus, false)) Gui::FocusControl(kInput);
        Gui::Row([this] {
            // The negative width leaves room at the right for the two buttons and their gaps.
            Gui::TextField(kInput, input, -2 * (kButtonWidth + Gui::Spacing()));
            if (Gui::Button("ok", kButtonWidth)) DoSubmit();
            if (Gui::Button("close", kButtonWidth) && escapeAction) escapeAction->Activate();
        });
    });
}

void ConsoleGUI::DoSubmit() {
    // Runs when the function is left, even by an exception, so a failing action still gets its
    // line into the history and the field emptied.
    const ScopeExit after([this] {
        if (!input.empty()) {
            // A line equal to the one before it is not stored twice, but the walk restarts at the
            // newest entry either way.
            if (_history.empty() || _history.back() != input) _history.push_back(input);
            _historyIndex = static_cast<int>(_history.size()) - 1;
        }
        input.clear();
        ScrollToEnd();
    });
    if (submitAction) submitAction->Activate();
}

void ConsoleGUI::Escape() {
    if (escapeAction) escapeAction->Activate();
    input.clear();
}

void ConsoleGUI::WalkHistory(int step) {
    // Shows the entry first and moves afterwards, so the first Up after a submit gives the newest
    // line. With a, b, c and index 2, Up shows c, then b, then a, and stays at a.
    input = _history[_historyIndex];
    _historyIndex = std::clamp(_historyIndex + step, 0, static_cast<int>(_history.size()) - 1);
}

}  // namespace gamehost
