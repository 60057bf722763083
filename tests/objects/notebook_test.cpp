// The notebook: its pinned settings, pages with their tabs (which take only
// the frame decorations), the selection of the current page with native
// windows for it alone, tab texts and hot keys, the tab row's layout and the
// stored pages.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "foundation/HuxDirectoryElement.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxComboBox.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxGeometryManager.hpp"
#include "objects/HuxNotebook.hpp"
#include "objects/HuxNotebookTab.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxTitle.hpp"
#include "objects/HuxTreeItem.hpp"
#include "objects_test_support.hpp"
#include "views_test_support.hpp"

namespace {

using objecttest::ObjectTest;
using objecttest::StoredObjects;

// Counts the page changes it is told of.
class RecordingNotebook : public HuxNotebook {
 public:
  RecordingNotebook() : HuxNotebook(0, 0, 40, 20) {}
  // Counts first and then hands the event to the notebook, so the tests see its normal behaviour
  // and return values.
  int32_t HandleEvent(HuxEventStruct& event) override {
    if (event.type == kPageChanged) ++pageChanges;
    return HuxNotebook::HandleEvent(event);
  }
  int pageChanges = 0;
};

// A page with all its decorations under the title, a window scroll bar, a
// geometry manager and a table header.
HuxWindow* DecoratedPage(const char* title) {
  // The page is on the heap because the notebook it is added to takes it over. A page taken out
  // with Subtract belongs to the caller again.
  auto* page = new HuxWindow(0, 0, 30, 10);
  page->SetStringID(title);
  page->AddDecorations(new HuxStringData(title));
  page->Add(new HuxScrollBar(HuxScrollBar::kVertical));
  page->Add(new HuxGeometryManager());
  // A plain window object stands in as the table header: the support flag sends it to the page's
  // support list instead of its contents, and the number identifies it there.
  auto* header = new HuxWindowObject(0, 0, 1, 1);
  header->supportObject = 1;
  header->numberID = HUX_COLUMN_HEADER;
  page->Add(header);
  return page;
}

// The numbers come in list order, so comparing them checks the order of the support objects as
// well as which ones are there.
std::vector<int16_t> SupportNumbers(const HuxList& list) {
  std::vector<int16_t> numbers;
  for (HuxElement* e = list.first; e != nullptr; e = e->next) numbers.push_back(e->numberID);
  return numbers;
}

// Together the two lists are what DecoratedPage puts into a page's support list: these three stay
// with the page in a notebook, the five below move into its tab.
const std::vector<int16_t> kPageKeeps = {HUX_VERTICAL_SCROLL, HUX_NUMID_GEOMETRY, HUX_COLUMN_HEADER};
const std::vector<int16_t> kDecorations = {HUX_NUMID_BORDER, HUX_NUMID_MAXIMIZE, HUX_NUMID_MINIMIZE,
                                          HUX_NUMID_SYSTEM, HUX_NUMID_TITLE};

class NotebookTest : public ObjectTest {
 protected:
  // A title's text starts the internationalisation service.
  void TearDown() override { i18ntest::ResetI18n(); }
};

TEST_F(NotebookTest, IsABorderedFixedWindowThatFillsTheSpaceLeft) {
  HuxNotebook notebook(0, 0, 40, 20);
  EXPECT_EQ(notebook.GetClassID(), 1018);
  for (int16_t id : {1018, 1007, 18, 0}) EXPECT_TRUE(notebook.IsA(id)) << id;
  EXPECT_EQ(notebook.bordered, 1);
  EXPECT_EQ(notebook.regionType, 2);
  EXPECT_EQ(notebook.currentPage, -1);
  EXPECT_EQ(notebook.SetDestroyable(1), 0);
  EXPECT_EQ(notebook.SetMoveable(1), 0);
  EXPECT_EQ(notebook.SetSizeable(1), 0);
  EXPECT_EQ(notebook.SetSelectionType(2), 0);
  using Setter = uint8_t (HuxNotebook::*)(uint8_t);
  // Each setter is asked for 1 and must answer 0. The member pointers let one loop call them all
  // with the same signature.
  for (Setter setter : std::initializer_list<Setter>{&HuxNotebook::SetAcceptDrop, &HuxNotebook::SetLocked,
                                                     &HuxNotebook::SetMaximized, &HuxNotebook::SetMinimized,
                                                     &HuxNotebook::SetModal, &HuxNotebook::SetTemporary})
    EXPECT_EQ((notebook.*setter)(1), 0);
}

TEST_F(NotebookTest, TakesOnlyWindowsAsPages) {
  HuxNotebook notebook(0, 0, 40, 20);
  HuxWindowObject field(0, 0, 5, 1);
  // A refused object is left untouched: Add returns null and sets no parent, so the field on the
  // stack remains the caller's.
  EXPECT_EQ(notebook.Add(&field), nullptr);
  EXPECT_EQ(field.parent, nullptr);
  auto* page = new HuxWindow(0, 0, 30, 10);
  EXPECT_EQ(notebook.Add(page), page);
  EXPECT_EQ(page->parentPalette, 1);
  EXPECT_EQ(page->regionType, 2);
  // The tabs are the notebook's support objects, one for each page, while the pages are its
  // ordinary contents. The two lists are counted and searched separately.
  EXPECT_EQ(notebook.supportObjects.Count(), 1) << "one tab";
  EXPECT_EQ(notebook.GetTabText(0), nullptr) << "a page without a title gives a tab without text";
}

TEST_F(NotebookTest, TheFirstPageAddedBecomesCurrent) {
  RecordingNotebook notebook;
  auto* first = new HuxWindow(0, 0, 30, 10);
  auto* second = new HuxWindow(0, 0, 30, 10);
  // The first Add selects its page and so sends one page change. The second only appends a tab,
  // which is why the count stays at 1.
  notebook.Add(first);
  notebook.Add(second);
  EXPECT_EQ(notebook.current, first);
  EXPECT_EQ(notebook.currentPage, 0);
  EXPECT_EQ(notebook.pageChanges, 1);
  EXPECT_EQ(notebook.GetTab(0)->selected, 1);
  EXPECT_EQ(notebook.GetTab(1)->selected, 0);
  // A page put before the current one moves the current index with it.
  auto* front = new HuxWindow(0, 0, 30, 10);
  // Inserting before the current page leaves the same window current, so its index must go from 0
  // to 1. The new tab has to go in at index 0 too, or GetTab would pair pages with the wrong tabs.
  notebook.Add(front, first);
  EXPECT_EQ(notebook.currentPage, 1);
  EXPECT_EQ(notebook.IndexOf(front), 0);
  EXPECT_EQ(notebook.GetTab(1)->selected, 1) << "the tab sits at its page's index";
}

// The mend: the tab takes the frame decorations only; the page keeps its
// scroll bars, geometry manager and headers, which work while it is shown.
TEST_F(NotebookTest, ATabTakesOnlyThePagesFrameDecorations) {
  HuxNotebook notebook(0, 0, 40, 20);
  HuxWindow* page = DecoratedPage("General");
  // Add moves the five decorations out of the page into its tab. The title goes with them, so the
  // tab now supplies the text and FindTitle on the page finds nothing.
  notebook.Add(page);
  EXPECT_STREQ(notebook.GetTabText(0), "General");
  EXPECT_EQ(page->FindTitle(), nullptr);
  EXPECT_EQ(SupportNumbers(page->supportObjects), kPageKeeps);
  EXPECT_NE(page->FindVerticalScrollBar(), nullptr);
  EXPECT_NE(page->FindGeometryManager(), nullptr);
  EXPECT_EQ(SupportNumbers(notebook.GetTab(0)->supportObjects), kDecorations);

  // Subtract undoes the move before it removes the tab. The page is the caller's from here on, and
  // the unique_ptr frees it at the end of the test.
  EXPECT_EQ(notebook.Subtract(page), page);
  std::unique_ptr<HuxWindow> taken(page);
  EXPECT_EQ(notebook.supportObjects.Count(), 0);
  // The expected list is the five decorations followed by the three kept objects, the same order
  // as before the page was added. Appending the decorations at the end would fail here.
  std::vector<int16_t> back = kDecorations;
  back.insert(back.end(), kPageKeeps.begin(), kPageKeeps.end());
  EXPECT_EQ(SupportNumbers(page->supportObjects), back) << "the decorations come back in front, in order";
  ASSERT_NE(page->FindTitle(), nullptr);
  EXPECT_STREQ(page->GetText(), "General");
  EXPECT_EQ(notebook.currentPage, -1);
}

TEST_F(NotebookTest, EmptyingTheNotebookTakesTheTabsToo) {
  HuxNotebook notebook(0, 0, 40, 20);
  notebook.Add(DecoratedPage("General"));
  notebook.Add(DecoratedPage("Options"));
  // Pages and tabs are matched by index alone. If an old tab survived the emptying, the page added
  // next would be at index 0 with its tab behind the old one, and GetTabText(0) would still answer
  // "General".
  notebook.DeleteAll();
  EXPECT_EQ(notebook.Count(), 0);
  EXPECT_EQ(notebook.supportObjects.Count(), 0);
  EXPECT_EQ(notebook.currentPage, -1);
  auto* page = DecoratedPage("Again");
  notebook.Add(page);
  EXPECT_STREQ(notebook.GetTabText(0), "Again") << "the new page's tab is at its index";
  EXPECT_EQ(notebook.current, page);
}

TEST_F(NotebookTest, SelectsOnlyAPageThatExists) {
  RecordingNotebook notebook;
  auto* first = new HuxWindow(0, 0, 30, 10);
  auto* second = new HuxWindow(0, 0, 30, 10);
  notebook.Add(first);
  notebook.Add(second);
  HuxWindow stranger(0, 0, 30, 10);
  // The result is the index that is current after the call, not a success flag. An index out of
  // range, a window that is not a page and the page already current all give 0 here and send no
  // page change.
  EXPECT_EQ(notebook.SelectPage(2), 0);
  EXPECT_EQ(notebook.SelectPage(-1), 0);
  EXPECT_EQ(notebook.SelectPageWindow(&stranger), 0);
  EXPECT_EQ(notebook.SelectPage(0), 0);
  EXPECT_EQ(notebook.pageChanges, 1) << "only the first page's selection";
  EXPECT_EQ(notebook.SelectPageWindow(second), 1);
  EXPECT_EQ(notebook.current, second);
  EXPECT_EQ(notebook.pageChanges, 2);
  EXPECT_EQ(notebook.GetTab(0)->selected, 0);
  EXPECT_EQ(notebook.GetTab(1)->selected, 1);

  HuxNotebook empty(0, 0, 40, 20);
  // Without pages there is no current index, so even the index 0 gives -1.
  EXPECT_EQ(empty.SelectPage(-1), -1);
  EXPECT_EQ(empty.SelectPage(0), -1);
}

#ifndef _WIN32
TEST_F(NotebookTest, OnlyTheCurrentPageHasNativeWindows) {
  HuxNotebook notebook(0, 0, 40, 20);
  auto* first = new HuxWindow(0, 0, 30, 10);
  auto* second = new HuxWindow(0, 0, 30, 10);
  auto* field = new HuxWindowObject(1, 1, 5, 1);
  second->Add(field);
  notebook.Add(first);
  notebook.Add(second);
  // The native windows are made for the notebook and the current page. The second page gets none,
  // and neither does the field inside it, since contents follow their page.
  notebook.SendSelf(S_MAKE_NATIVE_WINDOW);
  ASSERT_NE(notebook.osHandle, nullptr);
  EXPECT_NE(first->osHandle, nullptr);
  EXPECT_EQ(second->osHandle, nullptr);
  EXPECT_EQ(field->osHandle, nullptr);
  EXPECT_EQ(notebook.GetTab(1)->osHandle, notebook.osHandle) << "a tab shares the notebook's window";

  // Selecting with a native window present swaps the windows: the old page loses its own, then the
  // new page and its contents have theirs. The page objects themselves stay in the notebook.
  notebook.SelectPage(1);
  EXPECT_EQ(first->osHandle, nullptr) << "the old page's windows go";
  EXPECT_NE(second->osHandle, nullptr);
  EXPECT_NE(field->osHandle, nullptr);

  // A page added meanwhile gets none until it is shown.
  auto* third = new HuxWindow(0, 0, 30, 10);
  notebook.Add(third);
  EXPECT_EQ(third->osHandle, nullptr);
  EXPECT_EQ(notebook.currentPage, 1);

  // A tab only holds the notebook's handle, so the handle has to be cleared there as well, or the
  // tab would keep pointing to a window that is gone.
  notebook.SendSelf(S_RELEASE_NATIVE_WINDOW);
  EXPECT_EQ(second->osHandle, nullptr);
  EXPECT_EQ(notebook.GetTab(0)->osHandle, nullptr);
}
#endif

TEST_F(NotebookTest, TabTextsAndHotKeys) {
  RecordingNotebook notebook;
  notebook.Add(DecoratedPage("General"));
  notebook.Add(DecoratedPage("Options"));
  notebook.Add(new HuxWindow(0, 0, 30, 10));
  // Zero is returned both for a text that was set and for an index without a tab, so the result
  // alone does not tell them apart. Only a tab that has no title gives 10.
  EXPECT_EQ(notebook.SetTabText("Layout", 0), 0);
  EXPECT_STREQ(notebook.GetTabText(0), "Layout");
  EXPECT_EQ(notebook.SetTabText("x", 3), 0) << "no tab";
  EXPECT_EQ(notebook.SetTabText("x", 2), 10) << "a tab without a title";
  EXPECT_EQ(notebook.GetTabText(-1), nullptr);

  // The key is kept in upper case: 'o' goes in and 'O' comes back, which is also the form the hot
  // key event below carries.
  EXPECT_EQ(notebook.SetTabHotKey(1, 'o', 0), 'O');
  EXPECT_EQ(notebook.GetTabHotKey(1), 'O');
  EXPECT_EQ(notebook.GetTabHotKeyIndex(1), 0);
  // The third page has no title to hold a hot key, so nothing is set. Asking an index without a
  // tab gives 0 for the key and -1 for its position.
  EXPECT_EQ(notebook.SetTabHotKey(2, 'x', 0), 0);
  EXPECT_EQ(notebook.GetTabHotKey(7), 0);
  EXPECT_EQ(notebook.GetTabHotKeyIndex(7), -1);

  HuxEventStruct hotKey(HuxButton::kHotKey, 0u, 0, uint8_t{'O'});
  // A hot key that belongs to a tab selects its page and returns the event type. One that no tab
  // has gives -2 and leaves the current page alone.
  EXPECT_EQ(notebook.HandleEvent(hotKey), HuxButton::kHotKey);
  EXPECT_EQ(notebook.currentPage, 1);
  HuxEventStruct unknown(HuxButton::kHotKey, 0u, 0, uint8_t{'Q'});
  EXPECT_EQ(notebook.HandleEvent(unknown), -2);
  EXPECT_EQ(notebook.currentPage, 1);
}

TEST_F(NotebookTest, PageKeysMoveOnePageWithoutWrapping) {
  HuxNotebook notebook(0, 0, 40, 20);
  // Three pages give indices 0 to 2, so the cases can try both ends as well as the middle.
  for (int i = 0; i < 3; ++i) notebook.Add(new HuxWindow(0, 0, 30, 10));
  struct Key {
    uint32_t key;
    bool control, shift;
    int32_t from, to;
  };
  // A target of -1 means that the key moves nowhere. 0x22 goes forward and 0x21 back, stopping at
  // the ends. 0x09 needs control, and shift turns its direction round. 0x41 is no page key even
  // with control.
  const Key keys[] = {{0x22, false, false, 0, 1}, {0x22, false, false, 2, -1}, {0x21, false, false, 1, 0},
                      {0x21, false, false, 0, -1}, {0x09, true, false, 1, 2},  {0x09, true, true, 1, 0},
                      {0x09, false, false, 1, -1}, {0x41, true, false, 1, -1}};
  for (const Key& k : keys) {
    // PageForKey counts from the current page, so each case first selects its own start and does
    // not depend on the one before.
    notebook.SelectPage(k.from);
    EXPECT_EQ(notebook.PageForKey(k.key, k.control, k.shift), k.to) << k.key << " from " << k.from;
  }
}

TEST_F(NotebookTest, ResizingPlacesThePagesAndTheTabs) {
  HuxNotebook notebook(0, 0, 40, 20);  // 320 by 400 pixels
  auto* page = DecoratedPage("Six");
  notebook.Add(page);
  notebook.Add(DecoratedPage("Three"));
  // The tabs' boxes and the page's region are worked out when the notebook handles S_SIZED, so the
  // event is sent before either is looked at.
  notebook.SendSelf(S_SIZED);
  // The region is converted to pixels before comparing. With edges counted from 0, 320 by 400
  // pixels end at 319 and 399, and 6 less on each gives 313 and 393.
  HuxRegionStruct placed(page->region, 2);
  EXPECT_EQ(placed.left, 6);
  EXPECT_EQ(placed.top, 28);
  EXPECT_EQ(placed.right, 313);
  EXPECT_EQ(placed.bottom, 393);
  const HuxRegionStruct& second = notebook.GetTab(1)->region;
  // The text's width is measured, so only a lower limit is given here: the two cells of 8 pixels
  // alone make 16. The exact check is the overlap, where a right edge 3 past the next left edge
  // means 4 shared pixels.
  EXPECT_GT(second.left, 16) << "after the first tab's text and two cells";
  EXPECT_EQ(second.left, notebook.GetTab(0)->region.right - 3);
  EXPECT_FALSE(notebook.tabButtons.shown);
}

TEST_F(NotebookTest, PagesFillTheAreaBelowTheTabs) {
  HuxNotebook notebook(0, 0, 40, 20);  // 320 by 400 pixels
  HuxRegionStruct area = notebook.GetClientRegion(nullptr);
  EXPECT_EQ(area.coordinateType, 2);
  EXPECT_EQ(area.left, 6);
  // The default row of 24 pixels plus 4 puts the top at 28. A row of 30 moves it to 34, and the
  // call must follow the new height at once.
  EXPECT_EQ(area.top, 28);
  EXPECT_EQ(area.right, 313);
  EXPECT_EQ(area.bottom, 393);
  notebook.SetTabHeight(30);
  EXPECT_EQ(notebook.GetClientRegion(nullptr).top, 34);
}

TEST_F(NotebookTest, TabSizesChangeOnlyWithoutNativeWindow) {
  HuxNotebook notebook(0, 0, 40, 20);
  EXPECT_EQ(notebook.SetTabHeight(30), 30);
  EXPECT_EQ(notebook.SetTabWidth(50), 50);
  // The handle makes the notebook look as if its native window existed. From then on the setters
  // refuse the new size and return the one in force.
  objecttest::FakeHandle handle(notebook);
  EXPECT_EQ(notebook.SetTabHeight(10), 30);
  EXPECT_EQ(notebook.SetTabWidth(5), 50);
}

TEST_F(NotebookTest, TheTabsFollowTheRowAndItsScrolling) {
  HuxNotebook notebook(0, 0, 12, 20);  // 96 pixels wide
  for (int i = 0; i < 3; ++i) notebook.Add(new HuxWindow(0, 0, 30, 10));
  // Passing the text widths in avoids measuring: 40 plus two cells of 8 gives a step of 56. The
  // tabs start at 0, 56 and 112 and the last ends at 171, well past 96.
  notebook.LayOutTabs({40, 40, 40}, 96);  // 56 + 4 pixels each with cells of 8
  EXPECT_EQ(notebook.GetTab(1)->region.left, 56);
  EXPECT_EQ(notebook.GetTab(1)->region.right, 115);
  EXPECT_TRUE(notebook.tabButtons.shown);
  EXPECT_FALSE(notebook.tabButtons.backEnabled);
  // HandleEvent takes a reference that may be changed, which a temporary cannot bind to.
  // Dereferencing the unique_ptr gives a proper object that lives until the statement ends.
  EXPECT_EQ(notebook.HandleEvent(*std::make_unique<HuxEventStruct>(HuxNotebook::kScrollTabsForward, 0)), -311);
  EXPECT_EQ(notebook.tabRow.firstShown, 1);
  // Scrolling by one moves each tab left by 56, and the notebook copies the new boxes from the row
  // into its tab objects. Scrolling back must restore them the same way.
  EXPECT_EQ(notebook.GetTab(1)->region.left, 0);
  EXPECT_TRUE(notebook.tabButtons.backEnabled);
  EXPECT_EQ(notebook.SendSelf(HuxNotebook::kScrollTabsBack), -310);
  EXPECT_EQ(notebook.GetTab(0)->region.left, 0);
  EXPECT_FALSE(notebook.tabButtons.backEnabled);
}

TEST_F(NotebookTest, ACopyHasItsPagesTabsAndCurrentPage) {
  HuxNotebook notebook(0, 0, 40, 20);
  notebook.Add(DecoratedPage("General"));
  notebook.Add(DecoratedPage("Options"));
  notebook.SelectPage(1);
  notebook.SetTabHeight(30);
  // Duplicate returns a new object that the caller owns, as the base type, hence the cast.
  std::unique_ptr<HuxWindowObject> copied(notebook.Duplicate());
  auto* copy = static_cast<HuxNotebook*>(copied.get());
  EXPECT_EQ(copy->Count(), 2);
  EXPECT_STREQ(copy->GetTabText(1), "Options");
  EXPECT_EQ(copy->currentPage, 1);
  // The copy's current page must be its own page at that index. A pointer copied from the original
  // would refer to a window that belongs to another notebook.
  EXPECT_EQ(copy->current, copy->GetAt(1));
  EXPECT_EQ(copy->tabHeight, 30);
  EXPECT_EQ(SupportNumbers(static_cast<HuxWindow*>(copy->GetAt(0))->supportObjects), kPageKeeps);
}

// ---------------------------------------------------------------- stored

// The classes a stored page holds are read through the persistence's table.
void AddPageClasses(HuxObjectPersistence& persistence) {
  // Each class is registered with its name, number and read function. HuxWindowObject is among
  // them because the header that DecoratedPage makes is a plain window object.
  persistence.AddObjectClass(HuxWindow::className, HuxWindow::classID, HuxWindow::Read);
  persistence.AddObjectClass(HuxTitle::className, HuxTitle::classID, HuxTitle::Read);
  persistence.AddObjectClass(HuxBorder::className, HuxBorder::classID, HuxBorder::Read);
  persistence.AddObjectClass(HuxScrollBar::className, HuxScrollBar::classID, HuxScrollBar::Read);
  persistence.AddObjectClass(HuxGeometryManager::className, HuxGeometryManager::classID, HuxGeometryManager::Read);
  persistence.AddObjectClass(HuxWindowObject::className, HuxWindowObject::classID, HuxWindowObject::Read);
}

// The mend: what the page holds besides its decorations is stored with it.
TEST_F(NotebookTest, APageKeepsItsTabTextScrollBarAndGeometryManagerThroughTheFile) {
  StoredObjects stored;
  HuxNotebook notebook(0, 0, 40, 20);
  notebook.SetTabHeight(30);
  notebook.Add(DecoratedPage("General"));
  notebook.Add(DecoratedPage("Options"));
  // The text is changed in the tab after the page has given up its title. Reading "Colours" back
  // shows that the tab's present title is stored, not the one the page came with.
  notebook.SetTabText("Colours", 1);
  auto read = viewstest::WriteAndReadBack(stored, notebook, "book", 0, AddPageClasses);
  // For writing, the page is lent its tab's title and must hand it back afterwards. These two
  // checks look at the notebook that was written, which has to be usable as before.
  EXPECT_STREQ(notebook.GetTabText(1), "Colours") << "the written notebook keeps its tabs";
  EXPECT_EQ(SupportNumbers(static_cast<HuxWindow*>(notebook.GetAt(1))->supportObjects), kPageKeeps)
      << "the lent title is gone again";
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(read->tabHeight, 30);
  EXPECT_EQ(read->tabWidth, 0);
  ASSERT_EQ(read->Count(), 2);
  // The tabs are not stored but made anew from the pages read. A tab stored as well would show up
  // here as a third or fourth support object.
  EXPECT_EQ(read->supportObjects.Count(), 2) << "a tab for each page, nothing else";
  EXPECT_STREQ(read->GetTabText(0), "General");
  EXPECT_STREQ(read->GetTabText(1), "Colours");
  // After reading, the index is already 0 while the pointer is still null. Code that runs before
  // S_PREPARE_OBJECT must not count on current being set whenever currentPage is.
  EXPECT_EQ(read->currentPage, 0);
  EXPECT_EQ(read->current, nullptr) << "made current when the native window is prepared";
  for (int i = 0; i < 2; ++i) {
    auto* page = static_cast<HuxWindow*>(read->GetAt(i));
    EXPECT_EQ(page->FindTitle(), nullptr) << i;
    EXPECT_NE(page->FindVerticalScrollBar(), nullptr) << i;
    EXPECT_NE(page->FindGeometryManager(), nullptr) << i;
    EXPECT_EQ(SupportNumbers(page->supportObjects), kPageKeeps) << i;
  }
  read->SendSelf(S_PREPARE_OBJECT);
  EXPECT_EQ(read->current, read->GetAt(0));
}

TEST_F(NotebookTest, StoresEachPageWithATitleAndNoTabs) {
  StoredObjects stored;
  HuxNotebook notebook(0, 0, 40, 20);
  notebook.SetStringID("book");
  auto* page = new HuxWindow(0, 0, 30, 10);
  page->SetStringID("page");
  notebook.Add(page);
  ASSERT_EQ(stored.Write(notebook), 0);
  // The page was given no title, yet a title record is found below it under the title's number
  // name.
  EXPECT_TRUE(stored.Bytes("~book~page~HUX_NUMID_TITLE~objectData").has_value());
  // The notebook's own record ends with two 32-bit zeros when no tab size was set.
  const int32_t tail[] = {0, 0};
  auto bytes = stored.Bytes("~book~objectData");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_TRUE(objecttest::EndsWith(*bytes, std::string(reinterpret_cast<const char*>(tail), sizeof tail)));
}

TEST_F(NotebookTest, ANotebookWhoseRecordIsCutStillGivesItsPagesTabs) {
  StoredObjects stored;
  HuxNotebook notebook(0, 0, 40, 20);
  notebook.Add(DecoratedPage("General"));
  // With 4 instead of 0 the notebook's record is cut short and reading it reports an error. The
  // page lies in a directory of its own, so it is still read, gets its tab and is the current
  // index.
  auto read = viewstest::WriteAndReadBack(stored, notebook, "book", 4, AddPageClasses);
  ASSERT_NE(read, nullptr);
  EXPECT_NE(read->error, 0);
  ASSERT_EQ(read->Count(), 1);
  EXPECT_STREQ(read->GetTabText(0), "General");
  EXPECT_EQ(read->currentPage, 0);
}

// A damaged file tags a page's directory with another window class: the
// page is read as that class (its record then falls short), and its title
// moves into the tab only when the page gives it up. A tree item hands it
// over as any window does; a combo box and a notebook keep it, and so it
// stays theirs alone and goes once, with them.
TEST_F(NotebookTest, APageStoredUnderAnotherClassKeepsOrGivesItsTitleWhole) {
  // One entry for each class the page is read back as, with what registering it needs and whether
  // the title is expected to reach the tab.
  const struct {
    const char* className;
    int16_t classID;
    HuxObjectReadFunction read;
    bool titleToTheTab;
  } cases[] = {
      {HuxTreeItem::className, HuxTreeItem::classID, HuxTreeItem::Read, true},
      {HuxComboBox::className, HuxComboBox::classID, HuxComboBox::Read, false},
      {HuxNotebook::className, HuxNotebook::classID, HuxNotebook::Read, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    StoredObjects stored;
    HuxNotebook notebook(0, 0, 40, 20);
    notebook.SetStringID("book");
    auto* page = new HuxWindow(0, 0, 30, 10);
    page->SetStringID("page");
    // The title is the page's only decoration, so afterwards it alone shows who holds what, and
    // only one more class has to be registered.
    page->Add(new HuxTitle("General"));
    notebook.Add(page);
    ASSERT_EQ(stored.Write(notebook), 0);
    HuxDirectoryElement* directory = stored.storage->ResolvePath("~book~page");
    ASSERT_NE(directory, nullptr);
    // Name and number are both changed, so that the directory matches the registered class
    // completely. This happens before the file is saved and reopened, and so the reading finds the
    // changed tag.
    directory->SetStringID(c.className);
    directory->numberID = c.classID;
    stored.SaveAndReopen();
    stored.persistence().AddObjectClass(c.className, c.classID, c.read);
    stored.persistence().AddObjectClass(HuxTitle::className, HuxTitle::classID, HuxTitle::Read);
    std::unique_ptr<HuxNotebook> read(static_cast<HuxNotebook*>(HuxNotebook::Read("book", &stored.persistence())));
    ASSERT_NE(read, nullptr);
    // The short record belongs to the page, but its error must reach the notebook, where the
    // caller looks for it.
    EXPECT_EQ(read->error, HUX_FILE_ERROR_READ);
    ASSERT_EQ(read->Count(), 1);
    auto* readPage = static_cast<HuxWindow*>(read->GetAt(0));
    EXPECT_EQ(readPage->GetClassID(), c.classID);
    HuxNotebookTab* tab = read->GetTab(0);
    ASSERT_NE(tab, nullptr);
    if (c.titleToTheTab) {
      EXPECT_STREQ(read->GetTabText(0), "General");
      EXPECT_EQ(readPage->FindTitle(), nullptr);
    } else {
      // The page still gets a tab, which keeps the indices matched, but the tab is empty. The
      // title's parent is still the page: held by both, it would be freed twice.
      EXPECT_EQ(tab->title, nullptr);
      EXPECT_EQ(tab->supportObjects.first, nullptr);
      HuxTitle* kept = readPage->FindTitle();
      ASSERT_NE(kept, nullptr);
      EXPECT_EQ(kept->parent, readPage);
      EXPECT_STREQ(kept->GetText(), "General");
    }
    // Taken out, the page gets back what its tab held, as far as it takes
    // it; the rest goes with the tab.
    std::unique_ptr<HuxWindowObject> taken(read->Subtract(readPage));
    EXPECT_EQ(taken.get(), readPage);
    EXPECT_EQ(read->supportObjects.first, nullptr);
  }
}

// The row's two buttons, from preparing to the native window's going: shown
// only when the tabs do not fit, "<" disabled until the row has been
// scrolled, a click scrolling it through the notebook.
TEST_F(NotebookTest, TheRowsButtonsShowOnlyWhenTheTabsDoNotFitAndScrollIt) {
  HuxNotebook notebook(0, 0, 12, 20);  // 96 pixels wide
  for (const char* title : {"Alpha", "Bravo", "Delta"}) notebook.Add(DecoratedPage(title));
  ASSERT_EQ(notebook.tabBackButton, nullptr);
  notebook.SendSelf(S_PREPARE_OBJECT);
  HuxButton* back = notebook.tabBackButton;
  HuxButton* forward = notebook.tabForwardButton;
  ASSERT_NE(back, nullptr);
  ASSERT_NE(forward, nullptr);
  EXPECT_STREQ(back->GetText(), "<");
  EXPECT_STREQ(forward->GetText(), ">");
  // The buttons have the notebook as parent but are in neither of its lists. Walking the pages or
  // the tabs does not reach them, so the notebook must look after them through its two pointers.
  EXPECT_EQ(back->parent, &notebook);
  EXPECT_EQ(notebook.IndexOf(back), -1) << "not among the pages";
  EXPECT_EQ(notebook.supportObjects.IndexOf(back), -1) << "nor among the tabs";
  // The value is the event that a click sends to the notebook, so the two buttons differ in their
  // direction only by this number.
  EXPECT_EQ(back->value, HuxNotebook::kScrollTabsBack);
  EXPECT_EQ(forward->value, HuxNotebook::kScrollTabsForward);
  EXPECT_EQ(back->disabled, 1);

  notebook.SendSelf(S_SIZED);  // tabs of 56 + 4 pixels: the row ends at 171
  ASSERT_TRUE(notebook.tabButtons.shown);
  EXPECT_EQ(forward->visible, 1);
  EXPECT_EQ(back->visible, 1);
  // Each button is 19 pixels wide and they stand at the right end: 96 - 19 = 77 to 95 for forward,
  // 96 - 38 = 58 to 76 for back.
  EXPECT_EQ(HuxRegionStruct(forward->region, 2), HuxPixelRegion(77, 2, 95, 20));
  EXPECT_EQ(HuxRegionStruct(back->region, 2), HuxPixelRegion(58, 2, 76, 20));
  EXPECT_EQ(back->disabled, 1);
  EXPECT_EQ(forward->disabled, 0);

  HuxEventStruct click(HuxButton::kAction, 0);
  // The click goes through the button's value to the notebook, which scrolls the row and then sets
  // both buttons again. After the first click there is something to scroll back to, so back is
  // enabled.
  forward->Activate(click, HuxButton::kAction);
  EXPECT_EQ(notebook.tabRow.firstShown, 1);
  EXPECT_EQ(back->disabled, 0);
  forward->Activate(click, HuxButton::kAction);
  EXPECT_EQ(notebook.tabRow.firstShown, 2);
  EXPECT_EQ(forward->disabled, 1) << "the last tab ends before the buttons";
  back->Activate(click, HuxButton::kAction);
  EXPECT_EQ(notebook.tabRow.firstShown, 1);

  // Wide enough for the whole row: it scrolls back, the buttons go.
  notebook.SetRegion(HuxPixelRegion(0, 0, 399, 399));
  // The row of 172 pixels now fits into 400, so it returns to its first tab. The buttons are only
  // hidden, and the pointers to them stay valid.
  notebook.SendSelf(S_SIZED);
  EXPECT_EQ(notebook.tabRow.firstShown, 0);
  EXPECT_EQ(forward->visible, 0);
  EXPECT_EQ(back->visible, 0);

  // When the native window goes, the notebook lets go of both buttons, so back and forward are not
  // used after this point.
  notebook.SendSelf(S_NATIVE_WINDOW_GONE);
  EXPECT_EQ(notebook.tabBackButton, nullptr);
  EXPECT_EQ(notebook.tabForwardButton, nullptr);
}

TEST_F(NotebookTest, OnlyAClickSendsTheButtonsValue) {
  RecordingNotebook notebook;
  HuxButton button(0, 0, 1, 1, ">");
  // The page change is used as the value because RecordingNotebook counts that event, which makes
  // a sent value visible.
  button.value = HuxNotebook::kPageChanged;
  button.parent = &notebook;
  HuxEventStruct event(HuxButton::kAction, 0);
  // Both calls return 0, whether or not something was sent, so only the counter shows the
  // difference.
  EXPECT_EQ(HuxNotebook::SendButtonValue(&button, event, 1012), 0);
  EXPECT_EQ(notebook.pageChanges, 0) << "a double click sends nothing";
  EXPECT_EQ(HuxNotebook::SendButtonValue(&button, event, HuxButton::kAction), 0);
  EXPECT_EQ(notebook.pageChanges, 1);
  // The parent was set by hand and the notebook does not know this button, so the link is undone
  // before the two are destroyed.
  button.parent = nullptr;
}

}  // namespace
