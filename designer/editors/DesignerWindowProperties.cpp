/*
 * Describes the property rows of a window and answers their events. HandleWindowProperty hands an
 * event, by its property ID, to a flag row, a decoration row or a handler of its own, which reads
 * or changes the window directly. Switching on a border, a title or one of the frame buttons ends
 * in PlaceDecoration, which the twins' AddChild calls too, so both ways keep to one decoration of
 * a kind and to one order. The icon and default button rows fill their choice list on
 * P_PREPARE_EDITOR and take a name as text on P_SET.
 */
#include "editors/DesignerWindowProperties.hpp"

#include <iterator>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "core/sheet/PropertyChoices.hpp"
#include "core/sheet/PropertyFieldRows.hpp"
#include "core/sheet/PropertyRoute.hpp"
#include "core/sheet/PropertyRows.hpp"
#include "core/sheet/PropertyValues.hpp"
#include "editors/DesignerDocumentEntries.hpp"
#include "foundation/HuxIconData.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxComboBox.hpp"
#include "objects/HuxIcon.hpp"
#include "objects/HuxMaximizeButton.hpp"
#include "objects/HuxMinimizeButton.hpp"
#include "objects/HuxSystemButton.hpp"
#include "objects/HuxTitle.hpp"
#include "objects/HuxWindow.hpp"

namespace {

// Used by the row in windowTable and by kSelectionType below, so texts and numbers are kept in one
// place; the null text ends the list.
constexpr PropertyChoice selectionTypeChoices[] = {{"Single", 0}, {"Multiple", 1}, {"Extended", 2}, {nullptr, 0}};

}  // namespace

// The first eight rows make common rows read-only for windows; the Text
// row moves to the window's page as its title.
constexpr PropertyDescriptor windowTable[] = {
    PropertyRow(507, kAdvancedPage, "Copy draggable", kChoiceKind, kShownOnlyEditor, trueFalseChoices,
                "COPY_DRAGGABLE"),
    PropertyRow(508, kAdvancedPage, "Link draggable", kChoiceKind, kShownOnlyEditor, trueFalseChoices,
                "LINK_DRAGGABLE"),
    PropertyRow(509, kAdvancedPage, "Move draggable", kChoiceKind, kShownOnlyEditor, trueFalseChoices,
                "MOVE_DRAGGABLE"),
    PropertyRow(512, kAdvancedPage, "Parent draw border", kChoiceKind, kShownOnlyEditor, trueFalseChoices,
                "PARENT_DRAW_BORDER"),
    PropertyRow(514, kAdvancedPage, "Parent draw focus", kChoiceKind, kShownOnlyEditor, trueFalseChoices,
                "PARENT_DRAW_FOCUS"),
    PropertyRow(529, kAdvancedPage, "Support object", kChoiceKind, kShownOnlyEditor, trueFalseChoices,
                "SUPPORT_OBJECT"),
    PropertyRow(558, kGeneralPage, "User function", kChoiceKind, kShownOnlyEditor, trueFalseChoices, "USER_FUNCTION"),
    PropertyRow(515, kPresentationPage, "Selected", kChoiceKind, kShownOnlyEditor, trueFalseChoices, "SELECTED"),
    PropertyRow(524, kWindowPage, "Window Title", kTextKind, kTextEditor, nullptr, "TEXT"),
    PropertyRow(246, kWindowPage, "Default Button", kTextKind, kChoiceEditor, noChoices, "DEFAULT_BUTTON"),
    PropertyRow(230, kWindowPage, "Destroyable", kChoiceKind, kChoiceEditor, trueFalseChoices, "DESTROYABLE"),
    PropertyRow(241, kWindowPage, "Has border", kChoiceKind, kChoiceEditor, trueFalseChoices, "WIN_BORDER_OBJ"),
    PropertyRow(244, kWindowPage, "Has maximize button", kChoiceKind, kChoiceEditor, trueFalseChoices, "WIN_MAX_OBJ"),
    PropertyRow(243, kWindowPage, "Has minimize button", kChoiceKind, kChoiceEditor, trueFalseChoices, "WIN_MIN_OBJ"),
    PropertyRow(245, kWindowPage, "Has system menu", kChoiceKind, kChoiceEditor, trueFalseChoices, "WIN_SYSMENU_OBJ"),
    PropertyRow(242, kWindowPage, "Has title bar", kChoiceKind, kChoiceEditor, trueFalseChoices, "WIN_TITLE_OBJ"),
    PropertyRow(231, kWindowPage, "Locked", kChoiceKind, kChoiceEditor, trueFalseChoices, "LOCKED"),
    PropertyRow(232, kWindowPage, "Maximized", kChoiceKind, kChoiceEditor, trueFalseChoices, "MAXIMIZED"),
    PropertyRow(238, kWindowPage, "Minimize icon", kTextKind, kChoiceEditor, noChoices, "MIN_ICON"),
    PropertyRow(233, kWindowPage, "Minimized", kChoiceKind, kChoiceEditor, trueFalseChoices, "MINIMIZED"),
    PropertyRow(239, kWindowPage, "Modal", kChoiceKind, kChoiceEditor, trueFalseChoices, "MODAL"),
    PropertyRow(234, kWindowPage, "Moveable", kChoiceKind, kChoiceEditor, trueFalseChoices, "MOVEABLE"),
    PropertyRow(237, kWindowPage, "Selection type", kChoiceKind, kChoiceEditor, selectionTypeChoices, "SELECTION_TYPE"),
    PropertyRow(235, kWindowPage, "Sizeable", kChoiceKind, kChoiceEditor, trueFalseChoices, "SIZEABLE"),
    PropertyRow(236, kWindowPage, "Temporary", kChoiceKind, kChoiceEditor, trueFalseChoices, "TEMPORARY"),
    PropertyRow(240, kWindowPage, "Compare function name", kChoiceKind, kTextEditor, trueFalseChoices,
                "COMPARE_FUNCTION"),
    kEndOfTable,
};

namespace {

// Not answered by HandleWindowProperty: NewTitleText only looks this row up in the sheet.
constexpr int16_t kTextProperty = 524;
constexpr int16_t kSelectionTypeProperty = 237;
constexpr int16_t kMinimizeIconProperty = 238;
constexpr int16_t kCompareFunctionProperty = 240;
constexpr int16_t kDefaultButtonProperty = 246;

// The window flags.
constexpr PropertyFlagRow<HuxWindow> kFlags[] = {
    {230, &HuxWindow::destroyable, &HuxWindow::SetDestroyable}, {231, &HuxWindow::locked, &HuxWindow::SetLocked},
    {232, &HuxWindow::maximized, &HuxWindow::SetMaximized},     {233, &HuxWindow::minimized, &HuxWindow::SetMinimized},
    {234, &HuxWindow::moveable, &HuxWindow::SetMoveable},       {235, &HuxWindow::sizeable, &HuxWindow::SetSizeable},
    {236, &HuxWindow::temporary, &HuxWindow::SetTemporary},     {239, &HuxWindow::modal, &HuxWindow::SetModal},
};
constexpr PropertyChoiceRow<HuxWindow> kSelectionType{kSelectionTypeProperty, &HuxWindow::selectionType,
                                                      &HuxWindow::SetSelectionType, selectionTypeChoices};

// A new title shows what the sheet's Window Title row holds when it holds
// a text (the apply sets that row before this one, while the window had no
// title to take it), else the window's string identifier.
const char* NewTitleText(HuxWindow& window) {
  HuxPropertySheet* sheet = designerControl != nullptr ? designerControl->propertySheet : nullptr;
  // The sheet may be showing another object, whose title row must not name this window.
  if (sheet != nullptr && sheet->editedObject == &window)
    if (const PropertyValue* title = sheet->FindValue(kTextProperty))
      if (!IsNoneText(title->text)) return title->text;
  return window.stringID;
}

// The decoration rows: the row, the window's decoration of its kind, and a
// new one.
struct Decoration {
  int16_t propertyID;
  // Null when the window has no decoration of this kind.
  HuxWindowObject* (*find)(HuxWindow&);
  // The new object belongs to the caller until a window takes it; only the title row needs the
  // window, for its text.
  HuxWindowObject* (*make)(HuxWindow&);
};
// The lambdas state their return type because a function pointer needs an exact match: without it
// the first one would return a HuxBorder pointer and not convert.
const Decoration kDecorations[] = {
    {241, [](HuxWindow& w) -> HuxWindowObject* { return w.FindBorder(); },
     [](HuxWindow&) -> HuxWindowObject* { return new HuxBorder(); }},
    {242, [](HuxWindow& w) -> HuxWindowObject* { return w.FindTitle(); },
     [](HuxWindow& w) -> HuxWindowObject* { return new HuxTitle(new HuxStringData(NewTitleText(w))); }},
    {243, [](HuxWindow& w) -> HuxWindowObject* { return w.FindMinimizeButton(); },
     [](HuxWindow&) -> HuxWindowObject* { return new HuxMinimizeButton(); }},
    {244, [](HuxWindow& w) -> HuxWindowObject* { return w.FindMaximizeButton(); },
     [](HuxWindow&) -> HuxWindowObject* { return new HuxMaximizeButton(); }},
    {245, [](HuxWindow& w) -> HuxWindowObject* { return w.FindSystemButton(); },
     [](HuxWindow&) -> HuxWindowObject* { return new HuxSystemButton(0); }},
};

// Reports on P_GET whether the decoration is there, and adds or removes it on P_SET; other events
// do nothing.
void DecorationProperty(HuxWindow& window, const Decoration& row, int32_t code, PropertyValue& value) {
  HuxWindowObject* present = row.find(window);
  if (code == P_GET) SetFlagValue(value, present != nullptr);
  if (code != P_SET) return;
  if (value.number != 0) {
    // A decoration already present stays: with 241 set to 1 on a bordered window, a second border
    // is made, PlaceDecoration refuses it for its equal rank, and InsertSupportObject deletes it.
    InsertSupportObject(window, row.make(window));
  } else if (present != nullptr) {
    // Taken out of the window before it is deleted, so the window's list never holds a dead
    // object.
    window.Subtract(present);
    delete present;
  }
}

// Null both when the window has no minimize icon and when the icon has no picture.
const char* IconName(HuxWindow& window) {
  HuxIcon* icon = window.FindMinimizeIcon();
  return icon != nullptr && icon->iconData != nullptr ? icon->iconData->stringID : nullptr;
}

// "<none>" takes the icon away; the name it shows already changes nothing;
// a name that cannot be read keeps what the window has.
void SetMinimizeIcon(HuxWindow& window, const PropertyValue& value) {
  HuxIcon* icon = window.FindMinimizeIcon();
  if (IsNoneText(value.text)) {
    if (icon == nullptr) return;
    window.Subtract(icon);
    delete icon;
    return;
  }
  if (icon != nullptr && IsNamed(icon->iconData, value.text)) return;
  // Read before the window is touched, so a failed read leaves the old icon in place.
  HuxIconData* data = ReadDocumentIcon(value.text);
  if (data == nullptr) return;
  // An icon already there is kept and only gets the new picture; otherwise a new icon is made,
  // labelled with the window's current text.
  if (icon != nullptr)
    icon->SetIconData(data);
  else
    window.Add(new HuxIcon(0, 0, window.GetText(), data, HuxIcon::kMinimizeIcon));
}

void MinimizeIconProperty(HuxWindow& window, HuxEventStruct& event, PropertyValue& value) {
  switch (event.type) {
    case P_GET:
      SetTextValue(value, IconName(window));
      break;
    case P_SET:
      SetMinimizeIcon(window, value);
      break;
    case P_PREPARE_EDITOR:
      if (HuxComboBox* list = ChoiceEditorOf(event)) {
        // Emptied before each filling, so preparing the editor again does not double the names.
        StartChoices(*list);
        AddEntryChoices(*list, "HuxIconData");
      }
      break;
    default:
      break;
  }
}

// Any button of the window or inside it may be declared by its name; the
// choices offer the window's own buttons.
void DefaultButtonProperty(HuxWindow& window, HuxEventStruct& event, PropertyValue& value) {
  switch (event.type) {
    case P_GET: {
      HuxButton* declared = window.GetDefaultButton(1);
      SetTextValue(value, declared != nullptr ? declared->stringID : nullptr);
      break;
    }
    case P_SET: {
      HuxWindowObject* found = IsNoneText(value.text) ? nullptr : window.FindByStringID(value.text);
      // This test is what allows the static_cast in the next statement.
      const bool button = found != nullptr && found->IsA(HuxButton::classID);
      window.SetDefaultButton(button ? static_cast<HuxButton*>(found) : nullptr, 1);
      break;
    }
    case P_PREPARE_EDITOR:
      if (HuxComboBox* list = ChoiceEditorOf(event)) {
        StartChoices(*list);
        // Buttons without a string identifier are left out, as P_SET could not find them by name.
        for (HuxWindowObject* child : window.Children())
          if (child->IsA(HuxButton::classID) && child->stringID != nullptr) AddChoice(*list, child->stringID);
      }
      break;
    default:
      break;
  }
}

}  // namespace

// The ID is looked up in kFlags first, then in kDecorations, then in the switch. The three sets do
// not overlap: 243, for instance, is no flag, matches the minimize button's row and never reaches
// the switch. Any other ID, such as 524, is ignored.
void HandleWindowProperty(HuxWindow& window, HuxEventStruct& event) {
  PropertyRequest* request = PropertyRequestOf(event);
  if (request == nullptr) return;
  PropertyValue& value = *request->value;
  const int16_t id = request->propertyID;
  const int32_t code = event.type;
  if (const PropertyFlagRow<HuxWindow>* flag = FindFieldRow(kFlags, id))
    return HandleFlagRow(window, *flag, code, value);
  if (const Decoration* row = FindFieldRow(kDecorations, id)) return DecorationProperty(window, *row, code, value);
  switch (id) {
    case kSelectionTypeProperty:
      HandleChoiceRow(window, kSelectionType, code, value);
      break;
    case kMinimizeIconProperty:
      MinimizeIconProperty(window, event, value);
      break;
    case kCompareFunctionProperty:
      // Classes that keep a compare-function name answer the row themselves.
      if (code == P_GET) SetTextValue(value, nullptr);
      break;
    case kDefaultButtonProperty:
      DefaultButtonProperty(window, event, value);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- placement

namespace {
// The class identifiers of the decorations in the order they take among the support objects. The
// index is the rank, so 1 has rank 0 and 1006 has rank 3; moving an entry changes where later
// additions go.
constexpr int16_t kOrder[] = {1, 7, 8, 1006, 17};

// The decoration's place in the order; -1 for any other class.
int RankOf(int16_t classID) {
  for (int rank = 0; rank < static_cast<int>(std::size(kOrder)); ++rank)
    if (kOrder[rank] == classID) return rank;
  // An object under a derived class name ends here too: its identifier 3500 is not in the list.
  return -1;
}
}  // namespace

bool IsDecoration(int16_t classID) { return RankOf(classID) >= 0; }

// Puts the decoration behind the one of the next lower rank that the window has. False means the
// window did not take it, and the caller still owns it.
bool PlaceDecoration(HuxWindow& window, HuxWindowObject* decoration) {
  if (decoration == nullptr) return false;
  const int rank = RankOf(decoration->GetClassID());
  if (rank < 0) return false;
  HuxWindowObject* earlier = nullptr;
  int earlierRank = -1;
  // Runs through the whole list even after an earlier one is found, as one of the same kind may
  // still follow.
  for (HuxWindowObject* object : window.SupportObjects()) {
    const int other = RankOf(object->GetClassID());
    if (other == rank) return false;
    // Keeps the highest rank below the new one and skips support objects that are no decorations.
    // With ranks 0 and 3 present and rank 2 to add, rank 0 is kept, and its successor, here the
    // object of rank 3, becomes the position to insert before.
    if (other >= 0 && other < rank && other > earlierRank) {
      earlier = object;
      earlierRank = other;
    }
  }
  // After the earlier one is before its successor, or at the end.
  HuxElement* position = earlier != nullptr ? earlier->next : window.supportObjects.first;
  window.Add(decoration, static_cast<HuxWindowObject*>(position));
  // The parent shows whether Add really took the object.
  return decoration->parent == &window;
}

// Takes over a decoration: it ends up in the window or is deleted, so the caller must not use the
// pointer afterwards.
void InsertSupportObject(HuxWindow& window, HuxWindowObject* object) {
  if (object == nullptr || !IsDecoration(object->GetClassID())) return;
  if (!PlaceDecoration(window, object)) delete object;
}
