// The document commands of the main window: new, open, close, save and save
// as, with the file dialog and the questions answered through the headless
// stand-in's scripted answers; the signature stamp; the recent-file list;
// and saves that fail at each system call in turn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/backup/HuxDesignerStorage.hpp"
#include "core/browser/HuxBrowser.hpp"
#include "core/documents/DesignerApplicationData.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "designer_app_support.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxSystemCalls.hpp"
#include "platform/headless/HuxHeadless.hpp"

namespace {

using designertest::DesignedWindow;

// The file is read in binary, so the comparisons are byte for byte. A file that does not exist
// gives an empty string, which the test of failed opens relies on.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// The text of the string object at the path of the storage, or "(none)".
std::string ReadString(HuxStorage& storage, const std::string& path) {
  HuxFile* file = storage.OpenObject(path.c_str(), HUX_FILE_READ, nullptr, 0);
  if (file == nullptr) return "(none)";
  char* text = nullptr;
  // This form of Read allocates the text and hands it over, so it is released below with free.
  // Text that stays null is returned as empty, which keeps "(none)" for an object that could not
  // be opened.
  file->Read(&text);
  storage.CloseObject(file);
  std::string read = text != nullptr ? text : "";
  std::free(text);
  return read;
}

// The object is made if it is missing and overwritten if it is there. The change stays in the
// storage until Save is called. The assertion leaves only this helper, so the calling test runs on
// after a failure.
void WriteString(HuxStorage& storage, const std::string& path, const std::string& text) {
  HuxFile* file = storage.OpenObject(path.c_str(), HUX_FILE_READ_WRITE | HUX_FILE_CREATE, nullptr, 0);
  ASSERT_NE(file, nullptr) << path;
  file->Write(text.c_str());
  storage.CloseObject(file);
}

// The fixture supplies documents on disk, a stamp storage and the readers for what was asked and
// stored. It also takes back the global state that the tests set.
class DocumentsTest : public designertest::ControlTest {
 protected:
  ~DocumentsTest() override {
    // A test may stop at a failed assertion while a system call is still set to fail, so the
    // injection is ended here for the tests that follow.
    HuxFailCall(0);
    // The global only borrows the stamp storage, which is destroyed after this body has run.
    // Clearing it first leaves no pointer to a dead object.
    resourceStorage = nullptr;
    HuxHeadless::state.modalAnswers.clear();
  }

  // The main window shown, with a resource storage whose stamp is the text.
  void Prepare(const std::string& stamp = "Vorn Designer 32-bit Data File") {
    Make();
    Show();
    // Calling this again in a later round replaces the storage of the round before, and the global
    // is pointed at the new one at the end.
    stampStorage.reset(new HuxStorage(temp.Path("stamp.vrn").c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE));
    // The folder comes first, because the string is created inside it.
    stampStorage->MakeDirectory("~ApplicationData", nullptr, 0);
    WriteString(*stampStorage, "~ApplicationData~SignatureStamp", stamp);
    resourceStorage = stampStorage.get();
  }

  // A saved document holding one stream.
  void WriteDocument(const std::string& name, const std::string& text = "first") {
    // The storage is local, so the file is closed again before a test opens it through the main
    // window.
    HuxStorage document(temp.Path(name).c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    document.MakeDirectory("~Data", nullptr, 0);
    WriteString(document, "~Data~Text", text);
    ASSERT_EQ(document.Save(0), 0);
  }

  // The main window shown with "doc.vrn" open; its path.
  std::string OpenDocument(const std::string& stamp = "Vorn Designer 32-bit Data File") {
    Prepare(stamp);
    WriteDocument("doc.vrn");
    const std::string path = temp.Path("doc.vrn");
    // This helper returns a value, and a fatal assertion is allowed only in a function returning
    // void. A failure is therefore recorded here, and callers check the document pointer
    // themselves before using it.
    EXPECT_EQ(control->OpenFile(path.c_str(), 1), 0);
    EXPECT_NE(control->documentStorage, nullptr);
    return path;
  }

  // The class name is put before the title, so that a file dialog and a message window can be told
  // apart.
  std::vector<std::string> Asked() const {
    std::vector<std::string> asked;
    for (const HuxHeadlessModalWindow& window : HuxHeadless::state.modalWindows)
      asked.push_back(window.className + ":" + window.title);
    return asked;
  }

  std::string Title() const { return control->GetText(); }
  bool Enabled(const char* name) { return control->FindByStringID(name)->disabled == 0; }

  // The entries are read from the file on disk, not from the menu. The result has five elements in
  // any case: an empty place reads as an empty string.
  std::vector<std::string> RecentFile() {
    std::vector<std::string> entries;
    HuxStorage config(control->configPath, HUX_STORAGE_READ);
    for (int i = 0; i < 5; ++i) entries.push_back(ReadString(config, "~DesignerData~MRUFiles~MRUFile" + std::to_string(i)));
    return entries;
  }

  std::unique_ptr<HuxStorage> stampStorage;
};

// ---------------------------------------------------------------- opening

TEST_F(DocumentsTest, OpeningADocumentShowsItAndLeavesNoProgressWindow) {
  Prepare();
  WriteDocument("doc.vrn");
  // The count is taken with the main window already shown, so the difference afterwards is what
  // opening added.
  const int before = Manager().Count();
  const std::string path = temp.Path("doc.vrn");
  EXPECT_EQ(control->OpenFile(path.c_str(), 1), 0);
  ASSERT_NE(control->documentStorage, nullptr);
  EXPECT_EQ(Title(), "Vorn Designer - " + path);
  EXPECT_EQ(std::string(control->documentDirectory), temp.Path());
  EXPECT_EQ(std::string(control->documentFileName), "doc.vrn");
  EXPECT_EQ(control->changeCount, 0);
  for (const char* option : {"FILE_SAVEAS_OPTION", "FILE_SAVE_OPTION", "FILE_CLOSE_OPTION", "PASSWORD_OPTION",
                             "HELP_CONTEXT_OPTION", "CREATE_IMAGE_OPTION", "CODE_GENERATION_OPTION"})
    EXPECT_TRUE(Enabled(option)) << option;
  ASSERT_NE(control->browser, nullptr);
  ASSERT_NE(control->propertySheet, nullptr);
  // The browser must read through the persistence of the document just opened; closing sets this
  // pointer back to null.
  EXPECT_EQ(control->browser->persistence, control->documentPersistence);
  EXPECT_NE(Manager().IndexOf(control->browser), -1);
  EXPECT_NE(Manager().IndexOf(control->propertySheet), -1);
  EXPECT_EQ(Manager().Count(), before + 2) << "the browser and the sheet, no progress window";
  // An entry is listed as its number and path, a bar, and the path again.
  EXPECT_EQ(designertest::RecentEntries(*control), std::vector<std::string>({"1 " + path + "|" + path}));
  // The default application data is in the document, not yet in the file.
  EXPECT_EQ(ReadString(*control->documentStorage, "~ApplicationData~SourceCode~BASENAME"), "doc");
  EXPECT_EQ(Contents(path).find("UserPersist"), std::string::npos);
}

TEST_F(DocumentsTest, ADocumentThatCannotBeOpenedStaysClosed) {
  // A missing file fails silently, an unreadable one brings up an error message, and a cancelled
  // dialog shows nothing more. The answer is 11 in the three cases.
  struct Case {
    const char* what;
    bool fromDialog;
    std::string contents;  // of doc.vrn; empty: no file
    std::vector<std::string> asked;
  } cases[] = {
      {"no such file", false, "", {}},
      {"not a data file of this version", false, std::string(200, 'x'), {"HuxMessageWindow:Error"}},
      {"the dialog cancelled", true, "", {"HuxFileDialog:Open"}},
  };
  Prepare();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = temp.Path("doc.vrn");
    // The cases share one path, so the file of the round before is removed first.
    std::remove(path.c_str());
    if (!c.contents.empty()) std::ofstream(path, std::ios::binary) << c.contents;
    HuxHeadless::state.modalWindows.clear();
    // An answer is queued only for a question the case expects. The check for an empty queue at
    // the end then shows that it was really used.
    if (c.fromDialog) HuxHeadlessQueueModalAnswer(S_DLG_CANCEL);
    if (c.asked.size() == 1 && c.asked[0] == "HuxMessageWindow:Error") HuxHeadlessQueueModalAnswer(S_DLG_OK);
    const int before = Manager().Count();
    // A null path makes the command ask for the file in its dialog.
    EXPECT_EQ(control->OpenFile(c.fromDialog ? nullptr : path.c_str(), 1), 11);
    EXPECT_EQ(Asked(), c.asked);
    EXPECT_EQ(control->documentStorage, nullptr);
    EXPECT_EQ(Manager().Count(), before) << "no progress window left";
    EXPECT_EQ(Title(), "Vorn Designer - <no file>");
    EXPECT_FALSE(Enabled("FILE_SAVE_OPTION"));
    EXPECT_EQ(Contents(path), c.contents) << "the file as it was";
    EXPECT_TRUE(HuxHeadless::state.modalAnswers.empty());
  }
}

TEST_F(DocumentsTest, ANewDocumentIsSavedOnceWithItsApplicationData) {
  Prepare();
  const std::string path = temp.Path("MyApp.vrn");
  // The third argument is the path that the dialog gives back as the developer's choice.
  HuxHeadlessQueueModalAnswer(S_DLG_OK, {}, path);
  EXPECT_EQ(control->SendSelf(D_FILE_NEW), D_FILE_NEW);
  EXPECT_EQ(Asked(), std::vector<std::string>({"HuxFileDialog:New"}));
  ASSERT_TRUE(Exists(path)) << "the file the developer named";
  EXPECT_EQ(control->changeCount, 0);
  EXPECT_EQ(RecentFile()[0], path);
  EXPECT_EQ(control->SendSelf(D_FILE_CLOSE), D_FILE_CLOSE) << "no changes: nothing asked";
  // The one window counted is the New dialog from before; closing added none.
  EXPECT_EQ(Asked().size(), 1u);
  HuxStorage saved(path.c_str(), HUX_STORAGE_READ);
  ASSERT_EQ(saved.error, 0);
  const std::string data = "~ApplicationData~SourceCode~";
  EXPECT_EQ(ReadString(saved, data + "BASENAME"), "MyApp");
  EXPECT_EQ(ReadString(saved, data + "DIRECTORY"), temp.Path());
  EXPECT_EQ(ReadString(saved, data + "DATAFILES"), "MyApp.vrn");
  EXPECT_EQ(ReadString(saved, data + "PERSIST_NAME"), "UserPersist");
  // The entry exists and is empty. A missing one would read as "(none)".
  EXPECT_EQ(ReadString(saved, data + "WINDOWS"), "");
  // The stamp text has 30 characters, and the byte 0x1A after it makes the 31 compared.
  EXPECT_EQ(Contents(path).substr(0, 31), std::string("Vorn Designer 32-bit Data File\x1A"));
}

// New, open and open recent close a changed document first; Cancel keeps
// it and opens nothing.
TEST_F(DocumentsTest, AChangedDocumentIsAskedAboutBeforeAnotherOpens) {
  // The flag opened tells whether the new file replaces the old one, and oldSaved whether the
  // change reached the old file. No opens the new file and loses the change.
  struct Case {
    const char* what;
    int32_t answer;
    bool opened;
    bool oldSaved;
  } cases[] = {
      {"cancel", S_DLG_CANCEL, false, false},
      {"no", S_DLG_NO, true, false},
      {"yes", S_DLG_YES, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prepare();
    WriteDocument("old.vrn", "old");
    WriteDocument("new.vrn", "new");
    const std::string oldPath = temp.Path("old.vrn");
    ASSERT_EQ(control->OpenFile(oldPath.c_str(), 1), 0);
    // The text is changed in the open storage while the file still holds "old". Writing to the
    // storage directly is not counted as a change, so the count is set by hand.
    WriteString(*control->documentStorage, "~Data~Text", "changed");
    control->changeCount = 1;
    HuxHeadless::state.modalWindows.clear();
    HuxHeadlessQueueModalAnswer(c.answer);
    // This answer is for the file dialog. After Cancel the dialog does not open and the answer
    // stays in the queue, which is why the queue is emptied at the end of the round.
    HuxHeadlessQueueModalAnswer(S_DLG_OK, {}, temp.Path("new.vrn"));
    control->SendSelf(D_FILE_OPEN);
    EXPECT_EQ(Asked()[0], "HuxMessageWindow:Close File");
    EXPECT_EQ(Asked().size(), c.opened ? 2u : 1u);
    ASSERT_NE(control->documentStorage, nullptr);
    EXPECT_EQ(std::string(control->documentFileName), c.opened ? "new.vrn" : "old.vrn");
    EXPECT_EQ(control->changeCount, c.opened ? 0 : 1);
    // The old file is read from disk through a storage of its own, which shows what was saved and
    // not what was open.
    HuxStorage old(oldPath.c_str(), HUX_STORAGE_READ);
    EXPECT_EQ(ReadString(old, "~Data~Text"), c.oldSaved ? "changed" : "old");
    HuxHeadless::state.modalAnswers.clear();
    application.reset();
    control = nullptr;
  }
}

// ---------------------------------------------------------------- closing

TEST_F(DocumentsTest, ClosingClosesTheDesignedWindowsAndEmptiesTheBackupCopies) {
  // Closing a file asks about the document first and then about the windows, the reverse of ending
  // the program. Cancel at the first question leaves the windows alone, while No still lets the
  // changed window be stored.
  struct Case {
    const char* what;
    int32_t changes;
    std::vector<int32_t> answers;  // "Close File", then the changed window
    bool closed;
    std::vector<std::string> gone;
  } cases[] = {
      {"unchanged: only the window is asked about", 0, {S_DLG_NO}, true, {"Changed reverted", "Plain"}},
      {"cancel keeps everything", 1, {S_DLG_CANCEL}, false, {}},
      {"no drops the changes", 1, {S_DLG_NO, S_DLG_YES}, true, {"Changed stored", "Plain"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenDocument();
    ASSERT_NE(control->documentStorage, nullptr);
    std::vector<std::string> gone;
    Manager().Add(new DesignedWindow("Plain", false, &gone), nullptr);
    Manager().Add(new DesignedWindow("Changed", true, &gone), nullptr);
    // A folder is placed below both roots, so that it can be seen whether closing emptied them.
    // The roots themselves must survive, as the next document uses them again.
    ASSERT_EQ(control->backupStorage->MakeDirectory("~BACKUP~HuxWindow", nullptr, 0), 0);
    ASSERT_EQ(control->backupStorage->MakeDirectory("~UNDO~HuxWindow", nullptr, 0), 0);
    control->changeCount = c.changes;
    HuxHeadless::state.modalWindows.clear();
    for (int32_t answer : c.answers) HuxHeadlessQueueModalAnswer(answer);
    // The answer is 0 when the document was closed and 1 when it was kept.
    EXPECT_EQ(control->CloseFile(), c.closed ? 0 : 1);
    EXPECT_EQ(Asked().size(), c.answers.size());
    EXPECT_EQ(gone, c.gone);
    EXPECT_EQ(control->documentStorage == nullptr, c.closed);
    EXPECT_EQ(control->changeCount, c.closed ? 0 : c.changes);
    for (const char* root : {"~BACKUP", "~UNDO"}) {
      // The folder must be there exactly when the document was kept, so the two conditions are
      // compared for equality.
      EXPECT_EQ(control->backupStorage->ChangeDirectory((std::string(root) + "~HuxWindow").c_str(), nullptr, 0) == 0,
                !c.closed)
          << root;
      EXPECT_EQ(control->backupStorage->ChangeDirectory(root, nullptr, 0), 0) << root << " stays";
    }
    if (c.closed) {
      EXPECT_EQ(Title(), "Vorn Designer - <no file>");
      EXPECT_EQ(control->browser->persistence, nullptr);
      EXPECT_STREQ(control->documentFileName, "");
      EXPECT_FALSE(Enabled("FILE_CLOSE_OPTION"));
    }
    application.reset();
    control = nullptr;
  }
}

// ---------------------------------------------------------------- saving

TEST_F(DocumentsTest, SaveAsToTheCurrentPathDoesNothing) {
  const std::string path = OpenDocument();
  ASSERT_NE(control->documentStorage, nullptr);
  const std::string bytes = Contents(path);
  control->changeCount = 2;
  std::string upper = temp.Path("DOC.VRN");
  // A chosen name without an extension gets .vrn, and case is ignored in the comparison. So "doc"
  // and "Doc" both mean the open doc.vrn, and the command answers 3 without writing.
  for (const std::string& chosen : {path, upper, temp.Path("doc"), temp.Path("Doc")}) {
    SCOPED_TRACE(chosen);
    HuxHeadlessQueueModalAnswer(S_DLG_OK, {}, chosen);
    EXPECT_EQ(control->SaveFileAs(), 3);
    EXPECT_EQ(Contents(path), bytes);
    EXPECT_EQ(control->changeCount, 2);
  }
  EXPECT_FALSE(Exists(upper));
  // The missing extension is added here as well: "other" is saved as other.vrn, which then becomes
  // the document's path.
  HuxHeadlessQueueModalAnswer(S_DLG_OK, {}, temp.Path("other"));
  EXPECT_EQ(control->SaveFileAs(), 0);
  EXPECT_TRUE(Exists(temp.Path("other.vrn")));
  EXPECT_EQ(Title(), "Vorn Designer - " + temp.Path("other.vrn"));
  EXPECT_STREQ(control->documentFileName, "other.vrn");
  EXPECT_EQ(control->changeCount, 0);
  EXPECT_EQ(RecentFile()[0], temp.Path("other.vrn"));
  // The file left behind moves to the second place of the recent list.
  EXPECT_EQ(RecentFile()[1], path);
}

TEST_F(DocumentsTest, WithoutADocumentNothingIsSaved) {
  Prepare();
  // Both ways of saving answer 17 without a document, while closing answers 3; none of them asks
  // anything.
  EXPECT_EQ(control->SaveFile(true), 17);
  EXPECT_EQ(control->SaveFileAs(), 17);
  EXPECT_EQ(control->CloseFile(), 3);
  EXPECT_TRUE(Asked().empty());
}

// The stamp text and the byte 0x1A in the first 64 bytes; a longer text is
// cut to 63 characters. The stamped file opens as any other.
TEST_F(DocumentsTest, EverySavedDocumentStartsWithTheStamp) {
  // The lengths lie around the limit: 63 characters and the end byte fill the 64 exactly, and 64
  // is the first length to be cut.
  for (size_t length : {size_t{1}, size_t{30}, size_t{63}, size_t{64}, size_t{70}}) {
    SCOPED_TRACE(length);
    std::string stamp;
    // The letters run through the alphabet, so a text that was shifted or cut in the wrong place
    // would not compare equal.
    for (size_t i = 0; i < length; ++i) stamp += static_cast<char>('A' + i % 26);
    const std::string path = OpenDocument(stamp);
    ASSERT_NE(control->documentStorage, nullptr);
    ASSERT_EQ(control->SaveFile(true), 0);
    const std::string kept = stamp.substr(0, 63);
    std::string block = kept + '\x1A';
    // The rest of the block is zeros: a stamp of 1 character is followed by 0x1A and 62 zero
    // bytes.
    block.resize(64, '\0');
    EXPECT_EQ(Contents(path).substr(0, 64), block);
    // Reading the stream back shows that the stamp at the start of the file does not disturb the
    // storage.
    HuxStorage reopened(path.c_str(), HUX_STORAGE_READ);
    EXPECT_EQ(reopened.error, 0);
    EXPECT_EQ(ReadString(reopened, "~Data~Text"), "first");
    application.reset();
    control = nullptr;
  }
}

// Each system call of a save made to fail in turn: the file on disk stays
// byte for byte as it was, the developer is told, the document keeps its
// changes, title and path, and the next save succeeds.
TEST_F(DocumentsTest, AFailedSaveLosesNothing) {
  const std::string path = OpenDocument();
  ASSERT_NE(control->documentStorage, nullptr);
  const std::string title = Title();
  int failures = 0;
  bool finished = false;
  // The number n picks the system call that fails. The loop ends once a save makes fewer calls
  // than n, so that nothing failed; the limit of 1000 keeps it from running on without end.
  for (int n = 1; n < 1000 && !finished; ++n) {
    SCOPED_TRACE(n);
    // The text differs in each round, so a file saved in an earlier round cannot pass for this
    // one.
    WriteString(*control->documentStorage, "~Data~Text", "change " + std::to_string(n));
    control->changeCount = 1;
    const std::string before = Contents(path);
    HuxHeadless::state.modalWindows.clear();
    HuxHeadlessQueueModalAnswer(S_DLG_OK);  // the message, if there is one
    HuxFailCall(n);
    const int32_t answer = control->SaveFile(true);
    // This is asked before the injection is ended, as it has to speak of the save just made.
    const bool failed = HuxCallFailed();
    HuxFailCall(0);
    if (answer == 0) {
      // A failure the storage got over still saves the whole document.
      EXPECT_TRUE(Asked().empty());
      EXPECT_EQ(control->changeCount, 0);
      HuxStorage saved(path.c_str(), HUX_STORAGE_READ);
      EXPECT_EQ(ReadString(saved, "~Data~Text"), "change " + std::to_string(n));
      // A save can succeed although a call failed. The loop stops only when the save succeeded and
      // no call was made to fail.
      finished = !failed;
      continue;
    }
    ++failures;
    EXPECT_EQ(answer, 19);
    EXPECT_EQ(Asked(), std::vector<std::string>({"HuxMessageWindow:Error"}));
    EXPECT_EQ(Contents(path), before);
    EXPECT_EQ(control->changeCount, 1);
    EXPECT_EQ(Title(), title);
    EXPECT_STREQ(control->documentFileName, "doc.vrn");
    // The document must still be whole in memory. This save runs without the injection, and it
    // also brings the file up to date for the next round.
    ASSERT_EQ(control->SaveFile(true), 0) << "the next save";
    HuxStorage saved(path.c_str(), HUX_STORAGE_READ);
    EXPECT_EQ(ReadString(saved, "~Data~Text"), "change " + std::to_string(n));
  }
  EXPECT_TRUE(finished) << "a save without failure";
  // Without at least one failed save the checks above would not have run at all.
  EXPECT_GT(failures, 0);
  HuxHeadless::state.modalAnswers.clear();
}

TEST_F(DocumentsTest, AFailedSaveAsLosesNothing) {
  Prepare();
  WriteDocument("doc.vrn");
  const std::string path = temp.Path("doc.vrn");
  const std::string other = temp.Path("other.vrn");
  ASSERT_EQ(control->OpenFile(path.c_str(), 1), 0);
  // The open document now differs from its file, so the two files can be told apart at the end.
  WriteString(*control->documentStorage, "~Data~Text", "changed");
  control->changeCount = 1;
  const std::string title = Title();
  const std::string before = Contents(path);
  int failures = 0;
  bool finished = false;
  for (int n = 1; n < 1000 && !finished; ++n) {
    SCOPED_TRACE(n);
    HuxHeadless::state.modalWindows.clear();
    // A round that showed no message would leave its last answer behind, and the next file dialog
    // would take it.
    HuxHeadless::state.modalAnswers.clear();
    HuxHeadlessQueueModalAnswer(S_DLG_OK, {}, other);
    HuxHeadlessQueueModalAnswer(S_DLG_OK);  // the message, if there is one
    HuxFailCall(n);
    const int32_t answer = control->SaveFileAs();
    HuxFailCall(0);
    if (answer == 0) {
      // Saved, perhaps over a failure the storage got over: the rest of
      // the command (the recent list) may have failed on its own.
      EXPECT_EQ(Title(), "Vorn Designer - " + other);
      EXPECT_EQ(control->changeCount, 0);
      // The first success ends the loop. The document's path is then other.vrn, and saving to the
      // current path again would answer 3 and write nothing.
      finished = true;
      continue;
    }
    ++failures;
    EXPECT_EQ(answer, 19);
    EXPECT_EQ(Asked(), std::vector<std::string>({"HuxFileDialog:Save As", "HuxMessageWindow:Error"}));
    // A failed save leaves no partial file under the new name.
    EXPECT_FALSE(Exists(other));
    EXPECT_EQ(Contents(path), before);
    EXPECT_EQ(control->changeCount, 1);
    EXPECT_EQ(Title(), title);
    EXPECT_STREQ(control->documentFileName, "doc.vrn");
  }
  EXPECT_TRUE(finished) << "a save without failure";
  EXPECT_GT(failures, 0);
  EXPECT_EQ(Contents(path), before) << "the old file is left as it was";
  HuxStorage saved(other.c_str(), HUX_STORAGE_READ);
  EXPECT_EQ(ReadString(saved, "~Data~Text"), "changed");
  HuxHeadless::state.modalAnswers.clear();
}

// Closing with Yes when the save fails keeps the document open.
TEST_F(DocumentsTest, ClosingKeepsADocumentThatCouldNotBeSaved) {
  OpenDocument();
  ASSERT_NE(control->documentStorage, nullptr);
  control->changeCount = 1;
  HuxHeadlessQueueModalAnswer(S_DLG_YES);
  HuxHeadlessQueueModalAnswer(S_DLG_OK);
  // The first system call of the save fails. The two answers are Yes to the question about the
  // document and OK to the error message that follows.
  HuxFailCall(1);
  // The answer 19 is that of the failed save, passed on by the closing.
  EXPECT_EQ(control->CloseFile(), 19);
  HuxFailCall(0);
  EXPECT_NE(control->documentStorage, nullptr);
  EXPECT_EQ(control->changeCount, 1);
  EXPECT_EQ(Title(), "Vorn Designer - " + temp.Path("doc.vrn"));
}

// ---------------------------------------------------------------- the recent list

TEST_F(DocumentsTest, TheRecentListKeepsFiveFilesNewestFirst) {
  const std::vector<std::string> five = {"e", "d", "c", "b", "a"};
  // The start list and the expected list run from newest to oldest. The flag add chooses between
  // putting the path on top and taking it out, and fileChanged tells whether the configuration
  // file may differ afterwards.
  struct Case {
    const char* what;
    std::vector<std::string> start;
    const char* path;
    bool add;
    std::vector<std::string> listed;
    bool fileChanged;
  } cases[] = {
      {"a first file", {}, "a", true, {"a"}, true},
      {"a sixth drops the oldest", five, "f", true, {"f", "e", "d", "c", "b"}, true},
      {"the third moves to the top", five, "c", true, {"c", "e", "d", "b", "a"}, true},
      {"the third in another case", five, "C", true, {"C", "e", "d", "b", "a"}, true},
      {"the top one changes nothing", five, "e", true, five, false},
      {"taking one out moves the rest up", five, "d", false, {"e", "c", "b", "a"}, true},
      {"taking the last out", five, "a", false, {"e", "d", "c", "b"}, true},
      {"taking out one not listed changes nothing", five, "z", false, five, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prepare();
    {
      // The storage lives in a block of its own, so the file is closed before the main window
      // reads it below.
      HuxStorage config(control->configPath, HUX_STORAGE_WRITABLE);
      for (size_t i = 0; i < c.start.size(); ++i)
        WriteString(config, "~DesignerData~MRUFiles~MRUFile" + std::to_string(i), c.start[i]);
      ASSERT_EQ(config.Save(0), 0);
    }
    control->UpdateMRUList(nullptr, true);  // the menu shows the file's list
    // The bytes are taken after the list was loaded, so a difference found later comes from the
    // one update under test.
    const std::string before = Contents(control->configPath);
    // Names are matched without regard to case, and the new spelling is kept: "C" takes the place
    // of "c" and moves to the top.
    control->UpdateMRUList(c.path, c.add);
    std::vector<std::string> shown;
    for (size_t i = 0; i < c.listed.size(); ++i)
      shown.push_back(std::to_string(i + 1) + " " + c.listed[i] + "|" + c.listed[i]);
    EXPECT_EQ(designertest::RecentEntries(*control), shown);
    std::vector<std::string> stored = c.listed;
    // The file keeps five entries, so a shorter list is filled up with empty strings before the
    // comparison.
    stored.resize(5);
    EXPECT_EQ(RecentFile(), stored);
    EXPECT_EQ(Contents(control->configPath) != before, c.fileChanged);
    application.reset();
    control = nullptr;
  }
}

TEST_F(DocumentsTest, ARecentEntryIsAMenuItemThatOpensItsFile) {
  Prepare();
  WriteDocument("doc.vrn");
  const std::string path = temp.Path("doc.vrn");
  const std::string gone = temp.Path("gone.vrn");
  // This file does not exist. It is added first, so the real document ends up on top and this one
  // is the second entry.
  control->UpdateMRUList(gone.c_str(), true);
  control->UpdateMRUList(path.c_str(), true);
  auto* fileMenu = dynamic_cast<HuxMenuItem*>(control->FindByStringID("FILE_OPT"));
  ASSERT_NE(fileMenu, nullptr);
  std::vector<HuxPopUpItem*> entries;
  // The File menu holds other items too; the recent files are the ones that carry a user text.
  for (HuxWindowObject* item : fileMenu->menu.Children())
    if (item->userText != nullptr) entries.push_back(dynamic_cast<HuxPopUpItem*>(item));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->value, D_FILE_OPEN_RECENT);
  EXPECT_EQ(entries[0]->sendMessage, 1);
  EXPECT_STREQ(entries[0]->quickTip, path.c_str());
  EXPECT_EQ(entries[1]->hotKeyChar, '2');
  // A file that no longer opens is taken out of the list.
  HuxEventStruct choose(D_FILE_OPEN_RECENT, 0);
  // The command finds its file through the menu item carried as the payload.
  choose.SetPayloadPointer(entries[1]);
  control->HandleEvent(choose);
  EXPECT_EQ(control->documentStorage, nullptr);
  EXPECT_EQ(RecentFile(), std::vector<std::string>({path, "", "", "", ""}));
  ASSERT_EQ(designertest::RecentEntries(*control).size(), 1u);
  // Taking a file out changes the menu, so the item is looked up again and the pointers collected
  // before are not used.
  for (HuxWindowObject* item : fileMenu->menu.Children())
    if (item->userText != nullptr) entries[0] = dynamic_cast<HuxPopUpItem*>(item);
  // The same command now carries the remaining entry, whose file exists, and the document opens.
  choose.SetPayloadPointer(entries[0]);
  control->HandleEvent(choose);
  ASSERT_NE(control->documentStorage, nullptr);
  EXPECT_EQ(Title(), "Vorn Designer - " + path);
}

// ---------------------------------------------------------------- application data

TEST_F(DocumentsTest, EditingTheApplicationDataPutsItOnTheSheet) {
  Prepare();
  control->propertySheet = new HuxPropertySheet();
  Manager().Add(control->propertySheet);
  auto* data = new DesignerApplicationData("MyApp", "C:\\APPS", "MyApp.vrn");  // its code view owns it
  data->EditProperties();
  EXPECT_EQ(control->propertySheet->editedData, data);
  EXPECT_EQ(control->currentData, data);
  // Deselecting the data takes it off the sheet. The closing of its code view is left in the queue
  // as an event, which the loop below takes out.
  control->SelectData(nullptr);
  HuxEventStruct posted;  // the code view's closing, put into the queue
  // The flags keep Get from waiting and limit it to the queue, so the loop ends when nothing is
  // queued.
  while (HuxEventManager::eventManager->Get(posted, HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY) == 0) {
    std::free(posted.text);
    // The text of an event taken out is freed here, and the pointer is cleared because the same
    // structure is filled again in the next pass.
    posted.text = nullptr;
  }
}

}  // namespace
