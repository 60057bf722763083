// The container of the framework: a window holds its children (the HuxList
// base, whose current element is the current child and whose compare
// function orders them) and its support objects (border, title, buttons,
// bars), which frame and serve the children. It owns both: they go with the
// window, and DeleteAll empties the children.
//
// Every object of the window means the support objects first, in list
// order, then the children in list order: finds, broadcasts and the stored
// directory go that way.
//
// Settings of the native window (SetLocked, SetModal, SetMoveable,
// SetSizeable, SetTemporary) change only while the window has no native
// window and answer the flag in force.
//
// Files: HuxWindow.cpp (construction, adding and removing, finds, flags),
// HuxWindowRecord.cpp (the stored record and the objects read with it),
// HuxWindowEvents.cpp (its requests), HuxWindowGeometry.cpp (client areas
// and placing), HuxWindowFocus.cpp (focus and selection),
// HuxWindowNavigation.cpp (where Tab and the arrow keys move the focus),
// HuxWindowInput.cpp (native messages: keys down to the focused object, hot
// keys, Tab and arrows), HuxWindowDraw.cpp (background and palette).
//
// Native windows: a window has its client window (osHandle, where its
// children's windows lie) and, when it has no parent or a support object
// owns a native window, a frame round it (GetOSHandle 2); HuxFrameStyles.hpp
// decides their styles.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "foundation/HuxList.hpp"
#include "objects/HuxWindowObject.hpp"

class HuxBorder;
class HuxButton;
class HuxIcon;
struct HuxFrameStyles;
class HuxGeometryManager;
class HuxMaximizeButton;
class HuxMinimizeButton;
class HuxPopUpMenu;
class HuxScrollBar;
class HuxStringData;
class HuxSystemButton;
class HuxTitle;

class HuxWindow : public HuxWindowObject, public HuxList {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxWindow);

 public:
  HuxList supportObjects;
  HuxButton* currentDefaultButton = nullptr;   // kept in the top-level window
  HuxButton* declaredDefaultButton = nullptr;  // kept in the top-level window
  uint8_t destroyable = 1;
  uint8_t locked = 0;
  uint8_t maximized = 0;
  uint8_t minimized = 0;
  uint8_t modal = 0;
  uint8_t moveable = 1;
  uint8_t plainHotKeys = 0;
  HuxWindow* owner = nullptr;  // borrowed
  int32_t selectionType = 0;   // 0 single, 1 multiple, 2 extended
  uint8_t sizeable = 1;
  uint8_t temporary = 0;
  // The area of the children in the window's own coordinates; a read window
  // whose record is lost keeps the one its object region gives.
  HuxRegionStruct clientRegion = ClientRegionOf(region);

  HuxWindow(int32_t left, int32_t top, int32_t width, int32_t height);
  // The window's settings and a duplicate of every object it holds, added
  // at the end; owner and default buttons are not copied.
  HuxWindow(const HuxWindow& source);
  HuxWindow& operator=(const HuxWindow&) = delete;
  // The children, then the support objects, then the object part.
  ~HuxWindow() override;

  static const HuxEventMapStruct eventMap[];
  // The window's map first, then the window object's.
  static int32_t MapClassEvent(HuxWindowObject* object, HuxEventStruct& event);
  // Text order for sorted lists: an object without text comes first.
  static int CompareByText(HuxElement* a, HuxElement* b);
  static int CompareByTextDescending(HuxElement* a, HuxElement* b);

  // The portable requests (sizing, closing, adding and removing children,
  // hot keys); what the window does not take goes to its current child.
  int32_t HandleEvent(HuxEventStruct& event) override;
  HuxWindowObject* FindByNumberID(int16_t id) override;
  HuxWindowObject* FindByStringID(const char* name) override;
  // In pixels: the part of the client area left free for the object.
  HuxRegionStruct GetClientRegion(HuxWindowObject* asking, int32_t mode = 0) override;
  HuxWindowObject* Duplicate() const override;
  HuxWindowObject* GetFocusObject() override;
  // The title's text; null, and for SetText 1, without a title.
  const char* GetText() override;
  int32_t SetText(const char* text) override;
  uint8_t IsChanged() override;
  uint8_t SetChanged(uint8_t flag) override;
  uint8_t SetCopyDraggable(uint8_t flag) override;
  uint8_t SetLinkDraggable(uint8_t flag) override;
  uint8_t SetMoveDraggable(uint8_t flag) override;
  uint8_t SetParentDrawBorder(uint8_t flag) override;
  uint8_t SetParentDrawFocus(uint8_t flag) override;
  uint8_t SetSelected(uint8_t flag) override;
  int32_t SetCoordinateType(int32_t type) override;
  // The window object's, then the children and support objects with a
  // system-drawn window of their own follow it.
  uint8_t SetDisabled(uint8_t flag) override;
  // Gaining passes to the current child (the first that can take it when
  // there is none yet); a top-level window losing it deactivates.
  uint8_t SetFocus(uint8_t flag) override;
  // Stored; the client area is unknown (0, 0, -1, -1) until the native
  // window reports it.
  void SetRegion(const HuxRegionStruct& newRegion) override;
  // The outer window's place (pixels in its parent's native window, or on
  // the screen) becomes the region.
  void TakeOuterPlace(const HuxRegionStruct& pixels);
  // A top-level window keeps its client area's size: its frame grows by
  // what the client area lacks (HuxClientFit.hpp).
  int32_t ApplyRegion() override;
  int32_t UpdatePalette(uint16_t type, uint16_t state) override;
  // Mouse input outside the client area is not the window's.
  uint8_t ConvertInput(HuxEventStruct& event) override;
  HuxRegionStruct BeginDraw() override;
  // A wallpaper image draws the whole background; else the background fill.
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  // Edit-mode mouse to the designer, keys down to their target, the default
  // button, hot keys, Tab and the arrows; then the window's own messages.
  int32_t HandleOSEvent(HuxEventStruct& event) override;
  // The window's own focus goes through its parent; a child gains it only
  // when the window holds it (or is granted it) and the current child lets
  // go, and then becomes current. Answers the object that refused, or null.
  HuxWindowObject* NotifyFocus(HuxWindowObject* object, uint8_t gaining) override;
  HuxWindowObject* NotifySelection(HuxWindowObject* object, uint8_t flag) override;

  // Every object gets the event; depth -1 reaches every level below, a
  // positive depth that many levels of windows, 0 only the own objects.
  virtual void Broadcast(HuxEventStruct& event, int32_t depth);
  virtual uint8_t SetDestroyable(uint8_t flag);
  // Stored, and shown so when the window has a native window.
  virtual uint8_t SetMaximized(uint8_t flag);
  virtual uint8_t SetMinimized(uint8_t flag);
  // Only without a native window; single selection keeps one child selected.
  virtual int32_t SetSelectionType(int32_t type);
  virtual uint8_t SetLocked(uint8_t flag);
  virtual uint8_t SetModal(uint8_t flag);
  virtual uint8_t SetMoveable(uint8_t flag);
  virtual uint8_t SetPlainHotKeys(uint8_t flag);
  // Only while the window has neither a native window nor a parent.
  virtual HuxWindow* SetOwner(HuxWindow* window);
  virtual uint8_t SetSizeable(uint8_t flag);
  virtual uint8_t SetTemporary(uint8_t flag);
  // Refuses (answers unchanged) an object that has a parent. A support
  // object goes among the support objects, any other among the children:
  // before the position when one is given, else by the list's order.
  virtual HuxWindowObject* Add(HuxWindowObject* object, HuxWindowObject* position = nullptr);
  // The children's native windows go, then the children; the support
  // objects stay.
  void DeleteAll() override;
  // Takes the object's native window away and unlinks it; never deletes it.
  virtual HuxWindowObject* Subtract(HuxWindowObject* object);
  virtual void ReleaseChildOSWindows();
  virtual int32_t WriteChildren(HuxObjectPersistence* persistence);
  // Every entry of the current directory tagged with a class the
  // persistence can read becomes an object of the window.
  void ReadObjects(HuxObjectPersistence& persistence);
  virtual int32_t WriteSupportObjects(HuxObjectPersistence* persistence);
  virtual const char* GetCompareFunctionName(HuxCompareFunction function, HuxObjectPersistence* persistence);

  // The child Tab (Shift+Tab backwards) moves the focus to: the next one
  // that can take it, wrapping at the ends; null when none can.
  HuxWindowObject* FindTabTarget(uint8_t backwards);
  // The child an arrow key (0x25 to 0x28) moves the focus to from the
  // current child: the nearest in the key's direction among those sharing
  // its lines (left, right) or columns (up, down), else the farthest the
  // other way; the earlier of equals. Null without a current child or one.
  HuxWindowObject* FindArrowTarget(uint32_t key);

  // The first support object of the decoration's, the minimize icon's or
  // the geometry manager's reserved number when it is of that class, else
  // null (a later support object of the number does not count).
  HuxBorder* FindBorder();
  HuxMaximizeButton* FindMaximizeButton();
  HuxMinimizeButton* FindMinimizeButton();
  HuxSystemButton* FindSystemButton();
  HuxTitle* FindTitle();
  HuxIcon* FindMinimizeIcon();
  HuxGeometryManager* FindGeometryManager();
  // The window's own scroll bars (numbers -8, -6, -7), found the same way.
  HuxScrollBar* FindCornerScrollBar();
  HuxScrollBar* FindHorizontalScrollBar();
  HuxScrollBar* FindVerticalScrollBar();
  // The system button's menu, null without a system button.
  HuxPopUpMenu* FindSystemMenu();
  // Adds at the end, in this order, a new border, maximize button, minimize
  // button, system button (type 0) and title over the text, then the extra
  // object when one is given (a menu bar). Answers the window.
  HuxWindow* AddDecorations(HuxStringData* titleText, HuxWindowObject* extra = nullptr);

  // The declared or the current default button of the top-level window.
  HuxButton* GetDefaultButton(uint8_t declared);
  // Makes the button (or none) the top-level window's declared or current
  // default button; the buttons whose default state changes get -220.
  // Answers the default button of that kind.
  HuxButton* SetDefaultButton(HuxButton* button, uint8_t declared);
  // A button going away is no default button any more.
  void ForgetDefaultButton(HuxButton* button);
  // The window's button of that name becomes its declared default button.
  void DeclareDefaultButton(const char* name);

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);

 private:
  // After a focus change the current default button is the object when it
  // is a button that may be default, else the declared one.
  void FollowFocusWithDefault(HuxWindowObject* object);
  // Return presses the current default button.
  int32_t PressDefaultButton();
  // S_SIZED: the children's sizes, the geometry manager, their places.
  int32_t Resized(HuxEventStruct& event);
  int32_t OfferHotKey(HuxEventStruct& event);
  static HuxRegionStruct ClientRegionOf(const HuxRegionStruct& objectRegion);
  // The list the object belongs in.
  HuxList& ListFor(const HuxWindowObject& object);
  // The first support object of the number when it is a Support, else null.
  template <class Support>
  Support* FindSupportObject(int16_t numberID);
  // The support objects, then the children, until the visit answers an object.
  template <typename Visit>
  HuxWindowObject* FirstOfObjects(Visit visit);
  template <typename Visit>
  void EachObject(Visit visit) {
    FirstOfObjects([&](HuxWindowObject* object) -> HuxWindowObject* {
      visit(object);
      return nullptr;
    });
  }
  // An answer of -2 leaves the event to the current child.
  int32_t OrCurrentChild(int32_t answer, HuxEventStruct& event);

  // The rows of the event operation that reach native windows.
  int32_t MakeNativeWindows(HuxEventStruct& event);
  int32_t ReleaseNativeWindows(HuxEventStruct& event);
  int32_t PrepareWindow(HuxEventStruct& event);
  int32_t Moved(HuxEventStruct& event);
  int32_t SupportObjectPlaced(HuxEventStruct& event);
  // Enables or disables the other top-level windows while a modal one shows.
  void EnableOtherTopLevels(uint8_t enable);
  // Hot keys, Tab, the arrows and the help key at this level; -2 for none.
  int32_t HandleKeys(HuxEventStruct& event, bool routed);
  int32_t DispatchHotKey(HuxEventStruct& event);
  // A change of the support objects while the native windows exist: the
  // frame lays out again around one with a window of its own, else the
  // window is made anew with the styles it needs now.
  void SupportObjectsChanged(HuxWindowObject& object, bool added);

 public:
  // Native half: framework/platform/HuxWindow.cpp (frame and client window),
  // HuxWindowFrame.cpp (the frame's procedure), HuxWindowEvents.cpp (the
  // window's own messages); headless framework/platform/headless/HuxWindow.cpp.
  HuxNativeHandle CreateOSWindow() override;
  // Kind 2: the frame when the window has one.
  HuxNativeHandle GetOSHandle(int32_t kind) override;
  // A frame of the native class (the framework's for null) with the client
  // window inside it; the client window's handle (Windows half only).
  HuxNativeHandle CreateFramedOSWindow(const char* frameClass, const HuxFrameStyles& styles);
  // The window's own messages (painting, erasing, notifications and
  // commands passed back to their controls, palettes, placing).
  int32_t HandleWindowMessage(HuxEventStruct& event);
  // WM_WINDOWPOSCHANGED of the client or outer window (Windows half only).
  int32_t NativeWindowPlaced(HuxEventStruct& event);
  // A system key nobody took at the top-level window: the system menu,
  // Alt+F4. -2 headless.
  int32_t PassSystemKey(HuxEventStruct& event);
  // The client area of the outer window, pixels from 0, 0.
  HuxRegionStruct MeasureFrameClient();
  // The outer window lays out again as if it had been sized.
  void LayOutFrame();
  // Shows the outer window maximized, minimized or restored (state 1, 2, 0).
  void ShowFrame(int32_t state);
  // A top-level window letting the focus go gives the activation away.
  void LetActivationGo();
  // EnableWindow of an object's outer native window.
  static void EnableOuterWindow(HuxWindowObject& object, uint8_t enable);
  // Where the client window lies in the outer window's client area.
  HuxPositionStruct ClientOffset();
};

template <class Support>
inline Support* HuxWindow::FindSupportObject(int16_t id) {
  for (HuxElement* e = supportObjects.first; e != nullptr; e = e->next)
    if (e->numberID == id) return e->IsA(Support::classID) ? static_cast<Support*>(e) : nullptr;
  return nullptr;
}

// The visit may take the object it is given out of the window.
template <typename Visit>
inline HuxWindowObject* HuxWindow::FirstOfObjects(Visit visit) {
  for (HuxList* list : {&supportObjects, static_cast<HuxList*>(this)})
    for (HuxElement* e = list->first; e != nullptr;) {
      HuxElement* following = e->next;
      if (HuxWindowObject* found = visit(static_cast<HuxWindowObject*>(e))) return found;
      e = following;
    }
  return nullptr;
}
