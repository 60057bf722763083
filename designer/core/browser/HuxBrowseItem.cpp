// The browser's item: its class name and picture, its level read on
// expanding and dropped on collapsing, the derived name after its text, and
// its path and directory in the storage.
#include "core/browser/HuxBrowseItem.hpp"

#include <vector>

#include "core/app/DesignerLog.hpp"
#include "core/browser/HuxBrowser.hpp"
#include "core/persistence/DesignerNames.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxDataManager.hpp"
#include "foundation/HuxFileSystem.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxTreeList.hpp"

namespace {
constexpr uint16_t kTextType = 8;
constexpr uint16_t kFocusBit = 2;
constexpr uint16_t kSelectedBit = 8;
constexpr int32_t kDerivedNameColumn = 30;  // cell widths from the item's left edge
}  // namespace

HuxBrowseItem::HuxBrowseItem(HuxBrowser* owner, const char* name, const char* recorded)
    : HuxTreeItem(nullptr, nullptr, new HuxStringData(name != nullptr ? name : "")), browser(owner) {
  SetStringID(name);
  SetClassName(recorded);
  SetUserFunction(&HuxBrowseItem::LoadObject);
}

HuxBrowseItem::HuxBrowseItem(HuxBrowser* owner, HuxStringData* text, const char* recorded)
    : HuxTreeItem(nullptr, nullptr, text), browser(owner) {
  SetStringID(GetText());
  SetClassName(recorded);
  SetUserFunction(&HuxBrowseItem::LoadObject);
}

HuxBrowseItem::~HuxBrowseItem() = default;

HuxBrowseItem* HuxBrowseItem::ParentItem() const { return dynamic_cast<HuxBrowseItem*>(parent); }

std::string HuxBrowseItem::ResolvedClassName() const {
  if (className.empty()) return std::string();
  HuxDesignerPersistence* map = browser != nullptr ? browser->persistence : nullptr;
  return map != nullptr ? std::string(map->ResolveClassName(className.c_str())) : className;
}

bool HuxBrowseItem::IsOfClass(std::initializer_list<const char*> names) const {
  const std::string resolved = ResolvedClassName();
  for (const char* name : names)
    if (resolved == name) return true;
  return false;
}

HuxBitmapData* HuxBrowseItem::FindPicture(const std::string& name) {
  if (dataManager == nullptr) return nullptr;
  HuxData* data = dataManager->GetData(name.c_str(), HuxBitmapData::className);
  return data != nullptr && data->IsA(HuxBitmapData::classID) ? static_cast<HuxBitmapData*>(data) : nullptr;
}

void HuxBrowseItem::SetClassName(const char* name) {
  const bool given = name != nullptr && *name != '\0';
  if (!given && className.empty()) return;
  className = given ? name : "";
  derivedName.clear();
  HuxBitmapData* picture = nullptr;
  if (given) {
    const std::string resolved = ResolvedClassName();
    if (resolved != className && expandable) derivedName = className;
    picture = FindPicture(resolved + "16");
  }
  SetPictures(picture, picture);
}

// A tree item takes pictures only while it has no native window.
void HuxBrowseItem::SetPictures(HuxBitmapData* normal, HuxBitmapData* selected) {
  auto* holder = dynamic_cast<HuxWindow*>(parent);
  if (osHandle == nullptr || holder == nullptr) {
    SetNormalBitmap(normal);
    SetSelectedBitmap(selected);
    return;
  }
  auto* place = static_cast<HuxWindowObject*>(next);
  HuxTreeList* list = GetTreeList();
  const bool wasCurrent = list != nullptr && list->GetCurrentItem() == this;
  const uint8_t wasSelected = this->selected;
  holder->Subtract(this);
  SetNormalBitmap(normal);
  SetSelectedBitmap(selected);
  holder->Add(this, place);
  if (wasCurrent) list->SetCurrentItem(this);
  if (wasSelected) SetSelected(1);
}

uint8_t HuxBrowseItem::SetExpandable(uint8_t flag) {
  const uint8_t answer = HuxTreeItem::SetExpandable(flag);
  if (answer && !className.empty()) {
    const std::string name = className;
    SetClassName(name.c_str());
  }
  return answer;
}

uint8_t HuxBrowseItem::SetExpanded(uint8_t flag) {
  if (!expandable || (flag != 0) == (expanded != 0)) return HuxTreeItem::SetExpanded(flag);
  uint8_t answer;
  if (flag) {
    DropSubItems();
    if (browser != nullptr) browser->FillLevel(this);
    answer = HuxTreeItem::SetExpanded(1);
  } else {
    // The rows go while the item is still shown whole, then its level.
    HuxTreeList* list = GetTreeList();
    HuxTreeItem* current = list != nullptr ? list->GetCurrentItem() : nullptr;
    if (current != nullptr && current != this && Contains(current)) {
      list->SetCurrentItem(this);
      SetSelected(1);
    }
    answer = HuxTreeItem::SetExpanded(0);
    DropSubItems();
  }
  if (HuxTreeList* list = GetTreeList()) DesignerLog::TreeRows(*list);
  return answer;
}

// Each sub-item leaves through Subtract, so that the tree list forgets it
// (current item, rows, count) before it goes.
void HuxBrowseItem::DropSubItems() {
  while (auto* item = static_cast<HuxWindowObject*>(first)) delete Subtract(item);
}

// The derived name after the text, left of nothing it could hide: from a
// fixed column, in the text colours of an item neither focused nor selected.
int32_t HuxBrowseItem::Draw(HuxEventStruct& event, int32_t code) {
  const int32_t answer = HuxTreeItem::Draw(event, code);
  HuxDisplay* display = globalDisplay;
  if (derivedName.empty() || display == nullptr || osHandle == nullptr || GetTreeList() == nullptr) return answer;
  const HuxRegionStruct row = BeginDraw();
  const auto state = static_cast<uint16_t>(GetPaletteState() & ~(kFocusBit | kSelectedBit));
  const HuxPaletteStruct saved = display->SetPalette(ResolvePalette(kTextType, state));
  const std::string shown = "<" + derivedName + ">";
  const int32_t left = row.left + kDerivedNameColumn * HuxDisplay::cellWidth;
  if (left <= row.right) display->DrawText(left, row.top, row.right, row.bottom, shown.c_str(), -1, 0, 2, -1, 0);
  display->SetPalette(saved);
  FinishDraw();
  return answer;
}

std::string HuxBrowseItem::GetPath() {
  std::string path;
  for (HuxWindowObject* up = this; up != nullptr && up->IsA(HuxTreeItem::classID); up = up->parent)
    path = "~" + std::string(up->stringID != nullptr ? up->stringID : "") + path;
  return path;
}

// One directory at a time from the root, so that a path longer than the
// storage takes in one name still reaches the item.
int32_t HuxBrowseItem::ChangeToDirectory() {
  HuxFileSystem* storage = browser != nullptr ? browser->storage : nullptr;
  std::vector<const char*> names;
  for (HuxWindowObject* up = this; up != nullptr && up->IsA(HuxTreeItem::classID); up = up->parent)
    names.insert(names.begin(), up->stringID);
  if (storage == nullptr || !TryChangeDirectory(*storage, "~")) return -1;
  for (const char* name : names)
    if (!IsSingleEntryName(name) || !TryChangeDirectory(*storage, name)) return -1;
  return static_cast<int32_t>(names.size()) - 1;
}
