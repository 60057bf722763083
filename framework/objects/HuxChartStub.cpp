// The chart placeholder: its settings, its drawing and its stored record.
#include "objects/HuxChartStub.hpp"

#include <cstdlib>
#include <string>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "foundation/HuxStrings.hpp"
#include "objects/HuxDisplay.hpp"

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxChartStub, HuxWindowObject, 30, "HuxChart", 2)

namespace {
constexpr uint16_t kXMarksBit = 0x1;
constexpr uint16_t kYMarksBit = 0x2;
constexpr char kLabel[] = "HuxChart";

// An owned copy of the text in place of the stored one, unless it is the
// stored one itself.
const char* Replace(char*& stored, const char* text) {
  // Handing back the stored pointer skips the free below, so a caller that passes in what a getter
  // gave it keeps a valid pointer.
  if (text == stored) return stored;
  // The copy is made before the old text is freed, because text may point into the stored one, for
  // example at its fourth character.
  char* copy = DuplicateString(text);
  std::free(stored);
  stored = copy;
  return stored;
}

const char* OrEmpty(const char* text) { return text != nullptr ? text : ""; }
}  // namespace

HuxChartStub::HuxChartStub(int32_t left, int32_t top, int32_t width, int32_t height, int32_t type, int32_t index)
    : HuxWindowObject(left, top, width, height) {
  noncurrent = 1;
  SetOSDraw(0);
  SetChartType(type);
  SetIndexType(index);
}

// The three text pointers start out null here, so each setter frees nothing and makes a fresh
// copy. Source and copy never share a text, which matters because each destructor frees its own.
HuxChartStub::HuxChartStub(const HuxChartStub& source) : HuxWindowObject(source) {
  SetAxisColor(source.axisColor, source.axisMonochromeColor);
  SetChartType(source.chartType);
  SetIndexType(source.indexType);
  SetXAxisMarks(source.xAxisMarks);
  SetYAxisMarks(source.yAxisMarks);
  // A text the source lacks is skipped, and the member's null initialiser stands for it.
  if (source.chartTitle != nullptr) SetChartTitle(source.chartTitle);
  if (source.xAxisText != nullptr) SetXAxisText(source.xAxisText);
  if (source.yAxisText != nullptr) SetYAxisText(source.yAxisText);
}

HuxChartStub::~HuxChartStub() {
  std::free(chartTitle);
  std::free(xAxisText);
  std::free(yAxisText);
}

HuxWindowObject* HuxChartStub::Duplicate() const { return new HuxChartStub(*this); }

uint8_t HuxChartStub::SetAxisColor(uint8_t color, uint8_t monochrome) {
  axisMonochromeColor = monochrome;
  return axisColor = color;
}

uint8_t HuxChartStub::GetAxisColor(uint8_t* monochrome) const {
  if (monochrome != nullptr) *monochrome = axisMonochromeColor;
  return axisColor;
}

int32_t HuxChartStub::SetChartType(int32_t type) { return chartType = type; }
int32_t HuxChartStub::SetIndexType(int32_t type) { return indexType = type; }
uint8_t HuxChartStub::SetXAxisMarks(uint8_t flag) { return xAxisMarks = flag; }
uint8_t HuxChartStub::SetYAxisMarks(uint8_t flag) { return yAxisMarks = flag; }
const char* HuxChartStub::SetChartTitle(const char* text) { return Replace(chartTitle, text); }
const char* HuxChartStub::SetXAxisText(const char* text) { return Replace(xAxisText, text); }
const char* HuxChartStub::SetYAxisText(const char* text) { return Replace(yAxisText, text); }

int32_t HuxChartStub::Draw(HuxEventStruct& event, int32_t code) {
  // BeginDraw and FinishDraw stay paired even when there is no global display; only the frame and
  // label depend on one.
  HuxRegionStruct area = BeginDraw();
  DrawBackground(area, code);
  if (HuxDisplay* display = globalDisplay) {
    display->SetLineStyle(1);
    display->SetForegroundColor(axisColor);
    display->DrawRectangle(area.left, area.top, area.right, area.bottom, 1, 0);
    display->SetFont(1);
    display->DrawText(area.left, area.top, area.right, area.bottom, kLabel, -1, 2, 2, -1, 0);
  }
  FinishDraw();
  return event.type;
}

void HuxChartStub::WriteRecord(HuxFile& stream, HuxObjectPersistence&) {
  // Bit 0 holds the x marks and bit 1 the y marks: both on gives 3, y alone gives 2. Any nonzero
  // mark value sets its bit.
  uint16_t flags = 0;
  if (xAxisMarks) flags |= kXMarksBit;
  if (yAxisMarks) flags |= kYMarksBit;
  // The colours go out as signed bytes, and ReadRecord casts them back, so colour 200 is stored as
  // -56 and returns as 200.
  stream.Write(static_cast<int8_t>(axisColor));
  stream.Write(static_cast<int8_t>(axisMonochromeColor));
  stream.Write(chartType);
  stream.Write(indexType);
  stream.Write(flags);
  // A null text is written as an empty one, so the record does not keep the difference: after a
  // reload the title is "" and no longer null.
  stream.Write(OrEmpty(chartTitle));
  stream.Write(OrEmpty(xAxisText));
  stream.Write(OrEmpty(yAxisText));
}

// The record is read whole before any setting takes it; the texts are read
// whole whatever their length, and an empty one becomes an empty text.
void HuxChartStub::ReadRecord(HuxFile& stream, HuxObjectPersistence&) {
  int8_t color = 0;
  int8_t monochrome = 0;
  int32_t type = 0;
  int32_t index = 0;
  uint16_t flags = 0;
  std::string title;
  std::string xText;
  std::string yText;
  HuxRecordReader record(stream);
  // The order and the integer widths must match WriteRecord field for field, since the values are
  // read by position; a new field has to be added to both at the same place.
  record.Read(color).Read(monochrome).Read(type).Read(index).Read(flags).Text(title).Text(xText).Text(yText);
  if (!record.Finish(*this)) return;
  SetAxisColor(static_cast<uint8_t>(color), static_cast<uint8_t>(monochrome));
  SetChartType(type);
  SetIndexType(index);
  // The comparison turns a masked bit into 0 or 1: flags of 2 give x marks 0 and y marks 1, where
  // the bare mask would store 2.
  SetXAxisMarks((flags & kXMarksBit) != 0);
  SetYAxisMarks((flags & kYMarksBit) != 0);
  // The setters copy the text, so the local strings may go when this method returns.
  SetChartTitle(title.c_str());
  SetXAxisText(xText.c_str());
  SetYAxisText(yText.c_str());
}
