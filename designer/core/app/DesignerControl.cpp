// The main window's construction and destruction, its title and the states
// of its commands.
#include "core/app/DesignerControl.hpp"

#include <cstdio>
#include <cstring>

#include "core/app/DesignerGlobals.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/persistence/DesignerTables.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "objects/HuxDisplay.hpp"

namespace {
// Builds the designer's main window in a fixed sequence and takes it apart again. The constructor
// publishes the window through designerControl, then places it, makes the selection palette, opens
// the backup store and sets the title, help bar, recent-file menu and command states. Later steps
// rest on earlier ones: the help bar needs the child looked up just before it, and the recent-file
// menu needs the prepared configuration file. UpdateTitle and SetOptionsDisabled also serve the
// document operations when a file is opened or closed.
constexpr int32_t kPixel = 2;
constexpr int32_t kWidestWindow = 900;

// The commands that need a document or a selection: disabled at first.
const char* const kInitiallyDisabled[] = {
    "UNDO_OPTION",        "UNDO_BUTTON",          "FILE_SAVEAS_OPTION",   "FILE_SAVE_OPTION",
    "FILE_CLOSE_OPTION",  "PASSWORD_OPTION",      "CODE_GENERATION_OPTION", "CUT_OBJECT_OPTION",
    "COPY_OBJECT_OPTION", "PASTE_OPTION",         "CUT_OBJECT_BUTTON",    "COPY_OBJECT_BUTTON",
    "PASTE_OBJECT_BUTTON", "DELETE_OBJECT_OPTION", "TAB_ORDER_OPTION",    "HELP_CONTEXT_OPTION",
    "CREATE_IMAGE_OPTION", "CLEAR_WIN_OPTION",    "RESTORE_WIN_OPTION",   "MINIMIZE_WIN_OPTION",
    "TEST_RESOURCE_OPTION",
};

HuxPaletteStruct Row(int8_t foreground, int8_t background) {
  HuxPaletteStruct palette;
  palette.lineStyle = 0;
  palette.fillPattern = 0;
  palette.colorForeground = foreground;
  palette.colorBackground = background;
  // These values exceed int8_t, so the casts store 253 as -3 and 255 as -1; comparing a field with
  // the positive number would fail.
  palette.monoForeground = static_cast<int8_t>(253);
  palette.monoBackground = static_cast<int8_t>(253);
  palette.font = static_cast<int8_t>(255);
  return palette;  // the literal colours stay unset (all bits)
}
}  // namespace

DesignerControl::DesignerControl(const char* resourceName, HuxObjectPersistence* persistence)
    : HuxWindow(resourceName, persistence),
      paletteType(),
      previousPaletteType(),
      savedHelpText(),
      clipboard(nullptr),
      browser(nullptr),
      propertySheet(nullptr),
      currentData(nullptr),
      selection(nullptr),
      documentStorage(nullptr),
      backupStorage(nullptr),
      documentPersistence(nullptr),
      backupPersistence(nullptr),
      documentDirectory(),
      documentFileName(),
      configPath(),
      changeCount(0),
      testMode(0),
      configUsable(0),
      helpObjectString(nullptr) {
  designerControl = this;
  Place();
  MakeSelectionPalette();
  OpenBackupStore();
  UpdateTitle(nullptr);
  helpObjectString = FindByStringID("HELP_OBJECT_STRING");
  OfferHelpBar();
  PrepareConfigFile();
  // A null path changes no entry: the call only fills the File menu from the stored ones, and
  // returns at once unless PrepareConfigFile has set configUsable.
  UpdateMRUList(nullptr, true);
  // OpenFile enables seven of these 21 again and CloseFile disables those seven.
  SetOptionsDisabled(kInitiallyDisabled, sizeof kInitiallyDisabled / sizeof *kInitiallyDisabled, 1);
}

DesignerControl::~DesignerControl() {
  if (designerControl == this) designerControl = nullptr;
  // Each persistence goes before the storage it was constructed on.
  delete documentPersistence;
  delete documentStorage;
  delete backupPersistence;
  delete backupStorage;
  delete clipboard;
  delete selectionPalette;
  // MakeSelectionPalette deletes the old palette first, so a pointer left set here could be freed
  // twice.
  selectionPalette = nullptr;
  savedPalette = nullptr;
}

// On the screen's right: from a third of its width to 10 short of its right
// edge, at most 900 wide, in the window's own coordinates.
void DesignerControl::Place() {
  const int32_t screen = globalDisplay != nullptr ? globalDisplay->columns : 0;
  const int32_t width = HuxCoordinateStruct::ConvertXValue(screen, kPixel, region.coordinateType);
  region.left = width / 3 + 1;
  region.right = width - 10;
  // Both edges count, hence the +1 and -1. A converted width of 3000 gives 1001 to 2990, 1990
  // wide, so right becomes 1900; a width of 1200 gives 401 to 1190, 790 wide, and stays.
  if (region.right - region.left + 1 > kWidestWindow) region.right = region.left + kWidestWindow - 1;
  clientRegion.left = 0;
  clientRegion.top = 0;
  clientRegion.right = region.right - region.left;
}

void DesignerControl::MakeSelectionPalette() {
  delete selectionPalette;
  selectionPalette = new HuxPaletteData(static_cast<uint8_t>(0));
  const auto designer = static_cast<int8_t>(designerColor);
  selectionPalette->SetPalette(8, 0, Row(1, 3));
  selectionPalette->SetPalette(2, 0, Row(1, designer));
  selectionPalette->SetPalette(32, 0, Row(11, 3));
  selectionPalette->SetPalette(64, 0, Row(9, 1));
  selectionPalette->SetPalette(static_cast<int16_t>(65535), 0, Row(1, 3));
  // No object that shows it may delete it.
  selectionPalette->destroyable = 0;
}

// "backup.vrn" in the current directory, created empty and never saved.
void DesignerControl::OpenBackupStore() {
  backupStorage = new HuxDesignerStorage("backup.vrn", HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
  // On failure both backup pointers stay null, which OpenFile and CloseFile test before using
  // them.
  if (backupStorage->error != 0) {
    delete backupStorage;
    backupStorage = nullptr;
    return;
  }
  backupPersistence = new HuxDesignerPersistence(backupStorage, designerDataTable, designerObjectTable);
  // CloseFile empties these two directories by removing and remaking them.
  backupStorage->MakeDirectory("~UNDO", nullptr, 0);
  backupStorage->MakeDirectory("~BACKUP", nullptr, 0);
}

void DesignerControl::UpdateTitle(const char* path) {
  char title[kTitleSize];
  // The fixed text takes 16 of the 255 characters, leaving 239 for the path.
  std::snprintf(title, sizeof title, "Vorn Designer - %s", path != nullptr ? path : "<no file>");
  SetText(title);
}

// Names without a matching child are skipped, so one list can serve windows that lack some
// commands.
void DesignerControl::SetOptionsDisabled(const char* const* names, size_t count, uint8_t flag) {
  for (size_t i = 0; i < count; ++i)
    if (HuxWindowObject* option = FindByStringID(names[i])) option->SetDisabled(flag);
}

void DesignerControl::OfferHelpBar() {
  if (HuxEventManager::eventManager == nullptr) return;
  HuxEventStruct tip(S_TIP_TEXT, 0);
  // The payload is the pointer found by the constructor, so the lookup must come first.
  tip.SetPayloadPointer(helpObjectString);
  HuxEventManager::eventManager->DispatchEvent(tip, HUX_HELP_TIPS_DEVICE);
}
