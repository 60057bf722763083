// Helpers of the menu tests: a window with a menu bar whose items and
// submenus are built from a short description, and a recorder of the focus
// events (-3502, -3503) each menu object hands its user function.
#pragma once

#include <string>
#include <vector>

#include "button_test_support.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxPopUpItem.hpp"
#include "objects/HuxPullDownItem.hpp"
#include "objects/HuxPullDownMenu.hpp"

namespace menutest {

// What the menu objects' user functions heard, as "name:code".
inline std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

inline int32_t Record(HuxWindowObject* object, HuxEventStruct&, int32_t code) {
  if (code == S_OBJECT_ENTERED || code == S_OBJECT_LEAVING || code == 1002)
    Heard().push_back(std::string(object->stringID != nullptr ? object->stringID : "?") + ":" +
                      std::to_string(code));
  return 0;
}

inline HuxPopUpItem* SubItem(HuxMenuItem& owner, const char* text, const char* name) {
  auto* item = new HuxPopUpItem(text);
  item->SetStringID(name);
  item->SetUserFunction(Record);
  owner.Add(item);
  return item;
}

// A window "main" with a menu bar of File (Open, Recent > One, Two) and
// Edit (Cut); every object's user function records.
class MenuTest : public buttontest::ButtonTest {
 protected:
  MenuTest() {
    Heard().clear();
    window = new HuxWindow(0, 0, 40, 10);
    window->SetStringID("main");
    bar = new HuxPullDownMenu();
    bar->SetStringID("bar");
    bar->SetUserFunction(Record);
    file = new HuxPullDownItem("File");
    file->SetStringID("file");
    file->SetUserFunction(Record);
    file->menu.SetUserFunction(Record);
    file->menu.SetStringID("fileMenu");
    bar->Add(file);
    open = SubItem(*file, "Open", "open");
    recent = SubItem(*file, "Recent", "recent");
    recent->menu.SetStringID("recentMenu");
    recent->menu.SetUserFunction(Record);
    one = SubItem(*recent, "One", "one");
    two = SubItem(*recent, "Two", "two");
    edit = new HuxPullDownItem("Edit");
    edit->SetStringID("edit");
    edit->SetUserFunction(Record);
    bar->Add(edit);
    cut = SubItem(*edit, "Cut", "cut");
    window->Add(bar);
  }
  ~MenuTest() override { delete window; }

  void MakeNative() { window->SendSelf(S_MAKE_NATIVE_WINDOW); }

  HuxWindow* window;
  HuxPullDownMenu* bar;
  HuxPullDownItem* file;
  HuxPopUpItem* open;
  HuxPopUpItem* recent;
  HuxPopUpItem* one;
  HuxPopUpItem* two;
  HuxPullDownItem* edit;
  HuxPopUpItem* cut;
};

}  // namespace menutest
