/* The least a complete piped poll can cost: the same reads, one byte each, until twenty
   answers and the final key have come, then one write of the poll's output size. */
#include <stdlib.h>
#include <unistd.h>

static char out[1 << 16];

int main(int argc, char **argv) {
  size_t size = argc > 1 ? strtoul(argv[1], NULL, 10) : 0;
  int answers = 0;
  char ch;
  if (size > sizeof out) return 2;
  while (answers <= 20 && read(STDIN_FILENO, &ch, 1) == 1)
    if (answers == 20 || ch == 'y' || ch == 'n') answers++;
  return write(STDOUT_FILENO, out, size) == (ssize_t)size ? 0 : 1;
}
