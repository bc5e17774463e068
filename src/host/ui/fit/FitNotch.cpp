/*
 * Resets the answers and then posts Query to the Android UI thread, so a reader may see the reset
 * values for a while. The answers are static: all instances share one set, which is atomic because
 * another thread writes it.
 */
#include "host/ui/fit/FitNotch.h"

#include "engine/core/EngineLog.h"
#include "engine/device/Java.h"
#include "engine/device/Notch.h"

namespace gamehost {

void FitNotch::OnStart() {
    notch_height = 0;
    isNotchScreen = false;
    sdk = 0;
    JavaObject::RunOnUiThread(Query);
}

void FitNotch::Query() {
    try {
        const auto window = JavaObject::Activity().Call<JavaObject>("getWindow");
        const auto tools = JavaClass(Notch::kLibraryClass).Call<JavaObject>("getFullScreenTools");
        // Each answer is stored as it arrives, so if a later call throws, the earlier ones stay.
        notch_height = tools.Call<int>("getNotchHeight", window);
        isNotchScreen = tools.Call<bool>("isNotchScreen", window);
        sdk = tools.Call<int>("getSDKVersion");
    } catch (const JavaError&) {
        // A phone without the library simply has no notch to report.
        return;
    }
    EngineLog::Warning("获取当前sdk版本:{0}", GetAndroidSDK());
    EngineLog::Warning("刘海屏高度:{0}", GetNotchHeight());
    EngineLog::Warning("是否是刘海屏:{0}", IsNotchScreen());
}

}  // namespace gamehost
