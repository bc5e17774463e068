#include "engine/device/standins/DeviceEntry.h"
#include "engine/device/standins/StandIns.h"

namespace gamehost {
namespace {

constexpr const char* kActionView = "android.intent.action.VIEW";

/// Its setters write the fields "action", "data" and "package".
JavaObject NewIntent(const OptionalText& action, const OptionalText& data) {
    const auto intent = StandIn::New("android.content.Intent");
    const auto property = [self = intent.get()](const char* field, const char* setter, const char* getter,
                                                JavaValue value) {
        self->Field(field, std::move(value))
            .Procedure(setter, [=](const JavaArguments& arguments) { self->Field(field, arguments.at(0)); })
            .Method(getter, [=](const JavaArguments&) { return self->Read(field); });
    };
    property("action", "setAction", "getAction", action);
    property("data", "setData", "getDataString", data);
    property("package", "setPackage", "getPackage", {});
    intent->Unnoted();
    return JavaObject(intent);
}

void StartActivity(const JavaArguments& arguments) {
    const auto intent = arguments.at(0).As<JavaObject>();
    const auto package = intent.Get<OptionalText>("package");
    if (package && DeviceEntry::Of("broken_packages").Lists(*package))
        throw JavaError("android.content.ActivityNotFoundException: {0}", package);
    Phone::NoteCall(Format("Intent.Start({0}, {1}, {2})", intent.Get<JavaValue>("action"),
                           intent.Get<JavaValue>("data"), package));
}

void InstallIntents() {
    Phone::Class("android.content.Intent")
        .Unnoted()
        .Field("ACTION_VIEW", kActionView)
        .Method("<init>", [](const JavaArguments&) { return NewIntent({}, {}); });
    // A URI is its own text here.
    Phone::Class("android.net.Uri").Unnoted().Method("parse", [](const JavaArguments& arguments) {
        return arguments.at(0);
    });

    const OptionalText link = DeviceEntry::Of("launch_link").Text();
    Phone::Activity()
        ->Answer("getIntent", NewIntent(link ? kActionView : "android.intent.action.MAIN", link))
        .Procedure("startActivity", StartActivity);
}

void InstallPackages() {
    const auto manager = StandIn::New("android.content.pm.PackageManager");
    manager->Method("getPackageInfo", [](const JavaArguments& arguments) {
        const auto name = arguments.at(0).As<std::string>();
        if (!DeviceEntry::Of("packages").Lists(name))
            throw JavaError("android.content.pm.PackageManager$NameNotFoundException: {0}", name);
        return JavaObject(StandIn::New("android.content.pm.PackageInfo"));
    });
    Phone::Activity()->Answer("getPackageManager", JavaObject(manager));
}

void InstallPermissions() {
    Phone::Activity()
        ->Accept({"requestPermissions"})
        .Method("checkSelfPermission", [](const JavaArguments& arguments) {
            return DeviceEntry::Of("permissions").Lists(arguments.at(0).As<std::string>()) ? 0 : -1;
        });
}

void InstallToasts() {
    Phone::Class("android.widget.Toast").Unnoted().Method("makeText", [](const JavaArguments& arguments) {
        const auto toast = StandIn::New("android.widget.Toast");
        toast->Unnoted().Procedure("show", [text = arguments.at(1)](const JavaArguments&) {
            Phone::NoteCall(Format("Toast.Show({0})", text));
        });
        return JavaObject(toast);
    });
}

}  // namespace

void InstallActivityStandIns() {
    InstallIntents();
    InstallPackages();
    InstallPermissions();
    InstallToasts();
}

}  // namespace gamehost
