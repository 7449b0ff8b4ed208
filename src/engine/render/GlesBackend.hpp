#pragma once

#include "engine/render/Backend.hpp"

#include <memory>

namespace engine {

/// Draws with the OpenGL ES 3 context that is current, which needs 8 stencil bits and must outlive the backend.
/// The shaders are read through `Files`; throws when one is missing or does not compile.
std::unique_ptr<Backend> makeGlesBackend();

} // namespace engine
