#include <gmock/gmock.h>

#include "base/DateTime.h"
#include "engine/core/MainThread.h"
#include "engine/device/LocalNotifications.h"
#include "engine/device/Phone.h"
#include "host/core/MainThreadDispatcher.h"
#include "host/sdk/push/AndroidPush.h"
#include "host/sdk/state/FoldableHelper.h"
#include "host/sdk/state/PLOV_SystemVolume.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

using testing::ElementsAre;

TEST(FoldableHelper, RaisesEveryReportOnTheMainThreadAndOnlyChangesOfRotation) {
    ASSERT_TRUE(Phone::Start(
        R"({"auto_rotate": true, "fold_layouts": [{"fold": 1}, {"fold": 1}, {"after": 1, "fold": 0}]})"));
    SceneObject::New("Root")->AddComponent<MainThreadDispatcher>();
    int reports = 0, rotations = 0;
    FoldableHelper::OnFoldableChangeEvent += [&] { reports += MainThread::IsCurrent(); };
    FoldableHelper::OnAutoRotationChangeEvent += [&] { ++rotations; };

    const LogCapture log;
    FoldableHelper::CheckAutoRotationState();
    EXPECT_EQ(FoldableHelper::Fold(), FoldStata::UNDEFINED);
    EXPECT_THAT(log.lines, ElementsAre("FoldableHelper Data not inited yet"));

    FoldableHelper::Init();
    FoldableHelper::Start();
    StepFrames(5);
    FoldableHelper::Stop();
    StepFrames(60);
    FoldableHelper::CheckAutoRotationState();
    EXPECT_EQ(std::tuple(reports, rotations, FoldableHelper::Fold(), FoldableHelper::AutoRotate()),
              std::tuple(2, 1, FoldStata::HALF_OPEN, AutoRotateState::ON));
}

TEST(SystemVolume, EachItemFollowsOnlyItsOwnStreamOrDevice) {
    ASSERT_TRUE(Phone::Start(R"({"volume": {
        "streams": {"SYSTEM": {"volume": 0.5}},
        "devices": [{"id": "1", "name": "Speaker", "type": "BUILTIN"}, {"id": "2", "name": "Buds", "type": "WIRELESS"}],
        "changes": [{"stream": "MUSIC", "muted": true}, {"device": "2", "volume": 0.25},
                    {"after": 1, "stream": "SYSTEM", "muted": true}]}})"));
    const PLOV_SystemVolume& volume = PLOV_SystemVolume::Instance();
    StepFrames(5);
    EXPECT_EQ(volume.GetSystemVolume(), 0.5f);
    EXPECT_THAT(volume.Sample(),
                testing::StartsWith("\nDevice Speaker(type BUILTIN)'s volume is 1 and not muted now!"
                                    "\nDevice Buds(type WIRELESS)'s volume is 0.25 and not muted now!"
                                    "\nAudio Stream ALARM's"));
    StepFrames(60);
    EXPECT_EQ(volume.GetSystemVolume(), 0);
}

TEST(AndroidPush, CancellingTakesOnlyWhatWasDelivered) {
    ASSERT_TRUE(Phone::Start());
    AndroidPush push;
    std::vector<int> received;
    push.Init();
    push.SetReceivecFunction([&](int id) { received.push_back(id); });
    push.Notify({.Id = 1, .TimeStamp = DateTime::FromParts(2001, 1, 1, 0, 0, 0).Ticks()});
    push.Notify({.Id = 2, .TimeStamp = DateTime::FromParts(9001, 1, 1, 0, 0, 0).Ticks()});
    StepFrames();
    EXPECT_THAT(received, ElementsAre(1));
    EXPECT_THAT(Phone::ReceivedCalls(), testing::Contains(testing::EndsWith(", 631139040000000000)")));

    push.Cancel(1);
    push.Cancel(2);
    EXPECT_EQ(LocalNotifications::StatusOf(1), LocalNotifications::Status::Unknown);
    EXPECT_EQ(LocalNotifications::StatusOf(2), LocalNotifications::Status::Scheduled);
}

}  // namespace
}  // namespace gamehost::test
