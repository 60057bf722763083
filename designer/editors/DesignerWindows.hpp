// The designed window and the designed window object.
//
// DesignerWindow is the top-level window the developer lays objects into
// (and a child window inside one). While its native window exists it is
// moved and sized freely: its live settings hold the design-time values
// (sizeable, destroyable, moveable; not locked, modal, maximized, minimized
// or temporary) and designedSettings the values the developer designed,
// which go back into the live settings when the native window goes and for
// the length of every write. It accepts the classes of windowChildren, keeps
// the decorations in their order, keeps a compare-function name, and shows
// a notebook's tab text when it is a notebook's page.
//
// DesignerWindowObject is the bare window object as a placeholder: a leaf
// with the common settings only, a designed object even in test mode, and
// keys it does not map reach the framework's window object.
#pragma once

#include <cstdint>
#include <tuple>

#include "editors/DesignerSkeleton.hpp"
#include "objects/HuxWindow.hpp"

class DesignerWindow;
class DesignerWindowObject;

// The classes a designed window accepts, ended by -1: fields, buttons,
// bars, menus, lists, prompts, groups, icons, notebooks, tables, child
// windows, images, charts, the decorations, scrolled windows and window
// objects (25 and 26 name no class).
extern const int16_t windowChildren[];
// The designed window's tables and property routes.
extern const PropertyDescriptor* const designerWindowTables[];
extern const PropertyRoute designerWindowRoutes[];
// The window object's: the common rows only.
extern const PropertyDescriptor* const designerWindowObjectTables[];
extern const PropertyRoute designerWindowObjectRoutes[];

struct DesignerWindowRow {
  using Framework = HuxWindow;
  using Twin = DesignerWindow;
  static constexpr const int16_t* allowedChildren = windowChildren;
  static constexpr bool plainInTestMode = true;
  static constexpr bool keepsCompareName = true;
  static constexpr bool dropsKeyboard = false;
  static constexpr const PropertyDescriptor* const* tables = designerWindowTables;
  static constexpr const PropertyRoute* routes = designerWindowRoutes;
  static auto Defaults() { return std::make_tuple(0, 0, 40, 5); }
};

struct DesignerWindowObjectRow {
  using Framework = HuxWindowObject;
  using Twin = DesignerWindowObject;
  static constexpr const int16_t* allowedChildren = nullptr;
  static constexpr bool plainInTestMode = false;
  static constexpr bool keepsCompareName = false;
  static constexpr bool dropsKeyboard = false;
  static constexpr const PropertyDescriptor* const* tables = designerWindowObjectTables;
  static constexpr const PropertyRoute* routes = designerWindowObjectRoutes;
  static auto Defaults() { return std::make_tuple(0, 0, 15, 1); }
};

// The eight window settings a designed window keeps aside, in this order:
// sizeable, destroyable, locked, moveable, modal, maximized, minimized,
// temporary.
struct DesignedSettings {
  static constexpr int kCount = 8;
  static uint8_t HuxWindow::*const fields[kCount];
  static const uint8_t designTime[kCount];

  uint8_t values[kCount] = {};
  // Set while the live settings hold the design-time values.
  bool designTimeLive = false;

  // The window's live settings are the designed ones.
  void TakeFrom(const HuxWindow& window);
  // The designed values aside, the design-time values live; nothing when
  // they are live already.
  void ShowDesignTime(HuxWindow& window);
  // The designed values live again; nothing when they are live already.
  void ShowDesigned(HuxWindow& window);
  // The designed value of the setting, whichever values are live.
  uint8_t Designed(const HuxWindow& window, int index) const;
  // While the design-time values are live the designed value is set aside
  // (and the live one stays); false, with nothing done, otherwise.
  bool SetDesigned(int index, uint8_t value);
};

class DesignerWindow : public DesignerSkeleton<HuxWindow, DesignerWindowRow> {
 public:
  using Skeleton = DesignerSkeleton<HuxWindow, DesignerWindowRow>;

  DesignedSettings designedSettings;

  // A window of that region (cells) named by its class and a time stamp,
  // framed by a border, the maximize, minimize and system buttons and the
  // title "Edit Window".
  DesignerWindow(int32_t left, int32_t top, int32_t width, int32_t height);
  // A copy holding the source's designed values, live.
  DesignerWindow(const DesignerWindow& source);
  // Read; its title's text has no maximum length.
  DesignerWindow(const char* name, HuxObjectPersistence* persistence);

  // Always the designed values, also while the design-time ones are live:
  // the undo and backup copies taken of a shown window are written too.
  int32_t Write(HuxObjectPersistence* persistence) override;

  int32_t Route(HuxEventStruct& event, int32_t code);
  // The rows a designed window answers itself: the Text row of a
  // notebook's page, and the window rows it keeps aside (the designed
  // settings, the compare-function name, the decorations of a page).
  static void TextProperty(HuxWindowObject& object, HuxEventStruct& event);
  static void WindowProperty(HuxWindowObject& object, HuxEventStruct& event);
};

class DesignerWindowObject : public DesignerSkeleton<HuxWindowObject, DesignerWindowObjectRow> {
 public:
  using Skeleton = DesignerSkeleton<HuxWindowObject, DesignerWindowObjectRow>;

  // An object of that region (cells) named by its class and a time stamp.
  DesignerWindowObject(int32_t left, int32_t top, int32_t width, int32_t height);
  DesignerWindowObject(const DesignerWindowObject& source) = default;
  DesignerWindowObject(const char* name, HuxObjectPersistence* persistence);
};
