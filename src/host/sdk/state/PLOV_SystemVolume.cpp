/*
 * Keeps a local copy of the volume and mute state of streams and output devices. At its start it
 * subscribes to four change events and then reads the current values; from then on the events
 * alone update the copy. Each subscription leaves its own undo step in `m_unsubscribe`, which runs
 * on destruction. `GetSystemVolume` and `Sample` read only the copy, so before the start they give
 * 0 and an empty text.
 */
#include "host/sdk/state/PLOV_SystemVolume.h"

#include "base/Format.h"

namespace gamehost {
namespace {

bool IsAbout(const PLOV_SystemVolumeItem& item, AudioStreamType stream) {
    return item.stream == stream;
}

// Compared by id, so an event that brings another object for the same device still finds its item.
bool IsAbout(const PLOV_DeviceVolumeItem& item, const SystemVolume::Device& device) {
    return item.device->id == device->id;
}

}  // namespace

PLOV_SystemVolume& PLOV_SystemVolume::Instance() {
    if (!s_instance) SceneObject::New("PLOV_SystemVolume")->AddComponent<PLOV_SystemVolume>();
    // `OnCreate` sets the handle, so this relies on it having run by the time `AddComponent`
    // returns.
    return *s_instance;
}

// The member pointer selects the field and so the value type, float for the volume and bool for
// the mute state; the item type selects the `IsAbout` overload.
template <class Value, class Subject, class Item>
void PLOV_SystemVolume::Mirror(SystemVolume::Change<Value, Subject>& event, std::vector<Item>& items,
                               Value PLOV_VolumeItem::* member) {
    // Refers to the list and not to its items, so `Initialize` may clear and refill it while
    // subscribed. The list belongs to this component, which is why the handler must be removed
    // when it is destroyed.
    const SystemVolume::Change<Value, Subject> handler = [&items, member](Value value, const Subject& subject) {
        for (Item& item : items)
            if (IsAbout(item, subject)) item.*member = value;
    };
    event += handler;
    m_unsubscribe += [&event, handler] { event -= handler; };
}

void PLOV_SystemVolume::OnStart() {
    Mirror(SystemVolume::SystemVolumeChanged, systemVolumeItems, &PLOV_VolumeItem::volume);
    Mirror(SystemVolume::SystemMuteChanged, systemVolumeItems, &PLOV_VolumeItem::muted);
    Mirror(SystemVolume::DeviceVolumeChanged, digitsVolumeItems, &PLOV_VolumeItem::volume);
    Mirror(SystemVolume::DeviceMuteChanged, digitsVolumeItems, &PLOV_VolumeItem::muted);
    // Read after subscribing, so that no change is lost between the reading and the first event.
    Initialize(SystemVolume::SupportedStreams(), SystemVolume::OutputDevices());
}

void PLOV_SystemVolume::OnDestroy() {
    m_unsubscribe();
}

void PLOV_SystemVolume::Initialize(const std::vector<AudioStreamType>& streams,
                                   const std::vector<SystemVolume::Device>& devices) {
    systemVolumeItems.clear();
    digitsVolumeItems.clear();
    for (const AudioStreamType stream : streams) {
        const std::string desc = Format("Audio Stream {0}", stream);
        systemVolumeItems.push_back(
            {{desc, SystemVolume::IsStreamMuted(stream), SystemVolume::StreamVolume(stream)}, stream});
    }
    for (const SystemVolume::Device& device : devices) {
        const std::string desc = Format("Device {0}(type {1})", device->name, device->type);
        digitsVolumeItems.push_back(
            {{desc, SystemVolume::IsDeviceMuted(*device), SystemVolume::DeviceVolume(*device)}, device});
    }
}

float PLOV_SystemVolume::GetSystemVolume() const {
    for (const auto& item : systemVolumeItems)
        if (item.stream == AudioStreamType::SYSTEM) return item.muted ? 0 : item.volume;
    return 0;
}

std::string PLOV_SystemVolume::Sample() const {
    std::string summary;
    const auto describe = [&](const PLOV_VolumeItem& item) {
        // Each line starts with its line break, so a summary that is not empty begins with one:
        // "\nDevice Speaker(type 2)'s volume is 0.5 and not muted now!"
        summary += Format("\n{0}'s volume is {1} and {2} now!", item.desc, item.volume,
                          item.muted ? "muted" : "not muted");
    };
    for (const auto& item : digitsVolumeItems) describe(item);
    for (const auto& item : systemVolumeItems) describe(item);
    return summary;
}

}  // namespace gamehost
