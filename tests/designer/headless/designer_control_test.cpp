// The main window: where it is placed, what it prepares, its title, its
// command dispatch and the window-wide commands.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/app/DesignerControl.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "designer_app_support.hpp"
#include "foundation/HuxData.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "foundation/HuxStorage.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxHelpTips.hpp"

namespace {

using designertest::ControlTest;
using designertest::DesignedWindow;

// ---------------------------------------------------------------- placement

struct Placement {
  // The screen width is in pixels. The two expected edges are inclusive, so the window's width is
  // right - left + 1.
  int32_t screen;
  int32_t left;
  int32_t right;
};

class PlacementTest : public ControlTest, public ::testing::WithParamInterface<Placement> {};

// The expected edges fit a left edge one past a third of the screen and a right edge ten short of
// its width, cut to 900 pixels. For 1024 that is 341 + 1 = 342 and 1014; for 3000 the left edge is
// 1001 and the cut puts the right one at 1001 + 899 = 1900.
TEST_P(PlacementTest, TheWindowTakesTheScreensRightPartAtMost900Wide) {
  const Placement& expected = GetParam();
  Make(expected.screen);
  EXPECT_EQ(control->region.left, expected.left);
  EXPECT_EQ(control->region.right, expected.right);
  EXPECT_EQ(control->region.top, 20) << "top and bottom stay as read";
  // The client region has its own origin, so its right edge is the distance between the outer
  // edges: 1014 - 342 = 672 on the 1024 screen.
  EXPECT_EQ(control->clientRegion.left, 0);
  EXPECT_EQ(control->clientRegion.right, expected.right - expected.left);
}

// 1363 leaves 899 pixels, 1364 and 1365 exactly 900, 1366 would leave 901.
INSTANTIATE_TEST_SUITE_P(Screens, PlacementTest,
                         ::testing::Values(Placement{1024, 342, 1014}, Placement{3000, 1001, 1900},
                                           Placement{1363, 455, 1353}, Placement{1364, 455, 1354},
                                           Placement{1366, 456, 1355}));

TEST_F(ControlTest, AWindowInCellsIsPlacedInCells) {
  // The same arithmetic runs on the 128 cells: 128 / 3 + 1 = 43 on the left and 128 - 10 = 118 on
  // the right. The limit of 900 is not reached.
  Make(1024, 0);  // 128 cells of 8 pixels
  EXPECT_EQ(control->region.left, 43);
  EXPECT_EQ(control->region.right, 118);
}

// ---------------------------------------------------------------- construction

TEST_F(ControlTest, ConstructionPreparesTheWindowTheStoresAndTheCommands) {
  Make();
  EXPECT_EQ(designerControl, control);
  EXPECT_STREQ(control->GetText(), "Vorn Designer - <no file>");
  ASSERT_NE(control->helpObjectString, nullptr);
  EXPECT_STREQ(control->helpObjectString->stringID, "HELP_OBJECT_STRING");
  // These options start disabled because no document is open yet. A missing option stops the test
  // before its pointer is used.
  for (const std::string& name : designertest::OptionNames()) {
    HuxWindowObject* option = control->FindByStringID(name.c_str());
    ASSERT_NE(option, nullptr) << name;
    EXPECT_EQ(option->disabled, 1) << name;
  }
  EXPECT_EQ(control->paletteType[0], '\0');
  EXPECT_EQ(control->documentStorage, nullptr);
  EXPECT_EQ(control->changeCount, 0);
  // The backup store, with its two roots.
  ASSERT_NE(control->backupStorage, nullptr);
  EXPECT_NE(control->backupPersistence, nullptr);
  // ChangeDirectory answers 0 when the folder is there, so these two calls prove that construction
  // made both roots.
  EXPECT_EQ(control->backupStorage->ChangeDirectory("~UNDO", nullptr, 0), 0);
  EXPECT_EQ(control->backupStorage->ChangeDirectory("~BACKUP", nullptr, 0), 0);
  // The selection palette, which nothing that shows it may delete.
  ASSERT_NE(selectionPalette, nullptr);
  EXPECT_EQ(selectionPalette->destroyable, 0);
  EXPECT_EQ(selectionPalette->GetPalette(32, 0).colorForeground, 11);
  EXPECT_EQ(selectionPalette->GetPalette(64, 0).colorBackground, 1);
}

TEST_F(ControlTest, TheConfigurationFileGetsFiveEmptyRecentFilesOnce) {
  Make();
  EXPECT_EQ(control->configUsable, 1);
  EXPECT_EQ(std::string(control->configPath), filetest::Join(temp.Path(), "vdesign.cfg"));
  // The file is opened again by its path, so the entries are read from what was written to disk
  // and not from anything the main window still holds.
  HuxStorage config(control->configPath, HUX_STORAGE_READ);
  ASSERT_EQ(config.error, 0);
  ASSERT_EQ(config.ChangeDirectory("~DesignerData~MRUFiles", nullptr, 0), 0);
  for (int i = 0; i < 5; ++i) {
    std::string name = "MRUFile" + std::to_string(i);
    HuxFile* entry = config.OpenObject(name.c_str(), HUX_FILE_READ, nullptr, 0);
    // The buffer starts with a letter, so a read that left it untouched would fail the comparison
    // with the empty text. The count is above 0 even for an empty entry, which tells it from one
    // that holds nothing.
    char text[16] = "x";
    EXPECT_GT(entry->Read(text, sizeof text), 0) << name;
    EXPECT_STREQ(text, "") << name;
    config.CloseObject(entry);
  }
  EXPECT_EQ(designertest::RecentEntries(*control), std::vector<std::string>{}) << "the list shown, empty";
}

TEST_F(ControlTest, TheDestructorReleasesWhatTheWindowOwnsAndClearsTheGlobal) {
  Make();
  // The clipboard object and the document are put in by hand, so that the destructor has both to
  // release. Ownership of each passes to the main window here.
  control->clipboard = new HuxButton(0, 0, 5, 1, "copy");
  control->documentStorage =
      new HuxDesignerStorage(temp.Path("doc.vrn").c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
  delete control;  // the sanitizer finds what is left
  control = nullptr;
  EXPECT_EQ(designerControl, nullptr);
  EXPECT_EQ(selectionPalette, nullptr);
}

// ---------------------------------------------------------------- title

TEST_F(ControlTest, TheTitleShowsThePathCutAt255Characters) {
  Make();
  const std::string prefix = "Vorn Designer - ";
  // The prefix takes 16 characters, which leaves 239 for a path that just fits into 255.
  const std::string fits(255 - prefix.size(), 'a');
  struct Case {
    const char* path;
    std::string title;
  } cases[] = {
      {nullptr, prefix + "<no file>"},
      {"C:\\work\\doc.vrn", prefix + "C:\\work\\doc.vrn"},
      {fits.c_str(), prefix + fits},
  };
  for (const Case& c : cases) {
    control->UpdateTitle(c.path);
    EXPECT_EQ(std::string(control->GetText()), c.title);
  }
  // Of these 2000 characters the title keeps the first 239; the end of the path is lost, not its
  // beginning.
  const std::string longer(2000, 'b');
  control->UpdateTitle(longer.c_str());
  EXPECT_EQ(std::string(control->GetText()), prefix + longer.substr(0, 255 - prefix.size()));
}

// ---------------------------------------------------------------- dispatch

// A data object that notes its going.
class NotedData : public HuxStringData {
 public:
  // The flag is written in the destructor, so it has to outlive the object.
  explicit NotedData(bool* gone) : HuxStringData("data"), gone(gone) {}
  ~NotedData() override { *gone = true; }
  bool* gone;
};

TEST_F(ControlTest, EachCommandReachesItsHandler) {
  Make();
  DesignerPending::Clear();
  // A handled command usually answers with its own code, even when it finds nothing to work on.
  // The exceptions here are closing all windows, which answers Yes when there are none, closing a
  // file without a document, which answers -1, and the two queries, where 0 lets the close go
  // ahead.
  struct Case {
    int32_t code;
    int32_t answer;
    std::vector<std::string> calls;
  } cases[] = {
      {D_TEST_MODE, D_TEST_MODE, {}},  // no designed window
      {D_GENERATE_CODE, D_GENERATE_CODE, {}},  // no document
      {D_APPLICATION_DATA, D_APPLICATION_DATA, {}},  // no document
      {D_UNDO, D_UNDO, {}},  // no property sheet
      {D_PASTE, D_PASTE, {}},  // no selection
      {D_COPY, D_COPY, {}},  // no selection
      {D_CUT, D_CUT, {}},  // no selection
      {D_TAB_ORDER, D_TAB_ORDER, {}},  // no selection
      {D_MINIMIZE_ALL_WINDOWS, D_MINIMIZE_ALL_WINDOWS, {}},
      {D_RESTORE_ALL_WINDOWS, D_RESTORE_ALL_WINDOWS, {}},
      {D_CLOSE_ALL_WINDOWS, S_DLG_YES, {}},
      {D_ACTIVATE_WINDOW, D_ACTIVATE_WINDOW, {}},  // no entry carried
      {D_NEW_DIALOG_WINDOW, D_NEW_DIALOG_WINDOW, {}},  // no document
      {D_NEW_MESSAGE_WINDOW, D_NEW_MESSAGE_WINDOW, {}},  // no document
      {D_NEW_MDI_WINDOW, D_NEW_MDI_WINDOW, {}},  // no document
      {D_NEW_SCROLLED_WINDOW, D_NEW_SCROLLED_WINDOW, {}},  // no document
      {D_NEW_WINDOW, D_NEW_WINDOW, {}},  // no document
      {D_CHANGE_PASSWORD, D_CHANGE_PASSWORD, {}},  // no document
      {D_FILE_OPEN_RECENT, D_FILE_OPEN_RECENT, {}},  // no entry carried
      {D_FILE_NEW, D_FILE_NEW, {}},  // the file dialog cancelled
      {D_FILE_OPEN, D_FILE_OPEN, {}},
      {D_FILE_SAVE_AS, D_FILE_SAVE_AS, {}},  // no document
      {D_FILE_SAVE, D_FILE_SAVE, {}},
      {D_FILE_CLOSE, -1, {}},  // no document to close
      {D_NEW_IMAGE, D_NEW_IMAGE, {"command -4526"}},
      {D_NEW_HELP_CONTEXT, D_NEW_HELP_CONTEXT, {}},  // no document
      {D_DELETE, D_DELETE, {}},  // no selection
      {D_PALETTE_CHOICE, D_PALETTE_CHOICE, {}},  // no document
      {S_QUERY_CLOSE, 0, {}},
      {S_QUERY_EXIT, 0, {}},
  };
  for (const Case& c : cases) {
    // The record is emptied for each row, so the calls compared below belong to this command
    // alone.
    DesignerPending::Clear();
    EXPECT_EQ(Send(c.code), c.answer) << c.code;
    EXPECT_EQ(DesignerPending::Calls(), c.calls) << c.code;
  }
  EXPECT_EQ(Send(-12345), -2) << "other codes are the window's";
  // New and open ask for the file in the dialog's own mode.
  for (const auto& [code, asked] : {std::pair<int32_t, const char*>{D_FILE_NEW, "HuxFileDialog:New"},
                                    std::pair<int32_t, const char*>{D_FILE_OPEN, "HuxFileDialog:Open"}}) {
    // The table above has already sent both codes, and the dialogs they opened would be counted
    // here too.
    HuxHeadless::state.modalWindows.clear();
    Send(code);
    ASSERT_EQ(HuxHeadless::state.modalWindows.size(), 1u) << code;
    const HuxHeadlessModalWindow& window = HuxHeadless::state.modalWindows[0];
    EXPECT_EQ(window.className + ":" + window.title, asked);
  }
}

TEST_F(ControlTest, ChangesMoveOnlyTheCount) {
  Make();
  const std::string title = control->GetText();
  for (int32_t code : {D_ADD_CHANGE, D_ADD_CHANGE, D_REMOVE_CHANGE}) EXPECT_EQ(Send(code), code);
  EXPECT_EQ(control->changeCount, 1);
  // The count stands at 1 after two additions and one removal. Three more removals take it to -2,
  // so nothing stops it at zero.
  for (int i = 0; i < 3; ++i) Send(D_REMOVE_CHANGE);
  EXPECT_EQ(control->changeCount, -2) << "it may become negative";
  EXPECT_EQ(control->GetText(), title);
}

TEST_F(ControlTest, DestroyDataDeletesTheCarriedObjectAndForgetsIt) {
  Make();
  bool gone = false;
  // The object must come from the heap, because the command deletes it. It is also made the
  // current data, to show that the main window does not keep a pointer to a deleted object.
  auto* data = new NotedData(&gone);
  control->currentData = data;
  EXPECT_EQ(Send(D_DESTROY_DATA, data), D_DESTROY_DATA);
  EXPECT_TRUE(gone);
  EXPECT_EQ(control->currentData, nullptr);
}

TEST_F(ControlTest, PointerEnteredMakesTheHelpBarTheTipsDevicesAgain) {
  Make();
  Show();
  auto* tips = dynamic_cast<HuxHelpTips*>(HuxEventManager::eventManager->FindDevice("HuxHelpTips"));
  ASSERT_NE(tips, nullptr);
  // The help object is taken away first, so that the comparison below can succeed only if the
  // event sets it again.
  Manager().helpObject = nullptr;
  Send(S_POINTER_ENTERED);
  EXPECT_EQ(Manager().helpObject, control->helpObjectString);
}

TEST_F(ControlTest, PaletteChoiceKeepsTheTypeNameBounded) {
  Make();
  // A palette choice has no effect without a document, so one is put in place before the command
  // is sent.
  control->documentStorage =
      new HuxDesignerStorage(temp.Path("doc.vrn").c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
  // The copy is made once, before the loop: the first case has a clipboard to empty, and the
  // second runs with none.
  control->clipboard = new HuxButton(0, 0, 5, 1, "copy");
  const std::string longName(200, 'K');
  // The type is taken from the button's string ID. A name of 200 characters is cut to 63, while a
  // short one is kept whole.
  struct Case {
    std::string name;
    std::string type;
  } cases[] = {{"HuxButton", "HuxButton"}, {longName, longName.substr(0, 63)}};
  for (const Case& c : cases) {
    HuxButton button(0, 0, 5, 1, "b");
    button.SetStringID(c.name.c_str());
    button.SetHelpObjectTip("Places a button");
    // An old value is planted so that the check for an empty previous type proves the command
    // cleared it.
    std::strcpy(control->previousPaletteType, "Old");
    EXPECT_EQ(Send(D_PALETTE_CHOICE, &button), D_PALETTE_CHOICE);
    EXPECT_EQ(std::string(control->paletteType), c.type);
    EXPECT_STREQ(control->previousPaletteType, "");
    EXPECT_EQ(control->clipboard, nullptr) << "a palette choice empties the clipboard";
    EXPECT_STREQ(control->helpObjectString->GetText(), "Places a button");
  }
}

// ---------------------------------------------------------------- window-wide commands

TEST_F(ControlTest, MinimizeAndRestoreAllReachOnlyDesignedWindows) {
  Make();
  Show();
  auto* plain = new DesignedWindow("plain", false, nullptr);
  auto* minimized = new DesignedWindow("minimized", false, nullptr);
  auto* other = new HuxWindow(0, 0, 5, 5);
  other->visible = 0;
  // The casts give the braced list a single pointer type; with mixed types the loop would not
  // compile.
  for (HuxWindow* window : {static_cast<HuxWindow*>(plain), static_cast<HuxWindow*>(minimized), other})
    Manager().Add(window, nullptr);
  Send(D_MINIMIZE_ALL_WINDOWS);
  EXPECT_TRUE(plain->Got(S_MINIMIZE));
  EXPECT_TRUE(minimized->Got(S_MINIMIZE));
  EXPECT_EQ(other->minimized, 0) << "a window of the designer's own is left alone";
  EXPECT_EQ(control->minimized, 0);
  // One window is marked as no longer minimized while the other stays as the command left it, so
  // restoring has one window to skip and one to reach.
  plain->minimized = 0;
  // Received codes pile up in the window, so the ones from minimizing are dropped before the
  // restore is checked.
  plain->codes.clear();
  minimized->codes.clear();
  Send(D_RESTORE_ALL_WINDOWS);
  EXPECT_FALSE(plain->Got(S_RESTORE)) << "neither minimized nor maximized";
  EXPECT_TRUE(minimized->Got(S_RESTORE));
}

TEST_F(ControlTest, GetObjectPathAsksTheObjectWithABuffer) {
  Make();
  // With true the path ends in the object's own name; with false it stops at the folder of its
  // class.
  DesignedWindow designed("Dialog1", false, nullptr);
  EXPECT_STREQ(control->GetObjectPath(&designed, true), "~HuxWindow~Dialog1");
  EXPECT_STREQ(control->GetObjectPath(&designed, false), "~HuxWindow");
  HuxButton plain(0, 0, 5, 1, "plain");
  EXPECT_STREQ(control->GetObjectPath(&plain, true), "") << "an object outside the protocol";
}

TEST_F(ControlTest, TheTimeStampIsSixNumbersWithoutSeparators) {
  Make();
  // The year is left out and no number is padded: month 3, day 7, hour 9, minute 5, second 4, then
  // 12 hundredths written as 120 milliseconds, which run together as 37954120.
  const HuxLocalTimeStruct now = {2026, 3, 7, 9, 5, 4, 12};
  HuxHeadless::state.fixedLocalTime = &now;
  EXPECT_STREQ(control->MakeTimeStamp(), "37954120");  // 120 ms
}

}  // namespace

