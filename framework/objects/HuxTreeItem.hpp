// An item of a tree list: a window whose children are its sub-items, to any
// depth. It shows a text and, when given, a bitmap (the selected bitmap
// while expanded), observing the data objects that hold them; it has no
// native window of its own and shares its tree list's.
//
// "Visible" means reachable through expanded items only. The walks change
// nothing; the first item of an item's subtree, visible or not, is the item
// itself. The tree list keeps the number of its visible items up to date:
// adding, removing, expanding and collapsing an item that is shown tell it
// how many rows come or go (only the shown part of the item's subtree is
// counted).
//
// Files: HuxTreeItem.cpp (construction, data, flags, sorting),
// HuxTreeWalks.cpp (the walks of items and list), HuxTreeRows.cpp (an
// item's boxes inside its row), HuxTreeGlyphs.cpp (the expand and compress
// glyphs), HuxTreeItemEvents.cpp (focus, selection, expansion and the
// shared native window), HuxTreeDraw.cpp (its row, glyph, bitmap, lines
// and text), HuxTreeItemRecord.cpp (the record).
#pragma once

#include <cstdint>
#include <vector>

#include "objects/HuxWindow.hpp"

class HuxBitmapData;
class HuxStringData;
class HuxTreeList;

class HuxTreeItem : public HuxWindow {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxTreeItem);

 public:
  static const HuxPaletteMapStruct paletteMap[];
  // The class-wide glyphs, 9 by 9 pixels: drawn on a collapsed expandable
  // item (expand) and on an expanded one (compress).
  static HuxBitmapData* expand;
  static HuxBitmapData* compress;
  static constexpr int32_t glyphSize = 9;

  HuxStringData* stringData = nullptr;      // observed
  HuxBitmapData* normalBitmap = nullptr;    // observed
  HuxBitmapData* selectedBitmap = nullptr;  // observed
  // The glyph box, the bitmap and the text inside the item's row.
  HuxRegionStruct glyphRegion;
  HuxRegionStruct bitmapRegion;
  HuxRegionStruct textRegion;
  uint8_t autoSort = 0;
  uint8_t expandable = 0;
  uint8_t expanded = 0;

  HuxTreeItem(HuxBitmapData* normal, HuxBitmapData* selected, HuxStringData* text);
  HuxTreeItem(HuxBitmapData* normal, HuxBitmapData* selected, const char* text);
  // The sub-items are duplicated; a destroyable data object is duplicated,
  // any other shared.
  HuxTreeItem(const HuxTreeItem& source);
  HuxTreeItem& operator=(const HuxTreeItem&) = delete;
  // Lets go of the data objects, then the sub-items go with the window.
  ~HuxTreeItem() override;

  // The class glyphs, made once and released at shut-down.
  static void EnsureGlyphs();

  HuxWindowObject* Duplicate() const override;
  HuxWindowObject* GetFocusObject() override;
  const char* GetText() override;
  int32_t SetText(const char* text) override;
  // The item's tree list answers.
  uint8_t IsCopyDraggable() override;
  uint8_t IsDraggable() override;
  uint8_t IsLinkDraggable() override;
  uint8_t IsMoveDraggable() override;
  const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state) override;
  // The window's, then passed on to every sub-item.
  int32_t SetSelectionType(int32_t type) override;
  // Only tree items are taken; the tree list's count of visible items
  // follows, and with a native window its rows.
  HuxWindowObject* Add(HuxWindowObject* object, HuxWindowObject* position = nullptr) override;
  HuxWindowObject* Subtract(HuxWindowObject* object) override;

  // ------------------------------------------------------------ events
  // The item's size; the shared native window made and gone; the rest is
  // the window's.
  int32_t HandleEvent(HuxEventStruct& event) override;
  // The parent's answer.
  HuxRegionStruct GetClientRegion(HuxWindowObject* asking, int32_t mode = 0) override;
  // Gaining makes the item the list's current item (taking the system
  // focus for the list); losing takes the focus from the list.
  uint8_t SetFocus(uint8_t flag) override;
  // The list handles dragging: the code is answered.
  int32_t HandleDragDrop(HuxEventStruct& event) override;
  // Passed to the parent, so that it reaches the list.
  HuxWindowObject* NotifySelection(HuxWindowObject* object, uint8_t flag) override;
  // The row, glyph, bitmap, connecting lines, text and focus.
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  // The parent's.
  int32_t DrawFocus(HuxRegionStruct& region, int32_t code) override;
  int32_t EndDraw() override;
  // The row moved left by the horizontal scroll.
  HuxRegionStruct GetDrawRegion(const HuxRegionStruct* given) override;
  // The focus bit only while the item is the list's current item and has
  // the focus.
  uint16_t GetPaletteState() override;
  // The shared native window, whatever kind is asked.
  HuxNativeHandle GetOSHandle(int32_t kind) override;
  // The window object's: the row is the list's to place.
  int32_t ApplyRegion() override;
  // Takes the parent's native window.
  HuxNativeHandle CreateOSWindow() override;

  // One line of the connecting lines: from (x1, y1) to (x2, y2), inclusive.
  struct Line {
    int32_t x1, y1, x2, y2;
    bool operator==(const Line& other) const {
      return x1 == other.x1 && y1 == other.y1 && x2 == other.x2 && y2 == other.y2;
    }
  };
  // The lines the item's row shows, its boxes shifted right by x.
  std::vector<Line> ConnectingLines(int32_t x);

  // An item lies inside its tree, takes no drop and has no border; its
  // parent may draw its border and focus, and it is selected as a window
  // object is: the list hears of it through NotifySelection.
  HUX_PIN_SETTINGS(HuxWindow, {HuxSetting::acceptDrop, 0}, {HuxSetting::bordered, 0}, {HuxSetting::regionType, 0},
                   {HuxSetting::destroyable, 0}, {HuxSetting::locked, 0}, {HuxSetting::maximized, 0},
                   {HuxSetting::minimized, 0}, {HuxSetting::modal, 0}, {HuxSetting::moveable, 0},
                   {HuxSetting::plainHotKeys, 0}, {HuxSetting::sizeable, 0}, {HuxSetting::temporary, 0},
                   HuxFree(HuxSetting::parentDrawBorder), HuxFree(HuxSetting::parentDrawFocus),
                   HuxFree(HuxSetting::selected))

  // On: the sub-items take the text compare and are sorted, at every depth.
  // Off: the item's own text compare goes, its sub-items keep theirs.
  // Answers the flag in force.
  virtual uint8_t SetAutoSort(uint8_t flag);
  // Only while the item has no native window; answers the flag in force.
  virtual uint8_t SetExpandable(uint8_t flag);
  // Only for an expandable item and a changed value; answers the flag in
  // force.
  virtual uint8_t SetExpanded(uint8_t flag);
  // Refused (0, nothing changes) while the item has a native window; the old
  // data object goes when nobody else uses it. Answers 0.
  virtual int32_t SetNormalBitmap(HuxBitmapData* data);
  virtual int32_t SetSelectedBitmap(HuxBitmapData* data);
  // At any time; answers 0.
  virtual int32_t SetStringData(HuxStringData* data);
  virtual uint8_t ToggleExpanded();
  // The whole subtree takes the function; nothing is re-sorted.
  HuxCompareFunction SetCompareFunction(HuxCompareFunction function) override;
  // The sub-items, then each sub-item's own.
  void Sort() override;

  // ------------------------------------------------------------ walks
  HuxTreeList* GetTreeList();
  int32_t GetDepth();
  HuxTreeItem* GetNextVisibleItem();
  HuxTreeItem* GetPreviousVisibleItem();
  HuxTreeItem* GetNextItem();
  HuxTreeItem* GetPreviousItem();
  HuxTreeItem* GetLastVisibleDescendant();
  HuxTreeItem* GetLastDescendant();
  HuxTreeItem* GetVisibleCurrentDescendant();
  HuxTreeItem* GetCurrentDescendant();
  // The item itself or one of its sub-items at any depth is the object.
  bool Contains(const HuxWindowObject* object) const;
  // Every ancestor item up to the tree list is expanded (a top item always is).
  bool IsShown();
  // The rows the item takes: itself and, while expanded, its sub-items' rows.
  int32_t CountShownRows();

  // ------------------------------------------------------------ rows
  // Computes the glyph, bitmap and text boxes from the item's row and depth;
  // the text is textWidth pixels wide.
  void PlaceInRow(const HuxRegionStruct& row, int32_t textWidth);

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void FinishReading(HuxObjectPersistence* persistence);

 private:
  // A change of a data object redisplays the item.
  static int32_t DataChanged(void* object, int32_t kind);
  static void ReleaseGlyphs(uint8_t flag);
  // What every constructor does last: the pinned settings and no native
  // window of its own; the three boxes become the region.
  void FinishConstruction();
  void ResetBoxes();
  // The sub-items use no native window of their own and the item's palette.
  void AdoptSubItems();
  // An item added to a sorted parent without an order of its own takes the
  // parent's, for its whole subtree.
  void FollowSorting(HuxCompareFunction function);
  // The tree list's count grows (or shrinks) by the rows the sub-item takes
  // while this item shows its sub-items.
  void CountSubItemRows(HuxTreeItem& item, int32_t sign);
  friend class HuxTreeList;
};
