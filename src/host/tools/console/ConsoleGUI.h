#pragma once

#include <limits>

#include "engine/core/Math.h"
#include "engine/gui/GuiBehaviour.h"

namespace gamehost {

class ConsoleAction;
class ConsoleLog;

/// The console's window across the top of the screen: its log in a scroll view held at its end, and a line to type
/// in with a history. Enter submits the line, Escape or back-quote leave, and Up and Down walk the history.
class ConsoleGUI : public GuiBehaviour {
public:
    static constexpr int WINDOW_ID = 50;

    /// Holds the log at its end in the coming passes, until the user scrolls it.
    void ScrollToEnd() { scrollToEnd = true; }

    void Describe(Fields& fields) override;

    Handle<ConsoleAction> escapeAction;
    Handle<ConsoleAction> submitAction;
    /// The line being typed.
    std::string input;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGui() override;

    /// Runs the line and keeps it in the history; the line is emptied whatever the action does.
    void DoSubmit();
    void Escape();
    void WalkHistory(int step);

    ConsoleLog* consoleLog = nullptr;
    Rect consoleRect;
    bool focus = false;
    std::vector<std::string> _history;
    int _historyIndex = 0;
    /// A y of positive infinity stands for the end of the log.
    Vector2 scrollPos{0, std::numeric_limits<float>::infinity()};
    bool scrollToEnd = false;
};

}  // namespace gamehost
