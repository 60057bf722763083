/*
 * Describes a button's rows to the property sheet and carries their values between the sheet and
 * the button. An event reaches HandleButtonProperty through designerButtonRoutes; the ID then
 * selects a flag row, a choice row or, for properties that need their own conversion, SetOther and
 * GetOther. P_PREPARE_EDITOR fills lists that depend on the document or the button, and P_CHANGED
 * corrects the sheet's hot key index before it is applied. The designed button's constructors at
 * the end supply its defaults and finish what the framework's copying and loading leave.
 */
#include "editors/DesignerButtons.hpp"

#include <cstdio>
#include <cstring>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "core/sheet/PropertyChoices.hpp"
#include "core/sheet/PropertyFieldRows.hpp"
#include "core/sheet/PropertyRows.hpp"
#include "core/sheet/PropertyValues.hpp"
#include "editors/DesignerCommonProperties.hpp"
#include "editors/DesignerDocumentEntries.hpp"
#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxComboBox.hpp"

namespace {

constexpr PropertyChoice buttonTypeChoices[] = {{"Native", 0}, {"Radio button", 1},   {"Check box", 2}, {"3D", 3},
                                                {"Flat", 4},   {"Toolbar button", 5}, {nullptr, 0}};

}  // namespace

constexpr PropertyChoice buttonEventNames[] = {
    {"<none>", 0},
    {"S_MINIMIZE", -4},
    {"S_MAXIMIZE", -5},
    {"S_CONTINUE", -7},
    {"S_CLOSE", -11},
    {"S_REDISPLAY_DATA", -16},
    {"S_REDISPLAY", -17},
    {"S_CLOSE_TEMPORARY", -18},
    {"S_RESTORE", -25},
    {"S_VSCROLL_CHECK", -304},
    {"S_HSCROLL_CHECK", -305},
    {"S_VSCROLL_COMPUTE", -306},
    {"S_HSCROLL_COMPUTE", -307},
    {"S_MDI_CASCADE_WINDOWS", -508},
    {"S_MDI_CLOSE", -501},
    {"S_MDI_MAXIMIZE", -502},
    {"S_MDI_MINIMIZE", -503},
    {"S_MDI_RESTORE", -504},
    {"S_MDI_TILE_WINDOWS", -509},
    {"S_DECREMENT", -350},
    {"S_INCREMENT", -351},
    {"S_COPY", -31},
    {"S_CUT", -29},
    {"S_EXIT", -32},
    {"S_HELP", -34},
    {"S_MDI_MOVE_MODE", -506},
    {"S_MDI_NEXT_WINDOW", -505},
    {"S_MDI_SIZE_MODE", -507},
    {"S_MOVE_MODE", -35},
    {"S_NEXT_WINDOW", -33},
    {"S_PASTE", -30},
    {"S_SIZE_MODE", -36},
    {"A_OPEN_DOCUMENT", -3600},
    {"A_PRINT_DOCUMENT", -3601},
    {"A_OPEN_WINDOW", -3602},
    {"A_CLOSE_WINDOW", -3603},
    {"A_RESET_I18N", -3620},
    {"A_MINIMIZE_WINDOWS", -3630},
    {"A_RESTORE_WINDOWS", -3631},
    {"S_DLG_OK", -2999},
    {"S_DLG_YES", -2998},
    {"S_DLG_NO", -2997},
    {"S_DLG_ABORT", -2996},
    {"S_DLG_RETRY", -2995},
    {"S_DLG_IGNORE", -2994},
    {"S_DLG_CANCEL", -2993},
    {"S_DLG_HELP", -2992},
    {nullptr, 0},
};

// The first row makes the common Support object row read-only for buttons.
constexpr PropertyDescriptor buttonTable[] = {
    PropertyRow(529, kAdvancedPage, "Support object", kChoiceKind, kShownOnlyEditor, trueFalseChoices,
                "SUPPORT_OBJECT"),
    PropertyRow(55, kButtonPage, "Allow default", kChoiceKind, kChoiceEditor, trueFalseChoices, "ALLOW_DEFAULT"),
    PropertyRow(50, kButtonPage, "Allow toggling", kChoiceKind, kChoiceEditor, trueFalseChoices, "ALLOW_TOGGLING"),
    PropertyRow(51, kButtonPage, "Auto repeat", kChoiceKind, kChoiceEditor, trueFalseChoices, "AUTO_REPEAT"),
    PropertyRow(52, kButtonPage, "Auto size", kChoiceKind, kChoiceEditor, trueFalseChoices, "BUTTON_AUTO_SIZE"),
    PropertyRow(53, kButtonPage, "Bitmap name", kTextKind, kChoiceEditor, noChoices, "BUTTON_BITMAP"),
    PropertyRow(56, kButtonPage, "Depth", kChoiceKind, kSpinEditor, nullptr, "DEPTH"),
    PropertyRow(57, kButtonPage, "Hot key char", kTextKind, kTextEditor, nullptr, "BUTTON_HOT_KEY_CHAR"),
    PropertyRow(58, kButtonPage, "Hot key index", kChoiceKind, kSpinEditor, nullptr, "BUTTON_HOT_KEY_INDEX"),
    PropertyRow(63, kButtonPage, "Hz justify", kChoiceKind, kChoiceEditor, hzJustifyChoices, "BUTTON_HZ_JUSTIFY"),
    PropertyRow(61, kButtonPage, "Send message", kChoiceKind, kChoiceEditor, trueFalseChoices, "SEND_MESSAGE"),
    PropertyRow(65, kButtonPage, "Send message text", kChoiceKind, kTextEditor, nullptr, "SEND_MESSAGE_TEXT"),
    PropertyRow(59, kButtonPage, "Send on double-click", kChoiceKind, kChoiceEditor, trueFalseChoices,
                "BUTTON_DOUBLE_CLICK"),
    PropertyRow(60, kButtonPage, "Send on down-click", kChoiceKind, kChoiceEditor, trueFalseChoices, "DOWN_CLICK"),
    PropertyRow(54, kButtonPage, "Type", kChoiceKind, kChoiceEditor, buttonTypeChoices, "BUTTON_TYPE"),
    PropertyRow(62, kButtonPage, "Value", kNumberKind, kChoiceEditor, buttonEventNames, "BUTTON_VALUE"),
    PropertyRow(64, kButtonPage, "Vt justify", kChoiceKind, kChoiceEditor, vtJustifyChoices, "BUTTON_VT_JUSTIFY"),
    kEndOfTable,
};

namespace {

// This ID lies outside the button's own range of 50 to 69: the Text row belongs to the common
// properties and is only read here, to measure the text for the hot key index.
constexpr int16_t kTextProperty = 524;
constexpr int16_t kBitmapProperty = 53;
constexpr int16_t kDepthProperty = 56;
constexpr int16_t kHotKeyCharProperty = 57;
constexpr int16_t kHotKeyIndexProperty = 58;
constexpr int16_t kTypeProperty = 54;
constexpr int16_t kValueProperty = 62;
constexpr int16_t kMessageTextProperty = 65;

// HandleButtonProperty searches this table first and stops at a match, so an ID listed here never
// reaches kChoices or the switch. The IDs must agree with those in buttonTable.
constexpr PropertyFlagRow<HuxButton> kFlags[] = {
    {50, &HuxButton::allowToggling, &HuxButton::SetAllowToggling},
    {51, &HuxButton::autoRepeat, &HuxButton::SetAutoRepeat},
    {52, &HuxButton::autoSize, &HuxButton::SetAutoSize},
    {55, &HuxButton::allowDefault, &HuxButton::SetAllowDefault},
    {59, &HuxButton::sendOnDoubleClick, &HuxButton::SetSendOnDoubleClick},
    {60, &HuxButton::sendOnDownClick, &HuxButton::SetSendOnDownClick},
    {61, &HuxButton::sendMessage, &HuxButton::SetSendMessage},
};
// Each row names the same choice list as its row in buttonTable, so the text P_GET answers is one
// the row's editor offers.
constexpr PropertyChoiceRow<HuxButton> kChoices[] = {
    {kTypeProperty, &HuxButton::buttonType, &HuxButton::SetButtonType, buttonTypeChoices},
    {kValueProperty, &HuxButton::value, &HuxButton::SetValue, buttonEventNames},
    {63, &HuxButton::hzJustify, &HuxButton::SetHzJustify, hzJustifyChoices},
    {64, &HuxButton::vtJustify, &HuxButton::SetVtJustify, vtJustifyChoices},
};

// Null while there is no designer control, so callers test the answer before using it.
HuxPropertySheet* Sheet() { return designerControl != nullptr ? designerControl->propertySheet : nullptr; }

// "<none>" takes the picture away; the name it shows already reads
// nothing; a name that cannot be read keeps the picture the button has.
void SetBitmap(HuxButton& button, const PropertyValue& value) {
  if (IsNoneText(value.text)) {
    button.SetBitmapData(nullptr);
    return;
  }
  if (IsNamed(button.bitmapData, value.text)) return;
  if (HuxBitmapData* data = ReadDocumentBitmap(value.text)) button.SetBitmapData(data);
}

// The index the sheet's row holds now, kept within the Text row's text:
// -1 (none) up to its last character.
void ClampHotKeyIndex() {
  HuxPropertySheet* sheet = Sheet();
  PropertyValue* row = sheet != nullptr ? sheet->FindValue(kHotKeyIndexProperty) : nullptr;
  if (row == nullptr) return;
  const PropertyValue* text = sheet->FindValue(kTextProperty);
  // No text counts as length 0, which makes -1 the only index allowed.
  const int32_t length = text != nullptr && !IsNoneText(text->text) ? static_cast<int32_t>(std::strlen(text->text)) : 0;
  const int32_t index = row->number;
  // With the text "Save", length 4, an index of 9 becomes 3 and -5 becomes -1; with no text, 0
  // becomes -1.
  const int32_t clamped = index < -1 ? -1 : index > length - 1 ? length - 1 : index;
  // Stopping when nothing changes also ends the matter if setting the row brings another
  // P_CHANGED: the index is then already in range.
  if (clamped == index) return;
  // Only the sheet's row is corrected; the button keeps its index until a P_SET arrives.
  PropertyValue value{nullptr, clamped};
  sheet->SetValue(PropertyRequest{kHotKeyIndexProperty, &value});
}

// The Value list takes a typed number, and offers the button's own value
// when no event has it.
void PrepareValueChoices(HuxComboBox& list, int32_t value) {
  auto* holder = dynamic_cast<HuxWindow*>(list.parent);
  // The list is out of its window while the two settings change and goes back in afterwards; a
  // list whose parent is no window just takes the settings.
  if (holder != nullptr) holder->Subtract(&list);
  list.SetViewOnly(0);
  list.SetAutoSort(1);
  if (holder != nullptr) holder->Add(&list);
  // A value of 0 or -11 has a name in the list already, so no second entry is added for it.
  if (ChoiceText(buttonEventNames, value) != nullptr) return;
  char text[32];
  std::snprintf(text, sizeof text, "%s: %ld", "User", static_cast<long>(value));
  // For a value of 7 the entry reads "User: 7" and carries 7 itself, so the number need not be
  // read back out of the text.
  AddChoice(list, text)->SetValue(value);
}

void PrepareEditor(int16_t id, HuxEventStruct& event, const PropertyValue& value) {
  // Rows edited by something other than a choice list end here, since the event then has no list
  // to fill.
  HuxComboBox* list = ChoiceEditorOf(event);
  if (list == nullptr) return;
  if (id == kBitmapProperty) {
    // The Bitmap name row is declared with noChoices, so its entries are put in whenever its
    // editor is prepared.
    StartChoices(*list);
    AddEntryChoices(*list, "HuxBitmapData");
  }
  if (id == kValueProperty) PrepareValueChoices(*list, value.number);
}

// Takes the properties whose setters do not fit a flag or choice row. Each case has its
// counterpart in GetOther, and the two must change together, or a value read into the sheet would
// be applied as something else.
void SetOther(HuxButton& button, int16_t id, const PropertyValue& value) {
  switch (id) {
    case kBitmapProperty:
      SetBitmap(button, value);
      break;
    case kDepthProperty:
      button.SetDepth(value.number);
      break;
    case kHotKeyCharProperty:
      // One setter takes both the character and the index, so each case passes the button's
      // present value for the other half. A null or empty text gives character 0.
      button.SetHotKey(value.text != nullptr ? static_cast<uint8_t>(value.text[0]) : 0, button.hotKeyIndex);
      break;
    case kHotKeyIndexProperty:
      button.SetHotKey(button.hotKeyChar, value.number);
      break;
    case kMessageTextProperty:
      button.SetSendMessageText(TextToSet(value));
      break;
    default:
      break;
  }
}

void GetOther(HuxButton& button, int16_t id, PropertyValue& value) {
  switch (id) {
    case kBitmapProperty:
      SetTextValue(value, button.bitmapData != nullptr ? button.bitmapData->stringID : nullptr);
      break;
    case kDepthProperty:
      // Depth is a number row, so only the number is answered and the slot's text stays as it was.
      SetNumberValue(value, button.depth);
      break;
    case kHotKeyCharProperty: {
      const char text[2] = {static_cast<char>(button.hotKeyChar), '\0'};
      SetPropertyText(value, text);
      break;
    }
    case kHotKeyIndexProperty:
      SetNumberValue(value, button.hotKeyIndex);
      break;
    case kMessageTextProperty:
      SetTextValue(value, button.sendMessageText);
      break;
    default:
      break;
  }
}

}  // namespace

// Answers one property event for a button. An event without a request or value is dropped, and an
// ID that no table or case knows changes nothing. For example, 50 is answered from kFlags, 54 from
// kChoices and 56 by the switch.
void HandleButtonProperty(HuxButton& button, HuxEventStruct& event) {
  PropertyRequest* request = PropertyRequestOf(event);
  if (request == nullptr) return;
  PropertyValue& value = *request->value;
  const int16_t id = request->propertyID;
  const int32_t code = event.type;
  if (const PropertyFlagRow<HuxButton>* flag = FindFieldRow(kFlags, id))
    return HandleFlagRow(button, *flag, code, value);
  if (const PropertyChoiceRow<HuxButton>* choice = FindFieldRow(kChoices, id)) {
    // A type set again would put its depth back over the Depth row, which
    // the apply sets first.
    if (code == P_SET && id == kTypeProperty && value.number == button.buttonType) return;
    // HandleChoiceRow acts on P_SET and P_GET alone, so preparing the editor is done separately;
    // among the choice rows only Value needs it.
    HandleChoiceRow(button, *choice, code, value);
    if (code == P_PREPARE_EDITOR) PrepareEditor(id, event, value);
    return;
  }
  switch (code) {
    case P_SET:
      SetOther(button, id, value);
      break;
    case P_GET:
      GetOther(button, id, value);
      break;
    case P_PREPARE_EDITOR:
      PrepareEditor(id, event, value);
      break;
    // The index is checked when its own row changes; a change to another row handled here does not
    // check it again.
    case P_CHANGED:
      if (id == kHotKeyIndexProperty) ClampHotKeyIndex();
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- the designed button

const PropertyDescriptor* const designerButtonTables[] = {commonTable, buttonTable, nullptr};
// The ID range decides the handler, not the table a row stands in: Support object, 529, is listed
// in buttonTable, yet its events go to HandleCommonProperty. RouteTo casts without a check, so
// these routes fit only objects that are HuxButtons. A new button property needs an ID from 50 to
// 69 to arrive here.
const PropertyRoute designerButtonRoutes[] = {
    {500, 569, &HandleCommonProperty},
    {50, 69, &RouteTo<HuxButton, HandleButtonProperty>},
    {0, 0, nullptr},
};

// The values stand in the parameter order of the constructor that ends with the type: left, top,
// width 15, height 1, text, bitmap, type. Each call makes a new string data.
std::tuple<int32_t, int32_t, int32_t, int32_t, HuxStringData*, HuxBitmapData*, int32_t> DesignerButtonRow::Defaults() {
  return {0, 0, 15, 1, new HuxStringData("button"), nullptr, HuxButton::kNative};
}

// Here the bitmap comes before the text, the reverse of the constructor it hands over to, which
// also needs the type.
DesignerButton::DesignerButton(int32_t left, int32_t top, int32_t width, int32_t height, HuxBitmapData* bitmap,
                               HuxStringData* text)
    : DesignerButton(left, top, width, height, text, bitmap, HuxButton::kNative) {}

DesignerButton::DesignerButton(int32_t left, int32_t top, int32_t width, int32_t height, HuxStringData* text,
                               HuxBitmapData* bitmap, int32_t type)
    : Skeleton(DesignerNewObject(), left, top, width, height, text, bitmap, type) {}

// The framework's copy took a copy of a destroyable bitmap data.
DesignerButton::DesignerButton(const DesignerButton& source) : Skeleton(source) {
  // Setting the source's own bitmap data again makes both buttons refer to one picture in place of
  // that copy.
  if (source.bitmapData != nullptr) SetBitmapData(source.bitmapData);
}

DesignerButton::DesignerButton(const char* name, HuxObjectPersistence* persistence) : Skeleton(name, persistence) {
  // A button may be loaded without string data, so the pointer is tested before the maximum length
  // is replaced.
  if (stringData != nullptr) stringData->SetMaxLength(-1);
}
