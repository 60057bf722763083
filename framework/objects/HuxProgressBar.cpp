// The progress bar: its scroll data, its settings and palette, and its
// stored record. Drawing is in HuxProgressBarDraw.cpp.
#include "objects/HuxProgressBar.hpp"

#include <string>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "foundation/HuxScrollData.hpp"
#include "objects/HuxPaletteRows.hpp"

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxProgressBar, HuxWindowObject, 1012, "HuxProgressBar", 2)

namespace {
constexpr int16_t kBackgroundType = 2;
constexpr int16_t kTextType = 8;
constexpr int16_t kTextState = 32;

// Stands in wherever a bar is given no data, so the constructor and ReadRecord both leave it with
// an object to observe.
HuxScrollData* EmptyScrollData() { return new HuxScrollData(0, 0, 0, 1, 1); }
}  // namespace

// White where the bar is empty, blue where it is filled.
const HuxPaletteMapStruct HuxProgressBar::paletteMap[] = {
    {kBackgroundType, 0, HuxPaletteRow(15, 15, 2, 2)},
    {kTextType, 0, HuxPaletteRow(1, 1, 0, 0)},
    {0, 0, HuxPaletteStruct()},
};

HuxProgressBar::HuxProgressBar(int32_t left, int32_t top, int32_t width, int32_t height, HuxScrollData* data)
    : HuxWindowObject(left, top, width, height) {
  osDraw = 0;
  noncurrent = 1;
  SetScrollData(data != nullptr ? data : EmptyScrollData());
}

HuxProgressBar::HuxProgressBar(const HuxProgressBar& source)
    : HuxWindowObject(source),
      textStyle(source.textStyle),
      barDirection(source.barDirection),
      barStyle(source.barStyle) {
  HuxScrollData* data = source.scrollData;
  // Destroyable data is duplicated, so the two bars change independently. Other data is shared,
  // and both bars then observe the same object.
  if (data != nullptr && data->destroyable) data = static_cast<HuxScrollData*>(data->Duplicate());
  SetScrollData(data);
}

// Setting null stops the observation and lets the data go if nothing else uses it.
HuxProgressBar::~HuxProgressBar() { SetScrollData(nullptr); }

HuxWindowObject* HuxProgressBar::Duplicate() const { return new HuxProgressBar(*this); }

int32_t HuxProgressBar::SetScrollData(HuxScrollData* data) {
  HuxScrollData* old = scrollData;
  if (old != nullptr) {
    // The bar must stop observing before DeleteIfUnused, or it could still count as a user of the
    // data. Setting the same data again skips the deletion, since the pointer is about to be
    // observed once more.
    old->RemoveObserver(this, ScrollDataChanged);
    if (old != data) HuxData::DeleteIfUnused(old);
  }
  scrollData = data;
  if (data != nullptr) data->AddObserver(this, ScrollDataChanged, 3);
  return 0;
}

// The static callback given to AddObserver; object is the bar that registered itself. Kind 2
// redisplays the bar, kind 1 answers 0 without doing anything, and other kinds answer 1.
int32_t HuxProgressBar::ScrollDataChanged(void* object, int32_t kind) {
  if (kind == 2) return static_cast<HuxProgressBar*>(object)->UpdateScrollData();
  return kind == 1 ? 0 : 1;
}

int32_t HuxProgressBar::UpdateScrollData() {
  SendSelf(S_REDISPLAY_DATA);
  return 0;
}

int32_t HuxProgressBar::SetTextStyle(int32_t style) { return SetNativeSetting(textStyle, style); }

int32_t HuxProgressBar::SetDirection(int32_t direction) { return SetNativeSetting(barDirection, direction); }

int32_t HuxProgressBar::SetBarStyle(int32_t style) { return SetNativeSetting(barStyle, style); }

const HuxPaletteStruct* HuxProgressBar::MapPalette(uint16_t type, uint16_t state) {
  // The bar's own rows take precedence; types and states they do not cover go to the base class.
  if (const HuxPaletteStruct* own = SearchPaletteMap(paletteMap, type, state)) return own;
  return HuxWindowObject::MapPalette(type, state);
}

int8_t HuxProgressBar::SetBackgroundColor(int8_t color, int8_t monochrome) {
  // Foreground and background get the same colour, so the empty part is one solid colour whatever
  // the fill pattern of its row.
  HuxChangePaletteRow(*this, kBackgroundType, 0, [&](HuxPaletteStruct& p) {
    p.colorForeground = p.colorBackground = color;
    p.monoForeground = p.monoBackground = monochrome;
  });
  return color;
}

int8_t HuxProgressBar::SetTextColor(int8_t color, int8_t monochrome) {
  HuxChangePaletteRow(*this, kTextType, kTextState, [&](HuxPaletteStruct& p) {
    p.colorForeground = p.colorBackground = color;
    p.monoForeground = p.monoBackground = monochrome;
  });
  return color;
}

int8_t HuxProgressBar::SetFont(int8_t font) {
  // The font goes to the same two rows that SetBackgroundColor and SetTextColor change, so both
  // parts of the bar use one font.
  HuxChangePaletteRow(*this, kBackgroundType, 0, [&](HuxPaletteStruct& p) { p.font = font; });
  HuxChangePaletteRow(*this, kTextType, kTextState, [&](HuxPaletteStruct& p) { p.font = font; });
  return font;
}

void HuxProgressBar::WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  // Four bits each, direction lowest: direction 1, bar style 2 and text style 3 give 0x0321.
  // Values must stay within 0 to 15, since higher bits are cut off.
  uint16_t styles = static_cast<uint16_t>((barDirection & 0xF) | ((barStyle & 0xF) << 4) | ((textStyle & 0xF) << 8));
  stream.Write(styles);
  const char* name = scrollData != nullptr && scrollData->stringID != nullptr ? scrollData->stringID : "";
  stream.Write(name);
  // The scroll data writes itself through the persistence after the bar's own fields, and only if
  // those were written without error.
  if (stream.error == 0 && scrollData != nullptr) scrollData->Write(&persistence);
}

// A scroll-data name longer than a stored bar may give is refused, with the
// rest of the record: the bar keeps an empty scroll data.
void HuxProgressBar::ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  uint16_t styles = 0;
  std::string name;
  HuxRecordReader record(stream);
  record.Read(styles).Text(name);
  // Checked before any member is assigned, so a refused record leaves the direction and styles as
  // they were.
  if (!record.Check(name.size() <= maximumDataName).Complete()) {
    SetError(HUX_FILE_ERROR_READ);
    SetScrollData(EmptyScrollData());
    return;
  }
  // Undoes the packing in WriteRecord: 0x0321 gives direction 1, bar style 2 and text style 3.
  barDirection = styles & 0xF;
  barStyle = (styles >> 4) & 0xF;
  textStyle = (styles >> 8) & 0xF;
  // A name makes the scroll data read itself from the same persistence. SetScrollData also
  // releases the data the bar held until now.
  SetScrollData(name.empty() ? EmptyScrollData() : new HuxScrollData(name.c_str(), &persistence));
}
