// The designer's start-up and shut-down, called with an application object
// made natively: where "vdesign.vrn" is looked for, the document named on
// the command line, the help and help tips, the shared data, and the test
// log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/app/DesignerMain.hpp"
#include "core/ui/DesignerHelpTips.hpp"
#include "designer_app_support.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxI18nGlobals.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "objects/HuxHelpStub.hpp"

namespace {

// The reported text is compared with this as a whole, so the wording, the capitals and the line
// break all count.
constexpr const char* kMissing =
    "Could not open the required file vdesign.vrn.\nPlease make sure this file is in the HUX_PATH or path.";

// The program lies in "bin" below the test's directory, which is current.
class MainTest : public designertest::AppTest {
 protected:
  // Only the directory is made, not the program file in it: the tests need the path alone, and a
  // place beside it for the resource file.
  MainTest() {
    temp.MakeDirectory("bin");
    program = temp.Path("bin/vorned32");
  }

  // The application outlives the call, which is what lets a test look at the main window
  // afterwards. A test that runs the program again in a loop resets it first.
  int32_t RunMain(std::vector<std::string> more = {}) {
    Start(std::move(more));
    return DesignerMain(application.get());
  }

  // The main window is taken to be the first in the manager's list. A first window of another type
  // gives null through the cast, so a test checks the result before it uses it.
  DesignerControl* MainWindow() { return dynamic_cast<DesignerControl*>(AsObject(Manager().first)); }

  // As members these guards hold for the whole of a test. A test that needs a value sets a second
  // guard in its body, and that one is destroyed before these are.
  filetest::EnvironmentGuard noPath{"HUX_PATH", nullptr};
  filetest::EnvironmentGuard noLog{"VORN_DESIGNER_LOG", nullptr};
};

// ---------------------------------------------------------------- the resource file

TEST_F(MainTest, WithoutTheResourceFileTheErrorIsReportedAndNothingRuns) {
  // Only in the current directory, and beside it through an empty piece of
  // HUX_PATH: neither counts.
  designertest::WriteResource(temp.Path("vdesign.vrn"));
  filetest::EnvironmentGuard path("HUX_PATH", ";");
  Start();
  // This event is a marker. A running main loop would take it from the queue, so finding it again
  // after the return shows that the loop was not entered.
  HuxEventManager::eventManager->Put(HuxEventStruct(D_ADD_CHANGE, 0), HUX_GET_NEWEST);
  // The missing file is told by the report alone: the return value is 0, the same as after a run
  // that finds its file.
  EXPECT_EQ(DesignerMain(application.get()), 0);
  ASSERT_EQ(HuxHeadless::state.reports.size(), 1u);
  EXPECT_EQ(HuxHeadless::state.reports[0].title, "Error");
  EXPECT_EQ(HuxHeadless::state.reports[0].buttons, 1);
  EXPECT_EQ(HuxHeadless::state.reports[0].text, kMissing);
  EXPECT_EQ(Manager().first, nullptr) << "no main window";
  EXPECT_EQ(designerControl, nullptr);
  EXPECT_EQ(resourceStorage, nullptr);
  HuxEventStruct left;
  // Without waiting, an empty queue answers at once, so a lost marker fails the test instead of
  // hanging it.
  EXPECT_EQ(HuxEventManager::eventManager->Get(left, HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY), 0)
      << "the main loop never ran";
  EXPECT_EQ(left.type, D_ADD_CHANGE);
}

TEST_F(MainTest, TheResourceFileIsFoundBesideTheProgramOrOnHuxPath) {
  // In the first case the file lies beside the program and HUX_PATH is unset; in the second it
  // lies in "lib", which nothing but HUX_PATH leads to.
  struct Case {
    const char* place;
    const char* huxPath;
  } cases[] = {{"bin", nullptr}, {"lib", "lib"}};
  for (const Case& c : cases) {
    temp.MakeDirectory(c.place);
    designertest::WriteResource(temp.Path(std::string(c.place) + "/vdesign.vrn"));
    // The string is declared before the guard, so the pointer handed to the guard stays valid for
    // as long as the guard lives.
    const std::string huxPath = c.huxPath != nullptr ? temp.Path(c.huxPath) : "";
    filetest::EnvironmentGuard path("HUX_PATH", c.huxPath != nullptr ? huxPath.c_str() : nullptr);
    EXPECT_EQ(RunMain(), 0) << c.place;
    EXPECT_TRUE(HuxHeadless::state.reports.empty()) << c.place;
    EXPECT_NE(MainWindow(), nullptr) << c.place;
    application.reset();
    // A copy left in "bin" would also be found in the second case, which would then pass without
    // HUX_PATH being looked at.
    std::filesystem::remove(temp.Path(std::string(c.place) + "/vdesign.vrn"));
  }
}

// ---------------------------------------------------------------- start-up and shut-down

TEST_F(MainTest, StartUpMakesTheServicesAndShutDownReleasesThem) {
  designertest::WriteResource(temp.Path("bin/vdesign.vrn"));
  Start();
  // Null at this point means that the persistence checked at the end was made by the run and not
  // by Start.
  ASSERT_EQ(i18nPersistence, nullptr);
  EXPECT_EQ(DesignerMain(application.get()), 0);
  DesignerControl* control = MainWindow();
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(designerControl, control);
  EXPECT_STREQ(control->GetText(), "Vorn Designer - <no file>");
  EXPECT_EQ(Manager().osHandle, control->osHandle) << "closing it ends the program";
  // One help-tips device, the designer's.
  int tips = 0;
  for (HuxElement* e = HuxEventManager::eventManager->first; e != nullptr; e = e->next)
    if (static_cast<HuxDevice*>(e)->deviceType == HUX_HELP_TIPS_DEVICE) ++tips;
  // The count and the lookup by name belong together: the count alone would also pass with a plain
  // help-tips device, and the lookup alone would not notice a second one.
  EXPECT_EQ(tips, 1);
  EXPECT_NE(dynamic_cast<DesignerHelpTips*>(HuxEventManager::eventManager->FindDevice("HuxHelpTips")), nullptr);
  // Released at the end; the shared data's storage left the persistence
  // it became without an internationalisation file.
  EXPECT_EQ(globalHelpSystem, nullptr);
  EXPECT_EQ(resourceStorage, nullptr);
  EXPECT_EQ(resourcePersistence, nullptr);
  ASSERT_NE(i18nPersistence, nullptr);
  EXPECT_EQ(i18nPersistence->fileSystems.first, nullptr);
}

TEST_F(MainTest, SharedDataJoinTheInternationalisationFileAndLeaveIt) {
  designertest::WriteResource(temp.Path("bin/vdesign.vrn"));
  {
    // The block ends the storage's life before Start, so the file is complete and closed when the
    // application comes to it.
    HuxStorage i18n(temp.Path("i18n.vrn").c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    ASSERT_EQ(i18n.Save(0), 0);
  }
  Start();
  ASSERT_NE(i18nPersistence, nullptr);
  HuxDataPersistence* before = i18nPersistence;
  // The class is unknown before the run, so the function found afterwards must have come with the
  // merge.
  EXPECT_EQ(i18nPersistence->GetDataReadFunction(0, "HuxStringData"), nullptr);
  EXPECT_EQ(DesignerMain(application.get()), 0);
  // Where an internationalisation file exists, the persistence made for it is added to and not
  // replaced, so the pointer stays the same.
  EXPECT_EQ(i18nPersistence, before);
  EXPECT_NE(i18nPersistence->GetDataReadFunction(0, "HuxStringData"), nullptr) << "the data classes merged";
  ASSERT_NE(i18nPersistence->fileSystems.first, nullptr);
  EXPECT_EQ(i18nPersistence->fileSystems.first, i18nStorage);
  EXPECT_EQ(i18nPersistence->fileSystems.first->next, nullptr) << "the second storage left";
}

// ---------------------------------------------------------------- argument 1

TEST_F(MainTest, ArgumentOneOpensARelativePathJoinedAndAnAbsoluteOneAsGiven) {
  designertest::WriteResource(temp.Path("bin/vdesign.vrn"));
  const std::string current = temp.Path();
  const std::string absolute = temp.Path("absolute.vrn");
  const std::string tooLong(2000, 'a');
  // Every name the cases open exists, in the test's directory: the ones
  // with backslashes are plain names here.
  for (const char* name : {"doc.vrn", "absolute.vrn", "C:\\work\\doc.vrn", "\\\\server\\share\\doc.vrn", "first.vrn"}) {
    HuxStorage document(temp.Path(name).c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    ASSERT_EQ(document.Save(0), 0) << name;
  }
  struct Case {
    std::vector<std::string> arguments;
    std::string opened;  // the newest recent file afterwards
  } cases[] = {
      {{}, ""},
      {{"doc.vrn"}, filetest::Join(current, "doc.vrn")},
      {{absolute}, absolute},
      {{"C:\\work\\doc.vrn"}, "C:\\work\\doc.vrn"},
      {{"\\\\server\\share\\doc.vrn"}, "\\\\server\\share\\doc.vrn"},
      {{tooLong}, ""},  // the join does not fit: nothing to open
      {{"first.vrn", "second.vrn"}, filetest::Join(current, "first.vrn")},
  };
  for (const Case& c : cases) {
    // The recent files are kept in this file. Without the removal, a case that opens nothing would
    // read the entry left by the case before.
    std::remove(temp.Path("vdesign.cfg").c_str());
    EXPECT_EQ(RunMain(c.arguments), 0);
    application.reset();
    HuxStorage config(temp.Path("vdesign.cfg").c_str(), HUX_STORAGE_READ);
    ASSERT_EQ(config.ChangeDirectory("~DesignerData~MRUFiles", nullptr, 0), 0);
    // The entry is expected in the cases that open nothing too; there its text is empty or null,
    // and both compare equal to "".
    HuxFile* entry = config.OpenObject("MRUFile0", HUX_FILE_READ, nullptr, 0);
    ASSERT_NE(entry, nullptr);
    char* text = nullptr;
    entry->Read(&text);
    config.CloseObject(entry);
    EXPECT_EQ(std::string(text != nullptr ? text : ""), c.opened)
        << (c.arguments.empty() ? "(none)" : c.arguments[0].substr(0, 20));
    // The text has been copied into strings by now, and free accepts the null that stays when
    // there was nothing to read.
    std::free(text);
  }
}

// ---------------------------------------------------------------- the test log

TEST_F(MainTest, TheTestLogIsWrittenOnlyWhenTheVariableNamesIt) {
  designertest::WriteResource(temp.Path("bin/vdesign.vrn"));
  const std::string logPath = temp.Path("designer.log");
  {
    Start();
    // A command is queued in this run as well, so the missing log cannot be put down to there
    // being nothing to write.
    HuxEventManager::eventManager->Put(HuxEventStruct(D_ADD_CHANGE, 0), HUX_GET_NEWEST);
    EXPECT_EQ(DesignerMain(application.get()), 0);
    application.reset();
    EXPECT_FALSE(filetest::Exists(logPath));
  }
  filetest::EnvironmentGuard log("VORN_DESIGNER_LOG", logPath.c_str());
  Start();
  HuxEventManager::eventManager->Put(HuxEventStruct(S_POINTER_ENTERED, 0), HUX_GET_NEWEST);
  HuxEventManager::eventManager->Put(HuxEventStruct(D_ADD_CHANGE, 0), HUX_GET_NEWEST);
  EXPECT_EQ(DesignerMain(application.get()), 0);
  const std::string text = filetest::ReadFile(logPath);
  std::vector<std::string> lines;
  // Only pieces ended by a line break are collected: "a\nb\nc" gives "a" and "b", and an
  // unfinished last line is dropped.
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  ASSERT_FALSE(lines.empty());
  // rfind with position 0 tries the very start of the line only, so a result of 0 means that the
  // line begins with this text.
  EXPECT_EQ(lines[0].rfind("window Vorn Designer - <no file> ", 0), 0u) << lines[0];
  auto ready = std::find(lines.begin(), lines.end(), "ready");
  ASSERT_NE(ready, lines.end());
  // Every named child was placed before "ready", the window's name first.
  for (const std::string& name : designertest::OptionNames()) {
    // The space after the name ends it; without it, a name that is the beginning of a longer one
    // would be satisfied by the longer one's line.
    const std::string start = "place DesignerControl~" + name + " ";
    EXPECT_TRUE(std::any_of(lines.begin(), ready, [&](const std::string& l) { return l.rfind(start, 0) == 0; }))
        << name;
  }
  EXPECT_NE(std::find(ready, lines.end(), "command -4517"), lines.end()) << "the command after ready";
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "command -3509"), lines.end()) << "the pointer is no command";
}

}  // namespace

