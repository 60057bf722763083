// The object container: an object of a stored window opened by itself, in a
// framed window that stands in for its real ancestors.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/protocol/ObjectContainer.hpp"
#include "designer_twin_support.hpp"
#include "foundation/HuxDirectoryElement.hpp"
#include "objects/HuxRecordEntries.hpp"
#include "objects/HuxSupportObjectIDs.hpp"

namespace {

using designertest::NewButton;
using designertest::NewGroup;
using designertest::NewWindow;
using designertest::TwinButton;
using designertest::TwinGroup;
using designertest::TwinWindow;

// Each test stores a small dialog, reads one object of it back into a container, then checks
// paths, searches, changes, stores, reverts or undo through the container. StoreDialog has to come
// before OpenInContainer, since the latter reads from the document the former fills. Results are
// checked by reading the document afresh, not by looking at the hosted object, which may differ
// from what is stored.
class ContainerTest : public designertest::ProtocolTest {
 protected:
  // The document holds ~HuxWindow~Dialog with GROUP1 holding OK and CANCEL;
  // the window itself is not open.
  void StoreDialog() {
    Open();
    std::unique_ptr<TwinWindow> dialog(NewWindow("Dialog"));
    TwinGroup* group = NewGroup("GROUP1");
    dialog->Add(group);
    group->Add(NewButton("OK", 1, 1));
    group->Add(NewButton("CANCEL", 1, 3));
    ASSERT_EQ(dialog->SendSelf(D_STORE), D_STORE);
    // Zeroed after the store so that tests can compare the document's count with exact numbers.
    control->changeCount = 0;
  }

  // The stored object at the path read as the browser reads it, opened in a
  // container shown by the window manager, its backup copy taken.
  void OpenInContainer(const std::string& path) {
    // The last tilde splits directory from name: ~HuxWindow~Dialog~GROUP1~OK gives the directory
    // ~HuxWindow~Dialog~GROUP1 and the name OK. The container is given that directory without its
    // leading tilde.
    const size_t cut = path.rfind('~');
    hosted = ReadChild(path.substr(0, cut), path.substr(cut + 1));
    ASSERT_NE(hosted, nullptr);
    const std::string parentPath = path.substr(1, cut - 1);
    container = new ObjectContainer(5, 5, 40, 20, hosted, parentPath.c_str());
    container->Add(hosted);
    Manager().Add(container, nullptr);
    // Reverts depend on this copy, so it is taken while the hosted object still equals the stored
    // one.
    control->StoreBackup(hosted);
  }

  // The object stored at the name in the directory, read anew.
  HuxWindowObject* ReadChild(const std::string& directory, const std::string& name) {
    // The read below takes only a bare name, so the storage must stand in the object's directory
    // first. It is left there afterwards. A failed change of directory and a missing name both
    // give null.
    if (control->documentStorage->ChangeDirectory(directory.c_str(), nullptr, 0) != 0) return nullptr;
    for (const HuxTaggedEntry& entry : HuxTaggedEntries(*control->documentStorage, true)) {
      if (entry.name != name) continue;
      // The entry's own class name chooses the read function, so a caller need not know whether
      // the name belongs to a group or a button. The caller owns the result.
      HuxObjectReadFunction read = control->documentPersistence->GetObjectReadFunction(0, entry.className.c_str());
      HuxPersistenceLevel level(control->documentPersistence, entry.className.c_str(), 0, 2);
      return static_cast<HuxWindowObject*>(read(name.c_str(), control->documentPersistence));
    }
    return nullptr;
  }
  std::string StoredButtonText(const std::string& directory, const std::string& name) {
    std::unique_ptr<HuxWindowObject> read(ReadChild(directory, name));
    const char* text = read != nullptr ? read->GetText() : nullptr;
    // The text is copied into the returned string before the object read is deleted. A missing
    // object and a null text both come back as (none).
    return text != nullptr ? text : "(none)";
  }
  HuxWindowObject* hosted = nullptr;
  ObjectContainer* container = nullptr;
};

TEST_F(ContainerTest, TheParentPathGivesTheClassDirectoryTheNameAndTheInnerPath) {
  Open();
  struct Case {
    const char* parentPath;
    const char* classDirectory;
    const char* name;
    const char* innerPath;
  } cases[] = {
      {"HuxDialogWindow~Dialog", "HuxDialogWindow", "Dialog", ""},
      {"HuxDialogWindow~Dialog~GROUP1", "HuxDialogWindow", "Dialog", "GROUP1"},
      {"HuxWindow~Main~Pages~GROUP1", "HuxWindow", "Main", "Pages~GROUP1"},
  };
  for (const Case& c : cases) {
    TwinButton* ok = NewButton("OK");
    ObjectContainer made(0, 0, 30, 10, ok, c.parentPath);
    made.Add(ok);
    EXPECT_EQ(made.classDirectory, c.classDirectory);
    EXPECT_STREQ(made.stringID, c.name);
    EXPECT_EQ(made.innerPath, c.innerPath);
    EXPECT_STREQ(made.GetText(), "OK") << "the title shows the hosted object";
    EXPECT_STREQ(made.GetClassName(), "ObjectContainer");
    EXPECT_EQ(made.GetClassID(), 1007);
    // The comparison covers order and count as well as the numbers, so an extra or reordered
    // support object fails too.
    std::vector<int16_t> support;
    for (HuxWindowObject* object : made.SupportObjects()) support.push_back(object->numberID);
    EXPECT_EQ(support, std::vector<int16_t>({HUX_NUMID_BORDER, HUX_NUMID_MAXIMIZE, HUX_NUMID_MINIMIZE,
                                             HUX_NUMID_SYSTEM, HUX_NUMID_TITLE}));
  }
}

TEST_F(ContainerTest, PathsBelowTheContainerAreThoseInTheRealWindow) {
  struct Case {
    const char* opened;
    const char* asked;  // within the hosted object; empty: the hosted object
    const char* full;
    const char* parent;
  } cases[] = {
      {"~HuxWindow~Dialog~GROUP1", "OK", "~HuxWindow~Dialog~GROUP1~OK", "~HuxWindow~Dialog~GROUP1"},
      {"~HuxWindow~Dialog~GROUP1", "", "~HuxWindow~Dialog~GROUP1", "~HuxWindow~Dialog"},
      {"~HuxWindow~Dialog~GROUP1~OK", "", "~HuxWindow~Dialog~GROUP1~OK", "~HuxWindow~Dialog~GROUP1"},
  };
  for (const Case& c : cases) {
    StoreDialog();
    OpenInContainer(c.opened);
    // Only a group is searched as a window. The case that opens the button OK leaves the asked
    // name empty, so the cast is not reached for it.
    HuxWindowObject* object =
        *c.asked == '\0' ? hosted : dynamic_cast<HuxWindow*>(hosted)->FindByStringID(c.asked);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(std::string(control->GetObjectPath(object, true)), c.full);
    EXPECT_EQ(std::string(control->GetObjectPath(object, false)), c.parent);
    // The container's own path uses the window's name, Dialog, whichever object inside it is
    // hosted.
    EXPECT_EQ(std::string(control->GetObjectPath(container, true)), "~ObjectContainer~Dialog");
    EXPECT_EQ(container->storedPath, "~ObjectContainer~Dialog") << "set when it was prepared";
  }
}

TEST_F(ContainerTest, ASearchFromTheTopFindsTheHostedObjectOnlyBelowTheInnerPath) {
  StoreDialog();
  OpenInContainer("~HuxWindow~Dialog~GROUP1~OK");
  EXPECT_EQ(Manager().FindByStringID("~Dialog~GROUP1~OK"), hosted);
  // GROUP1 exists here only as part of the inner path, with no object behind it, so asking for it
  // finds nothing although OK below it is found.
  EXPECT_EQ(Manager().FindByStringID("~Dialog~GROUP1"), nullptr);
  // The inner path must match by whole names: GROUP1x begins with GROUP1 but is another name. A
  // bare OK fails as well, because it leaves the inner path out.
  EXPECT_EQ(container->FindByStringID("GROUP1x~OK"), nullptr);
  EXPECT_EQ(container->FindByStringID("OK"), nullptr);
}

TEST_F(ContainerTest, TheHostedObjectsChangesAreCountedAndStayCountedAfterAStore) {
  StoreDialog();
  OpenInContainer("~HuxWindow~Dialog~GROUP1");
  // The query answers with its own code while nothing has changed, and with 0 once there are
  // changes.
  EXPECT_EQ(container->SendSelf(D_QUERY_CHANGED), D_QUERY_CHANGED);
  // The change is reported by a child of the hosted group, so it has to travel up through the
  // group to reach the container's count.
  dynamic_cast<HuxWindow*>(hosted)->FindByStringID("OK")->SendSelf(D_ADD_CHANGE);
  EXPECT_EQ(container->changeCount, 1);
  EXPECT_EQ(container->SendSelf(D_IS_DESIGNER_OBJECT), 0);
  EXPECT_EQ(container->SendSelf(D_STORE), D_STORE);
  EXPECT_EQ(container->SendSelf(D_QUERY_CHANGED), 0) << "closing it afterwards asks again";
  EXPECT_EQ(control->changeCount, 1);
}

TEST_F(ContainerTest, AStoreWritesTheObjectBackWithItsRegionInItsRealParent) {
  StoreDialog();
  OpenInContainer("~HuxWindow~Dialog~GROUP1");
  auto* group = dynamic_cast<HuxWindow*>(hosted);
  // Copied before the move as the region the group has in its real parent. The move by 50 and 40
  // applies only inside the container and must not reach the document.
  const HuxRegionStruct real(container->savedRegion, 2);
  HuxEventStruct moved(S_SET_REGION, 0u, 2, real.left + 50, real.top + 40, real.right + 50, real.bottom + 40);
  hosted->HandleEvent(moved);
  group->FindByStringID("OK")->SetText("Fine");
  HuxWindowObject* cancel = group->FindByStringID("CANCEL");
  // Taken out of the group before it is deleted, so the store sees a group without CANCEL and has
  // to drop the old entry, not merely write the remaining children.
  group->Subtract(cancel);
  delete cancel;
  container->SendSelf(D_STORE);
  std::unique_ptr<HuxWindowObject> stored(ReadChild("~HuxWindow~Dialog", "GROUP1"));
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(HuxRegionStruct(stored->GetRegion(), 2), real);
  EXPECT_EQ(StoredButtonText("~HuxWindow~Dialog~GROUP1", "OK"), "Fine");
  EXPECT_EQ(Entry("~HuxWindow~Dialog~GROUP1~CANCEL"), nullptr);
}

TEST_F(ContainerTest, ARevertPutsBackWhatWasLastStored) {
  struct Case {
    bool stored;  // D_STORE before the revert
    const char* okText;
  } cases[] = {{false, "OK"}, {true, "Stored"}};
  // Without a store, the revert leaves the OK taken at opening. After a store it must leave
  // Stored, so it may not fall back to the copy from opening. Later is never written in either
  // case.
  for (const Case& c : cases) {
    StoreDialog();
    OpenInContainer("~HuxWindow~Dialog~GROUP1~OK");
    hosted->SetText("Stored");
    if (c.stored) container->SendSelf(D_STORE);
    hosted->SetText("Later");
    EXPECT_EQ(container->SendSelf(D_REVERT), D_REVERT);
    EXPECT_EQ(StoredButtonText("~HuxWindow~Dialog~GROUP1", "OK"), c.okText) << c.stored;
    EXPECT_STREQ(hosted->GetText(), "Later") << "the hosted object itself is not changed";
  }
}

TEST_F(ContainerTest, ARevertWithoutACopyRemovesTheEntryAndWithoutTheStoreDoesNothing) {
  StoreDialog();
  OpenInContainer("~HuxWindow~Dialog~GROUP1~OK");
  TwinButton* fresh = NewButton("NEW");  // in the document, never backed up
  container->hostedObject = fresh;
  container->Add(fresh);
  // Write puts the entry in the current directory, so NEW lands beside OK only after this change.
  ASSERT_EQ(control->documentStorage->ChangeDirectory("~HuxWindow~Dialog~GROUP1", nullptr, 0), 0);
  {
    HuxPersistenceLevel level(control->documentPersistence, "HuxButton", 2, 2);
    ASSERT_EQ(fresh->Write(control->documentPersistence), 0);
  }
  ASSERT_NE(Entry("~HuxWindow~Dialog~GROUP1~NEW"), nullptr);
  container->SendSelf(D_REVERT);
  EXPECT_EQ(Entry("~HuxWindow~Dialog~GROUP1~NEW"), nullptr);

  StoreDialog();
  OpenInContainer("~HuxWindow~Dialog~GROUP1~OK");
  hosted->SetText("Stored");
  container->SendSelf(D_STORE);
  // With the whole backup gone, the revert must leave the entry alone. That differs from the first
  // half, where the backup exists but lacks NEW, and the entry is removed.
  delete control->backupPersistence;
  delete control->backupStorage;
  control->backupPersistence = nullptr;
  control->backupStorage = nullptr;
  container->SendSelf(D_REVERT);
  EXPECT_EQ(StoredButtonText("~HuxWindow~Dialog~GROUP1", "OK"), "Stored");
}

TEST_F(ContainerTest, AnUndoOfTheHostedObjectHostsItsCopy) {
  StoreDialog();
  OpenInContainer("~HuxWindow~Dialog~GROUP1~OK");
  // The snapshot must precede the change, since it holds the text OK that the undo brings back.
  // P_APPLIED then makes the edit count as one change.
  hosted->SendSelf(P_SNAPSHOT);
  hosted->SetText("Changed");
  hosted->SendSelf(P_APPLIED);
  EXPECT_EQ(container->changeCount, 1);
  HuxWindowObject* restored = nullptr;
  HuxEventStruct undo(P_RESTORE, 0);
  // The restored copy comes back through this pointer, which starts null so that an unanswered
  // event is noticed.
  undo.SetPayloadPointer(&restored);
  hosted->HandleEvent(undo);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(container->hostedObject, restored);
  EXPECT_EQ(restored->parent, container);
  EXPECT_STREQ(restored->GetText(), "OK");
  // The copy has taken its place in the container, so the replaced object is deleted here by the
  // test.
  delete hosted;
}

TEST_F(ContainerTest, ClosingAChangedContainerAsksAndStoresOnYes) {
  StoreDialog();
  OpenInContainer("~HuxWindow~Dialog~GROUP1~OK");
  hosted->SetText("Kept");
  hosted->SendSelf(D_ADD_CHANGE);
  // Queued beforehand because the question is asked and answered within the S_QUERY_CLOSE call.
  // The count of modal windows then shows it was asked exactly once.
  HuxHeadlessQueueModalAnswer(S_DLG_YES);
  EXPECT_EQ(container->SendSelf(S_QUERY_CLOSE), 0);
  EXPECT_EQ(HuxHeadless::state.modalWindows.size(), 1u);
  EXPECT_EQ(StoredButtonText("~HuxWindow~Dialog~GROUP1", "OK"), "Kept");
}

TEST_F(ContainerTest, TheDesignersKeysActOnTheSelectionFromTheContainer) {
  StoreDialog();
  OpenInContainer("~HuxWindow~Dialog~GROUP1~OK");
  control->SelectObject(hosted);
  // Set before the region is read, so that the position and the move are in the same units and one
  // key press shifts the top by exactly 1.
  hosted->coordinateType = 2;
  const HuxRegionStruct before(hosted->GetRegion(), 2);
  // The event goes to the container, yet the selected button is what moves.
  EXPECT_EQ(container->SendSelf(D_MOVE_DOWN), D_MOVE_DOWN);
  EXPECT_EQ(HuxRegionStruct(hosted->GetRegion(), 2).top, before.top + 1);
}

}  // namespace
