// The demonstration's data file read back as the Windows program reads it:
// every object of the window with its class and its user function found by
// name, the frame's children, the pop-up menu and the help topic.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../foundation/file_test_support.hpp"
#include "../foundation/i18n_test_support.hpp"
#include "../objects/objects_test_support.hpp"
#include "demo_window.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxStorage.hpp"
#include "objects/HuxHelpTopics.hpp"
#include "objects/HuxMDIWindow.hpp"
#include "objects/HuxNotebook.hpp"
#include "objects/HuxPopUpMenu.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxTable.hpp"
#include "objects/HuxTableHeader.hpp"
#include "objects/HuxTableRecord.hpp"
#include "objects/HuxTreeList.hpp"
#include "objects/HuxWindow.hpp"

namespace {

// These three do nothing; the tests compare their addresses to see which name a record was bound
// to.
int32_t Heard(HuxWindowObject*, HuxEventStruct&, int32_t) { return 0; }
int32_t Message(HuxWindowObject*, HuxEventStruct&, int32_t) { return 0; }
int32_t PopUp(HuxWindowObject*, HuxEventStruct&, int32_t) { return 0; }

// Each test writes a fresh file into its own temporary directory and opens it for reading. The
// tests then read whole windows by name through one persistence object.
class DemoFile : public ::testing::Test {
 protected:
  // The buttons' texts start the internationalisation service.
  void TearDown() override { i18ntest::ResetI18n(); }
  void SetUp() override {
    // The result is zero or the number of the step that failed, so a failure here already tells
    // where writing stopped.
    ASSERT_EQ(demo::Write(path), 0);
    storage = std::make_unique<HuxStorage>(path.c_str(), HUX_STORAGE_READ);
    ASSERT_EQ(storage->error, 0);
    persistence = std::make_unique<HuxObjectPersistence>(storage.get());
    // Classes and user functions are registered before any test reads, because the records refer
    // to both and the reader has to find them.
    demo::SetClasses(*persistence);
    persistence->AddUserFunction(demo::kHeard, Heard);
    persistence->AddUserFunction(demo::kMessage, Message);
    persistence->AddUserFunction(demo::kPopUp, PopUp);
  }
  template <typename T>
  std::unique_ptr<T> Read(const char* name) {
    // The cast is unchecked, so T must be the class stored under that name. A null result stays
    // null, and the caller owns the object.
    return std::unique_ptr<T>(static_cast<T*>(T::Read(name, persistence.get())));
  }

  // The order of these members matters. The path is built from temp, and persistence holds a plain
  // pointer to the storage; as members go in reverse order, persistence is destroyed before the
  // storage, and the storage before its directory.
  objecttest::GlobalsScope globals;
  filetest::TempDirectory temp;
  const std::string path = temp.Path("demo.vrn");
  std::unique_ptr<HuxStorage> storage;
  std::unique_ptr<HuxObjectPersistence> persistence;
};

TEST_F(DemoFile, EveryKindReadsBackWithItsClassAndItsUserFunction) {
  auto window = Read<HuxWindow>(demo::kWindowName);
  ASSERT_NE(window, nullptr);
  for (const demo::Kind& kind : demo::Kinds()) {
    SCOPED_TRACE(kind.name);
    HuxWindowObject* object = window->FindByStringID(kind.name);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsA(kind.classID)) << kind.kind;
    const std::string name = kind.name;
    // Two buttons have a function of their own; every other kind that hears is bound to Heard.
    HuxUserFunction expected = name == "messageButton" ? Message : name == "popUpButton" ? PopUp : Heard;
    // The kinds marked as not hearing must come back with no function at all.
    if (!kind.hears) expected = nullptr;
    EXPECT_EQ(object->userFunction, expected);
  }
}

TEST_F(DemoFile, TheViewsKeepWhatTheyHold) {
  auto window = Read<HuxWindow>(demo::kWindowName);
  ASSERT_NE(window, nullptr);
  auto* password = dynamic_cast<HuxString*>(window->FindByStringID("password"));
  ASSERT_NE(password, nullptr);
  EXPECT_EQ(password->password, 1);
  auto* table = dynamic_cast<HuxTable*>(window->FindByStringID("table"));
  ASSERT_NE(table, nullptr);
  EXPECT_NE(table->FindColumnHeader(), nullptr);
  EXPECT_NE(table->FindRowHeader(), nullptr);
  // The number the writer gave to SetMaxRecords.
  EXPECT_EQ(table->maxOffset, 99);
  ASSERT_NE(table->virtualRecord, nullptr);
  // One cell for each column, Name and Age; the column header below holds as many titles.
  EXPECT_EQ(table->virtualRecord->Count(), 2);
  EXPECT_EQ(table->FindColumnHeader()->Count(), 2);
  auto* notebook = dynamic_cast<HuxNotebook*>(window->FindByStringID("notebook"));
  ASSERT_NE(notebook, nullptr);
  EXPECT_EQ(notebook->Count(), 2);
  // Tabs count from zero, so 1 is the second page.
  EXPECT_STREQ(notebook->GetTabText(1), "More");
  auto* tree = dynamic_cast<HuxTreeList*>(window->FindByStringID("treeList"));
  ASSERT_NE(tree, nullptr);
  // These three lie deeper than the window's own children: in a tree item, on a notebook page and
  // in a menu. Finding them shows that the search and the file both reach nested objects.
  EXPECT_NE(window->FindByStringID("TreesTwo"), nullptr);
  EXPECT_NE(window->FindByStringID("pageMoreField"), nullptr);
  EXPECT_NE(window->FindByStringID("openItem"), nullptr);
}

TEST_F(DemoFile, TheFrameHoldsItsChildrenAndThePopUpItsItems) {
  auto frame = Read<HuxMDIWindow>(demo::kFrameName);
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->IsChild());
  int children = 0;
  for (const std::string& name : demo::FrameChildren()) {
    auto* child = dynamic_cast<HuxMDIWindow*>(frame->FindByStringID(name.c_str()));
    ASSERT_NE(child, nullptr) << name;
    EXPECT_TRUE(child->IsChild());
    ++children;
  }
  // Every listed name was found, so equal counts mean that the frame holds no other child.
  EXPECT_EQ(children, frame->Count());
  auto menu = Read<HuxPopUpMenu>(demo::kPopUpName);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->Count(), 2);
  ASSERT_NE(menu->FindByStringID("popUpCopy"), nullptr);
  // The item's text is "Copy"; the writer put "popUp" before it to make the name.
  EXPECT_EQ(menu->FindByStringID("popUpCopy")->userFunction, Heard);
}

TEST_F(DemoFile, TheFieldsHelpTopicIsInTheFile) {
  auto window = Read<HuxWindow>(demo::kWindowName);
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(window->FindByStringID("string")->helpContext, demo::kHelpContext);
  HuxHelpTopic topic;
  ASSERT_TRUE(HuxHelpTopics::FindByName(storage.get(), demo::kHelpContext, topic));
  // The title and the label must both come back as the one help title that was written.
  EXPECT_EQ(topic.title, demo::kHelpTitle);
  EXPECT_EQ(topic.label, demo::kHelpTitle);
}

}  // namespace
