/*
 * Carries out the common rows that depend on more than the object: the selection highlight, the
 * open sheet, a hosting container, sibling names or the document's storage. Reads and writes of
 * colours and fonts run inside an OwnPalette scope. The region rows translate between the object's
 * unit and the one the sheet shows, with inclusive right and bottom edges turned into widths and
 * heights. The remaining steps check names before they are stored or set up the editor control of
 * a row. The designer control, its sheet and its storage may each be null, and the steps then do
 * less or nothing.
 */
#include "editors/DesignerCommonSteps.hpp"

#include <cstring>
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/persistence/DesignerNames.hpp"
#include "core/protocol/DesignerObject.hpp"
#include "core/protocol/DesignerProtocol.hpp"
#include "core/protocol/ObjectContainer.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "core/sheet/PropertyChoices.hpp"
#include "core/sheet/PropertyValues.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "foundation/HuxPlatformServices.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxListWindow.hpp"
#include "objects/HuxRecordEntries.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxWindowObject.hpp"

namespace {

constexpr int16_t kCoordinateTypeRow = 530;
constexpr int16_t kLeftRow = 525;
constexpr int16_t kTopRow = 526;
constexpr int16_t kWidthRow = 527;
constexpr int16_t kHeightRow = 528;
// The text palette in the active and enabled state.
constexpr uint16_t kTextPalette = 8;
constexpr uint16_t kActiveEnabled = 1 | 32;
// A colour set by the sheet leaves the monochrome colour to the system.
constexpr int8_t kSystemMonochrome = -2;
// The derived-name events carry a buffer of this size.
constexpr size_t kDerivedNameBuffer = 256;
// A help-context choice: a flat button of 30 by 1 cells, text on the left.
constexpr int32_t kChoiceWidth = 30;
constexpr int32_t kLeftJustified = 0;
const char kHelpDirectory[] = "HuxHelpSystem";

// Null without a designer control or a property sheet, so callers have to test the result.
HuxPropertySheet* Sheet() { return designerControl != nullptr ? designerControl->propertySheet : nullptr; }

// The selected object shows the selection's colours while it is selected:
// its own palette is put back for the length of a colour or font row.
class OwnPalette {
 public:
  OwnPalette() {
    if (designerControl != nullptr) designerControl->RemoveHighlight();
  }
  // Runs on every way out of the scope, after the value has been read or applied, so the highlight
  // returns even if the row changed nothing.
  ~OwnPalette() {
    if (designerControl != nullptr) designerControl->HighlightSelection();
  }
  // A copy would bring a second destructor and highlight the selection once too often.
  OwnPalette(const OwnPalette&) = delete;
  OwnPalette& operator=(const OwnPalette&) = delete;
};

// Shared by both colour rows: the getter is a plain function taking the object, the setter a
// member function.
void Color(HuxWindowObject& object, int32_t code, PropertyValue& value,
           int8_t (*get)(HuxWindowObject*, int8_t*, int8_t*), int8_t (HuxWindowObject::*set)(int8_t, int8_t)) {
  // Leaves before OwnPalette is built, so other codes do not take the highlight off and on again.
  if (code != P_SET && code != P_GET) return;
  OwnPalette own;
  const int8_t color = get(&object, nullptr, nullptr);
  // Compared with the colour in effect, so applying a row the user left alone does not call the
  // setter and gives the object no explicit colour.
  if (code == P_SET && value.number != color) (object.*set)(static_cast<int8_t>(value.number), kSystemMonochrome);
  if (code == P_GET) SetChoiceValue(value, colorChoices, color);
}

// The unit the user sees the region in: the sheet's Coordinate type row,
// else the object's own.
int32_t ShownCoordinateType(HuxWindowObject& object) {
  // The row comes first because the user may have picked a new type that is not yet applied to the
  // object.
  HuxPropertySheet* sheet = Sheet();
  const PropertyValue* row = sheet != nullptr ? sheet->FindValue(kCoordinateTypeRow) : nullptr;
  return row != nullptr ? row->number : object.coordinateType;
}

// An object shown alone in a container answers the region it had in its
// own window.
const HuxRegionStruct* HostedRegion(HuxWindowObject& object) {
  HuxWindowObject* root = object.GetRootWindow();
  // The root is recognised by its class name before the cast; any other root, or none, means the
  // object is not hosted.
  if (root == nullptr || std::strcmp(root->GetClassName(), "ObjectContainer") != 0) return nullptr;
  auto* container = dynamic_cast<ObjectContainer*>(root);
  // Points into the container, which keeps ownership, and only when this very object is the hosted
  // one, not a child of it.
  return container != nullptr && container->hostedObject == &object ? &container->savedRegion : nullptr;
}

int32_t RowNumber(HuxPropertySheet& sheet, int16_t propertyID) {
  const PropertyValue* row = sheet.FindValue(propertyID);
  // A row missing from the sheet counts as 0.
  return row != nullptr ? row->number : 0;
}

void SetRowNumber(HuxPropertySheet& sheet, int16_t propertyID, int32_t number) {
  // The request points to this local value, which is gone once the function returns.
  PropertyValue value{nullptr, number};
  sheet.SetValue(PropertyRequest{propertyID, &value});
}

// A choice of the help-context list.
HuxButton* Choice(const char* text) {
  auto* button = new HuxButton(0, 0, kChoiceWidth, 1, text, nullptr, HuxButton::kFlat);
  button->SetHzJustify(kLeftJustified);
  return button;
}

bool IsEntryName(const std::string& name) { return name != "." && name != ".."; }

}  // namespace

namespace DesignerCommonSteps {

void BackgroundColor(HuxWindowObject& object, int32_t code, PropertyValue& value) {
  Color(object, code, value, &HuxWindowObject::GetBackgroundColor, &HuxWindowObject::SetBackgroundColor);
}

void TextColor(HuxWindowObject& object, int32_t code, PropertyValue& value) {
  Color(object, code, value, &HuxWindowObject::GetTextColor, &HuxWindowObject::SetTextColor);
}

void Font(HuxWindowObject& object, int32_t code, PropertyValue& value) {
  if (code != P_SET && code != P_GET) return;
  OwnPalette own;
  // The font in effect, which need not be one set on the object itself; an equal number is
  // therefore not written.
  const int8_t font = object.ResolvePalette(kTextPalette, kActiveEnabled).font;
  if (code == P_SET && value.number != font) object.SetFont(static_cast<int8_t>(value.number));
  if (code == P_GET) SetChoiceValue(value, fontChoices, font);
}

// Each of the four rows handles one number, but the object takes a whole region, so a set reads
// the current region, changes one edge and writes everything back.
void Region(HuxWindowObject& object, int16_t propertyID, int32_t code, PropertyValue& value) {
  if (code != P_SET && code != P_GET) return;
  HuxRegionStruct region = object.GetRegion();
  if (code == P_GET && HostedRegion(object) != nullptr) {
    // The hosted object's saved region is answered as stored, without a conversion. Only P_GET
    // comes this way; P_SET works on the object's present region.
    region = *HostedRegion(object);
  } else {
    // Names the unit the numbers are in, from which ConvertRegion then goes to the shown one.
    region.coordinateType = object.coordinateType;
    object.ConvertRegion(region, ShownCoordinateType(object));
  }
  if (code == P_GET) {
    switch (propertyID) {
      case kLeftRow:
        return SetNumberValue(value, region.left);
      case kTopRow:
        return SetNumberValue(value, region.top);
      case kWidthRow:
        // Right is the last column inside, hence the 1: from 5 to 14 is a width of 10.
        return SetNumberValue(value, region.right - region.left + 1);
      default:
        return SetNumberValue(value, region.bottom - region.top + 1);
    }
  }
  switch (propertyID) {
    case kLeftRow:
      // Only the left edge moves, so the width changes with it: 5 to 14 with Left 8 becomes 8 to
      // 14, a width of 7.
      region.left = value.number;
      break;
    case kTopRow:
      region.top = value.number;
      break;
    case kWidthRow:
      // Counts from the present left edge, so Left has to be applied before Width, and likewise
      // Top before Height. With Left at 8, a Width of 10 puts the right edge at 17.
      region.right = value.number + region.left - 1;
      break;
    default:
      region.bottom = value.number + region.top - 1;
      break;
  }
  object.SetRegion(region);
}

void ConvertRegionRows(HuxWindowObject& object, const PropertyValue& previous) {
  HuxPropertySheet* sheet = Sheet();
  if (sheet == nullptr) return;
  HuxRegionStruct region;
  // The sheet's type row already holds the new type, so the old one can only come from the value
  // of the event.
  region.coordinateType = previous.number;
  region.left = RowNumber(*sheet, kLeftRow);
  region.top = RowNumber(*sheet, kTopRow);
  // Needs region.left from above: Left 2 and Width 15 give a right edge of 16, and 16 - 2 + 1
  // leads back to 15 below.
  region.right = RowNumber(*sheet, kWidthRow) + region.left - 1;
  region.bottom = RowNumber(*sheet, kHeightRow) + region.top - 1;
  object.ConvertRegion(region, RowNumber(*sheet, kCoordinateTypeRow));
  // Written only after all four rows are read and converted together, so no old number mixes with
  // a new one.
  SetRowNumber(*sheet, kLeftRow, region.left);
  SetRowNumber(*sheet, kTopRow, region.top);
  SetRowNumber(*sheet, kWidthRow, region.right - region.left + 1);
  SetRowNumber(*sheet, kHeightRow, region.bottom - region.top + 1);
}

void StringID(HuxWindowObject& object, int32_t code, PropertyValue& value) {
  if (code == P_GET) {
    SetPropertyText(value, object.stringID != nullptr ? object.stringID : "");
    return;
  }
  // An unchanged name ends here, so applying it again neither beeps nor goes through the checks.
  if (code != P_SET || DesignerProtocol::SameText(value.text, object.stringID)) return;
  // The form of the name is tested first; the search for a holder of the same name runs only for a
  // well-formed one.
  if (!IsStorageName(value.text) ||
      DesignerProtocol::NameTakenInMemory(dynamic_cast<DesignerObject*>(&object), object, value.text)) {
    SoundBeep();
    return;
  }
  object.SetStringID(value.text);
}

void DerivedName(HuxWindowObject& object, int32_t code, PropertyValue& value) {
  if (code == P_SET) {
    // The name as typed, however long: the object refuses what it cannot
    // take, never a cut of it.
    std::string name = TextToSet(value, false) != nullptr ? value.text : "";
    HuxEventStruct event(D_SET_DERIVED_NAME, 0);
    event.SetPayloadPointer(&name[0]);
    event.targetWindow = reinterpret_cast<HuxWindow*>(&object);
    if (object.HandleEvent(event) != 0) SoundBeep();
  }
  if (code == P_GET) {
    // Zeroed first, so an object that does not answer the event yields an empty name.
    char name[kDerivedNameBuffer] = {};
    HuxEventStruct event(D_GET_DERIVED_NAME, 0);
    event.SetPayloadPointer(name);
    event.targetWindow = reinterpret_cast<HuxWindow*>(&object);
    object.HandleEvent(event);
    // Ends the text whatever the handler wrote, which leaves room for 255 characters.
    name[kDerivedNameBuffer - 1] = '\0';
    SetTextValue(value, name);
  }
}

void FillHelpContexts(HuxWindowObject* editor) {
  auto* list = dynamic_cast<HuxListWindow*>(editor);
  if (list == nullptr) return;
  list->SetAutoSort(1);
  list->DeleteAll();
  HuxButton* none = Choice(kNoneText);
  none->SetBordered(0);
  list->Add(none);
  HuxDesignerStorage* storage = designerControl != nullptr ? designerControl->documentStorage : nullptr;
  if (storage == nullptr || !TryChangeDirectory(*storage, "~") || !TryChangeDirectory(*storage, kHelpDirectory))
    return;
  // Two passes, directories first and then the other entries, both into the same list.
  for (bool directories : {true, false})
    for (const HuxTaggedEntry& entry : HuxDirectoryEntries(*storage, directories)) {
      if (!IsEntryName(entry.name)) continue;
      HuxButton* choice = Choice(entry.name.c_str());
      choice->SetAutoSize(0);
      list->Add(choice);
    }
}

void MakeVariableNameEditor(HuxWindowObject* editor) {
  auto* field = dynamic_cast<HuxString*>(editor);
  auto* parent = field != nullptr ? dynamic_cast<HuxWindow*>(field->parent) : nullptr;
  if (parent == nullptr) return;
  // The parent is looked up beforehand, because the field goes back into it after the flag is set.
  // The flag changes only while the field is outside its window; a field without a window is left
  // as it is.
  parent->Subtract(field);
  field->SetVariableName(1);
  parent->Add(field);
}

}  // namespace DesignerCommonSteps
