// The hierarchy editor's window "HuxHierarchyEditor": a framed window with
// the tree list "TreeList" on the left and a column of buttons on the right
// that send the editor's commands. The editor titles it with the edited
// object's class name and, in tab-order mode, takes "AddButton" and
// "DeleteButton" out.
#include <cstdint>
#include <string>

#include "ResourceLayout.hpp"
#include "ResourceWindows.hpp"
#include "core/app/DesignerEvents.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxTreeList.hpp"
#include "objects/HuxWindow.hpp"

namespace vresource {
namespace {

struct Command {
  const char* name;
  const char* caption;
  int32_t code;
};

// Pixels.
constexpr int32_t kMargin = 8;
constexpr int32_t kTreeRight = 219;
constexpr int32_t kButtonLeft = kTreeRight + kMargin + 1;
constexpr int32_t kButtonWidth = 96;
constexpr int32_t kButtonHeight = 24;
constexpr int32_t kButtonStep = 32;
// The window's region is its frame's: the caption and the edges come on top
// of the client area.
constexpr int32_t kFrameWidth = 8;
constexpr int32_t kFrameHeight = 26;

const Command kCommands[] = {
    {"AddButton", "&Add", D_HIERARCHY_ADD},         {"DeleteButton", "&Delete", D_HIERARCHY_DELETE},
    {"MoveUpButton", "Move &Up", D_HIERARCHY_MOVE_UP}, {"MoveDownButton", "Move Do&wn", D_HIERARCHY_MOVE_DOWN},
    {"StoreButton", "&Store", D_HIERARCHY_STORE},   {"CloseButton", "&Close", D_HIERARCHY_CLOSE},
};

}  // namespace

HuxWindow* BuildHierarchyEditor() {
  constexpr int32_t rows = static_cast<int32_t>(sizeof kCommands / sizeof *kCommands);
  constexpr int32_t bottom = kMargin + rows * kButtonStep;
  auto* window = Placed(new HuxWindow(0, 0, 1, 1), "HuxHierarchyEditor", 0, 0,
                        kButtonLeft + kButtonWidth + kMargin + kFrameWidth - 1, bottom + kFrameHeight - 1);
  window->AddDecorations(NamedText("Hierarchy Editor", "HIERARCHY_TITLE"));
  auto* tree = Placed(new HuxTreeList(0, 0, 1, 1), "TreeList", kMargin, kMargin, kTreeRight, bottom - kMargin);
  tree->Add(new HuxScrollBar(HuxScrollBar::kVertical));
  tree->Add(new HuxScrollBar(HuxScrollBar::kHorizontal));
  window->Add(tree);
  int32_t top = kMargin;
  for (const Command& command : kCommands) {
    const Caption caption = ParseCaption(command.caption);
    auto* button = new HuxButton(0, 0, 1, 1, NamedText(caption.text.c_str(), std::string(command.name) + "_TEXT"),
                                 nullptr, HuxButton::kNative);
    Placed(button, command.name, kButtonLeft, top, kButtonLeft + kButtonWidth - 1, top + kButtonHeight - 1);
    window->Add(Sending(button, caption, command.code));
    top += kButtonStep;
  }
  return window;
}

}  // namespace vresource
