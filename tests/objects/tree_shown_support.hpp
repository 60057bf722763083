// A tree list shown for the tests of its native behaviour: its native
// window made (the headless stand-in's), a client area of a chosen height
// laid out, and a display that records what is drawn, bitmaps too.
#pragma once

#include <string>
#include <vector>

#include "foundation/HuxBitmapData.hpp"
#include "objects/HuxScrollBar.hpp"
#include "recording_display.hpp"
#include "tree_test_support.hpp"

namespace treetest {

// Records each bitmap drawn as "bitmap x,y" and which glyph it is.
class GlyphRecordingDisplay : public objecttest::RecordingDisplay {
 public:
  int32_t DrawBitmap(int32_t x, int32_t y, HuxBitmapStruct& image) override {
    std::string name = "picture";
    if (HuxTreeItem::expand != nullptr && &image == &HuxTreeItem::expand->image) name = "expand";
    if (HuxTreeItem::compress != nullptr && &image == &HuxTreeItem::compress->image) name = "compress";
    drawn.push_back(name + " " + std::to_string(x) + "," + std::to_string(y));
    return 0;
  }
};

class ShownTree : public TreeTest {
 protected:
  void SetUp() override {
    previous = globalDisplay;
    globalDisplay = &display;
  }
  void TearDown() override {
    TreeTest::TearDown();
    globalDisplay = previous;
  }

  // The native window made, the client area 100 pixels wide and height
  // high, and the rows laid out as a resize lays them out.
  void Show(int32_t height) {
    list.SetCoordinateType(2);
    list.SetRegion(HuxPixelRegion(0, 0, 99, height - 1));
    list.SendSelf(S_MAKE_NATIVE_WINDOW);
    SetClientHeight(height);
    list.SendSelf(S_SIZED);
  }
  // Support bars for the list, before it is shown.
  HuxScrollBar* AddBar(int32_t type) {
    auto* bar = new HuxScrollBar(type);
    list.Add(bar);
    return bar;
  }
  // The texts of the rows drawn, in order.
  std::vector<std::string> TextsDrawn() const {
    std::vector<std::string> texts;
    for (const std::string& line : display.drawn) {
      const size_t open = line.find('"');
      if (line.rfind("text ", 0) != 0 || open == std::string::npos) continue;
      texts.push_back(line.substr(open + 1, line.find('"', open + 1) - open - 1));
    }
    return texts;
  }
  std::vector<std::string> Drawn(const std::string& start) const {
    std::vector<std::string> lines;
    for (const std::string& line : display.drawn)
      if (line.rfind(start, 0) == 0) lines.push_back(line);
    return lines;
  }

  GlyphRecordingDisplay display;
  HuxDisplay* previous = nullptr;
};

// The events of a person's pointer, in list pixels.
inline int32_t Send(HuxWindowObject& object, int32_t code, int32_t x = 0, int32_t y = 0) {
  HuxEventStruct event(code, 0u, 2, x, y);
  return object.HandleEvent(event);
}

}  // namespace treetest
