#include "host/core/AndroidFullScreenControl.h"

#include "engine/core/EngineLog.h"
#include "engine/device/Java.h"

namespace gamehost {

void AndroidFullScreenControl::setSystemUiVisibility(int value) {
    EngineLog::Warning("设置屏幕显示方式");
    s_systemUiVisibilityValue = value;
    JavaObject::RunOnUiThread([] {
        const auto view = JavaObject::Activity().Call<JavaObject>("getWindow").Call<JavaObject>("getDecorView");
        view.Call("setSystemUiVisibility", s_systemUiVisibilityValue.load());
    });
}

void AndroidFullScreenControl::OnFocus(bool focused) {
    if (focused) setSystemUiVisibility(s_systemUiVisibilityValue);
}

}  // namespace gamehost
