#include <gmock/gmock.h>

#include "host/ui/widgets/ButtonEx.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

using testing::ElementsAre;

TEST(ButtonCues, EachMomentPlaysItsOwnCues) {
    std::vector<std::string> heard;
    ButtonCues::PlayStep = [&](const std::string& name, float, bool) { heard.push_back("play " + name); };
    ButtonCues::StopStep = [&](const std::string& name) { heard.push_back("stop " + name); };
    const auto button = SceneObject::New("Button")->AddComponent<ButtonEx>();
    const auto add = [&](CueType type, const char* name) -> CueEffect& {
        CueEffect& cue = *button->AddCueEffect();
        cue.type = type;
        cue.cueName = name;
        return cue;
    };
    add(CueType::DOWN, "A");
    add(CueType::UP, "B").stopFirst = true;
    add(CueType::DOWN, "");
    CueEffect& late = add(CueType::Click, "C");
    late.stopFirst = true;
    late.stopCueName = "A";
    late.delayTime = 0.5f;

    button->OnButtonDown();
    button->OnButtonUp();
    button->OnButtonClick();
    StepFrames(24);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("play A", "stop B", "play B"));
    StepFrames(2);
    EXPECT_THAT(heard, ElementsAre("stop A", "play C"));
}

}  // namespace
}  // namespace gamehost::test
