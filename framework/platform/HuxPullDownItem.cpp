// The native half of menu items: the entry in the menu that holds it, kept
// in step with the item's text, grey and check state; a choice of the entry
// becomes the item's action.
#include "objects/HuxPullDownItem.hpp"

#include "objects/HuxPullDownMenu.hpp"
#include "platform/HuxWindows.hpp"

namespace {
HMENU AsMenu(HuxNativeHandle handle) { return static_cast<HMENU>(handle); }
}  // namespace

HuxNativeHandle HuxMenuItem::CreateOSWindow() {
  if (parent == nullptr || parent->osHandle == nullptr) return nullptr;
  osHandle = parent->osHandle;
  const std::string text = EntryText();
  const char* shown = stringData != nullptr ? text.c_str() : nullptr;
  if (IsA(HuxPullDownItem::classID))
    AppendMenuA(AsMenu(osHandle), EntryFlags(), EntryIdentifier(), shown);
  else
    InsertMenuA(AsMenu(osHandle), static_cast<UINT>(Position()), MF_BYPOSITION | EntryFlags(), EntryIdentifier(),
                shown);
  return osHandle;
}

int32_t HuxMenuItem::HandleOSEvent(HuxEventStruct& event) {
  const uint32_t message = event.message.message;
  if ((message != WM_COMMAND && message != WM_SYSCOMMAND) || !AcceptsCommand(message)) return -2;
  SendSelf(kAction);
  return event.type;
}

int32_t HuxMenuItem::UpdateListItem() {
  if (osHandle == nullptr) return 0;
  const std::string text = EntryText();
  ModifyMenuA(AsMenu(osHandle), static_cast<UINT>(Position()), MF_BYPOSITION | EntryFlags(), EntryIdentifier(),
              stringData != nullptr ? text.c_str() : nullptr);
  if (HuxPullDownMenu* bar = RootMenuBar()) bar->RedrawOnFrame();
  return 0;
}

// An entry that opens a submenu is known by the submenu's handle; where the
// system finds no entry of that command the entry goes by its position.
void HuxMenuItem::RemoveEntry() {
  if (!RemoveMenu(AsMenu(osHandle), static_cast<UINT>(EntryIdentifier()), MF_BYCOMMAND))
    RemoveMenu(AsMenu(osHandle), static_cast<UINT>(Position()), MF_BYPOSITION);
  if (HuxPullDownMenu* bar = RootMenuBar()) bar->RedrawOnFrame();
}

void HuxMenuItem::ShowEntryState() {
  const UINT position = static_cast<UINT>(Position());
  EnableMenuItem(AsMenu(osHandle), position, MF_BYPOSITION | (disabled ? MF_GRAYED : MF_ENABLED));
  if (IsA(HuxPullDownItem::classID)) {
    if (HuxPullDownMenu* bar = RootMenuBar()) bar->RedrawOnFrame();
  } else {
    CheckMenuItem(AsMenu(osHandle), position, MF_BYPOSITION | (selected ? MF_CHECKED : MF_UNCHECKED));
  }
}
