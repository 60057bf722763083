// The designer-object protocol on test twins in a document of the test's:
// paths, change counts, derived names, moving and sizing, deleting, the
// close question, store and revert, and the snapshot around an apply.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/backup/DesignerBackupStore.hpp"
#include "designer_twin_support.hpp"
#include "foundation/HuxDevice.hpp"
#include "foundation/HuxDirectoryElement.hpp"
#include "foundation/HuxSystemCalls.hpp"
#include "objects/HuxSpinControl.hpp"

namespace {

using designertest::NewButton;
using designertest::NewGroup;
using designertest::NewWindow;
using designertest::TwinButton;
using designertest::TwinGroup;
using designertest::TwinWindow;

// The pointers below are borrowed. MakeDialog fills them anew at each call, and a test deletes an
// object by hand only after it has left its parent or the window manager.
class DesignerObjectTest : public designertest::ProtocolTest {
 protected:
  // Dialog holding GROUP1 holding OK and CANCEL, shown.
  void MakeDialog() {
    // Each call starts from an empty document, which lets a test call MakeDialog once for each of
    // its cases without seeing what the last case stored.
    Open();
    dialog = Shown(NewWindow("Dialog"));
    group = NewGroup("GROUP1");
    dialog->Add(group);
    ok = NewButton("OK", 1, 1);
    cancel = NewButton("CANCEL", 1, 3);
    // The order matters: CANCEL becomes the next sibling of OK, and the tests of apply and undo
    // check that OK returns to its place before it.
    group->Add(ok);
    group->Add(cancel);
  }

  void SetChanges(HuxWindowObject* object, int32_t count) {
    // The event carries the address of the parameter, which is good only during this call. That is
    // enough, because HandleEvent is called directly and the event does not go through the queue.
    HuxEventStruct set(D_SET_CHANGES, 0);
    set.SetPayloadPointer(&count);
    object->HandleEvent(set);
  }
  // The answer is 0 when the name is taken and the event's own code when it is refused. The name
  // travels in a writable buffer of just its length and the terminator.
  int32_t SetDerived(HuxWindowObject* object, const std::string& name) {
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    HuxEventStruct set(D_SET_DERIVED_NAME, 0);
    set.SetPayloadPointer(buffer.data());
    return object->HandleEvent(set);
  }
  // Whether the new-document file dialog was shown since the last clear.
  static bool AskedForNewDocument() {
    for (const HuxHeadlessModalWindow& window : HuxHeadless::state.modalWindows)
      if (window.className == "HuxFileDialog" && window.title == "New") return true;
    return false;
  }

  TwinWindow* dialog = nullptr;
  TwinGroup* group = nullptr;
  TwinButton* ok = nullptr;
  TwinButton* cancel = nullptr;
};

TEST_F(DesignerObjectTest, PathsRunFromTheClassDirectoryDownThroughTheParents) {
  MakeDialog();
  struct Case {
    HuxWindowObject* object;
    const char* full;
    const char* parent;
  } cases[] = {
      {dialog, "~HuxWindow~Dialog", "~HuxWindow"},
      {group, "~HuxWindow~Dialog~GROUP1", "~HuxWindow~Dialog"},
      {ok, "~HuxWindow~Dialog~GROUP1~OK", "~HuxWindow~Dialog~GROUP1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(control->GetObjectPath(c.object, true)), c.full);
    // With false the object's own name is left off. For the top-level dialog that leaves the class
    // directory alone.
    EXPECT_EQ(std::string(control->GetObjectPath(c.object, false)), c.parent);
  }
  // A derived class name leaves the class directory of its framework class.
  ASSERT_EQ(SetDerived(dialog, "MyDialog"), 0);
  EXPECT_STREQ(dialog->GetClassName(), "MyDialog");
  EXPECT_EQ(std::string(control->GetObjectPath(ok, true)), "~HuxWindow~Dialog~GROUP1~OK");
}

TEST_F(DesignerObjectTest, APathTooLongForItsBufferIsLeftEmpty) {
  Open();
  const std::string name(63, 'n');
  TwinWindow outer(0, 0, 40, 20);
  outer.SetStringID(name.c_str());
  HuxWindow* inner = &outer;
  // With outer, these 14 make the 15 nested names that the lengths below are reckoned with.
  for (int depth = 0; depth < 14; ++depth) {
    auto* window = new HuxWindow(0, 0, 30, 10);
    window->SetStringID(name.c_str());
    inner->Add(window);
    inner = window;
  }
  TwinButton* deep = NewButton(std::string(60, 'b').c_str());
  inner->Add(deep);  // "~HuxWindow", 15 names of 63 and one of 60
  // The parent's path takes 10 + 15 * 64 = 970 characters. The separator and the 60 of the button
  // would make it 1031, which no longer fits, and the answer is then empty and not a path cut
  // short, which could name another entry.
  EXPECT_STREQ(control->GetObjectPath(deep, true), "");
  EXPECT_EQ(std::strlen(control->GetObjectPath(deep, false)), 10u + 15u * 64u) << "the parent's fits";
}

TEST_F(DesignerObjectTest, ChangesAreCountedOnTheOutermostObject) {
  MakeDialog();
  // The counts run on from step to step: three additions sent to three different objects reach 3
  // on the dialog, and the removal sent to CANCEL brings it down to 2.
  struct Step {
    HuxWindowObject* object;
    int32_t code;
    int32_t dialogCount;
  } steps[] = {
      {ok, D_ADD_CHANGE, 1}, {group, D_ADD_CHANGE, 2}, {dialog, D_ADD_CHANGE, 3}, {cancel, D_REMOVE_CHANGE, 2},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(step.object->SendSelf(step.code), step.code);
    EXPECT_EQ(Changes(dialog), step.dialogCount);
    EXPECT_EQ(Changes(ok), 0);
    EXPECT_EQ(Changes(group), 0);
  }
  // The answer reads the other way round from what one might expect: 0 means changed, here with a
  // count of 2, and the event's own code means unchanged.
  EXPECT_EQ(dialog->SendSelf(D_QUERY_CHANGED), 0);
  SetChanges(dialog, 0);
  EXPECT_EQ(dialog->SendSelf(D_QUERY_CHANGED), D_QUERY_CHANGED);
  EXPECT_EQ(dialog->SendSelf(D_IS_DESIGNER_OBJECT), 0);
}

TEST_F(DesignerObjectTest, ADerivedNameIsTakenOnlyWhenItCanBeBoundAndStored) {
  MakeDialog();
  // This binds the name to the button's class beforehand, so that the dialog's attempt to take it
  // in the table below meets a name already in use.
  ASSERT_EQ(control->RegisterDerivedName(cancel, "MyButton"), true);
  const std::string longest(63, 'D');
  // The rows build on one another. A refused name leaves the class name of the row before, and the
  // empty name at the end gives the framework's class name back. The limit lies between 63
  // characters, which are taken, and 64, which are not.
  struct Case {
    const std::string name;
    int32_t answer;
    const char* className;  // afterwards
  } cases[] = {
      {"MyWindow", 0, "MyWindow"},
      {"MyWindow", 0, "MyWindow"},          // the same name
      {"MyButton", D_SET_DERIVED_NAME, "MyWindow"},  // bound to another class
      {std::string(64, 'D'), D_SET_DERIVED_NAME, "MyWindow"},
      {"My~Window", D_SET_DERIVED_NAME, "MyWindow"},
      {"..", D_SET_DERIVED_NAME, "MyWindow"},
      {longest, 0, longest.c_str()},
      {"", 0, "HuxWindow"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SetDerived(dialog, c.name), c.answer) << c.name;
    EXPECT_STREQ(dialog->GetClassName(), c.className) << c.name;
  }
  ASSERT_EQ(SetDerived(dialog, "MyWindow"), 0);
  EXPECT_EQ(dialog->GetClassID(), 3500);
  // Exactly 64 bytes are allocated, for 63 characters and the terminator, so a write of one byte
  // more would fall outside the block.
  auto buffer = std::make_unique<char[]>(64);
  buffer[0] = '\0';
  HuxEventStruct get(D_GET_DERIVED_NAME, 0);
  get.SetPayloadPointer(buffer.get());
  dialog->HandleEvent(get);
  EXPECT_STREQ(buffer.get(), "MyWindow");
  // A name kept from a file though too long is cut to the buffer.
  dialog->derivedName = std::string(80, 'L');
  // The member was set directly because the event would have refused 80 characters. The answer
  // keeps the first 63 and uses the last byte for the terminator.
  dialog->HandleEvent(get);
  EXPECT_EQ(std::string(buffer.get()), std::string(63, 'L'));
}

TEST_F(DesignerObjectTest, WithoutADocumentNoDerivedNameIsBound) {
  MakeDialog();
  delete control->documentPersistence;
  control->documentPersistence = nullptr;
  EXPECT_EQ(SetDerived(dialog, "MyWindow"), D_SET_DERIVED_NAME);
  EXPECT_STREQ(dialog->GetClassName(), "HuxWindow");
  // Taking a name away binds nothing, so this succeeds without a document.
  EXPECT_EQ(SetDerived(dialog, ""), 0);
}

TEST_F(DesignerObjectTest, TheKeysMoveAndSizeTheSelectionByOneStepOfItsCoordinates) {
  MakeDialog();
  struct Case {
    // The type decides the step. Type 0 moves by a whole cell, 8 by 20 here; type 1 by the cell
    // times the mini fraction in whole numbers, so 30 / 10 = 3 and 20 / 10 = 2; type 2 by one
    // pixel.
    int32_t coordinateType;
    int32_t cellWidth, cellHeight, miniNumerator, miniDenominator;
    int32_t code;
    // Shrinking stops at one step. With a step of 8, a width of 12 would fall to 4, so it ends at
    // 8 and the right edge moves by -4; a width of 8 or 5 is left as it is.
    int32_t width, height;  // pixels, before
    // A move shifts two opposite edges by the same amount, while sizing changes the right or the
    // bottom edge and leaves the left and top ones in place.
    int32_t left, top, right, bottom;  // change of each edge
  } cases[] = {
      {0, 8, 20, 1, 10, D_MOVE_RIGHT, 64, 20, 8, 0, 8, 0},
      {0, 8, 20, 1, 10, D_MOVE_LEFT, 64, 20, -8, 0, -8, 0},
      {0, 8, 20, 1, 10, D_MOVE_DOWN, 64, 20, 0, 20, 0, 20},
      {0, 8, 20, 1, 10, D_MOVE_UP, 64, 20, 0, -20, 0, -20},
      {1, 8, 20, 1, 10, D_MOVE_RIGHT, 64, 20, 1, 0, 1, 0},  // 8 / 10 is raised to 1
      {1, 30, 20, 1, 10, D_MOVE_RIGHT, 64, 20, 3, 0, 3, 0},
      {1, 8, 20, 1, 10, D_MOVE_DOWN, 64, 20, 0, 2, 0, 2},
      {2, 8, 20, 1, 10, D_MOVE_DOWN, 64, 20, 0, 1, 0, 1},
      {0, 8, 20, 1, 10, D_SIZE_WIDER, 64, 20, 0, 0, 8, 0},
      {0, 8, 20, 1, 10, D_SIZE_TALLER, 64, 20, 0, 0, 0, 20},
      {0, 8, 20, 1, 10, D_SIZE_NARROWER, 64, 20, 0, 0, -8, 0},
      {0, 8, 20, 1, 10, D_SIZE_NARROWER, 12, 20, 0, 0, -4, 0},  // down to one step
      {0, 8, 20, 1, 10, D_SIZE_NARROWER, 8, 20, 0, 0, 0, 0},    // one step stays
      {0, 8, 20, 1, 10, D_SIZE_NARROWER, 5, 20, 0, 0, 0, 0},    // smaller stays too
      {0, 8, 20, 1, 10, D_SIZE_SHORTER, 64, 20, 0, 0, 0, 0},
      {0, 8, 20, 1, 10, D_SIZE_SHORTER, 64, 50, 0, 0, 0, -20},
      {2, 8, 20, 1, 10, D_SIZE_SHORTER, 64, 1, 0, 0, 0, 0},
  };
  control->SelectObject(ok);
  for (const Case& c : cases) {
    HuxDisplay::cellWidth = c.cellWidth;
    HuxDisplay::cellHeight = c.cellHeight;
    HuxDisplay::miniNumeratorX = HuxDisplay::miniNumeratorY = c.miniNumerator;
    HuxDisplay::miniDenominatorX = HuxDisplay::miniDenominatorY = c.miniDenominator;
    ok->coordinateType = c.coordinateType;
    // The edges are inclusive, hence the -1: a width of 64 starting at 40 ends at 103. Placing the
    // button anew for each case keeps the steps of earlier cases from adding up.
    HuxEventStruct place(S_SET_REGION, 0u, 2, 40, 60, 40 + c.width - 1, 60 + c.height - 1);
    ok->HandleEvent(place);
    // Both regions are read as type 2, in pixels, whatever coordinates the button itself uses, so
    // that their differences can be compared with the table.
    const HuxRegionStruct before(ok->GetRegion(), 2);
    ASSERT_EQ(before.right - before.left + 1, c.width);
    // Sent to any designed object, the key acts on the selection.
    EXPECT_EQ(dialog->SendSelf(c.code), c.code);
    const HuxRegionStruct after(ok->GetRegion(), 2);
    EXPECT_EQ(after.left - before.left, c.left) << c.code << " " << c.width;
    EXPECT_EQ(after.top - before.top, c.top) << c.code;
    EXPECT_EQ(after.right - before.right, c.right) << c.code << " " << c.width;
    EXPECT_EQ(after.bottom - before.bottom, c.bottom) << c.code << " " << c.height;
  }
  control->SelectObject(nullptr);
  const HuxRegionStruct kept(ok->GetRegion(), 2);
  dialog->SendSelf(D_MOVE_RIGHT);
  EXPECT_EQ(HuxRegionStruct(ok->GetRegion(), 2), kept) << "no selection, nothing moves";
}

TEST_F(DesignerObjectTest, DeletingIsQueuedForTheMainWindowWithATextOfItsOwn) {
  MakeDialog();
  HuxEventStruct left;
  // Whatever MakeDialog left in the queue is taken out first, so the next event found there must
  // be the one that the deletion puts in.
  while (HuxEventManager::eventManager->Get(left, HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY) == 0) {
  }
  char* text = static_cast<char*>(std::malloc(8));
  std::strcpy(text, "chosen");
  HuxEventStruct press(D_DELETE, 0);
  press.text = text;
  EXPECT_EQ(ok->HandleEvent(press), D_DELETE);
  std::free(text);  // the sender's copy goes with the sender
  HuxEventStruct queued;
  ASSERT_EQ(HuxEventManager::eventManager->Get(queued, HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY), 0);
  EXPECT_EQ(queued.type, D_DELETE);
  EXPECT_EQ(queued.targetWindow, control);
  ASSERT_NE(queued.text, nullptr);
  EXPECT_STREQ(queued.text, "chosen");
  // The event taken from the queue brings a text of its own, and the one who takes it has to free
  // it.
  std::free(queued.text);
  // An empty queue answers -2. The deletion has therefore queued one event and no more.
  EXPECT_EQ(HuxEventManager::eventManager->Get(queued, HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY), -2);

  // With the queue full the copy is not lost unfreed (the leak check sees it).
  HuxEventStruct filler(S_CONTINUE, 0);
  // Put answers non-zero for as long as there is room, so the loop ends with the queue full.
  while (HuxEventManager::eventManager->Put(filler, HUX_GET_NEWEST)) {
  }
  char* more = static_cast<char*>(std::malloc(8));
  std::strcpy(more, "chosen");
  press.text = more;
  // The answer is the same as with room in the queue, so a sender cannot tell from it whether the
  // deletion was queued.
  EXPECT_EQ(ok->HandleEvent(press), D_DELETE);
  std::free(more);
}

TEST_F(DesignerObjectTest, StoringWritesTheWindowAtItsPlaceWithoutTheChildrenDeletedSince) {
  MakeDialog();
  dialog->SendSelf(D_ADD_CHANGE);
  // Starting from 0 makes the counts below the work of the stores: each successful one adds a
  // change to the main window, whose document now differs, while the dialog's own count goes back
  // to 0.
  control->changeCount = 0;
  EXPECT_EQ(dialog->SendSelf(D_STORE), D_STORE);
  EXPECT_NE(Entry("~HuxWindow~Dialog~GROUP1~CANCEL"), nullptr);
  EXPECT_EQ(Changes(dialog), 0);
  EXPECT_EQ(control->changeCount, 1);
  // The button must leave the group before it is deleted, or the group would keep a pointer to
  // freed memory and the next store would follow it.
  group->Subtract(cancel);
  delete cancel;
  ok->SetText("Fine");
  EXPECT_EQ(dialog->SendSelf(D_STORE), D_STORE);
  // The first store wrote this entry. If the second did not remove it, the deleted button would
  // still be in the document.
  EXPECT_EQ(Entry("~HuxWindow~Dialog~GROUP1~CANCEL"), nullptr);
  EXPECT_EQ(StoredText("~HuxWindow~Dialog", "OK"), "Fine");
  EXPECT_EQ(control->changeCount, 2);
  EXPECT_EQ(dialog->storedPath, "~HuxWindow~Dialog");
}

// A store whose writing fails at any call keeps the window's changes and
// tells the main window nothing.
TEST_F(DesignerObjectTest, AStoreThatFailsKeepsTheChangesCounted) {
  int failures = 0;
  // Round n makes the nth call fail, with a new dialog each time. The first round whose store
  // finishes without reaching its failing call ends the loop, so every call before that has failed
  // once; 200 merely bounds the search.
  for (int n = 1; n < 200; ++n) {
    MakeDialog();
    dialog->SendSelf(D_ADD_CHANGE);
    control->changeCount = 0;
    HuxFailCall(n);
    dialog->SendSelf(D_STORE);
    const bool failed = HuxCallFailed();
    // Failing is switched off before the checks, so that calls made from here on, those of the
    // next MakeDialog included, work normally.
    HuxFailCall(0);
    if (!failed) {
      EXPECT_EQ(Changes(dialog), 0);
      EXPECT_EQ(control->changeCount, 1);
      break;
    }
    ++failures;
    EXPECT_EQ(Changes(dialog), 1) << n;
    EXPECT_EQ(control->changeCount, 0) << n;
  }
  // Without this, a store that met no failure at all in the first round would let the test pass
  // with nothing tried.
  EXPECT_GT(failures, 0);
  MakeDialog();
  // The tilde separates the names in a path, so a name that contains one cannot belong to a single
  // entry.
  dialog->SetStringID("Bad~Name");
  dialog->SendSelf(D_ADD_CHANGE);
  dialog->SendSelf(D_STORE);
  EXPECT_EQ(Changes(dialog), 1) << "a name that is no entry's is never stored";
  // Even the class directory is absent: the name is turned down before anything is written.
  EXPECT_EQ(Entry("~HuxWindow"), nullptr);
}

TEST_F(DesignerObjectTest, StoringWithoutADocumentAsksForOneAndOtherwiseDoesNothing) {
  MakeDialog();
  dialog->SendSelf(D_ADD_CHANGE);
  delete control->documentPersistence;
  delete control->documentStorage;
  // The pointers are cleared as well as deleted, so that the control sees that it has no document
  // and does not reach the freed objects.
  control->documentPersistence = nullptr;
  control->documentStorage = nullptr;
  HuxHeadless::state.modalWindows.clear();
  EXPECT_EQ(dialog->SendSelf(D_STORE), D_STORE);
  EXPECT_TRUE(AskedForNewDocument());
  EXPECT_EQ(control->documentStorage, nullptr) << "the dialog was cancelled";
  // Since the dialog brought no document, nothing was written and the change stays counted for a
  // later store.
  EXPECT_EQ(Changes(dialog), 1);
  HuxHeadless::state.modalWindows.clear();
  EXPECT_EQ(dialog->SendSelf(D_REVERT), D_REVERT);
  EXPECT_TRUE(AskedForNewDocument());
}

TEST_F(DesignerObjectTest, RevertingPutsTheBackupCopyBackOrRemovesAnEntryNeverBackedUp) {
  struct Case {
    const char* name;
    bool backedUp;
    // Reverting needs both a backup store and a stored path. When either is missing the document
    // is left alone, which is why the last two rows keep "Changed". With both present, a missing
    // backup copy means that the entry is new, and it is removed.
    bool backupStore;
    bool prepared;  // a stored path
    const char* okText;  // in the document afterwards; null: no entry
  } cases[] = {
      {"backed up", true, true, true, "OK"},
      {"never backed up", false, true, true, nullptr},
      {"no backup store", true, false, true, "Changed"},
      {"never prepared", false, true, false, "Changed"},
  };
  for (const Case& c : cases) {
    MakeDialog();
    if (c.backedUp) StoreAndBackUp(dialog);
    ok->SetText("Changed");
    // Now the document says "Changed" while a backup, if one was made, still says "OK", so the
    // text found at the end tells which of them won.
    dialog->SendSelf(D_STORE);
    if (!c.backupStore) {
      delete control->backupPersistence;
      delete control->backupStorage;
      control->backupPersistence = nullptr;
      control->backupStorage = nullptr;
    }
    // The store above has set the path, so it has to be cleared by hand to stand for an object
    // that was never prepared.
    if (!c.prepared) dialog->storedPath.clear();
    EXPECT_EQ(dialog->SendSelf(D_REVERT), D_REVERT) << c.name;
    if (c.okText == nullptr)
      EXPECT_EQ(Entry("~HuxWindow~Dialog"), nullptr) << c.name;
    else
      EXPECT_EQ(StoredText("~HuxWindow~Dialog", "OK"), c.okText) << c.name;
    EXPECT_STREQ(ok->GetText(), "Changed") << "the object itself stays: " << c.name;
  }
}

TEST_F(DesignerObjectTest, RevertingARenamedWindowPutsItsOldNameBack) {
  MakeDialog();
  StoreAndBackUp(dialog);
  // An apply is this pair of events with the change made between them. The first notes the state
  // before, and the second moves the entry in the document to the new name.
  dialog->SendSelf(P_SNAPSHOT);
  dialog->SetStringID("Renamed");
  dialog->SendSelf(P_APPLIED);
  ASSERT_NE(Entry("~HuxWindow~Renamed"), nullptr);
  ASSERT_EQ(Entry("~HuxWindow~Dialog"), nullptr);
  // The backup was made before the renaming and holds the window under its old name. Reverting
  // therefore has to remove the entry with the new name as well as copy the old one back.
  dialog->SendSelf(D_REVERT);
  EXPECT_EQ(Entry("~HuxWindow~Renamed"), nullptr);
  EXPECT_EQ(StoredText("~HuxWindow~Dialog", "OK"), "OK");

  // When another window has taken the old name meanwhile, it keeps its entry.
  MakeDialog();
  StoreAndBackUp(dialog);
  dialog->SendSelf(P_SNAPSHOT);
  dialog->SetStringID("Renamed");
  dialog->SendSelf(P_APPLIED);
  TwinWindow* other = Shown(NewWindow("Dialog"));
  // The button has the same name as the one in the backup but gets another text, so the text at
  // the shared path shows which window the entry belongs to.
  other->Add(NewButton("OK"));
  other->FindByStringID("OK")->SetText("Other");
  other->SendSelf(D_STORE);
  dialog->SendSelf(D_REVERT);
  EXPECT_EQ(StoredText("~HuxWindow~Dialog", "OK"), "Other");
}

TEST_F(DesignerObjectTest, ClosingAsksOnlyAboutAChangedObjectAndStoresOrRevertsByTheAnswer) {
  struct Case {
    bool changed;
    int32_t reply;  // scripted; 0: none asked
    // With 0 the window may close. Cancel gives -1, and closing the question without an answer
    // gives S_QUERY_CLOSE; after both, the window keeps its list entry, its selection and its
    // place in the property sheet.
    int32_t answer;
    const char* okText;  // in the document afterwards
    bool listed;  // the window-list entry was removed
  } cases[] = {
      {false, 0, 0, "OK", true},
      {true, S_DLG_YES, 0, "Changed", true},
      {true, S_DLG_NO, 0, "OK", true},
      {true, S_DLG_CANCEL, -1, "OK", false},
      {true, S_CLOSE, S_QUERY_CLOSE, "OK", false},
  };
  for (const Case& c : cases) {
    MakeDialog();
    control->AddWindowListEntry(dialog);
    StoreAndBackUp(dialog);
    ok->SetText("Changed");
    // A new text alone does not count as a change. The first row relies on that: the button says
    // "Changed", yet no question is asked and the document keeps "OK".
    if (c.changed) ok->SendSelf(D_ADD_CHANGE);
    ok->SendSelf(D_EDIT);
    ASSERT_EQ(sheet->editedObject, ok);
    DesignerPending::Clear();
    HuxHeadless::state.modalWindows.clear();
    // An answer is queued only where a question is expected; one that nobody fetched could be
    // taken by the question of a later case.
    if (c.reply != 0) HuxHeadlessQueueModalAnswer(c.reply);
    EXPECT_EQ(dialog->SendSelf(S_QUERY_CLOSE), c.answer) << c.reply;
    EXPECT_EQ(HuxHeadless::state.modalWindows.size(), c.reply != 0 ? 1u : 0u) << c.reply;
    if (c.reply != 0) {
      EXPECT_EQ(HuxHeadless::state.modalWindows[0].title, "Close");
    }
    EXPECT_EQ(StoredText("~HuxWindow~Dialog", "OK"), c.okText) << c.reply;
    EXPECT_EQ(designertest::WindowListEntries(*control).empty(), c.listed) << c.reply;
    EXPECT_EQ(sheet->editedObject == nullptr, c.listed) << "the sheet lets go of the closed window's object";
    EXPECT_EQ(control->selection == nullptr, c.listed) << c.reply;
  }
}

TEST_F(DesignerObjectTest, AnApplyTakesAChildOutOfItsParentAndPutsItBackBeforeTheSameSibling) {
  MakeDialog();
  ASSERT_NE(ok->osHandle, nullptr);
  // The snapshot saves the undo copy, notes the parent, the next sibling and the path, and then
  // takes the button out. The order counts, because the path is built from the parents and could
  // not be formed once the button is detached.
  EXPECT_EQ(ok->SendSelf(P_SNAPSHOT), P_SNAPSHOT);
  EXPECT_EQ(ok->detached, 1);
  EXPECT_EQ(ok->parent, nullptr);
  EXPECT_EQ(ok->snapshotParent, group);
  EXPECT_EQ(ok->insertBefore, cancel);
  EXPECT_EQ(ok->snapshotPath, "~HuxWindow~Dialog~GROUP1~OK");
  // ReadUndo makes a new object that belongs to the caller, hence the owning pointer.
  std::unique_ptr<HuxWindowObject> undo(control->ReadUndo("~HuxWindow~Dialog~GROUP1~OK"));
  EXPECT_NE(undo, nullptr) << "the undo copy is taken first";
  EXPECT_EQ(ok->SendSelf(P_APPLIED), P_APPLIED);
  EXPECT_EQ(ok->detached, 0);
  EXPECT_EQ(ok->parent, group);
  EXPECT_EQ(ok->next, cancel);
  EXPECT_NE(ok->osHandle, nullptr);
  EXPECT_EQ(sheet->editedObject, ok);
  // The whole apply counts as one change, although it took the button out and put it back.
  EXPECT_EQ(Changes(dialog), 1);
}

TEST_F(DesignerObjectTest, TheFieldOfASpinControlTakesItsSpinControlAlong) {
  MakeDialog();
  auto* spin = new HuxSpinControl(1, 12, 10);
  spin->SetStringID("SPIN");
  TwinButton* field = NewButton("COUNT");
  spin->Add(field);  // before the spin control has a native window
  // The second argument is the sibling to stand before, so the spin control comes ahead of GROUP1.
  dialog->Add(spin, group);
  ASSERT_NE(field->osHandle, nullptr);
  // The field stays in its spin control and the two leave the dialog together. What the field
  // notes is therefore the spin control's parent and next sibling, not its own.
  field->SendSelf(P_SNAPSHOT);
  EXPECT_EQ(dialog->IndexOf(spin), -1);
  EXPECT_EQ(field->parent, spin);
  EXPECT_EQ(field->snapshotParent, dialog);
  EXPECT_EQ(field->insertBefore, group);
  field->SendSelf(P_APPLIED);
  EXPECT_EQ(spin->parent, dialog);
  EXPECT_EQ(spin->next, group);
  EXPECT_EQ(field->parent, spin);
}

TEST_F(DesignerObjectTest, AnApplyTakesATopLevelWindowOutOfTheWindowManagerAndBackToItsPlace) {
  MakeDialog();
  TwinWindow* front = Shown(NewWindow("Front"));
  // The window shown last stands first in the manager's list, so the dialog is behind "Front", and
  // that is the place it must come back to.
  ASSERT_EQ(front->next, dialog);
  dialog->AddDecorations(new HuxStringData("Dialog"));
  // The rows follow one another on the same dialog. The third sets the title that the second has
  // already given it, so nothing differs from the snapshot and the list entry is not renewed.
  struct Case {
    const char* title;  // set during the apply; null: as it was
    bool renewed;
  } cases[] = {{nullptr, false}, {"New title", true}, {"New title", false}};
  control->AddWindowListEntry(dialog);
  for (const Case& c : cases) {
    const std::vector<std::string> listed = designertest::WindowListEntries(*control);
    dialog->SendSelf(P_SNAPSHOT);
    EXPECT_EQ(Manager().IndexOf(dialog), -1);
    // The old title is noted here, because P_APPLIED can tell a changed title only by comparing it
    // with the one from before.
    EXPECT_TRUE(dialog->hasSnapshotTitle);
    if (c.title != nullptr) dialog->SetText(c.title);
    dialog->SendSelf(P_APPLIED);
    EXPECT_EQ(front->next, dialog) << "back behind the same window";
    // A renewed entry shows the title alone.
    EXPECT_EQ(designertest::WindowListEntries(*control),
              c.renewed ? std::vector<std::string>{"New title|Dialog"} : listed);
  }
}

TEST_F(DesignerObjectTest, ARenameIsRefusedWhenTheNameCannotBeItsEntrysName) {
  struct Case {
    const char* name;
    bool taken;
  } cases[] = {
      {"YES", true},
      {"", false},
      {".", false},
      {"..", false},
      {"Y~ES", false},
      {"CANCEL", false},  // a sibling in memory
      {"STORED", false},  // an entry beside it in the document only
  };
  const std::string longest(63, 'N');
  const std::string tooLong(64, 'N');
  // The two long names are added at run time because their text is built in the strings above,
  // which live to the end of the test, so the pointers stay good.
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.push_back({longest.c_str(), true});
  all.push_back({tooLong.c_str(), false});
  for (const Case& c : all) {
    MakeDialog();
    dialog->SendSelf(D_STORE);
    // This entry is made directly in the document and has no object in memory. A check against the
    // siblings alone would miss it.
    control->documentStorage->ChangeDirectory("~HuxWindow~Dialog~GROUP1", nullptr, 0);
    control->documentStorage->MakeDirectory("STORED", "HuxButton", 2);
    // The beeps are compared by difference, since earlier cases may have added some: a refusal
    // gives one more, an accepted name none.
    const int beeps = Beeps();
    ok->SendSelf(P_SNAPSHOT);
    ok->SetStringID(c.name);
    ok->SendSelf(P_APPLIED);
    const std::string kept = "~HuxWindow~Dialog~GROUP1~OK";
    const std::string moved = std::string("~HuxWindow~Dialog~GROUP1~") + c.name;
    if (c.taken) {
      EXPECT_STREQ(ok->stringID, c.name);
      EXPECT_EQ(Entry(kept), nullptr) << c.name;
      EXPECT_NE(Entry(moved), nullptr) << c.name;
      EXPECT_EQ(Beeps(), beeps);
    } else {
      EXPECT_STREQ(ok->stringID, "OK") << c.name;
      EXPECT_NE(Entry(kept), nullptr) << c.name;
      EXPECT_EQ(Beeps(), beeps + 1) << c.name;
      if (std::strcmp(c.name, "CANCEL") == 0) {
        EXPECT_NE(Entry(moved), nullptr) << "CANCEL keeps its entry";
      }
      if (std::strcmp(c.name, "STORED") == 0) {
        // The entry was made as a bare directory. Data below it would mean that OK had been stored
        // over it.
        EXPECT_EQ(Entry(moved + "~objectData"), nullptr);
      }
    }
    // A refusal concerns the name alone; the button goes back into its group in either case.
    EXPECT_EQ(ok->parent, group) << c.name;
    EXPECT_EQ(Changes(dialog), 1) << "the apply counts as a change: " << c.name;
  }
}

TEST_F(DesignerObjectTest, ATopLevelWindowMayNotTakeTheNameOfAnotherOfItsClass) {
  MakeDialog();
  Shown(NewWindow("Other"));
  HuxWindow plain(0, 0, 10, 5);  // not designed: no sibling
  plain.SetStringID("Plain");
  Manager().Add(&plain, nullptr);
  // The first row is refused and leaves "Dialog". The second is accepted although a window of that
  // name exists, because that window is not a designed one.
  struct Case {
    const char* name;
    const char* afterwards;
  } cases[] = {{"Other", "Dialog"}, {"Plain", "Plain"}, {"Fresh", "Fresh"}};
  for (const Case& c : cases) {
    dialog->SendSelf(P_SNAPSHOT);
    dialog->SetStringID(c.name);
    dialog->SendSelf(P_APPLIED);
    EXPECT_STREQ(dialog->stringID, c.afterwards);
  }
  // plain lives on the stack, so it has to leave the manager's list before the test ends and
  // destroys it.
  Manager().Subtract(&plain);
}

TEST_F(DesignerObjectTest, ANewDerivedNameRetagsTheEntry) {
  MakeDialog();
  dialog->SendSelf(D_STORE);
  dialog->SendSelf(P_SNAPSHOT);
  ASSERT_EQ(SetDerived(dialog, "MyWindow"), 0);
  dialog->SendSelf(P_APPLIED);
  HuxDirectoryElement* entry = Entry("~HuxWindow~Dialog");
  ASSERT_NE(entry, nullptr);
  // The entry keeps its name and place in the document; what follows the derived name is the class
  // name and number it is tagged with.
  EXPECT_STREQ(entry->stringID, "MyWindow");
  EXPECT_EQ(entry->numberID, 3500);
}

TEST_F(DesignerObjectTest, UndoPutsTheCopyInTheObjectsPlace) {
  MakeDialog();
  // The dialog is stored first so that there is an entry for the apply to rename and for the undo
  // to name back.
  dialog->SendSelf(D_STORE);
  ok->SendSelf(P_SNAPSHOT);
  ok->SetStringID("Renamed");
  ok->SetText("Changed");
  ok->SendSelf(P_APPLIED);
  ASSERT_NE(Entry("~HuxWindow~Dialog~GROUP1~Renamed"), nullptr);
  HuxWindowObject* restored = nullptr;
  HuxEventStruct undo(P_RESTORE, 0);
  // The payload is the address of the result pointer. The handler writes the restored object
  // there, or null when there is nothing to restore.
  undo.SetPayloadPointer(&restored);
  EXPECT_EQ(ok->HandleEvent(undo), P_RESTORE);
  ASSERT_NE(restored, nullptr);
  EXPECT_STREQ(restored->stringID, "OK");
  EXPECT_STREQ(restored->GetText(), "OK");
  EXPECT_EQ(restored->parent, group);
  EXPECT_EQ(restored->next, cancel);
  EXPECT_EQ(ok->parent, nullptr);
  EXPECT_NE(Entry("~HuxWindow~Dialog~GROUP1~OK"), nullptr) << "the entry has its old name again";
  EXPECT_EQ(Entry("~HuxWindow~Dialog~GROUP1~Renamed"), nullptr);
  EXPECT_EQ(control->selection, nullptr);
  delete ok;  // the property sheet's part
}

TEST_F(DesignerObjectTest, UndoOfATopLevelWindowKeepsItsChangesAndItsWindowListEntry) {
  MakeDialog();
  dialog->SendSelf(P_SNAPSHOT);
  dialog->SendSelf(P_APPLIED);
  dialog->SendSelf(D_ADD_CHANGE);
  control->AddWindowListEntry(dialog);
  HuxWindowObject* restored = nullptr;
  HuxEventStruct undo(P_RESTORE, 0);
  undo.SetPayloadPointer(&restored);
  dialog->HandleEvent(undo);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(Manager().IndexOf(dialog), -1);
  EXPECT_EQ(Manager().first, restored);
  // The apply counted one change and D_ADD_CHANGE another. The copy must take over both, or the
  // window would pass for unchanged and close without a question.
  EXPECT_EQ(Changes(restored), 2);
  EXPECT_EQ(designertest::ListedWindows(*control), std::vector<HuxWindowObject*>{restored});
  // The window is out of the manager and its list entry now stands for the copy, so it can be
  // deleted without leaving a pointer to it in either.
  delete dialog;
}

TEST_F(DesignerObjectTest, UndoWithoutASnapshotDoesNothing) {
  MakeDialog();
  control->StoreUndo(ok);  // a copy at the object's path, but no snapshot of it
  // The pointer starts out non-null, so the null checked below must have been written by the
  // handler.
  HuxWindowObject* restored = ok;
  HuxEventStruct undo(P_RESTORE, 0);
  undo.SetPayloadPointer(&restored);
  EXPECT_EQ(ok->HandleEvent(undo), P_RESTORE);
  EXPECT_EQ(restored, nullptr);
  EXPECT_EQ(ok->parent, group);
}

TEST_F(DesignerObjectTest, APressSelectsThenPlacesAndTheSecondaryButtonSwapsThePalette) {
  MakeDialog();
  // The palette's type is made by its read function: each call is a place.
  static int places;
  places = 0;
  // A lambda without captures turns into the plain function pointer that AddObjectClass takes, and
  // it can reach the counter because that is static. Returning null means that no object is placed
  // and the dialog stays as it was.
  const HuxObjectReadFunction counted = [](const char*, HuxObjectPersistence*) -> HuxElement* {
    ++places;
    return nullptr;
  };
  control->documentPersistence->AddObjectClass("HuxButton", 2, counted);
  control->documentPersistence->AddObjectClass("HuxGroup", 23, counted);
  std::snprintf(control->paletteType, sizeof control->paletteType, "%s", "HuxButton");
  std::snprintf(control->previousPaletteType, sizeof control->previousPaletteType, "%s", "HuxGroup");
  // The palette types carry over from row to row. The first press edits the button and places a
  // HuxButton; the second swaps in HuxGroup without doing either; D_PLACE_OBJECT then places with
  // a raw code of 0x100 and swaps back with 0.
  struct Case {
    int32_t code;
    uint32_t rawCode;
    int edits;
    bool placed;
    const char* paletteType;
  } cases[] = {
      {1003, 0, 1, true, "HuxButton"},
      {1006, 0x2200, 0, false, "HuxGroup"},
      {D_PLACE_OBJECT, 0x100, 0, true, "HuxGroup"},
      {D_PLACE_OBJECT, 0, 0, false, "HuxButton"},
  };
  for (const Case& c : cases) {
    places = 0;
    ok->edits = 0;
    HuxEventStruct press(c.code, c.rawCode, 0, 16, 40);
    EXPECT_EQ(ok->HandleEvent(press), c.code);
    EXPECT_EQ(ok->edits, c.edits) << c.code;
    EXPECT_EQ(places == 1, c.placed) << c.code;
    EXPECT_STREQ(control->paletteType, c.paletteType) << c.code;
  }
  EXPECT_EQ(control->selection, ok);
  // The mode is set by hand, so the 0 afterwards is the work of D_DESELECT.
  ok->editMode = 1;
  EXPECT_EQ(ok->SendSelf(D_DESELECT), D_DESELECT);
  EXPECT_EQ(ok->editMode, 0);
}

TEST_F(DesignerObjectTest, ThePointerOverADesignedObjectKeepsTheTipsOff) {
  MakeDialog();
  HuxDevice* tips = HuxEventManager::eventManager->FindDevice("HuxHelpTips");
  ASSERT_NE(tips, nullptr);
  ok->SendSelf(S_POINTER_ENTERED);
  EXPECT_EQ(tips->state, S_DEVICE_OFF);
  ok->SendSelf(S_POINTER_LEFT);
  // The device is shared by all windows, so leaving the object has to switch the tips on again.
  EXPECT_EQ(tips->state, S_DEVICE_ON);
}

TEST_F(DesignerObjectTest, MovingTheObjectBeingEditedCountsAChange) {
  MakeDialog();
  HuxEventStruct place(S_SET_REGION, 0u, 2, 10, 10, 50, 30);
  ok->HandleEvent(place);
  EXPECT_EQ(Changes(dialog), 0) << "not being edited";
  ok->SendSelf(D_EDIT);
  // Being edited makes the difference: the same event that counted nothing before now counts one
  // change, and S_MOVED adds the second.
  ok->HandleEvent(place);
  ok->SendSelf(S_MOVED);
  EXPECT_EQ(Changes(dialog), 2);
}

TEST_F(DesignerObjectTest, ACopyTakesTheNamesAndThePathButNoSnapshot) {
  MakeDialog();
  // A complete apply leaves a snapshot path and parent on the original, so there is something that
  // the copy must leave behind.
  ok->SendSelf(P_SNAPSHOT);
  ok->SendSelf(P_APPLIED);
  ok->SetUserFunctionName("OnPress");
  ok->SetUserObjectName("<none>");
  ok->SetCompareFunctionName("");
  ok->derivedName = "MyButton";
  ok->storedPath = "~HuxWindow~Dialog";
  std::unique_ptr<HuxWindowObject> copy(ok->Duplicate());
  auto* twin = dynamic_cast<TwinButton*>(copy.get());
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->derivedName, "MyButton");
  EXPECT_EQ(twin->storedPath, "~HuxWindow~Dialog");
  EXPECT_STREQ(twin->userFunctionName, "OnPress");
  // The copy needs a text of its own: with a shared one, either object could change or free the
  // name under the other.
  EXPECT_NE(twin->userFunctionName, ok->userFunctionName);
  EXPECT_EQ(twin->userObjectName, nullptr);
  EXPECT_EQ(twin->compareFunctionName, nullptr);
  EXPECT_TRUE(twin->snapshotPath.empty());
  EXPECT_EQ(twin->snapshotParent, nullptr);
  PropertyValue value{};
  twin->DesignerObject::GetUserObjectName(value);
  EXPECT_STREQ(value.text, "<none>");
  twin->DesignerObject::GetUserFunctionName(value);
  EXPECT_STREQ(value.text, "OnPress");
  SetPropertyText(value, nullptr);
  EXPECT_EQ(DesignerObject::FindRootWindow(ok), dialog);
}

}  // namespace
