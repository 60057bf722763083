// The stored notebook: the window record, in which each page carries a
// title holding its tab's text and the tabs are not stored, then the tab
// height and width. Read back, every page gets its tab again and its title
// moves into it; what else the page holds stays its own.
#include <vector>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "objects/HuxNotebook.hpp"
#include "objects/HuxNotebookTab.hpp"
#include "objects/HuxTitle.hpp"

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxNotebook, HuxWindow, 1018, "HuxNotebook", 2)

namespace {
constexpr int32_t kObjectLevelType = 2;
}  // namespace

int32_t HuxNotebook::WriteSupportObjects(HuxObjectPersistence* persistence) {
  return persistence != nullptr ? persistence->error : HUX_FILE_ERROR_OPEN;
}

// A page is written with a title of its tab's text, lent to it for the write.
int32_t HuxNotebook::WriteChildren(HuxObjectPersistence* persistence) {
  if (persistence == nullptr) return HUX_FILE_ERROR_OPEN;
  int32_t pageIndex = 0;
  for (HuxWindowObject* child : Children()) {
    if (persistence->error != 0) break;
    HuxWindow* page = child->IsA(HuxWindow::classID) ? static_cast<HuxWindow*>(child) : nullptr;
    HuxTitle* title = nullptr;
    if (page != nullptr) {
      title = new HuxTitle(GetTabText(pageIndex++));
      page->supportObjects.Add(title);
    }
    {
      HuxPersistenceLevel level(persistence, child->GetClassName(), child->GetClassID(), kObjectLevelType);
      child->Write(persistence);
    }
    if (title != nullptr) {
      page->supportObjects.Remove(title);
      delete title;
    }
  }
  return persistence->error;
}

void HuxNotebook::WriteRecord(HuxFile& stream, HuxObjectPersistence&) {
  stream.Write(tabHeight);
  stream.Write(tabWidth);
}

void HuxNotebook::ReadRecord(HuxFile& stream, HuxObjectPersistence&) {
  int32_t height = 0;
  int32_t width = 0;
  if (!HuxRecordReader(stream).Read(height).Read(width).Finish(*this)) return;
  tabHeight = height;
  tabWidth = width;
}

// Whether or not the record was read, every page read gives its title to a
// tab of its own, and the first page is chosen (it becomes current when the
// native window is prepared). A child that cannot be a page is not kept: a
// page and its tab share one index.
void HuxNotebook::FinishReading(HuxObjectPersistence*) {
  currentPage = -1;
  HuxElement* noted = current;
  HuxElement* notedSupport = supportObjects.current;
  std::vector<HuxWindowObject*> children;
  for (HuxWindowObject* child : Children()) children.push_back(child);
  for (HuxWindowObject* child : children) {
    HuxWindowObject* following = static_cast<HuxWindowObject*>(child->next);
    HuxWindow::Subtract(child);
    if (Add(child, following) != child) delete child;
  }
  current = noted;
  supportObjects.current = notedSupport;
}
