// A complete piped poll beside the floor: the median ratio of wall times over paired runs and,
// where valgrind is on the path, the ratio of instructions counted by callgrind.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

static const char answers[] = "yyyynyyynnyynnnynnnnx"; // twenty answers and the final key

static int scratch() {
  char name[] = "/tmp/agepoll_bench.XXXXXX";
  int fd = mkstemp(name);
  if (fd < 0) {
    std::perror("agepoll_bench: mkstemp");
    std::exit(1);
  }
  unlink(name);
  return fd;
}

// Runs argv with the answers on standard input and these descriptors as output and error;
// the exit status, or -1 when it could not be run.
static int run(std::vector<const char *> argv, int out, int err) {
  int in = scratch();
  if (pwrite(in, answers, sizeof answers - 1, 0) != ssize_t(sizeof answers - 1)) {
    close(in);
    return -1;
  }
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, in, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&fa, out, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&fa, err, STDERR_FILENO);
  argv.push_back(nullptr);
  pid_t pid;
  int status = -1;
  if (posix_spawnp(&pid, argv[0], &fa, nullptr, const_cast<char **>(argv.data()), environ) == 0)
    waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&fa);
  close(in);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

static double seconds(std::vector<const char *> argv, int out, int err) {
  timespec t0, t1;
  clock_gettime(CLOCK_MONOTONIC, &t0);
  if (run(argv, out, err) != 0) {
    std::fprintf(stderr, "agepoll_bench: %s failed\n", argv[0]);
    std::exit(1);
  }
  clock_gettime(CLOCK_MONOTONIC, &t1);
  return double(t1.tv_sec - t0.tv_sec) + double(t1.tv_nsec - t0.tv_nsec) / 1e9;
}

// Instructions of one run under callgrind, or 0 when valgrind cannot be run.
static double instructions(const char *program, const char *arg, int null) {
  int log = scratch();
  std::vector<const char *> argv = {"valgrind", "--tool=callgrind",
                                    "--callgrind-out-file=/dev/null", program};
  if (arg) argv.push_back(arg);
  std::string text;
  if (run(argv, null, log) == 0) {
    text.resize(size_t(lseek(log, 0, SEEK_END)));
    if (pread(log, &text[0], text.size(), 0) < 0) text.clear();
  }
  close(log);
  size_t at = text.find("Collected : ");
  return at == std::string::npos ? 0 : std::strtod(text.c_str() + at + 12, nullptr);
}

int main(int argc, char **argv) {
  int pairs = argc > 1 ? std::atoi(argv[1]) : 200;
  if (pairs < 1) pairs = 1;
  int null = open("/dev/null", O_RDWR);
  int sized = scratch();
  if (null < 0 || run({AGEPOLL}, sized, null) != 0) {
    std::fprintf(stderr, "agepoll_bench: cannot run %s\n", AGEPOLL);
    return 1;
  }
  struct stat st;
  fstat(sized, &st);
  std::string size = std::to_string(st.st_size);
  std::printf("output: %s bytes; %d paired runs; both linked %s\n", size.c_str(), pairs, LINKED);

  std::vector<double> ratios, polls, floors;
  for (int k = 0; k < pairs; k++) {
    // Alternate which goes first, so neither always finds the caches warm.
    double f = 0, p = 0;
    if (k % 2) f = seconds({FLOOR, size.c_str()}, null, null);
    p = seconds({AGEPOLL}, null, null);
    if (!(k % 2)) f = seconds({FLOOR, size.c_str()}, null, null);
    ratios.push_back(p / f);
    polls.push_back(p);
    floors.push_back(f);
  }
  auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  std::printf("wall time: agepoll %.1f us, floor %.1f us, median ratio %.2f (target 1.5)\n",
              median(polls) * 1e6, median(floors) * 1e6, median(ratios));

  double ip = instructions(AGEPOLL, nullptr, null);
  double ifl = instructions(FLOOR, size.c_str(), null);
  if (ip > 0 && ifl > 0)
    std::printf("instructions: agepoll %.0f, floor %.0f, ratio %.2f (target 4)\n", ip, ifl,
                ip / ifl);
  else
    std::printf("instructions: valgrind not found, not counted\n");
  return 0;
}
