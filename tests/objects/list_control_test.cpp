// The notifications of the list box and the combo box's drop-down, by
// what they mean to the list that shows them.
#include <gtest/gtest.h>

#include "../foundation/i18n_test_support.hpp"
#include "objects/HuxListControl.hpp"
#include "objects/HuxString.hpp"

namespace {

TEST(ListControl, NotificationsMeanTheSameChangeForEitherControl) {
  struct Case {
    bool comboBox;
    uint16_t code;
    HuxListNotice notice;
  };
  const Case cases[] = {
      {false, 1, HuxListNotice::kSelectionChange}, {false, 2, HuxListNotice::kDoubleClick},
      {false, 3, HuxListNotice::kSelectionCancel}, {false, 4, HuxListNotice::kOther},
      {false, 7, HuxListNotice::kOther},           {true, 1, HuxListNotice::kSelectionChange},
      {true, 2, HuxListNotice::kDoubleClick},      {true, 3, HuxListNotice::kOther},
      {true, 7, HuxListNotice::kDropDown},         {true, 8, HuxListNotice::kCloseUp},
      {true, 9, HuxListNotice::kOther},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.comboBox ? "combo box " : "list box ") << c.code);
    EXPECT_EQ(HuxClassifyListNotice(c.comboBox, c.code), c.notice);
  }
}

// A password field's entry shows one '*' for each of its characters.
TEST(ListControl, AnEntryShowsTheItemsTextOrHidesIt) {
  {
    HuxString plain(0, 0, 10, "open");
    HuxString secret(0, 0, 10, "hunter2");
    secret.SetPassword(1);
    EXPECT_EQ(HuxListEntryText(plain), "open");
    EXPECT_EQ(HuxListEntryText(secret), "*******");
  }
  i18ntest::ResetI18n();
}

}  // namespace
