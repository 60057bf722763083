// Where a button's content goes and how big the button is: text and bitmap
// arranged by the justifications, the automatic height, whether the system
// control draws the button, and the styles its native control is made with.
#include <algorithm>

#include "foundation/HuxBitmapData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxFrameStyles.hpp"
#include "objects/HuxWindow.hpp"

namespace {
constexpr uint32_t kDisabledStyle = 0x08000000u;  // WS_DISABLED
// Must match the size the built-in check box and radio button images are made with.
constexpr int32_t kImageSize = 13;
constexpr int32_t kPlainHeight = 23;
constexpr int32_t kContentMargin = 6;
constexpr int32_t kDefaultFrame = 5;

// Edges are inclusive: 0 to 12 is 13 wide, and an empty box has its right one below its left,
// giving 0.
int32_t Width(const HuxRegionStruct& r) { return r.right - r.left + 1; }
int32_t Height(const HuxRegionStruct& r) { return r.bottom - r.top + 1; }

void Place(HuxRegionStruct& r, int32_t left, int32_t top, int32_t width, int32_t height) {
  r.left = left;
  r.top = top;
  r.right = left + width - 1;
  r.bottom = top + height - 1;
}

HuxRegionStruct Box(int32_t width, int32_t height) {
  HuxRegionStruct box;
  box.coordinateType = 2;
  Place(box, 0, 0, width, height);
  return box;
}
}  // namespace

// Moves the bitmap and text boxes into place within area, keeping their sizes, and returns the
// size of the two together. Justification 0 is left or top, 1 right or bottom, 2 centred; centred
// horizontally also means one above the other.
HuxRegionStruct HuxButton::ArrangeTextAndBitmap(HuxRegionStruct& area, HuxRegionStruct& bitmap,
                                                HuxRegionStruct& text, int32_t gap, int32_t hz, int32_t vt) {
  const int32_t bw = Width(bitmap), bh = Height(bitmap), tw = Width(text), th = Height(text);
  if (bw == 0 || tw == 0) gap = 0;
  const bool stacked = hz == 2;
  const int32_t w = stacked ? std::max(bw, tw) : bw + tw + gap;
  const int32_t h = stacked ? bh + th + gap : std::max(bh, th);
  // An area without width or height takes the content's, which lets AutoSizedRegion measure with
  // an empty box. The area is the caller's and stays changed.
  if (Width(area) == 0) area.right = area.left + w - 1;
  if (Height(area) == 0) area.bottom = area.top + h - 1;
  const int32_t aw = Width(area), ah = Height(area);
  // Negative when centred or bottom content is taller than the area: 24 in 20 centred gives -2, so
  // it overhangs both edges alike.
  const int32_t v = vt == 0 ? 0 : vt == 1 ? ah - h : (ah - h) / 2;

  int32_t bitmapLeft = bitmap.left, textLeft = text.left, bitmapTop, textTop;
  if (stacked) {
    // In an area 100 wide, a bitmap of 16 and a text of 40 give w 40 and offset 30: the text
    // starts at 30 and the bitmap at 42.
    const int32_t offset = (aw - w) / 2;
    bitmapLeft = area.left + (w - bw) / 2 + offset;
    textLeft = area.left + (w - tw) / 2 + offset;
    // Bottom justification puts the text on top.
    if (vt == 1) {
      textTop = area.top + v;
      bitmapTop = area.top + th + gap + v;
    } else {
      bitmapTop = area.top + v;
      textTop = area.top + bh + gap + v;
    }
  } else {
    bitmapTop = area.top + (h - bh) / 2 + v;
    textTop = area.top + (h - th) / 2 + v;
    if (hz == 0) {
      bitmapLeft = area.left;
      textLeft = area.left + bw + gap;
    } else if (hz == 1) {
      // Right justification puts the text first and the bitmap at the edge: with widths 100, 40
      // and 13 and a gap of 4, the text starts at 43 and the bitmap at 87, ending at 99.
      textLeft = area.left + (aw - w);
      bitmapLeft = textLeft + tw + gap;
    }
  }
  Place(bitmap, bitmapLeft, bitmapTop, bw, bh);
  Place(text, textLeft, textTop, tw, th);

  HuxRegionStruct size;
  size.coordinateType = area.coordinateType;
  // Starting at 1 makes right and bottom the width and height themselves; AutoSizedRegion reads
  // bottom as the height.
  size.left = size.top = 1;
  size.right = w;
  size.bottom = h;
  return size;
}

HuxRegionStruct HuxButton::ArrangeTextAndBitmap(HuxRegionStruct& area, HuxRegionStruct& bitmap,
                                                HuxRegionStruct& text, int32_t gap) const {
  return ArrangeTextAndBitmap(area, bitmap, text, gap, hzJustify, vtJustify);
}

HuxRegionStruct HuxButton::ImageBox() const {
  if (IsCheckKind()) return Box(kImageSize, kImageSize);
  if (bitmapData != nullptr) return Box(bitmapData->image.width, bitmapData->image.height);
  // Zero width tells ArrangeTextAndBitmap there is no image, so it leaves out the gap.
  return Box(0, 0);
}

// Check boxes and radio buttons keep their width and take the content's
// height centred where they were given; the others keep their bottom edge.
HuxRegionStruct HuxButton::AutoSizedRegion(const HuxRegionStruct& given, const HuxRegionStruct& textBox) const {
  HuxRegionStruct sized = given;
  if (autoSize) {
    HuxRegionStruct area = Box(0, 0);
    HuxRegionStruct image = ImageBox();
    HuxRegionStruct text = textBox;
    const int32_t h = ArrangeTextAndBitmap(area, image, text, kGap).bottom;
    if (IsCheckKind()) {
      // Given rows 10 to 39 and a content height of 13, top becomes 10 + 15 - 6 = 19 and bottom
      // 31.
      sized.top = sized.top + Height(sized) / 2 - h / 2;
      sized.bottom = sized.top + h - 1;
    } else {
      int32_t height = kPlainHeight;
      if (bitmapData != nullptr) {
        // A content height of 32 with a depth of 2 gives 32 + 6 + 4 = 42 for a native or 3D
        // button. Without a bitmap the height is 23, whatever the text measures.
        height = h + kContentMargin;
        if (buttonType == kNative || buttonType == k3D) height += 2 * depth;
      }
      sized.top = sized.bottom - height + 1;
    }
  }
  // Room for the default frame the designer shows.
  if (editMode && allowDefault) {
    // The result must not come back as the given region, or each pass would add another 10 pixels;
    // ComputeSize therefore starts from givenRegion.
    sized.left -= kDefaultFrame;
    sized.top -= kDefaultFrame;
    sized.right += kDefaultFrame;
    sized.bottom += kDefaultFrame;
  }
  return sized;
}

// Anything but the plain arrangement falls to owner drawing: text left and centred vertically for
// check kinds; for the others centred both ways, with no toggling, bitmap or palette of their own.
uint8_t HuxButton::IsSystemDrawn() const {
  if (editMode || buttonType == kFlat) return 0;
  if (IsCheckKind()) return hzJustify == 0 && vtJustify == 2;
  return hzJustify == 2 && vtJustify == 2 && !allowToggling && bitmapData == nullptr && paletteData == nullptr;
}

uint8_t HuxButton::DrawnBySystem() const { return osDraw && IsSystemDrawn(); }

HuxButtonStyles HuxButton::CreationStyles() {
  HuxButtonStyles styles;
  styles.style = HUX_WS_CHILD | HUX_WS_CLIPSIBLINGS;
  styles.extendedStyle = HUX_WS_EX_NOPARENTNOTIFY;
  const bool system = DrawnBySystem();
  if (!system) styles.style |= HUX_BS_OWNERDRAW;
  else if (buttonType == kCheckBox) styles.style |= HUX_BS_CHECKBOX;
  else if (buttonType == kRadioButton) styles.style |= HUX_BS_RADIOBUTTON;
  // A default declared while the window was read shows from the start.
  else styles.style |= ShowsDefaultStyle() ? HUX_BS_DEFPUSHBUTTON : HUX_BS_PUSHBUTTON;
  // A disabled native window gets no mouse input, so edit mode leaves the style out.
  if (IsDisabled(this, 1) && !editMode) styles.style |= kDisabledStyle;
  if (visible) styles.style |= HUX_WS_VISIBLE;
  // An owner-drawn button gets its outline from DrawBorder instead.
  if (bordered && system) styles.style |= HUX_WS_BORDER;
  return styles;
}

// Without the focus, the button must be both the declared and the current default, so the declared
// one loses the look while another button is current. A root that is null or no HuxWindow counts
// as no default.
uint8_t HuxButton::IsDrawnAsDefault() {
  if (focus) return 1;
  auto* root = dynamic_cast<HuxWindow*>(GetRootWindow());
  return root != nullptr && root->declaredDefaultButton == this && root->currentDefaultButton == this;
}

uint8_t HuxButton::ShowsDefaultStyle() {
  if (IsCheckKind()) return 0;
  // The focus is enough even where allowDefault is off; that flag only limits the look without the
  // focus.
  return focus || (allowDefault && IsDrawnAsDefault());
}
