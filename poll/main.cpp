#include "console/console.h"
#include "console/output.h"
#include "poll/agepoll.h"

#include <cerrno>
#include <cstring>

static const char rule[] =
    "__________________________________________________________________________\n";

// Asks every ordered pair once; false when input or output ends before the last answer.
static bool interview() {
  for (i = 0; i < n; i++)
    for (j = 0; j < n; j++) {
      if (i < j) compare(a[i].x, a[j].x, 1);
      if (i > j) compare(a[j].y, a[i].y, 0);
      if (inputended() || !out) return false;
    }
  return true;
}

static void table() {
  out << rule << "Number   Linear Old   Linear Young   Multidimensional   Projection (old)\n"
      << rule;
  for (i = 0; i < n; i++)
    out << i << "         " << a[i].x << "             " << a[i].y << "             (" << a[i].x
        << "," << a[i].y << ")             " << mdlproj(a[i].x, a[i].y) << "\n";
  out << rule << "Press any key to finish...\n";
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
  out << "Simple example using Multidimensional Logic\n"
      << "Velthorpe\n\n";
  bool complete = interview();
  table();
  if (complete && out) getch(); // the final key; its own end of input is a normal end
  if (!out.flush()) {
    int code = errno;
    err << "agepoll: cannot write standard output" << (code ? ": " : "")
        << (code ? std::strerror(code) : "") << "\n";
    return 2;
  }
  if (!complete) {
    err << "agepoll: input ended after " << answers() << " of " << n * (n - 1) << " answers\n";
    return 1;
  }
  return 0;
}
