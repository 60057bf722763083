#include "core/app/DesignerLog.hpp"

#include <cstdio>
#include <string>

#include "core/sheet/HuxPropertyRecord.hpp"
#include "core/sheet/HuxPropertyTable.hpp"
#include "foundation/HuxSystemCalls.hpp"
#include "objects/HuxPullDownItem.hpp"
#include "objects/HuxPullDownMenu.hpp"
#include "objects/HuxInputConversion.hpp"
#include "objects/HuxNotebook.hpp"
#include "objects/HuxScreenPlaces.hpp"
#include "objects/HuxTreeItem.hpp"
#include "objects/HuxTreeList.hpp"
#include "objects/HuxWindow.hpp"

namespace {
std::FILE* logFile = nullptr;
// The rows last written, so that a tree's rows are written when they change.
const HuxTreeList* rowsList = nullptr;
std::string rowsWritten;
// The property rows last written.
std::string propertyRowsWritten;

void Line(const std::string& line) {
  if (logFile == nullptr) return;
  std::fprintf(logFile, "%s\n", line.c_str());
  std::fflush(logFile);
}

std::string Box(const HuxScreenBox& box) {
  return std::to_string(box.left) + " " + std::to_string(box.top) + " " + std::to_string(box.right) + " " +
         std::to_string(box.bottom);
}

std::string Below(const std::string& path, const char* name) {
  if (name == nullptr || *name == '\0') return path;
  return path.empty() ? name : path + "~" + name;
}

// The menu bar's entries where the system shows them.
void MenuEntryPlaces(HuxWindow& top, HuxPullDownMenu& bar, const std::string& path) {
  int32_t position = 0;
  for (HuxWindowObject* entry : bar.Children()) {
    HuxScreenBox box;
    if (entry->stringID != nullptr && HuxMenuEntryBox(top, position, box))
      Line("place " + Below(path, entry->stringID) + " " + Box(box));
    ++position;
  }
}

// The names of the object and its ancestors from the top-level window down.
std::string PathOf(HuxWindowObject* object) {
  std::string path;
  for (; object != nullptr; object = object->parent)
    if (object->stringID != nullptr && *object->stringID != '\0')
      path = path.empty() ? std::string(object->stringID) : std::string(object->stringID) + "~" + path;
  return path;
}

// A pull-down menu opened: its entries where the system shows them.
void MenuShown(HuxWindow&, HuxMenuItem& item) {
  const std::string path = PathOf(&item);
  int32_t position = 0;
  for (HuxWindowObject* entry : item.menu.Children()) {
    HuxScreenBox box;
    if (entry->stringID != nullptr && HuxOpenMenuEntryBox(item, position, box))
      Line("place " + Below(path, entry->stringID) + " " + Box(box));
    ++position;
  }
}

// The names of the item and of the items above it.
std::string ItemPath(HuxTreeItem& item) {
  std::string path;
  for (HuxWindowObject* up = &item; up != nullptr && up->IsA(HuxTreeItem::classID); up = up->parent) {
    const std::string name = up->stringID != nullptr ? up->stringID : "";
    path = path.empty() ? name : name + "~" + path;
  }
  return path;
}

// The part of a region drawn in the window inside its client area, on the
// screen; false when none of it is there.
bool ScreenPart(HuxWindowObject& window, const HuxRegionStruct& row, HuxScreenBox& box) {
  const HuxRegionStruct area = window.GetDrawRegion(nullptr);
  int32_t left = row.left > area.left ? row.left : area.left;
  int32_t top = row.top > area.top ? row.top : area.top;
  const int32_t right = (row.right < area.right ? row.right : area.right) + 1;
  const int32_t bottom = (row.bottom < area.bottom ? row.bottom : area.bottom) + 1;
  if (left >= right || top >= bottom) return false;
  const int32_t width = right - left, height = bottom - top;
  HuxClientToScreen(window.osHandle, left, top);
  box = {left, top, left + width, top + height};
  return true;
}

// The part of the item's row inside the list's client area, scrolled as
// drawn; false when none of it is there.
bool RowBox(HuxTreeList& list, HuxTreeItem& item, HuxScreenBox& box) {
  return ScreenPart(list, item.GetDrawRegion(nullptr), box);
}

// A property row's value column, where a click starts editing it.
bool ValueBox(HuxPropertyTable& table, HuxPropertyRecord& record, HuxScreenBox& box) {
  const HuxRegionStruct shown = record.GetDrawRegion(nullptr);
  const HuxRegionStruct column = record.ValueColumn();
  return ScreenPart(table, HuxPixelRegion(shown.left + column.left, shown.top + column.top,
                                          shown.left + column.right, shown.top + column.bottom), box);
}

// A notebook's tabs where they are drawn, each named by its text (a tab
// has no name of its own); tabs scrolled out of the row are left out.
void TabPlaces(HuxNotebook& notebook, const std::string& path) {
  if (notebook.osHandle == nullptr) return;
  for (HuxWindowObject* tab : notebook.SupportObjects()) {
    const char* text = tab->GetText();
    HuxScreenBox box;
    if (text != nullptr && *text != '\0' && ScreenPart(notebook, tab->region, box))
      Line("place " + Below(path, text) + " " + Box(box));
  }
}

void Places(HuxWindow& top, HuxWindow& window, const std::string& path) {
  HuxPullDownMenu* bar = HuxPullDownMenu::Find(top);
  for (HuxObjectRange<> objects : {window.SupportObjects(), window.Children()}) {
    for (HuxWindowObject* object : objects) {
      const std::string inside = Below(path, object->stringID);
      if (object == bar) {
        MenuEntryPlaces(top, *bar, inside);
        continue;
      }
      // A decoration drawn in the frame has no place of its own.
      if (!object->visible || (object->supportObject && !object->ownOSWindow)) continue;
      HuxScreenBox box;
      if (object->stringID != nullptr && HuxScreenBoxOf(*object, box)) Line("place " + inside + " " + Box(box));
      if (auto* notebook = dynamic_cast<HuxNotebook*>(object)) TabPlaces(*notebook, inside);
      if (auto* holder = dynamic_cast<HuxWindow*>(object)) Places(top, *holder, inside);
    }
  }
}
}  // namespace

void DesignerLog::Open() {
  Close();
  std::string name;
  if (!HuxReadWholeEnvironment("VORN_DESIGNER_LOG", name) || name.empty()) return;
  logFile = OpenStdioFile(name.c_str(), "ab");
  if (logFile != nullptr) huxMenuShown = &MenuShown;
}

void DesignerLog::Close() {
  if (logFile != nullptr) HuxCloseStdioFile(logFile);
  logFile = nullptr;
  rowsList = nullptr;
  rowsWritten.clear();
  propertyRowsWritten.clear();
  if (huxMenuShown == &MenuShown) huxMenuShown = nullptr;
}

bool DesignerLog::IsOpen() { return logFile != nullptr; }

void DesignerLog::Ready(HuxWindow& window) {
  if (logFile == nullptr) return;
  Shown(window);
  Line("ready");
}

void DesignerLog::Shown(HuxWindow& window) {
  if (logFile == nullptr) return;
  WindowPlaced(window);
  Places(window, window, window.stringID != nullptr ? window.stringID : "");
}

void DesignerLog::WindowPlaced(HuxWindow& window) {
  HuxScreenBox box;
  if (logFile == nullptr || window.osHandle == nullptr || !HuxScreenBoxOf(window, box)) return;
  const char* title = window.GetText();
  Line(std::string("window ") + (title != nullptr ? title : "") + " " + Box(box));
}

void DesignerLog::Command(int32_t code) { Line("command " + std::to_string(code)); }

void DesignerLog::TreeRows(HuxTreeList& list) {
  if (logFile == nullptr) return;
  std::string rows;
  if (list.osHandle != nullptr && list.topItem != nullptr && list.bottomItem != nullptr) {
    for (HuxTreeItem* item = list.topItem; item != nullptr; item = item->GetNextVisibleItem()) {
      HuxScreenBox box;
      if (RowBox(list, *item, box)) rows += "item " + ItemPath(*item) + " " + Box(box) + "\n";
      if (item == list.bottomItem) break;
    }
  }
  if (&list == rowsList && rows == rowsWritten) return;
  rowsList = &list;
  rowsWritten = rows;
  if (rows.empty()) return;
  rows.pop_back();
  Line(rows);
}

void DesignerLog::PropertyRows(HuxPropertyTable& table) {
  if (logFile == nullptr || table.osHandle == nullptr) return;
  std::string rows;
  for (HuxWindowObject* object : table.Children()) {
    auto* record = dynamic_cast<HuxPropertyRecord*>(object);
    const PropertyDescriptor* row = record != nullptr ? record->Row() : nullptr;
    HuxScreenBox box;
    if (row != nullptr && ValueBox(table, *record, box))
      rows += "row " + std::to_string(row->propertyID) + " " + Box(box) + "\n";
  }
  if (rows.empty() || rows == propertyRowsWritten) return;
  propertyRowsWritten = rows;
  rows.pop_back();
  Line(rows);
}
