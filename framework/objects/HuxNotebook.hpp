// A window that shows one of its pages at a time under a row of tabs. Every
// child is a page (a HuxWindow); the support objects are the tabs
// (HuxNotebookTab), one for each page and in the same order. Adding a page
// gives it a tab, which takes the page's frame decorations (its title's text
// is the tab's text); taking it out gives them back.
//
// The current page is the current child; currentPage is its index (-1 for
// none) and follows every selection. Only the current page has native
// windows: selecting another releases the old page's and makes the new
// one's, and the notebook then gets kPageChanged.
//
// A new notebook is bordered, fills the space its parent leaves available
// and is neither destroyable, moveable nor sizeable; those settings, and the
// other frame settings of a top-level window, are pinned.
//
// Stored: the window record with each page carrying a title of its tab's
// text (the tabs themselves are not stored), then the tab height and width.
//
// While it has a native window the notebook owns two buttons, "<" and ">",
// at the right end of the tab row (not in its lists): shown only when the
// tabs do not fit, they scroll the row by one tab.
//
// Files: HuxNotebook.cpp (pages, tabs, selection, settings), HuxNotebookEvents.cpp
// (its events, the tab row's layout and its buttons), HuxNotebookDraw.cpp (the
// page frame and the tabs), HuxNotebookRecord.cpp (the stored record);
// HuxNotebookTabRow.hpp (the row's geometry), HuxNotebookTab.hpp.
#pragma once

#include <cstdint>

#include "objects/HuxNotebookTabRow.hpp"
#include "objects/HuxWindow.hpp"

class HuxButton;
class HuxNotebookTab;

class HuxNotebook : public HuxWindow {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxNotebook);

 public:
  static constexpr int32_t kScrollTabsBack = -310;     // an earlier tab comes into view
  static constexpr int32_t kScrollTabsForward = -311;  // a later one
  static constexpr int32_t kPageChanged = -3508;

  int32_t tabHeight = 0;  // pixels; 0 stands for 24
  int32_t tabWidth = 0;   // pixels; below 1 each tab is as wide as its text needs
  int32_t currentPage = -1;
  // The row's geometry and its buttons' state after the last layout.
  HuxNotebookTabRow tabRow;
  HuxNotebookTabRow::Buttons tabButtons;
  // The buttons that scroll the row; made with the native window.
  HuxButton* tabBackButton = nullptr;
  HuxButton* tabForwardButton = nullptr;

  HuxNotebook(int32_t left, int32_t top, int32_t width, int32_t height);
  // The window's copy (pages and tabs); the page at currentPage is current.
  HuxNotebook(const HuxNotebook& source);
  HuxNotebook& operator=(const HuxNotebook&) = delete;
  // The tab row's buttons go with it.
  ~HuxNotebook() override;

  // The user function of the tab row's buttons: a click sends the button's
  // value (a scroll of the row) to the notebook. Answers 0.
  static int32_t SendButtonValue(HuxWindowObject* button, HuxEventStruct& event, int32_t code);

  HuxWindowObject* Duplicate() const override;
  // Tab row scrolling, page selection by hot key, and native windows only
  // for the current page; the rest as any window's.
  int32_t HandleEvent(HuxEventStruct& event) override;
  // The page area, in the notebook's pixels: inside a frame below the tabs.
  HuxRegionStruct GetClientRegion(HuxWindowObject* asking, int32_t mode = 0) override;
  // A notebook does not scroll.
  int32_t Scroll(HuxEventStruct& event) override;
  // The page frame below the tab row, then the tabs that overlap the area
  // redrawn, the current page's last so that it lies on top.
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  // Its own native window, whatever is asked: a notebook has no frame.
  HuxNativeHandle GetOSHandle(int32_t kind) override;

  // Only a window that is not a support object becomes a page (null for
  // anything else): it takes its parent's palette and the available area, a
  // new tab takes its frame decorations, and a notebook without a current
  // page selects it.
  HuxWindowObject* Add(HuxWindowObject* object, HuxWindowObject* position = nullptr) override;
  // The page and its tab go; the tab gives back the decorations. Null for an
  // object that is not a window.
  HuxWindowObject* Subtract(HuxWindowObject* object) override;
  // The pages go with their tabs.
  void DeleteAll() override;

  // The text of the tab at the index; null without a tab or a title.
  virtual const char* GetTabText(int32_t index);
  // The page at the index (from 0 to the count less 1, or -1 while there are
  // none) becomes current when it is not already; answers currentPage.
  virtual int32_t SelectPage(int32_t index);
  virtual int32_t SelectPageWindow(HuxWindowObject* page);
  virtual int32_t SetTabHeight(int32_t height);
  // The title's hot key; answers the character, 0 without a tab or title.
  virtual uint8_t SetTabHotKey(int32_t index, uint8_t character, int32_t position);
  // The title's answer; 0 without a tab, 10 for a tab without a title.
  virtual int32_t SetTabText(const char* text, int32_t index);
  virtual int32_t SetTabWidth(int32_t width);
  // The tab's title's hot key and its index in the text; 0 and -1 without.
  uint8_t GetTabHotKey(int32_t index);
  int32_t GetTabHotKeyIndex(int32_t index);
  HuxNotebookTab* GetTab(int32_t index) const;
  // The page whose tab has the hot key (upper case), -1 for none.
  int32_t FindPageByHotKey(uint8_t character) const;

  // The page a key left over by the window selects: Page Down and Ctrl+Tab
  // the next, Page Up and Ctrl+Shift+Tab the previous (no wrap-around); -1
  // for any other key or past either end.
  int32_t PageForKey(uint32_t key, bool control, bool shift) const;

  // Lays the tabs out for their texts' widths in pixels (one per tab) in a
  // notebook that many pixels wide: the tabs' regions follow the row.
  void LayOutTabs(const std::vector<int32_t>& textWidths, int32_t notebookWidth);

  // The frame settings of a top-level window, and drops (the header).
  HUX_PIN_SETTINGS(HuxWindow, {HuxSetting::acceptDrop, 0}, {HuxSetting::destroyable, 0}, {HuxSetting::locked, 0},
                   {HuxSetting::maximized, 0}, {HuxSetting::minimized, 0}, {HuxSetting::modal, 0},
                   {HuxSetting::moveable, 0}, {HuxSetting::selectionType, 0}, {HuxSetting::sizeable, 0},
                   {HuxSetting::temporary, 0})

  int32_t WriteChildren(HuxObjectPersistence* persistence) override;
  int32_t WriteSupportObjects(HuxObjectPersistence* persistence) override;

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void FinishReading(HuxObjectPersistence* persistence);

 private:
  int32_t IndexOfCurrent() const;
  // The tab's part of selecting: its flag and, with a native window, the
  // page's native windows.
  void ShowPage(HuxWindowObject* page, bool shown);
  int32_t AttachNativeWindows(HuxEventStruct& event);
  int32_t ScrollTabs(int32_t code);
  void PlaceTabs();
  void TabsFollowRow();
  void MakeTabButtons();
  void DeleteTabButtons();
  // The buttons follow the row's state: enabled after a scroll, placed and
  // shown or hidden after a layout.
  void EnableTabButtons();
  void ShowTabButtons();
  // An area of the notebook (its pixels) drawn again in its own window.
  void RedrawArea(const HuxRegionStruct& area);
  void RedrawTab(HuxWindowObject* page);
  int32_t Resized(HuxEventStruct& event);

  // Native half: framework/platform/HuxNotebook.cpp; the headless stand-in's
  // row in framework/platform/headless/HuxViewWindows.cpp.
 public:
  // A child window of the framework's class that takes no notice of its
  // parent.
  HuxNativeHandle CreateOSWindow() override;
  // Ctrl+Tab and Ctrl+Shift+Tab select the next and previous page before
  // the window sees them, Page Down and Up when the window leaves them; a
  // press on a tab selects its page.
  int32_t HandleOSEvent(HuxEventStruct& event) override;
  // Answers whether the key (with Control held or not) selected a page
  // (Windows half only).
  bool SelectPageForKey(uint32_t key, bool control);
};
