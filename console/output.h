// How output leaves the program, alike on every platform; the consoles' own, not the poll's.
#pragma once

void outopen(bool watched); // fully buffered; when watched, passed on before every wait for a key
bool outwait();             // before a wait: false when output can no longer be written
