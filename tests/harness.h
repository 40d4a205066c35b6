// What the poll writes, and ways to run the real program: with its standard streams redirected,
// or at a pseudo-terminal.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <utility>

extern const std::string banner;    // the two lines before the first question
extern const char *const asked[20]; // the twenty questions, in the order they come
extern const std::string foot;      // the rule and the closing prompt

// One table row: person, Linear Old, Linear Young and Projection (old), as printed.
std::string row(int person, const char *x, const char *y, const char *projection);

// y to every older question, n to every younger one: persons ranked 0 oldest to 4 youngest,
// and the rows that gives.
extern const std::string ranked;
extern const std::string rankedrows[5];

// The whole text of a poll that showed `questions` questions and then these rows.
std::string dialogue(int questions, const std::string (&rows)[5]);

// Text with every line end as CR LF, as a terminal shows it and as Windows writes it.
std::string crlf(const std::string &lines);

// Text with the line ends that the program under test writes into a file: CR LF on Windows.
std::string text(const std::string &lines);

struct outcome {
  std::string out, err;
  int status; // as waitpid gives it
};

constexpr int closed = -1;

// Runs agepoll, or a foreign program under its runner (Wine, qemu), with these
// descriptors as standard input and output (closed: no descriptor at all; for output, closed
// means a file read back into out); standard error is read back.
outcome agepoll(int in, int out = closed);

// Runs agepoll with standard input a pipe that holds `input` and then ends.
outcome agepoll(const std::string &input);

constexpr int patience = 30000; // ms to wait for the program, Wine's start too, before failing

// Whether `done` comes true within patience, asked every 10 ms.
bool eventually(const std::function<bool()> &done);

// fork(), with a failure recorded as the test's: -1 is never a process to wait for or signal.
pid_t child();

// In the child: the program on the terminal `slave` as its standard streams, or with standard
// output `out` instead, started with the signal `ignored` (if any) ignored, as its caller may do.
[[noreturn]] void exec_on(int slave, int ignored, int out = -1);

// Whether the child ends by itself within patience, with its wait status; if not, it is killed.
bool endsalone(pid_t pid, int &status);

// Appends what `fd` gives within ms to `into`; false if it gives nothing.
bool readsome(int fd, int ms, std::string &into);

// A pseudo-terminal of rows x cols in its default modes; the test keeps the slave side open to
// read them.
struct terminal {
  static constexpr int rows = 40, cols = 80; // the whole poll fits without scrolling
  int master = -1, slave = -1;
  termios found{};
  std::string seen;  // everything written to the terminal so far
  size_t cursor = 0; // how much of it the test has awaited

  terminal();
  ~terminal();
  // The program as a session of its own, leading it with this terminal as its controlling one;
  // -1, with the failure recorded, when it cannot be started.
  pid_t start(int ignored = 0, int out = -1);
  // Reads what the program writes until `text` comes next, or the program keeps silent too long.
  ::testing::AssertionResult await(const std::string &text);
  bool readsome(int ms); // what the program writes within ms, added to seen; false if nothing
  ::testing::AssertionResult type(const std::string &keys);
  // Whether the program ends within patience, with its wait status and all it wrote read; if
  // not, it is killed, and the failure shows what it had written.
  ::testing::AssertionResult ends(pid_t pid, int &status);
  bool asfound();                              // whether the terminal's modes are as found
  bool taken() { return waitmodes(false); }    // waits until the program has set its own modes
  bool givenback() { return waitmodes(true); } // waits until they are as found: Wine is late
  bool waitmodes(bool found);
};

#ifdef HAVE_VTERM
struct VTerm;
struct VTermScreen;

// The screen that a terminal emulator (libvterm) draws from what reaches the terminal.
struct screen {
  terminal &t;
  VTerm *vt;
  VTermScreen *vs;
  size_t fed = 0; // how much of what the terminal has seen is drawn

  explicit screen(terminal &t);
  ~screen();
  std::string text(); // its rows down to the last that is not blank, each with a line end
  // Reads what the program writes until the screen shows exactly `lines`, or it keeps silent
  // too long.
  ::testing::AssertionResult shows(const std::string &lines);
  std::pair<int, int> cursor(); // row and column, from 0
  // Reads what the program writes until the cursor stands at `place`, or it keeps silent too long:
  // a line's text may be drawn a read before the line end that moves the cursor on.
  ::testing::AssertionResult at(std::pair<int, int> place);
};
#endif
