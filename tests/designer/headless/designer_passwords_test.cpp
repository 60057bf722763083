// The password of a document: the question when it is opened (three tries,
// only OK submits, plain entries of older documents upgraded to the salted
// form) and the command that sets, changes or removes it, with the dialogs
// of the built resource file answered by script. A saved document never
// holds a typed text.
#ifdef VORN_DESIGNER_RESOURCE

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/backup/HuxDesignerStorage.hpp"
#include "core/documents/DesignerPassword.hpp"
#include "designer_app_support.hpp"
#include "foundation/HuxSystemCrypto.hpp"

namespace {

using Entry = std::optional<std::string>;  // none: no "PASSWORD" object
// One scripted reply to a modal dialog: the code it ends with, and pairs of field name and text to
// put into its fields. With no pairs the fields stay as the dialog sets them up, which the removal
// test relies on.
struct Answer {
  int32_t code;
  std::vector<std::pair<std::string, std::string>> texts;
};

// A salted entry of the text, with a small count so the tests stay quick.
std::string Salted(const char* text) {
  std::string entry;
  // EXPECT rather than ASSERT, since a fatal assertion can only stand in a function that returns
  // void.
  EXPECT_TRUE(DesignerPassword::MakeEntry(text, 1000, entry));
  return entry;
}

// Gives each test a shown control, the dialogs of the resource file and a document that can be
// rebuilt for every case of a table. Results are read from the stored entry, the change count and
// the headless record of beeps and modal windows.
class PasswordTest : public designertest::ControlTest {
 protected:
  void SetUp() override {
    Make();
    Show();
    dialogs.reset(new HuxStorage(VORN_DESIGNER_RESOURCE, HUX_STORAGE_READ));
    // A fatal failure here skips the test body, so no test runs against a resource file that did
    // not open.
    ASSERT_EQ(dialogs->error, 0);
    dialogPersistence.reset(new HuxObjectPersistence(dialogs.get(), frameworkDataTable, frameworkObjectTable));
    // The password dialogs are found through this global. While it is null no question can be
    // shown, which one test below uses.
    resourcePersistence = dialogPersistence.get();
  }
  // The body runs before the members are destroyed, so the global is cleared before the object it
  // points to goes away.
  ~PasswordTest() override { resourcePersistence = nullptr; }

  // A new document of the main window's, with "~ApplicationData" (or none)
  // holding the entry; nothing asked, no beep, no change yet.
  HuxStorage& Document(const Entry& entry, bool directory = true) {
    // Every document uses the same path, so the previous storage is closed before its file is
    // removed and a new one created there.
    delete control->documentStorage;
    std::remove(DocumentPath().c_str());
    control->documentStorage = new HuxDesignerStorage(DocumentPath().c_str(), HUX_STORAGE_CREATE);
    if (directory) {
      EXPECT_EQ(control->documentStorage->MakeDirectory("~ApplicationData", nullptr, 0), 0);
    }
    // An empty text still creates the object, which is a different state from no object at all. An
    // entry needs the directory, so cases without one pass none.
    if (entry) WriteEntry(*entry);
    // Comes last, so that nothing done while building the document counts as a change or a beep.
    Reset();
    return *control->documentStorage;
  }
  void WriteEntry(const std::string& text) {
    HuxStorage& storage = *control->documentStorage;
    HuxFile* stream =
        storage.OpenObject("~ApplicationData~PASSWORD", HUX_FILE_READ_WRITE | HUX_FILE_CREATE, nullptr, 0);
    // A failure here leaves only this helper; the calling test goes on with the failure recorded.
    ASSERT_NE(stream, nullptr);
    stream->Write(text.c_str());
    ASSERT_EQ(storage.CloseObject(stream), 0);
  }
  Entry StoredEntry() {
    // Opened without the create flag, so looking for a missing entry does not make one.
    HuxFile* stream = control->documentStorage->OpenObject("~ApplicationData~PASSWORD", HUX_FILE_READ, nullptr, 0);
    if (stream == nullptr) return std::nullopt;
    char text[512] = "";
    stream->Read(text, sizeof text);
    control->documentStorage->CloseObject(stream);
    return std::string(text);
  }
  std::string CurrentDirectory() {
    char path[256];
    control->documentStorage->GetCurrentDirectoryPath(path, sizeof path);
    return path;
  }
  // Dropping unused answers matters as much as clearing the counts: one left by an earlier case
  // would otherwise answer the next dialog.
  void Reset() {
    HuxHeadless::state.beepCount = 0;
    HuxHeadless::state.modalWindows.clear();
    HuxHeadless::state.modalAnswers.clear();
    control->changeCount = 0;
  }
  // Answers are taken in the order queued, one for each dialog shown.
  static void Queue(const std::vector<Answer>& answers) {
    for (const Answer& answer : answers) HuxHeadlessQueueModalAnswer(answer.code, answer.texts);
  }
  // The titles of the modal windows shown since the last Reset, in order; empty means nothing was
  // asked.
  static std::vector<std::string> Asked() {
    std::vector<std::string> asked;
    for (const HuxHeadlessModalWindow& window : HuxHeadless::state.modalWindows) asked.push_back(window.title);
    return asked;
  }
  std::string DocumentPath() { return temp.Path("doc.vrn"); }

  // Declared before the persistence object that reads from it, so it is destroyed after it.
  std::unique_ptr<HuxStorage> dialogs;
  std::unique_ptr<HuxObjectPersistence> dialogPersistence;
};

Answer Typed(const char* text, int32_t code = S_DLG_OK) { return {code, {{"PASSWORD", text}}}; }

TEST_F(PasswordTest, OpeningAsksUpToThreeTimesAndOnlyOkSubmits) {
  // One salted entry serves the whole table. It is also typed as a password in one case, to show
  // that knowing the stored text does not open the document.
  const std::string salted = Salted("Secret");
  struct Case {
    const char* what;
    Entry entry;
    bool directory;
    std::vector<Answer> answers;
    bool opens;
    size_t questions;
    // One beep for each question, plus one more after the third miss: right at the first try gives
    // 1, three misses give 3 + 1 = 4.
    int beeps;
    bool upgraded;  // the plain entry became the salted form, one change counted
  } cases[] = {
      {"no ApplicationData", std::nullopt, false, {}, true, 0, 0, false},
      {"no PASSWORD", std::nullopt, true, {}, true, 0, 0, false},
      {"an empty PASSWORD", std::string(), true, {}, true, 0, 0, false},
      {"plain, right", std::string("Secret"), true, {Typed("Secret")}, true, 1, 1, true},
      {"plain, wrong then right", std::string("Secret"), true, {Typed("secret"), Typed("Secret")}, true, 2, 2, true},
      {"plain, three misses", std::string("Secret"), true,
       {Typed("secret"), Typed("Secre"), Typed(""), Typed("Secret")}, false, 3, 4, false},
      {"salted, right", salted, true, {Typed("Secret")}, true, 1, 1, false},
      {"salted, two misses then right", salted, true, {Typed("a"), Typed("SECRET"), Typed("Secret")}, true, 3, 3,
       false},
      {"salted, three misses", salted, true, {Typed("secret"), Typed(salted.c_str()), Typed("")}, false, 3, 4,
       false},
      {"Cancel", salted, true, {Typed("Secret", S_DLG_CANCEL)}, false, 1, 1, false},
      {"a miss, then Cancel", std::string("Secret"), true, {Typed("x"), Typed("Secret", S_DLG_CANCEL)}, false, 2, 2,
       false},
      {"closed", salted, true, {Typed("Secret", S_CLOSE)}, false, 1, 1, false},
      {"an answer other than OK", std::string("Secret"), true, {Typed("Secret", S_DLG_YES)}, false, 1, 1, false},
  };
  for (const Case& c : cases) {
    Document(c.entry, c.directory);
    Queue(c.answers);
    EXPECT_EQ(control->CheckPassword(control->documentStorage), c.opens) << c.what;
    EXPECT_EQ(Asked(), std::vector<std::string>(c.questions, "Password")) << c.what;
    EXPECT_EQ(HuxHeadless::state.beepCount, c.beeps) << c.what;
    // Shows that no extra question took an answer. In "plain, three misses" four are queued and
    // three used, so the right password in fourth place must remain: 4 - 3 = 1.
    EXPECT_EQ(HuxHeadless::state.modalAnswers.size(), c.answers.size() - c.questions) << c.what;
    EXPECT_EQ(CurrentDirectory(), c.directory ? "~ApplicationData" : "~") << c.what;
    // Read before StoredEntry opens the object itself, so this is the state CheckPassword left
    // behind.
    EXPECT_EQ(control->documentStorage->error, 0) << c.what;
    const Entry now = StoredEntry();
    if (c.upgraded) {
      ASSERT_TRUE(now.has_value()) << c.what;
      EXPECT_TRUE(DesignerPassword::IsSalted(now->c_str())) << c.what;
      // The upgraded text cannot be compared with a fixed string because of its salt, so it is
      // tested by what it accepts.
      EXPECT_TRUE(DesignerPassword::Matches(now->c_str(), "Secret")) << c.what;
      EXPECT_EQ(control->changeCount, 1) << c.what;
    } else {
      // Comparing the optionals keeps a missing entry apart from an empty one, so a check that
      // created an empty object would fail here.
      EXPECT_EQ(now, c.entry) << c.what;
      EXPECT_EQ(control->changeCount, 0) << c.what;
    }
  }
}

TEST_F(PasswordTest, AProtectedDocumentStaysClosedWithoutItsDialog) {
  Document(std::string("Secret"));
  resourcePersistence = nullptr;
  // The right password is waiting, so a refusal can only come from the dialog not being available.
  HuxHeadlessQueueModalAnswer(S_DLG_OK, {{"PASSWORD", "Secret"}});
  EXPECT_FALSE(control->CheckPassword(control->documentStorage));
  EXPECT_TRUE(Asked().empty());
  // One without a password opens all the same.
  Document(std::string());
  EXPECT_TRUE(control->CheckPassword(control->documentStorage));
}

// The reply to the change dialog, which has two fields for the new password.
Answer Change(const char* first, const char* second, int32_t code = S_DLG_OK) {
  return {code, {{"PASSWORD1", first}, {"PASSWORD2", second}}};
}

TEST_F(PasswordTest, TheChangeCommandStoresEqualTextsSaltedAndBeepsAtDifferentOnes) {
  const std::string salted = Salted("Old");
  struct Case {
    const char* what;
    Entry before;
    bool directory;
    Answer answer;
    Entry opensWith;  // the entry afterwards opens with this; none: entry unchanged
    // A beep marks an OK that could not be carried out: differing texts, or no directory to store
    // into. Leaving the dialog in another way is silent.
    int beeps;
  } cases[] = {
      {"a first password", std::nullopt, true, Change("New1", "New1"), std::string("New1"), 0},
      {"over a plain one", std::string("Old"), true, Change("New1", "New1"), std::string("New1"), 0},
      {"over a salted one", salted, true, Change("New1", "New1"), std::string("New1"), 0},
      {"differing texts", std::string("Old"), true, Change("New1", "New2"), std::nullopt, 1},
      {"differing in case", salted, true, Change("New1", "new1"), std::nullopt, 1},
      {"one left empty", salted, true, Change("New1", ""), std::nullopt, 1},
      {"Cancel", salted, true, Change("New1", "New1", S_DLG_CANCEL), std::nullopt, 0},
      {"closed", std::string("Old"), true, Change("New1", "New1", S_CLOSE), std::nullopt, 0},
      {"an answer other than OK", std::string("Old"), true, Change("New1", "New1", S_DLG_YES), std::nullopt, 0},
      {"no ApplicationData", std::nullopt, false, Change("New1", "New1"), std::nullopt, 1},
  };
  for (const Case& c : cases) {
    Document(c.before, c.directory);
    Queue({c.answer});
    control->SendSelf(D_CHANGE_PASSWORD);
    // The dialog appears even without the directory; that case fails only when the entry is to be
    // stored.
    EXPECT_EQ(Asked(), std::vector<std::string>({"Change Password"})) << c.what;
    EXPECT_EQ(HuxHeadless::state.beepCount, c.beeps) << c.what;
    const Entry now = StoredEntry();
    if (c.opensWith) {
      ASSERT_TRUE(now.has_value()) << c.what;
      EXPECT_TRUE(DesignerPassword::IsSalted(now->c_str())) << c.what;
      EXPECT_TRUE(DesignerPassword::Matches(now->c_str(), c.opensWith->c_str())) << c.what;
      // Guards against an entry that was rewritten but still accepts the former password.
      EXPECT_FALSE(DesignerPassword::Matches(now->c_str(), "Old")) << c.what;
      EXPECT_EQ(control->changeCount, 1) << c.what;
      EXPECT_EQ(CurrentDirectory(), "~ApplicationData") << c.what;
    } else {
      EXPECT_EQ(now, c.before) << c.what;
      EXPECT_EQ(control->changeCount, 0) << c.what;
    }
  }
}

// The fields start empty, never showing the stored password: OK on them as
// they come stores the empty text, and the document opens without a question.
TEST_F(PasswordTest, AnEmptyPasswordRemovesTheProtection) {
  for (const Answer& answer : {Change("", ""), Answer{S_DLG_OK, {}}}) {
    Document(Salted("Old"));
    Queue({answer});
    control->SendSelf(D_CHANGE_PASSWORD);
    // Removal leaves the object in place with an empty text; it does not delete it.
    EXPECT_EQ(StoredEntry(), std::string());
    EXPECT_EQ(control->changeCount, 1);
    EXPECT_EQ(HuxHeadless::state.beepCount, 0);
    // Clears the title of the change dialog, so that Asked below reports only what CheckPassword
    // shows.
    Reset();
    EXPECT_TRUE(control->CheckPassword(control->documentStorage));
    EXPECT_TRUE(Asked().empty());
  }
}

TEST_F(PasswordTest, TheChangeCommandAsksNothingWithoutADocument) {
  delete control->documentStorage;
  // The command has to see a null pointer here, not the address of the deleted storage.
  control->documentStorage = nullptr;
  Reset();
  HuxHeadlessQueueModalAnswer(S_DLG_OK, {{"PASSWORD1", "New1"}, {"PASSWORD2", "New1"}});
  control->SendSelf(D_CHANGE_PASSWORD);
  EXPECT_TRUE(Asked().empty());
  EXPECT_EQ(control->changeCount, 0);
}

// A document saved with an older plain password, opened and saved again (its
// password typed, or changed, or removed): the file holds neither the old
// text nor the new one. The first save shows that the file would.
TEST_F(PasswordTest, TheSavedFileHoldsNoTypedText) {
  // Two recognisable parts: a distinct beginning and a long run of one letter. Remains of the old
  // text are found even if only one part was overwritten.
  const std::string old = "Old-password-of-an-older-document-" + std::string(200, 'q');
  struct Case {
    const char* what;
    bool typedAtOpen;
    // None: the command is not sent. Empty: it is sent and removes the password.
    std::optional<std::string> changedTo;
  } cases[] = {
      {"opened", true, std::nullopt},
      {"changed", false, std::string("New-password-42")},
      {"removed", false, std::string()},
      {"opened, then changed", true, std::string("New-password-42")},
  };
  for (const Case& c : cases) {
    Document(old);
    ASSERT_EQ(control->documentStorage->Save(0), 0) << c.what;
    ASSERT_NE(filetest::ReadFile(DocumentPath()).find(old), std::string::npos) << c.what;
    delete control->documentStorage;
    // Opened again from the saved file, not created, so the next save works on a document that
    // already has the plain text on disk.
    control->documentStorage = new HuxDesignerStorage(DocumentPath().c_str(), HUX_STORAGE_WRITABLE);
    ASSERT_EQ(control->documentStorage->error, 0) << c.what;
    Reset();
    if (c.typedAtOpen) {
      HuxHeadlessQueueModalAnswer(S_DLG_OK, {{"PASSWORD", old}});
      ASSERT_TRUE(control->CheckPassword(control->documentStorage)) << c.what;
    }
    if (c.changedTo) {
      HuxHeadlessQueueModalAnswer(S_DLG_OK, {{"PASSWORD1", *c.changedTo}, {"PASSWORD2", *c.changedTo}});
      control->SendSelf(D_CHANGE_PASSWORD);
    }
    // When the document is only opened, this change comes from the upgrade of the plain entry;
    // without it nothing would prompt the save that replaces the old text.
    EXPECT_GT(control->changeCount, 0) << c.what << ": the next save is due";
    ASSERT_EQ(control->documentStorage->Save(0), 0) << c.what;
    const std::string saved = filetest::ReadFile(DocumentPath());
    EXPECT_EQ(saved.find(old.substr(0, 20)), std::string::npos) << c.what;
    EXPECT_EQ(saved.find(std::string(20, 'q')), std::string::npos) << c.what;
    // An empty text is found at position 0 of any string, so the removal case has to be left out.
    if (c.changedTo && !c.changedTo->empty()) {
      EXPECT_EQ(saved.find(*c.changedTo), std::string::npos) << c.what;
    }
    // The salted form must be present unless the password was removed: true for "opened" and both
    // changed cases, false for "removed". The escape ends before the P, which is not a hexadecimal
    // digit.
    EXPECT_EQ(saved.find("\x01PBKDF2-SHA256$") != std::string::npos, !c.changedTo || !c.changedTo->empty())
        << c.what;
  }
}

}  // namespace

#endif  // VORN_DESIGNER_RESOURCE
