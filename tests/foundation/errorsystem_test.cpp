// The error system: the global reporter, its message table and the bounded
// formatting of a report. The platform's report is replaced by a recorder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/HuxErrorSystem.hpp"
#include "foundation/HuxEventCodes.hpp"
#include "i18n_test_support.hpp"

namespace {

using namespace i18ntest;

// The strings are copies, so a report can be read after ReportMessage has returned, whatever
// became of the caller's buffers.
struct Report {
  HuxWindowManager* windowManager;
  std::string title;
  int32_t buttons;
  std::string text;
};

// ReportError formats its arguments and then calls the virtual ReportMessage. Overriding that one
// method catches the finished text and lets a test choose the answer that ReportError passes back.
class RecordingErrorSystem : public HuxErrorSystem {
 public:
  std::vector<Report> reports;
  int32_t answer = S_DLG_OK;

  int32_t ReportMessage(HuxWindowManager* windowManager, const char* title, uint16_t buttons,
                        const char* text) override {
    // A null title is replaced because std::string cannot be built from a null pointer. The text
    // gets no such guard: ReportError has to deliver a string even for a null format.
    reports.push_back({windowManager, title != nullptr ? title : "<null>", buttons, text});
    return answer;
  }
};

class ErrorSystem : public I18nTest {
 protected:
  void TearDown() override {
    // Runs before the checks because the message table outlives the system that loaded it and is
    // still set when the test body ends.
    I18nTest::TearDown();
    EXPECT_EQ(errorSystem, nullptr);
    EXPECT_EQ(HuxErrorSystem::messages.table, nullptr);
  }
};

TEST_F(ErrorSystem, FirstSystemIsTheGlobalOneUntilItGoes) {
  {
    // A detached system neither becomes the global one nor loads the message table.
    HuxErrorSystem detached{HuxErrorSystem::Detached{}};
    EXPECT_EQ(errorSystem, nullptr);
    EXPECT_EQ(HuxErrorSystem::messages.table, nullptr);
  }
  auto* first = new HuxErrorSystem();
  EXPECT_EQ(errorSystem, first);
  {
    HuxErrorSystem second;
    EXPECT_EQ(errorSystem, first);
  }
  EXPECT_EQ(errorSystem, first);  // the second leaves it alone when it goes
  delete first;
  EXPECT_EQ(errorSystem, nullptr);
}

TEST_F(ErrorSystem, Identity) {
  HuxErrorSystem system;
  EXPECT_EQ(system.GetClassID(), 2004);
  EXPECT_STREQ(system.GetClassName(), "HuxErrorSystem");
  EXPECT_TRUE(system.IsA(2004));
  for (int16_t id : {0, 3100, 2003, 2005}) EXPECT_FALSE(system.IsA(id)) << id;
  EXPECT_TRUE(system.IsAByName(HuxErrorSystem::className));
  EXPECT_FALSE(system.IsAByName("HuxElement"));
}

TEST_F(ErrorSystem, BuiltInMessageTableLivesUntilTheHandlersReleaseIt) {
  {
    HuxErrorSystem system;
    HuxLanguageData* table = HuxErrorSystem::messages.table;
    ASSERT_NE(table, nullptr);
    // Marks the built-in table; one read from a language file has 0 here.
    EXPECT_EQ(table->borrowed, 1);
    struct Row {
      int16_t number;
      const char* text;
      uint8_t hotKey;
      int32_t index;
    };
    // The rows stand in table order, not in number order: 13 comes before 3. A hot key of 0 goes
    // with index -1; otherwise the index is the position of the letter in the text, such as 0 for
    // the C of "Cancel".
    const Row rows[] = {{0, "Error", 0, -1},   {1, "OK", 'O', 0},   {2, "Cancel", 'C', 0},
                        {13, "Help", 'H', 0},  {3, "ASTERISK", 0, -1}, {4, "Move", 'M', 0},
                        {5, "Close\tAlt+F4", 'C', 0}};
    ASSERT_EQ(table->CountEntries(), 7);
    for (int32_t i = 0; i < 7; ++i) {
      // The entries are packed: their fields are read into locals.
      const HuxLanguageStruct entry = table->table[i];
      // EXPECT_EQ takes its operands by reference, and a reference cannot bind to a packed field.
      int16_t number = entry.numberID;
      uint8_t hotKey = entry.hotKey;
      int32_t index = entry.hotKeyIndex;
      EXPECT_EQ(number, rows[i].number);
      EXPECT_STREQ(entry.text, rows[i].text);
      EXPECT_EQ(hotKey, rows[i].hotKey);
      EXPECT_EQ(index, rows[i].index);
    }
    ASSERT_NE(i18nHandlerList, nullptr);
    // Loading the table has also registered the pair of functions that load and release it, which
    // is how the table can be freed after the system is gone.
    EXPECT_EQ(i18nHandlerList[0].initFunction, HuxErrorSystem::LoadMessages);
    EXPECT_EQ(i18nHandlerList[0].releaseFunction, HuxErrorSystem::ReleaseMessages);
    EXPECT_EQ(i18nHandlerList[0].classID, 3107);
    HuxErrorSystem second;
    EXPECT_EQ(HuxErrorSystem::messages.table, table);  // loaded once
  }
  // The system has been destroyed by now, yet the table stays until the handlers run.
  EXPECT_NE(HuxErrorSystem::messages.table, nullptr);
  RunI18nHandlers(1);
  EXPECT_EQ(HuxErrorSystem::messages.table, nullptr);
}

TEST_F(ErrorSystem, MessageTableOfTheCurrentLanguageComesFromTheFile) {
  I18nFile file;
  // The leading count must match the number of entries after it, here two. Row 2 carries a %s that
  // the built-in "Cancel" does not have, and row 1 is left out, to bring out both fallbacks.
  file.WriteRawLanguage("HuxErrorSystem", "de",
                        Bytes().I32(2).Entry(0, "", "Fehler", 0, -1).Entry(2, "", "Abbrechen %s", 'A', 0));
  file.Open();
  // Has to be set before the system is constructed, since the constructor loads the messages for
  // the language current at that moment.
  currentLanguage = new HuxLanguageData(static_cast<uint8_t>(0));
  currentLanguage->SetStringID("de");
  HuxErrorSystem system;
  HuxLanguageData* table = HuxErrorSystem::messages.table;
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->borrowed, 0);
  EXPECT_STREQ(table->FindMessage(0, 0, nullptr, nullptr), "Fehler");
  // Checked by the class-message helper: a conversion the built-in text
  // lacks gives the built-in text; missing rows come from it as well.
  EXPECT_STREQ(table->FindMessage(2, 0, nullptr, nullptr), "Cancel");
  EXPECT_STREQ(table->FindMessage(1, 0, nullptr, nullptr), "OK");
  delete currentLanguage;
  currentLanguage = nullptr;
}

TEST_F(ErrorSystem, ReportErrorFormatsTheArgumentsAndAnswersTheReport) {
  RecordingErrorSystem system;
  system.answer = S_DLG_CANCEL;
  // The pointer is compared and not followed, so an address without an object behind it will do.
  auto* manager = reinterpret_cast<HuxWindowManager*>(0x1234);
  EXPECT_EQ(system.ReportError(manager, "Amount", 65, "Value %d is too large (%s)", 12, "limit 10"), S_DLG_CANCEL);
  ASSERT_EQ(system.reports.size(), 1u);
  EXPECT_EQ(system.reports[0].windowManager, manager);
  EXPECT_EQ(system.reports[0].title, "Amount");
  EXPECT_EQ(system.reports[0].buttons, 65);
  EXPECT_EQ(system.reports[0].text, "Value 12 is too large (limit 10)");

  // Outside text goes in as an argument and is shown as it is.
  const char* typed = "100% of %s and %n";
  system.answer = S_DLG_OK;
  // Called through the global pointer, which is this same recorder because it was the first system
  // constructed.
  EXPECT_EQ(errorSystem->ReportError(nullptr, "Error", 1, "%s", typed), S_DLG_OK);
  EXPECT_EQ(system.reports.back().text, typed);

  // A null format yields an empty text, while a null title is handed on as null and shows as the
  // recorder's "<null>".
  EXPECT_EQ(system.ReportError(nullptr, nullptr, 1, nullptr), S_DLG_OK);
  EXPECT_EQ(system.reports.back().text, "");
  EXPECT_EQ(system.reports.back().title, "<null>");
}

TEST_F(ErrorSystem, ReportIsCutAt1023Characters) {
  RecordingErrorSystem system;
  struct Case {
    // The shown length is the smaller of argument + 5 and 1023. An argument of 1018 gives exactly
    // 1023 and fits; 1019 would give 1024 and loses its last character.
    size_t argument;
    size_t shown;
  };
  // "File " and the argument: up to 1023 characters fit whole.
  for (const Case& c : {Case{100, 105}, Case{1018, 1023}, Case{1019, 1023}, Case{5000, 1023}, Case{70000, 1023}}) {
    std::string name(c.argument, 'n');
    // Marks the end of the argument, so that a cut text can be told from a whole one of the same
    // length.
    name.back() = 'Z';
    system.ReportError(nullptr, "Error", 1, "File %s", name.c_str());
    const std::string& text = system.reports.back().text;
    EXPECT_EQ(text.size(), c.shown) << c.argument;
    EXPECT_EQ(text.compare(0, 5, "File "), 0);
    // Both sides must agree: for 1018 the text ends in Z and 1023 equals 1018 + 5, while for 1019
    // it ends in n and 1023 differs from 1024.
    EXPECT_EQ(text.back() == 'Z', c.shown == c.argument + 5) << c.argument;
  }
  // A format that is itself too long is cut the same way.
  std::string format(2000, 'f');
  // The format contains no conversions, so its own 2000 characters alone run into the limit.
  system.ReportError(nullptr, "Error", 1, format.c_str());
  EXPECT_EQ(system.reports.back().text, std::string(1023, 'f'));
}

}  // namespace
