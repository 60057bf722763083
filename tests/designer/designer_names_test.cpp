// The rules for names that become storage entries and for paths below one
// another.
#include <gtest/gtest.h>

#include <string>

#include "core/persistence/DesignerNames.hpp"

namespace {

// The cases sit on both sides of the limit, 63 and 64 characters. Only the exact names "." and
// ".." are refused, so "..." passes, while a "~" anywhere would split the name into two entries.
TEST(DesignerNames, AStorageNameIsOneEntryOfAtMost63Characters) {
  struct Case {
    std::string name;
    bool taken;
  } cases[] = {
      {"MAIN", true},          {"OK_BUTTON", true},     {std::string(63, 'a'), true},
      {std::string(64, 'a'), false}, {"", false},       {".", false},
      {"..", false},           {"A~B", false},          {"~", false},
      {"...", true},           {"a.b", true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsStorageName(c.name.c_str()), c.taken) << c.name;
  EXPECT_FALSE(IsStorageName(nullptr));
}

// The ancestor must end where an entry ends: "A~BC~D" begins with "A~B", but the next character is
// "C" and not "~". A path is not below itself.
TEST(DesignerNames, APathIsBelowItsAncestorsOnly) {
  struct Case {
    const char* path;
    const char* ancestor;
    bool below;
  } cases[] = {
      {"A~B~C", "A~B", true},   {"A~B~C", "A", true},  {"A~B", "A~B", false},
      {"A~BC~D", "A~B", false}, {"A", "A~B", false},   {"~HuxWindow~MAIN~OK", "~HuxWindow~MAIN", true},
      {"GROUP1~OK", "GROUP1", true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSubPath(c.path, c.ancestor), c.below) << c.path << " " << c.ancestor;
  // Null on either side answers false.
  EXPECT_FALSE(IsSubPath(nullptr, "A"));
  EXPECT_FALSE(IsSubPath("A~B", nullptr));
}

}  // namespace
