// The string field tests' fixture: clean globals, and the
// internationalisation service a field's first text starts put back.
#pragma once

#include "../foundation/i18n_test_support.hpp"
#include "objects_test_support.hpp"

namespace stringtest {

class StringTest : public objecttest::ObjectTest {
 protected:
  void TearDown() override { i18ntest::ResetI18n(); }
};

}  // namespace stringtest
