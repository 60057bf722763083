// The lister's lines: the fixture's window and children with their classes,
// regions and texts; derived class names resolved by the document's class
// map; directories that hold no window objects left out; texts escaped;
// files that are no data files refused.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "../../foundation/file_test_support.hpp"
#include "../../foundation/i18n_test_support.hpp"
#include "../../objects/objects_test_support.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/persistence/DesignerTables.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "document_lister.hpp"
#include "fixture_documents.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxPrompt.hpp"
#include "objects/HuxWindow.hpp"

namespace {

// Stored under a derived class name as a designed object with one is: known
// by that name and the class identifier 3500, which its window files it
// under, and written inside a level of them.
template <class Base>
class Derived : public Base {
 public:
  template <typename... Arguments>
  Derived(const char* derivedName, Arguments... arguments) : Base(arguments...), derivedName(derivedName) {}
  int16_t GetClassID() const override { return 3500; }
  const char* GetClassName() const override { return derivedName; }
  int32_t Write(HuxObjectPersistence* persistence) override {
    persistence->PushLevel(derivedName, 3500, 2);
    const int32_t answer = Base::Write(persistence);
    persistence->PopLevel();
    return answer;
  }
  const char* derivedName;
};

HuxStringData* Text(const char* text, const char* name) {
  auto* data = new HuxStringData(text);
  data->SetStringID(name);
  return data;
}

class ListerLines : public ::testing::Test {
 protected:
  void TearDown() override { i18ntest::ResetI18n(); }
  // A document written by the function, then saved.
  void Write(const std::string& path, const std::function<void(HuxDesignerStorage&, HuxDesignerPersistence&)>& write) {
    HuxDesignerStorage storage(path.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    HuxDesignerPersistence persistence(&storage, designerDataTable, designerObjectTable);
    write(storage, persistence);
    ASSERT_EQ(storage.Save(0), 0);
  }
  std::string List(const std::string& path, int32_t expected = 0) {
    std::string out;
    EXPECT_EQ(lister::ListDocument(path, out), expected);
    return out;
  }

  objecttest::GlobalsScope globals;
  filetest::TempDirectory temp;
};

TEST_F(ListerLines, TheMainFixtureListsItsWindowAndChildrenInOrder) {
  const std::string path = temp.Path("main.vrn");
  ASSERT_EQ(fixtures::WriteMainDocument(path), 0);
  EXPECT_EQ(List(path),
            "~HuxWindow~MAIN\tHuxWindow\tcell 44 9 79 17\tMain\n"
            "~HuxWindow~MAIN~NAME_PROMPT\tHuxPrompt\tcell 2 1 9 1\tName:\n"
            "~HuxWindow~MAIN~NAME\tHuxString\tcell 11 1 30 1\tVorn\n"
            "~HuxWindow~MAIN~OK\tHuxButton\tcell 6 4 15 4\tOK\n"
            "~HuxWindow~MAIN~CANCEL\tHuxButton\tcell 19 4 28 4\tCancel\n");
}

TEST_F(ListerLines, DerivedNamesAreResolvedThroughTheClassMap) {
  const std::string path = temp.Path("derived.vrn");
  Write(path, [](HuxDesignerStorage& storage, HuxDesignerPersistence& persistence) {
    ASSERT_TRUE(persistence.AddDerivedName("MyWindow", "HuxWindow"));
    ASSERT_TRUE(persistence.AddDerivedName("MyButton", "HuxButton"));
    ASSERT_TRUE(persistence.AddDerivedName("MyOtherButton", "MyButton"));
    // The designer files a top-level window under its resolved class.
    ASSERT_EQ(storage.MakeDirectory("~HuxWindow", nullptr, 0), 0);
    ASSERT_EQ(storage.ChangeDirectory("~HuxWindow", nullptr, 0), 0);
    Derived<HuxWindow> window("MyWindow", 1, 2, 30, 8);
    window.SetStringID("DERIVED");
    auto* go = new Derived<HuxButton>("MyButton", 1, 1, 8, 1, Text("Go", "GO_TEXT"), nullptr, HuxButton::kNative);
    go->SetStringID("GO");
    window.Add(go);
    auto* other = new Derived<HuxButton>("MyOtherButton", 1, 3, 8, 1, Text("Stop", "STOP_TEXT"), nullptr,
                                         HuxButton::kNative);
    other->SetStringID("STOP");
    window.Add(other);
    ASSERT_EQ(window.Write(&persistence), 0);
  });
  EXPECT_EQ(List(path),
            "~HuxWindow~DERIVED\tMyWindow (HuxWindow)\tcell 1 2 30 9\t\n"
            "~HuxWindow~DERIVED~GO\tMyButton (HuxButton)\tcell 1 1 8 1\tGo\n"
            "~HuxWindow~DERIVED~STOP\tMyOtherButton (HuxButton)\tcell 1 3 8 3\tStop\n");
}

TEST_F(ListerLines, OnlyWindowObjectsAreListedAndTextsAreEscaped) {
  const std::string path = temp.Path("mixed.vrn");
  Write(path, [](HuxDesignerStorage& storage, HuxDesignerPersistence& persistence) {
    // Directories of no window class, and data beside the objects.
    ASSERT_TRUE(storage.MakePath("~ApplicationData"));
    ASSERT_TRUE(storage.MakePath("~NotAClass~THING"));
    HuxStringData("text").Write(&persistence);
    HuxWindow window(0, 0, 20, 5);
    window.SetStringID("PIXELS");
    window.SetCoordinateType(2);
    window.SetRegion(HuxPixelRegion(10, 20, 209, 119));
    auto* prompt = new HuxPrompt(0, 0, 10, Text("a\tb\nc\\d", "ODD_TEXT"));
    prompt->SetStringID("ODD");
    window.Add(prompt);
    ASSERT_EQ(window.Write(&persistence), 0);
  });
  EXPECT_EQ(List(path),
            "~HuxWindow~PIXELS\tHuxWindow\tpixel 10 20 209 119\t\n"
            "~HuxWindow~PIXELS~ODD\tHuxPrompt\tcell 0 0 9 0\ta\\tb\\nc\\\\d\n");
}

TEST_F(ListerLines, AFileThatIsNoDataFileListsNothing) {
  const std::string garbage = temp.Path("garbage.vrn");
  { std::ofstream(garbage, std::ios::binary) << std::string(200, 'x'); }
  for (const std::string& path : {temp.Path("missing.vrn"), garbage}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(List(path, 1), "");
  }
}

}  // namespace
