// The window list: the entries after the last separator of the Window
// menu ("WINDOW_OPTION"), one for each open designed window (or editor),
// each sending D_ACTIVATE_WINDOW with the window as its user object. An
// entry's number is one more than the entries there when it was added;
// numbers are not given again when one goes. Without the menu or its
// separator there is no list.
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "objects/HuxPopUpItem.hpp"
#include "objects/HuxPullDownItem.hpp"
#include "objects/HuxWindowManager.hpp"

namespace {
// The commands that act on the listed windows.
const char* const kListOptions[] = {"CLEAR_WIN_OPTION", "MINIMIZE_WIN_OPTION", "RESTORE_WIN_OPTION",
                                    "TEST_RESOURCE_OPTION"};
constexpr size_t kListOptionCount = sizeof kListOptions / sizeof *kListOptions;

bool IsSeparator(HuxWindowObject* item) {
  auto* popUp = dynamic_cast<HuxPopUpItem*>(item);
  return popUp != nullptr && popUp->menuType == HuxPopUpItem::kSeparator;
}

// The list's separator in the Window menu, or null.
HuxWindowObject* ListSeparator(HuxMenuItem* menu) {
  if (menu == nullptr) return nullptr;
  HuxWindowObject* separator = nullptr;
  for (HuxWindowObject* item : menu->menu.Children())
    if (IsSeparator(item)) separator = item;
  return separator;
}

HuxWindowObject* NextItem(HuxWindowObject* item) { return static_cast<HuxWindowObject*>(item->next); }

// An entry sending D_ACTIVATE_WINDOW for the window.
HuxPopUpItem* NewEntry(const std::string& text, HuxWindowObject* window) {
  auto* entry = new HuxPopUpItem(text.c_str());
  entry->SetSendMessage(1);
  entry->SetValue(D_ACTIVATE_WINDOW);
  entry->userObject = window;
  return entry;
}

// The window's entry after the separator, searched from the end; null
// when it has none.
HuxWindowObject* EntryOf(HuxWindowObject* separator, HuxWindowObject* window) {
  HuxWindowObject* found = nullptr;
  for (HuxWindowObject* item = NextItem(separator); item != nullptr; item = NextItem(item))
    if (item->userObject == window) found = item;
  return found;
}

const char* TitleOf(HuxWindowObject* window) {
  const char* title = window->GetText();
  return title != nullptr ? title : "";
}
}  // namespace

void DesignerControl::AddWindowListEntry(HuxWindowObject* window) {
  auto* menu = dynamic_cast<HuxMenuItem*>(FindByStringID("WINDOW_OPTION"));
  HuxWindowObject* separator = ListSeparator(menu);
  if (window == nullptr || separator == nullptr) return;
  int number = 1;
  for (HuxWindowObject* item = NextItem(separator); item != nullptr; item = NextItem(item)) ++number;
  const std::string digits = std::to_string(number);
  HuxPopUpItem* entry = NewEntry(digits + " " + TitleOf(window), window);
  entry->SetHotKey(static_cast<uint8_t>(digits[0]), 0);
  menu->Add(entry);
  SetOptionsDisabled(kListOptions, kListOptionCount, 0);
}

void DesignerControl::RemoveWindowListEntry(HuxWindowObject* window) {
  auto* menu = dynamic_cast<HuxMenuItem*>(FindByStringID("WINDOW_OPTION"));
  HuxWindowObject* separator = ListSeparator(menu);
  if (window == nullptr || separator == nullptr) return;
  HuxWindowObject* entry = EntryOf(separator, window);
  if (entry == nullptr) return;
  menu->Subtract(entry);
  delete entry;
  if (separator->next == nullptr) SetOptionsDisabled(kListOptions, kListOptionCount, 1);
}

// The new entry shows the new window's title alone, at the old one's place.
void DesignerControl::RenameWindowListEntry(HuxWindowObject* old, HuxWindowObject* replacement) {
  auto* menu = dynamic_cast<HuxMenuItem*>(FindByStringID("WINDOW_OPTION"));
  HuxWindowObject* separator = ListSeparator(menu);
  if (old == nullptr || replacement == nullptr || separator == nullptr) return;
  HuxWindowObject* entry = EntryOf(separator, old);
  if (entry == nullptr) return;
  HuxWindowObject* following = NextItem(entry);
  menu->Subtract(entry);
  delete entry;
  menu->Add(NewEntry(TitleOf(replacement), replacement), following);
}

// The carried entry's window, restored when minimized, takes the focus;
// only a window the window manager still holds.
int32_t DesignerControl::ActivateWindow(HuxEventStruct& event) {
  auto* entry = static_cast<HuxWindowObject*>(event.GetPayloadPointer());
  auto* window = entry != nullptr ? static_cast<HuxWindowObject*>(entry->userObject) : nullptr;
  auto* manager = dynamic_cast<HuxWindow*>(applicationWindowManager);
  if (window == nullptr || manager == nullptr || manager->IndexOf(window) == -1) return event.type;
  auto* asWindow = dynamic_cast<HuxWindow*>(window);
  if (asWindow != nullptr && asWindow->minimized) window->SendSelf(S_RESTORE);
  window->SetFocus(1);
  return event.type;
}
