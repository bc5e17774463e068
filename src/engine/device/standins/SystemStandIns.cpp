#include "engine/device/Phone.h"
#include "engine/device/standins/StandIns.h"

namespace gamehost {

void InstallSystemStandIns() {
    Phone::Class("java.lang.System").Method("getProperty", [](const JavaArguments& arguments) -> JavaValue {
        if (arguments.at(0).As<std::string>() != "os.arch") return {};
        return Phone::DescribedText("architecture", "aarch64");
    });
    Phone::Activity()->Method("runOnUiThread", [](const JavaArguments& arguments) -> JavaValue {
        Phone::PostToUiThread([runnable = arguments.at(0).As<JavaObject>()] { runnable.Call("run"); });
        return {};
    });

    const auto decorView = StandIn::New("android.view.View");
    decorView->Answer("setSystemUiVisibility");
    const auto window = StandIn::New("android.view.Window");
    window->Answer("getDecorView", JavaObject(decorView));
    Phone::Activity()->Answer("getWindow", JavaObject(window));
}

}  // namespace gamehost
