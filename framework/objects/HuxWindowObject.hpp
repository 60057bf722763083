// The base of every visible framework object: its place in a parent window,
// its region, its presentation flags, its palette data, help texts, user
// values and user function, and the operations through which the portable
// layer, the platform layer and the designer reach any object.
//
// Settings of the native window (SetBordered, SetOSDraw, SetParentDrawBorder,
// SetParentDrawFocus, SetParentPalette, SetRegionType, SetCoordinateType,
// SetEditMode) change only while the object has no native window (osHandle
// null); each answers the flag in force. The other setters act at any time.
//
// A class keeps some settings at one value: its table of pinned settings
// (HuxPinnedSettings.hpp), which every setter asks first. The window object
// itself pins SetSupportObject to 0.
//
// Where an operation reaches the window manager it works while
// rootWindowManager is null: a path from the top then finds nothing and
// focus requests of a top-level object are granted.
//
// Files: HuxWindowObject.cpp (construction, finds, flags), ...Record.cpp
// (the stored record), ...Events.cpp (the event operation), ...Focus.cpp
// (focus, selection, own native window), ...Palette.cpp (palette data and
// colours), ...Maps.cpp (event and palette maps, palette resolution),
// ...Geometry.cpp (regions and coordinates), ...Draw.cpp (drawing through
// the display), ...Editing.cpp (edit-mode input and the move-or-size loop).
#pragma once

#include <cstdint>

#include "foundation/HuxElement.hpp"
#include "foundation/HuxEvent.hpp"
#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxImageData.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxPersistentClass.hpp"
#include "foundation/HuxRegion.hpp"
#include "objects/HuxPinnedSettings.hpp"

struct HuxPaletteMapStruct;
struct HuxPaletteStruct;
class HuxDisplay;
class HuxEventManager;
class HuxFile;
class HuxPaletteData;
class HuxWindowObject;

// One row of an event map: the raw input (device type 10 keyboard or 30
// mouse, raw code, exact modifier word) that becomes a logical event. A map
// ends with a row whose logical event is 9999.
struct HuxEventMapStruct {
  int32_t logicalEvent;
  int32_t deviceType;
  uint32_t rawCode;
  uint32_t modifiers;
};
static_assert(sizeof(HuxEventMapStruct) == 16, "event-map rows are 16 bytes");

// The operation through which an object's actions reach its user function.
using HuxUserFunctionDispatcher = int32_t (HuxWindowObject::*)(HuxEventStruct& event, int32_t code);

class HuxWindowObject : public HuxElement {
  HUX_DECLARE_CLASS();

 public:
  // The window that holds the object (a HuxWindow); null for a top-level one.
  HuxWindowObject* parent = nullptr;
  HuxNativeHandle osHandle = nullptr;
  HuxRegionStruct region;
  void* userObject = nullptr;  // borrowed
  uint16_t userFlags = 0;
  uint16_t userStatus = 0;
  char* userText = nullptr;
  HuxPaletteData* paletteData = nullptr;  // observed, see SetPaletteData
  HuxUserFunction userFunction = nullptr;
  HuxUserFunctionDispatcher userFunctionDispatcher = &HuxWindowObject::DispatchUserFunction;
  uint8_t acceptDrop = 0;
  uint8_t copyDraggable = 0;
  uint8_t linkDraggable = 0;
  uint8_t moveDraggable = 0;
  int32_t coordinateType = 0;  // 0 cell, 1 mini cell, 2 pixel
  int32_t regionType = 0;      // 0 inside, 1 outside, 2 available
  uint8_t changed = 0;
  uint8_t editMode = 0;
  uint8_t focus = 0;
  uint8_t noncurrent = 0;
  uint8_t disabled = 0;
  uint8_t osDraw = 1;
  uint8_t parentDrawBorder = 0;
  uint8_t parentDrawFocus = 0;
  uint8_t parentPalette = 0;
  uint8_t selected = 0;
  uint8_t supportObject = 0;
  uint8_t ownOSWindow = 1;
  uint8_t visible = 1;
  uint8_t automaticUpdate = 1;
  uint8_t bordered = 0;
  int32_t error = 0;
  char* helpContext = nullptr;
  char* quickTip = nullptr;
  char* helpObjectTip = nullptr;
  // The pixel region last given to the native window; "unset" makes the
  // next ApplyRegion move it.
  HuxRegionStruct previousRegion = UnsetRegion();

  static int32_t repeatDelay;  // milliseconds before a held button repeats
  static int32_t repeatRate;   // milliseconds between repeats
  static const char defaultNamePrefix[];  // "FIELD_"

  static int32_t SetRepeatDelay(int32_t value);
  static int32_t SetRepeatRate(int32_t value);
  static HuxRegionStruct UnsetRegion();

  // Region in cells: left, top, left + width - 1, top + height - 1.
  HuxWindowObject(int32_t left, int32_t top, int32_t width, int32_t height);
  // Everything but parent, native window, focus, user text and the previous
  // region; help texts copied, palette data duplicated when destroyable,
  // else shared.
  HuxWindowObject(const HuxWindowObject& source);
  // Reads the record named so in the persistence's current level; a record
  // that cannot be read whole leaves the plain defaults and sets error.
  HuxWindowObject(const char* name, HuxObjectPersistence* persistence);
  ~HuxWindowObject() override;

  static HuxElement* Read(const char* name, HuxObjectPersistence* persistence);

  static constexpr HuxPinnedSettings pinnedSettings{HuxPinnedSettings(), {{HuxSetting::supportObject, 0}}};
  // The table of the object's most derived class.
  virtual const HuxPinnedSettings& GetPinnedSettings() const;

  virtual int32_t HandleEvent(HuxEventStruct& event);
  virtual HuxWindowObject* FindByNumberID(int16_t id);
  // "~" first: a path from the top, asked of rootWindowManager.
  virtual HuxWindowObject* FindByStringID(const char* name);
  // Mode 1 asks for the first rectangle of what is left free when that is
  // more than one, any other mode for the last.
  virtual HuxRegionStruct GetClientRegion(HuxWindowObject* object, int32_t mode = 0);
  virtual HuxWindowObject* Duplicate() const;
  // Registers the class, names an unnamed object, writes the record.
  virtual int32_t Write(HuxObjectPersistence* persistence);
  virtual HuxWindowObject* GetFocusObject();
  virtual HuxRegionStruct GetRegion() const;
  virtual HuxWindowObject* GetRootWindow();
  virtual const char* GetText();
  virtual int32_t GetReserved();
  virtual const char* SetHelpObjectTip(const char* text);
  virtual const char* SetHelpContext(const char* text);
  virtual const char* SetQuickTip(const char* text);
  virtual void SetRegion(const HuxRegionStruct& newRegion);
  virtual int32_t SetText(const char* text);
  virtual HuxUserFunction SetUserFunction(HuxUserFunction function);
  virtual uint8_t IsChanged();
  virtual uint8_t IsCopyDraggable();
  virtual uint8_t IsDraggable();
  virtual uint8_t IsLinkDraggable();
  virtual uint8_t IsMoveDraggable();
  virtual uint8_t SetAcceptDrop(uint8_t flag);
  virtual uint8_t SetAutomaticUpdate(uint8_t flag);
  virtual int8_t SetBackgroundColor(int8_t color, int8_t monochrome);
  virtual uint8_t SetBordered(uint8_t flag);
  virtual uint8_t SetChanged(uint8_t flag);
  virtual uint8_t SetCopyDraggable(uint8_t flag);
  virtual uint8_t SetDisabled(uint8_t flag);
  virtual int32_t SetError(int32_t code);
  virtual uint8_t SetFocus(uint8_t flag);
  virtual int8_t SetFont(int8_t font);
  virtual uint8_t SetLinkDraggable(uint8_t flag);
  virtual uint8_t SetMoveDraggable(uint8_t flag);
  virtual uint8_t SetNoncurrent(uint8_t flag);
  virtual uint8_t SetOSDraw(uint8_t flag);
  virtual uint8_t SetParentDrawBorder(uint8_t flag);
  virtual uint8_t SetParentDrawFocus(uint8_t flag);
  virtual uint8_t SetParentPalette(uint8_t flag);
  virtual int32_t SetRegionType(int32_t type);
  virtual uint8_t SetSelected(uint8_t flag);
  virtual int8_t SetTextColor(int8_t color, int8_t monochrome);
  virtual uint8_t SetVisible(uint8_t flag);
  virtual uint8_t ToggleSelected();
  virtual int32_t SetPaletteData(HuxPaletteData* data);
  virtual void ConvertCoordinates(int32_t type);
  virtual void ConvertRegion(HuxRegionStruct& target, int32_t type);
  virtual uint8_t IsEditMode();
  virtual int32_t SetCoordinateType(int32_t type);
  virtual uint8_t SetEditMode(uint8_t flag);
  virtual uint8_t SetSupportObject(uint8_t flag);
  virtual uint8_t SetOwnOSWindow(uint8_t flag);
  // Drag and drop by the rules of HuxDragRules.hpp, with the window
  // manager's drag object (HuxPointerObjects.hpp): S_BEGIN_DRAG makes the
  // object the drag object, S_END_DRAG ends the drag.
  virtual int32_t HandleDragDrop(HuxEventStruct& event);
  // An object that hides its text (a password field) answers 1: it refuses
  // to be dragged and gives no text to a drop.
  virtual uint8_t HidesText();
  // The modal move-or-size loop of edit mode, run with the capture set: an
  // exclusive-or outline follows the pointer until the left button is
  // released or the capture is lost; a changed region comes as S_SET_REGION.
  // Answers the last mapped code, or an S_EXIT or -3 answered meanwhile.
  virtual int32_t TrackMoveSize(HuxEventStruct& event);
  virtual int32_t Navigate(HuxEventStruct& event);
  virtual HuxWindowObject* NotifyFocus(HuxWindowObject* window, uint8_t gaining);
  virtual HuxWindowObject* NotifySelection(HuxWindowObject* object, uint8_t flag);
  virtual int32_t Scroll(HuxEventStruct& event);
  // Drawing through the display. BeginDraw answers the drawing region (the
  // object in the coordinates of the native window it draws into); every
  // BeginDraw is paired with FinishDraw. The region argument of the four
  // steps is shrunk in place by what they drew (or would have drawn).
  virtual HuxRegionStruct BeginDraw();
  void FinishDraw();
  virtual int32_t EndDraw();
  // Border, background, text and focus for the code (S_REDISPLAY,
  // S_REDISPLAY_REGION, S_REDISPLAY_DATA, S_FOCUS_GAINED, S_FOCUS_LOST);
  // answers the code.
  virtual int32_t Draw(HuxEventStruct& event, int32_t code);
  virtual int32_t DrawBackground(HuxRegionStruct& region, int32_t code);
  virtual int32_t DrawBorder(HuxRegionStruct& region, int32_t code);
  virtual int32_t DrawFocus(HuxRegionStruct& region, int32_t code);
  // A 3-D edge of |depth| rings: raised above 0, sunken below, etched at 0.
  virtual int32_t DrawShadow(HuxRegionStruct& region, int32_t depth, int32_t code);
  // A region of the object (its whole self for null) in drawing coordinates.
  virtual HuxRegionStruct GetDrawRegion(const HuxRegionStruct* given);
  // A position of the object to screen pixels and back.
  virtual HuxPositionStruct PositionToScreen(const HuxPositionStruct& position);
  virtual HuxPositionStruct PositionFromScreen(const HuxPositionStruct& position);
  virtual HuxPositionStruct ToOSPosition(HuxWindowObject* object, const HuxPositionStruct& position);
  // A region of the object (its own for null) in pixels relative to the
  // native window that shows it; FromOSRegion the reverse.
  virtual HuxRegionStruct ToOSRegion(HuxWindowObject* object, const HuxRegionStruct* given);
  virtual HuxRegionStruct FromOSRegion(HuxWindowObject* object, const HuxRegionStruct* given);
  virtual HuxPositionStruct FromOSPosition(HuxWindowObject* object, const HuxPositionStruct& position);
  // Where the object's children start inside it, in pixels: 0, 0 but for a
  // window whose children sit inside a frame of its own (a group).
  virtual HuxPositionStruct GetChildOrigin();
  virtual HuxNativeHandle GetOSHandle(int32_t kind);
  // Moves the native window to the region when it changed since last time.
  virtual int32_t ApplyRegion();
  // Fills the unset literal colours of system colour members (-3) with the
  // system's colours for the palette type and state (HuxSystemColors.hpp).
  virtual void MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state);
  // The native font follows the text palette; the object is redisplayed.
  virtual int32_t UpdatePalette(uint16_t type, uint16_t state);
  // The palette of its class's map for the type and state, null for none.
  virtual const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state);
  // The logical event of a raw input event in the map; 9999 when no row
  // matches, a system or logical event's own code.
  virtual int32_t SearchEventMap(const HuxEventMapStruct* map, HuxEventStruct& event);
  // The first row whose type mask shares a bit with the type and whose
  // state bits are all in the state; rows up to one of type mask 0.
  virtual const HuxPaletteStruct* SearchPaletteMap(const HuxPaletteMapStruct* map, uint16_t type,
                                                   uint16_t state);
  // The palette to draw with: the object's palette data, its class's map,
  // then its parents' and the window manager's for what is still not given.
  virtual HuxPaletteStruct ResolvePalette(uint16_t type, uint16_t state);
  // 1 or 4 (the top-level window holds the focus or not), 2 or 128 (the
  // object does), 8 or 64 (selected), 16 or 32 (disabled with an ancestor).
  virtual uint16_t GetPaletteState();
  // Fills a keyboard or mouse event for the object and makes it the event's
  // route object; false for other events, a key event routed already and a
  // mouse event routed here. A native message gets its raw code and
  // modifiers from the key states (HuxInputConversion.hpp), a mouse message
  // its position as payload: relative to the outermost native window, in
  // the object's coordinates (FromOSPosition), on the screen without one.
  virtual uint8_t ConvertInput(HuxEventStruct& event);
  // Nothing with a native window; an own one is made, else the parent's taken.
  virtual HuxWindowObject* AttachOSWindow();
  // An entry of a system-drawn list or combo box (its parent answers IsA
  // 1001, a combo box also 1008) rewrites its text there, keeping its
  // selection, and answers 0; any other object answers 1.
  virtual int32_t UpdateListItem();
  virtual HuxObjectReadFunction GetReadFunction() const;
  virtual const char* GetUserFunctionName(HuxUserFunction function, HuxObjectPersistence* persistence);
  virtual const char* GetUserObjectName(void* object, HuxObjectPersistence* persistence);

  static uint8_t IsAutomaticUpdate(HuxWindowObject* object, uint8_t ancestors);
  static uint8_t IsDisabled(HuxWindowObject* object, uint8_t ancestors);
  static uint8_t IsNoncurrent(HuxWindowObject* object);
  static uint8_t IsVisible(HuxWindowObject* object);
  // The window object's event map: its SearchEventMap, or the event's own
  // code when no row matches. Classes with a map of their own search it
  // first and then call their base class's.
  static int32_t MapClassEvent(HuxWindowObject* object, HuxEventStruct& event);
  // The resolved background (type 2) and text (type 8) colours of the plain
  // state 97; the monochrome ones too when asked for.
  static int8_t GetBackgroundColor(HuxWindowObject* object, int8_t* color, int8_t* monochrome);
  static int8_t GetTextColor(HuxWindowObject* object, int8_t* color, int8_t* monochrome);
  static const HuxEventMapStruct eventMap[];
  static const HuxPaletteMapStruct paletteMap[];

  // The plain dispatcher: userFunction on a copy of the event, 0 without one.
  int32_t DispatchUserFunction(HuxEventStruct& event, int32_t code);
  // The palette data's observer function: kind 2 updates the palette.
  static int32_t PaletteChanged(void* object, int32_t kind);

  // Sends the object an event with the given code through HandleEvent.
  int32_t SendSelf(int32_t code);
  // The region an event carries (coordinate type, left, top, right, bottom).
  static HuxRegionStruct PayloadRegion(const HuxEventStruct& event);

  // Where a modal loop hands the events it does not treat: the root window
  // manager, and while there is none, a native message straight to its
  // window so that windows keep painting. Answers the manager's answer, -2
  // without one.
  static int32_t PassToWindowManager(HuxEventStruct& event);

 protected:
  // The object's record; the steps of the persistence frame for the classes
  // derived from it (HuxPersistentClass.hpp).
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void FinishReading(HuxObjectPersistence*) {}
  // Whether the region's extents (right - left, likewise down) and the
  // numbers one away from them are numbers a region holds: a stored region
  // that is no such one is damage, and no size is ever made from it.
  static bool ExtentFits(const HuxRegionStruct& region);
  // Stores a setting of the native window while there is none; answers the
  // setting in force.
  template <typename T>
  T SetNativeSetting(T& field, T value) {
    if (osHandle == nullptr) field = value;
    return field;
  }
  // True, with the field given the pinned value, when the object's class
  // pins the setting. A setter begins with it; for an answered setting the
  // field is the argument, which then holds the answer.
  template <typename T>
  bool KeepPinned(HuxSetting setting, T& field) {
    const HuxPinnedSettings& pinned = GetPinnedSettings();
    if (!pinned.Pins(setting)) return false;
    field = static_cast<T>(pinned.ValueOf(setting));
    return true;
  }
  bool KeepPinned(HuxSetting setting, HuxUserFunction& field);
  bool IsPinned(HuxSetting setting) const { return GetPinnedSettings().Pins(setting); }
  // The plain setter of a setting: the field takes the value, or the pinned
  // value; answers the field.
  template <typename T>
  T StoreSetting(HuxSetting setting, T& field, T value) {
    KeepPinned(setting, value);
    return field = value;
  }
  // The setter of a setting of the native window: the pinned value at any
  // time, else SetNativeSetting.
  template <typename T>
  T SetNativeSetting(HuxSetting setting, T& field, T value) {
    return KeepPinned(setting, field) ? field : SetNativeSetting(field, value);
  }

 private:
  HuxWindowObject(const char* name, HuxObjectPersistence* persistence, HuxPersistenceLevel&& level);
  // The rows of the object's event operation outside edit mode, and in it.
  int32_t HandleObjectEvent(HuxEventStruct& event);
  int32_t HandleEditEvent(HuxEventStruct& event, int32_t logical);
  // The position a native mouse message gives the object (ConvertInput).
  HuxPositionStruct MousePosition(const HuxEventStruct& event);
  // Edit mode: the pointer's image for where the event lies on the object.
  void ShowPointerZone(const HuxEventStruct& event);
  // The pointer of an input event relative to the object's native window.
  HuxPositionStruct PointerInOSWindow(const HuxEventStruct& event);
  int32_t ReleaseNativeWindow();
  int32_t MakeNativeWindow();
  int32_t PrepareObject();
  int32_t ShowHelp();
  // An object without a name is named "FIELD_" and its numberID.
  void NameIfUnnamed();
  // The pixel offset of the parent's coordinates in the native window that
  // shows the object.
  HuxPositionStruct OffsetInOSWindow();

  // Native half: framework/platform/HuxWindowObject.cpp (the native window)
  // and ...Events.cpp (its messages); the headless stand-in's
  // framework/platform/headless/HuxWindowObject.cpp.
 public:
  // Makes a plain child native window for the object and stores it in
  // osHandle; answers it (null when none could be made).
  virtual HuxNativeHandle CreateOSWindow();
  // The object's native messages; what it does not treat goes to the
  // native window's class procedure.
  virtual int32_t HandleOSEvent(HuxEventStruct& event);
  // Every native window of the framework is made here (Windows only): the
  // class ("HuxWindow" for null), the parent (derived from the object for
  // null), the place among the siblings, and the binding to the object.
  HuxNativeHandle CreateOSHandle(const char* nativeClass, uint32_t style, const char* windowName,
                                 HuxNativeHandle parentHandle, uint32_t extendedStyle, void* instance,
                                 void* parameter);

 protected:
  // The native window the object owns goes: the binding to the object is
  // cleared and the class procedure put back first. osHandle is left for
  // S_NATIVE_WINDOW_GONE to clear.
  void DestroyOSWindow();
  // Moves and sizes the own native window (pixels relative to the native
  // window of the parent).
  void MoveOSWindow(const HuxRegionStruct& pixels);
  void ShowOSWindow(uint8_t show);
  void EnableOSWindow(uint8_t enable);
  void SetOSRedraw(uint8_t redraw);
  // Marks the pixel region (the whole native window for null) to be drawn.
  void InvalidateOSRegion(const HuxRegionStruct* pixels);
  // Gives the system focus to the object's native window.
  void SetOSFocus();
  // True while the object's native window has the system focus.
  uint8_t HasOSFocus();
  // Draws what is marked to be drawn in the own native window now.
  void UpdateOSWindow();

  // Native half of drawing, coordinates, lists and edit mode:
  // framework/platform/HuxWindowObjectDraw.cpp and ...Editing.cpp; the
  // headless stand-in's framework/platform/headless/HuxWindowObjectDraw.cpp.
  // A device context of the object's outer window clipped by its parent
  // (edit mode), and giving it back.
  void* GetEditDrawContext();
  void ReleaseEditDrawContext(void* context);
  // A pixel position of the object's native window to the screen, or back.
  HuxPositionStruct MapOSPosition(const HuxPositionStruct& pixels, uint8_t toScreen);
  // Gives the native window the font without redrawing it.
  void SetOSFont(void* font);
  // Deletes and inserts again the entry at the index of the native list (or
  // combo box) the object shares, with the text; a selected entry stays so.
  void ReplaceOSListEntry(uint8_t comboBox, int32_t index, const char* text);
  // The pointer of a native mouse message relative to the object's outer
  // window; false for an event that carries none.
  uint8_t OSPointerPosition(const HuxEventStruct& event, HuxPositionStruct& pixels);
  // The outer rectangle of the object's native window in the window's own
  // client coordinates (the move-or-size outline's start).
  HuxRegionStruct GetOSWindowOutline();
  void SetOSCapture(HuxNativeHandle window);
  void ReleaseOSCapture();
  // Whether the pointer is still captured by one of the object's windows.
  uint8_t HoldsOSCapture();
  // The native message of the event to the window's class procedure; -2 for
  // an event that carries none.
  int32_t PassToClassProcedure(HuxEventStruct& event);
  static void DispatchOSMessage(HuxEventStruct& event);
};

// The globals the window objects share; null until their objects are made.
extern HuxDisplay* windowObjectDisplay;
extern HuxEventManager* windowObjectEventManager;
// The first window manager made: the parent of the top-level windows for
// focus, palettes and paths.
extern HuxWindowObject* rootWindowManager;
extern HuxWindowObject* applicationWindowManager;
