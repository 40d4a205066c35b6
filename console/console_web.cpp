// Web console: the page's screen and keys. The program is suspended, not the page, while it
// awaits a key, so the browser stays responsive.
#include "console/console.h"
#include "console/output.h"

#include <emscripten.h>
#include <iostream>

// The page's terminal (web/terminal.js) gives these to the program when it starts it; the rest of
// what passes between the two is listed in BUILDING.md, "The page and the program".
EM_JS(void, pageclear, (), { Module.clear(); });
EM_ASYNC_JS(int, pagekey, (), { return await Module.key(); });

void conopen() { outopen(true); } // a person always watches a page

void clrscr() {
  std::cout.flush(); // text written before the clear is cleared with the rest
  pageclear();
}

int getch() {
  if (!outwait()) return EOF; // nobody would see what the key answers
  return pagekey();
}

bool inputended() { return false; } // a page gives keys for as long as it is open
