// The argument vector a program gets from its command line.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "objects/HuxCommandLine.hpp"

namespace {

// Blanks and tabs separate arguments, and a quote starts a new one even in the middle of a word:
// ab"cd" gives ab and cd. A closing quote ends the argument, so "x"y gives x and y, and an
// unclosed one runs to the end of the line. A backslash is an ordinary character.
TEST(CommandLine, SplitsIntoTheArgumentsAfterTheModulePath) {
  struct Case {
    const char* line;
    std::vector<std::string> arguments;
  };
  const Case cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"a", {"a"}},
      {"a \"b c\" d", {"a", "b c", "d"}},
      {"\"\"", {""}},
      {"ab\"cd\"", {"ab", "cd"}},
      {"a \"b c", {"a", "b c"}},
      {"\"open", {"open"}},
      {"\ta\t\tb  ", {"a", "b"}},
      {"\"a\"\"b\"", {"a", "b"}},
      {"\"x\"y z", {"x", "y", "z"}},
      {"C:\\My Files\\app.vrn", {"C:\\My", "Files\\app.vrn"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("line: ") + c.line);
    HuxCommandLine line("C:\\vorn\\app.exe", c.line);
    // The module path is counted as argument 0, so a line with three arguments gives 4, and the
    // null pointer stands at index 4.
    ASSERT_EQ(line.Count(), static_cast<int>(c.arguments.size()) + 1);
    char** arguments = line.Arguments();
    EXPECT_STREQ(arguments[0], "C:\\vorn\\app.exe");
    for (size_t i = 0; i < c.arguments.size(); ++i) EXPECT_EQ(arguments[i + 1], c.arguments[i]) << i;
    EXPECT_EQ(arguments[line.Count()], nullptr);
  }
}

TEST(CommandLine, ANullLineGivesTheModulePathAlone) {
  HuxCommandLine line("app.exe", nullptr);
  EXPECT_EQ(line.Count(), 1);
  EXPECT_STREQ(line.Arguments()[0], "app.exe");
  EXPECT_EQ(line.Arguments()[1], nullptr);
}

TEST(CommandLine, TheCallersLineIsLeftAsItWas) {
  const std::string text = "one \"two three\"";
  HuxCommandLine line("app.exe", text.c_str());
  EXPECT_EQ(text, "one \"two three\"");
  EXPECT_STREQ(line.Arguments()[2], "two three");
}

TEST(CommandLine, TheModulePathIsAlwaysEnded) {
  struct Case {
    size_t length;
    size_t expected;
  };
  // A path that fills the buffer comes without a terminator.
  const Case cases[] = {{0, 0}, {3, 3}, {7, 7}, {8, 7}, {9, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    char path[8];
    // The buffer starts without any terminator, so strnlen would give 8 if none were written.
    // Lengths 8 and 9 both end at index 7, the last byte, which costs the path one character.
    std::memset(path, 'x', sizeof path);
    HuxCommandLine::EndModulePath(path, sizeof path, c.length);
    EXPECT_EQ(strnlen(path, sizeof path), c.expected);
  }
}

}  // namespace
