// The geometry manager: its pinned settings, the list it keeps (constraints
// only), the events it takes, and the window that holds it stored and read
// back with its constraints, their records byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objects/HuxConstraint.hpp"
#include "objects/HuxGeometryManager.hpp"
#include "objects/HuxWindow.hpp"
#include "objects_test_support.hpp"

using objecttest::StoredObjects;
using storagetest::VrnBuilder;

namespace {

// Exercises a geometry manager alone, then inside a window, then through storage. Constraints tie
// the parts together: each knows its manager and refers to window objects both by pointer and by
// number. Only the numbers go into a record, so a constraint read back has no object pointers
// until the window handles S_PREPARE_OBJECT. The storage tests share a fixture whose window owns
// the manager, and most of them go through its write-and-read helper, which registers the readers
// first.
class GeometryManager : public objecttest::ObjectTest {};

TEST_F(GeometryManager, IsAnInvisibleSupportObjectOfTheReservedNumber) {
  HuxGeometryManager manager;
  EXPECT_EQ(manager.numberID, -9);
  EXPECT_STREQ(manager.stringID, "HUX_NUMID_GEOMETRY");
  EXPECT_EQ(manager.supportObject, 1);
  EXPECT_EQ(manager.disabled, 1);
  EXPECT_EQ(manager.regionType, 2);
  // 2003 is the manager's own class number, 18 that of HuxWindowObject and 1007 that of HuxWindow.
  EXPECT_TRUE(manager.IsA(2003));
  EXPECT_TRUE(manager.IsA(18));
  EXPECT_FALSE(manager.IsA(1007)) << "it is no window";
}

// Whatever a setter is given, the manager keeps the setting it needs.
TEST_F(GeometryManager, PinnedSettersKeepTheirValue) {
  HuxGeometryManager manager;
  // The function set calls a setter and returns its answer, and field reads the setting
  // afterwards. Both must equal answer.
  struct Case {
    const char* what;
    std::function<int32_t()> set;
    int32_t answer;
    std::function<int32_t()> field;
  };
  HuxGeometryManager& m = manager;
  // Each row passes a value other than the pinned one: SetAutomaticUpdate(0), for instance, must
  // still answer 1 and leave 1 in the field. For the two colours and the font the second function
  // returns a constant, so those rows test the setter's answer.
  const Case cases[] = {
      {"accept drop", [&] { return m.SetAcceptDrop(1); }, 0, [&] { return m.acceptDrop; }},
      {"automatic update", [&] { return m.SetAutomaticUpdate(0); }, 1, [&] { return m.automaticUpdate; }},
      {"bordered", [&] { return m.SetBordered(1); }, 0, [&] { return m.bordered; }},
      {"copy draggable", [&] { return m.SetCopyDraggable(1); }, 0, [&] { return m.copyDraggable; }},
      {"disabled", [&] { return m.SetDisabled(0); }, 1, [&] { return m.disabled; }},
      {"focus", [&] { return m.SetFocus(1); }, 0, [&] { return m.focus; }},
      {"link draggable", [&] { return m.SetLinkDraggable(1); }, 0, [&] { return m.linkDraggable; }},
      {"move draggable", [&] { return m.SetMoveDraggable(1); }, 0, [&] { return m.moveDraggable; }},
      {"noncurrent", [&] { return m.SetNoncurrent(0); }, 1, [&] { return m.noncurrent; }},
      {"system draws", [&] { return m.SetOSDraw(1); }, 0, [&] { return m.osDraw; }},
      {"parent border", [&] { return m.SetParentDrawBorder(1); }, 0, [&] { return m.parentDrawBorder; }},
      {"parent focus", [&] { return m.SetParentDrawFocus(1); }, 0, [&] { return m.parentDrawFocus; }},
      {"parent palette", [&] { return m.SetParentPalette(1); }, 0, [&] { return m.parentPalette; }},
      {"region type", [&] { return m.SetRegionType(0); }, 2, [&] { return m.regionType; }},
      {"selected", [&] { return m.SetSelected(1); }, 0, [&] { return m.selected; }},
      {"visible", [&] { return m.SetVisible(1); }, 0, [&] { return m.visible; }},
      {"coordinate type", [&] { return m.SetCoordinateType(0); }, 2, [&] { return m.coordinateType; }},
      {"support object", [&] { return m.SetSupportObject(0); }, 1, [&] { return m.supportObject; }},
      {"background colour", [&] { return m.SetBackgroundColor(3, 1); }, -2, [] { return -2; }},
      {"text colour", [&] { return m.SetTextColor(3, 1); }, -2, [] { return -2; }},
      {"font", [&] { return m.SetFont(2); }, -1, [] { return -1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.set(), c.answer);
    // Checked apart from the answer, because a setter could return the pinned value and still have
    // stored the one it was given.
    EXPECT_EQ(c.field(), c.answer);
  }
  // These setters answer with pointers, so they do not fit the table of integers above. A refused
  // setting is answered with null.
  EXPECT_EQ(m.SetHelpContext("topic"), nullptr);
  EXPECT_EQ(m.SetQuickTip("tip"), nullptr);
  EXPECT_EQ(m.SetHelpObjectTip("tip"), nullptr);
  EXPECT_EQ(m.helpContext, nullptr);
  EXPECT_EQ(m.SetUserFunction([](HuxWindowObject*, HuxEventStruct&, int32_t) -> int32_t { return 0; }), nullptr);
  EXPECT_EQ(m.userFunction, nullptr);
}

// The list holds constraints only: anything else given to it, by Add or in
// an event, stays out (the manager would take it for a constraint).
TEST_F(GeometryManager, TakesOnlyConstraints) {
  HuxGeometryManager manager;
  // Both elements live on the stack, which works because the manager refuses them and they stay
  // the test's own.
  HuxElement plain;
  HuxWindowObject object(0, 0, 1, 1);
  EXPECT_EQ(manager.Add(&plain), nullptr);
  EXPECT_EQ(manager.Add(nullptr), nullptr);
  HuxEventStruct add(S_ADD_CHILD, 0);
  add.SetPayloadPointer(&object);
  // The event is answered with its own code although the object is refused, so the answer does not
  // tell whether anything was added. The empty list below does.
  EXPECT_EQ(manager.HandleEvent(add), S_ADD_CHILD);
  EXPECT_EQ(manager.first, nullptr);
  EXPECT_EQ(object.next, nullptr);

  // An empty list is no obstacle: the manager still takes the event and answers with its code.
  HuxEventStruct compute(S_COMPUTE_SIZE, 0);
  EXPECT_EQ(manager.HandleEvent(compute), S_COMPUTE_SIZE);
}

TEST_F(GeometryManager, AddsBeforeAPositionAndKeepsAConstraintToOneManager) {
  HuxGeometryManager manager;
  HuxGeometryManager other;
  auto* a = new HuxAttachment(nullptr, 0);
  auto* b = new HuxDimensionConstraint(nullptr, 0);
  auto* c = new HuxRelativeConstraint(nullptr, 1);
  EXPECT_EQ(manager.Add(a), a);
  EXPECT_EQ(manager.Add(b), b);
  // The second argument is the element to insert before, so the list becomes a, c, b rather than
  // a, b, c.
  EXPECT_EQ(manager.Add(c, b), c);
  EXPECT_EQ(a->manager, &manager);
  EXPECT_EQ(c->manager, &manager);
  std::vector<HuxElement*> order;
  for (HuxElement* e = manager.first; e != nullptr; e = e->next) order.push_back(e);
  EXPECT_EQ(order, (std::vector<HuxElement*>{a, c, b}));
  // Add returns the constraint here just as it does on success. To learn whether it was taken,
  // look at the list or at the constraint's manager.
  EXPECT_EQ(other.Add(a), a) << "one that has a manager is answered unchanged";
  EXPECT_EQ(other.first, nullptr);

  // Subtract answers with the element that followed the removed one: c stood before b, so b comes
  // back. It also clears the manager pointer and does not delete c.
  EXPECT_EQ(manager.Subtract(c), b);
  EXPECT_EQ(c->manager, nullptr);
  std::unique_ptr<HuxConstraint> taken(c);  // left to the caller
  HuxEventStruct remove(S_REMOVE_CHILD, 0);
  remove.SetPayloadPointer(a);
  EXPECT_EQ(manager.HandleEvent(remove), S_REMOVE_CHILD);
  // Holds a while it is in no list; the release below hands it back to the manager.
  std::unique_ptr<HuxConstraint> alsoTaken(a);
  EXPECT_EQ(manager.first, b);
  HuxEventStruct add(S_ADD_CHILD, 0);
  add.SetPayloadPointer(alsoTaken.release());
  // Taking a back shows that the removal cleared its manager pointer, since a constraint that
  // still had one would have been left out, as with other above. It is appended, so the list is
  // now b, a.
  EXPECT_EQ(manager.HandleEvent(add), S_ADD_CHILD);
  EXPECT_EQ(manager.last, a);
}

TEST_F(GeometryManager, AnswersMinusTwoToWhatItDoesNotTake) {
  HuxGeometryManager manager;
  // For events it handles, the manager answers with the event's own code, so -2 sets these apart
  // as not taken.
  for (int32_t code : {S_SET_REGION, S_REDISPLAY, S_SIZED, S_MAKE_NATIVE_WINDOW}) {
    HuxEventStruct event(code, 0);
    EXPECT_EQ(manager.HandleEvent(event), -2) << code;
  }
}

TEST_F(GeometryManager, ACopyHoldsCopiesOfTheConstraintsInOrder) {
  HuxGeometryManager manager;
  HuxWindowObject object(0, 0, 1, 1);
  // The number is set before the attachment is made from the object, because the copy is expected
  // to carry it as objectNumber.
  object.numberID = 4;
  auto* a = new HuxAttachment(&object, 2);
  a->SetOffset(3);
  manager.Add(a);
  manager.Add(new HuxDimensionConstraint(nullptr, 1));
  std::unique_ptr<HuxWindowObject> copy(manager.Duplicate());
  auto* m = static_cast<HuxGeometryManager*>(copy.get());
  ASSERT_NE(m->first, nullptr);
  // The copy must have constraints of its own. Sharing a would put one constraint in the lists of
  // two managers. The assertion also guards the casts that follow.
  ASSERT_NE(m->first, a);
  auto* copied = static_cast<HuxAttachment*>(m->first);
  EXPECT_EQ(copied->GetClassID(), HuxAttachment::classID);
  // Points to the copied manager, not to the one it was copied from.
  EXPECT_EQ(copied->manager, m);
  EXPECT_EQ(copied->objectNumber, 4);
  EXPECT_EQ(copied->offset, 3);
  ASSERT_NE(copied->next, nullptr);
  EXPECT_EQ(static_cast<HuxConstraint*>(copied->next)->GetClassID(), HuxDimensionConstraint::classID);
  EXPECT_EQ(copied->next->next, nullptr);
}

TEST_F(GeometryManager, TheWindowFindsItsGeometryManager) {
  HuxWindow window(0, 0, 10, 10);
  EXPECT_EQ(window.FindGeometryManager(), nullptr);
  auto* stranger = new HuxWindowObject(0, 0, 1, 1);
  stranger->supportObject = 1;
  // This object has the number and the support flag of a geometry manager but is a plain
  // HuxWindowObject. Finding it would lead callers to cast it to the wrong type.
  stranger->numberID = -9;
  window.Add(stranger);
  EXPECT_EQ(window.FindGeometryManager(), nullptr) << "the number alone is not enough";
  window.Subtract(stranger);
  // Subtract leaves the object to the caller, so it has to be deleted here.
  delete stranger;
  auto* manager = new HuxGeometryManager;
  window.Add(manager);
  EXPECT_EQ(window.FindGeometryManager(), manager);
  EXPECT_EQ(manager->parent, &window);
}

// A window with its manager and constraints, written and read back.
class StoredGeometry : public objecttest::ObjectTest {
 protected:
  StoredGeometry() : window(0, 0, 40, 10), manager(new HuxGeometryManager) {
    // The name becomes part of the storage path of everything inside the window and is the name
    // WriteAndRead asks for.
    window.SetStringID("win");
    window.Add(manager);
  }

  // Adds an object owned by the window. The number is what constraint records refer to; the name
  // lets a test recognise the object after reading.
  HuxWindowObject* Child(const char* name, int16_t number) {
    auto* child = static_cast<HuxWindowObject*>(window.Add(new HuxWindowObject(0, 0, 5, 1)));
    child->SetStringID(name);
    child->numberID = number;
    return child;
  }

  // Returns the window as read, not yet prepared. The checks in here are EXPECT because an ASSERT
  // cannot be used in a function that returns a value, so callers must test the result for null.
  std::unique_ptr<HuxWindow> WriteAndRead(HuxWindow& source) {
    EXPECT_EQ(stored.Write(source), 0);
    stored.SaveAndReopen();
    HuxObjectPersistence& persistence = stored.persistence();
    // The readers for the window's contents are registered after the reopening and before the
    // read. HuxWindow needs no entry here because its Read is called directly.
    persistence.AddObjectClass(HuxWindowObject::className, HuxWindowObject::classID, HuxWindowObject::Read);
    persistence.AddObjectClass(HuxGeometryManager::className, HuxGeometryManager::classID,
                               HuxGeometryManager::Read);
    persistence.AddObjectClass(HuxAttachment::className, HuxAttachment::classID, HuxAttachment::Read);
    persistence.AddObjectClass(HuxRelativeConstraint::className, HuxRelativeConstraint::classID,
                               HuxRelativeConstraint::Read);
    persistence.AddObjectClass(HuxDimensionConstraint::className, HuxDimensionConstraint::classID,
                               HuxDimensionConstraint::Read);
    std::unique_ptr<HuxWindow> read(static_cast<HuxWindow*>(HuxWindow::Read("win", &persistence)));
    // The level must be back at 0, showing that each directory entered while reading was left
    // again.
    EXPECT_EQ(persistence.level, 0);
    EXPECT_EQ(persistence.error, 0);
    return read;
  }

  // Gives the constraints in list order, or an empty vector if the window has no geometry manager.
  // The cast relies on the manager refusing anything that is not a constraint.
  static std::vector<HuxConstraint*> ConstraintsOf(HuxWindow& window) {
    std::vector<HuxConstraint*> found;
    HuxGeometryManager* manager = window.FindGeometryManager();
    if (manager == nullptr) return found;
    for (HuxElement* e = manager->first; e != nullptr; e = e->next) found.push_back(static_cast<HuxConstraint*>(e));
    return found;
  }

  // Returns the first match or null. Constraints without a name are skipped before the comparison,
  // since a std::string cannot be made from a null pointer.
  static HuxConstraint* Named(HuxWindow& window, const char* name) {
    for (HuxConstraint* c : ConstraintsOf(window))
      if (c->stringID != nullptr && std::string(c->stringID) == name) return c;
    return nullptr;
  }

  StoredObjects stored;
  HuxWindow window;
  HuxGeometryManager* manager;  // owned by the window
};

TEST_F(StoredGeometry, EachKindIsStoredInAStreamOfItsOwnByteForByte) {
  HuxWindowObject* left = Child("left", 3);
  HuxWindowObject* right = Child("right", 4);
  auto* a = new HuxAttachment(right, 2);
  a->SetStringID("attach");
  a->SetReference(left);
  a->SetOffset(-5);
  a->SetStretch(1);
  a->SetOpposite(1);
  auto* r = new HuxRelativeConstraint(left, 3);
  r->SetStringID("share");
  r->SetOffset(30);
  r->SetCentre(1);
  auto* d = new HuxDimensionConstraint(nullptr, 1);
  d->SetStringID("limit");
  d->SetMinimum(2);
  d->SetMaximum(70000);
  for (HuxConstraint* c : {static_cast<HuxConstraint*>(a), static_cast<HuxConstraint*>(r),
                           static_cast<HuxConstraint*>(d)})
    manager->Add(c);
  ASSERT_EQ(stored.Write(window), 0);

  // The path runs through the window's class, the window's name and the manager's string ID; the
  // constraint's own name completes it.
  const std::string directory = "~HuxWindow~win~HUX_NUMID_GEOMETRY~";
  struct Case {
    const char* name;
    VrnBuilder record;
  };
  // Object numbers come first, with 0xFFFF where there is no object. The last word holds the side
  // in its top four bits and the flags below: side 2 with stretch and opposite gives 0x2003, side
  // 3 with centre gives 0x3004. The dimension record puts the maximum before the minimum, and its
  // 70000 would not fit into 16 bits.
  const Case cases[] = {
      {"attach", VrnBuilder().U16(4).U16(3).I32(-5).U16(0x2003)},
      {"share", VrnBuilder().U16(3).I32(30).U16(0x3004)},
      {"limit", VrnBuilder().U16(0xFFFF).I32(70000).I32(2).U16(0x1000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(stored.Bytes(directory + c.name), c.record.bytes);
  }
  EXPECT_NE(stored.persistence().GetObjectReadFunction(HuxAttachment::classID, nullptr), nullptr)
      << "writing registers the kinds";
}

TEST_F(StoredGeometry, ConstraintsComeBackAndFindTheirObjectsOnceTheWindowIsPrepared) {
  HuxWindowObject* left = Child("left", 3);
  HuxWindowObject* right = Child("right", 4);
  auto* a = new HuxAttachment(right, 0);
  a->SetStringID("attach");
  a->SetReference(left);
  a->SetOffset(7);
  a->SetOpposite(1);
  manager->Add(a);
  auto* d = new HuxDimensionConstraint(left, 0);
  d->SetStringID("limit");
  d->SetMaximum(9);
  manager->Add(d);

  auto read = WriteAndRead(window);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  HuxGeometryManager* readManager = read->FindGeometryManager();
  ASSERT_NE(readManager, nullptr);
  EXPECT_EQ(readManager->numberID, -9);
  EXPECT_EQ(readManager->supportObject, 1);
  ASSERT_EQ(ConstraintsOf(*read).size(), 2u);
  // Looked up by name, so the test does not depend on the order in which constraints are read.
  auto* readAttachment = static_cast<HuxAttachment*>(Named(*read, "attach"));
  auto* readLimit = static_cast<HuxDimensionConstraint*>(Named(*read, "limit"));
  ASSERT_NE(readAttachment, nullptr);
  ASSERT_NE(readLimit, nullptr);
  EXPECT_EQ(readAttachment->GetClassID(), HuxAttachment::classID);
  EXPECT_EQ(readAttachment->manager, readManager);
  EXPECT_EQ(readAttachment->objectNumber, 4);
  EXPECT_EQ(readAttachment->referenceNumber, 3);
  EXPECT_EQ(readAttachment->offset, 7);
  EXPECT_EQ(readAttachment->opposite, 1);
  EXPECT_EQ(readAttachment->side, 0);
  EXPECT_EQ(readLimit->maximum, 9);
  EXPECT_EQ(readAttachment->object, nullptr) << "not before the window is prepared";

  HuxEventStruct prepare(S_PREPARE_OBJECT, 0);
  // Sent to the window, not to the manager; the window passes it on. The stored numbers 4 and 3
  // then lead to the objects named "right" and "left" in the window that was read.
  read->HandleEvent(prepare);
  ASSERT_NE(readAttachment->object, nullptr);
  EXPECT_STREQ(readAttachment->object->stringID, "right");
  ASSERT_NE(readAttachment->reference, nullptr);
  EXPECT_STREQ(readAttachment->reference->stringID, "left");
  ASSERT_NE(readLimit->object, nullptr);
  EXPECT_STREQ(readLimit->object->stringID, "left");
}

// Two constraints without names would both be stored under their class's
// name, the second over the first.
TEST_F(StoredGeometry, UnnamedConstraintsAreNamedApartAndBothComeBack) {
  HuxWindowObject* object = Child("object", 3);
  // Makes two unnamed attachments, side 0 with offset 10 and side 2 with offset 12, so each can be
  // told apart after reading.
  for (int32_t side : {0, 2}) {
    auto* a = new HuxAttachment(object, side);
    a->SetOffset(side + 10);
    manager->Add(a);
  }
  auto* named = new HuxAttachment(object, 1);
  // This name has the form that unnamed constraints are given. A generated name must avoid it, or
  // one record would overwrite the other and fewer than three constraints would come back.
  named->SetStringID("CONSTRAINT_1");
  named->SetOffset(11);
  manager->Add(named);

  auto read = WriteAndRead(window);
  ASSERT_NE(read, nullptr);
  std::vector<HuxConstraint*> constraints = ConstraintsOf(*read);
  ASSERT_EQ(constraints.size(), 3u);
  std::vector<int32_t> sides;
  std::vector<int32_t> offsets;
  std::vector<std::string> names;
  for (HuxConstraint* c : constraints) {
    auto* a = static_cast<HuxAttachment*>(c);
    sides.push_back(a->side);
    offsets.push_back(a->offset);
    names.push_back(c->stringID);
  }
  // Sides and offsets are sorted because the reading order is not part of what is tested.
  std::sort(sides.begin(), sides.end());
  EXPECT_EQ(sides, (std::vector<int32_t>{0, 1, 2}));
  std::sort(offsets.begin(), offsets.end());
  EXPECT_EQ(offsets, (std::vector<int32_t>{10, 11, 12}));
  // Searching backwards from position 0 can match only at the start, so this tests for the prefix.
  for (const std::string& name : names) EXPECT_EQ(name.rfind("CONSTRAINT_", 0), 0u) << name;
}

// A window read and saved again before it is shown still holds its layout:
// the numbers of a constraint that has not found its objects yet are kept.
TEST_F(StoredGeometry, ConstraintsReadAndWrittenAgainBeforePreparingKeepTheirNumbers) {
  HuxWindowObject* left = Child("left", 3);
  HuxWindowObject* right = Child("right", 4);
  auto* a = new HuxAttachment(right, 0);
  a->SetStringID("attach");
  a->SetReference(left);
  manager->Add(a);
  auto* r = new HuxRelativeConstraint(left, 1);
  r->SetStringID("share");
  manager->Add(r);

  auto first = WriteAndRead(window);
  ASSERT_NE(first, nullptr);
  // The window goes into a second store without having handled S_PREPARE_OBJECT, so its
  // constraints have numbers but no object pointers to take them from.
  StoredObjects again;
  ASSERT_EQ(again.Write(*first), 0);
  const std::string directory = "~HuxWindow~win~HUX_NUMID_GEOMETRY~";
  // Numbers 4 and 3 survive. Taken from the null pointers they would be 0xFFFF, as for the
  // constraint without an object above. An attachment that was never given an offset stores -1, a
  // relative constraint 0.
  EXPECT_EQ(again.Bytes(directory + "attach"), VrnBuilder().U16(4).U16(3).I32(-1).U16(0).bytes);
  EXPECT_EQ(again.Bytes(directory + "share"), VrnBuilder().U16(3).I32(0).U16(0x1000).bytes);
}

TEST_F(StoredGeometry, AManagerRecordCutShortIsReportedAndKeepsItsSettings) {
  HuxGeometryManager lone;
  lone.SetStringID("geometry");
  ASSERT_EQ(stored.Write(lone), 0);
  // Replaces the whole record with a single byte, so the reader runs out of data.
  stored.PutRecord("geometry", "\x01");
  stored.SaveAndReopen();
  std::unique_ptr<HuxElement> read(HuxGeometryManager::Read("geometry", &stored.persistence()));
  // A damaged record still yields a manager; the failure shows in its error field, not in a null
  // result.
  ASSERT_NE(read, nullptr);
  auto* readManager = static_cast<HuxGeometryManager*>(read.get());
  EXPECT_NE(readManager->error, 0);
  // The number and the pinned settings hold even though the record could not supply them.
  EXPECT_EQ(readManager->numberID, -9);
  EXPECT_EQ(readManager->supportObject, 1);
  EXPECT_EQ(readManager->regionType, 2);
  EXPECT_EQ(readManager->visible, 0);
}

}  // namespace
