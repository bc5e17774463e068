#include "engine/device/SystemVolume.h"

#include "engine/core/MainThread.h"
#include "engine/device/Java.h"

namespace gamehost {
namespace {

SystemVolume::Device ReadDevice(const JavaValue& value) {
    const auto device = value.As<JavaObject>();
    return std::make_shared<AudioOutputDevice>(device.Get<std::string>("id"), device.Get<std::string>("name"),
                                               device.Get<std::string>("type"));
}

AudioStreamType ReadStream(const JavaValue& value) {
    return ParseEnum<AudioStreamType>(value.As<std::string>()).value();
}

template <class Value, class Subject>
JavaProcedure Relay(const SystemVolume::Change<Value, Subject>& event, Subject (*read)(const JavaValue&)) {
    return [&event, read](const JavaArguments& arguments) {
        MainThread::Post([&event, value = arguments.at(0).As<Value>(), subject = read(arguments.at(1))] {
            event(value, subject);
        });
    };
}

JavaClass Connect() {
    JavaClass service("gamehost.Volume");
    service.Call("setListener",
                 JavaObject::Proxy("gamehost.Volume$Listener",
                                   {{"onStreamVolume", Relay(SystemVolume::SystemVolumeChanged, ReadStream)},
                                    {"onStreamMute", Relay(SystemVolume::SystemMuteChanged, ReadStream)},
                                    {"onDeviceVolume", Relay(SystemVolume::DeviceVolumeChanged, ReadDevice)},
                                    {"onDeviceMute", Relay(SystemVolume::DeviceMuteChanged, ReadDevice)}}));
    return service;
}

const JavaClass& Service() {
    static const JavaClass service = Connect();
    return service;
}

template <class Item>
std::vector<Item> List(std::string_view method, Item (*read)(const JavaValue&)) {
    std::vector<Item> items;
    for (const JavaValue& item : Service().Call<std::vector<JavaValue>>(method)) items.push_back(read(item));
    return items;
}

}  // namespace

AudioOutputDeviceType AudioOutputDevice::Kind() const {
    return ParseEnum<AudioOutputDeviceType>(type).value_or(AudioOutputDeviceType::UNKNOWN);
}

std::vector<AudioStreamType> SystemVolume::SupportedStreams() {
    return List("getStreams", ReadStream);
}

std::vector<SystemVolume::Device> SystemVolume::OutputDevices() {
    return List("getDevices", ReadDevice);
}

float SystemVolume::StreamVolume(AudioStreamType stream) {
    return Service().Call<float>("getVolume", "stream", EnumName(stream));
}

bool SystemVolume::IsStreamMuted(AudioStreamType stream) {
    return Service().Call<bool>("isMuted", "stream", EnumName(stream));
}

float SystemVolume::DeviceVolume(const AudioOutputDevice& device) {
    return Service().Call<float>("getVolume", "device", device.id);
}

bool SystemVolume::IsDeviceMuted(const AudioOutputDevice& device) {
    return Service().Call<bool>("isMuted", "device", device.id);
}

}  // namespace gamehost
