// Drag and drop rules: the drag distance, the codes the keys ask for, the
// answers of targets, the text a drop carries, and which windows are targets.
#include <gtest/gtest.h>

#include <string>

#include "foundation/HuxEventCodes.hpp"
#include "objects/HuxDragRules.hpp"
#include "objects_test_support.hpp"

namespace {

// An object with a text of its own; it can be told to hide it, as a
// password field does.
class TextObject : public HuxWindowObject {
 public:
  explicit TextObject(const char* initial) : HuxWindowObject(0, 0, 10, 1), text(initial) {}
  const char* GetText() override { return text.c_str(); }
  int32_t SetText(const char* value) override {
    text = value;
    return 0;
  }
  // This tells the drag rules to keep the text back, while GetText itself still returns it.
  uint8_t HidesText() override { return hidden; }
  std::string text;
  uint8_t hidden = 0;
};

// The axes are measured separately and the sign does not matter. A move of (-3, -3) is more than
// four pixels in a straight line, yet it does not start a drag.
TEST(DragRules, DragStartsAtFourPixelsOnEitherAxis) {
  struct Case {
    int32_t x, y;
    bool started;
  };
  for (Case c : {Case{3, 0, false}, Case{4, 0, true}, Case{0, 3, false}, Case{0, 4, true}, Case{-3, -3, false},
                 Case{-4, 1, true}, Case{1, -4, true}, Case{0, 0, false}})
    EXPECT_EQ(HuxDragStarted(100, 50, 100 + c.x, 50 + c.y), c.started) << c.x << "," << c.y;
}

struct Kinds {
  uint8_t copy, link, move;
};

// All three flags are written each time, so nothing allowed earlier stays in force.
void Allow(HuxWindowObject& o, Kinds k) {
  o.copyDraggable = k.copy;
  o.linkDraggable = k.link;
  o.moveDraggable = k.move;
}

TEST(DragRules, KeysHeldChooseTheCodesTheObjectAllows) {
  // The two bits are tested as a mask: both together ask for a link, shift alone for a move and
  // ctrl alone for a copy. If the object does not allow that kind, the codes fall back to the
  // default ones and the drag is not refused. Other bits, such as 0x01, change nothing.
  constexpr uint32_t shift = 4, ctrl = 8;
  struct Case {
    uint32_t keys;
    Kinds kinds;
    int32_t drag, drop;
  };
  const Case cases[] = {
      {shift | ctrl, {1, 1, 1}, S_DRAG_LINK, S_DROP_LINK},  {shift | ctrl, {1, 0, 1}, S_DRAG_DEFAULT, S_DROP_DEFAULT},
      {shift, {1, 1, 1}, S_DRAG_MOVE, S_DROP_MOVE},         {shift, {1, 1, 0}, S_DRAG_DEFAULT, S_DROP_DEFAULT},
      {ctrl, {1, 1, 1}, S_DRAG_COPY, S_DROP_COPY},          {ctrl, {0, 1, 1}, S_DRAG_DEFAULT, S_DROP_DEFAULT},
      {0, {1, 1, 1}, S_DRAG_DEFAULT, S_DROP_DEFAULT},       {0x01, {1, 1, 1}, S_DRAG_DEFAULT, S_DROP_DEFAULT},
  };
  for (const Case& c : cases) {
    HuxWindowObject source(0, 0, 1, 1);
    Allow(source, c.kinds);
    // The drag and the drop code come as a pair, so what is shown during the drag matches what is
    // asked for on release.
    HuxDragCodes codes = HuxDragCodesFor(c.keys, source);
    EXPECT_EQ(codes.drag, c.drag) << c.keys;
    EXPECT_EQ(codes.drop, c.drop) << c.keys;
  }
}

// A default code becomes a move if the object allows one, otherwise a copy, otherwise -1. Being
// linkable does not help. A code that is not a default passes through without a look at the flags,
// as S_DROP_LINK does with all of them off.
TEST(DragRules, DefaultCodesResolveMoveBeforeCopy) {
  struct Case {
    int32_t code;
    Kinds kinds;
    int32_t resolved;
  };
  const Case cases[] = {
      {S_DRAG_DEFAULT, {1, 0, 1}, S_DRAG_MOVE}, {S_DRAG_DEFAULT, {1, 0, 0}, S_DRAG_COPY},
      {S_DRAG_DEFAULT, {0, 1, 0}, -1},          {S_DROP_DEFAULT, {1, 0, 1}, S_DROP_MOVE},
      {S_DROP_DEFAULT, {1, 0, 0}, S_DROP_COPY}, {S_DROP_DEFAULT, {0, 0, 0}, -1},
      {S_DROP_LINK, {0, 0, 0}, S_DROP_LINK},
  };
  for (const Case& c : cases) {
    HuxWindowObject source(0, 0, 1, 1);
    Allow(source, c.kinds);
    EXPECT_EQ(HuxResolveDragCode(c.code, source), c.resolved) << c.code;
  }
}

class DragDrop : public objecttest::ObjectTest {
 protected:
  // The target accepts drops and starts empty, while the source does not accept them. Each test
  // then changes only what it is about.
  DragDrop() : source("abc"), target("") { target.acceptDrop = 1; }
  // The dragged object is passed in directly, so these tests do not depend on a drag having been
  // begun before.
  int32_t Answer(HuxWindowObject& object, int32_t code, HuxWindowObject* dragged) {
    HuxEventStruct event(code, 0u);
    return HuxDragDropAnswer(object, event, dragged);
  }
  TextObject source;
  TextObject target;
};

TEST_F(DragDrop, DefaultDropOfACopyOnlyObjectCopiesTheText) {
  Allow(source, {1, 0, 0});
  EXPECT_EQ(Answer(target, S_DROP_DEFAULT, &source), S_DROP_COPY);
  EXPECT_EQ(target.text, "abc");
  EXPECT_EQ(source.text, "abc");
}

// The default drop resolves to a move because both kinds are allowed. The text is given to the
// target and the source is then set to an empty one.
TEST_F(DragDrop, MoveEmptiesTheSource) {
  Allow(source, {1, 0, 1});
  EXPECT_EQ(Answer(target, S_DROP_DEFAULT, &source), S_DROP_MOVE);
  EXPECT_EQ(target.text, "abc");
  EXPECT_EQ(source.text, "");
}

TEST_F(DragDrop, AnEmptyTextLeavesTheTargetAlone) {
  Allow(source, {1, 0, 1});
  source.text = "";
  target.text = "kept";
  // The drop still counts as a move although it carries nothing. The empty text is not written,
  // since that would wipe out what the target holds.
  EXPECT_EQ(Answer(target, S_DROP_MOVE, &source), S_DROP_MOVE);
  EXPECT_EQ(target.text, "kept");
}

TEST_F(DragDrop, RefusedDrops) {
  // Every kind is allowed, so no refusal below can come from the source's flags.
  Allow(source, {1, 1, 1});
  HuxWindowObject bystander(0, 0, 1, 1);
  struct Case {
    const char* name;
    HuxWindowObject* object;
    int32_t code;
    HuxWindowObject* dragged;
  };
  // The target still has acceptDrop set, so only its disabled state can refuse. The source is made
  // to accept drops so that dropping on itself is refused for that reason alone.
  target.disabled = 1;
  source.acceptDrop = 1;
  for (const Case& c : {Case{"DisabledTarget", &target, S_DROP_COPY, &source},
                        Case{"OnItself", &source, S_DROP_MOVE, &source},
                        Case{"NotAcceptingNotRelated", &bystander, S_DROP_COPY, &source},
                        Case{"Link", &source, S_DROP_LINK, &source}, Case{"DragLink", &source, S_DRAG_LINK, &source},
                        Case{"NothingDragged", &source, S_DROP_COPY, nullptr}})
    EXPECT_EQ(Answer(*c.object, c.code, c.dragged), -1) << c.name;
  // A refusal must come before any text is touched, so both texts are still as they were.
  EXPECT_EQ(target.text, "");
  EXPECT_EQ(source.text, "abc");
}

// The dragged object and its ancestors follow the drag without accepting drops.
TEST_F(DragDrop, SourceAndItsAncestorsTakePart) {
  HuxWindowObject window(0, 0, 10, 10);
  // The parent is set by hand, which is enough for the walk up the ancestors. Neither object has
  // acceptDrop set.
  source.parent = &window;
  Allow(source, {1, 0, 1});
  EXPECT_EQ(Answer(source, S_DRAG_DEFAULT, &source), S_DRAG_MOVE);
  EXPECT_EQ(Answer(window, S_DRAG_COPY, &source), S_DRAG_COPY);
  EXPECT_EQ(Answer(window, S_END_DRAG, &source), S_END_DRAG);
  // The source belongs to the fixture and outlives the local window, so the link must be cut
  // before the window is destroyed.
  source.parent = nullptr;
}

// A hidden text never leaves its object, neither by a drag nor by a drop.
TEST_F(DragDrop, AnObjectThatHidesItsTextRefusesToBeDraggedAndGivesNoText) {
  Allow(source, {1, 0, 1});
  source.hidden = 1;
  HuxEventStruct begin(S_BEGIN_DRAG, 0u);
  EXPECT_EQ(source.HandleDragDrop(begin), -1);
  // The drop gets the same answer as one with an empty text. Nothing is written to the target, and
  // the source is not emptied either, so the hidden text is not lost.
  EXPECT_EQ(Answer(target, S_DROP_DEFAULT, &source), S_DROP_MOVE);
  EXPECT_EQ(target.text, "");
  EXPECT_EQ(source.text, "abc");
  source.hidden = 0;
  // The same event is accepted once the text is no longer hidden, which shows that hiding was the
  // only reason for the refusal.
  EXPECT_EQ(source.HandleDragDrop(begin), S_BEGIN_DRAG);
}

TEST(DragRules, OnlyAFrameworkWindowNamesATarget) {
  // Only the addresses count, as two window procedures that differ. The stored data may be read as
  // an object pointer only if the window runs the framework's own procedure, because another
  // window could keep anything there.
  static char frameworkProcedure, otherProcedure;
  HuxWindowObject object(0, 0, 1, 1);
  auto data = reinterpret_cast<intptr_t>(&object);
  EXPECT_EQ(HuxDropTargetObject(&frameworkProcedure, &frameworkProcedure, data), &object);
  EXPECT_EQ(HuxDropTargetObject(&otherProcedure, &frameworkProcedure, data), nullptr);
  EXPECT_EQ(HuxDropTargetObject(nullptr, &frameworkProcedure, data), nullptr);
  EXPECT_EQ(HuxDropTargetObject(&frameworkProcedure, &frameworkProcedure, 0), nullptr);
}

}  // namespace

namespace {

TEST(DragRules, APendingDragBeginsOnceAtFourPixels) {
  struct Case {
    int32_t x, y;
    bool begins;
  };
  const Case cases[] = {{13, 20, false}, {7, 20, false}, {10, 23, false}, {14, 20, true},
                        {6, 20, true},   {10, 16, true}, {10, 24, true}};
  for (const Case& c : cases) {
    HuxPlatformState state;
    EXPECT_FALSE(HuxDragBegins(state, c.x, c.y)) << "nothing pending";
    // The press at (10, 20) is kept in the state as a pending drag. Without it the check before
    // this line answers false at any distance.
    HuxDragPressed(state, 10, 20);
    EXPECT_EQ(HuxDragBegins(state, c.x, c.y), c.begins) << c.x << "," << c.y;
    // Beginning uses up the pending press: (14, 20) begins the drag on the first call and not on
    // the second. For points nearer than four pixels it is still the distance that makes this
    // false.
    EXPECT_FALSE(HuxDragBegins(state, c.x, c.y)) << "a drag begins once";
  }
}

// A target that records the drag and drop events it is given and answers
// as told.
class Target : public HuxWindowObject {
 public:
  Target() : HuxWindowObject(0, 0, 4, 1) {}
  int32_t HandleEvent(HuxEventStruct& event) override {
    seen.push_back({event.type, event.payload.values[0], event.payload.values[1], event.payload.values[2]});
    // An answer of 0 stands for agreement, and the event's own code is returned. Any other value,
    // such as -1 for a refusal, is returned as it is.
    return answer != 0 ? answer : event.type;
  }
  struct Seen {
    int32_t code, type, x, y;
    bool operator==(const Seen& o) const { return code == o.code && type == o.type && x == o.x && y == o.y; }
  };
  std::vector<Seen> seen;
  int32_t answer = 0;
};

TEST(DragRules, DragOverGivesSuitableTargetsTheCodeAndShowsRefusals) {
  constexpr uint32_t kCtrl = 0x08;
  struct Case {
    const char* name;
    int which;  // 0 no object, 1 accepting target, 2 target not accepting, 3 the source
    bool release;
    uint32_t keys;
    int32_t answer;
    int32_t code;  // 0: nothing is given
    // The image to show, where 0 means that no refusal is shown. Moving over something unsuitable
    // shows the refusal, but letting go there gives 0 because the drag is over. A target that was
    // asked and said no gives the refusal in both cases.
    int32_t image;
  };
  const Case cases[] = {
      {"MoveOverNothing", 0, false, 0, 0, 0, HUX_POINTER_DROP_REFUSED},
      {"ReleaseOverNothing", 0, true, 0, 0, 0, 0},
      {"MoveOverAccepting", 1, false, 0, 0, S_DRAG_DEFAULT, 0},
      {"CopyOverAccepting", 1, false, kCtrl, 0, S_DRAG_COPY, 0},
      {"DropOnAccepting", 1, true, kCtrl, 0, S_DROP_COPY, 0},
      {"RefusedMove", 1, false, 0, -1, S_DRAG_DEFAULT, HUX_POINTER_DROP_REFUSED},
      {"RefusedDrop", 1, true, 0, -1, S_DROP_DEFAULT, HUX_POINTER_DROP_REFUSED},
      {"MoveOverNotAccepting", 2, false, 0, 0, 0, HUX_POINTER_DROP_REFUSED},
      {"ReleaseOverNotAccepting", 2, true, 0, 0, 0, 0},
      {"MoveOverTheSource", 3, false, 0, 0, S_DRAG_DEFAULT, 0},
  };
  for (const Case& c : cases) {
    Target accepting, refusing, source;
    accepting.acceptDrop = 1;
    // Ctrl gives a copy code only if the source allows copying. Without this flag the ctrl rows
    // would give the default codes.
    source.copyDraggable = 1;
    Target* targets[] = {nullptr, &accepting, &refusing, &source};
    Target* target = targets[c.which];
    if (target != nullptr) target->answer = c.answer;
    EXPECT_EQ(HuxDragOver(target, source, c.release, c.keys, source, 5, 6), c.image) << c.name;
    std::vector<Target::Seen> expected;
    // The target must get the point passed in, (5, 6), in its payload along with the code.
    if (c.code != 0) expected.push_back({c.code, 2, 5, 6});
    // All three objects are checked, so an event that went to the wrong one is noticed as well as
    // one that is missing.
    for (Target* t : {&accepting, &refusing, &source})
      EXPECT_EQ(t->seen, t == target ? expected : std::vector<Target::Seen>{}) << c.name;
  }
}

// The drag object is the window manager's: a drag begun is followed until
// it ends, and the image shows a move or a copy.
TEST_F(DragDrop, ABegunDragIsTheOneDroppedAndShowsItsKind) {
  objecttest::PointerImages images;
  Allow(source, {1, 0, 1});
  HuxEventStruct begin(S_BEGIN_DRAG, 0u);
  // The event goes through HandleEvent here, which also records the source as the object being
  // dragged. The later events name no source and depend on that record.
  EXPECT_EQ(source.HandleEvent(begin), S_BEGIN_DRAG);
  EXPECT_EQ(huxPointerObjects.dragObject, &source);
  HuxEventStruct over(S_DRAG_DEFAULT, 0u), copying(S_DRAG_COPY, 0u);
  EXPECT_EQ(target.HandleEvent(over), S_DRAG_MOVE);
  EXPECT_EQ(target.HandleEvent(copying), S_DRAG_COPY);
  // The default drag resolved to a move, so the images are a move and then a copy. The begin
  // itself set no image.
  EXPECT_EQ(images.codes(), (std::vector<int32_t>{HUX_POINTER_DRAG_MOVE, HUX_POINTER_DRAG_COPY}));
  HuxEventStruct drop(S_DROP_DEFAULT, 0u);
  EXPECT_EQ(target.HandleEvent(drop), S_DROP_MOVE);
  EXPECT_EQ(target.text, "abc");
  EXPECT_EQ(source.text, "");
  HuxEventStruct end(S_END_DRAG, 0u);
  // The drop leaves the dragged object in place, and it is this event that clears it.
  EXPECT_EQ(source.HandleEvent(end), S_END_DRAG);
  EXPECT_EQ(huxPointerObjects.dragObject, nullptr);
  // The source gets a new text so that a drop still tied to it would change the target and be
  // noticed.
  source.text = "again";
  EXPECT_EQ(target.HandleEvent(drop), -1) << "nothing is dragged any more";
  EXPECT_EQ(target.text, "abc");
}

}  // namespace
