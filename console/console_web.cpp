// Web console: the page's screen and keys. A key the page has at hand is taken at once; only
// when it has none is the program suspended (not the page) until it has, so that the browser
// stays responsive and a link's keys are fed without a suspension each.
#include "console/console.h"
#include "console/output.h"

#include <emscripten.h>

// web/program.js gives these to the program when it starts it; the rest of what passes between
// the two is listed in BUILDING.md, "The page and the program".
EM_JS(void, pageclear, (), { Module.clear(); });
EM_JS(int, pagekeynow, (), { return Module.keynow(); }); // a key at hand, or -1 for none
EM_ASYNC_JS(int, pagekey, (), { return await Module.key(); });

void conopen() { outopen(true); } // a person always watches a page

void clrscr() {
  out.flush(); // text written before the clear is cleared with the rest
  pageclear();
}

int getch() {
  if (!outwait()) return EOF; // nobody would see what the key answers
  int key = pagekeynow();
  return key >= 0 ? key : pagekey();
}

bool inputended() { return false; } // a page gives keys for as long as it is open
