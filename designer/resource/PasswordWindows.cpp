// The password dialogs: "VerifyPassword" asks for the password of the
// document being opened, "ChangePassword" for a new one typed twice. Each
// is a dialog of masked fields, one a line behind its prompt, with OK
// (the default button) and Cancel below them.
#include <string>
#include <vector>

#include "ResourceLayout.hpp"
#include "ResourceWindows.hpp"
#include "foundation/HuxEventCodes.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxDialogWindow.hpp"
#include "objects/HuxPrompt.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxSystemButton.hpp"
#include "objects/HuxTitle.hpp"

namespace vresource {
namespace {

struct Field {
  const char* name;
  const char* prompt;
};

struct Dialog {
  const char* name;
  const char* title;
  std::vector<Field> fields;
};

// Pixels.
constexpr int32_t kMargin = 10;
constexpr int32_t kPromptWidth = 110;
constexpr int32_t kFieldLeft = kMargin + kPromptWidth + 6;
constexpr int32_t kRight = 329;
constexpr int32_t kLineHeight = 32;
constexpr int32_t kFieldHeight = 22;
constexpr int32_t kButtonWidth = 80;
constexpr int32_t kButtonHeight = 24;
// The dialog's region is its frame's: the caption and the edges come on top
// of the client area.
constexpr int32_t kFrameHeight = 26;

HuxButton* Button(const char* name, const char* marked, int32_t value, int32_t left, int32_t top) {
  const Caption caption = ParseCaption(marked);
  auto* button = new HuxButton(0, 0, 1, 1, NamedText(caption.text.c_str(), std::string(name) + "_TEXT"), nullptr,
                               HuxButton::kNative);
  Placed(button, name, left, top, left + kButtonWidth - 1, top + kButtonHeight - 1);
  button->SetAllowDefault(1);
  return Sending(button, caption, value);
}

HuxWindow* Build(const Dialog& spec) {
  const int32_t buttonTop = kMargin + static_cast<int32_t>(spec.fields.size()) * kLineHeight + 6;
  auto* dialog = Placed(new HuxDialogWindow(0, 0, 1, 1), spec.name, 0, 0, kRight + kMargin,
                        buttonTop + kButtonHeight + kMargin + kFrameHeight - 1);
  dialog->Add(new HuxBorder());
  dialog->Add(new HuxSystemButton(0));
  dialog->Add(new HuxTitle(NamedText(spec.title, std::string(spec.name) + "_TITLE")));
  int32_t top = kMargin;
  for (const Field& field : spec.fields) {
    const std::string name = field.name;
    dialog->Add(Placed(new HuxPrompt(0, 0, 1, NamedText(field.prompt, name + "_PROMPT_TEXT")),
                       (name + "_PROMPT").c_str(), kMargin, top + 3, kMargin + kPromptWidth - 1, top + 19));
    auto* entry = Placed(new HuxString(0, 0, 1, NamedText("", name + "_TEXT")), field.name, kFieldLeft, top,
                         kRight, top + kFieldHeight - 1);
    entry->SetPassword(1);
    dialog->Add(entry);
    top += kLineHeight;
  }
  dialog->Add(Button("OK", "OK", S_DLG_OK, kRight - 2 * kButtonWidth - 8, buttonTop));
  dialog->Add(Button("CANCEL", "Cancel", S_DLG_CANCEL, kRight - kButtonWidth + 1, buttonTop));
  dialog->DeclareDefaultButton("OK");
  return dialog;
}

}  // namespace

HuxWindow* BuildVerifyPassword() {
  return Build({"VerifyPassword", "Password", {{"PASSWORD", "Password:"}}});
}

HuxWindow* BuildChangePassword() {
  return Build({"ChangePassword", "Change Password", {{"PASSWORD1", "New password:"}, {"PASSWORD2", "Confirm:"}}});
}

}  // namespace vresource
