// The engine tests' offscreen target (a hidden OpenGL window and an engine drawing into it), built
// into this program as well for the screens' pictures.
#include "tests/engine/render/offscreen_target.cpp"
