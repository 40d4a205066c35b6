// The program at a terminal as a person sees it: the screen a terminal emulator draws from what
// reaches the terminal. Wine draws the Windows program's console there with sequences of its
// own, so the screen, not the bytes, is what both programs must show alike.
#include "harness.h"

#include <gtest/gtest.h>

#include <string>

#ifdef HAVE_VTERM
// Ctrl+C, an uppercase Y, Enter, q, Ctrl+Z, and an arrow key: several codes from one press.
static const char *const noise[] = {"\x03", "Y", "\r", "q", "\x1a", "\x1b[A"};

TEST(Screen, APollShowsEachQuestionBeforeItsKeyAndNothingOfTheKeys) {
  terminal t;
  ASSERT_GE(t.master, 0);
  screen s(t);
  pid_t pid = t.start();
  ASSERT_GT(pid, 0);
  std::string lines = banner;
  for (int q = 0; q < 20; q++) {
    lines += asked[q];
    ASSERT_TRUE(s.shows(lines)) << "question " << q + 1;
    // Wine's console takes the terminal at the program's first read, just after it draws the
    // first question; the POSIX program has taken it before it writes anything.
    if (q == 0) {
      ASSERT_TRUE(t.taken());
    }
    ASSERT_TRUE(t.type(noise[q % 6] + ranked.substr(q, 1))); // no Enter
  }
  ASSERT_TRUE(s.shows(dialogue(20, rankedrows)));
  ASSERT_TRUE(t.type("x"));
  int status = -1;
  ASSERT_TRUE(t.ends(pid, status));
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(s.text(), dialogue(20, rankedrows)) << "after the final key";
  EXPECT_TRUE(t.givenback());
}

#else
TEST(Screen, NeedsLibvterm) { GTEST_SKIP() << "libvterm not found: the screen is not tested"; }
#endif
