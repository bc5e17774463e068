#pragma once

#include "engine/device/SystemVolume.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// What is known of one stream or output device: a line that names it, and its mute state and volume from 0 to 1.
struct PLOV_VolumeItem {
    std::string desc;
    bool muted = false;
    float volume = 1;
};

/// Of an audio stream.
struct PLOV_SystemVolumeItem : PLOV_VolumeItem {
    AudioStreamType stream;
};

/// Of an output device.
struct PLOV_DeviceVolumeItem : PLOV_VolumeItem {
    SystemVolume::Device device;
};

/// Mirrors the volume and the mute state of every audio stream and output device, from its start on.
class PLOV_SystemVolume : public Behaviour {
public:
    /// Made when there is none. It ends with its scene.
    static PLOV_SystemVolume& Instance();

    void Initialize(const std::vector<AudioStreamType>& streams, const std::vector<SystemVolume::Device>& devices);

    /// Of the system stream; 0 when that is muted or missing.
    float GetSystemVolume() const;
    /// A line for each device and then for each stream.
    std::string Sample() const;

    std::vector<PLOV_SystemVolumeItem> systemVolumeItems;
    std::vector<PLOV_DeviceVolumeItem> digitsVolumeItems;

private:
    void OnCreate() override { s_instance = this; }
    void OnStart() override;
    void OnDestroy() override;

    /// Copies what the event reports into the items that it is about, until this component is destroyed.
    template <class Value, class Subject, class Item>
    void Mirror(SystemVolume::Change<Value, Subject>& event, std::vector<Item>& items,
                Value PLOV_VolumeItem::* member);

    static inline Handle<PLOV_SystemVolume> s_instance;
    Action<> m_unsubscribe;
};

}  // namespace gamehost
