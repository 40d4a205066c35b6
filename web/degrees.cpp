// What the page reads of the running poll: its size, and each person's two degrees and their
// projection, as the program holds them; and the top of its heap, below which all that a run
// writes lies. Linked into the page's program alone.
#include "poll/agepoll.h"

#include <cmath>
#include <cstdint>
#include <emscripten.h>
#include <unistd.h>

static bool person(int k) { return k >= 0 && k < n; }

extern "C" {
EMSCRIPTEN_KEEPALIVE int persons() { return n; }
EMSCRIPTEN_KEEPALIVE int questions() { return n * (n - 1); } // every ordered pair, once
EMSCRIPTEN_KEEPALIVE float oldof(int k) { return person(k) ? a[k].x : NAN; }
EMSCRIPTEN_KEEPALIVE float youngof(int k) { return person(k) ? a[k].y : NAN; }
EMSCRIPTEN_KEEPALIVE float projectionof(int k) { return person(k) ? mdlproj(a[k].x, a[k].y) : NAN; }
// The data, the stack and the heap lie below it, in this order, and the heap only grows.
EMSCRIPTEN_KEEPALIVE std::uintptr_t heaptop() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }
}
