/*
 * Builds a question window from framework objects and lets its three buttons answer it. Each
 * button sends its row's value from kAnswers as an event; HandleEvent answers kYesToAll itself and
 * leaves the other two to HuxDialogWindow.
 */
#include "core/ui/YesToAllDialog.hpp"

#include "foundation/HuxEventCodes.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxIcon.hpp"
#include "objects/HuxSystemButton.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxTitle.hpp"
#include "objects/HuxWindowManager.hpp"

namespace {
constexpr uint16_t kQuestionIcon = 4;
constexpr int32_t kMiniCells = 1;

struct Answer {
  const char* text;
  int32_t column;  // mini cells
  int32_t value;
};
// Each column is 120 mini cells after the last; with buttons 100 wide that leaves gaps of 20, and
// the row ends at 400.
const Answer kAnswers[] = {
    {"Yes to All", 60, YesToAllDialog::kYesToAll},
    {"Yes", 180, S_DLG_YES},
    {"No", 300, S_DLG_NO},
};
constexpr int32_t kButtonLine = 32;
constexpr int32_t kButtonWidth = 100;
constexpr int32_t kButtonHeight = 10;
}  // namespace

YesToAllDialog::YesToAllDialog(const char* question) : HuxDialogWindow(0, 0, 50, 5) {
  if (auto* manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager)) manager->CenterWindow(this);
  Add(new HuxBorder());
  Add(new HuxSystemButton(0));
  Add(new HuxTitle("Clear"));

  auto* icon = new HuxIcon(2, 1);
  icon->SelectSystemIcon(kQuestionIcon);
  icon->SetNoncurrent(1);
  Add(icon);

  auto* text = new HuxText(10, 1, 38, 2, question);
  text->SetBordered(0);
  text->SetNoncurrent(1);
  text->SetViewOnly(1);
  text->SetParentPalette(1);
  text->SetWordWrap(0);
  Add(text);

  for (const Answer& answer : kAnswers) {
    auto* button = new HuxButton(answer.column, kButtonLine, kButtonWidth, kButtonHeight, answer.text);
    // The numbers in kAnswers are mini cells, while the dialog, icon and text are placed in cells,
    // so each button is switched over.
    button->SetCoordinateType(kMiniCells);
    button->SetSendMessage(1);
    button->SetValue(answer.value);
    Add(button);
  }
}

int32_t YesToAllDialog::HandleEvent(HuxEventStruct& event) {
  if (event.type == kYesToAll) return kYesToAll;
  return HuxDialogWindow::HandleEvent(event);
}
