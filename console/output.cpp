#include "console/output.h"

#include <cstdio>
#include <iostream>

// A whole poll is about 1.2 KB, so a redirected run leaves in one write. 4096 is PIPE_BUF on
// Linux too: a flush into a pipe arrives in one piece.
static char buf[4096];
static bool watched; // standard input or output is a terminal: a person reads as it goes

void outopen(bool w) {
  watched = w;
  std::setvbuf(stdout, buf, _IOFBF, sizeof buf);
}

// What has been written reaches the person before the program waits for their key.
bool outwait() {
  if (watched) std::cout.flush();
  return bool(std::cout);
}
