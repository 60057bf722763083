#include <gtest/gtest.h>
#include "foundation/HuxList.hpp"
TEST(List, Placeholder) { HuxList list; EXPECT_EQ(list.Count(), 0); }
