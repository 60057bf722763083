// The tab-order command: the window of the selection opened in the
// hierarchy editor's tab-order mode, on a copy of the window, so that its
// children are reordered there and the order stored when the editor stores.
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/hierarchy/HuxHierarchyEditor.hpp"
#include "core/protocol/ObjectContainer.hpp"
#include "foundation/HuxPlatformServices.hpp"
#include "objects/HuxWindowManager.hpp"

int32_t DesignerControl::TabOrder(HuxEventStruct& event) {
  auto* manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager);
  if (selection == nullptr || documentPersistence == nullptr || manager == nullptr) return event.type;
  HuxWindowObject* top = selection->GetRootWindow();
  if (top != nullptr && top->parent != nullptr) top = top->parent->GetRootWindow();
  if (top == nullptr || dynamic_cast<ObjectContainer*>(top) != nullptr) return event.type;
  const std::string path = GetObjectPath(top, true);
  if (path.empty() || HuxHierarchyEditor::GiveWayTo(path)) return event.type;
  HuxWindowObject* selected = selection;
  SelectObject(nullptr);
  HuxWindowObject* copy = top->Duplicate();
  SelectObject(selected);
  auto* editor = new HuxHierarchyEditor(5, 5, path.c_str(), copy, HuxHierarchyEditor::kTabOrderMode,
                                        documentPersistence);
  if (editor->treeList == nullptr) {
    delete editor;
    SoundBeep();
    return event.type;
  }
  manager->Add(editor, nullptr);
  return event.type;
}
