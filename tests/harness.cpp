/*
 * Builds the text a poll should print and runs the real program, with redirected descriptors or on
 * a pseudo-terminal. Both ways fork, wire the standard streams in the child and meet in
 * exec_agepoll, which picks the program. The parent waits through endsalone, which kills a child
 * that outlasts patience. What a terminal receives collects in seen, where await and the emulated
 * screen each keep their own mark of how far they have got.
 */
#include "harness.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef HAVE_VTERM
#include <vterm.h>
#endif

static const std::string rule(74, '_');

const std::string banner = "Simple example using Multidimensional Logic\nVelthorpe\n\n";

// The order of two nested loops over i and j: the fifth question comes from i = 1, j = 0, and
// names j first because it is the smaller.
const char *const asked[20] = {
    "Is 0 older than 1? (y/n)\n",   "Is 0 older than 2? (y/n)\n",   "Is 0 older than 3? (y/n)\n",
    "Is 0 older than 4? (y/n)\n",   "Is 0 younger than 1? (y/n)\n", "Is 1 older than 2? (y/n)\n",
    "Is 1 older than 3? (y/n)\n",   "Is 1 older than 4? (y/n)\n",   "Is 0 younger than 2? (y/n)\n",
    "Is 1 younger than 2? (y/n)\n", "Is 2 older than 3? (y/n)\n",   "Is 2 older than 4? (y/n)\n",
    "Is 0 younger than 3? (y/n)\n", "Is 1 younger than 3? (y/n)\n", "Is 2 younger than 3? (y/n)\n",
    "Is 3 older than 4? (y/n)\n",   "Is 0 younger than 4? (y/n)\n", "Is 1 younger than 4? (y/n)\n",
    "Is 2 younger than 4? (y/n)\n", "Is 3 younger than 4? (y/n)\n",
};

// Must stay below rule, which it copies: objects in one file are initialised in the order they are
// defined.
const std::string foot = rule + "\nPress any key to finish...\n";

std::string row(int person, const char *x, const char *y, const char *projection) {
  const std::string nine(9, ' '), thirteen(13, ' ');
  return std::to_string(person) + nine + x + thirteen + y + thirteen + "(" + x + "," + y + ")" +
         thirteen + projection + "\n";
}

// Person 1 is older in three pairs, so x is 3 * 0.25 = 0.75; the n to "Is 0 younger than 1?" adds
// 0.25 to y, and the projection is (0.75 - 0.25 + 1) / 2 = 0.75.
const std::string ranked = "yyyynyyynnyynnnynnnn";
const std::string rankedrows[5] = {
    row(0, "1", "0", "1"),          row(1, "0.75", "0.25", "0.75"), row(2, "0.5", "0.5", "0.5"),
    row(3, "0.25", "0.75", "0.25"), row(4, "0", "1", "0"),
};

std::string dialogue(int questions, const std::string (&rows)[5]) {
  std::string lines = banner;
  for (int q = 0; q < questions; q++) lines += asked[q];
  lines += rule + "\nNumber   Linear Old   Linear Young   Multidimensional   Projection (old)\n" +
           rule + "\n";
  for (const std::string &r : rows) lines += r;
  return lines + foot;
}

std::string crlf(const std::string &lines) {
  std::string text;
  for (char c : lines) text += c == '\n' ? "\r\n" : std::string(1, c);
  return text;
}

// The program under test, as the command line names it (main, below).
static const char *program = AGEPOLL; // the one built beside the tests
static const char *runner = nullptr;  // what runs a foreign program: Wine, qemu
static bool crlftext = false;         // it writes text with CR LF, as the Windows program does

std::string text(const std::string &lines) { return crlftext ? crlf(lines) : lines; }

// The program under test, or another such as a package's, named by AGEPOLL_PROGRAM.
[[noreturn]] static void exec_agepoll() {
  // The variable wins over --program; set but empty, it counts as unset.
  const char *named = std::getenv("AGEPOLL_PROGRAM");
  const char *path = named && *named ? named : program;
  signal(SIGPIPE, SIG_DFL); // as a shell starts it, whatever this test process does with it
  if (runner) execlp(runner, runner, path, static_cast<char *>(nullptr));
  char name[] = "agepoll";
  char *argv[] = {name, nullptr}, *none[] = {nullptr};
  execve(path, argv, none); // it reads no environment, so it is given none
  // Not exit, which would run the exit handlers and flush the stdio buffers that fork copied from
  // the test process.
  _exit(127);
}

// agepoll_tests [gtest flags] [--program=PATH] [--runner=PATH] [--crlf]
int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has already removed the flags it knows from argv, so what is left must be ours.
  for (int k = 1; k < argc; k++) {
    std::string arg = argv[k];
    if (arg.rfind("--program=", 0) == 0)
      program = argv[k] + std::strlen("--program=");
    else if (arg.rfind("--runner=", 0) == 0)
      runner = argv[k] + std::strlen("--runner=");
    else if (arg == "--crlf")
      crlftext = true;
    else {
      std::fprintf(stderr, "agepoll_tests: unknown argument %s\n", argv[k]);
      return 2;
    }
  }
  return RUN_ALL_TESTS();
}

static std::string slurp(FILE *f) {
  std::string text;
  // The child wrote through a duplicate of this descriptor and so moved the shared file offset to
  // the end of its text.
  rewind(f);
  for (int c; (c = getc(f)) != EOF;) text += char(c);
  fclose(f);
  return text;
}

pid_t child() {
  pid_t pid = fork();
  if (pid < 0) ADD_FAILURE() << "fork: " << std::strerror(errno);
  return pid;
}

// Output goes to temporary files rather than pipes, because nothing is read until the child has
// ended and a full pipe would block it.
outcome agepoll(int in, int out) {
  FILE *outfile = out == closed ? tmpfile() : nullptr;
  FILE *errfile = tmpfile();
  pid_t pid = child();
  if (pid == 0) {
    if (in == closed)
      close(STDIN_FILENO);
    else
      dup2(in, STDIN_FILENO);
    dup2(outfile ? fileno(outfile) : out, STDOUT_FILENO);
    dup2(fileno(errfile), STDERR_FILENO);
    exec_agepoll();
  }
  outcome result = {"", "", -1};
  bool alone = endsalone(pid, result.status);
  if (outfile) result.out = slurp(outfile);
  result.err = slurp(errfile);
  // A failed fork has pid -1 and was already recorded by child, so it is not reported again as a
  // timeout.
  if (pid > 0 && !alone)
    ADD_FAILURE() << "agepoll still ran after " << patience << " ms and was killed; it wrote:\n"
                  << result.out << "\nand to standard error:\n"
                  << result.err;
  return result;
}

outcome agepoll(const std::string &input) {
  int p[2];
  if (pipe(p) != 0) return {"", "pipe failed", -1};
  // The pipe holds all of it at once: the inputs of the tests are far below its capacity.
  if (write(p[1], input.data(), input.size()) != ssize_t(input.size())) return {"", "short", -1};
  // Closed before the fork: a child that inherited the write end would hold its own input open and
  // never meet its end.
  close(p[1]);
  outcome result = agepoll(p[0]);
  close(p[0]);
  return result;
}

void exec_on(int slave, int ignored, int out) {
  // An ignored signal stays ignored across exec, while a handler would be reset; SIGPIPE alone is
  // set back to its default in exec_agepoll.
  if (ignored) signal(ignored, SIG_IGN);
  for (int fd = 0; fd < 3; fd++) dup2(fd == STDOUT_FILENO && out >= 0 ? out : slave, fd);
  // A descriptor of 0 to 2 is now a standard stream itself and must stay open.
  if (slave > 2) close(slave);
  if (out > 2) close(out);
  rlimit nocore = {0, 0};
  setrlimit(RLIMIT_CORE, &nocore); // SIGQUIT would leave a core file behind
  exec_agepoll();
}

bool eventually(const std::function<bool()> &done) {
  // With patience at 30000 this makes up to 3000 tries; time spent inside done is not counted.
  for (int waited = 0; waited < patience; waited += 10) {
    if (done()) return true;
    usleep(10000);
  }
  return false;
}

bool endsalone(pid_t pid, int &status) {
  // To kill, -1 means every process it may signal and 0 the caller's own group, so neither may get
  // that far.
  if (pid <= 0) return false;
  if (eventually([&] { return waitpid(pid, &status, WNOHANG) == pid; })) return true;
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0); // a killed process ends at once
  return false;
}

bool readsome(int fd, int ms, std::string &into) {
  pollfd p = {fd, POLLIN, 0};
  // A hang-up or an error also makes poll return 1; the read then fails or gives 0, and the caller
  // sees false, just as for silence.
  if (poll(&p, 1, ms) != 1) return false;
  char buf[4096];
  ssize_t got = read(fd, buf, sizeof buf);
  if (got <= 0) return false;
  into.append(buf, got);
  return true;
}

terminal::terminal() {
  winsize size = {rows, cols, 0, 0};
  // The modes are recorded before any program runs, as the reference for asfound.
  if (openpty(&master, &slave, nullptr, nullptr, &size) == 0) tcgetattr(slave, &found);
}

terminal::~terminal() {
  close(master);
  close(slave);
}

pid_t terminal::start(int ignored, int out) {
  pid_t pid = child();
  if (pid == 0) {
    // If the child kept a copy of the master side, closing it in the test would not hang up the
    // terminal.
    close(master);
    // Only a session leader without a controlling terminal can take one with TIOCSCTTY, so this
    // comes first.
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    exec_on(slave, ignored, out);
  }
  return pid;
}

::testing::AssertionResult terminal::await(const std::string &text) {
  for (;;) {
    size_t at = seen.find(text, cursor);
    if (at != std::string::npos) {
      // The next search starts behind this match, so awaiting the same text twice needs it to be
      // written twice.
      cursor = at + text.size();
      return ::testing::AssertionSuccess();
    }
    // Each piece of output starts the wait anew, so patience limits silence, not the whole time.
    if (!readsome(patience))
      return ::testing::AssertionFailure() << "never shown: " << text << "\nshown: " << seen;
  }
}

bool terminal::readsome(int ms) { return ::readsome(master, ms, seen); }

::testing::AssertionResult terminal::type(const std::string &keys) {
  // Keys pass through the terminal's current input modes: byte 3 raises SIGINT in the default
  // modes but arrives as a key once ISIG is off.
  if (write(master, keys.data(), keys.size()) == ssize_t(keys.size()))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "cannot type: " << std::strerror(errno);
}

::testing::AssertionResult terminal::ends(pid_t pid, int &status) {
  bool alone = endsalone(pid, status);
  // The test's open slave side keeps the master from reporting a hang-up, so 100 ms of silence
  // stands for the end.
  while (readsome(100)) {}
  if (alone) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "still running after " << patience << " ms, killed; shown: " << seen;
}

static bool samemodes(const termios &a, const termios &b) {
  if (a.c_iflag != b.c_iflag || a.c_oflag != b.c_oflag || a.c_cflag != b.c_cflag ||
      a.c_lflag != b.c_lflag || cfgetispeed(&a) != cfgetispeed(&b) ||
      cfgetospeed(&a) != cfgetospeed(&b))
    return false;
  for (int k = 0; k < NCCS; k++)
    if (a.c_cc[k] != b.c_cc[k]) return false;
  return true;
}

bool terminal::asfound() {
  termios now;
  return tcgetattr(slave, &now) == 0 && samemodes(now, found);
}

bool terminal::waitmodes(bool found) {
  // The parameter hides the member found here, but asfound still compares with the member.
  return eventually([&] { return asfound() == found; });
}

#ifdef HAVE_VTERM
screen::screen(terminal &t) : t(t), vt(vterm_new(terminal::rows, terminal::cols)) {
  vterm_set_utf8(vt, 1);
  vs = vterm_obtain_screen(vt);
  vterm_screen_reset(vs, 1);
}

// The screen vs belongs to vt and is freed with it.
screen::~screen() { vterm_free(vt); }

std::string screen::text() {
  // Only the new bytes are fed, since the emulator keeps its state between calls; feeding old ones
  // again would draw them twice.
  vterm_input_write(vt, t.seen.data() + fed, t.seen.size() - fed);
  fed = t.seen.size();
  std::string all, pending; // blank rows count only when a row with text follows
  for (int r = 0; r < terminal::rows; r++) {
    // UTF-8 takes up to four bytes a character, so 80 columns get 320; the returned length bounds
    // the text.
    char line[4 * terminal::cols];
    VTermRect rect = {r, r + 1, 0, terminal::cols};
    pending.append(line, vterm_screen_get_text(vs, line, sizeof line, rect)) += "\n";
    if (pending.find_first_not_of(" \n") != std::string::npos) {
      all += pending;
      pending.clear();
    }
  }
  return all;
}

::testing::AssertionResult screen::shows(const std::string &lines) {
  for (;;) {
    std::string now = text();
    if (now == lines) return ::testing::AssertionSuccess();
    if (!t.readsome(patience))
      return ::testing::AssertionFailure() << "never shown:\n" << lines << "\nshown:\n" << now;
  }
}

std::pair<int, int> screen::cursor() {
  // Called for its effect: output not yet fed may still move the cursor.
  text();
  VTermPos at;
  vterm_state_get_cursorpos(vterm_obtain_state(vt), &at);
  return {at.row, at.col};
}

::testing::AssertionResult screen::at(std::pair<int, int> place) {
  for (;;) {
    std::pair<int, int> now = cursor();
    if (now == place) return ::testing::AssertionSuccess();
    if (!t.readsome(patience))
      return ::testing::AssertionFailure()
             << "the cursor stays at (" << now.first << ", " << now.second << "), not ("
             << place.first << ", " << place.second << ")";
  }
}
#endif
