/*
 * Checks that GetSystemLanguageName answers the text of the HUX_LANG environment variable, cut
 * after fifteen characters.
 */
#include <gtest/gtest.h>

#include "file_test_support.hpp"
#include "foundation/HuxPlatformServices.hpp"

TEST(SystemLanguageName, HuxLangWinsAndIsReadUpToFifteenCharacters) {
  struct Case {
    const char* value;
    const char* expected;
  } cases[] = {
      {"de_DE.850", "de_DE.850"},
      {"en", "en"},
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmno"},
      {"en_US.ISO8859-1", "en_US.ISO8859-1"},  // exactly 15
  };
  for (const auto& c : cases) {
    // Made anew in each pass, so every row is read under its own value.
    filetest::EnvironmentGuard lang("HUX_LANG", c.value);
    const char* name = GetSystemLanguageName();
    ASSERT_NE(name, nullptr) << c.value;
    EXPECT_STREQ(name, c.expected);
  }
}
