// The designer's main window "DesignerControl": its menus (File, Edit,
// Window, Test, Help), the tool bar of cut, copy, paste and undo, the object
// palette (one flat tool button per class that can be placed, sending the
// palette choice) and the help bar along the bottom. Every command's item and
// button sends the designer's event for it, and names the help topic of the
// command. The program places the window across the screen's right two
// thirds at run time; its top and bottom are the ones stored here.
#include <vector>

#include "ResourceLayout.hpp"
#include "ResourcePictures.hpp"
#include "ResourceWindows.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/ui/CoolButton.hpp"
#include "objects/HuxFramework.hpp"

namespace vresource {
namespace {

// One entry of a menu; an entry without a name is a separator.
struct MenuEntry {
  // The string ID of the menu item, and with "_TEXT" added the ID of its text; a null here is what
  // marks a separator.
  const char* name;
  // The & stands before the hot key's letter; ParseCaption separates the two when the menu is
  // built.
  const char* caption;
  // The event the item sends. A tool bar button for the same command carries the same code, so
  // both end in one handler.
  int32_t code;
  // A name from DesignerControlTopics. Several entries may share one, as the five commands for new
  // windows do.
  const char* topic;
  const char* tip;
};

// One pull-down of the menu bar, its entries in the order in which they appear from top to bottom.
struct Menu {
  const char* name;
  const char* caption;
  std::vector<MenuEntry> entries;
};

// MenuBar looks at the name alone to recognise it, so the other members are never read.
constexpr MenuEntry kSeparator = {nullptr, nullptr, 0, nullptr, nullptr};

// The File menu ends with a separator: the recently used files follow it;
// the Window menu's separator leads the list of open windows.
const std::vector<Menu>& Menus() {
  // Built on the first call and kept for the rest of the run, so the reference and the pointers
  // into the table stay valid.
  static const std::vector<Menu> menus = {
      {"FILE_OPT",
       "&File",
       {
           {"FILE_NEW_OPTION", "&New", D_FILE_NEW, "HELP_FILE_NEW", "Creates a new data file."},
           {"FILE_OPEN_OPTION", "&Open...", D_FILE_OPEN, "HELP_FILE_OPEN", "Opens a data file."},
           {"FILE_SAVE_OPTION", "&Save", D_FILE_SAVE, "HELP_FILE_SAVE", "Saves the open data file."},
           {"FILE_SAVEAS_OPTION", "Save &As...", D_FILE_SAVE_AS, "HELP_FILE_SAVE_AS",
            "Saves the open data file under a new name."},
           {"FILE_CLOSE_OPTION", "&Close", D_FILE_CLOSE, "HELP_FILE_CLOSE", "Closes the open data file."},
           kSeparator,
           {"PASSWORD_OPTION", "Pass&word...", D_CHANGE_PASSWORD, "HELP_PASSWORD",
            "Sets or changes the password of the open data file."},
           {"CODE_GENERATION_OPTION", "&Generate Code", D_GENERATE_CODE, "HELP_GENERATE_CODE",
            "Writes the C++ sources of the application."},
           kSeparator,
           {"FILE_EXIT_OPTION", "E&xit", S_EXIT, "HELP_EXIT", "Ends the designer."},
           kSeparator,
       }},
      {"EDIT_OPT",
       "&Edit",
       {
           {"UNDO_OPTION", "&Undo", D_UNDO, "HELP_UNDO", "Takes back the last change of a property."},
           kSeparator,
           {"CUT_OBJECT_OPTION", "Cu&t", D_CUT, "HELP_CUT", "Moves the selected object to the clipboard."},
           {"COPY_OBJECT_OPTION", "&Copy", D_COPY, "HELP_COPY", "Copies the selected object to the clipboard."},
           {"PASTE_OPTION", "&Paste", D_PASTE, "HELP_PASTE",
            "Places a copy of the clipboard's object in the selected object."},
           {"DELETE_OBJECT_OPTION", "&Delete", D_DELETE, "HELP_DELETE", "Deletes the selected object."},
           kSeparator,
           {"TAB_ORDER_OPTION", "Tab &Order...", D_TAB_ORDER, "HELP_TAB_ORDER",
            "Arranges the order in which the Tab key moves through a window."},
           {"APPLICATION_DATA_OPTION", "&Application Data...", D_APPLICATION_DATA, "HELP_APPLICATION_DATA",
            "Edits the application's data and code templates."},
           {"HELP_CONTEXT_OPTION", "New &Help Context", D_NEW_HELP_CONTEXT, "HELP_HELP_CONTEXT",
            "Adds a help topic to the application."},
           {"CREATE_IMAGE_OPTION", "New &Image", D_NEW_IMAGE, "HELP_NEW_IMAGE",
            "Draws a new bitmap or icon in the image editor."},
       }},
      {"WINDOW_OPTION",
       "&Window",
       {
           {"NEW_WINDOW_OPTION", "New &Window", D_NEW_WINDOW, "HELP_NEW_WINDOW", "Creates a new window."},
           {"NEW_DIALOG_WINDOW_OPTION", "New &Dialog Window", D_NEW_DIALOG_WINDOW, "HELP_NEW_WINDOW",
            "Creates a new dialog window."},
           {"NEW_MDI_WINDOW_OPTION", "New &MDI Window", D_NEW_MDI_WINDOW, "HELP_NEW_WINDOW",
            "Creates a new MDI window."},
           {"NEW_SCROLLED_WINDOW_OPTION", "New &Scrolled Window", D_NEW_SCROLLED_WINDOW, "HELP_NEW_WINDOW",
            "Creates a new scrolled window."},
           {"NEW_MESSAGE_WINDOW_OPTION", "New M&essage Window", D_NEW_MESSAGE_WINDOW, "HELP_NEW_WINDOW",
            "Creates a new message window."},
           kSeparator,
           {"MINIMIZE_WIN_OPTION", "Mi&nimize All", D_MINIMIZE_ALL_WINDOWS, "HELP_WINDOWS",
            "Minimizes every designed window."},
           {"RESTORE_WIN_OPTION", "&Restore All", D_RESTORE_ALL_WINDOWS, "HELP_WINDOWS",
            "Restores every minimized or maximized designed window."},
           {"CLEAR_WIN_OPTION", "&Close All", D_CLOSE_ALL_WINDOWS, "HELP_WINDOWS", "Closes every designed window."},
           kSeparator,
       }},
      {"TEST_OPT",
       "&Test",
       {
           {"TEST_RESOURCE_OPTION", "&Test Mode", D_TEST_MODE, "HELP_TEST_MODE",
            "Runs the designed windows as the application will."},
       }},
      {"HELP_OPT",
       "&Help",
       {
           {"HELP_CONTENTS_OPTION", "&Contents", S_HELP, "HELP_DESIGNER", "Shows the designer's help."},
       }},
  };
  return menus;
}

// The tool bar's buttons, beside the menu items they stand for.
struct Tool {
  // The button's string ID. It differs from the ID of the menu item for the same command:
  // CUT_OBJECT_BUTTON here, CUT_OBJECT_OPTION there.
  const char* name;
  ToolPicture picture;
  int32_t code;
  // The short text given to SetQuickTip, while tip is the full sentence given to SetHelpObjectTip,
  // as for the menu items.
  const char* quickTip;
  const char* topic;
  const char* tip;
};

// Left to right in the order of the table. The event, topic and tip repeat those of the Edit
// menu's entries and must be changed in both places.
const std::vector<Tool>& Tools() {
  static const std::vector<Tool> tools = {
      {"CUT_OBJECT_BUTTON", ToolPicture::Cut, D_CUT, "Cut", "HELP_CUT", "Moves the selected object to the clipboard."},
      {"COPY_OBJECT_BUTTON", ToolPicture::Copy, D_COPY, "Copy", "HELP_COPY",
       "Copies the selected object to the clipboard."},
      {"PASTE_OBJECT_BUTTON", ToolPicture::Paste, D_PASTE, "Paste", "HELP_PASTE",
       "Places a copy of the clipboard's object in the selected object."},
      {"UNDO_BUTTON", ToolPicture::Undo, D_UNDO, "Undo", "HELP_UNDO", "Takes back the last change of a property."},
  };
  return tools;
}

// The object palette: every class a designed window, bar, list, tree or
// menu takes from it, in rows of kPaletteColumns. A caption must fit its
// button's face (54 pixels); the tip names the class in full.
struct PaletteChoice {
  // Also the string ID of the palette button. All palette buttons send the one event
  // D_PALETTE_CHOICE, so this name is what identifies the class on the button.
  const char* className;
  // Used as it stands, without ParseCaption, so an & in it would not be turned into a hot key.
  const char* caption;
  const char* tip;
};

// Sets the width of the whole window content: kClientRight comes to 2 + 11 * 60 - 0 - 1 = 661.
constexpr int32_t kPaletteColumns = 11;

const std::vector<PaletteChoice>& Palette() {
  // The order is the layout: the entries fill one row after another from the left. The 33 entries
  // make three full rows of 11, so one more class opens a fourth row and moves the help bar down.
  static const std::vector<PaletteChoice> choices = {
      {HuxPrompt::className, "Prompt", "Prompt: a label, with a hot key for the field after it."},
      {HuxString::className, "String", "String field: one line of text."},
      {HuxFormattedString::className, "Format", "Formatted string field: text typed into a mask."},
      {HuxText::className, "Text", "Text: several lines of text."},
      {HuxInteger::className, "Integer", "Integer field: a whole number."},
      {HuxReal::className, "Real", "Real field: a number with a fraction."},
      {HuxBignum::className, "Bignum", "Bignum field: a number of many digits."},
      {HuxDate::className, "Date", "Date field."},
      {HuxTime::className, "Time", "Time field."},
      {HuxUTime::className, "DateTime", "Date and time field."},
      {HuxButton::className, "Button", "Button: a push button, check box or radio button."},
      {HuxGroup::className, "Group", "Group: a frame with a title round other objects."},
      {HuxIcon::className, "Icon", "Icon: a small picture with a text."},
      {HuxImage::className, "Image", "Image: a bitmap shown in a window."},
      {HuxComboBox::className, "Combo", "Combo box: a field with a list to choose from."},
      {HuxVtList::className, "List", "List: entries one below the other."},
      {HuxHzList::className, "Hz List", "Horizontal list: entries in columns."},
      {HuxTreeList::className, "Tree", "Tree list: entries in a hierarchy."},
      {HuxTreeItem::className, "Tree Item", "Tree item: an entry of a tree list or of another item."},
      {HuxTable::className, "Table", "Table: records in rows and columns."},
      {HuxSpinControl::className, "Spin", "Spin control: a field with arrows that step its value."},
      {HuxScrollBar::className, "Scroll Bar", "Scroll bar or slider."},
      {HuxProgressBar::className, "Progress", "Progress bar."},
      {HuxNotebook::className, "Notebook", "Notebook: pages behind tabs."},
      {HuxWindow::className, "Window", "Window: a child window, or a page of a notebook."},
      {HuxScrolledWindow::className, "Scrolled", "Scrolled window: an area larger than its window."},
      {HuxToolBar::className, "Tool Bar", "Tool bar: a row of buttons along an edge of the window."},
      {HuxStatusBar::className, "Status", "Status bar: fields along the bottom of the window."},
      {HuxPullDownMenu::className, "Menu Bar", "Menu bar of the window."},
      {HuxPullDownItem::className, "Menu", "Menu: an entry of the menu bar with its own menu."},
      {HuxPopUpItem::className, "Item", "Menu item: a command of a menu."},
      {HuxChart::className, "Chart", "Chart: a place for a chart of the application's own."},
      {HuxWindowObject::className, "Object", "Window object: a place for an object of the application's own."},
  };
  return choices;
}

// The layout, in pixels: the tool bar along the top of the client area,
// the palette and the help bar in the area the bar leaves below it.
constexpr int32_t kMargin = 2;
// Room for the buttons, which occupy rows 3 to 24.
constexpr int32_t kToolBarBottom = 29;
// The width of a tool button; kToolHeight is its height.
constexpr int32_t kToolSize = 24;
constexpr int32_t kToolHeight = 22;
constexpr int32_t kPaletteTop = 4;
// The palette's flat buttons lie edge to edge, as on a tool bar.
constexpr int32_t kChoiceWidth = 60;
constexpr int32_t kChoiceHeight = 24;
constexpr int32_t kChoiceGap = 0;
// Added to the top of the help bar less one, because regions here include their last pixel.
constexpr int32_t kHelpBarHeight = 20;
constexpr int32_t kClientRight = kMargin + kPaletteColumns * (kChoiceWidth + kChoiceGap) - kChoiceGap - 1;
// The window as a 1024-pixel-wide screen shows it: the program moves its
// sides, keeping its top and bottom.
constexpr int32_t kWindowLeft = 342;
// The left and right sides count only until the program moves them.
constexpr int32_t kWindowRight = 1014;
constexpr int32_t kWindowTop = 4;
// A plain number that does not follow PaletteBottom: another row of palette buttons pushes the
// help bar 24 pixels down, and this value then has to grow by as much.
constexpr int32_t kWindowBottom = 183;

// Turns the table of Menus into objects from the inside out: each entry is added to its pull-down
// item, and each filled item to the bar. The bar goes to AddDecorations, not to the window's own
// Add.
HuxPullDownMenu* MenuBar() {
  auto* bar = new HuxPullDownMenu();
  bar->SetStringID("DESIGNER_MENU_BAR");
  // Counts on through all the menus and is not reset, so the separators are named
  // FILE_OPT_SEPARATOR_1 to 3, EDIT_OPT_SEPARATOR_4 and 5, and WINDOW_OPTION_SEPARATOR_6 and 7. A
  // separator put in earlier renumbers all that follow, and whatever looks one up by its string ID
  // must follow suit.
  int separators = 0;
  for (const Menu& menu : Menus()) {
    const Caption caption = ParseCaption(menu.caption);
    auto* item = new HuxPullDownItem(NamedText(caption.text.c_str(), std::string(menu.name) + "_TEXT"));
    item->SetStringID(menu.name);
    // A negative index means that the caption has no marked key. The item on the bar gets only a
    // hot key and no event, as it does nothing but open its menu.
    if (caption.hotKeyIndex >= 0) item->SetHotKey(caption.hotKey, caption.hotKeyIndex);
    for (const MenuEntry& entry : menu.entries) {
      // Tested before the caption is parsed, since a separator's caption is null too.
      if (entry.name == nullptr) {
        // The cast gives the null pointer a type, so that the constructor taking a C string is the
        // one chosen.
        auto* separator = new HuxPopUpItem(static_cast<const char*>(nullptr), HuxPopUpItem::kSeparator);
        separator->SetStringID((std::string(menu.name) + "_SEPARATOR_" + std::to_string(++separators)).c_str());
        item->Add(separator);
        continue;
      }
      const Caption text = ParseCaption(entry.caption);
      auto* choice = new HuxPopUpItem(NamedText(text.text.c_str(), std::string(entry.name) + "_TEXT"),
                                      HuxPopUpItem::kNormal);
      choice->SetStringID(entry.name);
      // Sending receives the whole parsed caption along with the event, so the hot key needs no
      // call of its own here.
      Sending(choice, text, entry.code);
      choice->SetHelpContext(entry.topic);
      choice->SetHelpObjectTip(entry.tip);
      item->Add(choice);
    }
    bar->Add(item);
  }
  return bar;
}

// Lays the buttons out from the left: each is 24 pixels wide with 2 pixels after it, so the four
// start at 2, 28, 54 and 80.
HuxToolBar* ToolBar() {
  // The region spans the palette's full width with a margin on both sides, from 0 to 661 + 2 =
  // 663.
  auto* bar = Placed(new HuxToolBar(0, 0, 1, 1), "DESIGNER_TOOL_BAR", 0, 0, kClientRight + kMargin, kToolBarBottom);
  bar->SetDockLocation(HuxToolBar::kTop);
  bar->SetBordered(1);  // the etched line between the bar and the palette
  int32_t left = kMargin;
  for (const Tool& tool : Tools()) {
    // Built with no text and a picture only. The picture gets a name derived from the button's,
    // which keeps the names of the pictures distinct.
    auto* button = new CoolButton(0, 0, 1, 1, nullptr,
                                  MakeToolPicture(tool.picture, (std::string(tool.name) + "_PICTURE").c_str()));
    // The region given to the constructor is only a placeholder; the real one is set here in
    // pixels, both ends included, which is why 1 is taken off the right and the bottom.
    Placed(button, tool.name, left, 3, left + kToolSize - 1, 3 + kToolHeight - 1);
    button->SetAutoSize(0);
    // An empty Caption means no hot key: the keys for these commands are on the menu items.
    Sending(button, Caption(), tool.code);
    button->SetQuickTip(tool.quickTip);
    button->SetHelpContext(tool.topic);
    button->SetHelpObjectTip(tool.tip);
    bar->Add(button);
    left += kToolSize + 2;
  }
  return bar;
}

// Places the buttons by their position in the table alone, so reordering Palette is enough to
// rearrange them.
void AddPalette(HuxWindow& window) {
  int32_t index = 0;
  for (const PaletteChoice& choice : Palette()) {
    // The remainder gives the column and the quotient below gives the row. Image has index 13:
    // column 2 and row 1, so its left is 2 + 2 * 60 = 122, its top 4 + 1 * 24 = 28, and its button
    // runs to 181 and 51.
    const int32_t left = kMargin + (index % kPaletteColumns) * (kChoiceWidth + kChoiceGap);
    const int32_t top = kPaletteTop + (index / kPaletteColumns) * (kChoiceHeight + kChoiceGap);
    auto* button =
        new CoolButton(0, 0, 1, 1, NamedText(choice.caption, std::string(choice.className) + "_TEXT"), nullptr);
    // The string ID is the plain class name, with no prefix or suffix, unlike the text's ID, which
    // adds "_TEXT".
    Placed(button, choice.className, left, top, left + kChoiceWidth - 1, top + kChoiceHeight - 1);
    button->SetAutoSize(0);
    // Like a tool bar's buttons, the palette's never take the keyboard.
    button->SetNoncurrent(1);
    Sending(button, Caption(), D_PALETTE_CHOICE);
    // One topic serves the whole palette; what is particular to a class is told by its tip.
    button->SetHelpContext("HELP_OBJECT_PALETTE");
    button->SetHelpObjectTip(choice.tip);
    window.Add(button);
    // Moved on after the button is complete, since both coordinates are worked out from it.
    ++index;
  }
}

// The last pixel row of the palette. The division is rounded up so that a partly filled row counts
// as a whole one: 33 entries give (33 + 10) / 11 = 3 rows and a bottom of 4 + 3 * 24 - 0 - 1 = 75,
// while 34 entries would give 4 rows and 99.
int32_t PaletteBottom() {
  const int32_t rows = (static_cast<int32_t>(Palette().size()) + kPaletteColumns - 1) / kPaletteColumns;
  return kPaletteTop + rows * (kChoiceHeight + kChoiceGap) - kChoiceGap - 1;
}

// The line that tells about the object under the pointer; the text given here is what it shows at
// the start.
HuxText* HelpBar() {
  // Measured from the palette, so it follows when rows are added: with the bottom at 75 the bar
  // covers the pixels from 81 to 100.
  const int32_t top = PaletteBottom() + 6;
  auto* bar = Placed(new HuxText(0, 0, 1, 1, NamedText("Open or create a data file, then choose an object in the palette.", "HELP_OBJECT_TEXT")),
                     "HELP_OBJECT_STRING", kMargin, top, kClientRight, top + kHelpBarHeight - 1);
  // One line high, not editable, and left out when the keyboard focus moves, so it only displays.
  bar->SetWordWrap(0);
  bar->SetViewOnly(1);
  bar->SetNoncurrent(1);
  return bar;
}

}  // namespace

// Puts the parts together and returns a window that the caller owns. The stored sides are
// provisional, but the top and bottom are final.
HuxWindow* BuildDesignerControl() {
  auto* window = Placed(new HuxWindow(0, 0, 1, 1), "DesignerControl", kWindowLeft, kWindowTop, kWindowRight,
                        kWindowBottom);
  // The menu bar is passed along with the title, as a part of the window's frame.
  window->AddDecorations(NamedText("Vorn Designer", "DESIGNER_TITLE"), MenuBar());
  window->SetHelpContext("HELP_DESIGNER");
  // The tool bar goes in ahead of the palette and the help bar, whose tops count from the area it
  // leaves: the palette starts at 4 there, although the bar itself reaches down to 29.
  window->Add(ToolBar());
  AddPalette(*window);
  window->Add(HelpBar());
  return window;
}

// The topics behind the names used above. Every name given to SetHelpContext in the menus, the
// tool bar, the palette and the window has its entry here, and a command with a new topic needs
// one added.
const std::vector<HelpTopic>& DesignerControlTopics() {
  // Each entry gives the topic's name, its title and its text. Adjacent string literals are joined
  // by the compiler, so a text broken over several source lines needs its space at the break.
  static const std::vector<HelpTopic> topics = {
      {"HELP_DESIGNER", "Vorn Designer",
       "The main window holds the menus, the tool bar and the object palette. Open or create a data file with the "
       "File menu, make a window with the Window menu, choose an object in the palette and click where it goes in "
       "the window. The line at the bottom tells what the object under the pointer does."},
      {"HELP_OBJECT_PALETTE", "Object palette",
       "Each button of the palette stands for one kind of object. Choose one, then click the window, bar, list, "
       "tree or menu that is to hold it: the new object is placed where you click. A click with the secondary "
       "button brings back the kind placed last."},
      {"HELP_FILE_NEW", "New file", "Creates a new, empty data file. An open file is closed first."},
      {"HELP_FILE_OPEN", "Open file",
       "Opens a data file (.vrn) chosen in the file dialog. An open file is closed first; you are asked whether "
       "to save it when it has changed."},
      {"HELP_FILE_SAVE", "Save file", "Saves the open data file, with every designed window stored first."},
      {"HELP_FILE_SAVE_AS", "Save file as", "Saves the open data file under a name chosen in the file dialog."},
      {"HELP_FILE_CLOSE", "Close file", "Closes the open data file, asking whether to save it when it has changed."},
      {"HELP_PASSWORD", "Password", "Sets or changes the password that guards the open data file."},
      {"HELP_GENERATE_CODE", "Generate code",
       "Writes the C++ source, header and include files of the application from the open data file."},
      {"HELP_EXIT", "Exit", "Ends the designer, asking whether to save the windows and the file that have changed."},
      {"HELP_UNDO", "Undo", "Takes back the last change made on the property sheet."},
      {"HELP_CUT", "Cut", "Moves the selected object to the designer's clipboard."},
      {"HELP_COPY", "Copy", "Copies the selected object to the designer's clipboard."},
      {"HELP_PASTE", "Paste", "Places a copy of the object on the clipboard in the selected object."},
      {"HELP_DELETE", "Delete", "Deletes the selected object and everything inside it, after asking."},
      {"HELP_TAB_ORDER", "Tab order",
       "Opens the hierarchy editor on the selected object's window, to arrange the order in which the Tab key "
       "moves through its objects."},
      {"HELP_APPLICATION_DATA", "Application data",
       "Shows the application's data on the property sheet and its code templates in the code view."},
      {"HELP_HELP_CONTEXT", "New help context",
       "Adds a help topic to the application; give it a name, a title and a text on the property sheet."},
      {"HELP_NEW_IMAGE", "New image", "Opens the image editor on a new bitmap or icon."},
      {"HELP_NEW_WINDOW", "New windows",
       "Creates a new window, dialog window, MDI window, scrolled window or message window in the open file."},
      {"HELP_WINDOWS", "Designed windows",
       "Minimizes, restores or closes every designed window at once. The open windows are listed at the end of "
       "the Window menu; choose one to bring it to the front."},
      {"HELP_TEST_MODE", "Test mode",
       "Runs the designed windows as the application will. Press End Test, or close the last window, to return."},
  };
  return topics;
}

}  // namespace vresource
