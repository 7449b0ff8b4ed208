#pragma once

#include "engine/base/Installed.hpp"

namespace duredirodoz {

/// The kind of device that the game takes itself to run on.
class Device : public engine::Installed<Device> {
public:
    enum class Kind { Handheld, Ios, Desktop };

    explicit Device(Kind kind) : _kind(kind) {}

    static bool is(Kind kind) { return (find() ? get()._kind : Kind::Handheld) == kind; }

private:
    Kind _kind;
};

/// True on a desktop computer.
inline bool ismac() {
    return Device::is(Device::Kind::Desktop);
}

} // namespace duredirodoz
