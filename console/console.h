// The text console: a terminal read key by key, or plain files and pipes when redirected.
#pragma once

#include <cstdio> // EOF

void conopen();    // first of all: takes a terminal on standard input, sets up standard output
void clrscr();     // clears a terminal on standard output; writes nothing into a redirection
int getch();       // next byte of input, unechoed, not waiting for a line end; EOF at its end
                   // or once output cannot be written; what was written is passed on first
bool inputended(); // whether getch has met the end of input
