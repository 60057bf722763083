// Get against the real system message queue of the test thread.
#include <gtest/gtest.h>

#include "foundation/HuxEvent.hpp"
#include "foundation/HuxEventManager.hpp"
#include "platform/HuxWindows.hpp"

namespace {

// Runs Get on a manager with 100 elements against messages really posted to the test thread. Each
// fixture test posts to a hidden window or to the thread, calls Get, then checks the event's
// fields and whether the system queue still holds the message. The queue belongs to the thread and
// outlives a test, so it is emptied before and after each one. The last test needs neither window
// nor queue and only classifies message numbers.
class EventManagerWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The manager is a member, so it is built before SetUp; the global must already point to it.
    ASSERT_EQ(HuxEventManager::eventManager, &manager);
    // HWND_MESSAGE makes a message-only window, never shown and reached by no broadcast, so only
    // the test's own posts arrive.
    window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    Drain();
  }
  void TearDown() override {
    DestroyWindow(window);
    // Thread messages do not go with the window, so what is left is removed here.
    Drain();
  }

  static void Drain() {
    MSG msg;
    // The null window filter takes thread messages as well as those of windows; nothing removed is
    // dispatched.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  static bool MessageWaiting() {
    MSG msg;
    return PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE) != 0;
  }

  HuxEventManager manager{100};
  HWND window = nullptr;
};

}  // namespace

TEST_F(EventManagerWindowsTest, PostedMessageBecomesATypeOneEvent) {
  ASSERT_TRUE(PostMessageA(window, WM_APP + 5, 0x1234, -77));
  HuxEventStruct out;
  ASSERT_EQ(manager.Get(out, HUX_GET_NO_WAIT), 0);
  EXPECT_EQ(out.type, 1);
  EXPECT_EQ(out.message.window, static_cast<void*>(window));
  EXPECT_EQ(out.message.message, static_cast<uint32_t>(WM_APP + 5));
  EXPECT_EQ(out.message.wParam, 0x1234u);
  EXPECT_EQ(out.message.lParam, -77);
  EXPECT_EQ(out.rawCode, 0u);
  EXPECT_EQ(out.modifiers, 0u);
  EXPECT_EQ(out.targetWindow, nullptr);
  EXPECT_EQ(out.routeObject, nullptr);
  EXPECT_EQ(out.text, nullptr);
  EXPECT_FALSE(MessageWaiting());
  // The element that carried the message is back in the free list.
  EXPECT_EQ(manager.queue.freeList.Count(), 100);
}

TEST_F(EventManagerWindowsTest, ThreadMessageKeepsItsNullWindow) {
  ASSERT_TRUE(PostThreadMessageA(GetCurrentThreadId(), WM_APP + 6, 1, 2));
  HuxEventStruct out;
  ASSERT_EQ(manager.Get(out, HUX_GET_NO_WAIT), 0);
  EXPECT_EQ(out.message.window, nullptr);
  EXPECT_EQ(out.message.message, static_cast<uint32_t>(WM_APP + 6));
}

TEST_F(EventManagerWindowsTest, WaitingGetReadsTheNextMessage) {
  ASSERT_TRUE(PostMessageA(window, WM_APP + 7, 3, 4));
  HuxEventStruct out;
  ASSERT_EQ(manager.Get(out, 0), 0);  // returns at once: a message is waiting
  EXPECT_EQ(out.message.message, static_cast<uint32_t>(WM_APP + 7));
}

TEST_F(EventManagerWindowsTest, NoWaitWithoutMessagesAnswersMinusTwo) {
  // The odd type 555 is a marker: an answer of -2 must leave the caller's event as it was.
  HuxEventStruct out(555, 0);
  EXPECT_EQ(manager.Get(out, HUX_GET_NO_WAIT), -2);
  EXPECT_EQ(manager.Get(out, HUX_GET_NO_WAIT | HUX_GET_KEEP), -2);
  EXPECT_EQ(out.type, 555);
}

TEST_F(EventManagerWindowsTest, QueueOnlyLeavesSystemMessagesAlone) {
  ASSERT_TRUE(PostMessageA(window, WM_APP + 8, 0, 0));
  HuxEventStruct out;
  EXPECT_EQ(manager.Get(out, HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY), -2);
  EXPECT_TRUE(MessageWaiting());

  ASSERT_TRUE(manager.Put(HuxEventStruct(300, 0), 0));
  // Safe without the no-wait flag, since an event is already queued; the keep flag leaves it
  // there, hence the count of 1.
  ASSERT_EQ(manager.Get(out, HUX_GET_KEEP | HUX_GET_QUEUE_ONLY), 0);
  EXPECT_EQ(out.type, 300);
  EXPECT_EQ(manager.queue.Count(), 1);
  EXPECT_TRUE(MessageWaiting());
}

TEST_F(EventManagerWindowsTest, FullQueueLeavesTheMessageWaitingUntilAnElementIsFree) {
  // Uses up all 100 elements with types 100 to 199, which come out oldest first.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(manager.Put(HuxEventStruct(100 + i, 0), HUX_GET_NEWEST));
  ASSERT_TRUE(PostMessageA(window, WM_APP + 9, 0, 0));
  HuxEventStruct out;
  // No element is free to take the message in, so the oldest event is answered and only then its
  // element is freed.
  ASSERT_EQ(manager.Get(out, HUX_GET_NO_WAIT), 0);
  EXPECT_EQ(out.type, 100);
  EXPECT_TRUE(MessageWaiting());

  ASSERT_EQ(manager.Get(out, HUX_GET_NO_WAIT), 0);  // reads the message into the freed element
  EXPECT_EQ(out.type, 101);
  EXPECT_FALSE(MessageWaiting());
  // Asks from the other end, past types 102 to 199, to find the message that was read in last.
  ASSERT_EQ(manager.Get(out, HUX_GET_NO_WAIT | HUX_GET_NEWEST), 0);
  EXPECT_EQ(out.type, 1);
  EXPECT_EQ(out.message.message, static_cast<uint32_t>(WM_APP + 9));
}

TEST_F(EventManagerWindowsTest, QuitMessageIsQueuedLikeAnyOther) {
  PostQuitMessage(3);
  HuxEventStruct out;
  ASSERT_EQ(manager.Get(out, HUX_GET_NO_WAIT), 0);
  EXPECT_EQ(out.type, 1);
  EXPECT_EQ(out.message.message, static_cast<uint32_t>(WM_QUIT));
  // The exit code given to PostQuitMessage travels in wParam.
  EXPECT_EQ(out.message.wParam, 3u);
}

// The portable message numbers against the system's own.
TEST(EventClassificationWindows, SystemMessageNumbers) {
  struct Case {
    UINT message;
    int32_t answer;
  };
  // Answers are 10 for keys and 30 for the mouse, client area or frame; characters and the wheel
  // count as neither and give 0.
  const Case cases[] = {
      {WM_KEYDOWN, 10},        {WM_KEYUP, 10},         {WM_SYSKEYDOWN, 10},
      {WM_SYSKEYUP, 10},       {WM_CHAR, 0},           {WM_MOUSEMOVE, 30},
      {WM_LBUTTONDOWN, 30},    {WM_RBUTTONUP, 30},     {WM_MBUTTONDBLCLK, 30},
      {WM_MOUSEWHEEL, 0},      {WM_NCMOUSEMOVE, 30},   {WM_NCLBUTTONDBLCLK, 30},
      {WM_NCMBUTTONDBLCLK, 30}, {WM_PAINT, 0},         {WM_TIMER, 0},
  };
  for (const Case& c : cases) {
    HuxNativeMessage native{};
    native.message = c.message;
    EXPECT_EQ(ClassifyEvent(HuxEventStruct(1, &native), 0), c.answer) << std::hex << c.message;
  }
}
