// The object browser's window "HuxBrowser" and its pictures. The window is
// a framed window that cannot be closed (the designer keeps it while it
// runs), filled by its tree list "TreeList" with both scroll bars; the
// program places it on the screen's upper left at run time. The pictures are
// 16 by 16 and drawn here from a few shapes: the two folders, and one
// "<class>16" for every class the designer reads, objects and data alike.
#include <cstdint>
#include <string>

#include "ResourceLayout.hpp"
#include "ResourcePictures.hpp"
#include "ResourceWindows.hpp"
#include "core/persistence/DesignerTables.hpp"
#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxTreeList.hpp"
#include "objects/HuxWindow.hpp"

namespace vresource {
namespace {

// Colour indexes of the standard 16.
constexpr uint8_t kBlack = 0, kNavy = 1, kGreen = 2, kTeal = 3, kMaroon = 4, kPurple = 5, kOlive = 6, kSilver = 7,
                  kGrey = 8, kBlue = 9, kRed = 12, kYellow = 14, kWhite = 15, kClear = 0xFF;

// The shapes the pictures are drawn from.
enum class Shape { Window, Dialog, Mdi, Scrolled, Message, Field, Button, List, Tree, Menu, Bar, Group, Picture,
                   Page, Help, Link };

// Looked up by class name in WriteClassPictures. The accent is the one colour that varies between
// classes of the same shape; each shape decides in Draw where it goes.
struct ClassPicture {
  const char* className;
  Shape shape;
  uint8_t accent;
};

// Each class's shape and colour; a class not listed is a page.
const ClassPicture kPictures[] = {
    {"HuxWindow", Shape::Window, kNavy},          {"HuxDialogWindow", Shape::Dialog, kNavy},
    {"HuxMDIWindow", Shape::Mdi, kNavy},          {"HuxScrolledWindow", Shape::Scrolled, kNavy},
    {"HuxMessageWindow", Shape::Message, kRed},   {"HuxWindowObject", Shape::Group, kGrey},
    {"HuxPrompt", Shape::Field, kSilver},         {"HuxString", Shape::Field, kBlack},
    {"HuxFormattedString", Shape::Field, kPurple}, {"HuxText", Shape::Field, kNavy},
    {"HuxInteger", Shape::Field, kBlue},          {"HuxReal", Shape::Field, kTeal},
    {"HuxBignum", Shape::Field, kGreen},          {"HuxDate", Shape::Field, kRed},
    {"HuxTime", Shape::Field, kMaroon},           {"HuxUTime", Shape::Field, kOlive},
    {"HuxButton", Shape::Button, kBlack},         {"HuxSystemButton", Shape::Button, kNavy},
    {"HuxMaximizeButton", Shape::Button, kBlue},  {"HuxMinimizeButton", Shape::Button, kTeal},
    {"HuxVtList", Shape::List, kBlack},           {"HuxHzList", Shape::List, kBlue},
    {"HuxComboBox", Shape::List, kNavy},          {"HuxTable", Shape::List, kGreen},
    {"HuxTableHeader", Shape::List, kTeal},       {"HuxTableRecord", Shape::List, kOlive},
    {"HuxTreeList", Shape::Tree, kNavy},          {"HuxTreeItem", Shape::Tree, kGreen},
    {"HuxPullDownMenu", Shape::Menu, kNavy},      {"HuxPullDownItem", Shape::Menu, kBlue},
    {"HuxPopUpMenu", Shape::Menu, kPurple},       {"HuxPopUpItem", Shape::Menu, kGreen},
    {"HuxToolBar", Shape::Bar, kNavy},            {"HuxStatusBar", Shape::Bar, kGrey},
    {"HuxScrollBar", Shape::Bar, kSilver},        {"HuxProgressBar", Shape::Bar, kBlue},
    {"HuxSpinControl", Shape::Bar, kTeal},        {"HuxGroup", Shape::Group, kBlack},
    {"HuxNotebook", Shape::Group, kNavy},         {"HuxBorder", Shape::Group, kGrey},
    {"HuxTitle", Shape::Bar, kNavy},              {"HuxIcon", Shape::Picture, kYellow},
    {"HuxImage", Shape::Picture, kBlue},          {"HuxChart", Shape::Picture, kRed},
    {"HuxBitmapData", Shape::Picture, kGreen},    {"HuxIconData", Shape::Picture, kYellow},
    {"HuxHelpData", Shape::Help, kBlue},          {"HuxGeometryManager", Shape::Link, kTeal},
    {"HuxAttachment", Shape::Link, kBlue},        {"HuxDimensionConstraint", Shape::Link, kGreen},
    {"HuxRelativeConstraint", Shape::Link, kRed},
};

// A square of colour indexes, addressed by column and row from the upper left. Later shapes paint
// over earlier ones, so the order of the calls in the drawing functions is part of each picture.
// Coordinates are not checked: they must stay within 0 to 15.
class Canvas {
 public:
  // Pixels that no shape touches keep kClear, which is none of the 16 colour indexes.
  Canvas() {
    for (auto& row : pixels)
      for (uint8_t& pixel : row) pixel = kClear;
  }
  // Both ends are included: Fill(7, 6, 8, 10, c) paints two columns by five rows. With l above r
  // or t above b nothing is painted.
  void Fill(int l, int t, int r, int b, uint8_t c) {
    for (int y = t; y <= b; ++y)
      for (int x = l; x <= r; ++x) pixels[y][x] = c;
  }
  void Frame(int l, int t, int r, int b, uint8_t c) {
    Fill(l, t, r, t, c);
    Fill(l, b, r, b, c);
    Fill(l, t, l, b, c);
    Fill(r, t, r, b, c);
  }
  // A framed box filled inside.
  void Box(int l, int t, int r, int b, uint8_t edge, uint8_t inside) {
    // The inside is filled to the full extent first and the frame then takes back its outermost
    // pixels; the other way round the fill would wipe out the edge.
    Fill(l, t, r, b, inside);
    Frame(l, t, r, b, edge);
  }
  // Hands the pixels over row by row as a new data object under the given name. The object belongs
  // to the caller; here it goes straight to WritePicture, which deletes it.
  HuxBitmapData* Picture(const std::string& name) const {
    auto* data = new HuxBitmapData(HuxImageStruct());
    data->SetBitmap(kPictureSize, kPictureSize, &pixels[0][0]);
    data->SetStringID(name.c_str());
    return data;
  }

 private:
  uint8_t pixels[kPictureSize][kPictureSize];
};

// The base of the five window shapes: a white box on rows 1 to 14 with the accent as a title band
// on rows 2 to 4. Details drawn after it have to start at row 5 or lower to leave the band whole.
void DrawWindow(Canvas& c, uint8_t accent) {
  c.Box(0, 1, 15, 14, kBlack, kWhite);
  c.Fill(1, 2, 14, 4, accent);
}

// Rows of lines, every step pixels from top to bottom.
void Lines(Canvas& c, int l, int r, int top, int bottom, int step, uint8_t colour) {
  // The bottom is a limit, not a promise: from 7 to 12 in steps of 2 the lines fall on rows 7, 9
  // and 11. The step must be above zero or the loop would not end.
  for (int y = top; y <= bottom; y += step) c.Fill(l, y, r, y, colour);
}

// Every case draws on a fresh canvas and returns, and there is no default: a new Shape without a
// case here leaves the picture entirely clear.
void Draw(Canvas& c, Shape shape, uint8_t accent) {
  switch (shape) {
    case Shape::Window:
      DrawWindow(c, accent);
      return;
    case Shape::Dialog:
      DrawWindow(c, accent);
      c.Box(8, 10, 13, 12, kBlack, kSilver);
      return;
    case Shape::Mdi:
      DrawWindow(c, accent);
      c.Box(3, 6, 11, 12, kBlack, kWhite);
      c.Fill(4, 7, 10, 7, kBlue);
      return;
    case Shape::Scrolled:
      DrawWindow(c, accent);
      c.Box(11, 5, 14, 13, kGrey, kSilver);
      c.Fill(12, 8, 13, 9, kGrey);
      return;
    case Shape::Message:
      // The title band is always navy here, because the accent is spent on the exclamation mark: a
      // stroke on rows 6 to 10 and a dot on row 12.
      DrawWindow(c, kNavy);
      c.Fill(7, 6, 8, 10, accent);
      c.Fill(7, 12, 8, 12, accent);
      return;
    case Shape::Field:
      c.Box(0, 4, 15, 11, kGrey, kWhite);
      c.Fill(2, 6, 9, 9, accent);
      // A one-pixel bar to the right of the accent block, standing for the text cursor.
      c.Fill(11, 6, 11, 9, kBlack);
      return;
    case Shape::Button:
      c.Box(1, 3, 14, 12, kBlack, kSilver);
      c.Fill(2, 4, 13, 4, kWhite);
      c.Fill(2, 4, 2, 11, kWhite);
      c.Fill(4, 7, 11, 8, accent);
      return;
    case Shape::List:
      c.Box(1, 1, 14, 14, kGrey, kWhite);
      Lines(c, 3, 12, 3, 12, 3, accent);
      // Painted after the lines on rows 3, 6, 9 and 12, so the blue bar covers the second one and
      // reads as the selected entry.
      c.Fill(3, 6, 12, 7, kBlue);
      return;
    case Shape::Tree:
      c.Box(1, 1, 5, 4, kBlack, accent);
      // The trunk runs down from the parent box to row 12, and the two branches leave it on rows 8
      // and 12, each ending at the edge of a child box.
      c.Fill(3, 5, 3, 12, kGrey);
      Lines(c, 4, 8, 8, 12, 4, kGrey);
      c.Box(9, 6, 13, 9, kBlack, accent);
      c.Box(9, 10, 13, 13, kBlack, accent);
      return;
    case Shape::Menu:
      c.Fill(0, 1, 15, 4, kSilver);
      c.Fill(1, 2, 5, 3, accent);
      c.Box(1, 5, 12, 14, kBlack, kWhite);
      Lines(c, 3, 10, 7, 12, 2, accent);
      return;
    case Shape::Bar:
      c.Box(0, 5, 15, 10, kGrey, kSilver);
      c.Fill(2, 7, 9, 8, accent);
      return;
    case Shape::Group:
      // Only a frame, so the inside stays clear. The silver tab then covers part of the frame's
      // top edge on row 3 and gets its own outline.
      c.Frame(1, 3, 14, 14, accent);
      c.Fill(3, 1, 9, 4, kSilver);
      c.Frame(3, 1, 9, 4, accent);
      return;
    case Shape::Picture:
      c.Box(0, 2, 15, 13, kBlack, kWhite);
      c.Fill(10, 4, 12, 6, accent);
      // Two green strips, the narrower one on top, make a hill; the accent square above it is the
      // sun.
      c.Fill(2, 10, 13, 12, kGreen);
      c.Fill(5, 8, 8, 9, kGreen);
      return;
    case Shape::Page:
      c.Box(3, 0, 12, 15, kBlack, kWhite);
      Lines(c, 5, 10, 3, 12, 3, kGrey);
      return;
    case Shape::Help:
      c.Box(3, 0, 12, 15, kBlack, kWhite);
      // A question mark in four pieces: top stroke, right side, the hook back to the middle, and
      // the dot after two empty rows.
      c.Fill(6, 3, 9, 3, accent);
      c.Fill(10, 4, 10, 6, accent);
      c.Fill(8, 7, 9, 8, accent);
      c.Fill(8, 11, 9, 12, accent);
      return;
    case Shape::Link:
      c.Box(0, 0, 6, 6, kBlack, accent);
      c.Box(9, 9, 15, 15, kBlack, accent);
      // The connecting line leaves the first box on row 3, turns at column 12 and stops on row 8,
      // directly above the second box.
      c.Fill(7, 3, 12, 3, kBlack);
      c.Fill(12, 4, 12, 8, kBlack);
      return;
  }
}

// A tab and a body make the closed folder. The open one lays a front flap over it from row 7 down,
// which leaves the highlight on row 5 visible in both.
HuxBitmapData* Folder(bool open, const char* name) {
  Canvas c;
  c.Box(0, 2, 6, 4, kBlack, kYellow);
  c.Box(0, 4, 14, 14, kBlack, kYellow);
  if (open) {
    c.Box(3, 7, 15, 14, kBlack, kWhite);
    c.Fill(4, 8, 14, 13, kYellow);
  }
  c.Fill(1, 5, 13, 5, kWhite);
  return c.Picture(name);
}

// Takes the picture over and deletes it whether or not the write succeeded, so callers can return
// the error at once.
int32_t WritePicture(HuxObjectPersistence& persistence, HuxBitmapData* picture) {
  const int32_t error = picture->Write(&persistence);
  delete picture;
  return error;
}

// Walks the rows up to the one whose class ID is -1. The first error ends the walk and is
// returned, with the pictures before it already written.
int32_t WriteClassPictures(HuxObjectPersistence& persistence, const HuxReadFunctionStruct* rows) {
  for (const HuxReadFunctionStruct* row = rows; row->classID != -1; ++row) {
    Shape shape = Shape::Page;
    uint8_t accent = kBlack;
    // Names are compared by content, as the two tables hold separate strings. The defaults above
    // stay in force when nothing matches, so a class newly added to the designer's tables gets a
    // black-and-white page without any change here.
    for (const ClassPicture& picture : kPictures)
      if (std::string(picture.className) == row->className) {
        shape = picture.shape;
        accent = picture.accent;
      }
    Canvas canvas;
    Draw(canvas, shape, accent);
    if (int32_t error = WritePicture(persistence, canvas.Picture(std::string(row->className) + "16"))) return error;
  }
  return 0;
}

}  // namespace

// The caller owns the window returned. The scroll bars are children of the tree, not of the
// window.
HuxWindow* BuildBrowserWindow() {
  auto* window = new HuxWindow(0, 0, 30, 20);
  window->SetStringID("HuxBrowser");
  window->AddDecorations(NamedText("Object Browser", "BROWSER_TITLE"));
  window->SetLocked(1);
  auto* tree = new HuxTreeList(0, 0, 30, 20);
  tree->SetStringID("TreeList");
  tree->SetRegionType(2);  // the whole client area, as the window is sized
  tree->Add(new HuxScrollBar(HuxScrollBar::kVertical));
  tree->Add(new HuxScrollBar(HuxScrollBar::kHorizontal));
  window->Add(tree);
  return window;
}

// The folders first, then the object classes, then the data classes. Zero means that all were
// written.
int32_t WriteBrowserPictures(HuxObjectPersistence& persistence) {
  if (int32_t error = WritePicture(persistence, Folder(false, "FolderClosed"))) return error;
  if (int32_t error = WritePicture(persistence, Folder(true, "FolderOpen"))) return error;
  if (int32_t error = WriteClassPictures(persistence, designerObjectTable)) return error;
  return WriteClassPictures(persistence, designerDataTable);
}

}  // namespace vresource
