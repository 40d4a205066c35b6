// What the poll writes, and a way to run the real program with its standard streams set up.
#pragma once

#include <string>

extern const std::string banner;    // the two lines before the first question
extern const char *const asked[20]; // the twenty questions, in the order they come
extern const std::string foot;      // the rule and the closing prompt

// One table row: person, Linear Old, Linear Young and Projection (old), as printed.
std::string row(int person, const char *x, const char *y, const char *projection);

// y to every older question, n to every younger one: persons ranked 0 oldest to 4 youngest,
// and the rows that gives.
extern const std::string ranked;
extern const std::string rankedrows[5];

// Text with every line end as CR LF, as a terminal shows it and as Windows writes it.
std::string crlf(const std::string &lines);

// Text with the line ends that the program under test writes into a file: CR LF on Windows.
std::string text(const std::string &lines);

// The whole output of a poll that showed `questions` questions and then these rows, as written
// into a file.
std::string dialogue(int questions, const std::string (&rows)[5]);

struct outcome {
  std::string out, err;
  int status; // as waitpid gives it
};

constexpr int closed = -1;

// Runs agepoll, or when so built the Windows program under RUNNER, with these descriptors as
// standard input and output (closed: no descriptor at all; for output, closed means a file read
// back into out); standard error is read back.
outcome agepoll(int in, int out = closed);

// Runs agepoll with standard input a pipe that holds `input` and then ends.
outcome agepoll(const std::string &input);
