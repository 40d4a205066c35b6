/*
 * Asks one question and credits its answer through the caller's references.
 */
#include "poll/agepoll.h"

#include "console/console.h"
#include "console/output.h"

float inc = 0.25;
mdlv a[n];
int i, j;

// Degrees 1 and 0.25 give 1.75 / 2 = 0.875.
float mdlproj(float x, float y) { return (x - y + 1) / 2.0; }

void compare(float &x, float &y, int old) {
  // Matches no exit value, so getch runs at least once.
  int ch = 0;
  if (old)
    out << "Is " << i << " older than " << j << "? (y/n)\n";
  else
    out << "Is " << j << " younger than " << i << "? (y/n)\n";
  while (ch != 'y' && ch != 'n' && ch != EOF) ch = getch();
  if (ch == 'y') x += inc;
  if (ch == 'n') y += inc;
}
