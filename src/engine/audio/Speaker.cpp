#include "engine/audio/Speaker.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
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

/// Where the sound server listens, if that is a local socket: a PipeWire server listens there too.
std::optional<std::string> serverSocket() {
    if (const char* server = std::getenv("PULSE_SERVER")) {
        const std::string_view address = server;
        if (!address.starts_with("unix:")) return std::nullopt;
        return std::string(address.substr(5));
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime ? std::optional(std::string(runtime) + "/pulse/native") : std::nullopt;
}

/// The sound library gives up on a sound server for good if there is none at the first try, so while only a server
/// can play, it is not asked before one is there.
bool serverMayBeThere() {
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    const auto socketPath = serverSocket();
    if (!drivers || std::string_view(drivers) != "pulse" || !socketPath) return true;
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    if (socketPath->size() >= sizeof address.sun_path) return true;
    std::ranges::copy(*socketPath, address.sun_path);
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return true;
    const bool answers = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return answers;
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
    /// Whether the library can tell that the device has gone.
    bool watched = false;
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

std::unique_ptr<Speaker> Speaker::open(AudioOutput output) {
    if (output == AudioOutput::None) return nullptr;
    auto device = std::make_unique<Device>();
    device->loopback = output == AudioOutput::Loopback;
    if (!device->loopback) {
        preferServerWithoutCard();
        if (!serverMayBeThere()) return nullptr;
    }
    device->handle.reset(device->loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (device->handle) {
        device->context.reset(alcCreateContext(device->handle.get(), device->loopback ? kLoopbackFormat : nullptr));
    }
    if (!device->context || !alcMakeContextCurrent(device->context.get())) return nullptr;
    device->watched = !device->loopback && alcIsExtensionPresent(device->handle.get(), "ALC_EXT_disconnect");
    return std::unique_ptr<Speaker>(new Speaker(std::move(device)));
}

bool Speaker::connected() const {
    if (!_device->watched) return true;
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(_device->handle.get(), ALC_CONNECTED, 1, &connected);
    return connected != ALC_FALSE;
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
    const auto buffer = _buffers.find(&wave);
    if (buffer == _buffers.end()) return {};
    ALuint source = 0;
    alGenSources(1, &source);
    if (!source) return {};
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->second));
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
