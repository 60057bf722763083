// The pictures of the designer's tool-bar buttons, drawn here as rows of
// characters, one per pixel, in the 16 standard colours ('.' transparent).
#pragma once

#include <cstdint>

class HuxBitmapData;

namespace vresource {

// The size of every tool-bar picture, in pixels.
constexpr int32_t kPictureSize = 16;

enum class ToolPicture { Cut, Copy, Paste, Undo };

// A new destroyable bitmap data of the picture, named by the name given
// (the name it is stored under beside its button).
HuxBitmapData* MakeToolPicture(ToolPicture picture, const char* name);

// The colour index of a picture character: 0 to 15, 0xFF transparent, or -1
// for a character no picture uses.
int32_t PictureColor(char c);

// The picture's rows, kPictureSize of them.
const char* const* PictureRows(ToolPicture picture);

}  // namespace vresource
