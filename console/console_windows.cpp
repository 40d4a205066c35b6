// Windows console: keys one by one, unechoed, with the input modes found given back at every end.
#include "console/console.h"
#include "console/output.h"

#define getch conio_getch // conio.h's old name for _getch must not clash with ours
#include <conio.h>
#undef getch
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <windows.h>

static HANDLE hin, hout; // standard input's and output's handles
static DWORD orig;       // the console input's modes as found
static bool conin;       // standard input is a console
static int infd;    // otherwise its descriptor, read as bytes; below 0 when there is none at all
static bool conout; // standard output is a console
static bool ended;  // input has ended; every later getch is EOF at once

static void giveback() { SetConsoleMode(hin, orig); }

// Ctrl+C and Ctrl+Break are keys to drop; a closed window, a logoff or a shutdown ends the program.
static BOOL WINAPI onevent(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
  giveback();
  return FALSE; // the system's own handler ends the process
}

static DWORD rawmode() {
  DWORD raw = orig;
  raw &= ~ENABLE_ECHO_INPUT;      // the answer is never shown
  raw &= ~ENABLE_LINE_INPUT;      // a key counts when it is pressed, not at Enter
  raw &= ~ENABLE_PROCESSED_INPUT; // Ctrl+C is a key, not an interrupt
  return raw;
}

void conopen() {
  hin = GetStdHandle(STD_INPUT_HANDLE);
  hout = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD outmode;
  conout = GetConsoleMode(hout, &outmode) != 0;
  conin = GetConsoleMode(hin, &orig) != 0;
  outopen(conin || conout);
  if (!conin) {
    infd = _fileno(stdin);
    if (infd >= 0) _setmode(infd, _O_BINARY); // neither CR LF nor Ctrl+Z is taken for anything
    return;
  }
  SetConsoleCtrlHandler(onevent, TRUE);
  atexit(giveback);
  SetConsoleMode(hin, rawmode());
}

// The whole buffer blanked in its current colours, and the cursor home; a redirection gets nothing.
void clrscr() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!conout || !GetConsoleScreenBufferInfo(hout, &info)) return;
  std::cout.flush(); // text written before the clear is cleared with the rest
  DWORD cells = DWORD(info.dwSize.X) * DWORD(info.dwSize.Y), done;
  COORD home = {0, 0};
  FillConsoleOutputCharacterA(hout, ' ', cells, home, &done);
  FillConsoleOutputAttribute(hout, info.wAttributes, cells, home, &done);
  SetConsoleCursorPosition(hout, home);
}

// At a console, _getch gives a key that sends two codes (arrows, function keys) one per call.
int getch() {
  if (!outwait()) return EOF; // nobody would see what the key answers
  if (ended) return EOF;
  if (conin) {
    int c = _getch();
    if (c != EOF) return c;
  } else {
    unsigned char c;
    if (infd >= 0 && _read(infd, &c, 1) == 1) return c;
  }
  ended = true; // end of file, a broken pipe, or a console that can no longer be read
  return EOF;
}

bool inputended() { return ended; }
