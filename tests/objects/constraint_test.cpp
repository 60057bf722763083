// The constraints: each kind's layout over a window 40 by 10 cells (cells of
// 8 by 20 pixels, so a client area of 320 by 200 pixels), what a constraint
// without an object, a display or a parent does, and how a constraint finds
// its objects by number when the window is prepared.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../foundation/region_test_support.hpp"
#include "objects/HuxConstraint.hpp"
#include "objects/HuxGeometryManager.hpp"
#include "objects/HuxWindow.hpp"
#include "objects_test_support.hpp"

using regiontest::Region;

namespace {

constexpr int32_t kCell = 0;
constexpr int32_t kPixel = 2;

std::string Box(const HuxRegionStruct& region) {
  HuxRegionStruct r(region, kPixel);
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

class Constraints : public objecttest::ObjectTest {
 protected:
  Constraints() : window(0, 0, 40, 10), manager(new HuxGeometryManager) {
    // A display measures its font when it is made: the cells are set again.
    HuxDisplay::cellWidth = 8;
    HuxDisplay::cellHeight = 20;
    display.columns = 640;
    display.lines = 480;
    window.Add(manager);
  }
  ~Constraints() override { globalDisplay = nullptr; }

  // A child of the window at the pixels given; offsets in the type given.
  HuxWindowObject* Child(const HuxRegionStruct& pixels, int32_t type = kPixel) {
    auto* child = static_cast<HuxWindowObject*>(window.Add(new HuxWindowObject(0, 0, 1, 1)));
    child->region = pixels;
    child->coordinateType = type;
    return child;
  }

  int32_t Layout() {
    HuxEventStruct compute(S_COMPUTE_SIZE, 0);
    return manager->HandleEvent(compute);
  }

  HuxDisplay display;
  HuxWindow window;
  HuxGeometryManager* manager;  // owned by the window
};

// The examples of each kind, and a few more: the object's region after one
// layout.
TEST_F(Constraints, EachKindPlacesItsObject) {
  struct Case {
    const char* what;
    HuxRegionStruct start;
    int32_t type;
    std::function<HuxConstraint*(HuxWindowObject*, HuxWindowObject* reference)> make;
    const char* expected;
  };
  const Case cases[] = {
      {"right edge one cell inside the area, left edge kept", Region(kPixel, 16, 20, 95, 39), kCell,
       [](HuxWindowObject* o, HuxWindowObject*) {
         auto* a = new HuxAttachment(o, 2);
         a->SetStretch(1);
         a->SetOffset(1);
         return a;
       },
       "16,20,311,39"},
      {"left edge beside the reference's right edge, width kept", Region(kPixel, 0, 40, 29, 59), kPixel,
       [](HuxWindowObject* o, HuxWindowObject* reference) {
         auto* a = new HuxAttachment(o, 0);
         a->SetOpposite(1);
         a->SetOffset(4);
         a->SetReference(reference);
         return a;
       },
       "53,40,82,59"},
      {"top edge below the area's top, height kept", Region(kPixel, 5, 0, 14, 9), kCell,
       [](HuxWindowObject* o, HuxWindowObject*) {
         auto* a = new HuxAttachment(o, 1);
         a->SetOffset(2);
         return a;
       },
       "5,40,14,49"},
      {"bottom edge above the area's bottom, moved", Region(kPixel, 5, 0, 14, 9), kPixel,
       [](HuxWindowObject* o, HuxWindowObject*) {
         auto* a = new HuxAttachment(o, 3);
         a->SetOffset(10);
         return a;
       },
       "5,180,14,189"},
      {"middle at the middle of the area", Region(kPixel, 0, 0, 39, 19), kPixel,
       [](HuxWindowObject* o, HuxWindowObject*) {
         auto* r = new HuxRelativeConstraint(o, 0);
         r->SetOffset(50);
         r->SetCentre(1);
         return r;
       },
       "140,0,179,19"},
      {"height 0 centred as one cell high", Region(kPixel, 0, 0, 39, -1), kPixel,
       [](HuxWindowObject* o, HuxWindowObject*) {
         auto* r = new HuxRelativeConstraint(o, 1);
         r->SetOffset(50);
         r->SetCentre(1);
         return r;
       },
       "0,90,39,109"},
      {"right edge a quarter from the right end, stretched", Region(kPixel, 10, 0, 19, 9), kPixel,
       [](HuxWindowObject* o, HuxWindowObject*) {
         auto* r = new HuxRelativeConstraint(o, 2);
         r->SetOffset(25);
         r->SetOpposite(1);
         r->SetStretch(1);
         return r;
       },
       "10,0,239,9"},
      {"width raised to ten cells, left edge kept", Region(kPixel, 16, 0, 55, 19), kCell,
       [](HuxWindowObject* o, HuxWindowObject*) {
         auto* d = new HuxDimensionConstraint(o, 0);
         d->SetMinimum(10);
         return d;
       },
       "16,0,95,19"},
      {"height lowered to the maximum, top kept", Region(kPixel, 0, 10, 9, 109), kPixel,
       [](HuxWindowObject* o, HuxWindowObject*) {
         auto* d = new HuxDimensionConstraint(o, 1);
         d->SetMinimum(5);
         d->SetMaximum(30);
         return d;
       },
       "0,10,9,39"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HuxWindowObject* reference = Child(Region(kPixel, 10, 0, 49, 19));
    HuxWindowObject* object = Child(c.start, c.type);
    std::unique_ptr<HuxConstraint> constraint(c.make(object, reference));
    HuxEventStruct compute(S_COMPUTE_SIZE, 0);
    EXPECT_EQ(constraint->HandleEvent(compute), S_COMPUTE_SIZE);
    EXPECT_EQ(Box(object->region), c.expected);
    EXPECT_EQ(Box(reference->region), "10,0,49,19") << "the reference stays";
  }
}

// An offset, minimum or maximum in cells is the cell size times the value;
// in mini cells the cell size times the value over 10, cut towards zero
// (never rounded to the nearest pixel); in any other type it is pixels. Each
// row gives the pixels the layout puts the edge or the extent at.
TEST_F(Constraints, OffsetsAndLimitsBecomePixelsCutTowardsZero) {
  constexpr int32_t kMini = 1;
  enum Use { LeftOffset, TopOffset, MinimumWidth, MaximumHeight };
  struct Case {
    int32_t cellWidth;
    int32_t cellHeight;
    Use use;
    int32_t type;
    int32_t value;
    int32_t pixels;
  };
  const Case cases[] = {
      // Cells of 8 by 13 pixels.
      {8, 13, LeftOffset, kMini, 11, 8},       // 88 / 10
      {8, 13, LeftOffset, kMini, -11, -8},
      {8, 13, LeftOffset, kMini, 6, 4},        // 48 / 10
      {8, 13, TopOffset, kMini, 5, 6},         // 65 / 10
      {8, 13, TopOffset, kMini, -5, -6},
      {8, 13, MinimumWidth, kMini, 127, 101},  // 1016 / 10
      {8, 13, MaximumHeight, kMini, 15, 19},   // 195 / 10
      {8, 13, LeftOffset, kCell, 3, 24},
      {8, 13, LeftOffset, kCell, -3, -24},
      {8, 13, TopOffset, kCell, 2, 26},
      {8, 13, MinimumWidth, kCell, 10, 80},
      {8, 13, MaximumHeight, kCell, 3, 39},
      {8, 13, LeftOffset, kPixel, 11, 11},
      {8, 13, TopOffset, kPixel, -11, -11},
      {8, 13, MinimumWidth, kPixel, 50, 50},
      {8, 13, LeftOffset, 3, 11, 11},          // points are taken as pixels
      {8, 13, MaximumHeight, 4, 30, 30},       // and so are twips
      // Cells of 7 by 19 pixels.
      {7, 19, LeftOffset, kMini, 11, 7},       // 77 / 10
      {7, 19, LeftOffset, kMini, -11, -7},
      {7, 19, TopOffset, kMini, 13, 24},       // 247 / 10
      {7, 19, TopOffset, kMini, -13, -24},
      {7, 19, MinimumWidth, kMini, 127, 88},   // 889 / 10
      {7, 19, MaximumHeight, kMini, 25, 47},   // 475 / 10
      {7, 19, LeftOffset, kCell, -4, -28},
      {7, 19, TopOffset, kCell, 2, 38},
      {7, 19, MinimumWidth, kCell, 3, 21},
      {7, 19, MaximumHeight, kCell, 2, 38},
      {7, 19, TopOffset, kPixel, -5, -5},
      {7, 19, MaximumHeight, kPixel, 30, 30},
  };
  // The ratio a display sets (the headless one leaves it to the tests).
  HuxDisplay::miniNumeratorX = HuxDisplay::miniNumeratorY = 1;
  HuxDisplay::miniDenominatorX = HuxDisplay::miniDenominatorY = 10;
  for (const Case& c : cases) {
    const char* const uses[] = {"left offset", "top offset", "minimum width", "maximum height"};
    SCOPED_TRACE(std::string(uses[c.use]) + " " + std::to_string(c.value) + " of type " + std::to_string(c.type) +
                 ", cells " + std::to_string(c.cellWidth) + "x" + std::to_string(c.cellHeight));
    HuxDisplay::cellWidth = c.cellWidth;
    HuxDisplay::cellHeight = c.cellHeight;
    // One pixel wide for a minimum to raise, 500 high for a maximum to lower.
    HuxWindowObject* object = Child(Region(kPixel, 0, 0, 0, 499), c.type);
    std::unique_ptr<HuxConstraint> constraint;
    if (c.use == LeftOffset || c.use == TopOffset) {
      auto* a = new HuxAttachment(object, c.use == LeftOffset ? 0 : 1);
      a->SetOffset(c.value);
      constraint.reset(a);
    } else {
      auto* d = new HuxDimensionConstraint(object, c.use == MinimumWidth ? 0 : 1);
      if (c.use == MinimumWidth)
        d->SetMinimum(c.value);
      else
        d->SetMaximum(c.value);
      constraint.reset(d);
    }
    HuxEventStruct compute(S_COMPUTE_SIZE, 0);
    ASSERT_EQ(constraint->HandleEvent(compute), S_COMPUTE_SIZE);
    const HuxRegionStruct& r = object->region;
    const int32_t measured[] = {r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1};
    EXPECT_EQ(measured[c.use], c.pixels);
  }
}

TEST_F(Constraints, TwoStretchedAttachmentsKeepBothEdgesWhileTheWindowIsSized) {
  HuxWindowObject* object = Child(Region(kPixel, 50, 0, 59, 19));
  for (int32_t side : {0, 2}) {
    auto* a = new HuxAttachment(object, side);
    a->SetStretch(1);
    a->SetOffset(side == 0 ? 2 : 3);
    manager->Add(a);
  }
  HuxEventStruct sized(S_SIZED, 0);
  EXPECT_EQ(window.HandleEvent(sized), S_SIZED);
  EXPECT_EQ(Box(object->region), "2,0,316,19");

  window.SetRegion(Region(kPixel, 0, 0, 399, 199));
  window.HandleEvent(sized);
  EXPECT_EQ(Box(object->region), "2,0,396,19");
}

// Later constraints work on the region the earlier ones left: a width limit
// after a stretched attachment cuts what the attachment pulled out.
TEST_F(Constraints, LaterConstraintsWorkOnWhatEarlierOnesLeft) {
  HuxWindowObject* object = Child(Region(kPixel, 10, 0, 19, 19));
  auto* stretchRight = new HuxAttachment(object, 2);
  stretchRight->SetStretch(1);
  stretchRight->SetOffset(0);
  auto* limit = new HuxDimensionConstraint(object, 0);
  limit->SetMaximum(100);
  manager->Add(stretchRight);
  manager->Add(limit);
  EXPECT_EQ(Layout(), S_COMPUTE_SIZE);
  EXPECT_EQ(Box(object->region), "10,0,109,19");
  EXPECT_EQ(Box(manager->region), "-1,-1,-1,-1");
}

TEST_F(Constraints, AnObjectWithoutParentIsPlacedOnTheScreenByAnAttachment) {
  HuxWindowObject lone(0, 0, 1, 1);
  lone.region = Region(kPixel, 0, 0, 99, 9);
  HuxAttachment a(&lone, 2);
  a.SetOffset(0);
  HuxEventStruct compute(S_COMPUTE_SIZE, 0);
  EXPECT_EQ(a.HandleEvent(compute), S_COMPUTE_SIZE);
  EXPECT_EQ(Box(lone.region), "540,0,639,9");
}

// A relative constraint is a share of the parent's area: without a parent
// there is none, and the object is left where it is.
TEST_F(Constraints, WhatCannotBeLaidOutAnswersMinusOneAndChangesNothing) {
  HuxWindowObject lone(0, 0, 1, 1);
  lone.region = Region(kPixel, 0, 0, 99, 9);
  HuxWindowObject* child = Child(Region(kPixel, 1, 2, 3, 4));
  struct Case {
    const char* what;
    std::function<HuxConstraint*()> make;
    bool display;
  };
  const Case cases[] = {
      {"relative without parent", [&] { return new HuxRelativeConstraint(&lone, 0); }, true},
      {"attachment without object", [] { return new HuxAttachment(nullptr, 0); }, true},
      {"relative without object", [] { return new HuxRelativeConstraint(nullptr, 0); }, true},
      {"dimension without object", [] { return new HuxDimensionConstraint(nullptr, 0); }, true},
      {"attachment without display", [&] { return new HuxAttachment(child, 0); }, false},
      {"relative without display", [&] { return new HuxRelativeConstraint(child, 0); }, false},
      {"dimension without display",
       [&] {
         auto* d = new HuxDimensionConstraint(child, 0);
         d->SetMinimum(50);
         return d;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    globalDisplay = c.display ? &display : nullptr;
    std::unique_ptr<HuxConstraint> constraint(c.make());
    HuxEventStruct compute(S_COMPUTE_SIZE, 0);
    EXPECT_EQ(constraint->HandleEvent(compute), -1);
    EXPECT_EQ(Box(lone.region), "0,0,99,9");
    EXPECT_EQ(Box(child->region), "1,2,3,4");
  }
}

TEST_F(Constraints, OnlyThePreparingEventIsTakenBeyondTheLayout) {
  HuxAttachment a(nullptr, 0);
  for (int32_t code : {S_SIZED, S_REDISPLAY, S_ADD_CHILD}) {
    HuxEventStruct event(code, 0);
    EXPECT_EQ(a.HandleEvent(event), -1) << code;
  }
}

// Preparing the window numbers the constraints like its objects, names them
// and binds each to the objects its numbers name.
TEST_F(Constraints, PreparingTheWindowFindsTheObjectsByNumber) {
  HuxWindowObject* object = Child(Region(kPixel, 0, 0, 9, 9));
  HuxWindowObject* reference = Child(Region(kPixel, 20, 0, 29, 9));
  object->numberID = 5;
  reference->numberID = 6;
  window.numberID = 10;
  auto* bound = new HuxAttachment(nullptr, 0);
  bound->objectNumber = 5;
  bound->referenceNumber = 6;
  auto* named = new HuxDimensionConstraint(nullptr, 0);
  named->SetStringID("width");
  named->objectNumber = 42;  // no such object
  manager->Add(bound);
  manager->Add(named);

  HuxEventStruct prepare(S_PREPARE_OBJECT, 0);
  EXPECT_EQ(window.HandleEvent(prepare), S_PREPARE_OBJECT);
  EXPECT_EQ(bound->object, object);
  EXPECT_EQ(bound->reference, reference);
  EXPECT_EQ(bound->numberID, 10);
  EXPECT_STREQ(bound->stringID, "CONSTRAINT_10");
  EXPECT_EQ(named->numberID, 11);
  EXPECT_STREQ(named->stringID, "width");
  EXPECT_EQ(named->object, nullptr) << "a number the window does not hold binds nothing";
  EXPECT_EQ(window.numberID, 12);
}

// A copy takes the numbers of the objects bound to the source, and no
// object: it finds its own when its window is prepared.
TEST_F(Constraints, ACopyCarriesTheNumbersNotTheObjects) {
  HuxWindowObject* object = Child(Region(kPixel, 0, 0, 9, 9));
  HuxWindowObject* reference = Child(Region(kPixel, 20, 0, 29, 9));
  object->numberID = 7;
  reference->numberID = 8;
  HuxAttachment source(object, 3);
  source.SetReference(reference);
  reference->numberID = 9;  // renumbered after it was set
  source.SetOffset(12);
  source.SetOpposite(1);
  std::unique_ptr<HuxConstraint> copy(source.Duplicate());
  auto* a = static_cast<HuxAttachment*>(copy.get());
  EXPECT_EQ(a->object, nullptr);
  EXPECT_EQ(a->reference, nullptr);
  EXPECT_EQ(a->manager, nullptr);
  EXPECT_EQ(a->objectNumber, 7);
  EXPECT_EQ(a->referenceNumber, 9);
  EXPECT_EQ(a->side, 3);
  EXPECT_EQ(a->offset, 12);
  EXPECT_EQ(a->opposite, 1);

  HuxAttachment unbound(nullptr, 0);
  unbound.objectNumber = 3;
  unbound.referenceNumber = 4;
  std::unique_ptr<HuxConstraint> kept(unbound.Duplicate());
  EXPECT_EQ(kept->objectNumber, 3) << "without an object the number is kept";
  EXPECT_EQ(static_cast<HuxAttachment*>(kept.get())->referenceNumber, 4);
}

TEST_F(Constraints, EachKindHasItsIdentity) {
  HuxAttachment a(nullptr, 0);
  HuxRelativeConstraint r(nullptr, 0);
  HuxDimensionConstraint d(nullptr, 0);
  struct Case {
    HuxConstraint* constraint;
    int16_t id;
    const char* name;
  };
  for (const Case& c : {Case{&a, 1020, "HuxAttachment"}, Case{&r, 1022, "HuxRelativeConstraint"},
                        Case{&d, 1021, "HuxDimensionConstraint"}}) {
    EXPECT_EQ(c.constraint->GetClassID(), c.id);
    EXPECT_STREQ(c.constraint->GetClassName(), c.name);
    EXPECT_TRUE(c.constraint->IsA(1019));
    EXPECT_TRUE(c.constraint->IsA(0));
    EXPECT_FALSE(c.constraint->IsA(18)) << "a constraint is no window object";
    EXPECT_TRUE(c.constraint->IsAByName(c.constraint->GetClassName()));
    EXPECT_TRUE(c.constraint->IsAByName(HuxConstraint::className));
  }
}

}  // namespace
