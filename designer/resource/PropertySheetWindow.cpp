// The property sheet's window "HuxPropertySheet": a framed tool window
// that cannot be closed (the designer keeps it while a document is open),
// in cells, whose first child "APPLY_BUTTON" sends P_APPLY and second
// "UNDO_BUTTON" sends P_UNDO. The program places the window and lays the
// buttons out along its bottom at run time, in the row of cells its
// notebook leaves free; the buttons are in mini cells, so that they fit
// that row whatever the font.
#include "ResourceLayout.hpp"
#include "ResourceWindows.hpp"
#include "core/app/DesignerEvents.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxWindow.hpp"

namespace vresource {
namespace {

constexpr int32_t kMiniCell = 1;
// Mini cells: ten cells wide, nine tenths of a cell high.
constexpr int32_t kButtonWidth = 100;
constexpr int32_t kButtonHeight = 9;

HuxButton* SheetButton(const char* name, const char* text, int32_t value) {
  auto* button = new HuxButton(0, 0, 1, 1, NamedText(text, std::string(name) + "_TEXT"), nullptr,
                               HuxButton::kNative);
  button->SetStringID(name);
  button->SetCoordinateType(kMiniCell);
  HuxRegionStruct region;
  region.coordinateType = kMiniCell;
  region.right = kButtonWidth - 1;
  region.bottom = kButtonHeight - 1;
  button->SetRegion(region);
  button->SetAutoSize(0);
  button->SetDisabled(1);  // until there is something to apply
  return Sending(button, ParseCaption(text), value);
}

}  // namespace

HuxWindow* BuildPropertySheetWindow() {
  auto* window = new HuxWindow(0, 0, 40, 15);
  window->SetStringID("HuxPropertySheet");
  window->AddDecorations(NamedText("Property Sheet", "PROPERTY_SHEET_TITLE"));
  window->SetLocked(1);
  window->Add(SheetButton("APPLY_BUTTON", "Apply", P_APPLY));
  window->Add(SheetButton("UNDO_BUTTON", "Undo", P_UNDO));
  return window;
}

}  // namespace vresource
