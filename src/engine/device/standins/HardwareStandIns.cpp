#include "engine/device/SystemVolume.h"
#include "engine/device/standins/DeviceEvents.h"
#include "engine/device/standins/StandIns.h"

namespace gamehost {
namespace {

void ReportLayout(const JavaObject& callback, DeviceEntry layout) {
    const auto state = [&](const char* name) {
        return static_cast<int>(std::clamp(layout[name].Number(-1), -1.0, 1e6));
    };
    const auto info = StandIn::New("com.tovix.foldable.ResultInfo");
    info->Unnoted()
        .Answer("getHingeOrientation", state("hinge"))
        .Answer("getFoldState", state("fold"))
        .Answer("getOcclusionType", state("occlusion"));
    callback.Call("onChange", JavaObject(info));
}

void InstallFoldable() {
    const auto helper = StandIn::New("com.tovix.foldable.FoldableHelper");
    StandIn* self = helper.get();
    const auto happen = [self](DeviceEntry layout) {
        if (self->Read("started").As<bool>()) ReportLayout(self->Read("callback").As<JavaObject>(), layout);
    };
    helper->Answer("isAutoRotateOn", DeviceEntry::Of("auto_rotate").Bool(false))
        .Procedure("init", [self](const JavaArguments& arguments) { self->Field("callback", arguments.at(1)); })
        .Procedure("stop", [self](const JavaArguments&) { self->Field("started", false); })
        .Procedure("start", [=](const JavaArguments&) {
            self->Field("started", true);
            DeviceEvents::Play(DeviceEntry::Of("fold_layouts"), happen);
        });
    Phone::Class(helper->ClassName()).Answer("<init>", JavaObject(helper));
}

/// Streams by their name and devices by their id, each with the fields "volume" and "muted".
using Outputs = std::map<std::pair<std::string, std::string>, JavaObject>;

JavaObject NewOutput(DeviceEntry described) {
    const auto output = StandIn::New("gamehost.Volume$Output");
    output->Field("volume", described["volume"].Number(1)).Field("muted", described["muted"].Bool(false));
    for (const char* field : {"id", "name", "type"}) output->Field(field, described[field].Text(""));
    return JavaObject(output);
}

void ChangeVolume(const Outputs& outputs, const JavaObject& listener, DeviceEntry change) {
    const bool isStream = static_cast<bool>(change["stream"]);
    const std::string kind = isStream ? "stream" : "device";
    const auto found = outputs.find({kind, change[kind].Text("")});
    if (found == outputs.end()) throw Error("the device file changes the volume of an unknown {0}", kind);

    const auto report = [&](const char* field, const JavaValue& value, const char* event) {
        found->second.Set(field, value);
        listener.Call(event, value, isStream ? JavaValue(found->first.second) : found->second);
    };
    if (change["volume"])
        report("volume", change["volume"].Number(1), isStream ? "onStreamVolume" : "onDeviceVolume");
    if (change["muted"]) report("muted", change["muted"].Bool(false), isStream ? "onStreamMute" : "onDeviceMute");
}

void InstallVolume() {
    const DeviceEntry volume = DeviceEntry::Of("volume");
    Outputs outputs;
    std::vector<JavaValue> streams, devices;
    for (const EnumEntry& stream : EnumEntries<AudioStreamType>()) {
        outputs[{"stream", std::string(stream.name)}] = NewOutput(volume["streams"][stream.name]);
        streams.emplace_back(stream.name);
    }
    for (const DeviceEntry device : volume["devices"].Items())
        devices.emplace_back(outputs[{"device", device["id"].Text("")}] = NewOutput(device));

    const auto getter = [&](const char* field) {
        return [outputs, field](const JavaArguments& arguments) {
            return outputs.at({arguments.at(0).As<std::string>(), arguments.at(1).As<std::string>()})
                .Get<JavaValue>(field);
        };
    };
    Phone::Class("gamehost.Volume")
        .Answer("getStreams", streams)
        .Answer("getDevices", devices)
        .Method("getVolume", getter("volume"))
        .Method("isMuted", getter("muted"))
        .Procedure("setListener", [=](const JavaArguments& arguments) {
            DeviceEvents::Play(volume["changes"],
                               std::bind_front(ChangeVolume, outputs, arguments.at(0).As<JavaObject>()));
        });
}

}  // namespace

void InstallHardwareStandIns() {
    InstallFoldable();
    InstallVolume();
}

}  // namespace gamehost
