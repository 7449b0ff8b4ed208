#pragma once

#include "engine/audio/Audio.hpp"
#include "engine/audio/Wave.hpp"

#include <utility>

namespace engine {

/// One wave sounding on a `Speaker`, for as long as this is kept. An empty channel ignores everything.
class Channel {
public:
    Channel() = default;
    explicit Channel(unsigned source) : _source(source) {}
    Channel(Channel&& other) noexcept : _source(std::exchange(other._source, 0)) {}
    Channel& operator=(Channel&& other) noexcept {
        std::swap(_source, other._source);
        return *this;
    }
    ~Channel();

    void setGain(double gain) const;
    void seek(double seconds) const;

private:
    unsigned _source = 0;
};

/// The OpenAL device: all that the engine knows of the sound library is behind this class and `Channel`.
class Speaker {
public:
    /// Nothing for `AudioOutput::None`, or when the output cannot be opened.
    static std::unique_ptr<Speaker> open(AudioOutput output);
    ~Speaker();

    /// False once the device has gone: a sound server stopped, or a headset was unplugged. It never comes back.
    bool connected() const;

    /// Copies the samples, after which the wave no longer needs them. The wave must outlive the speaker.
    void keep(const Wave& wave);
    /// Sounds a wave that is kept. The speaker must outlive the channel, which is empty when the mixer is full or
    /// the wave is not kept.
    Channel start(const Wave& wave, bool loop);
    /// Mixes the next frames of a loopback output.
    std::vector<float> render(int frames);

private:
    struct Device;
    explicit Speaker(std::unique_ptr<Device> device);

    std::unique_ptr<Device> _device;
    std::map<const Wave*, unsigned> _buffers;
};

} // namespace engine
