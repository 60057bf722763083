/*
 * One row of a property page: a label, a dividing line and a value, with at most one child, the
 * editor for that value. The value itself lives in the page's table; the record only borrows
 * pointers to it through TakeRow. Activating the field loads the value into the editor, and
 * deactivating it reads the editor back, stores the result and sends P_CHANGED to the edited
 * object through the page. Handlers may alter the value or the editor in between, so the borrowed
 * pointers are taken again after such calls.
 */
#include "core/sheet/HuxPropertyRecord.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/app/DesignerEvents.hpp"
#include "core/sheet/HuxPropertyCombo.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "core/sheet/HuxPropertyTable.hpp"
#include "core/sheet/PropertyRows.hpp"
#include "foundation/HuxBignumData.hpp"
#include "foundation/HuxDateData.hpp"
#include "foundation/HuxIntegerData.hpp"
#include "foundation/HuxPlatformServices.hpp"
#include "foundation/HuxRealData.hpp"
#include "foundation/HuxStringData.hpp"
#include "foundation/HuxTimeData.hpp"
#include "foundation/HuxUTimeData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxDateTimeFields.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxFormattedString.hpp"
#include "objects/HuxNumberFields.hpp"
#include "objects/HuxSpinControl.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxTableCodes.hpp"
#include "objects/HuxVtList.hpp"

namespace {
constexpr int32_t kTextMargins = 4;  // the display's 2 pixels above and below a cell's text
constexpr int32_t kTextLength = 256;
const char* const kNoFormat = nullptr;
constexpr int32_t kBoxInset = 5;
constexpr uint16_t kBackgroundType = 2;
constexpr uint16_t kTextType = 8;
constexpr uint16_t kLightType = 32;
constexpr uint16_t kDarkType = 64;
constexpr uint16_t kDisabledState = 16;

// A cell's height less the display's spacing, and never below 1. With a cell of 20 pixels and no
// display yet, the row is 20 - 4 = 16 pixels high.
int32_t RowHeight() {
  const int32_t margins =
      globalDisplay != nullptr ? globalDisplay->preSpace + globalDisplay->postSpace : kTextMargins;
  const int32_t height = HuxDisplay::cellHeight - margins;
  return height > 1 ? height : 1;
}

int32_t LabelWidth() { return HuxPropertyRecord::kLabelCells * HuxDisplay::cellWidth; }

const char* OrEmpty(const char* text) { return text != nullptr ? text : ""; }

// The copy comes from malloc and the caller frees it. Null is answered for a null text and also
// when memory runs out.
char* CopyText(const char* text) {
  if (text == nullptr) return nullptr;
  const size_t size = std::strlen(text) + 1;
  char* copy = static_cast<char*>(std::malloc(size));
  if (copy != nullptr) std::memcpy(copy, text, size);
  return copy;
}

// A null text and an empty one count as the same.
bool SameText(const char* a, const char* b) { return std::strcmp(OrEmpty(a), OrEmpty(b)) == 0; }

// A palette that draws lines or text in the given palette's background colours.
HuxPaletteStruct InBackground(HuxPaletteStruct palette) {
  palette.colorForeground = palette.colorBackground;
  palette.monoForeground = palette.monoBackground;
  palette.rgbForeground = palette.rgbBackground;
  return palette;
}

// Insets or a narrow row can make a box's edges cross; nothing is drawn then.
void Fill(HuxDisplay& display, const HuxPaletteStruct& palette, const HuxRegionStruct& box) {
  if (box.left > box.right || box.top > box.bottom) return;
  display.SetPalette(palette);
  display.DrawRectangle(box.left, box.top, box.right, box.bottom, 0, 1);
}

void Line(HuxDisplay& display, const HuxPaletteStruct& palette, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  display.SetPalette(palette);
  display.DrawLine(x1, y1, x2, y2, 1);
}

void Text(HuxDisplay& display, const HuxPaletteStruct& palette, const HuxRegionStruct& box, const char* text) {
  display.SetPalette(palette);
  display.DrawText(box.left, box.top, box.right, box.bottom, text, -1, 0, 2, -1, 0);
}
}  // namespace

// The light colour is the background of its palette, while the dark line below uses its palette's
// foreground; hence the swap here only.
HuxPaletteStruct PropertyLightLine(HuxWindowObject& object) {
  return InBackground(object.ResolvePalette(kLightType, 0));
}

HuxPaletteStruct PropertyDarkLine(HuxWindowObject& object) { return object.ResolvePalette(kDarkType, 0); }

// Reads leading blanks, one optional sign and digits, and stops at the first other character:
// "12ab" gives 12, and an empty text gives 0. Only a number outside 32 bits fails, and the
// caller's number is then left as it was.
bool ReadDecimalInteger(const char* text, int32_t& number) {
  const char* at = OrEmpty(text);
  while (*at == ' ' || *at == '\t') ++at;
  bool negative = false;
  if (*at == '+' || *at == '-') negative = *at++ == '-';
  // The magnitude is gathered in 64 bits and checked at every digit.
  const int64_t limit = negative ? int64_t{INT32_MAX} + 1 : int64_t{INT32_MAX};
  int64_t magnitude = 0;
  for (; *at >= '0' && *at <= '9'; ++at) {
    magnitude = magnitude * 10 + (*at - '0');
    // "2147483648" fails here at its last digit, while "-2147483648" passes, its limit being one
    // higher. Stopping at once also keeps the magnitude far from overflowing 64 bits, however long
    // the text is.
    if (magnitude > limit) return false;
  }
  // Negated while still 64 bits wide, since the magnitude of the lowest number does not fit in 32.
  number = static_cast<int32_t>(negative ? -magnitude : magnitude);
  return true;
}

// The right edge of -1 gives the record no width until S_COMPUTE_SIZE stretches it to the table.
// Edges are inclusive, so the bottom is the height less 1.
HuxPropertyRecord::HuxPropertyRecord() : HuxTableRecord(0, 1) {
  coordinateType = 2;
  region = HuxPixelRegion(0, 0, -1, RowHeight() - 1);
}

// Only the base part is copied; label and value come from the page through TakeRow.
HuxPropertyRecord::HuxPropertyRecord(const HuxPropertyRecord& source) : HuxTableRecord(source) {}

HuxWindowObject* HuxPropertyRecord::Duplicate() const { return new HuxPropertyRecord(*this); }

HuxPropertyTable* HuxPropertyRecord::Page() const { return dynamic_cast<HuxPropertyTable*>(parent); }

const PropertyDescriptor* HuxPropertyRecord::Row() const {
  HuxPropertyTable* page = Page();
  return page != nullptr ? page->RowAt(rowIndex) : nullptr;
}

// Points into the page's own values, which EnsureValues sets up first. A row that was found proves
// that there is a page, so the page needs no test of its own.
PropertyValue* HuxPropertyRecord::Value() const {
  HuxPropertyTable* page = Page();
  const PropertyDescriptor* row = Row();
  if (row == nullptr) return nullptr;
  page->EnsureValues();
  return &page->values[static_cast<size_t>(rowIndex)];
}

HuxWindowObject* HuxPropertyRecord::Editor() const { return AsObject(first); }

// Borrows the texts without copying them, so it has to run again whenever the value's text may
// have been replaced.
void HuxPropertyRecord::TakeRow() {
  const PropertyDescriptor* row = Row();
  const PropertyValue* value = Value();
  label = row != nullptr ? row->label : nullptr;
  valueText = value != nullptr ? value->text : nullptr;
  valueNumber = value != nullptr ? value->number : 0;
}

// The editor's place, counted from the record's own corner. With a record of 200 by 18 pixels and
// a label of 100, it is left 102, top 1, right 199, bottom 16: one pixel stays free above and
// below for the shadow lines.
HuxRegionStruct HuxPropertyRecord::ValueColumn() const {
  const HuxRegionStruct own(region, 2);
  const int32_t width = own.right - own.left + 1, height = own.bottom - own.top + 1;
  return HuxPixelRegion(LabelWidth() + 2, 1, width - 1, height - 2);
}

// ---------------------------------------------------------------- the editor

void HuxPropertyRecord::MakeEditor() {
  // The old editor goes first, even if no new one follows, because Editor takes the first child to
  // be the editor.
  if (HuxWindowObject* old = Editor()) delete Subtract(old);
  HuxPropertyTable* page = Page();
  const PropertyDescriptor* row = Row();
  // On a disabled page no row gets an editor; Draw then shows the value greyed.
  if (row == nullptr || !page->enabled) return;
  // This is the text of the last TakeRow. It need not be final, since SyncEditor loads the current
  // value each time the field is activated.
  const char* text = valueText;
  HuxWindowObject* editor = nullptr;
  switch (row->editorType) {
    case kChoiceEditor:
      editor = new HuxPropertyCombo(row->choices);
      break;
    case kTextEditor:
      editor = new HuxString(0, 0, 0, new HuxStringData(OrEmpty(text), kTextLength));
      break;
    case kFormattedEditor:
      editor = new HuxFormattedString(0, 0, 0, new HuxStringData(OrEmpty(text), kTextLength), nullptr, nullptr);
      break;
    case kBignumEditor:
      editor = new HuxBignum(0, 0, 0, new HuxBignumData(OrEmpty(text), kNoFormat));
      break;
    case kRealEditor:
      editor = new HuxReal(0, 0, 0, new HuxRealData(OrEmpty(text), kNoFormat));
      break;
    case kIntegerEditor:
      editor = new HuxInteger(0, 0, 0, new HuxIntegerData(OrEmpty(text), kNoFormat));
      break;
    case kDateEditor:
      editor = new HuxDate(0, 0, 0, new HuxDateData(OrEmpty(text), kNoFormat));
      break;
    case kTimeEditor:
      editor = new HuxTime(0, 0, 0, new HuxTimeData(OrEmpty(text), kNoFormat));
      break;
    case kDateTimeEditor:
      editor = new HuxUTime(0, 0, 0, new HuxUTimeData(OrEmpty(text), kNoFormat));
      break;
    // The value sits in an integer field inside the spin control, which InnerInteger digs out
    // again for loading and reading.
    case kSpinEditor: {
      auto* spin = new HuxSpinControl(0, 0, 0, new HuxIntegerData(1));
      spin->Add(new HuxInteger(0, 0, 0, new HuxIntegerData(valueNumber)));
      editor = spin;
      break;
    }
    case kButtonEditor: {
      auto* button = new HuxButton(0, 0, 5, 1, "");
      button->SetSendMessage(1);
      // The button reports this code when pressed, and HandleEvent passes it on to the edited
      // object.
      button->SetValue(P_BUTTON);
      button->SetAutoSize(0);
      button->SetHzJustify(0);
      editor = button;
      break;
    }
    default:
      return;  // read-only rows and unknown types have none
  }
  // The value column is measured in pixels, so the editor is switched to pixel coordinates before
  // it gets its region.
  editor->SetCoordinateType(2);
  // SetRegion for what a button keeps as its given region; the region
  // itself as the record places its fields.
  editor->SetRegion(ValueColumn());
  editor->region = ValueColumn();
  Add(editor);
}

namespace {
HuxInteger* InnerInteger(HuxWindowObject& editor) {
  auto* spin = dynamic_cast<HuxSpinControl*>(&editor);
  return spin != nullptr ? dynamic_cast<HuxInteger*>(spin->Field()) : nullptr;
}

// Selects the first choice the value matches; none when nothing does.
void SelectChoice(HuxPropertyCombo& combo, const PropertyDescriptor& row, const PropertyValue& value) {
  HuxVtList* list = combo.list;
  if (list == nullptr) return;
  HuxWindowObject* match = nullptr;
  for (HuxWindowObject* item : list->Children()) {
    auto* button = dynamic_cast<HuxButton*>(item);
    if (button == nullptr) continue;
    // A null text matches no choice, not even one with an empty text, although SameText would
    // treat the two as equal.
    const bool matches = row.kind == kTextKind ? value.text != nullptr && SameText(button->GetText(), value.text)
                                               : button->value == value.number;
    if (matches) {
      match = button;
      break;
    }
  }
  if (match != nullptr) {
    match->SetSelected(1);
    return;
  }
  // A single-selection list keeps its last selection through SetSelected:
  // nothing matching means nothing selected.
  for (HuxWindowObject* item : list->Children()) item->selected = 0;
  // TakeEditorValue reads the current item, so one left over here would put its number into the
  // row when the field is left.
  list->current = nullptr;
}
}  // namespace

// Loads the row's value into the editor, after giving the edited object a chance to prepare both,
// for instance by adding choices to a combo box.
void HuxPropertyRecord::SyncEditor() {
  HuxWindowObject* editor = Editor();
  HuxPropertyTable* page = Page();
  const PropertyDescriptor* row = Row();
  PropertyValue* value = Value();
  if (editor == nullptr || row == nullptr || value == nullptr) return;
  // Not sent while the editor has its native window, that is, while it is already in use.
  if (!editor->ownOSWindow) page->SendRowEvent(P_PREPARE_EDITOR, rowIndex, value, editor);
  // The object may have changed the value while preparing.
  TakeRow();
  switch (row->editorType) {
    case kChoiceEditor:
      if (auto* combo = dynamic_cast<HuxPropertyCombo*>(editor)) SelectChoice(*combo, *row, *value);
      break;
    case kFormattedEditor:
      if (auto* formatted = dynamic_cast<HuxFormattedString*>(editor)) {
        // Its data is given only without a native window.
        const uint8_t active = formatted->ownOSWindow;
        // Taking the field out of the record is what frees it of its native window; the window
        // noted above is given back once the field is a child again.
        Subtract(formatted);
        formatted->SetExpandedData(new HuxStringData(OrEmpty(value->text)));
        Add(formatted);
        if (active) formatted->SetOwnOSWindow(1);
      }
      break;
    case kSpinEditor:
      if (HuxInteger* integer = InnerInteger(*editor)) integer->valueData->SetValue(value->number);
      break;
    case kTextEditor:
    case kBignumEditor:
    case kRealEditor:
    case kDateEditor:
    case kTimeEditor:
    case kDateTimeEditor:
    case kIntegerEditor:
    case kButtonEditor:
      editor->SetText(value->text);
      break;
    default:
      break;
  }
}

// Marks the row changed on entry, before anything is typed, because DeactivateField ignores an
// unmarked row. Whether the value really differs is settled there by TakeEditorValue. The editor
// is loaded before the base class activates it.
uint8_t HuxPropertyRecord::ActivateField(HuxWindowObject* field) {
  SetChanged(1);
  SyncEditor();
  return HuxTableRecord::ActivateField(field);
}

// ---------------------------------------------------------------- leaving a row

bool HuxPropertyRecord::TakeEditorValue(HuxWindowObject& editor, const PropertyDescriptor& row,
                                        PropertyValue& value) {
  // The answer decides whether P_CHANGED is sent. Input that is refused answers false and leaves
  // the row's value as it was.
  switch (row.editorType) {
    case kChoiceEditor: {
      auto* combo = dynamic_cast<HuxPropertyCombo*>(&editor);
      if (combo == nullptr) return false;
      const std::string text = OrEmpty(combo->GetText());
      bool changed = value.text != nullptr && text != value.text;
      // For a text property the choice's text is the whole value; the number stays untouched.
      if (row.kind == kTextKind) {
        SetPropertyText(value, text.c_str());
        return changed;
      }
      auto* item = combo->list != nullptr ? dynamic_cast<HuxButton*>(AsObject(combo->list->current)) : nullptr;
      // In a view-only combo box the current item always counts. In one that can be typed in, it
      // counts only while the text still equals the item's; otherwise the text is read as a number
      // below. Picking the same choice again is reported as a change too.
      if (item != nullptr && (combo->viewOnly || SameText(item->GetText(), text.c_str()))) {
        value.number = item->value;
        SetPropertyText(value, text.c_str());
        return true;
      }
      int32_t number = value.number;
      if (!ReadDecimalInteger(text.c_str(), number)) {
        SoundBeep();  // too large for a number: the old value stays
        return false;
      }
      value.number = number;
      // Without a text, Draw prints the number instead.
      SetPropertyText(value, nullptr);
      return true;
    }
    case kSpinEditor: {
      HuxInteger* integer = InnerInteger(editor);
      if (integer == nullptr) return false;
      int32_t typed = 0;
      // The range is checked on the raw text before the field converts it. On failure the field
      // shows its old value again.
      if (!ReadDecimalInteger(integer->GetText(), typed)) {
        SoundBeep();
        integer->ShowValue();
        return false;
      }
      integer->ReadText();
      // Read back from the field's data instead of from the typed number, so the row stores what
      // the field accepted.
      const int32_t number = integer->valueData->value;
      const bool changed = number != value.number;
      value.number = number;
      return changed;
    }
    case kTextEditor:
    case kFormattedEditor:
    case kBignumEditor:
    case kRealEditor:
    case kIntegerEditor:
    case kDateEditor:
    case kTimeEditor:
    case kDateTimeEditor: {
      auto* formatted = dynamic_cast<HuxFormattedString*>(&editor);
      // A formatted field hands over its compressed text; the other fields hand over the text they
      // show.
      const char* typed = formatted != nullptr ? formatted->CompressedText() : editor.GetText();
      const std::string text = OrEmpty(typed);
      int32_t unused = 0;
      // Only the range matters here, since the value is kept as text. "99999999999" beeps and the
      // old text returns to the editor.
      if (row.editorType == kIntegerEditor && !ReadDecimalInteger(text.c_str(), unused)) {
        SoundBeep();
        editor.SetText(value.text);
        return false;
      }
      // A row that had no text yet counts as changed, even when the field is left empty.
      const bool changed = value.text == nullptr || text != value.text;
      SetPropertyText(value, text.c_str());
      return changed;
    }
    default:
      return false;  // a button takes nothing
  }
}

// Ends the editing of a row: the editor's value is stored, the editor is closed, and the object is
// told last. Rows without a change mark, an editor or a value, and read-only rows, go straight to
// the base class.
uint8_t HuxPropertyRecord::DeactivateField(HuxWindowObject* field) {
  HuxWindowObject* editor = Editor();
  const PropertyDescriptor* row = Row();
  PropertyValue* value = Value();
  if (!IsChanged() || editor == nullptr || row == nullptr || value == nullptr ||
      row->editorType == kShownOnlyEditor)
    return HuxTableRecord::DeactivateField(field);
  // Copied because storing the new value replaces the row's text. After an edit from "OK" to
  // "Cancel", P_CHANGED carries "OK" while the row already holds "Cancel".
  PropertyValue old{CopyText(value->text), value->number};
  const bool changed = TakeEditorValue(*editor, *row, *value);
  SetChanged(0);
  // Storing may have replaced the text that valueText borrowed, and the base class could redraw
  // the row.
  TakeRow();
  // The editor stops being edited before the object hears of the change:
  // its handler may give the row another editor.
  const uint8_t answer = HuxTableRecord::DeactivateField(field);
  if (changed) {
    // The new value is in the row already, where the object reads it.
    Page()->SendRowEvent(P_CHANGED, rowIndex, &old);
    TakeRow();
  }
  // Freed only after the event, whose handler reads the old value through this copy.
  std::free(old.text);
  return answer;
}

// ---------------------------------------------------------------- events

void HuxPropertyRecord::ShowHelpLine() {
  const PropertyDescriptor* row = Row();
  if (row == nullptr) return;
  SetHelpContext(row->attributeKey);
  HuxPropertyTable* page = Page();
  HuxPropertySheet* sheet = page != nullptr ? page->Sheet() : nullptr;
  if (sheet == nullptr) return;
  const std::string line = std::string("This sets the ") + OrEmpty(row->label) + " attribute.";
  sheet->ShowHelpText(line.c_str());
}

int32_t HuxPropertyRecord::HandleEvent(HuxEventStruct& event) {
  const int32_t logical = MapClassEvent(this, event);
  switch (logical) {
    case P_BUTTON: {
      PropertyValue* value = Value();
      // The pressed button says nothing about its property; the row index and value sent along
      // tell the object which one is meant.
      if (value != nullptr) Page()->SendRowEvent(P_BUTTON, rowIndex, value);
      return P_BUTTON;
    }
    case S_SIZED: {
      if (HuxWindowObject* editor = Editor()) {
        const HuxRegionStruct own(region, 2);
        HuxRegionStruct place(editor->region, 2);
        // Only the right edge follows the row's new width; the other edges keep what ValueColumn
        // gave them.
        place.right = own.right - own.left;
        editor->SetRegion(place);
      }
      return HuxWindow::HandleEvent(event);
    }
    case S_FOCUS_GAINED: {
      // The base class handles the focus first, and its answer is returned unchanged by the help
      // line.
      const int32_t answer = HuxTableRecord::HandleEvent(event);
      ShowHelpLine();
      return answer;
    }
    case S_COMPUTE_SIZE: {
      const int32_t answer = HuxTableRecord::HandleEvent(event);
      HuxRegionStruct place(region, 2);
      // Whatever height the base class worked out, a row keeps its fixed one; the width follows
      // the table's client area, so all rows of a page end at the same edge.
      place.bottom = place.top + RowHeight() - 1;
      if (auto* table = dynamic_cast<HuxTable*>(parent))
        place.right = table->clientRegion.right - table->clientRegion.left;
      region = place;
      return answer;
    }
    default:
      return HuxTableRecord::HandleEvent(event);
  }
}

// While the editor has its native window it gets the up and down keys itself, so a spin control or
// combo box can use them; otherwise they are left to the base class.
int32_t HuxPropertyRecord::Navigate(HuxEventStruct& event) {
  HuxWindowObject* editor = Editor();
  switch (event.type) {
    case HuxTableCodes::kUp:
    case HuxTableCodes::kDown:
      if (editor != nullptr && editor->ownOSWindow) return editor->HandleEvent(event);
      return HuxTableRecord::Navigate(event);
    case HuxTableCodes::kPreviousField:
    case HuxTableCodes::kNextField:
      return -1;  // a row has one field
    default:
      return HuxTableRecord::Navigate(event);
  }
}

// ---------------------------------------------------------------- drawing

int32_t HuxPropertyRecord::DrawShadow(HuxRegionStruct& area, int32_t depth, int32_t code) {
  HuxDisplay* display = globalDisplay;
  if (depth > 0 && display != nullptr) {
    const HuxPaletteStruct light = PropertyLightLine(*this);
    const HuxPaletteStruct dark = PropertyDarkLine(*this);
    Line(*display, light, area.left, area.top, area.right, area.top);
    Line(*display, light, area.left, area.top, area.left, area.bottom);
    Line(*display, dark, area.left, area.bottom, area.right, area.bottom);
    Line(*display, dark, area.right, area.top, area.right, area.bottom);
  }
  // The area shrinks by a pixel on each side even when no line was drawn, so label and value do
  // not shift when the row gains or loses focus.
  area.left += 1;
  area.top += 1;
  area.right -= 1;
  area.bottom -= 1;
  return code;
}

int32_t HuxPropertyRecord::Draw(HuxEventStruct&, int32_t code) {
  HuxRegionStruct area = BeginDraw();
  HuxDisplay* display = globalDisplay;
  const PropertyDescriptor* row = Row();
  HuxPropertyTable* page = Page();
  if (display == nullptr || row == nullptr) {
    // BeginDraw has run already, so this early way out has to end the drawing as well.
    FinishDraw();
    return code;
  }
  // The slot's text, never one freed since the row was taken.
  TakeRow();
  if (code != S_FOCUS_GAINED) DrawShadow(area, focus ? -1 : 1, code);
  // The divider is two lines side by side, dark at x and light at x + 1. The label's box therefore
  // ends at x - 1 and the value's begins at x + 2.
  const int32_t x = area.left + LabelWidth();
  Line(*display, PropertyDarkLine(*this), x, area.top, x, area.bottom);
  Line(*display, PropertyLightLine(*this), x + 1, area.top, x + 1, area.bottom);

  const uint16_t state = GetPaletteState();
  const HuxPaletteStruct background = ResolvePalette(kBackgroundType, state);
  HuxRegionStruct labelBox = HuxPixelRegion(area.left, area.top, x - 1, area.bottom);
  Fill(*display, background, labelBox);
  // The background fills the whole box first; the inset then applies to the text alone.
  labelBox.left += kBoxInset;
  labelBox.right -= kBoxInset;
  Text(*display, ResolvePalette(kTextType, state), labelBox, OrEmpty(label));

  HuxRegionStruct valueBox = HuxPixelRegion(x + 2, area.top, area.right, area.bottom);
  Fill(*display, background, valueBox);
  valueBox.left += kBoxInset;
  valueBox.right -= kBoxInset;
  HuxPropertySheet* sheet = page->Sheet();
  // With nothing being edited the value column stays blank, though the labels are still drawn.
  if (sheet != nullptr && (sheet->editedObject != nullptr || sheet->editedData != nullptr)) {
    // Room enough for the longest number, "-2147483648", which takes 12 bytes with its end.
    char digits[16];
    const char* shown = valueText;
    if (shown == nullptr) {
      std::snprintf(digits, sizeof digits, "%ld", static_cast<long>(valueNumber));
      shown = digits;
    }
    // Values that cannot be edited look engraved: the text is drawn once in background colours, a
    // pixel lower and to the right, and then in the disabled colour on top. The order matters, as
    // the second drawing must cover the first.
    if (row->editorType == kShownOnlyEditor || !page->enabled) {
      const HuxPaletteStruct disabled = ResolvePalette(kTextType, kDisabledState);
      HuxRegionStruct below = valueBox;
      below.left += 1;
      below.top += 1;
      below.right += 1;
      below.bottom += 1;
      Text(*display, InBackground(disabled), below, shown);
      Text(*display, disabled, valueBox, shown);
    } else {
      Text(*display, ResolvePalette(kTextType, state), valueBox, shown);
    }
  }
  FinishDraw();
  return code;
}

// Goes straight to the plain window's mapping and passes over the table record's.
const HuxPaletteStruct* HuxPropertyRecord::MapPalette(uint16_t type, uint16_t state) {
  return HuxWindow::MapPalette(type, state);
}
