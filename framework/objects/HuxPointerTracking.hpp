// Where the pointer lies on an object in edit mode, and the move-or-size
// outline that follows it. The pointer's image and the edges a press moves
// use one rule, so the image shown is the edge that moves: within 4 pixels
// of an edge (x < 4, x >= width - 4; left and top win).
//
// HuxMoveSizeTracker is the state of TrackMoveSize's loop; the caller runs
// the loop (getting events, drawing the outline with exclusive-or frames,
// handing other events to the window manager) and tells the tracker.
#pragma once

#include <cstdint>

#include "foundation/HuxEvent.hpp"
#include "foundation/HuxRegion.hpp"

constexpr uint8_t HUX_EDGE_LEFT = 1;
constexpr uint8_t HUX_EDGE_RIGHT = 2;
constexpr uint8_t HUX_EDGE_TOP = 4;
constexpr uint8_t HUX_EDGE_BOTTOM = 8;
constexpr uint8_t HUX_EDGE_ALL = 15;

// The edges a point (pixels from the object's top-left) lies on, in an
// object width by height pixels.
uint8_t HuxEdgesAt(int32_t x, int32_t y, int32_t width, int32_t height);
// The mouse image for the point: a corner, an edge, or -3204 (move) inside.
int32_t HuxPointerZone(int32_t x, int32_t y, int32_t width, int32_t height);
// The edges a press moves: the ones it lies on, or all four (a move).
uint8_t HuxMovingEdges(int32_t x, int32_t y, int32_t width, int32_t height);

class HuxMoveSizeTracker {
 public:
  enum class Action {
    None,        // nothing to draw
    Redraw,      // remove the previous outline and draw the current one
    Repaint,     // remove the outline, let the window manager paint, draw it again
    PassOn,      // the window manager handles the event
    End,         // the loop ends; remove the outline
  };

  // The press (pixels relative to the native window), the object's region
  // in pixels, the starting outline (pixels of the native window's client
  // area) and the object's coordinate type, to which moves snap.
  HuxMoveSizeTracker(const HuxPositionStruct& press, const HuxRegionStruct& region,
                     const HuxRegionStruct& outline, int32_t coordinateType);

  // One event of the loop with its mapped code; for pointer events the
  // pointer relative to the native window.
  Action Feed(const HuxEventStruct& event, int32_t mapped, const HuxPositionStruct& pointer);
  // What the window manager answered for an event passed on: S_EXIT and -3
  // end the loop and become its answer.
  Action Answered(int32_t answer);

  bool Finished() const { return finished_; }
  uint8_t Edges() const { return edges_; }
  const HuxRegionStruct& Outline() const { return outline_; }
  const HuxRegionStruct& PreviousOutline() const { return previous_; }
  // The object's region with each edge moved as the outline's did.
  HuxRegionStruct NewRegion() const;
  // The last mapped code, or the window manager's S_EXIT or -3.
  int32_t Answer() const { return answer_; }

 private:
  Action Follow(const HuxPositionStruct& pointer);

  HuxPositionStruct press_;
  HuxRegionStruct region_;
  HuxRegionStruct start_;
  HuxRegionStruct outline_;
  HuxRegionStruct previous_;
  int32_t coordinateType_;
  uint8_t edges_;
  bool finished_ = false;
  int32_t answer_ = 0;
};
