#include <gmock/gmock.h>

#include "engine/core/MainThread.h"
#include "engine/device/Phone.h"
#include "host/core/MainThreadDispatcher.h"
#include "host/sdk/cloud/CirrixChannel.h"
#include "host/sdk/cloud/CirrixSDK.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class CloudClient : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            Phone::Start(R"({"cloud_client": {"answers_on_thread": true, "login": {"status": 1, "userId": 7},
                                                      "files": {"StoredPrefs.json": {"sound": "on"}}}})"));
        SceneObject::New("Root")->AddComponent<MainThreadDispatcher>();
    }

    /// Puts a class with one method in the place of the plug-in's.
    static void Replace(std::string_view name, std::string_view method, JavaProcedure body) {
        const auto object = StandIn::New(Format("com.tovix.cxsdk.{0}", name));
        object->Procedure(method, std::move(body));
        Phone::Class(object->ClassName()).Answer("<init>", JavaObject(object));
    }

    static void Break(const JavaArguments&) { throw JavaError("broken"); }

    TextCallback Hear(const char* name) {
        return [this, name](const OptionalText&) {
            heard.emplace_back(MainThread::IsCurrent() ? name : "off the main thread");
        };
    }

    std::vector<std::string> heard;
};

TEST_F(CloudClient, AnswersOfAnotherThreadCountAtOnceButReachCallbacksOnTheMainThread) {
    CirrixSDK::LogoutCallback = Hear("logout");
    CirrixSDK::Launch();
    EXPECT_EQ(CirrixSDK::GetStoredPref("sound"), "on");
    CirrixSDK::Login();
    StepFrames(2);
    ASSERT_EQ(CirrixSDK::UserID(), "7");
    CirrixSDK::Logout();
    EXPECT_FALSE(CirrixSDK::IsLogined());
    StepFrames();
    EXPECT_THAT(heard, ElementsAre("logout"));
}

TEST_F(CloudClient, OnlyAWellFormedAnswerWithAGoodStatusLogsIn) {
    CirrixSDK::LoginSuccessCallback = Hear("success");
    CirrixSDK::LoginFailCallback = Hear("fail");
    for (const char* answer : {"no JSON", R"({"status":"1"})", R"({"status":"-2","userId":"7"})"}) {
        Replace("CirrixLogin", "login", [answer](const JavaArguments& arguments) {
            arguments.back().As<JavaObject>().Call("onSuccess", answer);
        });
        CirrixSDK::Login();
        StepFrames(2);
        EXPECT_FALSE(CirrixSDK::IsLogined()) << answer;
    }
    EXPECT_THAT(heard, ElementsAre("fail", "fail", "success"));
    EXPECT_EQ(CirrixSDK::UserID(), "7");
}

TEST_F(CloudClient, AFailedJavaCallBlocksNothingAndLosesNoPreferences) {
    const JavaObject working = JavaClass("com.tovix.cxsdk.CirrixSyncCustomizeRequest").New();
    Replace("CirrixSyncCustomizeRequest", "send", Break);
    Replace("CirrixLogin", "login", Break);
    Replace("CirrixPay", "pay", Break);
    CirrixSDK::Launch();
    EXPECT_THROW(CirrixSDK::SetStoredPref("level", "1"), Error);

    const LogCapture log;
    for (int attempt = 0; attempt < 2; ++attempt) CirrixSDK::Login(), CirrixSDK::Pay(600, "order");
    EXPECT_THAT(log.lines, Contains("Safe Call Fail").Times(4));

    Phone::Class(working.ClassName()).Answer("<init>", working);
    EXPECT_EQ(CirrixSDK::GetStoredPref("sound"), "on");
}

TEST_F(CloudClient, RequestsCarryTheHostsCookieAndUnmaskedTokensAndAreForgottenOnEveryWayOut) {
    std::string sent;
    Replace("CirrixASyncCustomizeRequest", "send",
            [&](const JavaArguments& arguments) { sent = arguments.at(1).As<std::string>(); });
    CirrixChannel::InitEnv();
    CirrixChannel::SendCustomizeRequestAsync(CirrixCmdNo::CreateChar, {{"cookie", "mine"}, {"token", "SECRET"}});
    EXPECT_EQ(sent, "{\n  \"cookie\": 1,\n  \"token\": \"SECRET\",\n  \"messageType\": 105\n}");
    EXPECT_THROW(CirrixChannel::SendCustomizeRequest(CirrixCmdNo::SaveFile, {{"cookie", "mine"}}), Error);

    std::optional<DataBundle> answer;
    const CirrixChannel::Handler failing = [&](const DataBundle& bundle) {
        answer = bundle;
        throw Error("failed for {0}", CirrixChannel::ParamentOf(bundle, "path"));
    };
    CirrixChannel::RegisterSyncRequestSuccessCallback(CirrixCmdNo::SaveFile, failing);
    EXPECT_THROW(CirrixChannel::RegisterSyncRequestSuccessCallback(CirrixCmdNo::SaveFile, failing), Error);
    const LogCapture log;
    CirrixChannel::SendCustomizeRequest(CirrixCmdNo::SaveFile, {{"path", "a"}});
    StepFrames();
    EXPECT_THAT(log.lines, testing::IsSupersetOf({HasSubstr("failed for a"), HasSubstr("messageType=SaveFile")}));
    EXPECT_EQ(CirrixChannel::ParamentOf(answer.value(), "path"), std::nullopt);
}

}  // namespace
}  // namespace gamehost::test
