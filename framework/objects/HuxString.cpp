// The string field: construction, its bindings to its data objects, its
// settings, and the formats and ranges set by text.
#include "objects/HuxString.hpp"

#include "foundation/HuxStringData.hpp"
#include "objects/HuxPaletteRows.hpp"

namespace {
// Ends stringEventMap and is the answer MapClassEvent takes to mean that no row matched; the two
// uses must stay the same number.
constexpr int32_t kNoMatch = 9999;
constexpr int32_t kRefused = 1;

// A data object of the source: a destroyable one is the copy's own, any
// other is shared.
HuxStringData* CopyOrShare(HuxStringData* data) {
  // A null or a shared object comes back as the same pointer, so several fields may hold it; only
  // a destroyable one is duplicated.
  if (data == nullptr || !data->destroyable) return data;
  return new HuxStringData(*data);
}

// Lets go of an unobserved format or range object that is replaced.
void Replace(HuxStringData*& field, HuxStringData* data) {
  // Giving the field the object it already holds must not delete it, as the pointer is stored
  // again on the next line.
  if (field != data) HuxData::DeleteIfUnused(field);
  field = data;
}

// The text into the data object, or into a new one installed by the setter.
template <typename Setter>
int32_t StoreText(HuxStringData* data, const char* text, Setter install) {
  // An existing object is changed in place, so its identity and other holders are kept. Only a
  // missing one is created, and the answer is then the installer's.
  if (data != nullptr) return data->SetText(text != nullptr ? text : "");
  return install(new HuxStringData(text != nullptr ? text : "", -1, 0));
}

const char* TextOf(const HuxStringData* data) { return data != nullptr && data->text != nullptr ? data->text : ""; }
}  // namespace



// Searched by MapClassEvent before the window object's map. The kNoMatch row has to stay last,
// since it ends the table.
const HuxEventMapStruct HuxString::stringEventMap[] = {
    {1119, 10, 0x08, 0x200},   {1117, 10, 0x24, 0x200},   {1117, 10, 0x21, 0x200}, {1127, 10, 0x802D, 0x204},
    {1104, 10, 0x2E, 0x203},   {1108, 10, 0x2E, 0x200},   {1118, 10, 0x23, 0x200}, {1118, 10, 0x22, 0x200},
    {1052, 10, 0x25, 0x200},   {1052, 10, 0x25, 0x200},   {1105, 10, 0x802D, 0x203}, {1053, 10, 0x27, 0x200},
    {1053, 10, 0x27, 0x200},   {kAction, 10, 0x0D, 0x200}, {kNoMatch, 0, 0, 0},
};

// The system's colours for text and background.
const HuxPaletteMapStruct HuxString::stringPaletteMap[] = {
    {0x2, 0, HuxPaletteRow(0, 0, -3, -3, 2, 2, 1)},
    {0, 0, HuxPaletteStruct()},
};

HuxString::HuxString(int32_t left, int32_t top, int32_t width, const char* text, int32_t maxLength)
    : HuxString(left, top, width, new HuxStringData(text != nullptr ? text : "", maxLength, 0)) {}

HuxString::HuxString(int32_t left, int32_t top, int32_t width, HuxStringData* data)
    : HuxWindowObject(left, top, width, 1) {
  // The window object part is already built here, so its setters and fields can be used.
  // SetStringData comes last and leaves stringData non-null even when data is null.
  SetBordered(1);
  userFunctionDispatcher = static_cast<HuxUserFunctionDispatcher>(&HuxString::ValidateDispatcher);
  HuxString::SetStringData(data);
}

HuxString::HuxString(const HuxString& source)
    : HuxWindowObject(source),
      autoClear(source.autoClear),
      invalid(source.invalid),
      unanswered(source.unanswered),
      lowerCase(source.lowerCase),
      password(source.password),
      upperCase(source.upperCase),
      variableName(source.variableName),
      viewOnly(source.viewOnly),
      hzJustify(source.hzJustify) {
  // The four data pointers are not in the initializer list and start null, so the setters find
  // nothing to release. The copy also registers itself as an observer, even of a shared text
  // object.
  HuxString::SetStringData(CopyOrShare(source.stringData));
  HuxString::SetInputFormatData(CopyOrShare(source.inputFormatData));
  HuxString::SetOutputFormatData(CopyOrShare(source.outputFormatData));
  HuxString::SetRangeData(CopyOrShare(source.rangeData));
}

HuxString::~HuxString() {
  // Observing ends before the loop, because an object that still has an observer is not deleted.
  // The other three are never observed by the field, so they need no such step.
  if (stringData != nullptr) stringData->RemoveObserver(this, TextChanged);
  for (HuxStringData** data : {&stringData, &inputFormatData, &outputFormatData, &rangeData}) {
    HuxData::DeleteIfUnused(*data);
    *data = nullptr;
  }
}

HuxWindowObject* HuxString::Duplicate() const { return new HuxString(*this); }

// ---------------------------------------------------------------- data

int32_t HuxString::TextChanged(void* field, int32_t kind) {
  // Kind 1 comes before the data is read and pulls the control's text in; kind 2 comes after a
  // change and pushes the text out to what is shown.
  auto* self = static_cast<HuxString*>(field);
  if (kind == 2) return self->UpdateListItem();
  if (kind == 1) return self->ReadNativeText();
  return 1;
}

int32_t HuxString::SetStringData(HuxStringData* data) {
  // The observer is removed even when the same object is given again, so the AddObserver below
  // never registers the field twice. It also has to go before DeleteIfUnused, which spares an
  // observed object.
  if (stringData != nullptr) {
    stringData->RemoveObserver(this, TextChanged);
    if (stringData != data) HuxData::DeleteIfUnused(stringData);
  }
  stringData = data != nullptr ? data : new HuxStringData(uint8_t{0});
  stringData->AddObserver(this, TextChanged, kObserverFlags);
  return UpdateListItem();
}

int32_t HuxString::SetInputFormatData(HuxStringData* data) {
  // A refused object is not taken: the field keeps its old one and the caller still holds the new.
  if (osHandle != nullptr) return kRefused;
  Replace(inputFormatData, data);
  return 0;
}

int32_t HuxString::SetOutputFormatData(HuxStringData* data) {
  if (osHandle != nullptr) return kRefused;
  Replace(outputFormatData, data);
  return 0;
}

int32_t HuxString::SetRangeData(HuxStringData* data) {
  Replace(rangeData, data);
  return 0;
}

const char* HuxString::GetText() {
  // Typed text may so far exist only in the control, so it is fetched first. The pointer answered
  // belongs to stringData.
  ReadNativeText();
  return stringData->text;
}

int32_t HuxString::SetText(const char* text) {
  // Cleared before the text is stored, because the store notifies the field and an unanswered
  // field is shown empty.
  if (osHandle != nullptr) unanswered = 0;
  stringData->SetText(text != nullptr ? text : "");
  return 0;
}

// A one-line field keeps its region's numbers like any window object.
int32_t HuxString::SetCoordinateType(int32_t type) { return HuxWindowObject::SetCoordinateType(type); }

uint8_t HuxString::HidesText() { return password; }

const HuxPaletteStruct* HuxString::MapPalette(uint16_t type, uint16_t state) {
  if (const HuxPaletteStruct* own = SearchPaletteMap(stringPaletteMap, type, state)) return own;
  return HuxWindowObject::MapPalette(type, state);
}

int32_t HuxString::MapClassEvent(HuxWindowObject* object, HuxEventStruct& event) {
  int32_t logical = object->SearchEventMap(stringEventMap, event);
  return logical != kNoMatch ? logical : HuxWindowObject::MapClassEvent(object, event);
}

// ---------------------------------------------------------------- settings

uint8_t HuxString::SetAutoClear(uint8_t flag) { return autoClear = flag; }
uint8_t HuxString::SetInvalid(uint8_t flag) { return invalid = flag; }
int32_t HuxString::SetHzJustify(int32_t value) { return SetNativeSetting(hzJustify, value); }
uint8_t HuxString::SetPassword(uint8_t flag) { return SetNativeSetting(HuxSetting::password, password, flag); }
uint8_t HuxString::SetViewOnly(uint8_t flag) { return SetNativeSetting(viewOnly, flag); }
uint8_t HuxString::SetVariableName(uint8_t flag) {
  return SetNativeSetting(HuxSetting::variableName, variableName, flag);
}
uint8_t HuxString::SetLowerCase(uint8_t flag) {
  // When KeepPinned answers yes, SetCase is not reached and the opposite flag stays as it was.
  return KeepPinned(HuxSetting::lowerCase, lowerCase) ? lowerCase : SetCase(lowerCase, upperCase, flag);
}
uint8_t HuxString::SetUpperCase(uint8_t flag) {
  return KeepPinned(HuxSetting::upperCase, upperCase) ? upperCase : SetCase(upperCase, lowerCase, flag);
}

uint8_t HuxString::SetCase(uint8_t& field, uint8_t& other, uint8_t flag) {
  if (osHandle != nullptr) return field;
  field = flag;
  // Only switching a case on clears the other: with upperCase 1, SetLowerCase(1) leaves 1 and 0,
  // while SetLowerCase(0) leaves upperCase at 1. Both may be 0.
  if (flag) other = 0;
  return field;
}

uint8_t HuxString::SetUnanswered(uint8_t flag) {
  // Setting the flag a second time returns here, so text stored since is not cleared again.
  // Turning it off leaves the text alone.
  if (flag == unanswered) return unanswered;
  if (flag) stringData->Clear();
  return unanswered = flag;
}

int32_t HuxString::Decrement(HuxData*, uint8_t) { return kNoStepping; }
int32_t HuxString::Increment(HuxData*, uint8_t) { return kNoStepping; }
int32_t HuxString::Validate(uint8_t) { return kAccepted; }

// ---------------------------------------------------------------- formats

const char* HuxString::InputFormat() const { return TextOf(inputFormatData); }
const char* HuxString::OutputFormat() const { return TextOf(outputFormatData); }
const char* HuxString::Range() const { return TextOf(rangeData); }

// Moves the line equal to output to the front, or adds it there. With "A\nB\nC" and "B" the match
// is at 2, the part before is "A\n" and the part after "C", giving "B\nA\nC".
std::string HuxString::HeadInputList(const std::string& list, const std::string& output) {
  const size_t n = output.size();
  if (n == 0) return list;
  size_t at = list.find(output);
  while (at != std::string::npos) {
    // Only a whole line counts. For "%d" in "%d/%m\n%d" the match at 0 is followed by "/" and is
    // passed over; the one at 6 follows a "\n" and ends the list.
    const bool starts = at == 0 || list[at - 1] == '\n';
    const bool ends = at + n == list.size() || list[at + n] == '\n';
    if (starts && ends) break;
    at = list.find(output, at + n);
  }
  if (at == 0) return list;
  if (at == std::string::npos) return output + "\n" + list;
  // The lines before keep the "\n" that ends them; the one after the output
  // format is dropped.
  std::string after = at + n < list.size() ? list.substr(at + n + 1) : std::string();
  return output + "\n" + list.substr(0, at) + after;
}

int32_t HuxString::SetInputFormat(const char* text) {
  // Checked before StoreText, which would otherwise create an object that the setter refuses and
  // nobody owns. The list below is a copy, so text may point into the current input format.
  if (osHandle != nullptr) return kRefused;
  std::string list = HeadInputList(text != nullptr ? text : "", OutputFormat());
  return StoreText(inputFormatData, list.c_str(),
                   [this](HuxStringData* data) { return SetInputFormatData(data); });
}

int32_t HuxString::SetOutputFormat(const char* text) {
  if (osHandle != nullptr) return kRefused;
  int32_t answer = StoreText(outputFormatData, text,
                             [this](HuxStringData* data) { return SetOutputFormatData(data); });
  // The input list is given again so that the output format heads it.
  std::string list = inputFormatData != nullptr ? InputFormat() : OutputFormat();
  // An earlier output format stays in the list as a plain line: "A\nB" becomes "C\nA\nB" when C is
  // set. With no input list the output format stands in for it, is found at 0 and is not doubled.
  SetInputFormat(list.c_str());
  return answer;
}

int32_t HuxString::SetRange(const char* text) {
  // No window check here, unlike the formats: the range does not shape the native control and may
  // change while it exists.
  return StoreText(rangeData, text, [this](HuxStringData* data) { return SetRangeData(data); });
}
