// The designer's globals: the services its start-up makes (DesignerMain)
// and the main window's. Each is null (or 0) while the designer is not
// running; every designer class reaches the main window, its document and
// its selection through designerControl.
#pragma once

#include <cstdint>

class DesignerControl;
class DesignerHelpTips;
class HuxObjectPersistence;
class HuxPaletteData;
class HuxStorage;

// Colour index of RGB(192, 220, 192) in the display's table, used by the
// selection palette; defined at start, never released.
extern int32_t designerColor;
// "vdesign.vrn", opened to read, and the object persistence over it with
// the framework's tables and the designer's own two classes.
extern HuxStorage* resourceStorage;
extern HuxObjectPersistence* resourcePersistence;
// The help-tips device in place of the framework's; the event manager owns it.
extern DesignerHelpTips* designerHelpTips;
// The main window; the window manager owns it, its destructor clears this.
extern DesignerControl* designerControl;
// The colours of the selected object, made and deleted by the main window,
// and the selected object's own palette data while they are installed
// (borrowed).
extern HuxPaletteData* selectionPalette;
extern HuxPaletteData* savedPalette;
