// The sizing grip that status bars draw in their lower right corner: one
// picture shared by all of them, made by the first status bar and deleted
// at shut-down through the internationalisation handlers.
#pragma once

class HuxBitmapData;

// Null until the first CreateSizingGripBitmap and after the release.
extern HuxBitmapData* sizingGripBitmap;

// Makes the picture once (14 by 14, over static pixels, destroyable 0) and
// registers its release; called by every status bar constructor.
void CreateSizingGripBitmap();
