// The message window: construction, its settings, the children it builds
// each time it is prepared, the class's button texts and its record.
#include "objects/HuxMessageWindow.hpp"

#include <string>

#include "foundation/HuxErrorSystem.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxFormatEngine.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxIcon.hpp"
#include "objects/HuxSystemButton.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxTitle.hpp"

// The identity answers for the window's classes, skipping the dialog's; the
// persistence frame is the dialog's.
HUX_DEFINE_CLASS(HuxMessageWindow, HuxWindow, 21, "HuxMessageWindow")
HUX_DEFINE_PERSISTENCE_FRAME(HuxMessageWindow, HuxDialogWindow, HuxObjectPersistence, 0)
HuxObjectReadFunction HuxMessageWindow::GetReadFunction() const { return Read; }
HuxElement* HuxMessageWindow::Read(const char* readName, HuxObjectPersistence* persistence) {
  return new HuxMessageWindow(readName, persistence);
}

namespace {
constexpr int kButtonBits = 8;
constexpr uint16_t kHelpBit = 128;
constexpr uint16_t kHandImage = 3;

// The button texts, numbered by their bits.
const HuxLanguageStruct kBuiltInMessages[] = {
    {"OK", 1, nullptr, 'O', 0},       {"Yes", 2, nullptr, 'Y', 0},    {"No", 4, nullptr, 'N', 0},
    {"Abort", 8, nullptr, 'A', 0},    {"Retry", 16, nullptr, 'R', 0}, {"Ignore", 32, nullptr, 'I', 0},
    {"Cancel", 64, nullptr, 'C', 0},  {"Help", 128, nullptr, 'H', 0}, {nullptr, 0, nullptr, 0, -1},
};
}  // namespace

HuxClassMessageTable HuxMessageWindow::messages = {"HuxMessageWindow", kBuiltInMessages, nullptr};

void HuxMessageWindow::LoadLanguageData() { LoadClassMessages(messages, LoadLanguageData, ReleaseLanguageData); }
void HuxMessageWindow::ReleaseLanguageData(uint8_t flag) { ReleaseClassMessages(messages, flag); }

// The bit's index is added to S_DLG_OK: 16 is bit 4 and gives S_DLG_OK + 4. Help is tested first
// because its bit, 7, lies inside the loop's range and would otherwise get a dialog answer. A
// number that is not one of the eight low bits gives 0.
int32_t HuxMessageWindow::ButtonValue(uint16_t bit) {
  if (bit == kHelpBit) return S_HELP;
  for (int k = 0; k < kButtonBits; ++k)
    if (bit == (1u << k)) return S_DLG_OK + k;
  return 0;
}

int32_t HuxMessageWindow::Report(const char* title, uint16_t buttons, const char* text) {
  // The text goes in as an argument of "%s", so a percent sign in it is shown and not read as a
  // format.
  HuxMessageWindow window(title != nullptr ? title : "", kHandImage, buttons, HUX_BUTTON_OK, "%s",
                          text != nullptr ? text : "");
  const int32_t answer = window.RunModal(0);
  // An answer outside the range from OK to Cancel counts as Cancel, so callers need to handle only
  // the dialog answers.
  return answer >= S_DLG_OK && answer <= S_DLG_CANCEL ? answer : S_DLG_CANCEL;
}

// ---------------------------------------------------------------- construction

HuxMessageWindow::HuxMessageWindow(HuxStringData* titleData, uint16_t newImage, uint16_t newButtons,
                                   uint16_t newDefault, const char* format, ...)
    : HuxDialogWindow(0, 0, 0, 0) {
  va_list arguments;
  va_start(arguments, format);
  SetUp(new HuxTitle(titleData), newImage, newButtons, newDefault, format, arguments);
  // SetUp consumes the list, but va_end must stay in the function that called va_start.
  va_end(arguments);
}

HuxMessageWindow::HuxMessageWindow(const char* titleText, uint16_t newImage, uint16_t newButtons,
                                   uint16_t newDefault, const char* format, ...)
    : HuxDialogWindow(0, 0, 0, 0) {
  va_list arguments;
  va_start(arguments, format);
  SetUp(new HuxTitle(titleText), newImage, newButtons, newDefault, format, arguments);
  va_end(arguments);
}

// The message is cut to the buffer: the formatter never writes past it.
void HuxMessageWindow::SetUp(HuxTitle* newTitle, uint16_t newImage, uint16_t newButtons, uint16_t newDefault,
                             const char* format, va_list arguments) {
  LoadLanguageData();
  char text[kMessageSize];
  // Ended before formatting, so a null format gives an empty message.
  text[0] = '\0';
  if (format != nullptr) FormatTextArgs(text, sizeof text, format, arguments);
  SetButtons(newButtons);
  SetDefaultButton(newDefault);
  SetMessage(text);
  title = newTitle;
  SetImage(newImage);
}

HuxMessageWindow::HuxMessageWindow(const HuxMessageWindow& source) : HuxDialogWindow(source) {
  // Children that came with the base copy are dropped, because BuildChildren makes this window's
  // own when it is prepared. The default button is cleared as well, so that it can't point at one
  // of them.
  DeleteAll();
  HuxWindow::SetDefaultButton(nullptr, 1);
  LoadLanguageData();
  SetButtons(source.buttons);
  SetDefaultButton(source.defaultButton);
  // The message is copied as text into a new field; the two windows never share one.
  if (source.messageText != nullptr) SetMessage(source.messageText->GetText());
  SetImage(source.image);
}

HuxMessageWindow::~HuxMessageWindow() {
  // A title or message gets a parent only when BuildChildren adds it. Without one it still belongs
  // to this object and is deleted here; an added one is left to its parent.
  if (title != nullptr && title->parent == nullptr) delete title;
  if (messageText != nullptr && messageText->parent == nullptr) delete messageText;
  ReleaseLanguageData(0);
}

// A window read from a file does not pass through SetUp, so the button texts are loaded here.
void HuxMessageWindow::FinishReading(HuxObjectPersistence*) { LoadLanguageData(); }

HuxWindowObject* HuxMessageWindow::Duplicate() const { return new HuxMessageWindow(*this); }

// ---------------------------------------------------------------- settings

uint16_t HuxMessageWindow::SetButtons(uint16_t bits) {
  // Bits are added to those already set: 64 after 1 gives 65, OK and Cancel. To replace the set,
  // call ClearButtons first. Like the other settings, it is ignored while a native window exists,
  // and the answer is the value in force.
  if (osHandle == nullptr) buttons = static_cast<uint16_t>(buttons | bits);
  return buttons;
}

uint16_t HuxMessageWindow::ClearButtons(uint16_t bits) {
  if (osHandle == nullptr) buttons = static_cast<uint16_t>(buttons & ~bits);
  return buttons;
}

uint16_t HuxMessageWindow::SetDefaultButton(uint16_t bit) {
  // Stored as a bit number and matched to a button only in BuildChildren; a bit that is not among
  // the buttons leaves no default.
  if (osHandle == nullptr) defaultButton = bit;
  return defaultButton;
}

uint16_t HuxMessageWindow::SetImage(uint16_t number) {
  if (osHandle == nullptr) image = number;
  return image;
}

void HuxMessageWindow::SetMessage(const char* text) {
  if (osHandle != nullptr) return;
  if (messageText != nullptr) {
    messageText->SetText(text);
    return;
  }
  // The first call makes the field and later ones change its text. It stays without a parent until
  // BuildChildren adds it.
  messageText = new HuxText(0, 0, 0, 0, text);
  messageText->SetBordered(0);
  messageText->SetNoncurrent(1);
  messageText->SetViewOnly(1);
  messageText->SetParentPalette(1);
  messageText->SetWordWrap(0);
  messageText->SetOSDraw(0);
}

std::string HuxMessageWindow::GetMessage() {
  const char* text = messageText != nullptr ? messageText->GetText() : nullptr;
  return text != nullptr ? text : "";
}

// ---------------------------------------------------------------- children

int32_t HuxMessageWindow::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case S_PREPARE_OBJECT:
      // The children are built first, so they are in place when the dialog handles the same event.
      BuildChildren();
      return HuxDialogWindow::HandleEvent(event);
    case S_COMPUTE_SIZE:
      return ComputeSize(event);
    default:
      return HuxDialogWindow::HandleEvent(event);
  }
}

void HuxMessageWindow::DeleteButtons() {
  if (firstButton == nullptr) return;
  HuxWindow::SetDefaultButton(nullptr, 1);
  // Everything from firstButton to the end of the list is deleted, which relies on the buttons
  // being the last children. A child added behind them would go too. The next element is read
  // before the deletion frees this one.
  for (HuxElement* e = firstButton; e != nullptr;) {
    HuxElement* following = e->next;
    delete Subtract(static_cast<HuxWindowObject*>(e));
    e = following;
  }
  firstButton = nullptr;
}

void HuxMessageWindow::BuildChildren() {
  // Preparing can happen more than once, so the old buttons go before new ones are made; the
  // border, title and message are added only when not yet there.
  DeleteButtons();
  if (FindBorder() == nullptr) Add(new HuxBorder());
  if (title != nullptr && FindTitle() == nullptr) {
    Add(new HuxSystemButton(0));
    Add(title);
  }
  if (image != 0) {
    // The icon is made anew to follow the present image number. It is added before the buttons,
    // which must stay last.
    if (icon != nullptr) delete Subtract(icon);
    icon = new HuxIcon(2, 1);
    icon->SelectSystemIcon(image);
    icon->SetBordered(0);
    icon->SetNoncurrent(1);
    Add(icon);
  }
  if (messageText != nullptr && messageText->parent == nullptr) Add(messageText);
  // Buttons appear from the lowest bit up, so 65 gives OK, then Cancel. The counter is 32 bits
  // wide so that it can pass 0x8000 and end the loop; a 16-bit one would wrap to 0 and never end.
  for (uint32_t bit = 1; bit <= 0x8000u; bit <<= 1) {
    if (!(buttons & bit)) continue;
    HuxButton* button = MakeButton(static_cast<uint16_t>(bit));
    Add(button);
    if (firstButton == nullptr) firstButton = button;
    if (bit == defaultButton) {
      HuxWindow::SetDefaultButton(button, 1);
      current = button;
    }
  }
}

// A table without the bit's number gives the button no text.
HuxButton* HuxMessageWindow::MakeButton(uint16_t bit) {
  // These stand for no hot key and are kept when there is no table to fill them in.
  uint8_t hotKey = 0;
  int32_t hotKeyIndex = -1;
  const char* text =
      messages.table != nullptr ? messages.table->FindMessage(static_cast<int16_t>(bit), 0, &hotKey, &hotKeyIndex)
                                : nullptr;
  auto* button = new HuxButton(0, 0, 0, 0, text);
  button->SetAllowDefault(1);
  button->SetAutoSize(1);
  button->SetHotKey(hotKey, hotKeyIndex);
  button->SetSendMessage(1);
  button->SetValue(ButtonValue(bit));
  return button;
}

// ---------------------------------------------------------------- record

// The fields, the message and the title data's name; the title data is
// stored beside the window under that name.
void HuxMessageWindow::WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  // The order of the writes is the order ReadRecord reads in; change both together.
  HuxStringData* titleData = title != nullptr ? title->stringData : nullptr;
  const char* titleName = titleData != nullptr && titleData->stringID != nullptr ? titleData->stringID : "";
  stream.Write(static_cast<int16_t>(image));
  stream.Write(buttons);
  stream.Write(defaultButton);
  stream.Write(GetMessage().c_str());
  stream.Write(titleName);
  // A name that is not empty implies title data, so the pointer is not null here. The data is
  // written only after the record itself went through without an error.
  if (stream.error == 0 && titleName[0] != '\0' && persistence.error == 0) titleData->Write(&persistence);
}

int32_t HuxMessageWindow::WriteChildren(HuxObjectPersistence* persistence) {
  // No child is stored, since BuildChildren makes them again from the fields; only the error state
  // is passed on, and a null persistence counts as a failed open.
  return persistence != nullptr ? persistence->error : HUX_FILE_ERROR_OPEN;
}

int32_t HuxMessageWindow::WriteSupportObjects(HuxObjectPersistence* persistence) {
  // The same holds for the border, system button and title, the last rebuilt from its stored name.
  return persistence != nullptr ? persistence->error : HUX_FILE_ERROR_OPEN;
}

// The texts are read whole, whatever their length.
void HuxMessageWindow::ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  int16_t storedImage = 0;
  uint16_t storedButtons = 0;
  uint16_t storedDefault = 0;
  std::string message;
  std::string titleName;
  HuxRecordReader record(stream);
  record.Read(storedImage).Read(storedButtons).Read(storedDefault).Text(message).Text(titleName);
  // The values are read into locals first, so a record that fails leaves the window's fields as
  // they were.
  if (!record.Finish(*this)) return;
  image = static_cast<uint16_t>(storedImage);
  buttons = storedButtons;
  defaultButton = storedDefault;
  if (!message.empty()) SetMessage(message.c_str());
  // The title waits without a parent, as one from SetUp does, until BuildChildren adds it.
  if (!titleName.empty()) title = new HuxTitle(new HuxStringData(titleName.c_str(), &persistence));
}
