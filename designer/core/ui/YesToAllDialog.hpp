// The question the designer asks for each changed designed window when it
// closes all of them: Yes to All, Yes or No. The question comes already
// formatted (outside text, such as a window's title, goes into it as an
// argument, never as the format) and is shown as it is, beside the question
// icon, under the title "Clear".
//
// Run with RunModal it answers kYesToAll, S_DLG_YES, S_DLG_NO, or what
// closing the dialog otherwise gives; a caller treats every answer other
// than kYesToAll and S_DLG_YES as No, and deletes the dialog afterwards.
// It keeps the dialog window's identity.
#pragma once

#include <cstdint>

#include "objects/HuxDialogWindow.hpp"

class YesToAllDialog : public HuxDialogWindow {
 public:
  // The value the "Yes to All" button sends, and the dialog's answer then.
  static constexpr int32_t kYesToAll = -2499;

  // 50 cells by 5, centred on the screen by the application's window
  // manager (when there is one): the border, the system button and the
  // title, the icon, the question's text and the three buttons.
  explicit YesToAllDialog(const char* question);

  // kYesToAll ends the run with itself; the rest is the dialog's.
  int32_t HandleEvent(HuxEventStruct& event) override;
};
