// Linked into every program of a sanitizer build: libraries opened at run time are never closed.
// The graphics driver (Mesa's llvmpipe and the LLVM it loads, EGL) and SDL's video back ends are
// such libraries, and LeakSanitizer looks for leaks as the process exits. Once a library is
// unloaded, everything its globals still held reads as leaked, and its frames show as "<unknown
// module>", which no suppression can name; kept loaded, its memory is still reachable and what
// is left to report names its library.
extern "C" {
int trickster_keep_loaded_modules = 1;  // what the link asks for, to take this file in
int dlclose(void* /*handle*/) { return 0; }
}
