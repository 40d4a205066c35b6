// POSIX console: termios raw mode on a terminal, with the modes found given back on every way out,
// and the screen drawn again when the program is continued after a stop.
#include "console/console.h"
#include "console/output.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <string>
#include <termios.h>
#include <unistd.h>

static termios orig;           // the terminal's modes as found
static termios raw;            // the modes keys are read in
static bool ttyin;             // standard input is a terminal
static bool ttyout;            // standard output is a terminal
static bool ended;             // input has ended; every later getch is EOF at once
static int wake[2] = {-1, -1}; // SIGCONT writes a byte here; the wait for a key reads it

// What the screen shows: everything written since the last clear, the clear itself first. At most
// the banner and twenty questions, or the table and its foot.
struct keeper : std::streambuf {
  std::streambuf *out = nullptr; // standard output's own
  std::string text;
  int overflow(int c) override {
    if (c == EOF) return 0;
    char ch = char(c);
    return xsputn(&ch, 1) == 1 ? c : EOF;
  }
  std::streamsize xsputn(const char *s, std::streamsize size) override {
    text.append(s, size_t(size));
    return out->sputn(s, size);
  }
  int sync() override { return out->pubsync(); }
};
static keeper screen;

static void taketerm() { tcsetattr(STDIN_FILENO, TCSANOW, &raw); }
static void giveterm() { tcsetattr(STDIN_FILENO, TCSANOW, &orig); }

static void catchsig(int sig, void (*handler)(int)) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sa.sa_flags = SA_RESTART; // a write held by the terminal, or a read, goes on after a handler
  sigemptyset(&sa.sa_mask);
  sigaction(sig, &sa, nullptr);
}

// SIGTERM, SIGHUP, SIGINT, SIGQUIT: end by the same signal, so the caller sees it, but untangled.
static void onend(int sig) {
  giveterm();
  signal(sig, SIG_DFL);
  raise(sig); // delivered as the handler returns
}

// SIGTSTP: stop with the terminal given back; SIGCONT resumes here.
static void onstop(int) {
  int saved = errno;
  giveterm();
  signal(SIGTSTP, SIG_DFL);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  raise(SIGTSTP);
  catchsig(SIGTSTP, onstop);
  errno = saved;
}

// SIGCONT: the terminal taken again, and the screen drawn again at the wait for a key, where no
// text is half written: a shell wrote over it while the program was stopped.
static void oncont(int) {
  int saved = errno;
  if (ttyin) taketerm();
  if (wake[1] >= 0) {
    char byte = 0;
    if (write(wake[1], &byte, 1) < 0) {} // full: a redraw is pending anyway
  }
  errno = saved;
}

static const int caught[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGTSTP, SIGCONT};

// At exit: no handler may take the terminal again once it is given back.
static void leave() {
  sigset_t all;
  sigemptyset(&all);
  for (int sig : caught) sigaddset(&all, sig);
  sigprocmask(SIG_BLOCK, &all, nullptr);
  giveterm();
}

static void rawmode() {
  raw = orig;
  raw.c_lflag &= ~ECHO;   // the answer is never shown
  raw.c_lflag &= ~ICANON; // a key counts when it is pressed, not at the line end
  raw.c_lflag &= ~ISIG;   // Ctrl+C, Ctrl+Z and Ctrl+\ are keys, not signals
  raw.c_lflag &= ~IEXTEN; // Ctrl+V and Ctrl+O are keys, not line editing
  raw.c_iflag &= ~IXON;   // Ctrl+S and Ctrl+Q are keys, not flow control
  raw.c_iflag &= ~ICRNL;  // Enter arrives as typed
  raw.c_iflag &= ~ISTRIP; // every byte arrives with all eight bits
  raw.c_cc[VMIN] = 1;     // a read returns as soon as one byte is there
  raw.c_cc[VTIME] = 0;    // and waits for it as long as it takes
  // Output processing stays on, so a line end still starts the next line at its left edge.
}

// Above the standard descriptors, so that none of them, closed when the program starts, is taken.
static bool apart(int &fd) {
  int moved = fcntl(fd, F_DUPFD_CLOEXEC, 3);
  close(fd);
  fd = moved;
  return moved >= 0 && fcntl(moved, F_SETFL, O_NONBLOCK) == 0; // the handler never blocks
}

// At exit standard output gets its own buffer back, before the keeper is gone and the last flush.
static void unkeep() { std::cout.rdbuf(screen.out); }

// At a terminal the screen is kept, to be drawn again after a stop.
static void keepscreen() {
  if (pipe(wake) != 0) return;
  if (!apart(wake[0]) || !apart(wake[1])) {
    close(wake[0]);
    close(wake[1]);
    wake[0] = wake[1] = -1;
    return;
  }
  screen.out = std::cout.rdbuf(&screen);
  atexit(unkeep);
}

void conopen() {
  signal(SIGPIPE, SIG_IGN); // a reader gone away is a write error to report, not a silent death
  ttyout = isatty(STDOUT_FILENO);
  ttyin = tcgetattr(STDIN_FILENO, &orig) == 0;
  outopen(ttyin || ttyout);
  if (ttyout) keepscreen();
  if (!ttyin) { // plain reads
    if (wake[1] >= 0) catchsig(SIGCONT, oncont);
    return;
  }
  rawmode();
  for (int sig : caught) {
    struct sigaction old;
    sigaction(sig, nullptr, &old);
    if (old.sa_handler == SIG_IGN && sig != SIGCONT) continue; // what the caller ignores stays so
    catchsig(sig, sig == SIGTSTP ? onstop : sig == SIGCONT ? oncont : onend);
  }
  atexit(leave);
  taketerm(); // TCSANOW, not TCSAFLUSH: answers typed ahead are kept
}

void clrscr() {
  if (!ttyout) return;
  screen.text.clear();
  std::cout << "\x1b[H\x1b[2J";
}

// The kept screen written again, from its clear on; false when it cannot be written.
static bool redraw() {
  std::streamsize size = std::streamsize(screen.text.size());
  if (screen.out->sputn(screen.text.data(), size) != size) std::cout.setstate(std::ios::badbit);
  return outwait();
}

// Waits until a key can be read, drawing the screen again each time the program is continued;
// false when output can no longer be written.
static bool keyready() {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wake[0], POLLIN, 0}};
  for (;;) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return true; // the read reports what is wrong
    }
    if (fds[1].revents) {
      char bytes[16];
      while (read(wake[0], bytes, sizeof bytes) > 0) {} // one redraw for every SIGCONT so far
      if (!redraw()) return false;
    }
    if (fds[0].revents) return true; // a key, the end of input, or an error for the read to tell
  }
}

int getch() {
  if (!outwait()) return EOF; // nobody would see what the key answers
  unsigned char c;
  while (!ended) {
    if (wake[0] >= 0 && !keyready()) return EOF;
    ssize_t got = read(STDIN_FILENO, &c, 1);
    if (got == 1) return c;
    if (got < 0 && errno == EINTR) continue;
    ended = true; // end of file, or a read that cannot succeed: a closed input, a hung-up terminal
  }
  return EOF;
}

bool inputended() { return ended; }
