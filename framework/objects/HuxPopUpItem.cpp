// The pop-up item: its menu type, check mark, help-bar text, stored type
// and the class-wide images and message table.
#include "objects/HuxPopUpItem.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxPixelCharacters.hpp"
#include "objects/HuxWindowManager.hpp"

// An item is an object of its menu's directory.
HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxPopUpItem, HuxMenuItem, 19, "HuxPopUpItem", 2)

namespace {
// The built-in command texts, with their hot keys.
const HuxLanguageStruct kBuiltInMessages[] = {
    {"Exit", HuxPopUpItem::kExit, nullptr, 'X', 1},
    {"Close", HuxPopUpItem::kClose, nullptr, 'C', 0},
    {"Cut\tCtl+X", HuxPopUpItem::kCut, nullptr, 0, -1},
    {"Copy\tCtl+C", HuxPopUpItem::kCopy, nullptr, 0, -1},
    {"Paste\tCtl+V", HuxPopUpItem::kPaste, nullptr, 0, -1},
    {nullptr, 0, nullptr, 0, -1},
};

// The event each type sends (0: the value stays), and whether its text
// comes from the message table.
struct MenuTypeRow {
  int32_t event;
  bool hasMessage;
};
// SetMenuType indexes this table with the menu type itself, so the rows must stay in the order of
// the constants, 0 to 13: row 7 is kSeparator, row 10 kExit, row 11 kCopy. A new type needs its
// row here and a wider range check there.
constexpr MenuTypeRow kMenuTypes[] = {
    {0, false},        {0, false},
    {S_CLOSE, true},   {S_MAXIMIZE, true},
    {S_MINIMIZE, true}, {HuxPopUpItem::kMoveModeEvent, true},
    {S_RESTORE, true}, {0, false},
    {HuxPopUpItem::kSizeModeEvent, true}, {0, false},
    {S_EXIT, true},    {HuxPopUpItem::kCopyEvent, true},
    {HuxPopUpItem::kCutEvent, true}, {HuxPopUpItem::kPasteEvent, true},
};

// The right-pointing arrow (row y sets its first min(y + 1, 9 - y) pixels)
// and the check mark, as set pixels by row.
constexpr int32_t kArrowWidth = 5;
constexpr int32_t kArrowHeight = 9;
constexpr int32_t kCheckWidth = 9;
constexpr int32_t kCheckHeight = 10;
// A row may be shorter than kCheckWidth, because Check stops at the end of the string and leaves
// the rest as background. A longer row would run into the next one.
const char* const kCheckMark[kCheckHeight] = {
    "........#", "........#", ".......##", ".......#", "......##",
    ".#....##",  "###..##",   "..##.#",    "...###",   "....#",
};
constexpr uint8_t kBackground = 0xFF;
constexpr uint8_t kBlack = 0x00;
constexpr uint8_t kWhite = 0x0F;

using ArrowPixels = std::array<uint8_t, kArrowWidth * kArrowHeight>;
using CheckPixels = std::array<uint8_t, kCheckWidth * kCheckHeight>;

ArrowPixels Arrow(uint8_t color) {
  ArrowPixels pixels;
  pixels.fill(kBackground);
  // The rows grow from 1 pixel at y 0 to 5 at y 4 and shrink back to 1 at y 8, so the widest row
  // just fits kArrowWidth.
  for (int32_t y = 0; y < kArrowHeight; ++y)
    for (int32_t x = 0; x < std::min(y + 1, kArrowHeight - y); ++x)
      pixels[static_cast<size_t>(y * kArrowWidth + x)] = color;
  return pixels;
}

CheckPixels Check(uint8_t color) {
  CheckPixels pixels;
  pixels.fill(kBackground);
  for (int32_t y = 0; y < kCheckHeight; ++y)
    for (int32_t x = 0; kCheckMark[y][x] != 0; ++x)
      if (kCheckMark[y][x] == '#') pixels[static_cast<size_t>(y * kCheckWidth + x)] = color;
  return pixels;
}

}  // namespace

HuxBitmapData* HuxPopUpItem::popupImages[4] = {};
HuxClassMessageTable HuxPopUpItem::messages = {"HuxPopUpItem", kBuiltInMessages, nullptr};

void HuxPopUpItem::LoadMessages() { LoadClassMessages(messages, LoadMessages, ReleaseMessages); }
void HuxPopUpItem::ReleaseMessages(uint8_t flag) { ReleaseClassMessages(messages, flag); }

// Runs for each item made, copied or read. The messages are asked for on every call, while the
// images are made only as long as the first slot is null.
void HuxPopUpItem::CreateClassData() {
  LoadMessages();
  if (popupImages[0] != nullptr) return;
  RegisterI18nHandlers(&HuxPopUpItem::ReleaseImages, nullptr, 0);
  // The pixel arrays are static, so the bytes handed to HuxMakeBuiltInImage stay valid after this
  // call returns.
  static const ArrowPixels arrow = Arrow(kBlack);
  static const ArrowPixels arrowCurrent = Arrow(kWhite);
  static const CheckPixels check = Check(kBlack);
  static const CheckPixels checkCurrent = Check(kWhite);
  popupImages[0] = HuxMakeBuiltInImage(kArrowWidth, kArrowHeight, arrow.data());
  popupImages[1] = HuxMakeBuiltInImage(kArrowWidth, kArrowHeight, arrowCurrent.data());
  popupImages[2] = HuxMakeBuiltInImage(kCheckWidth, kCheckHeight, check.data());
  popupImages[3] = HuxMakeBuiltInImage(kCheckWidth, kCheckHeight, checkCurrent.data());
}

void HuxPopUpItem::ReleaseImages(uint8_t flag) {
  // A zero flag leaves the images in place; a nonzero one deletes all four.
  if (flag) HuxDeleteBuiltInImages(popupImages, 4);
}

HuxPopUpItem::HuxPopUpItem(const char* text, int32_t type) : HuxMenuItem(text) {
  // Must come before SetMenuType, which looks the command text up in the class's message table.
  CreateClassData();
  SetMenuType(type);
}

HuxPopUpItem::HuxPopUpItem(HuxStringData* text, int32_t type) : HuxMenuItem(text) {
  CreateClassData();
  SetMenuType(type);
}

HuxPopUpItem::HuxPopUpItem(const HuxPopUpItem& source) : HuxMenuItem(source), menuType(source.menuType) {
  CreateClassData();
}

int32_t HuxPopUpItem::SetMenuType(int32_t type) {
  // An unchanged type ends here too, so an item made with kNormal gets no event or text from the
  // table.
  if (type == menuType || osHandle != nullptr) return menuType;
  menuType = type;
  // A type outside 0 to 13 is kept and answered but has no row, so this test must stay ahead of
  // the table access. A stored type of 14, for example, sets only menuType.
  if (type < kNormal || type > kPaste) return menuType;
  if (type == kSeparator) {
    SetDisabled(1);
    SetNoncurrent(1);
  }
  const MenuTypeRow& row = kMenuTypes[type];
  if (row.event != 0) {
    // The value is the event to send and the dispatcher is what sends it, so the two are set
    // together. Types with event 0 keep the value and user function they had.
    userFunctionDispatcher = static_cast<HuxUserFunctionDispatcher>(&HuxButton::SendMessageDispatcher);
    SetValue(row.event);
  }
  uint8_t hotKey = 0;
  int32_t hotKeyAt = -1;
  // Without a loaded table, or for a type that has no message, text stays null and the item keeps
  // its own text and hot key.
  const char* text =
      row.hasMessage && messages.table != nullptr ? messages.table->FindMessage(static_cast<int16_t>(type), 0, &hotKey, &hotKeyAt)
                                                  : nullptr;
  if (text != nullptr && stringData != nullptr) {
    // The item does not hear of its own change.
    const int32_t flags = stringData->GetObserverFlags(this);
    // The flags are saved first and put back after the change, so the item observes its text as
    // before.
    stringData->SetObserverFlags(this, 0);
    stringData->SetText(text);
    // The position counts from 0 in the text: Exit has hot key X at 1. A command without a hot
    // key, such as Cut, gets -1.
    SetHotKey(hotKey, hotKey != 0 ? hotKeyAt : -1);
    stringData->SetObserverFlags(this, flags);
  }
  return menuType;
}

int32_t HuxPopUpItem::ReadMenuType(HuxObjectPersistence& persistence) {
  HuxFile* stream = persistence.levels[persistence.level].stream;
  uint16_t type = 0;
  if (stream == nullptr || stream->Read(type) != 2) {
    // A missing stream or a short read reports the error and leaves the type as it was.
    SetError(HUX_FILE_ERROR_READ);
    return menuType;
  }
  // Going through SetMenuType applies what belongs to the type as well: a stored 10 brings back
  // S_EXIT and the text of the exit command.
  return SetMenuType(type);
}

int32_t HuxPopUpItem::WriteMenuType(HuxObjectPersistence& persistence) {
  HuxFile* stream = persistence.levels[persistence.level].stream;
  if (stream == nullptr) return HUX_FILE_ERROR_WRITE;
  // The type takes two bytes in the record, matching the uint16_t that ReadMenuType expects.
  return stream->Write(static_cast<uint16_t>(menuType)) == 2 ? 0 : HUX_FILE_ERROR_WRITE;
}

void HuxPopUpItem::WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  // The type goes before the submenu, and ReadRecord takes them in the same order; changing one
  // side alone breaks stored menus.
  if (stream.error == 0 && persistence.error == 0) WriteMenuType(persistence);
  WriteSubmenu(stream, persistence);
}

void HuxPopUpItem::ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  // ReadMenuType may need the message table, so the class data has to exist first.
  CreateClassData();
  if (error == 0) ReadMenuType(persistence);
  if (stream.error == 0) ReadSubmenu(stream, persistence);
}

uint32_t HuxPopUpItem::EntryFlags() const {
  uint32_t flags = 0;
  // Only a submenu that has at least one item makes the entry a pop-up. The flags add up: a
  // disabled, checked item without one gives 0x0001 + 0x0002 + 0x0008 = 0x000B.
  if (menu.first != nullptr) flags |= HUX_MF_POPUP;
  if (disabled) flags |= HUX_MF_GRAYED | HUX_MF_DISABLED;
  if (selected) flags |= HUX_MF_CHECKED;
  if (menuType == kSeparator) flags |= HUX_MF_SEPARATOR;
  return flags;
}

// The button's action: a check mark toggles, the user function runs and a
// typed item sends its event.
int32_t HuxPopUpItem::Choose(HuxEventStruct& event) { return HuxButton::HandleEvent(event); }

bool HuxPopUpItem::AcceptsCommand(uint32_t message) const {
  return message == 0x0111 || message == 0x0112;  // WM_COMMAND, WM_SYSCOMMAND
}

uint8_t HuxPopUpItem::SetSelected(uint8_t flag) {
  const uint8_t was = selected;
  HuxButton::SetSelected(flag);
  // The comparison uses the value the base class left in selected, not the flag, so the native
  // entry is touched only after a real change.
  if (selected != was && osHandle != nullptr) ShowEntryState();
  return selected;
}

int32_t HuxPopUpItem::HandleEvent(HuxEventStruct& event) {
  if (event.type == S_OBJECT_ENTERED || event.type == S_OBJECT_LEAVING)
    ShowHelpBarText(event.type == S_OBJECT_ENTERED);
  return HuxMenuItem::HandleEvent(event);
}

void HuxPopUpItem::ShowHelpBarText(bool entering) {
  if (helpObjectTip == nullptr || windowObjectEventManager == nullptr) return;
  HuxWindowObject* root = GetRootWindow();
  // The root window's focus matters only on entering. Leaving goes through without it, so the help
  // bar can still drop the tip after the window has lost the focus.
  if (entering && (root == nullptr || !root->focus)) return;
  HuxEventStruct text(kHelpBarText, 0);
  // A null payload stands for leaving; on entering it is the item whose tip is to be shown.
  text.SetPayloadPointer(entering ? static_cast<HuxWindowObject*>(this) : nullptr);
  windowObjectEventManager->DispatchEvent(text, HUX_HELP_TIPS_DEVICE);
}
