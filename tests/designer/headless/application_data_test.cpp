// The application data on the property sheet: its page, the texts its rows
// show and take, its variable-name fields, and the classes of the windows
// the generated application opens, looked up in the open document.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/backup/HuxDesignerStorage.hpp"
#include "core/documents/DesignerApplicationData.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "core/sheet/PropertyValues.hpp"
#include "designer_app_support.hpp"
#include "foundation/HuxEventManager.hpp"
#include "objects/HuxWindowManager.hpp"
#include "objects/HuxString.hpp"

namespace {

using Data = DesignerApplicationData;

// The property event for the data; answers the text it carries back.
std::string Property(Data& data, int32_t code, int16_t id, const char* text = nullptr,
                     HuxWindowObject* editor = nullptr) {
  PropertyValue value{nullptr, 0};
  if (text != nullptr) SetPropertyText(value, text);
  PropertyRequest request{id, &value};
  HuxEventStruct event(code, 0);
  event.SetPayloadPointer(&request);
  // The editor field travels in the target window slot, which is typed for a window, hence the
  // cast. It stays null for requests that involve no editor.
  event.targetWindow = reinterpret_cast<HuxWindow*>(editor);
  data.HandleEvent(event);
  // Copied before the text is cleared on the next line.
  std::string answer = value.text != nullptr ? value.text : "(null)";
  SetPropertyText(value, nullptr);
  return answer;
}

std::string Value(const Data& data, const char* name) {
  const char* value = data.LookupPair(name);
  return value != nullptr ? value : "(none)";
}

// The names of the windows whose closing was put into the event queue, the
// queue emptied.
std::vector<std::string> PostedClosings() {
  std::vector<std::string> names;
  HuxEventStruct event;
  // Without an event manager the list is simply empty. The flags keep Get() from waiting, so the
  // loop ends as soon as the queue has nothing left.
  while (HuxEventManager::eventManager != nullptr &&
         HuxEventManager::eventManager->Get(event, HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY) == 0) {
    if (event.type == A_CLOSE_WINDOW) names.push_back(event.text != nullptr ? event.text : "(null)");
    // Done for events of every type, not just the closings. The pointer is reset because the same
    // event object is filled again in the next round.
    std::free(event.text);
    event.text = nullptr;
  }
  return names;
}

// Every test starts with a control that has been made and shown.
class ApplicationDataSheet : public designertest::ControlTest {
 protected:
  ApplicationDataSheet() {
    Make();
    Show();
  }
  // An open document holding the windows of the class directories.
  void OpenDocument(std::initializer_list<std::pair<const char*, const char*>> windows) {
    auto* storage = new HuxDesignerStorage(temp.Path("doc.vrn").c_str(), HUX_STORAGE_CREATE);
    for (const auto& [path, tag] : windows) {
      // Cuts off the last part of the path: "~HuxWindow~Mine" gives the class directory
      // "~HuxWindow".
      std::string directory = std::string(path).substr(0, std::string(path).rfind('~'));
      // The answer is not checked, as a second window of the same class finds its directory
      // already made.
      storage->MakeDirectory(directory.c_str(), nullptr, 0);
      // The tag is the class name stored with the entry; null leaves the entry untagged.
      ASSERT_EQ(storage->MakeDirectory(path, tag, 0), 0) << path;
    }
    storage->ChangeDirectory("~", nullptr, 0);
    // The control gets the storage as its open document, and the tests reach it through the
    // control from here on.
    control->documentStorage = storage;
  }
};

TEST_F(ApplicationDataSheet, APageOfItsOwnShowsTheNewDocumentsPairs) {
  // The sheet must be in place before EditProperties(), which fills it and makes the data the
  // current one.
  control->propertySheet = new HuxPropertySheet();
  Manager().Add(control->propertySheet);
  auto* owned = new Data("MyApp", "C:\\APPS", "MyApp.vrn");  // its code view owns it
  Data& data = *owned;
  data.EditProperties();
  HuxPropertySheet& sheet = *control->propertySheet;
  EXPECT_EQ(sheet.editedData, &data);
  EXPECT_EQ(control->currentData, &data);
  ASSERT_NE(sheet.FindPage(710), nullptr);
  struct Row {
    int16_t id;
    const char* text;
  } rows[] = {
      {610, "MyApp"},       {611, "C:\\APPS"}, {612, "MyApp.vrn"}, {613, "UserPersist"},
      {614, "<none>"},      {615, "<none>"},   {617, "<none>"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    PropertyValue* value = sheet.FindValue(row.id);
    ASSERT_NE(value, nullptr);
    EXPECT_STREQ(value->text, row.text);
  }
  data.EditProperties();  // already edited: nothing changes
  EXPECT_EQ(sheet.editedData, &data);
  ASSERT_NE(data.codeView, nullptr);
  EXPECT_STREQ(data.codeView->stringID, "DesignerCodeView");
  // Empties the queue first, so that the closing found below can only come from the deselection.
  PostedClosings();
  control->SelectData(nullptr);
  EXPECT_EQ(PostedClosings(), std::vector<std::string>({"DesignerCodeView"})) << "deselected: its code view closes";
}

TEST_F(ApplicationDataSheet, ATypedTextSetsThePairAndNoneOrEmptyClearsIt) {
  struct Case {
    const char* typed;
    const char* value;
    const char* shown;
  } cases[] = {
      {"<none>", "(none)", "<none>"},
      {"", "(none)", "<none>"},
      {"defs.hpp more.hpp", "defs.hpp more.hpp", "defs.hpp more.hpp"},
      {"C:\\Program Files\\out", "C:\\Program Files\\out", "C:\\Program Files\\out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    for (int16_t id : {611, 614}) {
      Data data("MyApp", "C:\\APPS", "MyApp.vrn");
      // Gives row 614 an old value to lose; row 611 already has one from the constructor. Without
      // it, clearing the pair could not be told from doing nothing.
      data.SetPair("INCLUDES", "old.hpp");
      const char* name = Data::PairOfProperty(id);
      EXPECT_EQ(Property(data, P_SET, id, c.typed), c.typed);
      EXPECT_EQ(Value(data, name), c.value) << name;
      EXPECT_EQ(Property(data, P_GET, id, "old text"), c.shown) << name;
    }
  }
  Data data("MyApp", "C:\\APPS", "MyApp.vrn");
  EXPECT_EQ(Property(data, P_GET, 616, "kept"), "kept") << "no pair: nothing changes";
  Property(data, P_SET, 619, "x");
  EXPECT_EQ(data.pairs.size(), 7u) << "a set of an ID without pair adds none";
}

// The names of the generated code take a variable name only; the directory
// and the other texts keep what is typed.
TEST_F(ApplicationDataSheet, OnlyTheNameRowsGetVariableNameFields) {
  struct Case {
    int16_t id;
    uint8_t variableName;
  } cases[] = {{610, 1}, {611, 0}, {612, 0}, {613, 1}, {614, 0}, {615, 0}, {617, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Data data("MyApp", "C:\\APPS", "MyApp.vrn");
    HuxWindow page(0, 0, 30, 10);
    // The page owns both fields, and the editor is prepared while it is already in place there.
    auto* field = new HuxString(0, 0, 20, "");
    page.Add(field);
    page.Add(new HuxString(0, 1, 20, "after"));
    Property(data, P_PREPARE_EDITOR, c.id, nullptr, field);
    EXPECT_EQ(field->variableName, c.variableName);
    EXPECT_EQ(field->parent, &page);
  }
}

// Each name in WINDOWS gives one class in WINDOW_CLASS, in the same order and separated by blanks.
// A name found nowhere gives HuxWindow, so the two lists keep the same length.
TEST_F(ApplicationDataSheet, EachWindowGetsTheClassOfTheWindowOfExactlyItsName) {
  // About exists under two classes to show that the first directory holding it decides. Main1 is
  // there to be missed: neither "Main" nor "Main?" may match it.
  OpenDocument({{"~HuxDialogWindow~About", "HuxDialogWindow"},
                {"~HuxDialogWindow~Main1", "HuxDialogWindow"},
                {"~HuxWindow~Mine", "MyWindow"},
                {"~HuxMessageWindow~About", "HuxMessageWindow"},
                {"~HuxScrolledWindow~Plain", nullptr}});
  // Looked up from inside a class directory, which it is left in.
  ASSERT_EQ(control->documentStorage->ChangeDirectory("~HuxDialogWindow", nullptr, 0), 0);
  struct Case {
    const char* what;
    const char* windows;  // null: no value
    const char* classes;  // "(none)": no value
  } cases[] = {
      {"a dialog and a window that is nowhere", "Main About", "HuxWindow HuxDialogWindow"},
      {"the first class directory holding it", "About", "HuxDialogWindow"},
      {"no windows", nullptr, "(none)"},
      {"only separators", " ,\t\r\n", "(none)"},
      {"a derived class tag", "Mine", "MyWindow"},
      {"an untagged entry: its class directory's class", "Plain", "HuxScrolledWindow"},
      {"a name is never a pattern", "Main?", "HuxWindow"},
      {"every separator", "Main1,About\tMain?\r\nMine", "HuxDialogWindow HuxDialogWindow HuxWindow MyWindow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Data data("MyApp", "C:\\APPS", "MyApp.vrn");
    // A null value leaves the data without a list of windows, and no class list may be made from
    // that.
    data.SetPair("WINDOWS", c.windows);
    data.ComputeWindowClass();
    EXPECT_EQ(Value(data, "WINDOW_CLASS"), c.classes);
  }
  char path[DesignerControl::kPathSize];
  // The lookups move through the class directories, so the current one has to be restored after
  // them.
  ASSERT_EQ(control->documentStorage->GetCurrentDirectoryPath(path, sizeof path), 0);
  EXPECT_STREQ(path, "~HuxDialogWindow") << "the document's directory is left as it was";
}

}  // namespace
