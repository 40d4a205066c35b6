// The real program with standard input and output redirected, as when answers are piped in.
#include "harness.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::string_literals;

static const std::string zerorows[5] = {
    row(0, "0", "0", "0.5"), row(1, "0", "0", "0.5"), row(2, "0", "0", "0.5"),
    row(3, "0", "0", "0.5"), row(4, "0", "0", "0.5"),
};

static std::string spaced(const std::string &answers) {
  std::string text;
  for (char c : answers) text += c + "\n"s;
  return text;
}

// The table as a reader sees it, written out: a poll ranked by age, 0 the oldest.
TEST(Piped, TheTableIsExactToTheSpace) {
  const std::string table =
      "__________________________________________________________________________\n"
      "Number   Linear Old   Linear Young   Multidimensional   Projection (old)\n"
      "__________________________________________________________________________\n"
      "0         1             0             (1,0)             1\n"
      "1         0.75             0.25             (0.75,0.25)             0.75\n"
      "2         0.5             0.5             (0.5,0.5)             0.5\n"
      "3         0.25             0.75             (0.25,0.75)             0.25\n"
      "4         0             1             (0,1)             0\n"
      "__________________________________________________________________________\n"
      "Press any key to finish...\n";
  outcome run = agepoll(ranked + "x");
  ASSERT_GE(run.out.size(), text(table).size());
  EXPECT_EQ(run.out.substr(run.out.size() - text(table).size()), text(table));
}

TEST(Piped, DialogueTableAndExitStatus) {
  const struct {
    const char *name;
    std::string input;
    int questions; // shown before the table
    std::string rows[5];
    int status;
    std::string err;
  } cases[] = {
      // One case a paragraph: a row of fields each on its own line would hide the table.
      // clang-format off
      {"ranked", ranked + "x", 20, {rankedrows[0], rankedrows[1], rankedrows[2], rankedrows[3],
       rankedrows[4]}, 0, ""},
      {"one answer a line, from a file", spaced(ranked), 20, {rankedrows[0], rankedrows[1],
       rankedrows[2], rankedrows[3], rankedrows[4]}, 0, ""},
      {"all yes", std::string(21, 'y'), 20, {row(0, "1", "1", "0.5"), row(1, "0.75", "0.75", "0.5"),
       row(2, "0.5", "0.5", "0.5"), row(3, "0.25", "0.25", "0.5"), row(4, "0", "0", "0.5")}, 0, ""},
      {"all no", std::string(21, 'n'), 20, {row(0, "0", "0", "0.5"), row(1, "0.25", "0.25", "0.5"),
       row(2, "0.5", "0.5", "0.5"), row(3, "0.75", "0.75", "0.5"), row(4, "1", "1", "0.5")}, 0, ""},
      // The first question gets Y, q and a line end, all dropped, then n; noise between the rest,
      // Ctrl+Z among it, which is no end of file in a pipe.
      {"noise", "Yq\nn" + ranked.substr(1, 9) + "N0\r\x03\x1a\x1b[A\0\xff Y"s +
       ranked.substr(10) + "\n", 20, {row(0, "0.75", "0", "0.875"), row(1, "1", "0.25", "0.875"),
       rankedrows[2], rankedrows[3], rankedrows[4]}, 0, ""},
      {"no final key", ranked, 20, {rankedrows[0], rankedrows[1], rankedrows[2], rankedrows[3],
       rankedrows[4]}, 0, ""},
      // Person 0 is judged older than 1 and younger than 1 alike: both its degrees grow.
      {"input ends after seven answers", "yyyyynn", 8, {row(0, "1", "0.25", "0.875"),
       row(1, "0", "0", "0.5"), row(2, "0.25", "0", "0.625"), row(3, "0.25", "0", "0.625"),
       row(4, "0", "0", "0.5")}, 1, "agepoll: input ended after 7 of 20 answers\n"},
      {"no input", "", 1, {zerorows[0], zerorows[1], zerorows[2], zerorows[3], zerorows[4]}, 1,
       "agepoll: input ended after 0 of 20 answers\n"},
      {"only noise", "YN\n\n", 1, {zerorows[0], zerorows[1], zerorows[2], zerorows[3], zerorows[4]},
       1, "agepoll: input ended after 0 of 20 answers\n"},
      {"ends at the last question", ranked.substr(0, 19), 20, {rankedrows[0], rankedrows[1],
       rankedrows[2], rankedrows[3], row(4, "0", "0.75", "0.125")}, 1,
       "agepoll: input ended after 19 of 20 answers\n"},
      // clang-format on
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    outcome run = agepoll(c.input);
    EXPECT_EQ(run.out, text(dialogue(c.questions, c.rows)));
    EXPECT_EQ(run.err, text(c.err));
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), c.status);
  }
}

TEST(Piped, InputThatCannotBeReadEndsThePollLikeItsEnd) {
  int folder = open("/", O_RDONLY);
  ASSERT_GE(folder, 0);
  const struct {
    const char *name;
    int in;
  } cases[] = {{"a folder", folder}, {"no standard input", closed}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    outcome run = agepoll(c.in);
    EXPECT_EQ(run.out, text(dialogue(1, zerorows)));
    EXPECT_EQ(run.err, text("agepoll: input ended after 0 of 20 answers\n"));
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
  }
  close(folder);
}

TEST(Piped, OutputThatCannotBeWrittenIsAFailureWithOneLine) {
  int p[2];
  ASSERT_EQ(pipe(p), 0);
  close(p[0]); // the reader has gone away
  int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  const struct {
    const char *name;
    int out;
    std::string input;
  } cases[] = {
      {"full device", full, ranked + "x"},
      {"pipe without a reader", p[1], ranked + "x"},
      {"full device, input ended early", full, "yy"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    int in[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(write(in[1], c.input.data(), c.input.size()), ssize_t(c.input.size()));
    close(in[1]);
    outcome run = agepoll(in[0], c.out);
    close(in[0]);
    ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << WTERMSIG(run.status);
    EXPECT_EQ(WEXITSTATUS(run.status), 2);
    EXPECT_EQ(run.err.rfind("agepoll: cannot write standard output", 0), 0u) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  }
  close(full);
  close(p[1]);
}

// Each write to a datagram socket arrives as one message, so the reader can count the writes.
TEST(Piped, RedirectedOutputIsWrittenInFewLargeWrites) {
  int s[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, s), 0);
  int in[2];
  ASSERT_EQ(pipe(in), 0);
  std::string input = ranked + "x";
  ASSERT_EQ(write(in[1], input.data(), input.size()), ssize_t(input.size()));
  close(in[1]);
  outcome run = agepoll(in[0], s[1]);
  close(in[0]);
  close(s[1]);
  std::string out;
  int writes = 0;
  char buf[1 << 16];
  for (ssize_t got; (got = recv(s[0], buf, sizeof buf, 0)) > 0; writes++) out.append(buf, got);
  close(s[0]);
  EXPECT_EQ(out, text(dialogue(20, rankedrows)));
  EXPECT_LE(writes, 2);
  EXPECT_EQ(run.status, 0);
}
