// The values, the projection and one question, with the keys fed through standard input.
#include "console/console.h"
#include "poll/agepoll.h"

#include <gtest/gtest.h>

#include <iostream>
#include <new>
#include <sstream>
#include <string>
#include <unistd.h>

// The fill and the reads are volatile: an optimizer drops a plain fill as dead once the value's
// life begins, and may assume anything of a degree that the constructor leaves unset.
TEST(Values, ANewValueIsNeitherOldNorYoung) {
  alignas(mdlv) unsigned char store[sizeof(mdlv)];
  volatile unsigned char *fill = store;
  for (size_t k = 0; k < sizeof store; k++) fill[k] = 0xff; // what an unset degree would show
  const volatile mdlv *v = new (store) mdlv();
  float x = v->x, y = v->y;
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
  EXPECT_EQ(mdlproj(x, y), 0.5f);
}

TEST(Values, ProjectionFoldsBothDegreesOntoOneScale) {
  const struct {
    float x, y, want;
  } cases[] = {
      {1, 0, 1},          {0, 1, 0},        {0, 0, 0.5},      {1, 1, 0.5},      {0.75, 0.25, 0.75},
      {0.25, 0.5, 0.375}, {0.25, 0, 0.625}, {0, 0.75, 0.125}, {1, 0.25, 0.875},
  };
  for (const auto &c : cases) EXPECT_EQ(mdlproj(c.x, c.y), c.want) << c.x << "," << c.y;
}

// compare with the counters set, its output caught and its keys waiting in a pipe on stdin.
class Question : public ::testing::Test {
protected:
  void SetUp() override {
    saved = std::cout.rdbuf(text.rdbuf());
    stdin_copy = dup(STDIN_FILENO);
  }
  void TearDown() override {
    std::cout.rdbuf(saved);
    dup2(stdin_copy, STDIN_FILENO);
    close(stdin_copy);
  }
  // Keys to be read by getch, followed by a byte that no question may take.
  void keys(const std::string &typed) {
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    std::string all = typed + '#';
    ASSERT_EQ(write(p[1], all.data(), all.size()), ssize_t(all.size()));
    close(p[1]);
    dup2(p[0], STDIN_FILENO);
    close(p[0]);
  }
  std::ostringstream text;
  std::streambuf *saved = nullptr;
  int stdin_copy = -1;
};

TEST_F(Question, AsksOnceAndCreditsTheDegreeTheAnswerNames) {
  using namespace std::string_literals;
  const struct {
    int i, j, old;
    std::string keys;
    const char *line;
    float x, y; // the two degrees before
    float wantx, wanty;
  } cases[] = {
      {0, 1, 1, "y", "Is 0 older than 1? (y/n)\n", 0, 0, 0.25, 0},
      {0, 1, 1, "Yq\nn", "Is 0 older than 1? (y/n)\n", 0, 0, 0, 0.25},
      {0, 3, 1, "N\r\n\x03\x1b[Ay", "Is 0 older than 3? (y/n)\n", 0.5, 0.75, 0.75, 0.75},
      {4, 2, 0, "n", "Is 2 younger than 4? (y/n)\n", 0, 0, 0, 0.25},
      {4, 2, 0, "0 \x1a\x04\xffy", "Is 2 younger than 4? (y/n)\n", 0.75, 0, 1, 0},
      {1, 0, 0, "\0\x1c\x13n"s, "Is 0 younger than 1? (y/n)\n", 0, 0.25, 0, 0.5},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_NO_FATAL_FAILURE(keys(c.keys));
    text.str("");
    i = c.i;
    j = c.j;
    float x = c.x, y = c.y;
    compare(x, y, c.old);
    EXPECT_EQ(text.str(), c.line);
    EXPECT_EQ(x, c.wantx);
    EXPECT_EQ(y, c.wanty);
    EXPECT_EQ(i, c.i); // the counters belong to the driver
    EXPECT_EQ(j, c.j);
    EXPECT_EQ(getch(), '#') << "the answer must be the last key taken";
  }
  EXPECT_FALSE(inputended());
}
