// The browser window: its place, the levels it reads from the storage, the
// items it adds, finds and selects for the main window, and Delete.
#include "core/browser/HuxBrowser.hpp"

#include <cstring>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/app/DesignerLog.hpp"
#include "core/browser/HuxBrowseItem.hpp"
#include "core/persistence/DesignerNames.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "foundation/HuxData.hpp"
#include "foundation/HuxFileSystem.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxTreeList.hpp"

// The row with code 9999 ends the map; MapClassEvent takes the same code as the sign that no row
// matched.
const HuxEventMapStruct browserKeyMap[] = {
    {HuxBrowser::kDeleteEvent, HUX_KEYBOARD_DEVICE, 0x2E, HUX_KEY_PRESSED},
    {HuxBrowser::kDeleteEvent, HUX_KEYBOARD_DEVICE, 0x2E, HUX_KEY_PRESSED},
    {9999, 0, 0, 0},
};

// IsHidden matches these as case-sensitive prefixes, so an entry "HuxDataList" is hidden just as
// "HuxData7" is. The closing nullptr is what stops its loop, so a new prefix has to go before it.
const char* const HuxBrowser::hiddenEntryPrefixes[] = {
    "HUX_NUMID_BORDER",  "HUX_NUMID_TITLE",       "HUX_NUMID_MAXIMIZE",  "HUX_NUMID_MINIMIZE",
    "HUX_NUMID_SYSTEM",  "HUX_NUMID_MIN_ICON",    "HUX_HORIZONTAL_SCROLL", "HUX_VERTICAL_SCROLL",
    "HUX_CORNER_SCROLL", "ApplicationData",       "objectData",          "HuxData",
    nullptr,
};

namespace {
// The numberID by which FillLevel knows a help data record; it then sets the class name itself,
// whatever the record holds.
constexpr int16_t kHelpDataID = 3116;

// The two directory links are compared whole, not as prefixes, so another name that begins with a
// dot stays visible.
bool IsHidden(const char* name) {
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return true;
  for (const char* const* prefix = HuxBrowser::hiddenEntryPrefixes; *prefix != nullptr; ++prefix)
    if (std::strncmp(name, *prefix, std::strlen(*prefix)) == 0) return true;
  return false;
}

// The child item of exactly that name.
HuxBrowseItem* ChildNamed(HuxWindow& holder, const std::string& name) {
  // The first child of that name decides: if it is no HuxBrowseItem the cast gives null and the
  // search does not go on. Children without a stringID are passed over.
  for (HuxWindowObject* child : holder.Children())
    if (child->stringID != nullptr && name == child->stringID) return dynamic_cast<HuxBrowseItem*>(child);
  return nullptr;
}
}  // namespace

HuxBrowser::HuxBrowser(HuxDesignerPersistence* attached) : HuxWindow("HuxBrowser", resourcePersistence) {
  // The name is set here only if the window came out of its construction without one.
  if (stringID == nullptr || *stringID == '\0') SetStringID("HuxBrowser");
  Place();
  // The list has to be found before AttachPersistence runs, because FillLevel adds nothing while
  // treeList is null.
  treeList = dynamic_cast<HuxTreeList*>(FindByStringID("TreeList"));
  AttachPersistence(attached);
}

HuxBrowser::~HuxBrowser() = default;

// The screen's upper left: a third of its width, half its height, in cells;
// the property sheet takes the space below.
void HuxBrowser::Place() {
  // Without a display or a cell size both counts are 0 and the region shrinks to the single cell
  // 0,0. With 240 columns and 50 lines, right is 240 / 3 - 1 = 79 and bottom is 50 / 2 - 1 = 24,
  // the last cell inside and not a width.
  const int32_t columns = globalDisplay != nullptr && HuxDisplay::cellWidth > 0
                              ? globalDisplay->columns / HuxDisplay::cellWidth : 0;
  const int32_t lines = globalDisplay != nullptr && HuxDisplay::cellHeight > 0
                            ? globalDisplay->lines / HuxDisplay::cellHeight : 0;
  SetCoordinateType(0);
  region.left = region.top = 0;
  region.right = columns / 3 > 1 ? columns / 3 - 1 : 0;
  region.bottom = lines / 2 > 1 ? lines / 2 - 1 : 0;
  clientRegion = region;
  clientRegion.right = region.right - region.left;
  clientRegion.bottom = region.bottom - region.top;
}

// The old rows have to go first, since FillLevel only appends. With null there is no storage, so
// the root ends up with the "Empty" item alone.
void HuxBrowser::AttachPersistence(HuxDesignerPersistence* attached) {
  persistence = attached;
  storage = attached != nullptr ? attached->FirstFileSystem() : nullptr;
  if (treeList != nullptr) treeList->DeleteAll();
  FillLevel(nullptr);
  ShowRows();
}

HuxBrowseItem* HuxBrowser::NewFolder(const char* name) {
  auto* folder = new HuxBrowseItem(this, name, nullptr);
  folder->SetExpandable(1);
  folder->SetAutoSort(1);
  folder->SetPictures(HuxBrowseItem::FindPicture("FolderClosed"), HuxBrowseItem::FindPicture("FolderOpen"));
  return folder;
}

// Each level starts by changing the storage's current directory, to the item's own or to the root
// "~", and the search then runs there. If that change fails no record is read, but the check for
// an empty root below still takes place.
int32_t HuxBrowser::FillLevel(HuxBrowseItem* item) {
  if (treeList == nullptr) return 0;
  const bool found = storage != nullptr && (item != nullptr ? item->ChangeToDirectory() >= 0
                                                            : TryChangeDirectory(*storage, "~"));
  // A record of the class map is named by its derived name and holds the
  // class it stands for, which the map in memory knows.
  const bool classMap = item != nullptr && item->ParentItem() == nullptr && item->stringID != nullptr &&
                        std::strcmp(item->stringID, HuxDesignerPersistence::mapDirectory) == 0;
  HuxFindStruct record;
  for (int32_t next = found ? storage->FindFirstEntry(&record, "*", nullptr, 0) : -1; next == 0;
       next = storage->FindNextEntry(&record, "*", nullptr, 0)) {
    if (record.name == nullptr || IsHidden(record.name)) continue;
    const bool directory = (record.flags & HuxFindStruct::directoryFlag) != 0;
    std::string recorded = record.stringID != nullptr ? record.stringID : "";
    if (!directory && classMap) {
      // A name the map does not know leaves the class empty, and DeleteCurrentObject ignores an
      // item without a class.
      const char* base = persistence != nullptr ? persistence->FindDerivedBase(record.name) : nullptr;
      recorded = base != nullptr ? base : "";
    } else if (record.numberID == kHelpDataID) {
      recorded = "HuxHelpData";
    }
    // A directory with no recorded class becomes a plain folder. One with a class is a stored
    // object that has entries below it, so it gets an item of that class and is made expandable as
    // well.
    HuxBrowseItem* entry = directory && recorded.empty() ? NewFolder(record.name)
                                                         : new HuxBrowseItem(this, record.name, recorded.c_str());
    if (directory) entry->SetExpandable(1);
    if (item != nullptr)
      item->Add(entry);
    else
      treeList->Add(entry);
  }
  // The search is ended only if it was begun; the directory change may have failed before it.
  if (found) storage->EndFind(&record);
  // The placeholder can only come up for an empty root: when a lower level is filled, the list
  // already holds that level's ancestors.
  if (treeList->GetFirstItem() == nullptr) treeList->Add(new HuxBrowseItem(this, new HuxStringData("Empty"), nullptr));
  return ShowsEmpty() ? 0 : treeList->Count();
}

// Every condition counts: a class folder named "Empty" is expandable, and a stored object of that
// name has a class, so neither is taken for the placeholder.
bool HuxBrowser::ShowsEmpty() {
  auto* only = dynamic_cast<HuxBrowseItem*>(treeList != nullptr ? treeList->GetFirstItem() : nullptr);
  return only != nullptr && only->next == nullptr && only->className.empty() && !only->expandable &&
         only->stringID != nullptr && std::strcmp(only->stringID, "Empty") == 0;
}

// For "~HuxWindow~MAIN~OK" the last "~" splits off the name "OK" and leaves the parent path
// "HuxWindow~MAIN". A path with one name only, such as "~HuxWindow", leaves no parent and answers
// null.
HuxWindowObject* HuxBrowser::AddItem(const char* path, const char* className, uint8_t expandable) {
  if (path == nullptr || treeList == nullptr) return nullptr;
  std::string parentPath = path;
  const size_t cut = parentPath.rfind('~');
  if (cut == std::string::npos) return nullptr;
  const std::string name = parentPath.substr(cut + 1);
  parentPath.erase(cut);
  if (!parentPath.empty() && parentPath[0] == '~') parentPath.erase(0, 1);
  if (parentPath.empty() || !IsSingleEntryName(name.c_str())) return nullptr;
  if (HuxBrowseItem* holder = Walk(parentPath.c_str(), false)) {
    // A collapsed item reads the new object when it is next expanded.
    if (!holder->expanded) return holder;
    HuxBrowseItem* item = ChildNamed(*holder, name);
    // An item already there is reused, so adding the same path twice makes no second row.
    if (item == nullptr) {
      item = new HuxBrowseItem(this, name.c_str(), className);
      item->SetExpandable(expandable);
      holder->Add(item);
    }
    treeList->SendSelf(HuxTreeList::kComputeVerticalScroll);
    ShowRows();
    return item;
  }
  // The parent has no item yet, so only the class folder is looked up or added. For
  // "~HuxWindow~MAIN~OK" that is "HuxWindow"; the names below it are read from the storage when
  // the folder is expanded.
  const std::string folder = parentPath.substr(0, parentPath.find('~'));
  if (HuxBrowseItem* root = ChildNamed(*treeList, folder)) return root;
  if (!IsSingleEntryName(folder.c_str())) return nullptr;
  // The placeholder has to go before the folder is added, because ShowsEmpty recognises it only
  // while it is the sole item.
  if (ShowsEmpty()) treeList->DeleteAll();
  HuxWindowObject* added = treeList->Add(NewFolder(folder.c_str()));
  ShowRows();
  return added;
}

// The object's path comes from designerControl, so nothing is added while that is null;
// AddDataItem works the same way.
void HuxBrowser::AddObjectItem(HuxWindowObject* object, uint8_t expandable) {
  if (object == nullptr || designerControl == nullptr) return;
  const std::string path = designerControl->GetObjectPath(object, true);
  AddItem(path.c_str(), object->GetClassName(), expandable);
}

void HuxBrowser::AddDataItem(HuxData* data, uint8_t expandable) {
  if (data == nullptr || designerControl == nullptr) return;
  const std::string path = designerControl->GetDataPath(data, true);
  AddItem(path.c_str(), data->GetClassName(), expandable);
}

// For "~HuxWindow~MAIN" the first pass looks up "HuxWindow" in treeList, the second "MAIN" among
// that item's children. The walk ends at the last name or at the first one missing.
HuxBrowseItem* HuxBrowser::Walk(const char* path, bool expand) {
  if (path == nullptr || treeList == nullptr) return nullptr;
  const std::string names = path[0] == '~' ? path + 1 : path;
  if (names.empty()) return nullptr;
  HuxBrowseItem* item = nullptr;
  for (size_t at = 0;;) {
    const size_t end = names.find('~', at);
    // The item is expanded before its children are searched, because a collapsed one holds none.
    // The last item of the path is left as it was.
    if (item != nullptr && expand) item->SetExpanded(1);
    item = ChildNamed(item != nullptr ? static_cast<HuxWindow&>(*item) : *treeList,
                      names.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (item == nullptr || end == std::string::npos) return item;
    at = end + 1;
  }
}

HuxBrowseItem* HuxBrowser::FindItem(const char* path) { return Walk(path, false); }

// A non-null item proves that treeList is set, so it is used unchecked below. If a name is missing
// nothing is selected, but the items expanded before it stay open.
void HuxBrowser::SelectItem(const char* path) {
  HuxBrowseItem* item = Walk(path, true);
  if (item == nullptr) return;
  // A list with the focus moves it to the item, so that no other row keeps
  // its focus frame; one without is left without it.
  if (treeList->focus)
    item->SetFocus(1);
  else
    treeList->SetCurrentItem(item);
  item->SetSelected(1);
  treeList->SendSelf(HuxTreeList::kScrollCheck);
  ShowRows();
}

// The browser's own keys are looked up first, so the Delete key never reaches the window's
// mapping.
int32_t HuxBrowser::MapClassEvent(HuxWindowObject* object, HuxEventStruct& event) {
  const int32_t code = object->SearchEventMap(browserKeyMap, event);
  return code != 9999 ? code : HuxWindow::MapClassEvent(object, event);
}

// A deletion answers kDeleteEvent whether or not an object was deleted; the rows are logged after
// either branch.
int32_t HuxBrowser::HandleEvent(HuxEventStruct& event) {
  int32_t answer = kDeleteEvent;
  if (MapClassEvent(this, event) == kDeleteEvent)
    DeleteCurrentObject();
  else
    answer = HuxWindow::HandleEvent(event);
  ShowRows();
  return answer;
}

// The parts of a combo box, spin control or menu item go only with it.
void HuxBrowser::DeleteCurrentObject() {
  auto* item = dynamic_cast<HuxBrowseItem*>(treeList != nullptr ? treeList->GetCurrentItem() : nullptr);
  // Folders and the "Empty" item have no class, so Delete does nothing on them.
  if (item == nullptr || item->className.empty() || designerControl == nullptr) return;
  HuxBrowseItem* above = item->ParentItem();
  if (above != nullptr && above->IsOfClass({"HuxComboBox", "HuxSpinControl", "HuxPopUpItem", "HuxPullDownItem"}))
    return;
  // The path is kept in a local string, so it stays valid should the deletion remove the item from
  // the tree.
  const std::string path = item->GetPath();
  designerControl->DeleteObject(path.c_str());
}

void HuxBrowser::ShowRows() {
  if (treeList != nullptr) DesignerLog::TreeRows(*treeList);
}
