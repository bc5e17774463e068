/*
 * Checks calls from the engine to Java classes, answered from a device description, and messages
 * that come back to scene objects. Phone::Start has to come first, since it supplies the answers.
 */
#include <gmock/gmock.h>

#include "engine/core/MainThread.h"
#include "engine/device/Phone.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Methods.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

struct Receiver : Behaviour {
    void ListMethods(Methods& methods) override {
        // Notes the text only on the main thread, so a wrong thread shows up in the compared
        // value.
        methods("Hear",
                [this](const std::string& text) { heard = MainThread::IsCurrent() ? text : "on another thread"; });
    }
    std::string heard;
};

TEST(Java, CallsAreAnsweredFromTheDeviceFileAndAnswersReachTheMainThread) {
    ASSERT_TRUE(Phone::Start(R"({"architecture": "armv7l"})"));
    const JavaClass system("java.lang.System");
    EXPECT_EQ(system.Call<std::string>("getProperty", "os.arch"), "armv7l");
    EXPECT_THAT(Phone::ReceivedCalls(), testing::ElementsAre("java.lang.System.getProperty(os.arch)"));
    // The same call as above, but its answer "armv7l" is no integer, which is an error and not a
    // zero.
    EXPECT_THROW(system.Call<int>("getProperty", "os.arch"), JavaError);
    EXPECT_THROW(system.Call("exit"), JavaError);
    EXPECT_THROW(JavaClass("com.example.Absent"), JavaError);

    const auto receiver = SceneObject::New("Ear")->AddComponent<Receiver>();
    LogCapture log;
    JavaObject::RunOnUiThread([] {
        // The result "hello" proves two things: this function ran off the main thread, and Hear
        // ran on it.
        Phone::SendMessage("Ear", "Hear", MainThread::IsCurrent() ? "from the main thread" : "hello");
        Phone::SendMessage("Ear", "Unknown", "");
    });
    StepFrames();
    EXPECT_EQ(receiver->heard, "hello");
    EXPECT_THAT(log.lines, testing::ElementsAre("The message Unknown to Ear has no receiver"));
}

}  // namespace
}  // namespace gamehost::test
