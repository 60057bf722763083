// What the native half of the string field asks of the portable half, as
// tables: the edit styles of each setting, the keys a field keeps, and a
// variable-name paste.
#include <gtest/gtest.h>

#include <string>

#include "objects/HuxFrameStyles.hpp"
#include "objects/HuxString.hpp"
#include "string_test_support.hpp"

using stringtest::StringTest;

namespace {

class StringStyles : public StringTest {};

// The bits that a visible field has in each case. A case adds its own bits to these, and only the
// hidden field takes one away.
constexpr uint32_t kAlways = HUX_WS_CHILD | HUX_WS_CLIPSIBLINGS | HUX_ES_AUTOHSCROLL | HUX_WS_VISIBLE;

TEST_F(StringStyles, EachSettingGivesItsEditStyle) {
  // The setting is applied by a plain function pointer, which a lambda can become only if it
  // captures nothing. The member draws3D decides how a border is made: 1 gives the extended client
  // edge, 0 the plain border style.
  struct Case {
    const char* name;
    void (*set)(HuxString&);
    uint8_t draws3D;
    uint32_t style;
    uint32_t extended;
  };
  const Case cases[] = {
      {"plain", [](HuxString&) {}, 1, kAlways, HUX_WS_EX_CLIENTEDGE},
      {"no 3-D", [](HuxString&) {}, 0, kAlways | HUX_WS_BORDER, 0},
      {"unbordered", [](HuxString& f) { f.SetBordered(0); }, 1, kAlways, 0},
      {"password", [](HuxString& f) { f.SetPassword(1); }, 1, kAlways | HUX_ES_PASSWORD, HUX_WS_EX_CLIENTEDGE},
      {"upper", [](HuxString& f) { f.SetUpperCase(1); }, 1, kAlways | HUX_ES_UPPERCASE, HUX_WS_EX_CLIENTEDGE},
      {"lower", [](HuxString& f) { f.SetLowerCase(1); }, 1, kAlways | HUX_ES_LOWERCASE, HUX_WS_EX_CLIENTEDGE},
      {"right", [](HuxString& f) { f.SetHzJustify(1); }, 1, kAlways | HUX_ES_RIGHT | HUX_ES_MULTILINE,
       HUX_WS_EX_CLIENTEDGE},
      {"centre", [](HuxString& f) { f.SetHzJustify(2); }, 1, kAlways | HUX_ES_CENTER | HUX_ES_MULTILINE,
       HUX_WS_EX_CLIENTEDGE},
      {"view only", [](HuxString& f) { f.SetViewOnly(1); }, 1, kAlways | HUX_ES_READONLY, HUX_WS_EX_CLIENTEDGE},
      {"hidden", [](HuxString& f) { f.SetVisible(0); }, 1, kAlways & ~HUX_WS_VISIBLE, HUX_WS_EX_CLIENTEDGE},
      {"disabled", [](HuxString& f) { f.SetDisabled(1); }, 1, kAlways | 0x08000000u, HUX_WS_EX_CLIENTEDGE},
      {"disabled in edit mode",
       [](HuxString& f) {
         f.SetDisabled(1);
         // Edit mode overrules the disabled setting. The same field without it has the extra bit
         // 0x08000000, and here only the common styles remain.
         f.SetEditMode(1);
       },
       1, kAlways, HUX_WS_EX_CLIENTEDGE},
      // Drawn by the framework: none of the edit styles.
      {"framework drawn",
       [](HuxString& f) {
         // With native drawing off, the password, the justification and the default border must
         // leave no trace in the styles, although all of them are set.
         f.SetOSDraw(0);
         f.SetPassword(1);
         f.SetHzJustify(1);
       },
       1, kAlways, 0},
  };
  for (const Case& c : cases) {
    // A new field for each case, so that no setting is carried over to the next one.
    HuxString field(0, 0, 5, "");
    c.set(field);
    HuxStringStyles styles = field.CreationStyles(c.draws3D);
    EXPECT_EQ(styles.style, c.style) << c.name;
    EXPECT_EQ(styles.extendedStyle, c.extended) << c.name;
  }
}

TEST(StringKeys, TheFieldKeepsDigitsLettersKeypadCaretKeysAndBackspace) {
  struct Case {
    uint32_t key;
    HuxFieldKey role;
  };
  // The table tests both sides of each range. 0x2F and 0x3A enclose the digits, 0x5B follows Z,
  // 0x6F is the last kept key before 0x70, and 0x29 is the first one passed on after 0x28.
  const Case cases[] = {
      {0x0D, HuxFieldKey::kAction}, {0x09, HuxFieldKey::kNavigate}, {'0', HuxFieldKey::kKept},
      {'9', HuxFieldKey::kKept},    {'A', HuxFieldKey::kKept},       {'Z', HuxFieldKey::kKept},
      {0x60, HuxFieldKey::kKept},   {0x6F, HuxFieldKey::kKept},      {0x20, HuxFieldKey::kKept},
      {0x25, HuxFieldKey::kKept},   {0x28, HuxFieldKey::kKept},      {0x08, HuxFieldKey::kKept},
      {0x70, HuxFieldKey::kPassed}, {0x1B, HuxFieldKey::kPassed},    {0x29, HuxFieldKey::kPassed},
      {0x2E, HuxFieldKey::kPassed}, {0x5B, HuxFieldKey::kPassed},    {0xBA, HuxFieldKey::kPassed},
      {0x2F, HuxFieldKey::kPassed}, {0x3A, HuxFieldKey::kPassed},    {0x12, HuxFieldKey::kPassed},
  };
  for (const Case& c : cases) EXPECT_EQ(HuxString::KeyRole(c.key), c.role) << std::hex << c.key;
}

TEST(StringKeys, APasswordDropsTheKeysThatCopyOrCut) {
  struct Case {
    uint32_t key;
    bool control;
    bool shift;
    uint8_t copies;
  };
  // Control must be held for C, X and 0x2D, and Shift for 0x2E. The other rows show the near
  // misses: the wrong modifier, no modifier, and 0x2E with both held, which does not count as
  // copying.
  const Case cases[] = {
      {'C', true, false, 1},  {'X', true, false, 1},   {0x2D, true, false, 1}, {0x2E, false, true, 1},
      {'C', false, false, 0}, {'V', true, false, 0},   {0x2D, false, true, 0}, {0x2E, false, false, 0},
      {0x2E, true, true, 0},  {'X', false, true, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HuxString::CopiesOut(c.key, c.control, c.shift), c.copies) << std::hex << c.key << c.control << c.shift;
}

TEST(StringPaste, AVariableNamePasteTurnsSpacesAndStopsAtTheRoom) {
  struct Case {
    const char* text;
    int32_t maxLength;
    int32_t length;
    const char* pasted;
  };
  // The room is the maximum less the present length: 5 and 3 leave two characters, so "a b"
  // becomes "a_". A field that is full or over its maximum takes nothing. A maximum of -1 means no
  // limit, and PasteRoom hands it on as -1.
  const Case cases[] = {
      {"a b", -1, 0, "a_b"},   {"a b", 5, 3, "a_"}, {"a b", 5, 5, ""},
      {"a b", 5, 7, ""},       {"  ", 10, 0, "__"}, {"x\xE9 y", -1, 4, "x\xE9_y"},
  };
  for (const Case& c : cases) {
    int32_t room = HuxString::PasteRoom(c.maxLength, c.length);
    EXPECT_EQ(HuxString::VariableNamePaste(c.text, room), c.pasted) << c.text << " " << c.maxLength;
  }
  EXPECT_EQ(HuxString::PasteRoom(-1, 100), -1);
}

}  // namespace
