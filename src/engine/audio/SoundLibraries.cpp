// Stand-ins for the functions of the sound libraries that the engine calls (see `LateFunction`): the program opens
// them when it first opens the sound card or reads a sound, as they bring more than a dozen libraries with them
// (sound servers and codecs), and a game that makes no sound should not pay for them.

#define AL_ALEXT_PROTOTYPES
#include <array>

#include <AL/alext.h>
#include <sndfile.h>

#include "base/SharedLibrary.h"

namespace gamehost {
namespace {

enum Library { kMixer, kDecoder };

/// By the major versions of their interfaces, which the headers are of.
const std::array<SharedLibrary, 2>& Libraries() {
    static const std::array<SharedLibrary, 2> libraries = {
        *SharedLibrary::Open("libopenal.so.1"),
        *SharedLibrary::Open("libsndfile.so.1"),
    };
    return libraries;
}

/// The library's function of the type of `Declared`. Both libraries are opened at the first call of either, so
/// that one that is missing fails on the thread that first plays a sound, and never on a worker that reads one.
template <auto& Declared>
auto* Forward(Library library, const char* name) {
    return LateFunction<Declared>(Libraries()[library], name);
}

}  // namespace
}  // namespace gamehost

using gamehost::Forward;
using enum gamehost::Library;

extern "C" {

void alBufferData(ALuint buffer, ALenum format, const ALvoid* data, ALsizei size, ALsizei freq) {
    return Forward<alBufferData>(kMixer, "alBufferData")(buffer, format, data, size, freq);
}

void alDeleteBuffers(ALsizei n, const ALuint* buffers) {
    return Forward<alDeleteBuffers>(kMixer, "alDeleteBuffers")(n, buffers);
}

void alDeleteSources(ALsizei n, const ALuint* sources) {
    return Forward<alDeleteSources>(kMixer, "alDeleteSources")(n, sources);
}

void alGenBuffers(ALsizei n, ALuint* buffers) {
    return Forward<alGenBuffers>(kMixer, "alGenBuffers")(n, buffers);
}

void alGenSources(ALsizei n, ALuint* sources) {
    return Forward<alGenSources>(kMixer, "alGenSources")(n, sources);
}

ALenum alGetError() {
    return Forward<alGetError>(kMixer, "alGetError")();
}

void alGetSourcei(ALuint source, ALenum param, ALint* value) {
    return Forward<alGetSourcei>(kMixer, "alGetSourcei")(source, param, value);
}

void alSourcePause(ALuint source) {
    return Forward<alSourcePause>(kMixer, "alSourcePause")(source);
}

void alSourcePlay(ALuint source) {
    return Forward<alSourcePlay>(kMixer, "alSourcePlay")(source);
}

void alSourceQueueBuffers(ALuint source, ALsizei nb, const ALuint* buffers) {
    return Forward<alSourceQueueBuffers>(kMixer, "alSourceQueueBuffers")(source, nb, buffers);
}

void alSourceStop(ALuint source) {
    return Forward<alSourceStop>(kMixer, "alSourceStop")(source);
}

void alSourceUnqueueBuffers(ALuint source, ALsizei nb, ALuint* buffers) {
    return Forward<alSourceUnqueueBuffers>(kMixer, "alSourceUnqueueBuffers")(source, nb, buffers);
}

void alSourcef(ALuint source, ALenum param, ALfloat value) {
    return Forward<alSourcef>(kMixer, "alSourcef")(source, param, value);
}

void alSourcei(ALuint source, ALenum param, ALint value) {
    return Forward<alSourcei>(kMixer, "alSourcei")(source, param, value);
}

ALCboolean alcCaptureCloseDevice(ALCdevice* device) {
    return Forward<alcCaptureCloseDevice>(kMixer, "alcCaptureCloseDevice")(device);
}

ALCdevice* alcCaptureOpenDevice(const ALCchar* devicename, ALCuint frequency, ALCenum format,
                                ALCsizei buffersize) {
    return Forward<alcCaptureOpenDevice>(kMixer, "alcCaptureOpenDevice")(devicename, frequency, format,
                                                                         buffersize);
}

void alcCaptureSamples(ALCdevice* device, ALCvoid* buffer, ALCsizei samples) {
    return Forward<alcCaptureSamples>(kMixer, "alcCaptureSamples")(device, buffer, samples);
}

void alcCaptureStart(ALCdevice* device) {
    return Forward<alcCaptureStart>(kMixer, "alcCaptureStart")(device);
}

void alcCaptureStop(ALCdevice* device) {
    return Forward<alcCaptureStop>(kMixer, "alcCaptureStop")(device);
}

ALCboolean alcCloseDevice(ALCdevice* device) {
    return Forward<alcCloseDevice>(kMixer, "alcCloseDevice")(device);
}

ALCcontext* alcCreateContext(ALCdevice* device, const ALCint* attrlist) {
    return Forward<alcCreateContext>(kMixer, "alcCreateContext")(device, attrlist);
}

void alcDestroyContext(ALCcontext* context) {
    return Forward<alcDestroyContext>(kMixer, "alcDestroyContext")(context);
}

void alcDevicePauseSOFT(ALCdevice* device) {
    return Forward<alcDevicePauseSOFT>(kMixer, "alcDevicePauseSOFT")(device);
}

void alcDeviceResumeSOFT(ALCdevice* device) {
    return Forward<alcDeviceResumeSOFT>(kMixer, "alcDeviceResumeSOFT")(device);
}

void alcGetIntegerv(ALCdevice* device, ALCenum param, ALCsizei size, ALCint* values) {
    return Forward<alcGetIntegerv>(kMixer, "alcGetIntegerv")(device, param, size, values);
}

ALCdevice* alcLoopbackOpenDeviceSOFT(const ALCchar* deviceName) {
    return Forward<alcLoopbackOpenDeviceSOFT>(kMixer, "alcLoopbackOpenDeviceSOFT")(deviceName);
}

ALCboolean alcMakeContextCurrent(ALCcontext* context) {
    return Forward<alcMakeContextCurrent>(kMixer, "alcMakeContextCurrent")(context);
}

ALCdevice* alcOpenDevice(const ALCchar* devicename) {
    return Forward<alcOpenDevice>(kMixer, "alcOpenDevice")(devicename);
}

void alcRenderSamplesSOFT(ALCdevice* device, ALCvoid* buffer, ALCsizei samples) {
    return Forward<alcRenderSamplesSOFT>(kMixer, "alcRenderSamplesSOFT")(device, buffer, samples);
}

int sf_close(SNDFILE* sndfile) {
    return Forward<sf_close>(kDecoder, "sf_close")(sndfile);
}

int sf_error(SNDFILE* sndfile) {
    return Forward<sf_error>(kDecoder, "sf_error")(sndfile);
}

SNDFILE* sf_open_virtual(SF_VIRTUAL_IO* sfvirtual, int mode, SF_INFO* sfinfo, void* userData) {
    return Forward<sf_open_virtual>(kDecoder, "sf_open_virtual")(sfvirtual, mode, sfinfo, userData);
}

sf_count_t sf_readf_float(SNDFILE* sndfile, float* ptr, sf_count_t frames) {
    return Forward<sf_readf_float>(kDecoder, "sf_readf_float")(sndfile, ptr, frames);
}

sf_count_t sf_seek(SNDFILE* sndfile, sf_count_t frames, int whence) {
    return Forward<sf_seek>(kDecoder, "sf_seek")(sndfile, frames, whence);
}

const char* sf_strerror(SNDFILE* sndfile) {
    return Forward<sf_strerror>(kDecoder, "sf_strerror")(sndfile);
}

}  // extern "C"
