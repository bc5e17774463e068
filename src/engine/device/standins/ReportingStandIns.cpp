#include "engine/device/SystemInfo.h"
#include "engine/device/standins/DeviceEntry.h"
#include "engine/device/standins/StandIns.h"

namespace gamehost {
namespace {

void InstallAnalytics() {
    StandIn& sdk = Phone::Class("gamehost.Analytics");
    sdk.Accept({"start", "enableAutoTrack", "track", "setSuperProperties"})
        .Field("distinctId", {})
        .Procedure("identify",
                   [&sdk](const JavaArguments& arguments) { sdk.Field("distinctId", arguments.at(0)); })
        .Method("getDistinctId", [&sdk](const JavaArguments&) {
            return sdk.Read("distinctId").As<OptionalText>().value_or(SystemInfo::DeviceId());
        });
}

JavaProcedure ReviewStep(const char* errorMember) {
    return [error = DeviceEntry::Of("store_review")[errorMember].Text()](const JavaArguments& arguments) {
        Phone::PostToUiThread([error, listener = arguments.at(1).As<JavaObject>()] {
            listener.Call("onComplete", error, JavaObject(StandIn::New("gamehost.StoreReview$Info")));
        });
    };
}

}  // namespace

void InstallReportingStandIns() {
    InstallAnalytics();
    Phone::Class("gamehost.CrashReporter")
        .Accept({"setDebugMode", "init", "postException", "printLog", "setUserId", "addSceneData"});
    Phone::Class("gamehost.StoreReview")
        .Procedure("requestReviewFlow", ReviewStep("request_error"))
        .Procedure("launchReviewFlow", ReviewStep("launch_error"));
}

}  // namespace gamehost
