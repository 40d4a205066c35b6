// POSIX console: termios raw mode on a terminal, with the modes found given back on every way out.
#include "console/console.h"
#include "console/output.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <termios.h>
#include <unistd.h>

static termios orig; // the terminal's modes as found
static termios raw;  // the modes keys are read in
static bool ttyout;  // standard output is a terminal
static bool ended;   // input has ended; every later getch is EOF at once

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

static void oncont(int) {
  int saved = errno;
  taketerm();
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

void conopen() {
  signal(SIGPIPE, SIG_IGN); // a reader gone away is a write error to report, not a silent death
  ttyout = isatty(STDOUT_FILENO);
  bool ttyin = tcgetattr(STDIN_FILENO, &orig) == 0;
  outopen(ttyin || ttyout);
  if (!ttyin) return; // plain reads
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
  if (ttyout) std::cout << "\x1b[H\x1b[2J";
}

int getch() {
  if (!outwait()) return EOF; // nobody would see what the key answers
  unsigned char c;
  while (!ended) {
    ssize_t got = read(STDIN_FILENO, &c, 1);
    if (got == 1) return c;
    if (got < 0 && errno == EINTR) continue;
    ended = true; // end of file, or a read that cannot succeed: a closed input, a hung-up terminal
  }
  return EOF;
}

bool inputended() { return ended; }
