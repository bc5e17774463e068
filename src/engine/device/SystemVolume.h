#pragma once

#include <string>

#include "base/Callback.h"

namespace gamehost {

enum class AudioStreamType { ALARM, DTMF, MUSIC, NOTIFICATION, RING, SYSTEM, VOICE_CALL };

/// What carries the sound out: the phone's own speaker, a plug, or a link.
enum class AudioOutputDeviceType { UNKNOWN, BUILTIN, WIRED, BLUETOOTH, USB, HDMI };

/// One way out for the sound, as the phone lists it.
class AudioOutputDevice {
public:
    std::string id;
    std::string name;
    /// As the phone names it; `Kind` reads it.
    std::string type;

    /// UNKNOWN for a name that is not among the types.
    AudioOutputDeviceType Kind() const;
};

/// The volumes of the phone's audio streams and output devices, from 0 to 1. Main thread only. Changes are
/// reported, on the main thread, once anything has been asked.
class SystemVolume {
public:
    using Device = std::shared_ptr<AudioOutputDevice>;
    template <class Value, class Subject>
    using Change = Callback<struct VolumeChangeKind, void(Value, Subject)>;

    static inline Change<float, AudioStreamType> SystemVolumeChanged;
    static inline Change<bool, AudioStreamType> SystemMuteChanged;
    static inline Change<float, Device> DeviceVolumeChanged;
    static inline Change<bool, Device> DeviceMuteChanged;

    static std::vector<AudioStreamType> SupportedStreams();
    static std::vector<Device> OutputDevices();

    static float StreamVolume(AudioStreamType stream);
    static bool IsStreamMuted(AudioStreamType stream);
    static float DeviceVolume(const AudioOutputDevice& device);
    static bool IsDeviceMuted(const AudioOutputDevice& device);
};

}  // namespace gamehost
