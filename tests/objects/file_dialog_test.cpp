// The file dialog's portable part: identity, its three bounded texts, the
// full path that is refused rather than cut, the cut of a chosen path into
// directory and name, the class's message table, and (headless) a run that
// can only be a cancel.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "foundation/HuxCodeSetData.hpp"
#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxI18n.hpp"
#include "objects/HuxFileDialog.hpp"
#include "objects_test_support.hpp"

namespace {

// The current code set with the separator of the drive-letter paths the
// cases use, in both builds; the class's table released afterwards.
class FileDialog : public objecttest::ObjectTest {
 protected:
  // The old pointer is taken in the initializer list, before the body redirects currentCodeSet, so
  // the destructor can put back exactly what was there.
  FileDialog() : saved(currentCodeSet) {
    std::strcpy(codeSet.directorySeparator, "\\");
    currentCodeSet = &codeSet;
  }
  ~FileDialog() override {
    // The pointer goes back first because codeSet dies with the fixture, and nothing that runs
    // later may find the global pointing at it. The handlers then run, so the next test begins
    // without a loaded table.
    currentCodeSet = saved;
    RunI18nHandlers(1);
  }
  // It is a member rather than a local of the constructor because currentCodeSet points at it for
  // the whole test. A test may rewrite the separator in it, and the next path built uses the new
  // one.
  HuxCodeSetData codeSet;

 private:
  HuxCodeSetData* saved;
};

// Joins directory, name and filter with bars, so one comparison covers all three and shows which
// is empty: a new dialog gives "||".
std::string Texts(const HuxFileDialog& dialog) {
  return std::string(dialog.directory) + "|" + dialog.fileName + "|" + dialog.filter;
}

TEST_F(FileDialog, IsADialogWindowOfItsOwnClass) {
  HuxFileDialog dialog(0, 0, 0, 0);
  EXPECT_EQ(dialog.GetClassID(), 2007);
  EXPECT_STREQ(dialog.GetClassName(), "HuxFileDialog");
  for (int16_t id : {2007, 22, 1007, 18, 0}) EXPECT_TRUE(dialog.IsA(id)) << id;
  for (int16_t id : {21, 2001, 2004, 1}) EXPECT_FALSE(dialog.IsA(id)) << id;
  for (const char* name : {HuxFileDialog::className, HuxDialogWindow::className, HuxWindow::className,
                           HuxWindowObject::className, HuxElement::className})
    EXPECT_TRUE(dialog.IsAByName(name)) << name;
  // The names are known by their addresses, not by their texts.
  const std::string copy = "HuxFileDialog";
  // The string holds the same characters at another address, so it does not match. Callers have to
  // pass a className member, not a text they built themselves.
  EXPECT_FALSE(dialog.IsAByName(copy.c_str()));
  EXPECT_FALSE(dialog.IsAByName("HuxMessageWindow"));
  // It is stored and read as the dialog window it is.
  EXPECT_EQ(dialog.GetReadFunction(), static_cast<HuxObjectReadFunction>(HuxDialogWindow::Read));
}

TEST_F(FileDialog, StartsEmptyModalAndWithoutANativeWindow) {
  HuxFileDialog dialog(5, 5, 60, 14);
  EXPECT_EQ(Texts(dialog), "||");
  EXPECT_EQ(dialog.modal, 1);
  EXPECT_EQ(dialog.destroyable, 0);
  // The request is not followed: the call answers 1 and the flag stays at 1, so a file dialog
  // cannot be made modeless.
  EXPECT_EQ(dialog.SetModal(0), 1);
  EXPECT_EQ(dialog.modal, 1);
  for (int32_t kind : {0, 1, 2}) EXPECT_EQ(dialog.GetOSHandle(kind), nullptr) << kind;
  // Creating the native window yields nothing and leaves osHandle null, yet ApplyRegion still
  // answers 0 without a window to apply the region to.
  EXPECT_EQ(dialog.CreateOSWindow(), nullptr);
  EXPECT_EQ(dialog.osHandle, nullptr);
  EXPECT_EQ(dialog.ApplyRegion(), 0);
}

TEST_F(FileDialog, SettersKeepAtMost255Characters) {
  using Setter = void (HuxFileDialog::*)(const char*);
  using Text = char (HuxFileDialog::*)[HUX_FILE_DIALOG_TEXT_SIZE];
  // Each setter is paired with the array it fills, so all three go through the same checks and a
  // bound missing from just one of them is noticed.
  const std::pair<Setter, Text> fields[] = {{&HuxFileDialog::SetDirectory, &HuxFileDialog::directory},
                                            {&HuxFileDialog::SetFileName, &HuxFileDialog::fileName},
                                            {&HuxFileDialog::SetFilter, &HuxFileDialog::filter}};
  const std::string longest(255, 'd');
  // The first 255 characters differ from the 45 after them, so the result shows that the head of
  // the text is kept and the tail dropped.
  const std::string tooLong = std::string(255, 'x') + std::string(45, 'y');
  for (auto [set, field] : fields) {
    HuxFileDialog dialog(0, 0, 0, 0);
    (dialog.*set)(tooLong.c_str());
    EXPECT_EQ(std::string(dialog.*field), std::string(255, 'x'));
    (dialog.*set)(longest.c_str());
    // Exactly 255 characters are kept whole: the limit counts characters, with the terminator on
    // top of it.
    EXPECT_EQ(std::string(dialog.*field), longest);
    (dialog.*set)("*.vrn");
    (dialog.*set)(nullptr);
    // A null pointer leaves the earlier text standing, while the empty string that follows clears
    // it.
    EXPECT_STREQ(dialog.*field, "*.vrn");
    (dialog.*set)("");
    EXPECT_STREQ(dialog.*field, "");
  }
}

TEST_F(FileDialog, CopyTakesTheTextsAndStaysModal) {
  HuxFileDialog source(5, 5, 60, 14);
  source.SetDirectory("C:\\data");
  source.SetFileName("a.vrn");
  source.SetFilter("*.vrn");
  HuxFileDialog copy(source);
  EXPECT_EQ(Texts(copy), "C:\\data|a.vrn|*.vrn");
  EXPECT_EQ(copy.GetClassID(), 2007);
  EXPECT_EQ(copy.modal, 1);
  EXPECT_EQ(copy.destroyable, 0);
  EXPECT_EQ(copy.region.right, source.region.right);
  // The copy's texts are its own.
  source.SetFileName("b.vrn");
  EXPECT_STREQ(copy.fileName, "a.vrn");
}

TEST_F(FileDialog, FullPathIsRefusedWhenItDoesNotFit) {
  // At 250 characters the name passes SetFileName uncut, so a refusal comes from GetFullPath
  // itself. With C:\data and a separator the path is 7 + 1 + 250 = 258 characters and needs 259
  // bytes, more than 256.
  const std::string longName(250, 'n');
  struct Case {
    const char* separator;
    const char* directory;
    std::string name;
    size_t size;
    bool fits;
    std::string expected;
  };
  const Case cases[] = {
      {"\\", "C:\\data", "a.vrn", 1024, true, "C:\\data\\a.vrn"},
      {"\\", "C:\\", "a.vrn", 1024, true, "C:\\a.vrn"},
      {"\\", "", "a.vrn", 1024, true, "a.vrn"},
      {"/", "/home/work", "a.vrn", 1024, true, "/home/work/a.vrn"},
      {"/", "C:\\data", "a.vrn", 1024, true, "C:\\data/a.vrn"},
      // Thirteen characters and the terminator fill 14 bytes exactly.
      {"\\", "C:\\data", "a.vrn", 14, true, "C:\\data\\a.vrn"},
      {"\\", "C:\\data", "a.vrn", 13, false, ""},
      {"\\", "C:\\", "a.vrn", 9, true, "C:\\a.vrn"},
      {"\\", "C:\\", "a.vrn", 8, false, ""},
      {"\\", "", "a.vrn", 5, false, ""},
      {"\\", "C:\\data", "a.vrn", 1, false, ""},
      // Long texts fit the callers' 1024 bytes, but not 256.
      {"\\", "C:\\data", longName, 1024, true, "C:\\data\\" + longName},
      {"\\", "C:\\data", longName, 256, false, ""},
  };
  for (const Case& c : cases) {
    // currentCodeSet points at this object, so the change takes effect without setting the pointer
    // again.
    std::strcpy(codeSet.directorySeparator, c.separator);
    HuxFileDialog dialog(0, 0, 0, 0);
    dialog.SetDirectory(c.directory);
    dialog.SetFileName(c.name.c_str());
    // The filler makes every written byte visible, which the check after a refusal depends on.
    std::string buffer(c.size, '#');
    char* answer = dialog.GetFullPath(&buffer[0], c.size);
    const std::string label = std::string(c.directory) + " + " + c.name.substr(0, 8) + " in " + std::to_string(c.size);
    if (c.fits) {
      EXPECT_EQ(answer, &buffer[0]) << label;
      EXPECT_EQ(std::string(buffer.c_str()), c.expected) << label;
    } else {
      EXPECT_EQ(answer, nullptr) << label;
      // A refusal still ends the buffer at its first byte, so a caller that ignores the null
      // answer reads an empty text and not half a path.
      EXPECT_EQ(buffer[0], 0) << label;
      // Nothing beyond the emptied start is written.
      EXPECT_EQ(buffer.find_first_not_of('#', 1), std::string::npos) << label;
    }
  }
  HuxFileDialog dialog(0, 0, 0, 0);
  dialog.SetFileName("a.vrn");
  EXPECT_EQ(dialog.GetFullPath(nullptr, 10), nullptr);
  char untouched = '#';
  // With a size of 0 there is no room even for the terminator, so the byte must stay as it was.
  EXPECT_EQ(dialog.GetFullPath(&untouched, 0), nullptr);
  EXPECT_EQ(untouched, '#');
}

TEST_F(FileDialog, DirectoryIsCutAtTheNameAndNeverReadOutsideThePath) {
  // The path has 3 + 300 + 9 = 312 characters, and its name starts 8 before the end, at 304. The
  // directory in front of it is 303 characters long and cannot fit into 256 bytes.
  const std::string deep = "C:\\" + std::string(300, 'd') + "\\file.vrn";
  struct Case {
    std::string path;
    size_t offset;
    size_t size;
    const char* expected;  // null: refused
  };
  const Case cases[] = {
      {"C:\\file.vrn", 3, 256, "C:\\"},
      {"C:\\work\\file.vrn", 8, 256, "C:\\work"},
      {"\\\\server\\share\\file.vrn", 15, 256, "\\\\server\\share"},
      {"file.vrn", 0, 256, ""},
      {"\\file.vrn", 1, 256, ""},
      // A name that begins past the end of the path is no answer at all.
      {"C:\\file.vrn", 12, 256, nullptr},
      // A path that ends with its separator names no file: its name begins
      // at the end.
      {"C:\\work\\", 8, 256, "C:\\work"},
      // C:\work and its terminator need 8 bytes.
      {"C:\\work\\file.vrn", 8, 8, "C:\\work"},
      {"C:\\work\\file.vrn", 8, 7, nullptr},
      {deep, deep.size() - 8, 256, nullptr},
  };
  for (const Case& c : cases) {
    // Only the path's own characters are readable: a read before or after
    // them is caught by the address sanitizer natively.
    const std::string label = c.path.substr(0, 24) + " at " + std::to_string(c.offset);
    // The block has no terminator, so the function has to go by the length it is given.
    auto* path = new char[c.path.size()];
    std::memcpy(path, c.path.data(), c.path.size());
    std::string buffer(c.size, '#');
    const bool cut = HuxCutDirectory(path, c.path.size(), c.offset, &buffer[0], c.size);
    delete[] path;
    if (c.expected != nullptr) {
      EXPECT_TRUE(cut) << label;
      EXPECT_STREQ(buffer.c_str(), c.expected) << label;
    } else {
      EXPECT_FALSE(cut) << label;
      // A refused cut leaves the whole buffer alone, unlike GetFullPath, which empties the first
      // byte.
      EXPECT_EQ(buffer, std::string(c.size, '#')) << label;
    }
  }
}

TEST_F(FileDialog, AChoiceIsTakenWholeOrNotAtAll) {
  const std::string deep = "C:\\" + std::string(300, 'd') + "\\file.vrn";
  // This is one character more than a name can hold. Its directory C:\work would fit, so the
  // refusal in that row is due to the title alone.
  const std::string longTitle(256, 't');
  const std::string longPath = "C:\\work\\" + longTitle;
  struct Case {
    std::string path;
    size_t offset;
    std::string title;
    int32_t answer;
    const char* texts;
  };
  const Case cases[] = {
      {"C:\\file.vrn", 3, "file.vrn", S_DLG_OK, "C:\\|file.vrn|*.vrn"},
      {"C:\\work\\file.vrn", 8, "file.vrn", S_DLG_OK, "C:\\work|file.vrn|*.vrn"},
      {deep, deep.size() - 8, "file.vrn", S_DLG_CANCEL, "D:\\old|old.vrn|*.vrn"},
      {longPath, 8, longTitle, S_DLG_CANCEL, "D:\\old|old.vrn|*.vrn"},
      {"C:\\file.vrn", 40, "file.vrn", S_DLG_CANCEL, "D:\\old|old.vrn|*.vrn"},
  };
  for (const Case& c : cases) {
    HuxFileDialog dialog(0, 0, 0, 0);
    // The old texts are there to betray a half-taken choice: if the directory were stored before
    // the title was found too long, D:\old would be gone.
    dialog.SetDirectory("D:\\old");
    dialog.SetFileName("old.vrn");
    dialog.SetFilter("*.vrn");
    EXPECT_EQ(dialog.TakeChoice(c.path.c_str(), c.path.size(), c.offset, c.title.c_str()), c.answer)
        << c.path.substr(0, 24);
    EXPECT_EQ(Texts(dialog), c.texts) << c.path.substr(0, 24);
  }
}

TEST_F(FileDialog, MessageTableIsLoadedOnceForTheClassAndReleasedAtTheEnd) {
  // Releases whatever an earlier user of the class may have loaded, so that the load seen below is
  // the first dialog's.
  RunI18nHandlers(1);
  ASSERT_EQ(HuxFileDialog::messages.table, nullptr);
  HuxLanguageData* table = nullptr;
  {
    HuxFileDialog first(0, 0, 0, 0);
    table = HuxFileDialog::messages.table;
    ASSERT_NE(table, nullptr);
    struct Row {
      int16_t number;
      const char* text;
    };
    for (const Row& row : {Row{14, "File New"}, Row{15, "File Open"}, Row{16, "File Save"}}) {
      int32_t hotKeyIndex = 0;
      EXPECT_STREQ(table->FindMessage(row.number, 0, nullptr, &hotKeyIndex), row.text) << row.number;
      // The index starts at 0, so the -1 must have been written by FindMessage: these texts have
      // no hot key.
      EXPECT_EQ(hotKeyIndex, -1) << row.number;
    }
    HuxFileDialog second(0, 0, 0, 0);
    HuxFileDialog copy(first);
    EXPECT_EQ(HuxFileDialog::messages.table, table);
    int rows = 0;
    // The list ends at the entry whose classID is -1 and may be null altogether, so both are
    // checked before an entry is read.
    for (int i = 0; i18nHandlerList != nullptr && i18nHandlerList[i].classID != -1; ++i)
      if (i18nHandlerList[i].releaseFunction == HuxFileDialog::ReleaseFileDialogLanguage) {
        ++rows;
        EXPECT_EQ(i18nHandlerList[i].initFunction, HuxFileDialog::LoadFileDialogLanguage);
        EXPECT_EQ(i18nHandlerList[i].classID, 3107);
      }
    // Two dialogs and a copy have been made by now, and the handler is still registered only once.
    EXPECT_EQ(rows, 1);
  }
  // The dialogs went; the table stays for the class until the end.
  EXPECT_EQ(HuxFileDialog::messages.table, table);
  // Called with 0, the release function keeps the table; running the handlers with 1 is what
  // empties the pointer.
  HuxFileDialog::ReleaseFileDialogLanguage(0);
  EXPECT_EQ(HuxFileDialog::messages.table, table);
  RunI18nHandlers(1);
  EXPECT_EQ(HuxFileDialog::messages.table, nullptr);
  // A release is not final: the next dialog loads the table again.
  HuxFileDialog again(0, 0, 0, 0);
  EXPECT_NE(HuxFileDialog::messages.table, nullptr);
}

#ifndef _WIN32
// Whatever the mode, the run ends at once with the cancel answer, and the three texts stay as they
// were set.
TEST_F(FileDialog, HeadlessRunIsACancelThatChangesNothing) {
  HuxFileDialog dialog(0, 0, 0, 0);
  dialog.SetDirectory("C:\\data");
  dialog.SetFileName("a.vrn");
  dialog.SetFilter("*.vrn");
  for (int32_t mode : {0, 1, 2}) {
    EXPECT_EQ(dialog.RunModal(mode), S_DLG_CANCEL) << mode;
    EXPECT_EQ(Texts(dialog), "C:\\data|a.vrn|*.vrn") << mode;
  }
}
#endif

}  // namespace
