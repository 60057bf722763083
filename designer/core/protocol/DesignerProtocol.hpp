// The steps of the designer-object protocol, shared by the mix-in's event
// operation (DesignerObject.cpp) and the object container: each acts on one
// designed object O, the event's target window, and its mix-in.
//
// Files: DesignerProtocolPaths.cpp (storage paths), DesignerProtocolMoves.cpp
// (moving and sizing the selection), DesignerProtocolApply.cpp (the snapshot
// around an apply, and the undo), DesignerProtocolStore.cpp (store, revert
// and the close question), DesignerProtocolDocument.cpp (the open
// document's entries and the browser's items).
#pragma once

#include <cstdint>
#include <string>

#include "foundation/HuxEvent.hpp"
#include "foundation/HuxRegion.hpp"

class DesignerObject;
class HuxBrowseItem;
class HuxWindowObject;

namespace DesignerProtocol {

// Texts compared as the storage compares names, null as the empty text.
bool SameText(const char* a, const char* b);
// The object is an object container (by its class name, as it answers).
bool IsContainer(HuxWindowObject* object);

// The designed object an event is addressed to (its target window).
HuxWindowObject* ObjectOf(const HuxEventStruct& event);
// The event as a copy addressed to the object.
HuxEventStruct AddressedTo(const HuxEventStruct& event, HuxWindowObject* object);

// The object's storage path ("~HuxDialogWindow~Dialog~GROUP1~OK"), or its
// parent's without its own name: the names up through its parents, a
// container's inner path and name standing in for the real ancestors, and
// the class directory in front.
std::string StoragePath(HuxWindowObject& object, bool full);
// The path as the object itself answers it (GetObjectPath), as a text of
// its own; the same as StoragePath without a main window.
std::string AskedPath(HuxWindowObject& object, bool full);
// D_GET_PATH and D_GET_PARENT_PATH into the carried buffer; a path that
// does not fit leaves it empty.
int32_t AnswerPath(HuxWindowObject& object, HuxEventStruct& event);

// D_MOVE_* and D_SIZE_* on the main window's selection.
void MoveSelection(int32_t code);

// The apply's snapshot, the re-attachment after it, and the undo.
void Snapshot(DesignerObject& mixin, HuxWindowObject& object);
void Applied(DesignerObject& mixin, HuxWindowObject& object);
void Restore(DesignerObject& mixin, HuxWindowObject& object, HuxEventStruct& event);

// Another object of the same parent directory in memory holds the name: a
// child or support object of the object's parent (the one it was taken
// from while an apply has it detached), or for a top-level object another
// designed window of its class directory. The mix-in may be null.
bool NameTakenInMemory(const DesignerObject* mixin, HuxWindowObject& object, const char* name);

// Store into and revert from the open document, and the close question.
void Store(DesignerObject& mixin, HuxWindowObject& object);
void Revert(DesignerObject& mixin, HuxWindowObject& object);
int32_t QueryClose(HuxWindowObject& object);

// The open document: true when there is one, asking for a new one first
// when none is open.
bool HaveDocument();
// Makes the directory the document's current one; a missing top-level
// class directory is made when asked. False when it cannot be entered.
bool EnterDirectory(const std::string& path, bool makeMissing);
// Writes the object into its place: its parent's directory (made for a
// top-level object), its old sub-objects removed first. False when nothing
// was written whole.
bool StoreEntry(HuxWindowObject& object);
// The same at a parent path given ("~HuxWindow~MAIN"), for an object that
// is not in its place (an editor's copy).
bool StoreEntryAt(const std::string& parent, HuxWindowObject& object);
// Puts the backup copy (owned; null: none) of the object back into the
// document at the directory: renamed and re-tagged as the copy was, given
// the region when one is passed, or removed when there is no copy. The
// browser item of the object's path follows.
void RevertEntry(const std::string& directory, HuxWindowObject& object, HuxWindowObject* backup,
                 const HuxRegionStruct* region);
// The browser's item of the path, or null.
HuxBrowseItem* FindItem(const std::string& path);
// The item (may be null) shows the name (null: unchanged) and class name
// (null: unchanged).
void ShowItemAs(HuxBrowseItem* item, const char* name, const char* className);

}  // namespace DesignerProtocol
