#pragma once

#include "host/roles/RoleHead.hpp"

namespace kelvora::fracture {

/// The patient's head in a round window, cheering up as the treatment goes on.
class Onlooker : public engine::Sprite {
public:
    explicit Onlooker(const host::CastMember& patient);

    /// Takes on a face, with a bounce.
    void feel(host::Face face);

private:
    host::RoleHead& _head;
};

} // namespace kelvora::fracture
