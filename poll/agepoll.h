// The age poll: five persons, each with a degree of being old and a degree of being young,
// filled by twenty yes-or-no questions on pairs of persons.
#pragma once

#include <limits>

static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4,
              "the degrees are 32-bit IEEE floats, in which every value of the poll is exact");

// One person's age in two dimensions; the two degrees grow independently of each other.
struct mdlv {
  float x; // degree of being old
  float y; // degree of being young
  mdlv() : x(0), y(0) {}
};

constexpr int n = 5; // persons, numbered 0 to n - 1
extern float inc;    // credit of one answer: 1 / (n - 1), as each person stands in n - 1 pairs
extern mdlv a[n];    // a[k] is person k's value
extern int i, j;     // the driver's loop counters, which also name the persons of a question

// The value on one scale of oldness from 0 (young only) to 1 (old only).
float mdlproj(float x, float y);

// Asks whether person i is older than j (old != 0) or j younger than i (old == 0), waits for y or
// n and credits inc to x on y, to y on n. At the end of input it returns with nothing credited.
void compare(float &x, float &y, int old);
