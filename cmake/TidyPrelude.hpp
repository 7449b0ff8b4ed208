// Stands before every source when clang-tidy reads it, and is no part of any build.
#pragma once

// Clang 14 cannot compile the standard library's own.
#if !__has_builtin(__builtin_source_location)
namespace std {
struct source_location {
    static source_location current();
    const char* file_name() const;
    unsigned line() const;
};
} // namespace std
#endif
