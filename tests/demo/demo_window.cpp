/*
 * Builds a main window, an MDI frame and a pop-up menu in memory and writes them with a help topic
 * into one storage file. Small helpers name, place and bind each object, and the builders above
 * them add the results to their parents until a whole tree is ready. Write registers the user
 * functions, then writes the three trees and the help, and saves last. The names are a contract
 * with the reader: Kinds and FrameChildren list what a test looks up, so a name changed in a
 * builder must be changed there too.
 */
#include "demo_window.hpp"

#include <memory>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxIntegerData.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxRegion.hpp"
#include "foundation/HuxScrollData.hpp"
#include "foundation/HuxStorage.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxChartStub.hpp"
#include "objects/HuxComboBox.hpp"
#include "objects/HuxDateTimeFields.hpp"
#include "objects/HuxFormattedString.hpp"
#include "objects/HuxFrameworkTables.hpp"
#include "objects/HuxGroup.hpp"
#include "objects/HuxHzList.hpp"
#include "objects/HuxIcon.hpp"
#include "objects/HuxImage.hpp"
#include "objects/HuxMDIWindow.hpp"
#include "objects/HuxNotebook.hpp"
#include "objects/HuxNumberFields.hpp"
#include "objects/HuxPopUpItem.hpp"
#include "objects/HuxPopUpMenu.hpp"
#include "objects/HuxProgressBar.hpp"
#include "objects/HuxPrompt.hpp"
#include "objects/HuxPullDownItem.hpp"
#include "objects/HuxPullDownMenu.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxScrolledWindow.hpp"
#include "objects/HuxSpinControl.hpp"
#include "objects/HuxStatusBar.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxTable.hpp"
#include "objects/HuxTableRecord.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxToolBar.hpp"
#include "objects/HuxTreeItem.hpp"
#include "objects/HuxTreeList.hpp"
#include "objects/HuxVtList.hpp"
#include "objects/HuxWindow.hpp"

namespace demo {
namespace {

// The coordinate type for pixels, given to the placed objects and to the table's record height.
constexpr int32_t kPixel = 2;

// Stand-ins under the user functions' names while the file is written: the
// record keeps only the name.
int32_t Heard(HuxWindowObject*, HuxEventStruct&, int32_t) { return 0; }
// Separate functions and not one shared by all, so that each pointer stands for one name when
// Write registers them.
int32_t Message(HuxWindowObject*, HuxEventStruct&, int32_t) { return 0; }
int32_t PopUp(HuxWindowObject*, HuxEventStruct&, int32_t) { return 0; }

// The object named, in pixels at the place given (right and bottom
// inclusive), telling the function given.
template <typename T>
T* Placed(T* object, const char* name, int32_t left, int32_t top, int32_t right, int32_t bottom,
          HuxUserFunction function = Heard) {
  // The constructors get dummy positions and sizes such as 0, 0, 1, 1; the real place is set here.
  // As both ends count, 10 to 69 is 60 pixels wide.
  object->SetStringID(name);
  object->SetCoordinateType(kPixel);
  object->SetRegion(HuxPixelRegion(left, top, right, bottom));
  object->SetUserFunction(function);
  // Returned with its own type, so a caller can go on with calls such as SetPassword or hand it
  // straight to Add.
  return object;
}

template <typename T>
T* Named(T* object, const char* name) {
  // For objects that are given no place here, such as menu items and list entries, or get one
  // later, such as table cells.
  object->SetStringID(name);
  object->SetUserFunction(Heard);
  return object;
}

// One notebook page: a window whose title is the tab's text, with a single field named after the
// page. "pageMore" gives "pageMoreField", which the test looks up.
HuxWindow* Page(const char* name, const char* tab, const char* text) {
  auto* page = Named(new HuxWindow(0, 0, 1, 1), name);
  page->SetCoordinateType(kPixel);
  page->AddDecorations(new HuxStringData(tab));
  page->Add(Placed(new HuxString(0, 0, 1, text), (std::string(name) + "Field").c_str(), 10, 10, 150, 33));
  return page;
}

// Two levels: the pull-down items File and View hang on the bar, and the pop-up items hang on
// them. The item texts are what the user sees; the names beside them are what a search finds.
HuxPullDownMenu* MenuBar() {
  auto* bar = Named(new HuxPullDownMenu(), "menuBar");
  auto* file = Named(new HuxPullDownItem("File"), "fileMenu");
  file->Add(Named(new HuxPopUpItem("Open"), "openItem"));
  file->Add(Named(new HuxPopUpItem("Save"), "saveItem"));
  bar->Add(file);
  auto* view = Named(new HuxPullDownItem("View"), "viewMenu");
  view->Add(Named(new HuxPopUpItem("Refresh"), "refreshItem"));
  bar->Add(view);
  return bar;
}

HuxToolBar* ToolBar() {
  auto* bar = Placed(new HuxToolBar(0, 0, 1, 1), "toolBar", 0, 0, 989, 31);
  // Docked at the top; its region is 990 pixels wide and 32 high, and the buttons' places count
  // from the bar's own corner.
  bar->SetDockLocation(HuxToolBar::kTop);
  bar->Add(Placed(new HuxButton(0, 0, 1, 1, "New", nullptr, HuxButton::kToolbarButton), "toolNew", 4, 3, 63, 27));
  bar->Add(Placed(new HuxButton(0, 0, 1, 1, "Find", nullptr, HuxButton::kFlat), "toolFind", 68, 3, 127, 27));
  return bar;
}

HuxStatusBar* StatusBar() {
  auto* bar = Placed(new HuxStatusBar(0, 0, 1, 1), "statusBar", 0, 600, 989, 623);
  // The two fields meet without a gap: the first ends at 299 and the second starts at 300.
  bar->Add(Placed(new HuxString(0, 0, 1, "Ready", 40), "statusText", 0, 0, 299, 21));
  bar->Add(Placed(new HuxString(0, 0, 1, "Demo", 40), "statusMode", 300, 0, 499, 21));
  return bar;
}

// The fields, the buttons and the single objects, row by row.
void AddFields(HuxWindow& window) {
  // The fields stand in rows, and each row's objects share their top and bottom: 10 to 33 here, 42
  // to 65 for the numbers and dates, 76 to 103 for the buttons.
  auto* prompt = Placed(new HuxPrompt(0, 0, 1, "Name:"), "prompt", 10, 10, 69, 33);
  prompt->SetHotKey('n', 0);
  window.Add(prompt);
  auto* name = Placed(new HuxString(0, 0, 1, "Ada", 40), "string", 80, 10, 229, 33);
  // Ties the field to the topic that WriteHelp stores under the same context; with another value
  // here the field would point to a topic the file does not hold.
  name->SetHelpContext(kHelpContext);
  window.Add(name);
  auto* password = Placed(new HuxString(0, 0, 1, "secret", 20), "password", 240, 10, 359, 33);
  password->SetPassword(1);
  window.Add(password);
  // Both patterns are eight characters long: the L stands where the hyphen does, and the seven N's
  // match the seven digits of the text.
  window.Add(Placed(new HuxFormattedString(0, 0, 1, "5551234", "NNNLNNNN", "___-____"), "formatted", 370, 10, 489, 33));
  window.Add(Placed(new HuxBignum(0, 0, 1, int32_t{123456}), "bignum", 10, 42, 119, 65));
  window.Add(Placed(new HuxInteger(0, 0, 1, int32_t{42}), "integer", 130, 42, 239, 65));
  window.Add(Placed(new HuxReal(0, 0, 1, 3.25), "real", 250, 42, 359, 65));
  window.Add(Placed(new HuxDate(0, 0, 1, 2026, 12, 27), "date", 370, 42, 479, 65));
  window.Add(Placed(new HuxTime(0, 0, 1, 10, 30, 0, 0), "time", 490, 42, 599, 65));
  window.Add(Placed(new HuxUTime(0, 0, 1, 2026, 12, 27, 10, 30, 0, 0), "utime", 610, 42, 769, 65));

  window.Add(Placed(new HuxButton(0, 0, 1, 1, "Push"), "button", 10, 76, 99, 103));
  window.Add(Placed(new HuxButton(0, 0, 1, 1, "Check", nullptr, HuxButton::kCheckBox), "checkBox", 110, 76, 209, 103));
  window.Add(
      Placed(new HuxButton(0, 0, 1, 1, "Radio", nullptr, HuxButton::kRadioButton), "radioButton", 220, 76, 319, 103));
  window.Add(Placed(new HuxButton(0, 0, 1, 1, "3-D", nullptr, HuxButton::k3D), "button3D", 330, 76, 399, 103));
  // This button and the next pass a function of their own instead of the default Heard; the test
  // expects exactly these two to differ.
  window.Add(Placed(new HuxButton(0, 0, 1, 1, "Message"), "messageButton", 410, 76, 499, 103, Message));
  window.Add(Placed(new HuxButton(0, 0, 1, 1, "Pop-up"), "popUpButton", 510, 76, 599, 103, PopUp));
  window.Add(Placed(new HuxIcon(0, 0, "Icon"), "icon", 610, 70, 669, 129));
  auto* image = Placed(new HuxImage(0, 0, 1, 1, "QUARTERS", 0), "image", 680, 70, 739, 129);
  image->SetScaled(1);
  window.Add(image);
  window.Add(
      Placed(new HuxProgressBar(0, 0, 1, 1, new HuxScrollData(0, 100, 40, 1, 1)), "progressBar", 750, 76, 979, 103));
  // The chart is a placeholder class that the framework's own table lacks, so a reader must call
  // SetClasses before it can read this window.
  auto* chart =
      Placed(new HuxChartStub(0, 0, 1, 1, HuxChartStub::kBar2D, HuxChartStub::kInteger), "chart", 780, 10, 979, 65);
  chart->SetChartTitle("Sales");
  window.Add(chart);
}

// The group, the text, the lists and the scroll bars.
void AddListsAndBars(HuxWindow& window) {
  auto* group = Placed(new HuxGroup(0, 0, 1, 1, "Options"), "group", 10, 138, 219, 227);
  group->SetHotKey('o', 0);
  window.Add(group);
  auto* text = Placed(new HuxText(0, 0, 1, 1, "A text of\nthree\nlines"), "text", 230, 138, 429, 227);
  text->SetWordWrap(1);
  window.Add(text);
  auto* vertical = Placed(new HuxVtList(0, 0, 1, 1), "vtList", 440, 138, 569, 227);
  // Each entry's text is also its name. The names share one search over the whole window, so a new
  // entry should not repeat a name used elsewhere.
  for (const char* item : {"Apple", "Banana", "Cherry", "Damson"})
    vertical->Add(Named(new HuxString(0, 0, 10, item), item));
  window.Add(vertical);
  auto* horizontal = Placed(new HuxHzList(0, 0, 1, 1, 100, 20), "hzList", 580, 138, 789, 227);
  for (const char* item : {"North", "South", "East", "West"})
    horizontal->Add(Named(new HuxString(0, 0, 10, item), item));
  window.Add(horizontal);
  auto* combo = Placed(new HuxComboBox(0, 0, 1, 1), "comboBox", 800, 138, 979, 257);
  for (const char* item : {"Red", "Green", "Blue"}) combo->Add(Named(new HuxString(0, 0, 10, item), item));
  window.Add(combo);

  // Made before it is placed because SetSupportObject has to be called on it; the slider below
  // needs no such call and is built in place. Both are the same class, and only the style passed
  // last sets them apart.
  auto* bar = new HuxScrollBar(0, 0, 1, 1, 0, 100, 10, 1, 10, HuxScrollBar::kHorizontal);
  bar->SetSupportObject(0);  // a control of its own, not the window's bar
  window.Add(Placed(bar, "scrollBar", 10, 238, 219, 257));
  window.Add(Placed(new HuxScrollBar(0, 0, 1, 1, 0, 100, 50, 1, 10, HuxScrollBar::kHorizontalSlider), "slider", 230,
                    234, 429, 265));
  auto* spin = Placed(new HuxSpinControl(0, 0, 1, new HuxIntegerData(1)), "spinControl", 440, 238, 569, 261);
  // The spin control shows its values through this child field: it starts at 5, inside the range
  // of 1 to 10 set next.
  auto* spun = Named(new HuxInteger(0, 0, 5, int32_t{5}), "spinField");
  spun->SetRange("1..10");
  spin->Add(spun);
  window.Add(spin);
}

// The composite views: table with headers, tree list, notebook, scrolled window.
void AddViews(HuxWindow& window) {
  // Its headers, records and cells in pixels, like the window.
  auto* table = Placed(new HuxTable(0, 0, 1, 1, 1, 1, 1), "table", 10, 276, 329, 435);
  // The headers take 20 pixels at the top and 32 at the left. With two columns of 120 the table
  // uses 32 + 240 = 272 of its 320 pixels.
  table->SetColumnHeaderHeight(20);
  table->SetRowHeaderWidth(32);
  // The table already has its virtual record after construction; it is only named here, and the
  // cells added below are counted in it.
  table->virtualRecord->SetStringID("rows");
  HuxWindowObject* cells[] = {Named(new HuxString(0, 0, 1, "Ada"), "cellName"),
                              Named(new HuxInteger(0, 0, 1, int32_t{36}), "cellAge")};
  const char* titles[] = {"Name", "Age"};
  for (int column = 0; column < 2; ++column) {
    // One call adds the cell to the record and its title to the column header, which keeps the two
    // counts equal.
    table->AddWithHeader(cells[column], titles[column], nullptr);
    cells[column]->SetCoordinateType(kPixel);
    // Set after the cell was added, so this place is the last one given. Column 0 covers 0 to 119
    // and column 1 covers 120 to 239, with no gap or overlap.
    cells[column]->SetRegion(HuxPixelRegion(column * 120, 0, column * 120 + 119, 19));
  }
  // 20 pixels, the height of the cells above, which run from 0 to 19. A taller cell needs a taller
  // record.
  table->SetRecordHeight(20, kPixel);
  table->SetMaxRecords(99);
  window.Add(table);

  auto* tree = Placed(new HuxTreeList(0, 0, 1, 1), "treeList", 340, 276, 539, 435);
  // Each top item gets two items inside it before it goes into the tree.
  for (const char* top : {"Fruit", "Trees"}) {
    auto* item = Named(new HuxTreeItem(nullptr, nullptr, top), top);
    item->SetExpandable(1);
    // "One" and "Two" occur under both top items, so the name is made of both texts: FruitOne,
    // FruitTwo, TreesOne and TreesTwo. The text shown stays short.
    for (const char* sub : {"One", "Two"})
      item->Add(Named(new HuxTreeItem(nullptr, nullptr, sub), (std::string(top) + sub).c_str()));
    tree->Add(item);
  }
  window.Add(tree);

  auto* notebook = Placed(new HuxNotebook(0, 0, 1, 1), "notebook", 550, 276, 769, 435);
  notebook->SetRegionType(0);  // where it is placed, not the whole area left
  // The order of these calls is the order of the tabs: General is tab 0 and More is tab 1.
  notebook->Add(Page("pageGeneral", "General", "First page"));
  notebook->Add(Page("pageMore", "More", "Second page"));
  window.Add(notebook);

  auto* scrolled = Placed(new HuxScrolledWindow(0, 0, 1, 1, 1, 1, 0, 0), "scrolledWindow", 780, 276, 979, 435);
  // The area to scroll over is 400 by 600 pixels and the window only 200 by 160, so both bars have
  // a way to go.
  scrolled->virtualRegion = HuxPixelRegion(0, 0, 399, 599);
  // The window's own two bars get only a direction; unlike the free-standing scroll bar above they
  // have no name, place or user function, so a search by name does not find them.
  scrolled->Add(new HuxScrollBar(HuxScrollBar::kVertical));
  scrolled->Add(new HuxScrollBar(HuxScrollBar::kHorizontal));
  scrolled->Add(Placed(new HuxString(0, 0, 1, "Inside"), "scrolledField", 10, 10, 159, 33));
  window.Add(scrolled);
}

// The order of the Add calls is the order of the children: tool bar first, status bar last. The
// caller owns the window; the objects inside it are made with new and handed over, and nothing
// here deletes them.
std::unique_ptr<HuxWindow> MainWindow() {
  auto window = std::make_unique<HuxWindow>(0, 0, 1, 1);
  window->SetStringID(kWindowName);
  window->SetCoordinateType(kPixel);
  // 1000 by 550 pixels, counting both ends.
  window->SetRegion(HuxPixelRegion(5, 5, 1004, 554));
  window->AddDecorations(new HuxStringData("Vorn demo"), MenuBar());
  window->Add(ToolBar());
  AddFields(*window);
  AddListsAndBars(*window);
  AddViews(*window);
  window->Add(StatusBar());
  return window;
}

// The second window of the file: an MDI parent with one child window for each name in
// FrameChildren. The name serves as the child's string ID, its title and the text of its field.
std::unique_ptr<HuxMDIWindow> Frame() {
  auto frame = std::make_unique<HuxMDIWindow>(0, 0, 1, 1, HuxMDIWindow::kParent);
  frame->SetStringID(kFrameName);
  frame->SetCoordinateType(kPixel);
  frame->SetRegion(HuxPixelRegion(5, 560, 604, 763));
  frame->AddDecorations(new HuxStringData("Vorn demo frame"));
  int32_t offset = 0;
  for (const std::string& name : FrameChildren()) {
    auto* child = new HuxMDIWindow(0, 0, 1, 1, HuxMDIWindow::kChild);
    child->SetStringID(name.c_str());
    child->SetCoordinateType(kPixel);
    // Each child is 250 by 100 pixels and lies 30 further right and down than the one before: the
    // first starts at 10, the second at 40, so both titles stay in sight.
    child->SetRegion(HuxPixelRegion(10 + offset, 10 + offset, 259 + offset, 109 + offset));
    child->AddDecorations(new HuxStringData(name.c_str()));
    child->Add(Placed(new HuxString(0, 0, 1, name.c_str()), (name + "Field").c_str(), 10, 10, 159, 33));
    frame->Add(child);
    offset += 30;
  }
  return frame;
}

// Written as an object of its own, not as part of the main window, so the reader fetches it by its
// own name.
std::unique_ptr<HuxPopUpMenu> PopUpMenu() {
  auto menu = std::make_unique<HuxPopUpMenu>(0, 0);
  menu->SetStringID(kPopUpName);
  // The prefix sets these names apart from the items' texts: "Copy" becomes "popUpCopy".
  for (const char* item : {"Copy", "Paste"})
    menu->Add(Named(new HuxPopUpItem(item), (std::string("popUp") + item).c_str()));
  return menu;
}

// The help topic: a directory tagged with the index's text holding the
// title and the text.
int32_t WriteHelp(HuxStorage& storage) {
  // A tilde parts the levels of a storage path, so the topic lies inside the help directory and
  // its data object one level deeper.
  const std::string topic = std::string("~HuxHelpSystem~") + kHelpContext;
  // The outer directory comes first because the topic is made inside it. Every failure in this
  // function answers 3, so the caller learns the step but not the call.
  if (storage.MakeDirectory("~HuxHelpSystem", nullptr, 0) != 0) return 3;
  if (storage.MakeDirectory(topic.c_str(), kHelpTitle, 0) != 0) return 3;
  HuxFile* file =
      storage.OpenObject((topic + "~objectData").c_str(), HUX_FILE_READ_WRITE | HUX_FILE_CREATE, nullptr, 0);
  if (file == nullptr) return 3;
  // The title is written before the text; the reader has to take them back in this order.
  file->Write(kHelpTitle);
  file->Write("The fields of the demonstration window.");
  // The object is closed here, before Write saves the storage, and a failed close counts as a
  // failed help step.
  return storage.CloseObject(file) == 0 ? 0 : 3;
}

}  // namespace

const std::vector<Kind>& Kinds() {
  // Each row holds a string ID, a readable kind for messages and the class ID. The rows that end
  // in false have no user function when read back, although Placed gives them Heard as well. The
  // table is made on the first call and lives until the program ends, so the reference stays
  // valid.
  static const std::vector<Kind> kinds = {
      {"menuBar", "menu bar", HuxPullDownMenu::classID},
      {"toolBar", "tool bar", HuxToolBar::classID},
      {"prompt", "prompt", HuxPrompt::classID, false},
      {"string", "string field", HuxString::classID},
      {"password", "password field", HuxString::classID},
      {"formatted", "formatted field", HuxFormattedString::classID},
      {"bignum", "bignum field", HuxBignum::classID},
      {"integer", "integer field", HuxInteger::classID},
      {"real", "real field", HuxReal::classID},
      {"date", "date field", HuxDate::classID},
      {"time", "time field", HuxTime::classID},
      {"utime", "date and time field", HuxUTime::classID},
      {"button", "push button", HuxButton::classID},
      {"checkBox", "check box", HuxButton::classID},
      {"radioButton", "radio button", HuxButton::classID},
      {"button3D", "3-D button", HuxButton::classID},
      {"messageButton", "push button", HuxButton::classID},
      {"popUpButton", "push button", HuxButton::classID},
      {"icon", "icon", HuxIcon::classID},
      {"image", "image", HuxImage::classID},
      {"progressBar", "progress bar", HuxProgressBar::classID, false},
      {"chart", "chart placeholder", HuxChartStub::classID},
      {"group", "group", HuxGroup::classID},
      {"text", "text", HuxText::classID},
      {"vtList", "vertical list", HuxVtList::classID},
      {"hzList", "horizontal list", HuxHzList::classID},
      {"comboBox", "combo box", HuxComboBox::classID},
      {"scrollBar", "scroll bar", HuxScrollBar::classID},
      {"slider", "slider", HuxScrollBar::classID},
      {"spinControl", "spin control", HuxSpinControl::classID},
      {"table", "table", HuxTable::classID},
      {"treeList", "tree list", HuxTreeList::classID},
      {"notebook", "notebook", HuxNotebook::classID},
      {"scrolledWindow", "scrolled window", HuxScrolledWindow::classID},
      {"statusBar", "status bar", HuxStatusBar::classID, false},
  };
  return kinds;
}

const std::vector<std::string>& FrameChildren() {
  // Frame builds its children from this list and the test looks them up by it, so a name added
  // here reaches both.
  static const std::vector<std::string> children = {"Letter", "Invoice"};
  return children;
}

// The framework's ready table and the chart placeholder, which it lacks.
void SetClasses(HuxObjectPersistence& persistence) {
  persistence.SetObjectClassTable(frameworkObjectTable);
  // Only a reader calls this function: Write registers the user functions but no classes.
  persistence.AddObjectClass(HuxChart::className, HuxChart::classID, HuxChart::Read);
}

// The answer is 0, or the step that failed: 1 for opening the storage, 2 for writing an object, 3
// for the help topic and 4 for saving. The first failure ends the work.
int32_t Write(const std::string& path) {
  HuxStorage storage(path.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
  if (storage.error != 0) return 1;
  HuxObjectPersistence persistence(&storage);
  // Registered before any object is written, as the record keeps a function by its name and the
  // objects hold only pointers. The names must be the ones the reader registers.
  persistence.AddUserFunction(kHeard, Heard);
  persistence.AddUserFunction(kMessage, Message);
  persistence.AddUserFunction(kPopUp, PopUp);
  // Each tree lives just for its own statement: it is built, written and destroyed before the next
  // one is made.
  if (MainWindow()->Write(&persistence) != 0) return 2;
  if (Frame()->Write(&persistence) != 0) return 2;
  if (PopUpMenu()->Write(&persistence) != 0) return 2;
  if (int32_t failed = WriteHelp(storage)) return failed;
  // Saving comes last, after all objects and the help are in the storage, and its failure has a
  // number of its own.
  return storage.Save(0) == 0 ? 0 : 4;
}

}  // namespace demo
