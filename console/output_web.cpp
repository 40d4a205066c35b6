// How output leaves the program in the page: standard output kept until the program waits, and
// standard error as it comes, each handed to the page (web/program.js).
#include "console/output.h"

#include <cstdio>
#include <cstring>
#include <emscripten.h>

EM_JS(void, pagewrite, (int fd, const char *text, int length),
      { Module.write(fd, HEAPU8.subarray(text, text + length)); });

stream out{1}, err{2};

static char buf[4096];
static int size;
static bool watched;

static void put(int fd, const char *text, int length) {
  if (fd != 1) return pagewrite(fd, text, length); // unbuffered, as standard error always is
  if (size + length > int(sizeof buf)) out.flush();
  if (length > int(sizeof buf)) return pagewrite(fd, text, length);
  std::memcpy(buf + size, text, length);
  size += length;
}

stream &stream::operator<<(const char *text) {
  put(fd, text, std::strlen(text));
  return *this;
}

// The standard streams write a number by the C library's formats, as here: an int as %d, a
// double with their default precision of 6 and neither fixed nor scientific, as %g.
stream &stream::operator<<(int number) {
  char text[16];
  put(fd, text, std::snprintf(text, sizeof text, "%d", number));
  return *this;
}
stream &stream::operator<<(double number) {
  char text[32];
  put(fd, text, std::snprintf(text, sizeof text, "%g", number));
  return *this;
}

stream &stream::flush() {
  if (fd == 1 && size) pagewrite(fd, buf, size); // standard error keeps nothing back
  if (fd == 1) size = 0;
  return *this;
}

void outopen(bool w) { watched = w; }

bool outwait() {
  if (watched) out.flush(); // what has been written reaches the person before their key
  return true;
}
