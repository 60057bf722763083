// Windows sources see the framework's operations under their own names: the
// system headers' ANSI/wide macros of those names are gone through
// platform/HuxWindows.hpp, and the system calls stay under their ...A names.
#include <gtest/gtest.h>

#include <string>

#include "../foundation/file_test_support.hpp"
#include "foundation/HuxDiskFileSystem.hpp"
#include "foundation/HuxErrorSystem.hpp"
#include "platform/HuxWindows.hpp"

TEST(WindowsHeader, FrameworkOperationsAndSystemCallsKeepTheirNames) {
  HuxErrorSystem system;
  EXPECT_STREQ(system.GetClassName(), "HuxErrorSystem");
  char name[64] = {};
  EXPECT_GT(GetClassNameA(GetDesktopWindow(), name, sizeof name), 0);

  filetest::TempDirectory temp;
  temp.MakeDirectory("framework");
  temp.MakeDirectory("system");
  HuxDiskFileSystem disk;
  EXPECT_EQ(disk.RemoveDirectory(temp.Path("framework").c_str(), false), 0);
  EXPECT_NE(RemoveDirectoryA(temp.Path("system").c_str()), 0);
  EXPECT_FALSE(filetest::Exists(temp.Path("framework")));
  EXPECT_FALSE(filetest::Exists(temp.Path("system")));
}
