// A number field and a date field on a real window with real input
// (SendInput): a value typed and Return pressed. Out of range, the system's
// message box asks; a second thread reads it and presses Return (OK: the
// value is kept and marked invalid) or Escape (Cancel: the previous value
// comes back). The test pumps the messages itself, as the main loop does.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../objects/objects_test_support.hpp"
#include "foundation/HuxErrorSystem.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxDateTimeFields.hpp"
#include "objects/HuxNumberFields.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxWindows.hpp"
#include "real_input_support.hpp"
#include "shown_window_support.hpp"
#include "window_test_support.hpp"

using realinput::MovePointer;
using realinput::PressKey;
using realinput::PressLeftButton;
using shownwindow::Pump;
using shownwindow::PumpUntil;
using windowtest::AsWindow;

namespace {

constexpr int kLeft = 100, kTop = 100, kWidth = 400, kHeight = 200;

void Key(WORD key) {
  PressKey(key, true);
  Pump(20);
  PressKey(key, false);
  Pump(40);
}

// Digits and "/" as a US keyboard types them.
void Type(const char* text) {
  for (const char* c = text; *c != '\0'; ++c) Key(*c == '/' ? VK_OEM_2 : static_cast<WORD>(*c));
}

// Waits on a thread of its own for the message box the test's thread
// shows, keeps its text and answers it with a key.
class MessageBoxAnswer {
 public:
  MessageBoxAnswer(DWORD ownerThread, WORD key)
      : worker([this, ownerThread, key] { Answer(ownerThread, key); }) {}
  ~MessageBoxAnswer() { Join(); }
  MessageBoxAnswer(const MessageBoxAnswer&) = delete;
  MessageBoxAnswer& operator=(const MessageBoxAnswer&) = delete;

  void Join() {
    stop = true;
    if (worker.joinable()) worker.join();
  }
  std::string text;
  std::atomic<bool> answered{false};

 private:
  struct Search {
    DWORD thread;
    HWND found;
  };
  static BOOL CALLBACK Visit(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    if (std::string(name) == "#32770" && IsWindowVisible(window)) {
      search->found = window;
      return FALSE;
    }
    return TRUE;
  }

  void Answer(DWORD ownerThread, WORD key) {
    for (int tries = 0; tries < 500 && !stop; ++tries) {
      Search search{ownerThread, nullptr};
      EnumThreadWindows(ownerThread, Visit, reinterpret_cast<LPARAM>(&search));
      if (search.found != nullptr) {
        Sleep(200);
        char shown[1024] = "";
        GetDlgItemTextA(search.found, 0xFFFF, shown, sizeof shown);
        text = shown;
        SetForegroundWindow(search.found);
        Sleep(100);
        PressKey(key, true);
        Sleep(30);
        PressKey(key, false);
        answered = true;
        return;
      }
      Sleep(10);
    }
  }

  std::atomic<bool> stop{false};
  std::thread worker;
};

class ValueFieldWindows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { shown.Open(kLeft, kTop, kWidth, kHeight); }
  static void TearDownTestSuite() { shown.Close(); }

  void SetUp() override {
    ASSERT_NE(window->osHandle, nullptr);
    SetForegroundWindow(AsWindow(window->GetOSHandle(2)));
    Pump(50);
  }
  void TearDown() override {
    MovePointer(1200, 1000);
    Pump(50);
    // Taken away, a field is left: without its range no message asks.
    for (HuxString* field : made) {
      field->SetRange("");
      delete window->Subtract(field);
    }
    made.clear();
    Pump(50);
  }

  template <typename Field>
  Field* Add(std::unique_ptr<Field> field, int top, const char* range) {
    field->SetCoordinateType(2);
    field->SetRegion(HuxPixelRegion(20, top, 219, top + 23));
    field->SetRange(range);
    Field* added = field.release();
    made.push_back(added);
    window->Add(added);
    EXPECT_NE(added->osHandle, nullptr);
    return added;
  }

  // Clicks into the field: it becomes current and its text is selected, so
  // what is typed replaces it.
  void Enter(HuxString& field) {
    RECT place;
    GetWindowRect(AsWindow(field.osHandle), &place);
    MovePointer((place.left + place.right) / 2, (place.top + place.bottom) / 2);
    Pump(50);
    PressLeftButton(true);
    Pump(30);
    PressLeftButton(false);
    Pump(100);
    SendMessageA(AsWindow(field.osHandle), EM_SETSEL, 0, -1);
  }

  std::string ControlText(HuxString& field) {
    char text[256] = "";
    GetWindowTextA(AsWindow(field.osHandle), text, sizeof text);
    return text;
  }

  // Types the text, presses Return and answers the message, when one comes,
  // with the key; answers the message's text ("" for none).
  std::string TypeAndReturn(HuxString& field, const char* text, WORD answerKey) {
    Enter(field);
    Type(text);
    MessageBoxAnswer answer(GetCurrentThreadId(), answerKey);
    Key(VK_RETURN);
    PumpUntil([&] { return answer.answered.load(); }, 1500);
    Pump(200);
    answer.Join();
    return answer.text;
  }

  static shownwindow::SharedWindow shown;
  HuxWindow* const& window = shown.window;
  objecttest::GlobalsScope globals;
  HuxErrorSystem errors;
  std::vector<HuxString*> made;
};

shownwindow::SharedWindow ValueFieldWindows::shown;

TEST_F(ValueFieldWindows, ANumberOutOfRangeBringsTheMessageOkKeepsAndCancelRestores) {
  HuxInteger* field = Add(std::make_unique<HuxInteger>(0, 0, 1, int32_t{3}), 20, "1..10");
  EXPECT_EQ(ControlText(*field), "3");

  EXPECT_EQ(TypeAndReturn(*field, "7", VK_RETURN), "");
  EXPECT_EQ(field->valueData->value, 7);
  EXPECT_EQ(ControlText(*field), "7");

  EXPECT_EQ(TypeAndReturn(*field, "11", VK_RETURN),
            "The number 11 is not in the range 1..10. Select <OK> to keep it anyway.");
  EXPECT_EQ(field->valueData->value, 11);
  EXPECT_EQ(field->invalid, 1);
  EXPECT_EQ(ControlText(*field), "11");

  EXPECT_EQ(TypeAndReturn(*field, "12", VK_ESCAPE),
            "The number 12 is not in the range 1..10. Select <OK> to keep it anyway.");
  EXPECT_EQ(field->valueData->value, 11);
  EXPECT_EQ(ControlText(*field), "11");
  EXPECT_EQ(window->current, field) << "the field stays current";
}

TEST_F(ValueFieldWindows, ADateOutOfRangeBringsTheMessageOkKeepsAndCancelRestores) {
  HuxDate* field = Add(std::make_unique<HuxDate>(0, 0, 1, 2001, 12, 20), 60, "12/01/2001..12/31/2001");
  EXPECT_EQ(ControlText(*field), "12/20/2001");

  EXPECT_EQ(TypeAndReturn(*field, "12/24/2001", VK_RETURN), "");
  EXPECT_EQ(ControlText(*field), "12/24/2001");

  EXPECT_EQ(TypeAndReturn(*field, "1/5/2002", VK_RETURN),
            "The date 1/5/2002 is not in the range 12/01/2001..12/31/2001. Select <OK> to keep it anyway.");
  EXPECT_EQ(ControlText(*field), "01/05/2002");
  EXPECT_EQ(field->invalid, 1);

  EXPECT_EQ(TypeAndReturn(*field, "2/5/2002", VK_ESCAPE),
            "The date 2/5/2002 is not in the range 12/01/2001..12/31/2001. Select <OK> to keep it anyway.");
  EXPECT_EQ(ControlText(*field), "01/05/2002");
  EXPECT_EQ(window->current, field) << "the field stays current";
}

}  // namespace
