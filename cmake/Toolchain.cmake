option(KELVORA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Option structs are filled with designated initializers that leave the rest at their defaults.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 raises both falsely inside std::string and std::optional when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(KELVORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Otherwise ccache would keep nothing that uses a precompiled header, or would hash that anew for every source.
    # Paths below the source folder are hashed relative to it, and the debug information names none, so a second
    # checkout reuses the first one's objects.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_INODECACHE=1
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
    add_compile_options(-fdebug-prefix-map=${CMAKE_SOURCE_DIR}=. -fno-working-directory)
endif()

# kelvora_precompile(<target> [<more headers>...])
#
# Parsing the standard library takes half of a small source's time, so it is done once for the target. Our own headers
# stay out: they would hide missing includes, and a change to any of them would compile the whole target again.
function(kelvora_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <any> <array> <cmath> <filesystem> <functional> <map> <memory> <numbers> <optional> <set> <span>
        <stdexcept> <string> <string_view> <typeindex> <utility> <variant> <vector> ${ARGN})
    if(CCACHE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -fpch-preprocess)
    endif()
endfunction()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

if(KELVORA_SANITIZE)
    add_library(sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerOptions.cpp)
    link_libraries(sanitizer_options)
endif()
