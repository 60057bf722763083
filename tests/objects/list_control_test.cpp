// The notifications of the list box and the combo box's drop-down, by
// what they mean to the list that shows them.
#include <gtest/gtest.h>

#include "../foundation/i18n_test_support.hpp"
#include "objects/HuxComboBox.hpp"
#include "objects/HuxListControl.hpp"
#include "objects/HuxVtList.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxSystemColors.hpp"
#include "foundation/HuxPaletteData.hpp"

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

// An item of a combo box lies in its embedded list, but its entry is one
// of the combo box's control: it must never be sent a list box's requests.
TEST(ListControl, AComboBoxsItemsAreShownInTheComboBox) {
  {
    HuxComboBox combo(0, 0, 10, 5);
    HuxVtList list(0, 0, 10, 5);
    HuxString* inCombo = new HuxString(0, 0, 10, "c");
    HuxString* inList = new HuxString(0, 0, 10, "l");
    combo.Add(inCombo);
    list.Add(inList);
    HuxString alone(0, 0, 10, "a");
    EXPECT_TRUE(HuxShownInComboBox(*inCombo));
    EXPECT_FALSE(HuxShownInComboBox(*inList));
    EXPECT_FALSE(HuxShownInComboBox(alone));
  }
  i18ntest::ResetI18n();
}

TEST(ListControl, EntriesTakeTheWindowAndHighlightColoursWhereUnset) {
  struct Case {
    uint16_t type, state;
    int32_t foreground, background;  // the system colour numbers, 0 for none
  };
  const Case cases[] = {
      {2, 0, 5, 5}, {2, 8, 13, 13}, {8, 0, 8, 5}, {8, 8 | 1, 14, 13}, {4, 0, 8, 5}, {4, 8, 14, 13}, {128, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " state " << c.state);
    HuxPaletteStruct palette;
    palette.colorForeground = palette.colorBackground = -3;
    EXPECT_EQ(HuxFillListColors(palette, c.type, c.state), c.foreground != 0);
    if (c.foreground == 0) continue;
    EXPECT_EQ(int32_t{palette.rgbForeground}, static_cast<int32_t>(HuxGetSystemColor(c.foreground)));
    EXPECT_EQ(int32_t{palette.rgbBackground}, static_cast<int32_t>(HuxGetSystemColor(c.background)));
  }
  // A colour the palette gives stays.
  HuxPaletteStruct given;
  given.colorForeground = 4;
  given.colorBackground = -3;
  given.rgbBackground = 0x123456;
  HuxFillListColors(given, 8, 0);
  EXPECT_EQ(int32_t{given.rgbForeground}, -1);
  EXPECT_EQ(int32_t{given.rgbBackground}, 0x123456);
}

}  // namespace
