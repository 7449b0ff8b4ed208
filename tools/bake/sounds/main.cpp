/*
 * Bakes a folder of sound recipes from the command line, and ends with 0 on success, 1 on an
 * exception and 2 on wrong arguments.
 */
#include "Baker.hpp"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: bake-sounds SOUND_FONT RECIPE_FOLDER OUTPUT_FOLDER MEMORY_FOLDER\n", stderr);
        return 2;
    }
    try {
        std::printf("baked %d sounds\n", bake::sounds::Baker(argv[1]).bakeFolder(argv[2], argv[3], argv[4]));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
