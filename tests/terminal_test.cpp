// The real program at a pseudo-terminal, as a person runs it: keys one by one, signals from
// outside, and the terminal's modes checked after every way the program ends.
#include "harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

// On the screen: this clear sequence first, then every line end as CR LF (crlf).
static const std::string clear = "\x1b[H\x1b[2J";

// Answers every question from `first` once it is on the screen, each after a key that must be
// dropped.
static ::testing::AssertionResult interview(terminal &t, const std::string &noise, int first = 0) {
  for (int q = first; q < 20; q++) {
    ::testing::AssertionResult shown = t.await(crlf(asked[q]));
    if (!shown) return shown << "\nat question " << q + 1;
    ::testing::AssertionResult typed = t.type(std::string(1, noise[q % noise.size()]) + ranked[q]);
    if (!typed) return typed;
  }
  return t.await(crlf(foot));
}

// Ctrl+C, Ctrl+Z, Ctrl+\, Ctrl+S, Ctrl+Q, Ctrl+V, Ctrl+D, Enter, an uppercase Y, and the first
// byte of an arrow key.
static const std::string controlkeys = "\x03\x1a\x1c\x13\x11\x16\x04\rY\x1b";

TEST(Terminal, APollShowsEachQuestionAtOnceAndNothingOfTheKeys) {
  terminal t;
  ASSERT_GE(t.master, 0);
  pid_t pid = t.start();
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(interview(t, controlkeys));
  ASSERT_TRUE(t.type("\x03")); // any key ends it, Ctrl+C too
  int status = -1;
  ASSERT_TRUE(t.ends(pid, status));
  EXPECT_EQ(t.seen, clear + crlf(dialogue(20, rankedrows)));
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(t.asfound());
}

TEST(Terminal, KeysTypedAheadAreKept) {
  terminal t;
  ASSERT_GE(t.master, 0);
  ASSERT_TRUE(t.type(ranked + "x")); // before the program even starts
  pid_t pid = t.start();
  ASSERT_GT(pid, 0);
  int status = -1;
  ASSERT_TRUE(t.ends(pid, status));
  EXPECT_EQ(t.seen.substr(t.seen.find(clear)), clear + crlf(dialogue(20, rankedrows)));
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(t.asfound());
}

TEST(Terminal, ASignalFromOutsideEndsItByThatSignalWithTheModesGivenBack) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
    SCOPED_TRACE(strsignal(sig));
    terminal t;
    ASSERT_GE(t.master, 0);
    pid_t pid = t.start();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(t.await(crlf(asked[0])));
    ASSERT_TRUE(t.taken());
    kill(pid, sig);
    int status = -1;
    ASSERT_TRUE(t.ends(pid, status));
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_TRUE(t.asfound());
  }
}

// nohup starts a program with SIGHUP ignored, and a shell without job control starts a
// background job with SIGINT and SIGQUIT ignored: then such a signal must not end the poll. It
// comes while the program waits for a key: qemu-user lets an ignored signal break off a write.
TEST(Terminal, ASignalIgnoredByTheCallerStaysIgnored) {
  for (int sig : {SIGHUP, SIGINT, SIGQUIT}) {
    SCOPED_TRACE(strsignal(sig));
    terminal t;
    ASSERT_GE(t.master, 0);
    pid_t pid = t.start(sig);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(t.await(crlf(asked[0])));
    ASSERT_TRUE(t.taken());
    kill(pid, sig);
    ASSERT_TRUE(t.type(std::string("Y") + ranked[0]));
    ASSERT_TRUE(interview(t, "Y", 1));
    ASSERT_TRUE(t.type("x"));
    int status = -1;
    ASSERT_TRUE(t.ends(pid, status));
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(t.asfound());
  }
}

// The program as a job-control shell runs it in the foreground: a child plays the shell,
// leading the session, and passes its job's pid and then every wait status up a pipe. With
// `fg`, it takes the terminal for itself when the job stops, as a shell does, and gives it back
// and continues the job when the test sends it a byte, as the shell's fg does.
struct job {
  pid_t shell = -1, pid = -1;
  int report = -1, command = -1;
};

static job startjob(terminal &t, int ignored, int out = -1, bool fg = false) {
  job j;
  int report[2], command[2];
  if (pipe(report) != 0) return j;
  if (pipe(command) != 0) return j;
  j.shell = child();
  if (j.shell == 0) {
    close(t.master); // a test that fails hangs up the terminal, and so ends the program
    close(report[0]);
    close(command[1]);
    setsid();
    ioctl(t.slave, TIOCSCTTY, 0);
    pid_t pid = fork();
    if (pid < 0) _exit(1); // the test reads no pid, and fails
    if (pid == 0) {
      close(report[1]);
      close(command[0]);
      setpgid(0, 0);
      signal(SIGTTOU, SIG_IGN);
      tcsetpgrp(t.slave, getpid());
      signal(SIGTTOU, SIG_DFL);
      exec_on(t.slave, ignored, out);
    }
    setpgid(pid, pid);
    signal(SIGTTOU, SIG_IGN); // a shell sets the foreground from the background
    if (write(report[1], &pid, sizeof pid) != sizeof pid) _exit(1);
    for (int status; waitpid(pid, &status, WUNTRACED | WCONTINUED) == pid;) {
      bool stopped = fg && WIFSTOPPED(status);
      if (stopped) tcsetpgrp(t.slave, getpgrp());
      if (write(report[1], &status, sizeof status) != sizeof status) _exit(1);
      if (WIFEXITED(status) || WIFSIGNALED(status)) _exit(0);
      char byte;
      if (stopped && read(command[0], &byte, 1) == 1) {
        tcsetpgrp(t.slave, pid);
        killpg(pid, SIGCONT);
      }
    }
    _exit(1);
  }
  close(report[1]);
  close(command[0]);
  j.report = report[0];
  j.command = command[1];
  if (read(j.report, &j.pid, sizeof j.pid) != ssize_t(sizeof j.pid)) j.pid = -1;
  return j;
}

// The job's next wait status, as its shell saw it.
static bool nextstatus(const job &j, int &status) {
  pollfd p = {j.report, POLLIN, 0};
  return poll(&p, 1, patience) == 1 && read(j.report, &status, sizeof status) == sizeof status;
}

// The final key to a job at the foot of a ranked poll: it ends with status 0, the terminal shows
// `shown` and is as found, and its shell is reaped.
static void endjob(terminal &t, job &j, const std::string &shown) {
  int status = 0;
  ASSERT_TRUE(t.type("x"));
  ASSERT_TRUE(nextstatus(j, status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  while (t.readsome(100)) {}
  EXPECT_EQ(t.seen, shown);
  EXPECT_TRUE(t.asfound());
  close(j.report);
  close(j.command);
  EXPECT_TRUE(endsalone(j.shell, status));
}

// Continued after a stop, the program draws its screen again from the clear: here with the first
// question awaited, then the whole poll.
static std::string redrawn() {
  return clear + crlf(banner + asked[0]) + clear + crlf(dialogue(20, rankedrows));
}

// A stopped job needs a shell: a process group whose parent is in another group of the same
// session, or the kernel discards the stop.
TEST(Terminal, StoppedItGivesTheTerminalBackAndContinuedItTakesItAgain) {
  // Continued, it takes the terminal again even when its caller ignores SIGCONT.
  for (int ignored : {0, SIGCONT}) {
    SCOPED_TRACE(ignored ? "SIGCONT ignored" : "SIGCONT as found");
    terminal t;
    ASSERT_GE(t.master, 0);
    job j = startjob(t, ignored);
    ASSERT_GT(j.pid, 0);

    ASSERT_TRUE(t.await(crlf(asked[0])));
    ASSERT_TRUE(t.taken());
    kill(j.pid, SIGTSTP);
    int status = 0;
    ASSERT_TRUE(nextstatus(j, status));
    ASSERT_TRUE(WIFSTOPPED(status));
    EXPECT_EQ(WSTOPSIG(status), SIGTSTP);
    EXPECT_TRUE(t.asfound());

    kill(j.pid, SIGCONT);
    ASSERT_TRUE(nextstatus(j, status));
    EXPECT_TRUE(WIFCONTINUED(status));
    ASSERT_TRUE(t.taken());
    ASSERT_TRUE(t.type(ranked.substr(0, 1))); // the answer still awaited is the first one's
    for (int q = 1; q < 20; q++) {
      ASSERT_TRUE(t.await(crlf(asked[q])));
      ASSERT_TRUE(t.type(ranked.substr(q, 1)));
    }
    ASSERT_TRUE(t.await(crlf(foot)));
    ASSERT_NO_FATAL_FAILURE(endjob(t, j, redrawn()));
  }
}

// Whether the process sleeps in the kernel, as in a write that the terminal holds.
static bool asleep(pid_t pid) {
  return eventually([&] {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    size_t name = line.rfind(')'); // the state follows the program's name
    return name != std::string::npos && line.compare(name + 1, 2, " S") == 0;
  });
}

// Output held by the terminal (another program's Ctrl+S, a slow line): a signal that the program
// catches, a shell's fg among them, must not break off the write that waits, and the screen is
// drawn again only once that write is whole.
TEST(Terminal, OutputHeldByTheTerminalGoesOnAfterACaughtSignal) {
  for (bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "Ctrl+Z, then fg" : "SIGCONT alone");
    terminal t;
    ASSERT_GE(t.master, 0);
    ASSERT_EQ(tcflow(t.slave, TCOOFF), 0);
    job j = startjob(t, 0);
    ASSERT_GT(j.pid, 0);
    ASSERT_TRUE(t.taken());
    ASSERT_TRUE(asleep(j.pid)) << "never waited in its first write";
    int status = 0;
    if (stop) {
      kill(j.pid, SIGTSTP);
      ASSERT_TRUE(nextstatus(j, status));
      ASSERT_TRUE(WIFSTOPPED(status)) << status;
    }
    kill(j.pid, SIGCONT);
    if (stop) {
      ASSERT_TRUE(nextstatus(j, status));
      ASSERT_TRUE(WIFCONTINUED(status)) << status;
    }
    ASSERT_TRUE(t.taken());
    ASSERT_EQ(tcflow(t.slave, TCOON), 0);
    ASSERT_TRUE(interview(t, "Y"));
    ASSERT_NO_FATAL_FAILURE(endjob(t, j, redrawn()));
  }
}

// Stopped from outside or by the shell's Ctrl+Z, the shell writes its lines over the poll; the
// two ways back, a continue from outside and the shell's fg.
static const struct {
  const char *name;
  bool fg;           // stopped by the shell's Ctrl+Z and continued by its fg
  const char *shell; // what the shell writes while the job is stopped, its line ends as LF
} stops[] = {
    {"kill -TSTP, then kill -CONT", false,
     "\n[1]+  Stopped                 agepoll\n$ kill -CONT %1\n"},
    {"Ctrl+Z, then fg", true, "^Z\n[1]+  Stopped                 agepoll\n$ fg\nagepoll\n"},
};

// Stops the job after two answers, with the shell's lines written meanwhile, and continues it.
static ::testing::AssertionResult stopandgo(terminal &t, job &j, bool fg, const char *shell) {
  int status = 0;
  if (fg ? killpg(j.pid, SIGTSTP) : kill(j.pid, SIGTSTP)) // Ctrl+Z stops the whole job
    return ::testing::AssertionFailure() << "cannot stop: " << std::strerror(errno);
  if (!nextstatus(j, status) || !WIFSTOPPED(status))
    return ::testing::AssertionFailure() << "not stopped: " << status;
  if (!t.givenback()) return ::testing::AssertionFailure() << "stopped with its own modes";
  std::string text = shell;
  if (write(t.slave, text.data(), text.size()) != ssize_t(text.size()))
    return ::testing::AssertionFailure() << "the shell cannot write";
  if (fg ? write(j.command, "f", 1) != 1 : kill(j.pid, SIGCONT) != 0)
    return ::testing::AssertionFailure() << "cannot continue: " << std::strerror(errno);
  if (!nextstatus(j, status) || !WIFCONTINUED(status))
    return ::testing::AssertionFailure() << "not continued: " << status;
  return ::testing::AssertionSuccess();
}

#ifdef HAVE_VTERM
TEST(Terminal, ContinuedAfterAStopItShowsTheQuestionItAwaitsAtTheCursor) {
  for (const auto &stop : stops) {
    SCOPED_TRACE(stop.name);
    terminal t;
    ASSERT_GE(t.master, 0);
    screen s(t);
    job j = startjob(t, 0, -1, stop.fg);
    ASSERT_GT(j.pid, 0);
    std::string lines = banner + asked[0];
    for (int q = 0; q < 2; q++) {
      ASSERT_TRUE(s.shows(lines));
      ASSERT_TRUE(t.type(ranked.substr(q, 1)));
      lines += asked[q + 1];
    }
    ASSERT_TRUE(s.shows(lines));
    ASSERT_TRUE(t.taken());
    ASSERT_TRUE(stopandgo(t, j, stop.fg, stop.shell));
    ASSERT_TRUE(s.shows(lines)) << "the shell's lines still on the screen";
    int rows = int(std::count(lines.begin(), lines.end(), '\n'));
    EXPECT_TRUE(s.at({rows, 0})) << "at the start of the row below the question";
    ASSERT_TRUE(t.taken());
    for (int q = 2; q < 20; q++) {
      ASSERT_TRUE(t.type(ranked.substr(q, 1)));
      if (q < 19) {
        lines += asked[q + 1];
        ASSERT_TRUE(s.shows(lines));
      }
    }
    ASSERT_TRUE(s.shows(dialogue(20, rankedrows)));
    std::string before = banner + asked[0] + asked[1] + asked[2] + stop.shell;
    ASSERT_NO_FATAL_FAILURE(
        endjob(t, j, clear + crlf(before) + clear + crlf(dialogue(20, rankedrows))));
  }
}
#else
TEST(Terminal, ContinuedAfterAStopItShowsTheQuestionItAwaitsAtTheCursor) {
  GTEST_SKIP() << "libvterm not found: the screen is not tested";
}
#endif

// As in `agepoll | tee poll.txt`: a stop and a continue draw nothing again into a pipe.
TEST(Terminal, WithOutputToAPipeAStopAndAContinueChangeNoByte) {
  for (const auto &stop : stops) {
    SCOPED_TRACE(stop.name);
    terminal t;
    ASSERT_GE(t.master, 0);
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    job j = startjob(t, 0, p[1], stop.fg);
    close(p[1]);
    ASSERT_GT(j.pid, 0);
    std::string want = dialogue(20, rankedrows), got;
    size_t third = want.find(asked[2]) + std::strlen(asked[2]);
    while (got.size() < third && readsome(p[0], patience, got)) {
      for (int q = 1; q < 3; q++) {
        if (got.size() == want.find(asked[q])) {
          ASSERT_TRUE(t.type(ranked.substr(q - 1, 1)));
        }
      }
    }
    ASSERT_EQ(got, want.substr(0, third));
    ASSERT_TRUE(t.taken());
    ASSERT_TRUE(stopandgo(t, j, stop.fg, stop.shell));
    ASSERT_TRUE(t.taken());
    ASSERT_TRUE(t.type(ranked.substr(2)));
    while (got.size() < want.size() && readsome(p[0], patience, got)) {}
    ASSERT_NO_FATAL_FAILURE(endjob(t, j, crlf(stop.shell))); // the shell's lines alone
    while (readsome(p[0], 100, got)) {}
    close(p[0]);
    EXPECT_EQ(got, want);
  }
}

// The next `size` bytes from `fd`, and in how many reads they came.
static std::string next(int fd, size_t size, int &reads) {
  std::string got;
  reads = 0;
  while (got.size() < size && readsome(fd, patience, got)) reads++;
  return got;
}

// As in `agepoll | tee poll.txt`: keys from the terminal, output into a pipe, and each question
// is there before its key is typed. A socket that keeps every write a message of its own shows
// that each piece leaves whole, in one write.
TEST(Terminal, WithOutputRedirectedEachQuestionLeavesWholeBeforeItsKey) {
  const struct {
    const char *name;
    int type; // 0: a pipe
  } outputs[] = {{"a pipe", 0}, {"a socket", SOCK_SEQPACKET}};
  for (const auto &o : outputs) {
    SCOPED_TRACE(o.name);
    terminal t;
    ASSERT_GE(t.master, 0);
    int p[2];
    ASSERT_EQ(o.type ? socketpair(AF_UNIX, o.type, 0, p) : pipe(p), 0);
    pid_t pid = t.start(0, p[1]);
    close(p[1]);
    ASSERT_GT(pid, 0);
    // The banner goes with the first question, the table with the foot.
    std::string pieces[21] = {banner + asked[0]};
    for (int q = 1; q < 20; q++) pieces[q] = asked[q];
    std::string whole = dialogue(20, rankedrows);
    pieces[20] = whole.substr(whole.find(asked[19]) + std::strlen(asked[19]));
    for (int k = 0; k < 21; k++) {
      int reads = 0;
      ASSERT_EQ(next(p[0], pieces[k].size(), reads), pieces[k]);
      if (o.type) {
        EXPECT_EQ(reads, 1) << "piece " << k;
      }
      ASSERT_TRUE(t.type(std::string("Y\x03") + (k < 20 ? ranked[k] : 'x')));
    }
    int status = -1;
    ASSERT_TRUE(t.ends(pid, status));
    EXPECT_EQ(status, 0);
    int reads = 0;
    EXPECT_EQ(next(p[0], 1, reads), "");
    close(p[0]);
    EXPECT_EQ(t.seen, "") << "no clear and no keys on the terminal";
    EXPECT_TRUE(t.asfound());
  }
}

// At a terminal output is passed on before the first wait, so a failure ends the program there.
TEST(Terminal, OutputThatCannotBeWrittenEndsItBeforeAnyKey) {
  int p[2];
  ASSERT_EQ(pipe(p), 0);
  close(p[0]);
  int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  const struct {
    const char *name;
    int out;
  } cases[] = {{"full device", full}, {"pipe without a reader", p[1]}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    terminal t;
    ASSERT_GE(t.master, 0);
    pid_t pid = t.start(0, c.out);
    ASSERT_GT(pid, 0);
    int status = -1;
    ASSERT_TRUE(t.ends(pid, status)) << "it waited for a key";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(t.seen.rfind("agepoll: cannot write standard output: ", 0), 0u) << t.seen;
    EXPECT_EQ(t.seen.find("\r\n"), t.seen.size() - 2) << "one line: " << t.seen;
    EXPECT_TRUE(t.asfound());
  }
  close(full);
  close(p[1]);
}
