// A button the framework draws (owner drawing), through the display: the
// default frame of edit mode, the image and text of a check box or radio
// button, the face of the other types, and the press animation, which moves
// the content by one pixel instead of drawing the whole button again.
#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxShadow.hpp"
#include "objects/HuxSystemColors.hpp"

namespace {
constexpr uint16_t kOutlineType = 1;
constexpr uint16_t kBackgroundType = 2;
constexpr uint16_t kTextType = 8;
constexpr uint16_t kLightEdgeType = 32;
constexpr uint16_t kDarkEdgeType = 64;
constexpr uint16_t kFocusType = 128;
constexpr uint16_t kSelectedState = 8;
constexpr uint16_t kDisabledState = 16;
constexpr int32_t kButtonText = 18;  // the system's button text colour
// AutoSizedRegion grows the button by the same 5 pixels on each side in edit mode, so the two
// values have to stay equal or the face would no longer fill what the frame leaves.
constexpr int32_t kDefaultFrame = 5;
constexpr int8_t kLiteralColor = -3;
constexpr int32_t kUnset = -1;
constexpr int32_t kCentre = 2;

bool IsRedisplay(int32_t code) { return code == S_REDISPLAY || code == S_REDISPLAY_REGION; }
// S_REDISPLAY_DATA asks for the text again without the outline, which DrawBorder draws only for
// the two codes of IsRedisplay.
bool ShowsContents(int32_t code) { return IsRedisplay(code) || code == S_REDISPLAY_DATA; }

// Turns a size into a pixel box with inclusive edges: 40 by 13 becomes 0 to 39 and 0 to 12. An
// empty size gives a right and bottom of -1, a width of 0, which ArrangeTextAndBitmap takes as no
// text.
HuxRegionStruct Box(const HuxRegionStruct& size) {
  HuxRegionStruct box;
  box.coordinateType = 2;
  box.right = size.right - 1;
  box.bottom = size.bottom - 1;
  return box;
}

// Right and bottom are inclusive, so an equal top and bottom fill one row; the press animation
// relies on this. The palette stays set on the display afterwards.
void Fill(HuxDisplay& display, const HuxPaletteStruct& palette, int32_t l, int32_t t, int32_t r, int32_t b) {
  display.SetPalette(palette);
  display.DrawRectangle(l, t, r, b, 0, 1);
}

// Only a literal colour still unset takes the system's (the palette is
// packed: its members are read and written by value).
int32_t Filled(int8_t index, int32_t literal, uint32_t color) {
  // Index -3 with literal -1 takes the system's colour; index -3 with 0x0000FF keeps its literal,
  // and so does index 4 with -1.
  return index == kLiteralColor && literal == kUnset ? static_cast<int32_t>(color) : literal;
}
}  // namespace

int32_t HuxButton::Draw(HuxEventStruct&, int32_t code) {
  HuxRegionStruct area = BeginDraw();
  HuxDisplay* display = globalDisplay;
  const uint16_t state = GetPaletteState();
  if (editMode && allowDefault) {
    if (display != nullptr) {
      // The frame lies outside the button's own face, so it is filled with the parent's
      // background; a button without a parent uses its own.
      HuxWindowObject* owner = parent != nullptr ? parent : this;
      HuxPaletteStruct frame = owner->ResolvePalette(kBackgroundType, owner->GetPaletteState());
      Fill(*display, frame, area.left, area.top, area.right, area.bottom);
      frame.lineStyle = 1;
      frame.colorForeground = 0;
      display->SetPalette(frame);
      display->DrawRectangle(area.left, area.top, area.right, area.bottom, 1, 0);
    }
    HuxShrinkRegion(area, kDefaultFrame);
  }
  // The drawing methods below use globalDisplay without a null test, so this check has to come
  // before them. FinishDraw is outside it, so that it pairs with BeginDraw in either case.
  if (display != nullptr) {
    if (IsCheckKind()) DrawCheckKind(area, code, state);
    else if (code == kAction) {
      // DrawFace gives a flat button neither edges nor moved content, so there is nothing to
      // animate.
      if (buttonType != kFlat) DrawPressAnimation(area, state);
    } else {
      DrawFace(area, code, state);
    }
  }
  FinishDraw();
  return code;
}

void HuxButton::DrawCheckKind(HuxRegionStruct& area, int32_t code, uint16_t state) {
  HuxDisplay& display = *globalDisplay;
  // Selection shows in the image, not in the colours: the bit is dropped from the state the text
  // palette is resolved with, and the field is cleared round DrawBackground, which takes no state
  // argument. The field must be restored before ImageFor, which picks the image by it.
  state = static_cast<uint16_t>(state & ~kSelectedState);
  const uint8_t wasSelected = selected;
  selected = 0;
  DrawBackground(area, code);
  selected = wasSelected;
  display.SetPalette(ResolvePalette(kTextType, state));
  HuxRegionStruct text = stringData != nullptr ? Box(display.GetTextSize(stringData->text, -1)) : Box({});
  HuxRegionStruct image = ImageBox();
  ArrangeTextAndBitmap(area, image, text, kGap);
  if (HuxBitmapData* shown = ImageFor(buttonType, selected, pressed))
    display.DrawBitmap(image.left, image.top, shown->image);
  // A copy, because DrawFocus takes its region by reference and the text box is still needed for
  // the text below.
  HuxRegionStruct focusBox = text;
  DrawFocus(focusBox, code);
  if (stringData != nullptr && ShowsContents(code)) DrawButtonText(text, state);
}

// The edge changes with the press and the content moves by one pixel; the
// focus rectangle is taken away for the move and put back after it.
void HuxButton::DrawPressAnimation(HuxRegionStruct& area, uint16_t state) {
  HuxDisplay& display = *globalDisplay;
  if (IsDrawnAsDefault() || focus || bordered) DrawBorder(area, S_REDISPLAY);
  DrawShadow(area, pressed ? -depth : depth, S_REDISPLAY);
  HuxRegionStruct focusBox = area;
  HuxShrinkRegion(focusBox, 1);
  auto toggleFocus = [&] {
    if (!focus) return;
    // Copied afresh for each call, so that both calls start from the same rectangle even if
    // DrawFocus changes the one it is given.
    HuxRegionStruct frame = focusBox;
    DrawFocus(frame, S_REDISPLAY);
  };
  toggleFocus();
  const HuxPaletteStruct background = ResolvePalette(kBackgroundType, state);
  HuxRegionStruct moved = area;
  // With an area from 10 to 49, columns 10 to 48 land on 11 to 49, and column 10, which still
  // holds old pixels, is filled; rows go the same way. The last row and column are left out so
  // that nothing is copied past the area.
  if (pressed) {
    moved.right -= 1;
    moved.bottom -= 1;
    display.CopyRectangle(moved, area.left + 1, area.top + 1);
    Fill(display, background, area.left, area.top, area.right, area.top);
    Fill(display, background, area.left, area.top, area.left, area.bottom);
  } else {
    // The way back: columns 11 to 49 land on 10 to 48, and column 49 is filled.
    moved.left += 1;
    moved.top += 1;
    display.CopyRectangle(moved, area.left, area.top);
    Fill(display, background, area.left, area.bottom, area.right, area.bottom);
    Fill(display, background, area.right, area.top, area.right, area.bottom);
  }
  toggleFocus();
}

void HuxButton::DrawFace(HuxRegionStruct& area, int32_t code, uint16_t state) {
  HuxDisplay& display = *globalDisplay;
  const bool framed = IsDrawnAsDefault() || focus || bordered;
  if (framed) DrawBorder(area, code);
  if (buttonType != kFlat) DrawShadow(area, pressed ? -depth : depth, code);
  DrawBackground(area, code);
  // DrawBorder has already taken one pixel off when it drew the button's own outline, so both
  // cases come to two and the content stays put when the frame appears or goes.
  HuxShrinkRegion(area, framed ? 1 : 2);
  DrawFocus(area, code);
  display.SetClipRegion(area);
  if (!ShowsContents(code)) return;
  // The same one pixel offset the press animation leaves, so a full redraw of a held button
  // matches it. The clip region was set before the move and cuts off what would pass the right or
  // bottom edge.
  if (pressed && buttonType != kFlat) {
    area.left += 1;
    area.right += 1;
    area.top += 1;
    area.bottom += 1;
  }
  display.SetPalette(ResolvePalette(kTextType, state));
  HuxRegionStruct text = stringData != nullptr ? Box(display.GetTextSize(stringData->text, -1)) : Box({});
  HuxRegionStruct image = ImageBox();
  ArrangeTextAndBitmap(area, image, text, kGap);
  if (bitmapData != nullptr) display.DrawBitmap(image.left, image.top, bitmapData->image);
  if (stringData != nullptr) DrawButtonText(text, state);
}

// A disabled button's text is engraved: first one pixel down and right in
// the text palette's background colour.
void HuxButton::DrawButtonText(const HuxRegionStruct& box, uint16_t state) {
  // Callers test stringData first; it is used here without a check.
  HuxDisplay& display = *globalDisplay;
  const char* text = stringData->text;
  HuxPaletteStruct palette = ResolvePalette(kTextType, state);
  if (IsDisabled(this, 1)) {
    // With the system's colours a disabled text is button shadow on button highlight, so this copy
    // is the light one, and the dark text drawn after it covers all but its lower right rim.
    HuxPaletteStruct engraved = palette;
    engraved.colorForeground = palette.colorBackground;
    engraved.rgbForeground = palette.rgbBackground;
    display.SetPalette(engraved);
    display.DrawText(box.left + 1, box.top + 1, box.right + 1, box.bottom + 1, text, -1,
                     IsCheckKind() ? kCentre : hzJustify, kCentre, hotKeyIndex, 0);
  }
  display.SetPalette(palette);
  display.DrawText(box.left, box.top, box.right, box.bottom, text, -1, kCentre, kCentre, hotKeyIndex, 0);
}

int32_t HuxButton::DrawBorder(HuxRegionStruct& area, int32_t code) {
  if (parentDrawBorder && parent != nullptr) {
    // The parent draws the border round the button's region, converted to pixels and then to the
    // parent's drawing coordinates. The caller's area is not shrunk on this path.
    HuxRegionStruct own = region;
    ConvertRegion(own, 2);
    own = parent->GetDrawRegion(&own);
    return parent->DrawBorder(own, code);
  }
  if (IsRedisplay(code) && globalDisplay != nullptr) {
    globalDisplay->SetPalette(ResolvePalette(kOutlineType, GetPaletteState()));
    globalDisplay->DrawRectangle(area.left, area.top, area.right, area.bottom, 1, 0);
  }
  // Done for codes that draw no outline too, so the content keeps its place in a partial redraw.
  HuxShrinkRegion(area, 1);
  return code;
}

// Supplies colours only where the palette leaves a literal unset. A case that returns bypasses the
// window object's mapping; one that breaks goes on to it.
void HuxButton::MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) {
  const bool disabled = (state & kDisabledState) != 0;
  auto both = [&](uint32_t foreground, uint32_t background) {
    palette.rgbForeground = Filled(palette.colorForeground, palette.rgbForeground, foreground);
    palette.rgbBackground = Filled(palette.colorBackground, palette.rgbBackground, background);
  };
  switch (type) {
    case kTextType:
      both(HuxGetSystemColor(disabled ? HUX_SYSTEM_BUTTON_SHADOW : kButtonText),
           HuxGetSystemColor(disabled ? HUX_SYSTEM_BUTTON_HIGHLIGHT : HUX_SYSTEM_BUTTON_FACE));
      return;
    case kBackgroundType:
      if (IsCheckKind() && parent != nullptr) {
        // The parent's background shows round the image and the text.
        HuxPaletteStruct behind = parent->ResolvePalette(kBackgroundType, state);
        // Filled stores its colour as a literal, so a colour the parent gives by index must first
        // be looked up in the colour table; index -3 passes the parent's literal through.
        auto colorOf = [](int8_t index, int32_t literal) {
          return index == kLiteralColor ? static_cast<uint32_t>(literal)
                                        : HuxDisplay::colorTable.ColorOf(index, static_cast<uint32_t>(literal));
        };
        both(colorOf(behind.colorForeground, behind.rgbForeground),
             colorOf(behind.colorBackground, behind.rgbBackground));
      } else {
        both(HuxGetSystemColor(HUX_SYSTEM_BUTTON_FACE), HuxGetSystemColor(HUX_SYSTEM_BUTTON_FACE));
      }
      return;
    case kFocusType:
      palette.rgbForeground =
          Filled(palette.colorForeground, palette.rgbForeground, HuxGetSystemColor(HUX_SYSTEM_BUTTON_FACE));
      return;
    case kLightEdgeType:
    case kDarkEdgeType:
      if (focus && pressed) {
        both(HuxGetSystemColor(HUX_SYSTEM_BUTTON_SHADOW), HuxGetSystemColor(HUX_SYSTEM_BUTTON_FACE));
        return;
      }
      break;
    default:
      break;
  }
  HuxWindowObject::MapSystemColors(palette, type, state);
}
