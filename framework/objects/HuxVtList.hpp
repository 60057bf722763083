// A vertical list: a list box showing its items one under the other.
//
// A temporary list inside a window (the list a combo box embeds) answers
// its parent's drag flags, so that the combo box decides for its items.
//
// Files: HuxVtList.cpp (construction, drag answers, palette, record); native
// half framework/platform/HuxVtList.cpp.
#pragma once

#include <cstdint>

#include "objects/HuxListBox.hpp"

class HuxVtList : public HuxListBox {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxVtList);

 public:
  static const HuxPaletteMapStruct paletteMap[];

  HuxVtList(int32_t left, int32_t top, int32_t width, int32_t height);
  HuxVtList(const HuxVtList& source);
  HuxVtList& operator=(const HuxVtList&) = delete;

  HuxWindowObject* Duplicate() const override;
  uint8_t IsCopyDraggable() override;
  uint8_t IsDraggable() override;
  uint8_t IsLinkDraggable() override;
  uint8_t IsMoveDraggable() override;
  const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state) override;

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void FinishReading(HuxObjectPersistence* persistence);

 private:
  // A temporary list with a parent gives the parent's answer, any other
  // its own.
  uint8_t DragAnswer(uint8_t (HuxWindowObject::*ask)(), uint8_t own);

  // Native half: framework/platform/HuxVtList.cpp; the headless stand-in's
  // framework/platform/headless/HuxListWindows.cpp.
 public:
  HUX_DECLARE_LIST_NATIVE_HALF();
  uint8_t SetAutomaticUpdate(uint8_t flag) override;
  int32_t Navigate(HuxEventStruct& event) override;
  int32_t Scroll(HuxEventStruct& event) override;
};
