/*
 * Defines the designer's shared globals, constant-initialised before any static constructor can
 * read them.
 */
#include "core/app/DesignerGlobals.hpp"

// Becomes -2 when DesignerMain finds no display.
int32_t designerColor = 0;
HuxStorage* resourceStorage = nullptr;
HuxObjectPersistence* resourcePersistence = nullptr;
DesignerHelpTips* designerHelpTips = nullptr;
DesignerControl* designerControl = nullptr;
HuxPaletteData* selectionPalette = nullptr;
HuxPaletteData* savedPalette = nullptr;
