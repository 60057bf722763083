// A window of a multiple-document interface: the parent (mdiType 0), a
// top-level window whose client area holds the child windows, or one of
// those children (mdiType 1). Either is the top-level window of the objects
// it holds: their numbering, focus and default buttons stop at it.
//
// A parent takes no drop and keeps single selection; a child stores both as
// any window. Border, disabled, non-current, parent palette, region type and
// temporary are pinned off (inside) for both. The background of a parent is
// the system's workspace colour, a child's the button face.
//
// HuxComputeMDIStyles gives the styles of the native frame and of its
// client window (the system's MDI client for a parent, the framework's
// client window inside the MDI child frame for a child).
//
// Files: HuxMDIWindow.cpp (settings, palette, styles), HuxMDIWindowRecord.cpp
// (the stored record).
#pragma once

#include <cstdint>

#include "objects/HuxFrameStyles.hpp"
#include "objects/HuxWindow.hpp"

class HuxMDIWindow : public HuxWindow {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxMDIWindow);

 public:
  static constexpr int32_t kParent = 0;
  static constexpr int32_t kChild = 1;
  // The MDI requests: a child closes after its closing query, maximizes,
  // minimizes and restores itself; a parent activates the next child,
  // cascades and tiles them.
  static constexpr int32_t kClose = -501;
  static constexpr int32_t kMaximize = -502;
  static constexpr int32_t kMinimize = -503;
  static constexpr int32_t kRestore = -504;
  static constexpr int32_t kNextWindow = -505;
  static constexpr int32_t kCascadeWindows = -508;
  static constexpr int32_t kTileWindows = -509;

  static const HuxPaletteMapStruct mdiPaletteMap[];

  int32_t mdiType = kParent;  // only its low 4 bits are stored

  HuxMDIWindow(int32_t left, int32_t top, int32_t width, int32_t height, int32_t type);
  HuxMDIWindow(const HuxMDIWindow& source) = default;
  HuxMDIWindow& operator=(const HuxMDIWindow&) = delete;

  bool IsChild() const { return mdiType == kChild; }

  HuxWindowObject* Duplicate() const override;
  HuxWindowObject* GetRootWindow() override;
  const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state) override;

  uint8_t SetAcceptDrop(uint8_t flag) override;
  int32_t SetSelectionType(int32_t type) override;
  uint8_t SetBordered(uint8_t flag) override;
  uint8_t SetDisabled(uint8_t flag) override;
  uint8_t SetNoncurrent(uint8_t flag) override;
  uint8_t SetParentPalette(uint8_t flag) override;
  int32_t SetRegionType(int32_t type) override;
  uint8_t SetTemporary(uint8_t flag) override;

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);

  // Native half: none of its own yet; the native windows are any window's.
};

// The styles of an MDI window's native frame (frameStyle) and of the window
// inside it (clientStyle), from its support objects without a native window
// of their own: the decorations give the frame's caption, boxes and border,
// the scroll bars the client's. A bordered window without a frame border gets
// a client edge inside a parent, else a plain border; a top-level window
// without a caption pops up. frameNeeded is always set: both kinds have a
// frame of their own.
HuxFrameStyles HuxComputeMDIStyles(HuxMDIWindow& window);
