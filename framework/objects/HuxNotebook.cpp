// The notebook: its pages and their tabs and the selection of the current
// page.
#include "objects/HuxNotebook.hpp"

#include "objects/HuxButton.hpp"
#include "objects/HuxNotebookTab.hpp"
#include "objects/HuxTitle.hpp"

// Keeps two parallel lists: the page at an index among the children has its tab at the same index
// among the support objects, and nearly every method here relies on that to get from one to the
// other. Add and Subtract change both lists together and then take currentPage afresh from
// current, since indices shift. Selection runs through SelectPage, which has ShowPage retire the
// old page and bring up the new one before kPageChanged is sent.
HuxNotebook::HuxNotebook(int32_t left, int32_t top, int32_t width, int32_t height)
    : HuxWindow(left, top, width, height) {
  SetBordered(1);
  SetDestroyable(0);
  SetMoveable(0);
  SetRegionType(2);
  SetSizeable(0);
}

// The current pointer cannot be copied, as it points at the source's page, so the index finds the
// matching page among the copied children. The row geometry and button pointers are not listed and
// start at their defaults, so the two notebooks never share buttons.
HuxNotebook::HuxNotebook(const HuxNotebook& source)
    : HuxWindow(source), tabHeight(source.tabHeight), tabWidth(source.tabWidth), currentPage(source.currentPage) {
  current = currentPage >= 0 ? GetAt(currentPage) : nullptr;
}

HuxNotebook::~HuxNotebook() { DeleteTabButtons(); }

HuxWindowObject* HuxNotebook::Duplicate() const { return new HuxNotebook(*this); }

HuxNativeHandle HuxNotebook::GetOSHandle(int32_t) { return osHandle; }

HuxNotebookTab* HuxNotebook::GetTab(int32_t index) const {
  return index >= 0 ? dynamic_cast<HuxNotebookTab*>(supportObjects.GetAt(index)) : nullptr;
}

int32_t HuxNotebook::IndexOfCurrent() const { return current != nullptr ? IndexOf(current) : -1; }

// ---------------------------------------------------------------- pages

HuxWindowObject* HuxNotebook::Add(HuxWindowObject* object, HuxWindowObject* position) {
  if (object == nullptr || !object->IsA(HuxWindow::classID) || object->supportObject) return nullptr;
  // A page that already has a parent comes back unchanged and is not added, so FinishReading takes
  // each child out before adding it again.
  if (object->parent != nullptr || object == this) return object;
  auto* page = static_cast<HuxWindow*>(object);
  page->SetParentPalette(1);
  page->SetRegionType(2);
  auto* tab = new HuxNotebookTab();
  tab->TakeSupportObjects(*page);
  // The page gets its native windows below, only when it is selected.
  HuxNativeHandle handle = osHandle;
  // With the handle hidden, the window's Add sees a notebook without a native window. It must be
  // back before the tab copies it and before ShowPage tests it.
  osHandle = nullptr;
  HuxWindow::Add(page, position);
  osHandle = handle;
  // The tab is linked straight into the list: it shares the notebook's
  // window, which a new support object would otherwise have made anew.
  supportObjects.Add(tab, supportObjects.GetAt(IndexOf(page)));
  tab->parent = this;
  tab->osHandle = osHandle;
  // Inserting before the current page only moves its index, say from 1 to 2; no selection takes
  // place and no kPageChanged is sent.
  if (current == nullptr)
    SelectPageWindow(page);
  else
    currentPage = IndexOfCurrent();
  if (osHandle != nullptr) SendSelf(S_SIZED);
  return page;
}

HuxWindowObject* HuxNotebook::Subtract(HuxWindowObject* object) {
  if (object == nullptr || !object->IsA(HuxWindow::classID)) return nullptr;
  if (object->parent != this || object->supportObject) return HuxWindow::Subtract(object);
  auto* page = static_cast<HuxWindow*>(object);
  // The tab has to be looked up while the page is still in the list, because its index is the only
  // link between them.
  HuxNotebookTab* tab = GetTab(IndexOf(page));
  if (tab != nullptr) {
    supportObjects.Remove(tab);
    tab->parent = nullptr;
    // The handle belongs to the notebook and was only lent to the tab.
    tab->osHandle = nullptr;
  }
  HuxWindow::Subtract(page);
  if (tab != nullptr) tab->ReturnSupportObjects(*page);
  delete tab;
  currentPage = IndexOfCurrent();
  if (osHandle != nullptr) SendSelf(S_SIZED);
  return page;
}

void HuxNotebook::DeleteAll() {
  HuxWindow::DeleteAll();
  supportObjects.DeleteAll();
  current = nullptr;
  currentPage = -1;
}

// ---------------------------------------------------------------- selection

void HuxNotebook::ShowPage(HuxWindowObject* page, bool shown) {
  if (page == nullptr) return;
  // The flag is set even without a native window, so that a later drawing shows the right tab
  // selected.
  if (HuxNotebookTab* tab = GetTab(IndexOf(page))) tab->selected = shown;
  if (osHandle == nullptr) return;
  RedrawTab(page);
  if (!shown) {
    page->SendSelf(S_RELEASE_NATIVE_WINDOW);
    return;
  }
  page->SendSelf(S_MAKE_NATIVE_WINDOW);
  if (focus) page->SetFocus(1);
}

int32_t HuxNotebook::SelectPage(int32_t index) {
  const int32_t count = Count();
  // With three pages only 0 to 2 are valid; -1 is accepted only when there are none, so pages
  // cannot be deselected this way.
  const bool valid = count == 0 ? index == -1 : index >= 0 && index < count;
  if (valid && index != IndexOfCurrent()) {
    ShowPage(current != nullptr ? static_cast<HuxWindowObject*>(current) : nullptr, false);
    current = index >= 0 ? GetAt(index) : nullptr;
    ShowPage(current != nullptr ? static_cast<HuxWindowObject*>(current) : nullptr, true);
    SendSelf(kPageChanged);
  }
  // Taken from current after the event, so the answer also holds if a handler of kPageChanged
  // selected yet another page.
  return currentPage = IndexOfCurrent();
}

int32_t HuxNotebook::SelectPageWindow(HuxWindowObject* page) {
  return SelectPage(page != nullptr && page->parent == this && !page->supportObject ? IndexOf(page) : -1);
}

int32_t HuxNotebook::PageForKey(uint32_t key, bool control, bool shift) const {
  constexpr uint32_t kTab = 0x09;
  constexpr uint32_t kPageUp = 0x21;
  constexpr uint32_t kPageDown = 0x22;
  int32_t step = 0;
  if (key == kPageDown || (key == kTab && control && !shift)) step = 1;
  if (key == kPageUp || (key == kTab && control && shift)) step = -1;
  // With three pages and the last current, a step forward gives 3 and so -1; with no current page
  // it gives 0, the first page.
  const int32_t target = IndexOfCurrent() + step;
  return step != 0 && target >= 0 && target < Count() ? target : -1;
}

// ---------------------------------------------------------------- tabs

const char* HuxNotebook::GetTabText(int32_t index) {
  HuxNotebookTab* tab = GetTab(index);
  return tab != nullptr ? tab->GetText() : nullptr;
}

int32_t HuxNotebook::SetTabText(const char* text, int32_t index) {
  HuxNotebookTab* tab = GetTab(index);
  return tab != nullptr ? tab->SetText(text) : 0;
}

uint8_t HuxNotebook::SetTabHotKey(int32_t index, uint8_t character, int32_t position) {
  HuxNotebookTab* tab = GetTab(index);
  if (tab == nullptr || tab->title == nullptr) return 0;
  // A title as a decoration takes no hot key; as a tab's title it does.
  return tab->title->HuxButton::SetHotKey(character, position);
}

uint8_t HuxNotebook::GetTabHotKey(int32_t index) {
  HuxNotebookTab* tab = GetTab(index);
  return tab != nullptr && tab->title != nullptr ? tab->title->hotKeyChar : 0;
}

int32_t HuxNotebook::GetTabHotKeyIndex(int32_t index) {
  HuxNotebookTab* tab = GetTab(index);
  return tab != nullptr && tab->title != nullptr ? tab->title->hotKeyIndex : -1;
}

int32_t HuxNotebook::FindPageByHotKey(uint8_t character) const {
  int32_t index = 0;
  for (HuxWindowObject* support : SupportObjects()) {
    auto* tab = dynamic_cast<HuxNotebookTab*>(support);
    // Zero means no hot key and must not match titles without one; if two tabs share a character,
    // the first wins.
    if (tab != nullptr && tab->title != nullptr && character != 0 && tab->title->hotKeyChar == character)
      return index;
    // Counts entries without a title too, or the result would no longer be the page's index.
    ++index;
  }
  return -1;
}

int32_t HuxNotebook::SetTabHeight(int32_t height) { return SetNativeSetting(tabHeight, height); }
int32_t HuxNotebook::SetTabWidth(int32_t width) { return SetNativeSetting(tabWidth, width); }
