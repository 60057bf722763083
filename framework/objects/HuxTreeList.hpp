// A tree list: a window showing a hierarchy of HuxTreeItems in rows of 20
// pixels, each indented 18 pixels per level. Its children are the top items;
// the child list's current element is the current item, at any depth.
//
// Only what is shown costs: the layout gives rows only to the items from
// the first shown one (topItem) down to the last that fits (bottomItem),
// and the count of visible items is kept up to date as items come, go,
// expand and collapse, so no operation walks the whole tree more than once.
//
// With a native window the list draws its rows itself (HuxTreeDraw.cpp) and
// turns keys, clicks and drags into current-item, selection, expansion and
// action events (HuxTreeListEvents.cpp); its scroll bars are its support
// bars (-7 vertical, -6 horizontal), scrolled by whole rows vertically and
// by pixels horizontally.
//
// Files: HuxTreeList.cpp (construction, adding, sorting, colours, settings),
// HuxTreeWalks.cpp (the walks), HuxTreeRows.cpp (layout, paging, scrolling,
// hit tests, drops), HuxTreeListEvents.cpp (events, keys, mouse, scrolling,
// focus, dragging), HuxTreeDraw.cpp (drawing and colours),
// HuxTreeListRecord.cpp (the record).
#pragma once

#include <cstdint>

#include "objects/HuxWindow.hpp"

class HuxTreeItem;

// The window a tree list is made of: it answers IsA for the identifier the
// framework's list windows share.
class HuxTreeListBase : public HuxWindow {
 public:
  static constexpr int16_t listID = 1001;
  using HuxWindow::HuxWindow;
  bool IsA(int16_t id) const override { return id == listID || HuxWindow::IsA(id); }
};

class HuxTreeList : public HuxTreeListBase {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxTreeList);

 public:
  static constexpr int32_t rowHeight = 20;
  static constexpr int32_t indent = 18;
  // The scroll requests the list sends itself for its own updates.
  static constexpr int32_t kScrollRows = -300;
  static constexpr int32_t kScrollHorizontally = -301;
  static constexpr int32_t kScrollCheck = -304;             // bring the current item into view
  static constexpr int32_t kComputeVerticalScroll = -306;    // fit the vertical bar to the rows
  static constexpr int32_t kComputeHorizontalScroll = -307;  // fit the horizontal bar to the texts
  static const HuxPaletteMapStruct paletteMap[];
  static const HuxEventMapStruct eventMap[];
  // The tree list's map first (Home, End, Space), then the window's.
  static int32_t MapClassEvent(HuxWindowObject* object, HuxEventStruct& event);

  uint8_t autoSort = 0;
  uint8_t drawLines = 1;
  HuxTreeItem* topItem = nullptr;     // shown in the first row
  HuxTreeItem* bottomItem = nullptr;  // the last item laid out
  // Items reachable through expanded items only.
  int32_t visibleCount = 0;
  // The index of topItem in visible order, followed by ScrollRows; -1 when
  // unknown (the next use finds it once).
  int32_t topIndex = -1;
  // Rows given by layouts and rows drawn, for measuring what a step costs.
  int64_t rowsLaidOut = 0;
  int64_t rowsDrawn = 0;

  HuxTreeList(int32_t left, int32_t top, int32_t width, int32_t height);
  // The items are duplicated; nothing is laid out.
  HuxTreeList(const HuxTreeList& source);
  HuxTreeList& operator=(const HuxTreeList&) = delete;

  HuxWindowObject* Duplicate() const override;
  const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state) override;
  // The window's, then passed on to every top item.
  int32_t SetSelectionType(int32_t type) override;
  // Background: also the selected text. Text: also the selected background.
  int8_t SetBackgroundColor(int8_t color, int8_t monochrome) override;
  int8_t SetTextColor(int8_t color, int8_t monochrome) override;
  // Only tree items are counted; the first one becomes current (and
  // selected with selection type 0). With a native window the rows stay
  // filled from the bottom and are laid out again.
  HuxWindowObject* Add(HuxWindowObject* object, HuxWindowObject* position = nullptr) override;
  // The current and first shown items move out of the item; with a native
  // window the rows are laid out again.
  HuxWindowObject* Subtract(HuxWindowObject* object) override;
  // The rows are forgotten with the items.
  void DeleteAll() override;
  // Every item lets go of the shared window and goes; the bars follow.
  void ReleaseChildOSWindows() override;

  // ------------------------------------------------------------ events
  // Home, End, Space; clicks, releases, double clicks, the pointer with
  // the button down; the focus passed to and from the current item; the
  // layout after preparing and sizing. The rest is the window's.
  int32_t HandleEvent(HuxEventStruct& event) override;
  // The window object's: the list's items are not children to pass it to.
  uint8_t SetFocus(uint8_t flag) override;
  HuxWindowObject* NotifyFocus(HuxWindowObject* object, uint8_t gaining) override;
  // With selection type 0 one visible item stays selected.
  HuxWindowObject* NotifySelection(HuxWindowObject* object, uint8_t flag) override;
  // Up, Down, Home, End, Page Up, Page Down move the current item; Tab
  // answers -2 so that the window passes it on.
  int32_t Navigate(HuxEventStruct& event) override;
  // -300, -301, -304, -306, -307, -3506, -3507; any other answers -1.
  int32_t Scroll(HuxEventStruct& event) override;
  // Begin drag, move and copy drops of items inside the tree.
  int32_t HandleDragDrop(HuxEventStruct& event) override;
  // The laid-out rows that meet the region to redraw, then the background
  // below them.
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  // The client area from (0, 0), or the region given.
  HuxRegionStruct GetDrawRegion(const HuxRegionStruct* given) override;
  // Selected text in the highlight colours; other text and the background
  // on the window colour.
  void MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) override;
  // The horizontal bar's current value: how far the rows are scrolled left.
  int32_t HorizontalOffset();
  // The text width of an item in the font of its text palette, measured by
  // the display (0 without one).
  static int32_t MeasureText(HuxTreeItem& item);
  // With a native window: lays out from the item with measured texts.
  void LayOutShown(HuxTreeItem* from);
  // The item's row marked to be drawn again, when it is laid out.
  void RedisplayRow(HuxTreeItem& item);

  // A fixed part of its window that may be dragged, unlike a plain window.
  HUX_PIN_SETTINGS(HuxTreeListBase, {HuxSetting::destroyable, 0}, {HuxSetting::locked, 0},
                   {HuxSetting::maximized, 0}, {HuxSetting::minimized, 0}, {HuxSetting::modal, 0},
                   {HuxSetting::moveable, 0}, {HuxSetting::plainHotKeys, 0}, {HuxSetting::sizeable, 0},
                   {HuxSetting::temporary, 0}, HuxFree(HuxSetting::copyDraggable), HuxFree(HuxSetting::linkDraggable),
                   HuxFree(HuxSetting::moveDraggable))

  // As HuxTreeItem::SetAutoSort, for the top items and everything below.
  virtual uint8_t SetAutoSort(uint8_t flag);
  // Only while no native window exists; answers the flag in force.
  virtual uint8_t SetDrawLines(uint8_t flag);
  HuxCompareFunction SetCompareFunction(HuxCompareFunction function) override;
  // Every depth; with a native window the rows start again from the first
  // item and the current item is brought into view.
  void Sort() override;

  // Adds to the list (empty or null name) or to the item the stringID or
  // "~"-path names; null, adding nothing, when the name finds nothing or no
  // tree item.
  HuxWindowObject* AddItem(const char* parentName, HuxTreeItem* item);
  HuxTreeItem* GetCurrentItem();
  void SetCurrentItem(HuxTreeItem* item);

  // ------------------------------------------------------------ walks
  HuxTreeItem* GetFirstItem();
  HuxTreeItem* GetLastItem();
  HuxTreeItem* GetLastVisibleItem();
  // The kept count; RecountVisibleItems walks the visible items once.
  int32_t CountVisibleItems() const;
  int32_t RecountVisibleItems();

  // ------------------------------------------------------------ rows
  // The measure of an item's text in pixels (the native half's, measured
  // with the item's font); without one every text is 0 wide.
  using TextWidthFunction = int32_t (*)(HuxTreeItem& item);
  // Rows from the item (null: the first shown) down to the client area's
  // bottom: each gets its row and boxes, bottomItem the last that got one.
  void LayOutItems(HuxTreeItem* from, TextWidthFunction measure = nullptr);
  // The item lies between topItem and bottomItem in visible order.
  bool IsItemLaidOut(HuxTreeItem* item);
  // Whole rows the client area holds.
  int32_t RowsShown() const;
  // The item delta visible steps away (negative: back), stopping at the
  // first or last visible item; null only for a null item.
  static HuxTreeItem* StepVisible(HuxTreeItem* item, int32_t delta);
  // The index of the item in visible order (its row counted from the first
  // visible item); -1 when it is not visible.
  int32_t VisibleIndexOf(HuxTreeItem* item);
  // Where Page Up (forward 0) and Page Down (forward 1) move the current
  // item; null without a current item or items.
  HuxTreeItem* PageTarget(uint8_t forward);
  // The delta of rows that brings the current item into view (0 when it is
  // shown, or there is none).
  int32_t ScrollCheckDelta();
  // Moves topItem by delta rows, never past the first or last visible
  // item, and lays out again; answers the rows actually moved.
  int32_t ScrollRows(int32_t delta, TextWidthFunction measure = nullptr);
  // The laid-out item whose row holds the point (list pixels, the horizontal
  // scroll already added), or null.
  HuxTreeItem* HitTest(int32_t x, int32_t y);
  // The point lies in the item's glyph box.
  static bool HitsGlyph(const HuxTreeItem& item, int32_t x, int32_t y);
  // The vertical bar's values: first shown index, maximum, rows shown.
  struct VerticalScroll {
    int32_t current;
    int32_t maximum;
    int32_t showing;
  };
  VerticalScroll ComputeVerticalScroll();
  // The largest text right edge of the laid-out items less the client width,
  // at least 0.
  int32_t HorizontalScrollMaximum();
  // A dragged item may land on the target (an item or the list itself):
  // never on the item itself or one of its descendants.
  static bool CanDropOn(const HuxTreeItem& dragged, const HuxWindowObject* target);
  // Moves (copy 0) or copies the dragged item onto the target, as a
  // sub-item or at the top level; null when the drop is refused.
  HuxTreeItem* DropItem(HuxTreeItem* dragged, HuxWindowObject* target, uint8_t copy);

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void FinishReading(HuxObjectPersistence* persistence);

 private:
  void PinSettings();
  // Clicks and releases on the rows (list pixels, scroll added); the action
  // and double click on the current item.
  int32_t Pointer(HuxEventStruct& event, int32_t code);
  int32_t Act(HuxEventStruct& event, int32_t code);
  // The pointer of a mouse event in the list's client pixels.
  void PointerInRows(const HuxEventStruct& event, int32_t& x, int32_t& y);
  int32_t Drop(HuxEventStruct& event, int32_t code);
  // Sends the list one of its scroll requests, the delta as the fifth value.
  int32_t SendScroll(int32_t code, int32_t delta);
  // The new current item after a move, selected with selection type 0.
  void MoveTo(HuxTreeItem* target);
  void FillRowsFromBottom();
  void KeepOneSelected();
  // The client area's size in pixels.
  int32_t ClientHeight() const;
  int32_t ClientWidth() const;
  // The rows, count and current item follow an item that came or goes.
  void ForgetItem(HuxTreeItem& item);
  friend class HuxTreeItem;

  // Native half: framework/platform/HuxTreeList.cpp; the headless
  // stand-in's framework/platform/headless/HuxTreeList.cpp.
 public:
  // Edit-mode mouse to the designer; focus and painting to the window
  // object's; the rest to the window's.
  int32_t HandleOSEvent(HuxEventStruct& event) override;
};
