// Stand-in bodies until the browser lands: a window that keeps its
// persistence and finds nothing.
#include "core/browser/HuxBrowser.hpp"

#include "core/persistence/HuxDesignerPersistence.hpp"

HuxBrowser::HuxBrowser(HuxDesignerPersistence* attached) : HuxWindow(0, 0, 30, 10) {
  SetStringID("HuxBrowser");
  AttachPersistence(attached);
}

HuxBrowser::~HuxBrowser() = default;

void HuxBrowser::AttachPersistence(HuxDesignerPersistence* attached) {
  persistence = attached;
  storage = attached != nullptr ? attached->FirstFileSystem() : nullptr;
}

int32_t HuxBrowser::FillLevel(HuxBrowseItem*) { return 0; }
HuxWindowObject* HuxBrowser::AddItem(const char*, const char*, uint8_t) { return nullptr; }
void HuxBrowser::AddObjectItem(HuxWindowObject*, uint8_t) {}
void HuxBrowser::AddDataItem(HuxData*, uint8_t) {}
HuxBrowseItem* HuxBrowser::FindItem(const char*) { return nullptr; }
void HuxBrowser::SelectItem(const char*) {}
int32_t HuxBrowser::MapClassEvent(HuxWindowObject* object, HuxEventStruct& event) {
  return HuxWindow::MapClassEvent(object, event);
}
int32_t HuxBrowser::HandleEvent(HuxEventStruct& event) { return HuxWindow::HandleEvent(event); }
