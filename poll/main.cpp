#include "console/console.h"
#include "poll/agepoll.h"

#include <cerrno>
#include <cstring>
#include <iostream>

static const char rule[] =
    "__________________________________________________________________________\n";

// Asks every ordered pair once; false when input or output ends before the last answer.
static bool interview() {
  for (i = 0; i < n; i++)
    for (j = 0; j < n; j++) {
      if (i < j) compare(a[i].x, a[j].x, 1);
      if (i > j) compare(a[j].y, a[i].y, 0);
      if (inputended() || !std::cout) return false;
    }
  return true;
}

static void table() {
  std::cout << rule << "Number   Linear Old   Linear Young   Multidimensional   Projection (old)\n"
            << rule;
  for (i = 0; i < n; i++)
    std::cout << i << "         " << a[i].x << "             " << a[i].y << "             ("
              << a[i].x << "," << a[i].y << ")             " << mdlproj(a[i].x, a[i].y) << "\n";
  std::cout << rule << "Press any key to finish...\n";
}

// Every answer credits exactly one degree with inc, so the table itself counts the answers.
static int answers() {
  float sum = 0;
  for (const mdlv &v : a) sum += v.x + v.y;
  return int(sum / inc);
}

int main() {
  conopen();
  clrscr();
  std::cout << "Simple example using Multidimensional Logic\n"
            << "Velthorpe\n\n";
  bool complete = interview();
  table();
  if (complete && std::cout) getch(); // the final key; its own end of input is a normal end
  if (!std::cout.flush()) {
    int err = errno;
    std::cerr << "agepoll: cannot write standard output" << (err ? ": " : "")
              << (err ? std::strerror(err) : "") << "\n";
    return 2;
  }
  if (!complete) {
    std::cerr << "agepoll: input ended after " << answers() << " of " << n * (n - 1)
              << " answers\n";
    return 1;
  }
  return 0;
}
