#include <gmock/gmock.h>

#include "engine/scene/ClassRegistry.h"
#include "host/ui/animation/AniBridgeControl.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

TEST(AniBridgeControl, CodesPathsFromTheRootAndPlaysWhatTheyName) {
    ClassRegistry::Add<AniBridgeConstSettings>();
    const auto window = SceneObject::New("Window");
    const auto panel = SceneObject::New("Panel", window.Get());
    const auto icon = SceneObject::New("Icon", panel.Get());
    const auto root = window->AddComponent<AniBridge>();
    const auto bridge = icon->AddComponent<AniBridge>();
    const auto control = window->AddComponent<AniBridgeControl>();
    control->rootAniBridge = root;

    EXPECT_EQ(control->Encode(*bridge, "Show"), "Panel/Icon/@Show");
    EXPECT_EQ(control->Encode(*root, "Show"), "@Show");

    LogCapture log;
    for (const char* code : {"Panel/Icon/@Show", "@Hide", "Panel/Lost/Icon/@Open", "Panel"}) control->Decode(code);
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("PLOV Play Icon (AniBridge), Show"),
                                                testing::HasSubstr("PLOV Play Window (AniBridge), Hide"),
                                                testing::HasSubstr("PLOV Play Icon (AniBridge), Open")))
        << "a code without \"@\" names a place without a bridge";
}

}  // namespace
}  // namespace gamehost::test
