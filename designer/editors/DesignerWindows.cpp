/*
 * Lets a designed window run with free, movable settings while its stored form and its property
 * rows go on showing the designed ones. DesignedSettings swaps the two sets, and its
 * designTimeLive flag says which of them sits in the window's live fields. Route swaps when the
 * native window comes and goes, Write swaps back for the length of a store, and WindowProperty
 * reads and sets the flags through the same object. Each DesignerWindow constructor ends with
 * TakeFrom, so a new window starts with its designed values live. What the property handlers do
 * not answer goes on to HandleCommonProperty or HandleWindowProperty.
 */
#include "editors/DesignerWindows.hpp"

#include "core/app/DesignerControl.hpp"
#include "core/sheet/HuxPropertyTable.hpp"
#include "core/sheet/PropertyRows.hpp"
#include "core/sheet/PropertyValues.hpp"
#include "editors/DesignerCommonProperties.hpp"
#include "editors/DesignerWindowProperties.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxNotebook.hpp"
#include "objects/HuxTitle.hpp"

const int16_t windowChildren[] = {
    13, 4, 15, 3, 16, 24, 6, 12, 9, 2, 26, 25, 1005, 1008, 1017, 1011, 1010, 1009, 1015, 1004, 1024, 11, 23, 5,
    1018, 1013, 1007, 1012, 20, 30, 1, 7, 8, 1006, 17, 2010, 18, -1,
};

const PropertyDescriptor* const designerWindowTables[] = {commonTable, windowTable, nullptr};
// 524 also lies within 500 to 569, so its own row stands ahead of that range. TextProperty passes
// whatever it does not answer to HandleCommonProperty, and the text row loses nothing by the
// detour. The row of zeros with a null handler ends the table.
const PropertyRoute designerWindowRoutes[] = {
    {524, 524, &DesignerWindow::TextProperty},
    {500, 569, &HandleCommonProperty},
    {230, 249, &DesignerWindow::WindowProperty},
    {0, 0, nullptr},
};
const PropertyDescriptor* const designerWindowObjectTables[] = {commonTable, nullptr};
const PropertyRoute designerWindowObjectRoutes[] = {
    {500, 569, &HandleCommonProperty},
    {0, 0, nullptr},
};

// ---------------------------------------------------------------- settings

uint8_t HuxWindow::*const DesignedSettings::fields[kCount] = {
    &HuxWindow::sizeable, &HuxWindow::destroyable, &HuxWindow::locked,    &HuxWindow::moveable,
    &HuxWindow::modal,    &HuxWindow::maximized,   &HuxWindow::minimized, &HuxWindow::temporary,
};
// Parallel to fields: the ones at 0, 1 and 3 are sizeable, destroyable and moveable. A setting
// added or moved in one array must move in the other and in the indexes of kFlagRows.
const uint8_t DesignedSettings::designTime[kCount] = {1, 1, 0, 1, 0, 0, 0, 0};

void DesignedSettings::TakeFrom(const HuxWindow& window) {
  for (int i = 0; i < kCount; ++i) values[i] = window.*fields[i];
  designTimeLive = false;
}

// The guard protects the only copy of the designed values: a second pass would read the
// design-time values out of the live fields and save them over values.
void DesignedSettings::ShowDesignTime(HuxWindow& window) {
  if (designTimeLive) return;
  for (int i = 0; i < kCount; ++i) {
    values[i] = window.*fields[i];
    window.*fields[i] = designTime[i];
  }
  designTimeLive = true;
}

// Without the guard a call before any ShowDesignTime would write the stale array, all zeros in a
// fresh object, over the live settings.
void DesignedSettings::ShowDesigned(HuxWindow& window) {
  if (!designTimeLive) return;
  for (int i = 0; i < kCount; ++i) window.*fields[i] = values[i];
  designTimeLive = false;
}

uint8_t DesignedSettings::Designed(const HuxWindow& window, int index) const {
  return designTimeLive ? values[index] : window.*fields[index];
}

// Any nonzero value is stored as 1. False tells the caller that the live field is the designed one
// and has to be changed there; WindowProperty then goes on to HandleWindowProperty.
bool DesignedSettings::SetDesigned(int index, uint8_t value) {
  if (!designTimeLive) return false;
  values[index] = value != 0 ? 1 : 0;
  return true;
}

// ---------------------------------------------------------------- window

namespace {
constexpr int16_t kCompareFunctionProperty = 240;
constexpr int16_t kFirstDecorationProperty = 241;
constexpr int16_t kLastDecorationProperty = 245;
// Shift+Tab and Tab, the window's navigation keys.
constexpr int32_t kPreviousField = 1054;
constexpr int32_t kNextField = 1055;

// The flag rows and the designed setting each shows.
struct FlagRow {
  int16_t propertyID;
  int index;
};
// The second number is an index into DesignedSettings::fields, not a position in this table: row
// 235 shows index 0, sizeable, and row 231 index 2, locked.
constexpr FlagRow kFlagRows[] = {
    {235, 0}, {230, 1}, {231, 2}, {234, 3}, {239, 4}, {232, 5}, {233, 6}, {236, 7},
};

HuxNotebook* NotebookOf(HuxWindowObject& window) {
  HuxWindowObject* parent = window.parent;
  return parent != nullptr && parent->IsA(HuxNotebook::classID) ? static_cast<HuxNotebook*>(parent) : nullptr;
}

}  // namespace

DesignerWindow::DesignerWindow(int32_t left, int32_t top, int32_t width, int32_t height)
    : Skeleton(DesignerNewObject(), left, top, width, height) {
  AddDecorations(new HuxStringData("Edit Window"));
  designedSettings.TakeFrom(*this);
}

// The base copy may carry the source's design-time values, so each setting is written again from
// Designed. With a shown source designed as locked, its live field holds 0 and its values[2] holds
// 1; the copy gets 1.
DesignerWindow::DesignerWindow(const DesignerWindow& source) : Skeleton(source) {
  for (int i = 0; i < DesignedSettings::kCount; ++i)
    this->*DesignedSettings::fields[i] = source.designedSettings.Designed(source, i);
  designedSettings.TakeFrom(*this);
}

DesignerWindow::DesignerWindow(const char* name, HuxObjectPersistence* persistence) : Skeleton(name, persistence) {
  if (HuxTitle* title = FindTitle())
    if (title->stringData != nullptr) title->stringData->SetMaxLength(-1);
  designedSettings.TakeFrom(*this);
}

// A store writes the window through here too: it is written with the
// designed values and shown again with the design-time ones, whatever the
// store answers.
int32_t DesignerWindow::Write(HuxObjectPersistence* persistence) {
  // Remembered before the swap, since ShowDesigned clears designTimeLive. A window that was not
  // shown must not come out of a write with design-time values.
  const bool shown = designedSettings.designTimeLive;
  designedSettings.ShowDesigned(*this);
  const int32_t answer = Skeleton::Write(persistence);
  if (shown) designedSettings.ShowDesignTime(*this);
  return answer;
}

int32_t DesignerWindow::Route(HuxEventStruct& event, int32_t code) {
  switch (code) {
    // The navigation keys end here: the code is returned with no call to the skeleton or the
    // framework.
    case kPreviousField:
    case kNextField:
      return code;
    case S_SIZED:
    case S_MOVED:
      return FrameworkThenForward(event, code);
    case S_QUERY_CLOSE:
      return Forward(event, code);
    // The designed values go back before the framework handles the event, so they are live once
    // the native window is gone.
    case S_NATIVE_WINDOW_GONE:
      designedSettings.ShowDesigned(*this);
      return HuxWindow::HandleEvent(event);
    case S_PREPARE_OBJECT: {
      // Once per native window: a second one would take the design-time
      // values for the designed ones.
      if (osHandle != nullptr) return code;
      // The swap comes before the framework's own handling, which therefore works with the
      // design-time values.
      designedSettings.ShowDesignTime(*this);
      HuxWindow::HandleEvent(event);
      // Filled only while empty, so a path already stored survives the native window being made
      // again.
      if (storedPath.empty() && designerControl != nullptr) storedPath = designerControl->GetObjectPath(this, true);
      return code;
    }
    default:
      return Skeleton::Route(event, code);
  }
}

// A notebook's page answers a read with its tab's text, looked up by the page's position in the
// notebook. Setting the text, or reading it in any other window, takes the common way.
void DesignerWindow::TextProperty(HuxWindowObject& object, HuxEventStruct& event) {
  PropertyRequest* request = PropertyRequestOf(event);
  if (request != nullptr && event.type == P_GET)
    if (HuxNotebook* notebook = NotebookOf(object)) {
      SetPropertyText(*request->value, notebook->GetTabText(notebook->HuxList::IndexOf(&object)));
      return;
    }
  HandleCommonProperty(object, event);
}

// Registered for the IDs 230 to 249. The compare-function row is finished here, the flag rows are
// finished here when they can be, and the rest falls through to HandleWindowProperty.
void DesignerWindow::WindowProperty(HuxWindowObject& object, HuxEventStruct& event) {
  auto& window = static_cast<DesignerWindow&>(object);
  PropertyRequest* request = PropertyRequestOf(event);
  if (request == nullptr) return;
  PropertyValue& value = *request->value;
  const int16_t id = request->propertyID;
  const int32_t code = event.type;
  if (id == kCompareFunctionProperty) {
    // It becomes a name in the generated code: anything else than a name
    // or none beeps and keeps the old name.
    if (code == P_SET && DesignerObject::AcceptFunctionName(value.text)) window.SetCompareFunctionName(value.text);
    if (code == P_GET) window.DesignerObject::GetCompareFunctionName(value);
    return;
  }
  // The flag rows show and set the designed settings; while the window is
  // shown those are kept aside and the live ones stay the design-time ones.
  for (const FlagRow& row : kFlagRows) {
    if (row.propertyID != id) continue;
    if (code == P_GET) return SetFlagValue(value, window.designedSettings.Designed(window, row.index) != 0);
    if (code == P_SET && window.designedSettings.SetDesigned(row.index, value.number != 0 ? 1 : 0)) return;
    // Reached when the designed values are live, or for an event other than get and set: the
    // general handler below then works on the window itself.
    break;
  }
  // A notebook's page keeps the notebook's decorations.
  if (code == P_GET && id >= kFirstDecorationProperty && id <= kLastDecorationProperty &&
      designerControl != nullptr && designerControl->propertySheet != nullptr)
    if (HuxPropertyTable* page = designerControl->propertySheet->FindPage(kWindowPage.number))
      page->SetEditorType(id, NotebookOf(window) != nullptr ? kShownOnlyEditor : kChoiceEditor);
  HandleWindowProperty(window, event);
}

// ---------------------------------------------------------------- window object

DesignerWindowObject::DesignerWindowObject(int32_t left, int32_t top, int32_t width, int32_t height)
    : Skeleton(DesignerNewObject(), left, top, width, height) {}

DesignerWindowObject::DesignerWindowObject(const char* name, HuxObjectPersistence* persistence)
    : Skeleton(name, persistence) {}
