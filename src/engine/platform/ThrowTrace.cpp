#include "engine/platform/ThrowTrace.hpp"

#define BACKWARD_HAS_DW 1
#include <backward.hpp>

#include <dlfcn.h>
#include <execinfo.h>

#include <array>

namespace engine {
namespace {

constexpr int kMaxFrames = 48;
/// Longer names are template noise.
constexpr std::size_t kMaxNameLength = 160;

thread_local std::array<void*, kMaxFrames> t_frames;
thread_local int t_frameCount = 0;

std::string describe(const backward::ResolvedTrace& frame) {
    const bool named = !frame.object_function.empty();
    std::string line = "  at " + (named ? frame.object_function.substr(0, kMaxNameLength) : frame.object_filename);
    if (const std::string& file = frame.source.filename; !file.empty()) {
        line += " (" + file.substr(file.rfind('/') + 1) + ":" + std::to_string(frame.source.line) + ")";
    }
    return line + "\n";
}

} // namespace

/// Takes the place of the C++ runtime's entry for `throw`, because by the time an exception is caught its stack is
/// gone. Only addresses are noted here; names are looked up when somebody asks.
[[noreturn]] void noteAndThrow(void* exception, void* type, void (*destroy)(void*)) __asm__("__cxa_throw");

void noteAndThrow(void* exception, void* type, void (*destroy)(void*)) {
    static const auto runtimeThrow = reinterpret_cast<decltype(&noteAndThrow)>(dlsym(RTLD_NEXT, "__cxa_throw"));
    t_frameCount = backtrace(t_frames.data(), kMaxFrames);
    // The trace starts at the thrower, whatever lies between it and `backtrace`.
    const auto end = t_frames.begin() + t_frameCount;
    if (const auto thrower = std::find(t_frames.begin(), end, __builtin_return_address(0)); thrower != end) {
        t_frameCount =
            static_cast<int>(std::shift_left(t_frames.begin(), end, thrower - t_frames.begin()) - t_frames.begin());
    }
    runtimeThrow(exception, type, destroy);
    std::abort();
}

std::string traceOfLastThrow() {
    // With this set, libdw would ask a server for missing debug information, and the game opens no connection.
    unsetenv("DEBUGINFOD_URLS");
    // Kept, because reading the debug information is slow and one fault may repeat in every frame.
    static backward::TraceResolver resolver;
    const std::vector frames(t_frames.begin(), t_frames.begin() + t_frameCount);
    std::string trace;
    for (void* returnAddress : frames) {
        // One byte back lies the call itself.
        trace += describe(resolver.resolve(backward::Trace(static_cast<char*>(returnAddress) - 1, 0)));
    }
    return trace;
}

} // namespace engine
