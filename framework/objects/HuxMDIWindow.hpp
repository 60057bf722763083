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
// The MDI requests: a parent tiles, cascades and activates the next child
// and passes restore, minimize and maximize to its current child; a child
// does those three to itself. A close names the child to close and is
// addressed to that child's own parent, which closes only a child of its
// own, and only once its closing query agrees.
//
// Files: HuxMDIWindow.cpp (settings, palette, styles), HuxMDIWindowEvents.cpp
// (requests, order, focus), HuxMDIWindowRecord.cpp (the stored record).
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

  int32_t HandleEvent(HuxEventStruct& event) override;
  // A parent puts a new child (no position, not a support object) first.
  HuxWindowObject* Add(HuxWindowObject* object, HuxWindowObject* position = nullptr) override;
  uint8_t SetMaximized(uint8_t flag) override;
  // A child of a parent gaining the focus becomes the active child.
  HuxWindowObject* NotifyFocus(HuxWindowObject* object, uint8_t gaining) override;
  // Keyboard navigation is the system's: -2.
  int32_t Navigate(HuxEventStruct& event) override;
  void MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) override;
  // S_MDI_CLOSE for this child, addressed to its parent (the window
  // manager hands it to that window whichever is in front).
  HuxEventStruct CloseRequest();
  // The window a close event closes here: the child it names, or the first
  // child when it names none; null when it names an object that is not a
  // child window of this one.
  HuxWindow* WindowToClose(const HuxEventStruct& event);

  HuxWindowObject* Duplicate() const override;
  HuxWindowObject* GetRootWindow() override;
  const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state) override;

  uint8_t SetAcceptDrop(uint8_t flag) override;
  int32_t SetSelectionType(int32_t type) override;
  // Parent and child alike (the header's list).
  HUX_PIN_SETTINGS(HuxWindow, {HuxSetting::bordered, 0}, {HuxSetting::disabled, 0}, {HuxSetting::noncurrent, 0},
                   {HuxSetting::parentPalette, 0}, {HuxSetting::regionType, 0}, {HuxSetting::temporary, 0})

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);

 public:
  // What a window asks the system's MDI client of its parent (a child's,
  // or its own for a parent) about a child's outer window.
  enum class ClientRequest : int32_t { kTile, kCascade, kNext, kRestore, kMaximize, kActivate, kDestroy };

  // Native half: framework/platform/HuxMDIWindow.cpp (the frame with its
  // MDI client, the child frames and their window procedures); headless
  // framework/platform/headless/HuxMDIWindow.cpp.

  // A parent: the frame with the system's MDI client inside it, the client
  // the native handle. A child: made by its parent's client, with a client
  // window of the framework's inside it.
  HuxNativeHandle CreateOSWindow() override;
  // Activation and scrolling go to the native window's class procedure
  // (the MDI client scrolls itself); the rest as any window's.
  int32_t HandleOSEvent(HuxEventStruct& event) override;

  // The request sent to the MDI client (a native handle) about the child's
  // outer window (null for tile and cascade).
  static void SendToClient(HuxNativeHandle client, ClientRequest request, HuxNativeHandle child);

 private:
  // The request to the client of this parent, or of this child's parent;
  // nothing while the client or the named child has no native window.
  void AskClient(ClientRequest request, HuxWindowObject* child);
  int32_t CloseChild(HuxEventStruct& event);
  // A child's restore, minimize or maximize request.
  void ChangeShowState(int32_t request);
  int32_t AttachNativeWindows(HuxEventStruct& event);
  int32_t ReleaseChildWindow(HuxEventStruct& event);
  // The parent's current child, null when it has none.
  HuxWindowObject* CurrentChild();
};

// The styles of an MDI window's native frame (frameStyle) and of the window
// inside it (clientStyle), from its support objects without a native window
// of their own: the decorations give the frame's caption, boxes and border,
// the scroll bars the client's. A bordered window without a frame border gets
// a client edge inside a parent, else a plain border; a top-level window
// without a caption pops up. frameNeeded is always set: both kinds have a
// frame of their own.
HuxFrameStyles HuxComputeMDIStyles(HuxMDIWindow& window);
