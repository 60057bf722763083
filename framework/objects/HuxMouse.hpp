// The mouse device: the pointer's visibility, position and image. It owns
// the table of pointer images every window object selects by code.
#pragma once

#include <cstdint>

#include "foundation/HuxDevice.hpp"
#include "foundation/HuxMouseData.hpp"

class HuxMouse : public HuxDevice {
  HUX_DECLARE_CLASS();

 public:
  // The pointer images, null-ended, each with its code as numberID; null
  // until the first mouse device is made. It lives until the program ends.
  static HuxMouseData** mouseImageTable;

  int32_t imageCode;  // the current mouse image code

  // Builds the image table when there is none yet.
  HuxMouse(int32_t state, int32_t imageCode);
  // Leaves the table alone: the other mice and the program still use it.
  ~HuxMouse() override;

  int32_t HandleEvent(HuxEventStruct& event) override;
  void Poll() override;
  // Stores the code without changing the pointer; answers it.
  virtual int32_t SetImage(int32_t code);

  // Only when there is no table yet; registers its release with the
  // internationalisation reset list, which frees it at the program's end.
  static void BuildMouseImageTable();
  // Nothing unless the flag's low bit is set and the table exists.
  static void FreeMouseImageTable(uint8_t flag);
  // The row of a code, or null when the code has none.
  static HuxMouseData* FindMouseImage(int32_t code);
};
