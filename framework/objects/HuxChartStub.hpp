// The chart placeholder: keeps and stores a chart's settings (type, index
// type, axis colours and marks, title and axis texts) and draws only a
// framed label "HuxChart". It is stored under the class name "HuxChart",
// and HuxChart names the class too, as the rows of a class table write it.
//
// The framework draws it on every platform. It never takes the focus,
// drags, drops or changes, and is never disabled.
#pragma once

#include <cstdint>

#include "objects/HuxWindowObject.hpp"

class HuxChartStub : public HuxWindowObject {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxChartStub);

 public:
  // Chart types.
  static constexpr int32_t kBase = 1999;
  static constexpr int32_t kPie2D = 2110;
  static constexpr int32_t kBar2D = 3110;
  static constexpr int32_t kColumn2D = 3210;
  static constexpr int32_t kStack2D = 3310;
  static constexpr int32_t kPoints2D = 3410;
  static constexpr int32_t kLine2D = 3510;
  static constexpr int32_t kArea2D = 3610;
  // Index types.
  static constexpr int32_t kNatural = 2001;
  static constexpr int32_t kInteger = 2002;

  uint8_t axisColor = 0;  // colour index of the frame and axes
  uint8_t axisMonochromeColor = 0;
  int32_t chartType = kBase;
  int32_t indexType = kNatural;
  uint8_t xAxisMarks = 1;
  uint8_t yAxisMarks = 1;
  char* chartTitle = nullptr;  // owned texts, null for none
  char* xAxisText = nullptr;
  char* yAxisText = nullptr;

  // The region in cells; noncurrent, drawn by the framework.
  HuxChartStub(int32_t left, int32_t top, int32_t width, int32_t height, int32_t type, int32_t index);
  // Every setting, each through its setter.
  HuxChartStub(const HuxChartStub& source);
  HuxChartStub& operator=(const HuxChartStub&) = delete;
  ~HuxChartStub() override;

  virtual uint8_t SetAxisColor(uint8_t color, uint8_t monochrome);
  // The colour; the monochrome one through the pointer when given.
  uint8_t GetAxisColor(uint8_t* monochrome = nullptr) const;
  virtual int32_t SetChartType(int32_t type);
  virtual int32_t SetIndexType(int32_t type);
  virtual uint8_t SetXAxisMarks(uint8_t flag);
  virtual uint8_t SetYAxisMarks(uint8_t flag);
  // An owned copy of the text (or null) in place of the old one; the stored
  // pointer itself changes nothing. Each answers the stored text.
  virtual const char* SetChartTitle(const char* text);
  virtual const char* SetXAxisText(const char* text);
  virtual const char* SetYAxisText(const char* text);
  int32_t GetChartType() const { return chartType; }
  int32_t GetIndexType() const { return indexType; }
  uint8_t GetXAxisMarks() const { return xAxisMarks; }
  uint8_t GetYAxisMarks() const { return yAxisMarks; }
  const char* GetChartTitle() const { return chartTitle; }
  const char* GetXAxisText() const { return xAxisText; }
  const char* GetYAxisText() const { return yAxisText; }

  HuxWindowObject* Duplicate() const override;
  // The background, a frame in the axis colour and "HuxChart" centred.
  int32_t Draw(HuxEventStruct& event, int32_t code) override;

  // A placeholder takes no drop, drag, focus, change or help context, and
  // is never disabled.
  HUX_PIN_SETTINGS(HuxWindowObject, {HuxSetting::acceptDrop, 0}, {HuxSetting::changed, 0},
                   {HuxSetting::copyDraggable, 0}, {HuxSetting::disabled, 0}, {HuxSetting::focus, 0},
                   {HuxSetting::linkDraggable, 0}, {HuxSetting::moveDraggable, 0}, {HuxSetting::noncurrent, 1},
                   {HuxSetting::helpContext, 0})

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
};

using HuxChart = HuxChartStub;
