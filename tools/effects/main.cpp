// check-effects FILE...: reads particle and bone files as the game would, and names every one that is malformed.

#include "engine/particles/ParticleEffect.hpp"
#include "engine/skeleton/SkeletonData.hpp"

#include <fstream>
#include <iostream>
#include <iterator>

namespace {

void check(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + ": cannot be read");
    const std::string text(std::istreambuf_iterator<char>(file), {});
    if (path.ends_with(".plist"))
        engine::ParticleEffect::parse(text, path);
    else
        engine::SkeletonData::parse(text, path);
}

} // namespace

int main(int argc, char** argv) {
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        try {
            check(argv[i]);
        } catch (const std::exception& fault) {
            std::cerr << "error: " << fault.what() << '\n';
            status = 1;
        }
    }
    return status;
}
