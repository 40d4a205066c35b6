// How output leaves the program, alike on every platform; the consoles' own, not the poll's.
#pragma once

void outopen(bool watched); // fully buffered; when watched, passed on before every wait for a key
bool outwait();             // before a wait: false when output can no longer be written

// Standard output and error, into which the poll writes its literals and numbers one after
// another, each number as the standard streams write it by default: std::cout and std::cerr,
// except in the page, which would otherwise send iostreams and their locales to every phone for
// the sake of five persons' numbers.
#ifdef __EMSCRIPTEN__
struct stream {
  int fd; // 1 or 2
  stream &operator<<(const char *text);
  stream &operator<<(int number);
  stream &operator<<(double number); // a float too, promoted as the standard streams promote it
  stream &flush();
  explicit operator bool() const { return true; } // a page takes all that it is given
};
extern stream out, err;
#else
#include <iostream>
inline std::ostream &out = std::cout, &err = std::cerr;
#endif
