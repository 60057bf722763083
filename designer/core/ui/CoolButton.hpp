// The tool-bar button of the designer's own windows: a framework button
// drawn flat, with only a one-pixel outline in its background colour, until
// the pointer is over it; then it shows its raised edge (sunken while
// pressed). It is a persistent class of its own, "CoolButton" (3999), whose
// record is the button's stored under that class; the start-up registers
// it with the persistence that reads the designer's windows.
#pragma once

#include <cstdint>

#include "objects/HuxButton.hpp"

class CoolButton : public HuxButton {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(CoolButton);

 public:
  uint8_t pointerOver = 0;  // 1 while the pointer is over the button

  // A button of type 0 over the data objects (shared, not copied), not
  // bordered, depth 1, drawn by the framework rather than the system.
  CoolButton(int32_t left, int32_t top, int32_t width, int32_t height, HuxStringData* text,
             HuxBitmapData* bitmap);
  // The button's copy; the pointer is not over the copy.
  CoolButton(const CoolButton& source);
  CoolButton& operator=(const CoolButton&) = delete;

  // The pointer entering or leaving changes the edge drawn; the rest is the
  // button's.
  int32_t HandleEvent(HuxEventStruct& event) override;
  // Disabled, the picture shows greyed, as a disabled tool-bar button's:
  // its lines dark grey, over a white copy one pixel down and right.
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  HuxWindowObject* Duplicate() const override;
  // With the pointer over it, the button's edge; otherwise the region's
  // outline in the background palette (type 2, state 0), so that the edge
  // disappears into the background. The region shrinks as the edge would
  // shrink it, so the face stays where it is. Answers 0.
  int32_t DrawShadow(HuxRegionStruct& region, int32_t depth, int32_t code) override;

 private:
  // Draws the edge again for the pointer's new place, when the button is on
  // the screen.
  void RedrawShadow();
};
