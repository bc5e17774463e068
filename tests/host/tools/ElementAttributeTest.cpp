#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "host/tools/EditorSceneUpdater.h"
#include "host/tools/ElementAttribute.h"
#include "host/tools/ElementWithArrayAttribute.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

TEST(ElementWithArrayAttribute, MapsIdsOnlyWhenEachNameHasOne) {
    ElementWithArrayAttribute attribute;
    attribute.ArrayData = {"fire", "ice"};
    attribute.RefIndices = std::vector{5, 7};
    EXPECT_EQ(attribute.RefIndexToArrayIndex(7), 1);
    EXPECT_EQ(attribute.RefIndexToArrayIndex(9), -1);
    EXPECT_EQ(attribute.ArrayIndexToRefIndex(0), 5);
    attribute.ArrayData.push_back("wind");
    EXPECT_EQ(attribute.RefIndexToArrayIndex(9), 9);
    EXPECT_EQ(attribute.ArrayIndexToRefIndex(2), 2);
}

TEST(ElementAttribute, ACustomColourIsZeroWhereItsNumbersAreShort) {
    ElementAttribute attribute;
    attribute.CustomColorData = {0.5f, 1};
    EXPECT_EQ(attribute.CustomColor(), (Color{0.5f, 1, 0, 0}));
}

TEST(EditorSceneUpdater, HandsEachFrameItsTime) {
    const auto updater = SceneObject::New("Tool")->AddComponent<EditorSceneUpdater>();
    StepFrames();
    std::vector<float> times;
    updater->mUpdateFunc = [&](float seconds) { times.push_back(seconds); };
    StepFrames(2);
    EXPECT_EQ(times, (std::vector<float>{0.02f, 0.02f}));
}

}  // namespace
}  // namespace gamehost::test
