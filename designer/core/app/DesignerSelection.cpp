// The selection: one window object or one data object, the selected object
// shown in the selection palette and in the browser, the commands it
// enables, the object type chosen in the palette, and the time stamps new
// names end with. A hierarchy editor stays open only while the selection
// lies in the window it edits.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/app/DesignerLog.hpp"
#include "core/browser/HuxBrowser.hpp"
#include "core/hierarchy/HuxHierarchyEditor.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "core/protocol/ObjectContainer.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "core/ui/DesignerHelpTips.hpp"
#include "foundation/HuxData.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "foundation/HuxUTimeData.hpp"

namespace {
// The commands that act on a selected object.
const char* const kEditOptions[] = {
    "DELETE_OBJECT_OPTION", "CUT_OBJECT_OPTION",  "COPY_OBJECT_OPTION",
    "CUT_OBJECT_BUTTON",    "COPY_OBJECT_BUTTON", "TAB_ORDER_OPTION",
};
// Those a whole window or a spin control's field cannot take, those that
// copy, and those that cut.
const char* const kObjectOptions[] = {"DELETE_OBJECT_OPTION", "CUT_OBJECT_OPTION", "COPY_OBJECT_OPTION",
                                      "CUT_OBJECT_BUTTON", "COPY_OBJECT_BUTTON"};
const char* const kCopyOptions[] = {"DELETE_OBJECT_OPTION", "COPY_OBJECT_OPTION", "COPY_OBJECT_BUTTON"};
const char* const kCutOptions[] = {"CUT_OBJECT_OPTION", "CUT_OBJECT_BUTTON"};
const char* const kPasteOptions[] = {"PASTE_OPTION", "PASTE_OBJECT_BUTTON"};

// Copies what fits of the text, always ended.
template <size_t size>
void CopyBounded(char (&buffer)[size], const char* text) {
  std::snprintf(buffer, size, "%s", text != nullptr ? text : "");
}
}  // namespace

namespace {
constexpr int16_t kSpinControlClass = 1017;
constexpr const char* kHierarchyEditor = "HuxHierarchyEditor";

// The classes whose windows have a tab order to edit.
const char* const kTabOrderClasses[] = {"HuxWindow", "HuxScrolledWindow", "HuxDialogWindow", "HuxMDIWindow",
                                        "HuxMessageWindow"};

// The hierarchy editor, a top-level window of the window manager; null
// when none is open.
HuxWindowObject* OpenHierarchyEditor() {
  auto* manager = dynamic_cast<HuxWindow*>(applicationWindowManager);
  if (manager == nullptr) return nullptr;
  for (HuxWindowObject* window : manager->Children())
    if (window->stringID != nullptr && std::strcmp(window->stringID, kHierarchyEditor) == 0) return window;
  return nullptr;
}

// The editor stores what it edits and goes.
void CloseHierarchyEditor(HuxWindowObject* editor) {
  editor->SendSelf(D_STORE);
  if (auto* manager = dynamic_cast<HuxWindow*>(applicationWindowManager)) manager->Subtract(editor);
  delete editor;
}

// The outermost window of the object, past a sub-window's own root.
HuxWindowObject* OutermostWindow(HuxWindowObject* object) {
  HuxWindowObject* root = object->GetRootWindow();
  if (root != nullptr && root->parent != nullptr) root = root->parent->GetRootWindow();
  return root;
}

bool IsSpinControl(HuxWindowObject* object) { return object != nullptr && object->IsA(kSpinControlClass); }

// Whether the editor works on the window: its own copy of what it edits
// (hierarchy mode selects the objects of the copy), or the window at its
// path (the tab order of a designed window).
bool EditorWorksOn(HuxWindowObject* editor, HuxWindowObject* root, const std::string& rootPath) {
  auto* hierarchy = dynamic_cast<HuxHierarchyEditor*>(editor);
  if (hierarchy == nullptr || root == nullptr) return false;
  return root == hierarchy->object || rootPath == hierarchy->path;
}
}  // namespace

void DesignerControl::SelectObject(HuxWindowObject* object) {
  if (object != nullptr) SelectData(nullptr);
  HuxWindowObject* editor = OpenHierarchyEditor();
  if (editor != nullptr && object != nullptr) {
    HuxWindowObject* root = OutermostWindow(object);
    if (!EditorWorksOn(editor, root, root != nullptr ? GetObjectPath(root, true) : "")) {
      CloseHierarchyEditor(editor);
      editor = nullptr;
    }
  }
  if (selection != nullptr) {
    RemoveHighlight();
    selection->SendSelf(D_DESELECT);
  }
  selection = object;
  if (object == nullptr) {
    SetOptionsDisabled(kEditOptions, sizeof kEditOptions / sizeof *kEditOptions, 1);
    return;
  }
  HighlightSelection();
  if (browser != nullptr) browser->SelectItem(std::string(GetObjectPath(object, true)).c_str());

  HuxWindowObject* root = OutermostWindow(object);
  if (auto* shown = dynamic_cast<HuxWindow*>(root)) DesignerLog::Shown(*shown);
  if (propertySheet != nullptr) DesignerLog::Shown(*propertySheet);
  const char* rootClass = root != nullptr ? root->GetClassName() : nullptr;
  if (rootClass != nullptr && documentPersistence != nullptr) rootClass = documentPersistence->ResolveClassName(rootClass);
  bool tabOrder = false;
  for (const char* name : kTabOrderClasses) tabOrder = tabOrder || (rootClass != nullptr && std::strcmp(rootClass, name) == 0);
  if (HuxWindowObject* option = FindByStringID("TAB_ORDER_OPTION")) option->SetDisabled(tabOrder ? 0 : 1);

  const bool whole = object->parent == nullptr || IsSpinControl(object->parent);
  if (editor == nullptr && whole) {
    SetOptionsDisabled(kObjectOptions, sizeof kObjectOptions / sizeof *kObjectOptions, 1);
    return;
  }
  SetOptionsDisabled(kCopyOptions, sizeof kCopyOptions / sizeof *kCopyOptions, 0);
  if (editor == nullptr && dynamic_cast<ObjectContainer*>(object->parent) == nullptr)
    SetOptionsDisabled(kCutOptions, sizeof kCutOptions / sizeof *kCutOptions, 0);
}

// A data object that answers D_DESELECT with D_DESTROY_DATA goes.
void DesignerControl::SelectData(HuxData* data) {
  if (data != nullptr) {
    SelectObject(nullptr);
    if (HuxWindowObject* editor = OpenHierarchyEditor()) CloseHierarchyEditor(editor);
  }
  if (currentData != nullptr && currentData != data) {
    RemoveHighlight();
    HuxEventStruct deselect(D_DESELECT, 0);
    if (currentData->HandleEvent(deselect) == D_DESTROY_DATA) {
      // The sheet never keeps an object that is gone.
      if (propertySheet != nullptr && propertySheet->editedData == currentData) propertySheet->Reset();
      delete currentData;
    }
  }
  currentData = data;
  SetOptionsDisabled(kEditOptions, sizeof kEditOptions / sizeof *kEditOptions, 1);
  if (data != nullptr && browser != nullptr) browser->SelectItem(std::string(GetDataPath(data, true)).c_str());
}

void DesignerControl::HighlightSelection() {
  if (selection == nullptr || selectionPalette == nullptr) return;
  savedPalette = selection->paletteData;
  if (savedPalette != nullptr) {
    savedPalette->destroyable = 0;
    selectionPalette->SetPalette(8, 0, savedPalette->GetPalette(8, 32));
  }
  selection->SetPaletteData(selectionPalette);
}

void DesignerControl::RemoveHighlight() {
  if (selection == nullptr) return;
  if (savedPalette != nullptr) savedPalette->destroyable = 1;
  selection->SetPaletteData(savedPalette);
}

// An object type chosen in the object palette (the carried button), with a
// document open: its tip in the help bar, its class name the palette type.
int32_t DesignerControl::PaletteChoice(HuxEventStruct& event) {
  auto* button = static_cast<HuxWindowObject*>(event.GetPayloadPointer());
  if (documentStorage == nullptr || button == nullptr) return event.type;
  if (helpObjectString != nullptr) helpObjectString->SetText(button->helpObjectTip);
  if (designerHelpTips != nullptr) designerHelpTips->SetHelpObjectText(button->helpObjectTip);
  CopyBounded(paletteType, button->stringID);
  previousPaletteType[0] = '\0';
  savedHelpText[0] = '\0';
  delete clipboard;
  clipboard = nullptr;
  UpdatePasteOptions();
  return event.type;
}

void DesignerControl::SwapPaletteSelection() {
  char type[kTypeSize];
  CopyBounded(type, paletteType);
  CopyBounded(paletteType, previousPaletteType);
  CopyBounded(previousPaletteType, type);
  if (helpObjectString == nullptr) return;
  char shown[kHelpTextSize];
  CopyBounded(shown, helpObjectString->GetText());
  helpObjectString->SetText(savedHelpText);
  CopyBounded(savedHelpText, shown);
}

void DesignerControl::UpdatePasteOptions() {
  SetOptionsDisabled(kPasteOptions, sizeof kPasteOptions / sizeof *kPasteOptions, clipboard == nullptr ? 1 : 0);
}

const char* DesignerControl::MakeTimeStamp() {
  static char stamp[kTypeSize];
  HuxUTimeData now;
  int32_t year, month, day, weekday, hour, minute, second, millisecond;
  now.GetDate(&year, &month, &day, &weekday);
  now.GetTime(&hour, &minute, &second, &millisecond);
  std::snprintf(stamp, sizeof stamp, "%d%d%d%d%d%d", static_cast<int>(month), static_cast<int>(day),
                static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second),
                static_cast<int>(millisecond));
  return stamp;
}
