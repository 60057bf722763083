// The code view's window "CodeViewWindow": a framed window holding the
// notebook "CodeNotebook" with one page per generated file ("CPP_Page",
// "HPP_Page", "INC_Page"), each with two radio buttons that show the
// template or the generated text and below them its text ("CPP_Text" and
// the others), and below the notebook the buttons "GenerateButton" and
// "CancelButton". The code view lays the children out as the window's size
// changes: each text grows to its page's bottom, so the page's buttons stand
// above it.
#include <cstdint>
#include <string>

#include "ResourceLayout.hpp"
#include "ResourceWindows.hpp"
#include "objects/HuxNotebook.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxTitle.hpp"
#include "objects/HuxWindow.hpp"

namespace vresource {
namespace {

struct PageSpec {
  const char* prefix;
  const char* tab;
  int32_t templateEvent;  // the generated text's event is the one after it
};

// Pixels.
constexpr int32_t kMargin = 8;
constexpr int32_t kWidth = 560;
constexpr int32_t kNotebookBottom = 400;
constexpr int32_t kPageWidth = kWidth - 2 * kMargin - 8;
constexpr int32_t kPageTextTop = 40;
constexpr int32_t kPageTextBottom = 340;
constexpr int32_t kButtonWidth = 110;
constexpr int32_t kButtonHeight = 24;
constexpr int32_t kFrameWidth = 8;
constexpr int32_t kFrameHeight = 26;

const PageSpec kPageSpecs[] = {
    {"CPP", ".cpp", -5500},
    {"HPP", ".hpp", -5502},
    {"INC", ".inc", -5504},
};

HuxButton* Button(const std::string& name, const char* marked, int32_t style, int32_t value, int32_t left,
                  int32_t top) {
  const Caption caption = ParseCaption(marked);
  auto* button = new HuxButton(0, 0, 1, 1, NamedText(caption.text.c_str(), name + "_TEXT"), nullptr, style);
  Placed(button, name.c_str(), left, top, left + kButtonWidth - 1, top + kButtonHeight - 1);
  return Sending(button, caption, value);
}

HuxWindow* Page(const PageSpec& spec) {
  const std::string prefix = spec.prefix;
  auto* page = Placed(new HuxWindow(0, 0, 1, 1), (prefix + "_Page").c_str(), 0, 0, kPageWidth, kPageTextBottom);
  page->Add(new HuxTitle(NamedText(spec.tab, prefix + "_TAB")));
  auto* text = Placed(new HuxText(0, 0, 1, 1, NamedText("", prefix + "_TEXT_DATA")), (prefix + "_Text").c_str(),
                      0, kPageTextTop, kPageWidth - 1, kPageTextBottom);
  text->Add(new HuxScrollBar(HuxScrollBar::kVertical));
  text->Add(new HuxScrollBar(HuxScrollBar::kHorizontal));
  text->SetViewOnly(1);
  page->Add(text);
  const int32_t top = (kPageTextTop - kButtonHeight) / 2;
  page->Add(Button(prefix + "_Template", "&Template", HuxButton::kRadioButton, spec.templateEvent, kMargin, top));
  page->Add(Button(prefix + "_Generated", "&Generated", HuxButton::kRadioButton, spec.templateEvent - 1,
                   kMargin + kButtonWidth + 8, top));
  return page;
}

}  // namespace

HuxWindow* BuildCodeViewWindow() {
  const int32_t buttonTop = kNotebookBottom + kMargin;
  auto* window = Placed(new HuxWindow(0, 0, 1, 1), "CodeViewWindow", 0, 0, kWidth + kFrameWidth - 1,
                        buttonTop + kButtonHeight + kMargin + kFrameHeight - 1);
  window->AddDecorations(NamedText("Code View", "CODE_VIEW_TITLE"));
  auto* notebook =
      Placed(new HuxNotebook(0, 0, 1, 1), "CodeNotebook", kMargin, kMargin, kWidth - kMargin, kNotebookBottom);
  for (const PageSpec& spec : kPageSpecs) notebook->Add(Page(spec));
  window->Add(notebook);
  window->Add(Button("GenerateButton", "Ge&nerate", HuxButton::kNative, -5520, kWidth / 2 - kButtonWidth - 4,
                     buttonTop));
  window->Add(Button("CancelButton", "&Cancel", HuxButton::kNative, -5521, kWidth / 2 + 4, buttonTop));
  return window;
}

}  // namespace vresource
