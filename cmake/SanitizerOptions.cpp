// Graphics drivers and the display libraries beneath them leak at exit. Their leaks are suppressed; the check stays on.
extern "C" {

const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:libgallium\n"
           "leak:libglapi\n"
           "leak:libEGL\n"
           "leak:libGLX\n"
           "leak:libLLVM\n"
           "leak:libX11\n"
           "leak:libdbus\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Keeps the drivers loaded: the leaks of an unloaded library cannot be told by its name.
int dlclose(void*) {
    return 0;
}
}
