// The geometry manager: its pinned settings, its list of constraints, the
// events it hands them, and its stored record.
#include "objects/HuxGeometryManager.hpp"

#include <set>
#include <string>

#include "foundation/HuxFileSystem.hpp"
#include "objects/HuxConstraint.hpp"
#include "objects/HuxRecordEntries.hpp"
#include "objects/HuxSupportObjectIDs.hpp"

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxGeometryManager, HuxWindowObject, 2003, "HuxGeometryManager", 2)

namespace {
constexpr int32_t kAvailable = 2;
constexpr int32_t kPixel = 2;
}  // namespace

HuxGeometryManager::HuxGeometryManager() : HuxWindowObject(0, 0, 0, 0) { ApplyFixedSettings(); }

// The list part starts empty instead of being copied, and every duplicate goes in through Add,
// which links it in order and makes this object its manager. Add links only a constraint whose
// manager is null, so Duplicate must answer one without a manager.
HuxGeometryManager::HuxGeometryManager(const HuxGeometryManager& source)
    : HuxWindowObject(source), HuxList() {
  for (HuxElement* e = source.first; e != nullptr; e = e->next)
    Add(static_cast<HuxConstraint*>(e)->Duplicate());
}

HuxGeometryManager::~HuxGeometryManager() { DeleteAll(); }

// Writes the fields directly. It runs both when a manager is made and after one is read, so values
// held in a stored record cannot replace these.
void HuxGeometryManager::ApplyFixedSettings() {
  supportObject = 1;
  disabled = 1;
  regionType = kAvailable;
  numberID = HUX_NUMID_GEOMETRY;
  SetStringID("HUX_NUMID_GEOMETRY");
  acceptDrop = copyDraggable = linkDraggable = moveDraggable = 0;
  automaticUpdate = 1;
  bordered = 0;
  noncurrent = 1;
  osDraw = parentDrawBorder = parentDrawFocus = parentPalette = 0;
  selected = 0;
  visible = 0;
  focus = 0;
  userFunction = nullptr;
}

HuxElement* HuxGeometryManager::Add(HuxElement* element, HuxElement* position) {
  // The class check must come before the cast below, because events and records can bring in
  // elements of other classes.
  if (element == nullptr || !element->IsA(HuxConstraint::classID)) return nullptr;
  auto* constraint = static_cast<HuxConstraint*>(element);
  // This also covers a constraint already in this list, so adding it twice does not link it twice.
  if (constraint->manager != nullptr) return constraint;
  HuxList::Add(constraint, position);
  constraint->manager = this;
  return constraint;
}

HuxElement* HuxGeometryManager::Subtract(HuxElement* element) {
  if (element == nullptr) return nullptr;
  HuxElement* following = HuxList::Remove(element);
  if (element->IsA(HuxConstraint::classID)) {
    auto* constraint = static_cast<HuxConstraint*>(element);
    // Add refuses to link a constraint that still has a manager, so without this reset the one
    // taken out could not join another list.
    if (constraint->manager == this) constraint->manager = nullptr;
  }
  return following;
}

void HuxGeometryManager::SendToConstraints(HuxEventStruct& event) {
  // The next pointer is read after the constraint has handled the event, so a constraint has to
  // stay linked while it does.
  for (HuxElement* e = first; e != nullptr; e = e->next) static_cast<HuxConstraint*>(e)->HandleEvent(event);
}

int32_t HuxGeometryManager::HandleEvent(HuxEventStruct& event) {
  auto* carried = static_cast<HuxElement*>(event.GetPayloadPointer());
  switch (event.type) {
    case S_REMOVE_CHILD:
      Subtract(carried);
      return event.type;
    case S_ADD_CHILD:
      // The event type is answered even when Add refuses the element.
      Add(carried);
      return event.type;
    case S_COMPUTE_SIZE:
      region.coordinateType = kPixel;
      // The manager has no area of its own to compute, so its region gets -1 on all sides before
      // the constraints run.
      region.left = region.top = region.right = region.bottom = -1;
      SendToConstraints(event);
      return event.type;
    case S_PREPARE_OBJECT: {
      // The manager is prepared before its constraints, and only its own answer is returned;
      // theirs are dropped.
      int32_t answer = HuxWindowObject::HandleEvent(event);
      SendToConstraints(event);
      return answer;
    }
    default:
      // Other events are not passed on to the window object.
      return -2;
  }
}

HuxWindowObject* HuxGeometryManager::Duplicate() const { return new HuxGeometryManager(*this); }

int32_t HuxGeometryManager::Draw(HuxEventStruct&, int32_t code) { return code; }
int32_t HuxGeometryManager::ApplyRegion() { return 0; }

// Unnamed constraints would all open the stream of their class's name and
// overwrite one another: each gets a name of its own first.
void HuxGeometryManager::NameUnnamedConstraints() {
  // The names in use are gathered in a first pass, so that a generated name cannot match one that
  // stands further down the list.
  std::set<std::string> taken;
  for (HuxElement* e = first; e != nullptr; e = e->next)
    if (e->stringID != nullptr && e->stringID[0] != 0) taken.insert(e->stringID);
  int32_t next = 1;
  for (HuxElement* e = first; e != nullptr; e = e->next) {
    if (e->stringID != nullptr && e->stringID[0] != 0) continue;
    // Its own number when it has one no other name takes, else the first
    // free count.
    std::string name = "CONSTRAINT_" + std::to_string(e->numberID);
    // Three unnamed constraints numbered 5, 5 and 0 become CONSTRAINT_5, CONSTRAINT_1 and
    // CONSTRAINT_2, if those names are free.
    if (e->numberID == 0 || taken.count(name) != 0) {
      do name = "CONSTRAINT_" + std::to_string(next++);
      while (taken.count(name) != 0);
    }
    taken.insert(name);
    e->SetStringID(name.c_str());
  }
}

void HuxGeometryManager::WriteRecord(HuxFile&, HuxObjectPersistence& persistence) {
  NameUnnamedConstraints();
  // Writing stops at the first constraint that leaves an error in the persistence.
  for (HuxElement* e = first; e != nullptr && persistence.error == 0; e = e->next)
    static_cast<HuxConstraint*>(e)->Write(&persistence);
}

void HuxGeometryManager::ReadRecord(HuxFile&, HuxObjectPersistence& persistence) {
  HuxFileSystem* fileSystem = persistence.levels[persistence.level].fileSystem;
  if (fileSystem == nullptr) return;
  for (const HuxTaggedEntry& entry : HuxTaggedEntries(*fileSystem, false)) {
    // An entry whose class has no read function is passed over, and the remaining entries are
    // still read.
    HuxObjectReadFunction read = persistence.GetObjectReadFunction(0, entry.className.c_str());
    if (read == nullptr) continue;
    HuxElement* element = read(entry.name.c_str(), &persistence);
    // Add answers null for an object that is no constraint; nobody else would own it, so it is
    // deleted here.
    if (element != nullptr && Add(element) != element) delete element;
  }
}

void HuxGeometryManager::FinishReading(HuxObjectPersistence*) { ApplyFixedSettings(); }
