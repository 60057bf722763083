// The backup and undo copies: where they lie in the store, a later copy
// replacing the earlier one, a copy read back alone and through the
// derived-class map, and paths that are never used.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/backup/DesignerBackupStore.hpp"
#include "core/persistence/DesignerTables.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "designer_store_support.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxWindow.hpp"

namespace {

using designerstore::TreeUnder;
using objecttest::StoredFields;
using Lines = std::vector<std::string>;

// A window stored under a derived class name, as a design-time object given
// one answers for its class.
class NamedWindow : public HuxWindow {
 public:
  using HuxWindow::HuxWindow;
  const char* GetClassName() const override { return "MyWindow"; }
  int16_t GetClassID() const override { return 3500; }
};

HuxButton* NewButton(const char* name, int32_t left) {
  auto* button = new HuxButton(left, 1, 8, 1, name);
  button->SetStringID(name);
  return button;
}

// A window named Main holding buttons of the given names.
template <class Window = HuxWindow>
std::unique_ptr<Window> NewWindow(const std::vector<const char*>& buttons, int32_t width = 30) {
  auto window = std::make_unique<Window>(0, 0, width, 10);
  window->SetStringID("Main");
  int32_t left = 1;
  for (const char* name : buttons) window->Add(NewButton(name, left += 10));
  return window;
}

std::vector<std::string> ChildNames(const HuxWindowObject& object) {
  std::vector<std::string> names;
  for (const HuxElement* e = static_cast<const HuxWindow&>(object).first; e != nullptr; e = e->next)
    names.push_back(e->stringID != nullptr ? e->stringID : "(unnamed)");
  return names;
}

// The directories of the tree under the prefix: where the copies lie.
Lines Directories(const HuxStorage& storage, const std::string& prefix) {
  Lines directories;
  for (const std::string& line : TreeUnder(storage, prefix))
    if (line.find('/') != std::string::npos) directories.push_back(line);
  return directories;
}

class BackupStore : public designerstore::StoreTest {
 protected:
  BackupStore()
      : storage(NewStorage()),
        persistence(std::make_unique<HuxDesignerPersistence>(storage.get(), designerDataTable, designerObjectTable)) {}

  std::unique_ptr<HuxWindowObject> Read(const char* root, const char* path) {
    std::unique_ptr<HuxWindowObject> read(ReadDesignerCopy(storage.get(), persistence.get(), root, path));
    EXPECT_EQ(persistence->level, 0);
    return read;
  }

  std::unique_ptr<HuxDesignerStorage> storage;
  std::unique_ptr<HuxDesignerPersistence> persistence;
};

TEST_F(BackupStore, ABackupStoredTwiceKeepsOneCopyTheLater) {
  auto first = NewWindow({"OK", "Cancel"});
  StoreDesignerCopy(storage.get(), persistence.get(), "BACKUP", "~HuxWindow", first.get());
  auto later = NewWindow({"Apply"}, 40);
  StoreDesignerCopy(storage.get(), persistence.get(), "BACKUP", "~HuxWindow", later.get());
  EXPECT_EQ(Directories(*storage, "~BACKUP~HuxWindow~Main"),
            (Lines{"~BACKUP~HuxWindow~Main/ HuxWindow 1007", "~BACKUP~HuxWindow~Main~Apply/ HuxButton 2"}));
  auto read = Read("BACKUP", "~HuxWindow~Main");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetClassID(), HuxWindow::classID);
  EXPECT_EQ(StoredFields(*read), StoredFields(*later));
  EXPECT_EQ(ChildNames(*read), (Lines{"Apply"}));
  // The undo copies are a store of their own.
  EXPECT_EQ(Read("UNDO", "~HuxWindow~Main"), nullptr);
}

TEST_F(BackupStore, AnUndoCopyOfAButtonLiesAtItsOwnPathAndReadsBackAlone) {
  auto window = NewWindow({"OK", "Cancel"});
  StoreDesignerCopy(storage.get(), persistence.get(), "UNDO", "~HuxWindow", window.get());
  auto* ok = static_cast<HuxWindowObject*>(window->first);
  ok->SetQuickTip("the later copy");
  StoreDesignerCopy(storage.get(), persistence.get(), "UNDO", "~HuxWindow~Main", ok);
  EXPECT_EQ(Directories(*storage, "~UNDO"),
            (Lines{"~UNDO/", "~UNDO~HuxWindow/", "~UNDO~HuxWindow~Main/ HuxWindow 1007",
                   "~UNDO~HuxWindow~Main~Cancel/ HuxButton 2", "~UNDO~HuxWindow~Main~OK/ HuxButton 2"}));
  auto read = Read("UNDO", "HuxWindow~Main~OK");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetClassID(), HuxButton::classID);
  EXPECT_EQ(read->parent, nullptr);
  EXPECT_EQ(StoredFields(*read), StoredFields(*ok));
  // The window's copy holds the button's later copy beside the other.
  auto whole = Read("UNDO", "~HuxWindow~Main");
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(ChildNames(*whole), (Lines{"Cancel", "OK"}));
  EXPECT_EQ(Read("UNDO", "~HuxWindow~Main~None"), nullptr);
  EXPECT_EQ(Read("BACKUP", "~HuxWindow~Main~OK"), nullptr);
}

TEST_F(BackupStore, ACopyUnderADerivedNameReadsBackThroughTheMap) {
  ASSERT_TRUE(persistence->AddDerivedName("MyWindow", "HuxWindow"));
  auto window = NewWindow<NamedWindow>({"OK"});
  StoreDesignerCopy(storage.get(), persistence.get(), "BACKUP", "~MyWindow", window.get());
  EXPECT_EQ(TreeUnder(*storage, "~BACKUP~MyWindow~Main/"), (Lines{"~BACKUP~MyWindow~Main/ MyWindow 3500"}));
  // A persistence that never wrote the class knows it only from the map.
  auto fresh = std::make_unique<HuxDesignerPersistence>(storage.get(), designerDataTable, designerObjectTable);
  std::unique_ptr<HuxWindowObject> read(ReadDesignerCopy(storage.get(), fresh.get(), "BACKUP", "~MyWindow~Main"));
  ASSERT_NE(read, nullptr);
  // Read by the reader of the class the name stands for, a designed window
  // that keeps the derived name.
  EXPECT_TRUE(read->IsA(HuxWindow::classID));
  EXPECT_STREQ(read->GetClassName(), "MyWindow");
  EXPECT_EQ(read->GetClassID(), 3500);
  EXPECT_EQ(ChildNames(*read), (Lines{"OK"}));
  EXPECT_EQ(StoredFields(*read), StoredFields(*window));
  // Without the map the class has no reader.
  ASSERT_EQ(storage->RemoveDirectory("~HuxDerivedObject", true), 0);
  auto withoutMap = std::make_unique<HuxDesignerPersistence>(storage.get(), designerDataTable, designerObjectTable);
  EXPECT_EQ(ReadDesignerCopy(storage.get(), withoutMap.get(), "BACKUP", "~MyWindow~Main"), nullptr);
}

TEST_F(BackupStore, PathsOfNamesThatAreNotOneEntryAreNeverUsed) {
  auto window = NewWindow({"OK"});
  StoreDesignerCopy(storage.get(), persistence.get(), "BACKUP", "~HuxWindow", window.get());
  const Lines stored = designerstore::Tree(*storage);

  struct StoreCase {
    const char* root;
    const char* parentPath;
    const char* name;  // the object's stringID
  };
  const StoreCase stores[] = {
      {"BACKUP", "~HuxWindow", ""},          {"BACKUP", "~HuxWindow", "."},
      {"BACKUP", "~HuxWindow", ".."},        {"BACKUP", "~HuxWindow", "Main~OK"},
      {"BACKUP", "~HuxWindow~..", "Main"},   {"BACKUP", "~HuxWindow~.", "Main"},
      {"BACKUP", "~HuxWindow~~X", "Main"},   {"BACKUP", "HuxWindow~", "Main"},
      {"BACKUP", "~~", "Main"},              {"BACKUP", nullptr, "Main"},
      {"", "~HuxWindow", "Main"},            {"..", "~HuxWindow", "Main"},
      {"BACK~UP", "~HuxWindow", "Main"},     {nullptr, "~HuxWindow", "Main"},
  };
  for (const StoreCase& c : stores) {
    SCOPED_TRACE(std::string(c.root ? c.root : "(null)") + " " + (c.parentPath ? c.parentPath : "(null)") + " " +
                 c.name);
    HuxButton button(1, 1, 8, 1, "X");
    button.SetStringID(c.name);
    StoreDesignerCopy(storage.get(), persistence.get(), c.root, c.parentPath, &button);
    EXPECT_EQ(designerstore::Tree(*storage), stored);
  }
  HuxButton unnamed(1, 1, 8, 1, "X");
  StoreDesignerCopy(storage.get(), persistence.get(), "BACKUP", "~HuxWindow", &unnamed);
  StoreDesignerCopy(nullptr, persistence.get(), "BACKUP", "~HuxWindow", window.get());
  StoreDesignerCopy(storage.get(), nullptr, "BACKUP", "~HuxWindow", window.get());
  StoreDesignerCopy(storage.get(), persistence.get(), "BACKUP", "~HuxWindow", nullptr);
  EXPECT_EQ(designerstore::Tree(*storage), stored);

  struct ReadCase {
    const char* root;
    const char* path;
  };
  const ReadCase reads[] = {
      {"BACKUP", ""},          {"BACKUP", "~"},             {"BACKUP", nullptr},
      {"BACKUP", "~HuxWindow~Main~OK~.."}, {"BACKUP", "~HuxWindow~Main~."},
      {"BACKUP", "~HuxWindow~Main~"},      {"BACKUP", "~~HuxWindow~Main"},
      // Patterns are plain names: they match no copy of another name.
      {"BACKUP", "~HuxWindow~*"},          {"BACKUP", "~HuxWindow~M?in"},
      {"BACKUP", "~HuxWindow~Main~O*"},    {"..", "~BACKUP~HuxWindow~Main"},
      {"", "~BACKUP~HuxWindow~Main"},      {nullptr, "~HuxWindow~Main"},
      {"BACK*", "~HuxWindow~Main"},
  };
  for (const ReadCase& c : reads) {
    SCOPED_TRACE(std::string(c.root ? c.root : "(null)") + " " + (c.path ? c.path : "(null)"));
    EXPECT_EQ(Read(c.root, c.path), nullptr);
  }
  EXPECT_EQ(ReadDesignerCopy(nullptr, persistence.get(), "BACKUP", "~HuxWindow~Main"), nullptr);
  EXPECT_EQ(ReadDesignerCopy(storage.get(), nullptr, "BACKUP", "~HuxWindow~Main"), nullptr);
  EXPECT_NE(Read("BACKUP", "~HuxWindow~Main~OK"), nullptr);

  // A name that would be a pattern finds its own copy, not the first one
  // the pattern matches.
  HuxWindowObject starred(2, 2, 4, 1);
  starred.SetStringID("O*");
  starred.SetQuickTip("starred");
  StoreDesignerCopy(storage.get(), persistence.get(), "BACKUP", "~HuxWindow~Main", &starred);
  auto read = Read("BACKUP", "~HuxWindow~Main~O*");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetClassID(), HuxWindowObject::classID);
  EXPECT_EQ(StoredFields(*read), StoredFields(starred));
}

TEST_F(BackupStore, AnEntryWithoutAReadableClassIsNoCopy) {
  // A directory without tags, one tagged with a class without a reader, and
  // a stream where a copy would be.
  ASSERT_TRUE(storage->MakePath("~BACKUP~HuxWindow"));
  ASSERT_EQ(storage->MakeDirectory("~BACKUP~HuxWindow~Untagged", nullptr, 0), 0);
  ASSERT_EQ(storage->MakeDirectory("~BACKUP~HuxWindow~Unknown", "NoSuchClass", 77), 0);
  ASSERT_EQ(storage->MakeDirectory("~BACKUP~HuxWindow~Data", "HuxStringData", 3105), 0);
  ASSERT_TRUE(storagetest::WriteStream(*storage, "~BACKUP~HuxWindow~Stream", "bytes"));
  for (const char* path : {"~HuxWindow~Untagged", "~HuxWindow~Unknown", "~HuxWindow~Data", "~HuxWindow~Stream"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Read("BACKUP", path), nullptr);
  }
}

}  // namespace
