// The code-generation sample's program as the designer generated it, over
// its document: the generated tables read every stored object back as its
// class (the developer's derived classes included) with its functions and
// object found by name, and the generated main opens the windows and ends
// as a program does, or reports a missing data file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../foundation/file_test_support.hpp"
#include "../foundation/i18n_test_support.hpp"
#include "../objects/objects_test_support.hpp"
#include "sample_declarations.hpp"
#include "CodegenSample.hpp"
#include "CodegenSample.inc"

namespace {

// In a directory of its own, as the program runs beside its data file; the
// program file named first is in it.
class CodegenSample : public objecttest::ObjectTest {
 protected:
  explicit CodegenSample(bool withDocument = true) {
    i18ntest::ResetI18n();
    if (withDocument) std::filesystem::copy_file(CODEGEN_SAMPLE_FILE, temp.Path("codegen_sample.vrn"));
    std::filesystem::current_path(temp.Path());
    program = temp.Path("codegen_sample");
    char* arguments[] = {&program[0]};
    application = std::make_unique<HuxApplication>(1, arguments);
  }
  ~CodegenSample() override {
    application.reset();
    i18ntest::ResetI18n();
  }

  HuxWindowManager& Manager() { return *dynamic_cast<HuxWindowManager*>(applicationWindowManager); }

  // The window of that path, read and opened as the generated main opens
  // it, through the persistence over the generated tables.
  HuxWindowObject* Open(HuxObjectPersistence& persistence, const char* path, const char* name) {
    HuxEventStruct open(A_OPEN_WINDOW, 0);
    open.text = DuplicateString(path);
    defaultObjectPersistence = &persistence;
    Manager().HandleEvent(open);
    defaultObjectPersistence = nullptr;
    return Manager().FindByStringID(name);
  }

  filetest::CurrentDirectoryGuard directory;
  filetest::TempDirectory temp;
  std::string program;
  std::unique_ptr<HuxApplication> application;
};

class CodegenSampleWithoutDocument : public CodegenSample {
 protected:
  CodegenSampleWithoutDocument() : CodegenSample(false) {}
};

template <class Class>
Class* Child(HuxWindowObject* window, const char* name) {
  auto* holder = dynamic_cast<HuxWindow*>(window);
  return holder != nullptr ? dynamic_cast<Class*>(holder->FindByStringID(name)) : nullptr;
}

TEST_F(CodegenSample, TheGeneratedTablesReadEveryObjectAsItsClass) {
  HuxStorage storage("codegen_sample.vrn", HUX_STORAGE_READ);
  ASSERT_EQ(storage.error, 0);
  HuxObjectPersistence persistence(&storage, dataClassTable, objectClassTable);
  persistence.SetUserFunctionTable(userFunctionTable);
  persistence.SetUserObjectTable(userObjectTable);
  persistence.SetCompareFunctionTable(compareFunctionTable);

  auto* main = dynamic_cast<SampleWindow*>(Open(persistence, "~HuxWindow~SampleMain", "SampleMain"));
  ASSERT_NE(main, nullptr) << "the derived window is read by its own class";
  ASSERT_NE(main->GetText(), nullptr);
  EXPECT_STREQ(main->GetText(), "Codegen Sample");
  auto* hello = Child<SampleButton>(main, "HelloButton");
  ASSERT_NE(hello, nullptr) << "the derived button is read by its own class";
  EXPECT_STREQ(hello->GetText(), "Hello");
  EXPECT_EQ(hello->userFunction, &SampleHello);
  auto* count = Child<HuxButton>(main, "CountButton");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(dynamic_cast<SampleButton*>(count), nullptr) << "a plain button stays a plain button";
  EXPECT_EQ(count->userFunction, &SampleCount);
  EXPECT_EQ(count->userObject, sampleCounter);
  auto* list = Child<HuxVtList>(main, "SampleList");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetCompareFunction(), &SampleCompare);
  std::vector<std::string> entries;
  for (HuxWindowObject* entry : list->Children()) entries.push_back(entry->stringID != nullptr ? entry->stringID : "");
  EXPECT_EQ(entries, (std::vector<std::string>{"Gamma", "Beta", "Alpha"})) << "sorted by the compare function";
  EXPECT_NE(Child<HuxChart>(main, "SampleChart"), nullptr);

  auto* about = dynamic_cast<HuxDialogWindow*>(Open(persistence, "~HuxDialogWindow~SampleAbout", "SampleAbout"));
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->modal, 0) << "the main window stays usable beside it";
  auto* ok = Child<HuxButton>(about, "AboutOK");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->userFunction, &SampleCloseAbout);
  EXPECT_NE(Child<HuxPrompt>(about, "AboutText"), nullptr);
}

TEST_F(CodegenSample, TheMainButtonsFunctionLogsEachAction) {
  HuxButton button(0, 0, 5, 1, "Hello");
  HuxEventStruct event(0, 0);
  EXPECT_EQ(SampleHello(&button, event, S_OBJECT_ENTERED), 0);
  EXPECT_FALSE(filetest::Exists(sampleLogFile)) << "only the action logs";
  SampleHello(&button, event, HuxButton::kAction);
  SampleHello(&button, event, HuxButton::kAction);
  EXPECT_EQ(filetest::ReadFile(sampleLogFile), "SampleHello\nSampleHello\n");
}

TEST_F(CodegenSample, TheAboutWindowsOKClosesIt) {
  ASSERT_EQ(application->Main(), 0);
  auto* ok = Child<HuxButton>(Manager().FindByStringID("SampleAbout"), "AboutOK");
  ASSERT_NE(ok, nullptr);
  HuxEventStruct press(0, 0);
  HuxEventStruct next;
  constexpr int32_t kQueued = HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY;
  EXPECT_EQ(SampleCloseAbout(ok, press, S_OBJECT_ENTERED), 0);
  EXPECT_NE(HuxEventManager::eventManager->Get(next, kQueued), 0) << "only the action closes";
  SampleCloseAbout(ok, press, HuxButton::kAction);
  ASSERT_EQ(HuxEventManager::eventManager->Get(next, kQueued), 0);
  Manager().HandleEvent(next);
  EXPECT_EQ(Manager().FindByStringID("SampleAbout"), nullptr);
  EXPECT_NE(Manager().FindByStringID("SampleMain"), nullptr);
}

TEST_F(CodegenSample, TheGeneratedMainOpensEveryWindowAndAnswersZero) {
  // Natively no event ever comes: the main loop ends at once.
  EXPECT_EQ(application->Main(), 0);
  EXPECT_NE(dynamic_cast<SampleWindow*>(Manager().FindByStringID("SampleMain")), nullptr);
  EXPECT_NE(dynamic_cast<HuxDialogWindow*>(Manager().FindByStringID("SampleAbout")), nullptr);
  EXPECT_EQ(Manager().osHandle, Manager().FindByStringID("SampleMain")->osHandle);
  EXPECT_TRUE(HuxHeadless::state.reports.empty());
  // What the main set while it ran is cleared again.
  EXPECT_EQ(SamplePersist, nullptr);
  EXPECT_EQ(sampleHelp, nullptr);
  EXPECT_EQ(defaultObjectPersistence, nullptr);
}

TEST_F(CodegenSampleWithoutDocument, TheGeneratedMainReportsAMissingDataFileAndAnswersOne) {
  EXPECT_EQ(application->Main(), 1);
  ASSERT_EQ(HuxHeadless::state.reports.size(), 1u);
  EXPECT_EQ(HuxHeadless::state.reports[0].title, "Error");
  EXPECT_EQ(HuxHeadless::state.reports[0].text, "The data file codegen_sample.vrn cannot be opened.");
  EXPECT_EQ(Manager().first, nullptr);
}

}  // namespace
