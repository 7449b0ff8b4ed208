#include "engine/audio/Speaker.hpp"

#include "engine/base/Log.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace engine {
namespace {

/// The kernel lists the sound cards here, or says that there are none.
bool hasSoundCard() {
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

/// Without a sound card only a sound server can play, and asking for the card directly fills the terminal with the
/// sound library's own complaints before it fails. A choice made by whoever starts the game stands.
void preferServerWithoutCard() {
    if (!hasSoundCard()) setenv("ALSOFT_DRIVERS", "pulse", 0);
}

constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_MONO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      Audio::kLoopbackRate,
                                      0};

} // namespace

Channel::~Channel() {
    if (_source) alDeleteSources(1, &_source);
}

void Channel::setGain(double gain) const {
    if (_source) alSourcef(_source, AL_GAIN, static_cast<float>(gain));
}

void Channel::seek(double seconds) const {
    if (_source) alSourcef(_source, AL_SEC_OFFSET, static_cast<float>(seconds));
}

struct Speaker::Device {
    bool loopback = false;
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

std::unique_ptr<Speaker> Speaker::open(AudioOutput output) {
    if (output == AudioOutput::None) return nullptr;
    auto device = std::make_unique<Device>();
    device->loopback = output == AudioOutput::Loopback;
    if (!device->loopback) preferServerWithoutCard();
    device->handle.reset(device->loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (device->handle) {
        device->context.reset(alcCreateContext(device->handle.get(), device->loopback ? kLoopbackFormat : nullptr));
    }
    if (!device->context || !alcMakeContextCurrent(device->context.get())) {
        log::warning("no sound device: playing silently");
        return nullptr;
    }
    return std::unique_ptr<Speaker>(new Speaker(std::move(device)));
}

Speaker::Speaker(std::unique_ptr<Device> device) : _device(std::move(device)) {}

Speaker::~Speaker() {
    for (const auto& [wave, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

void Speaker::keep(const Wave& wave) {
    ALuint& buffer = _buffers[&wave];
    alGenBuffers(1, &buffer);
    alBufferData(buffer, wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave.samples.data(),
                 static_cast<ALsizei>(wave.samples.size() * sizeof(std::int16_t)), wave.rate);
}

Channel Speaker::start(const Wave& wave, bool loop) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (!source) return {};
    alSourcei(source, AL_BUFFER, static_cast<ALint>(_buffers.at(&wave)));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(source);
    return Channel(source);
}

std::vector<float> Speaker::render(int frames) {
    if (!_device->loopback) return {};
    std::vector<float> samples(static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(_device->handle.get(), samples.data(), frames);
    return samples;
}

} // namespace engine
