// A horizontal list: a list box whose items lie side by side in cells of
// one size (cellWidth by cellHeight, in the list's coordinate type). The
// cell size is fixed once the native window exists.
//
// Files: HuxHzList.cpp (construction, cells, palette, record); native half
// framework/platform/HuxHzList.cpp.
#pragma once

#include <cstdint>

#include "objects/HuxListBox.hpp"

class HuxHzList : public HuxListBox {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxHzList);

 public:
  int32_t cellWidth = 0;
  int32_t cellHeight = 0;

  static const HuxPaletteMapStruct paletteMap[];

  HuxHzList(int32_t left, int32_t top, int32_t width, int32_t height, int32_t cellWidth, int32_t cellHeight);
  HuxHzList(const HuxHzList& source);
  HuxHzList& operator=(const HuxHzList&) = delete;

  // Only while there is no native window; answer the size in force.
  virtual int32_t SetCellHeight(int32_t value);
  virtual int32_t SetCellWidth(int32_t value);

  HuxWindowObject* Duplicate() const override;
  const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state) override;

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void FinishReading(HuxObjectPersistence* persistence);

  // Native half: framework/platform/HuxHzList.cpp; the headless stand-in's
  // framework/platform/headless/HuxListWindows.cpp.
 public:
  HUX_DECLARE_LIST_NATIVE_HALF();
  uint8_t SetAutomaticUpdate(uint8_t flag) override;
  int32_t Navigate(HuxEventStruct& event) override;
  int32_t Scroll(HuxEventStruct& event) override;
};
