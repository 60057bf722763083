/*
 * Describes the rows shared by designed objects and moves their values between the sheet and the
 * object. An event's payload leads to a request with a row ID and a value: P_GET fills the value
 * from the object, P_SET writes it into the object, and a few rows also act on P_PREPARE_EDITOR or
 * P_CHANGED. HandleCommonProperty tries the flag table first and then a switch, which either works
 * through the small helpers here or hands over to DesignerCommonSteps. A row listed in commonTable
 * but known to neither is left unanswered.
 */
#include "editors/DesignerCommonProperties.hpp"

#include <cstdlib>
#include <cstring>
#include <functional>

#include "core/app/DesignerEvents.hpp"
#include "core/sheet/PropertyChoices.hpp"
#include "core/sheet/PropertyRoute.hpp"
#include "core/sheet/PropertyRows.hpp"
#include "core/sheet/PropertyValues.hpp"
#include "editors/DesignerCommonSteps.hpp"
#include "objects/HuxWindowObject.hpp"

// The rows every designed window object's list starts with, in the order the
// sheet shows them within each page.
const PropertyDescriptor commonTable[] = {
    PropertyRow(560, kAdvancedPage, "Derived class name", kTextKind, kTextEditor, trueFalseChoices, "DERIVED_NAME"),
    PropertyRow(506, kAdvancedPage, "Accept drop", kChoiceKind, kChoiceEditor, trueFalseChoices, "ACCEPT_DROP"),
    PropertyRow(507, kAdvancedPage, "Copy draggable", kChoiceKind, kChoiceEditor, trueFalseChoices, "COPY_DRAGGABLE"),
    PropertyRow(508, kAdvancedPage, "Link draggable", kChoiceKind, kChoiceEditor, trueFalseChoices, "LINK_DRAGGABLE"),
    PropertyRow(509, kAdvancedPage, "Move draggable", kChoiceKind, kChoiceEditor, trueFalseChoices, "MOVE_DRAGGABLE"),
    PropertyRow(511, kAdvancedPage, "OSDraw", kChoiceKind, kChoiceEditor, trueFalseChoices, "OS_DRAW"),
    PropertyRow(512, kAdvancedPage, "Parent draw border", kChoiceKind, kChoiceEditor, trueFalseChoices,
                "PARENT_DRAW_BORDER"),
    PropertyRow(514, kAdvancedPage, "Parent draw focus", kChoiceKind, kChoiceEditor, trueFalseChoices,
                "PARENT_DRAW_FOCUS"),
    PropertyRow(513, kAdvancedPage, "Parent palette", kChoiceKind, kChoiceEditor, trueFalseChoices, "PARENT_PALETTE"),
    PropertyRow(529, kAdvancedPage, "Support object", kChoiceKind, kChoiceEditor, trueFalseChoices, "SUPPORT_OBJECT"),
    PropertyRow(559, kGeneralPage, "StringID", kTextKind, kTextEditor, trueFalseChoices, "STRING_ID"),
    PropertyRow(524, kGeneralPage, "Text", kTextKind, kTextEditor, nullptr, "TEXT"),
    PropertyRow(519, kGeneralPage, "Help context", kTextKind, kChoiceEditor, noChoices, "HELP_CONTEXT_ID"),
    PropertyRow(517, kGeneralPage, "Help object tip", kTextKind, kTextEditor, nullptr, "HELP_BAR_TIP"),
    PropertyRow(518, kGeneralPage, "Quick tip", kTextKind, kTextEditor, nullptr, "QUICK_TIP"),
    PropertyRow(558, kGeneralPage, "User function name", kChoiceKind, kTextEditor, trueFalseChoices, "USER_FUNCTION"),
    PropertyRow(562, kGeneralPage, "User object", kChoiceKind, kTextEditor, trueFalseChoices, "USER_OBJECT"),
    PropertyRow(561, kGeneralPage, "User text", kTextKind, kTextEditor, nullptr, "USER_TEXT"),
    PropertyRow(504, kGeneralPage, "User flags", kWordKind, kSpinEditor, nullptr, "USER_FLAGS"),
    PropertyRow(505, kGeneralPage, "User status", kWordKind, kSpinEditor, nullptr, "USER_STATUS"),
    PropertyRow(520, kRegionPage, "Region type", kChoiceKind, kChoiceEditor, regionTypeChoices, "REGION_TYPE"),
    PropertyRow(530, kRegionPage, "Coordinate type", kChoiceKind, kChoiceEditor, coordinateTypeChoices,
                "COORDINATE_TYPE"),
    PropertyRow(525, kRegionPage, "Left", kNumberKind, kSpinEditor, nullptr, "SIZE_LEFT"),
    PropertyRow(526, kRegionPage, "Top", kNumberKind, kSpinEditor, nullptr, "SIZE_TOP"),
    PropertyRow(527, kRegionPage, "Width", kNumberKind, kSpinEditor, nullptr, "SIZE_WIDTH"),
    PropertyRow(528, kRegionPage, "Height", kNumberKind, kSpinEditor, nullptr, "SIZE_HEIGHT"),
    PropertyRow(523, kPresentationPage, "Text color", kChoiceKind, kChoiceEditor, colorChoices, "TEXT_COLOR"),
    PropertyRow(521, kPresentationPage, "Background color", kChoiceKind, kChoiceEditor, colorChoices,
                "BACKGROUND_COLOR"),
    PropertyRow(522, kPresentationPage, "Font", kChoiceKind, kChoiceEditor, fontChoices, "FONT"),
    PropertyRow(500, kPresentationPage, "Bordered", kChoiceKind, kChoiceEditor, trueFalseChoices, "BORDERED"),
    PropertyRow(502, kPresentationPage, "Disabled", kChoiceKind, kChoiceEditor, trueFalseChoices, "DISABLED"),
    PropertyRow(501, kPresentationPage, "Noncurrent", kChoiceKind, kChoiceEditor, trueFalseChoices, "NONCURRENT"),
    PropertyRow(515, kPresentationPage, "Selected", kChoiceKind, kChoiceEditor, trueFalseChoices, "SELECTED"),
    PropertyRow(503, kPresentationPage, "Visible", kChoiceKind, kChoiceEditor, trueFalseChoices, "VISIBLE"),
    kEndOfTable,
};

namespace {

// A flag row: what it answers and the setter it applies with. Disabled,
// Noncurrent and Visible answer the object's own flag, never the state it
// takes from its window: an apply writes the answer back into the flag.
struct FlagRow {
  // Matches the ID of a true/false row in commonTable; the link between the two tables is this
  // number alone, so both have to change together.
  int16_t propertyID;
  // A plain function pointer, which the lambdas below convert to because they capture nothing;
  // some read a field and the draggable ones ask a method.
  uint8_t (*get)(HuxWindowObject& object);
  // The setter's result is not looked at, so a setter that declines a flag does so silently.
  uint8_t (HuxWindowObject::*set)(uint8_t flag);
};

// A new true/false row needs an entry here as well as in commonTable; without one its ID runs on
// to the switch in HandleCommonProperty and ends in the default case.
constexpr FlagRow kFlagRows[] = {
    {500, [](HuxWindowObject& o) { return o.bordered; }, &HuxWindowObject::SetBordered},
    {501, [](HuxWindowObject& o) { return o.noncurrent; }, &HuxWindowObject::SetNoncurrent},
    {502, [](HuxWindowObject& o) { return o.disabled; }, &HuxWindowObject::SetDisabled},
    {503, [](HuxWindowObject& o) { return o.visible; }, &HuxWindowObject::SetVisible},
    {506, [](HuxWindowObject& o) { return o.acceptDrop; }, &HuxWindowObject::SetAcceptDrop},
    {507, [](HuxWindowObject& o) { return o.IsCopyDraggable(); }, &HuxWindowObject::SetCopyDraggable},
    {508, [](HuxWindowObject& o) { return o.IsLinkDraggable(); }, &HuxWindowObject::SetLinkDraggable},
    {509, [](HuxWindowObject& o) { return o.IsMoveDraggable(); }, &HuxWindowObject::SetMoveDraggable},
    {511, [](HuxWindowObject& o) { return o.osDraw; }, &HuxWindowObject::SetOSDraw},
    {512, [](HuxWindowObject& o) { return o.parentDrawBorder; }, &HuxWindowObject::SetParentDrawBorder},
    {513, [](HuxWindowObject& o) { return o.parentPalette; }, &HuxWindowObject::SetParentPalette},
    {514, [](HuxWindowObject& o) { return o.parentDrawFocus; }, &HuxWindowObject::SetParentDrawFocus},
    {515, [](HuxWindowObject& o) { return o.selected; }, &HuxWindowObject::SetSelected},
    {529, [](HuxWindowObject& o) { return o.supportObject; }, &HuxWindowObject::SetSupportObject},
};

const FlagRow* FindFlagRow(int16_t propertyID) {
  for (const FlagRow& row : kFlagRows)
    if (row.propertyID == propertyID) return &row;
  // Null means that the ID is no flag row, and tells the handler to go on to its switch.
  return nullptr;
}

void Flag(HuxWindowObject& object, const FlagRow& row, int32_t code, PropertyValue& value) {
  // Any number but 0 counts as true and reaches the setter as exactly 1, so a value of 5 sets the
  // flag to 1. Codes other than P_SET and P_GET pass through without effect.
  if (code == P_SET) (object.*row.set)(value.number != 0 ? 1 : 0);
  if (code == P_GET) SetFlagValue(value, row.get(object) != 0);
}

// The user flags and status keep the low 16 bits of the number.
void Word(uint16_t& field, int32_t code, PropertyValue& value) {
  // The detour through an unsigned number makes the cut well defined for negative input: -1 is
  // stored as 65535 and 65537 as 1. The next P_GET answers the stored number, not the one typed.
  if (code == P_SET) field = static_cast<uint16_t>(static_cast<uint32_t>(value.number) & 0xFFFFu);
  if (code == P_GET) SetNumberValue(value, field);
}

// The object owns userText as a malloc'ed block, and this replaces the block itself instead of
// going through a setter. Whatever else assigns the field has to use malloc too, since the old
// block is released with free here.
void UserText(HuxWindowObject& object, int32_t code, PropertyValue& value) {
  if (code == P_GET) {
    SetTextValue(value, object.userText);
    return;
  }
  if (code != P_SET) return;
  const char* text = TextToSet(value);
  // Stays null when there is no text to set, in which case the field is simply cleared below.
  char* copy = nullptr;
  if (text != nullptr) {
    // One byte more than the length, so that memcpy brings the terminator along: "abc" takes 4
    // bytes.
    const size_t size = std::strlen(text) + 1;
    copy = static_cast<char*>(std::malloc(size));
    if (copy == nullptr) return;  // the old text stays
    std::memcpy(copy, text, size);
  }
  // The old text goes only after the new one is complete. This keeps it intact when malloc fails,
  // and keeps the source readable should the value point into the old text. Freeing a null field
  // does nothing.
  std::free(object.userText);
  object.userText = copy;
}

// The sheet edits the tip as a single line, so line feeds are unescaped on the way into the object
// and escaped on the way out.
void QuickTip(HuxWindowObject& object, int32_t code, PropertyValue& value) {
  if (code == P_SET) {
    const char* text = TextToSet(value);
    // The unescaped string is a temporary that lives until this statement ends, so its characters
    // can be read during the setter's call but not later.
    object.SetQuickTip(text != nullptr ? UnescapeNewlines(text).c_str() : nullptr);
  }
  if (code == P_GET) {
    // A missing tip is answered as null explicitly, because EscapeNewlines turns null into an
    // empty string and the difference between no tip and an empty one would be lost.
    if (object.quickTip == nullptr)
      SetTextValue(value, nullptr);
    else
      SetTextValue(value, EscapeNewlines(object.quickTip).c_str());
  }
}

// The rows whose value is a text of the object's: the set's setter takes
// null for "<none>" (and for an empty text where emptyIsNone).
void Text(int32_t code, PropertyValue& value, bool emptyIsNone, const char* current,
          const std::function<void(const char*)>& set) {
  // The setter runs at once, within this call, which is why the callers' lambdas may capture the
  // object by reference. The current text is fetched by the caller for each code, even when only
  // P_SET uses it.
  if (code == P_SET) set(TextToSet(value, emptyIsNone));
  if (code == P_GET) SetTextValue(value, current);
}

}  // namespace

// The code in event.type selects the action and the request's propertyID selects the row. Results
// go back through the request's value, so the caller reads them there after the call.
void HandleCommonProperty(HuxWindowObject& object, HuxEventStruct& event) {
  namespace steps = DesignerCommonSteps;
  PropertyRequest* request = PropertyRequestOf(event);
  if (request == nullptr) return;
  // The value is dereferenced before the row is known, so a request must carry one whatever its
  // code, P_PREPARE_EDITOR included.
  PropertyValue& value = *request->value;
  const int16_t id = request->propertyID;
  const int32_t code = event.type;
  // Flag rows end here for all codes, which is why none of their IDs has a case below.
  if (const FlagRow* row = FindFlagRow(id)) return Flag(object, *row, code, value);
  // The editor a row prepares is the event's target.
  auto* editor = reinterpret_cast<HuxWindowObject*>(event.targetWindow);
  switch (id) {
    case 504:
      return Word(object.userFlags, code, value);
    case 505:
      return Word(object.userStatus, code, value);
    case 517:
      return Text(code, value, true, object.helpObjectTip, [&](const char* text) { object.SetHelpObjectTip(text); });
    case 518:
      return QuickTip(object, code, value);
    case 519:
      // Preparing fills the list of the editor and leaves the object and the value alone, so it
      // returns before the text is handled.
      if (code == P_PREPARE_EDITOR) return steps::FillHelpContexts(editor);
      return Text(code, value, false, object.helpContext, [&](const char* text) { object.SetHelpContext(text); });
    case 520:
      if (code == P_SET) object.SetRegionType(value.number);
      if (code == P_GET) SetChoiceValue(value, regionTypeChoices, object.regionType);
      return;
    case 521:
      return steps::BackgroundColor(object, code, value);
    case 522:
      return steps::Font(object, code, value);
    case 523:
      return steps::TextColor(object, code, value);
    case 524:
      return Text(code, value, true, object.GetText(), [&](const char* text) { object.SetText(text); });
    case 525:
    case 526:
    case 527:
    case 528:
      return steps::Region(object, id, code, value);
    case 530:
      // Only P_SET changes the object's type. While the user is still choosing, P_CHANGED rewrites
      // the numbers in the sheet's region rows, with the value holding the type they were in
      // before.
      if (code == P_SET) object.SetCoordinateType(value.number);
      if (code == P_GET) SetChoiceValue(value, coordinateTypeChoices, object.coordinateType);
      if (code == P_CHANGED) steps::ConvertRegionRows(object, value);
      return;
    case 559:
      if (code == P_PREPARE_EDITOR) return steps::MakeVariableNameEditor(editor);
      return steps::StringID(object, code, value);
    case 560:
      if (code == P_PREPARE_EDITOR) return steps::MakeVariableNameEditor(editor);
      return steps::DerivedName(object, code, value);
    case 561:
      return UserText(object, code, value);
    // The common rows 558 and 562 end here too, as do IDs outside the table.
    default:
      return;
  }
}

// A backslash followed by "n" stands for a line feed; the tip grows as it
// needs, without a cut.
std::string EscapeNewlines(const char* text) {
  // The text grows by one character for each line feed: "a", line feed, "b" becomes the four
  // characters a, backslash, n, b. Null gives an empty string.
  std::string escaped;
  for (const char* c = text; c != nullptr && *c != '\0'; ++c) {
    if (*c == '\n')
      escaped += "\\n";
    else
      escaped += *c;
  }
  return escaped;
}

std::string UnescapeNewlines(const char* text) {
  std::string plain;
  for (const char* c = text; c != nullptr && *c != '\0'; ++c) {
    // Looking one character ahead stays within the text, since after a backslash there is at least
    // the terminator. A backslash at the end, or before any letter but "n", is copied as it is.
    if (c[0] == '\\' && c[1] == 'n') {
      plain += '\n';
      // Steps over the backslash, and the loop's own step then passes the "n"; the four characters
      // a, backslash, n, b thus give three.
      ++c;
    } else {
      plain += *c;
    }
  }
  return plain;
}
