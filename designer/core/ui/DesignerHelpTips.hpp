// The designer's help-tips device, put in place of the framework's: switched
// on, with tips both on the screen and in the help bar. It is the
// framework's device in all but one thing: the designer can give the help
// bar the text it returns to whenever a tip is hidden, the tip of the object
// type chosen in the object palette.
#pragma once

#include "objects/HuxHelpTips.hpp"

class DesignerHelpTips : public HuxHelpTips {
 public:
  // State S_DEVICE_ON, tip style 2 (the screen and the help bar).
  DesignerHelpTips();

  // The help bar's own text becomes a copy of the text; null leaves none.
  // The text it had is freed.
  void SetHelpObjectText(const char* text);
};
