#include <gmock/gmock.h>

#include "base/Text.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "host/tools/console/ConsoleCommandsRepository.h"
#include "host/tools/console/ConsoleGUI.h"
#include "host/tools/console/ConsoleLog.h"
#include "host/tools/console/ConsoleSubmitAction.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

using testing::ElementsAre;

/// An open console window with its submit action, in command mode, and a command "echo" that joins its
/// arguments with "|".
class ConsoleTest : public testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(400, 600);
        ConsoleCommandsRepository::Instance().RegisterCommand(
            "echo", [](const std::vector<std::string>& args) { return Join(args, "|"); });
        const Handle<SceneObject> window = SceneObject::New("ConsoleGUI");
        gui = window->AddComponent<ConsoleGUI>();
        const auto submit = SceneObject::New("Submit")->AddComponent<ConsoleSubmitAction>();
        submit->consoleGUI = gui;
        gui->submitAction = submit;
        StepFrames();
    }
    void TearDown() override { MainLoop::Shutdown(); }

    void Submit(const std::string& line) {
        gui->input = line;
        Press("[enter]");
    }
    void Press(std::string_view key) {
        Input::InjectKeyStroke(key);
        StepFrames();
    }
    /// The log's lines since the last call.
    std::vector<std::string> NewLines() {
        std::string& log = ConsoleLog::Instance().log;
        std::vector<std::string> lines;
        for (const std::string_view line : Split(std::string_view(log).substr(m_read), '\n'))
            lines.emplace_back(line);
        lines.pop_back();
        m_read = log.size();
        return lines;
    }

    Handle<ConsoleGUI> gui;

private:
    std::size_t m_read = 0;
};

TEST_F(ConsoleTest, RunsCommandsWordByWord) {
    Submit("echo a  b");
    Submit("nope x");
    Submit("");
    EXPECT_THAT(NewLines(), ElementsAre("> echo a  b", "a||b", "> nope x", "Command nope not found", "> "));
    EXPECT_EQ(gui->input, "");
}

TEST_F(ConsoleTest, WalksTheHistoryKeepingARepeatOnce) {
    for (const char* line : {"echo a", "echo b", "echo c", "echo c"}) Submit(line);
    std::vector<std::string> shown;
    for (const char* key : {"up", "up", "down", "down", "down"}) {
        Press(key);
        shown.push_back(gui->input);
    }
    EXPECT_THAT(shown, ElementsAre("echo c", "echo b", "echo a", "echo b", "echo c"));
}

TEST_F(ConsoleTest, ATakeOverGetsWholeLinesAndMayGiveTheConsoleBackWhileItRuns) {
    ConsoleCommandsRepository& repository = ConsoleCommandsRepository::Instance();
    const Handle<SceneObject> owner = SceneObject::New("Owner");
    repository.TakeOver(
        "raw",
        [&repository](const std::string& line) {
            if (line == "quit") repository.GiveBack();
            return "[" + line + "]";
        },
        owner);
    EXPECT_TRUE(repository.HasCommand("anything"));
    Submit("echo  x");
    Submit("quit");
    Submit("echo y");
    EXPECT_THAT(NewLines(), ElementsAre("raw> echo  x", "[echo  x]", "raw> quit", "[quit]", "> echo y", "y"));

    // A taker that is gone takes nothing over.
    repository.TakeOver("raw", [](const std::string&) { return std::string("taken"); }, owner);
    owner->DestroyNow();
    EXPECT_FALSE(repository.IsTakeOver());
    EXPECT_EQ(repository.Prompt(), "> ");
    EXPECT_FALSE(repository.HasCommand("anything"));
    EXPECT_EQ(repository.ExecuteCommand("anything", {}), "Command not found");
}

}  // namespace
}  // namespace gamehost::test
