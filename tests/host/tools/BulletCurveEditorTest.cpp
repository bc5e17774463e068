#include <gmock/gmock.h>

#include "engine/scene/Transform.h"
#include "host/tools/bullets/BulletCurveEditor.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

/// `count` samples 0.02 s apart, from 0.02 s, valued by `value`.
Curve Samples(int count, float (*value)(int)) {
    std::vector<Curve::Key> keys;
    for (int i = 0; i < count; ++i) keys.push_back({.time = 0.02f * static_cast<float>(i + 1), .value = value(i)});
    return Curve(keys);
}

TEST(BulletCurveEditor, SmoothsThinsAndNormalisesSamples) {
    const Curve ramp = BulletCurveEditor::ProcessSamples(Samples(100, [](int i) { return float(i); }), 5);
    ASSERT_EQ(ramp.Keys().size(), 20u);
    for (int k = 0; k < 20; ++k) {
        const int i = 5 * k;
        EXPECT_FLOAT_EQ(ramp.Keys()[k].time, 0.02f * float(i + 1) / 2.0f) << k;
        // The first key is recorded as it came; the others are means of six samples that end at theirs.
        EXPECT_FLOAT_EQ(ramp.Keys()[k].value, k == 0 ? 0.0f : float(i) - 2.5f) << k;
    }

    const Curve level = BulletCurveEditor::ProcessSamples(Samples(37, [](int) { return 3.5f; }), 5);
    for (const Curve::Key& key : level.Keys()) EXPECT_FLOAT_EQ(key.value, 3.5f);

    // Below one step a window counts as one; with every sample at time 0, so are all the times.
    const Curve tight = BulletCurveEditor::ProcessSamples(Curve({{0, 1}, {0, 3}, {0, 5}}), 0);
    EXPECT_THAT(tight.Keys(), testing::SizeIs(3));
    EXPECT_FLOAT_EQ(tight.Keys()[2].value, 4);
    EXPECT_FLOAT_EQ(tight.Keys()[2].time, 0);
    EXPECT_THAT(BulletCurveEditor::ProcessSamples(Curve(), 5).Keys(), testing::IsEmpty());
}

TEST(BulletCurveEditor, SmoothsOverWholeStepsOfAnyInterval) {
    const auto keysAfterRecording = [](float interval) {
        const auto editor = SceneObject::New("Editor")->AddComponent<BulletCurveEditor>();
        editor->bullet = SceneObject::New("Bullet");
        editor->start = &SceneObject::New("Start")->GetTransform();
        editor->stop = &SceneObject::New("Stop")->GetTransform();
        editor->stop->SetPosition({10, 0, 0});
        editor->interval = interval;
        editor->StartRecord();
        StepFrames(8);
        editor->StopRecord();
        return editor->moveCurve.curve.Keys().size();
    };
    const std::size_t every = keysAfterRecording(0);
    EXPECT_GT(every, 1u);
    EXPECT_EQ(keysAfterRecording(-1), every);
    EXPECT_EQ(keysAfterRecording(NAN), every);
    // A window longer than the whole recording keeps its first key alone.
    EXPECT_EQ(keysAfterRecording(1e30f), 1u);
}

}  // namespace
}  // namespace gamehost::test
