// The real program at a pseudo-terminal, as a person runs it: keys one by one, signals from
// outside, and the terminal's modes checked after every way the program ends.
#include "harness.h"

#include <gtest/gtest.h>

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

// Answers every question once it is on the screen, each after a key that must be dropped.
static ::testing::AssertionResult interview(terminal &t, const std::string &noise) {
  for (int q = 0; q < 20; q++) {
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
// background job with SIGINT and SIGQUIT ignored: then such a signal must not end the poll.
TEST(Terminal, ASignalIgnoredByTheCallerStaysIgnored) {
  for (int sig : {SIGHUP, SIGINT, SIGQUIT}) {
    SCOPED_TRACE(strsignal(sig));
    terminal t;
    ASSERT_GE(t.master, 0);
    pid_t pid = t.start(sig);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(t.taken());
    kill(pid, sig);
    ASSERT_TRUE(interview(t, "Y"));
    ASSERT_TRUE(t.type("x"));
    int status = -1;
    ASSERT_TRUE(t.ends(pid, status));
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(t.asfound());
  }
}

// The program as a job-control shell runs it in the foreground: a child plays the shell,
// leading the session, and passes its job's pid and then every wait status up a pipe.
struct job {
  pid_t shell = -1, pid = -1;
  int report = -1;
};

static job startjob(terminal &t, int ignored) {
  job j;
  int report[2];
  if (pipe(report) != 0) return j;
  j.shell = child();
  if (j.shell == 0) {
    close(t.master); // a test that fails hangs up the terminal, and so ends the program
    close(report[0]);
    setsid();
    ioctl(t.slave, TIOCSCTTY, 0);
    pid_t pid = fork();
    if (pid < 0) _exit(1); // the test reads no pid, and fails
    if (pid == 0) {
      close(report[1]);
      setpgid(0, 0);
      signal(SIGTTOU, SIG_IGN);
      tcsetpgrp(t.slave, getpid());
      signal(SIGTTOU, SIG_DFL);
      exec_on(t.slave, ignored);
    }
    setpgid(pid, pid);
    if (write(report[1], &pid, sizeof pid) != sizeof pid) _exit(1);
    for (int status; waitpid(pid, &status, WUNTRACED | WCONTINUED) == pid;) {
      if (write(report[1], &status, sizeof status) != sizeof status) _exit(1);
      if (WIFEXITED(status) || WIFSIGNALED(status)) _exit(0);
    }
    _exit(1);
  }
  close(report[1]);
  j.report = report[0];
  if (read(j.report, &j.pid, sizeof j.pid) != ssize_t(sizeof j.pid)) j.pid = -1;
  return j;
}

// The job's next wait status, as its shell saw it.
static bool nextstatus(const job &j, int &status) {
  pollfd p = {j.report, POLLIN, 0};
  return poll(&p, 1, patience) == 1 && read(j.report, &status, sizeof status) == sizeof status;
}

// The final key to a job at the foot of a ranked poll: it ends with status 0, the whole poll on
// the screen and the terminal as found, and its shell is reaped.
static void endjob(terminal &t, job &j) {
  int status = 0;
  ASSERT_TRUE(t.type("x"));
  ASSERT_TRUE(nextstatus(j, status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  while (t.readsome(100)) {}
  EXPECT_EQ(t.seen, clear + crlf(dialogue(20, rankedrows)));
  EXPECT_TRUE(t.asfound());
  close(j.report);
  EXPECT_TRUE(endsalone(j.shell, status));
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
    ASSERT_NO_FATAL_FAILURE(endjob(t, j));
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
// catches, a shell's fg among them, must not break off the write that waits.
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
    ASSERT_NO_FATAL_FAILURE(endjob(t, j));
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
