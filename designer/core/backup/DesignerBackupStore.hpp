// The backup and undo copies of designed objects in the designer's store.
// The copy of an object whose document path is ~C~N1~...~Nk lies at
// ~ROOT~C~N1~...~Nk, ROOT being "BACKUP" or "UNDO", written as in the
// document (level type 2, in its parent's directory) through the store's
// persistence; a later copy replaces the earlier one.
//
// Every name on the way, the object's own included, is one entry's name: a
// path with an empty name, ".", ".." or a name holding "~" is never used,
// and a copy is found by comparing names exactly, never by a pattern.
#pragma once

class HuxDesignerPersistence;
class HuxDesignerStorage;
class HuxWindowObject;

// Writes the object's copy under root at its parent's path (the path of the
// object's parent directory in the document, "~" first or not). The
// persistence must be over the storage. Nothing for a null storage,
// persistence or object, or an object without a name.
void StoreDesignerCopy(HuxDesignerStorage* storage, HuxDesignerPersistence* persistence,
                       const char* root, const char* parentPath, HuxWindowObject* object);

// A new object read from the copy of the object whose document path is
// given; the caller owns it. Null when there is no copy, its class has no
// read function (the persistence resolves derived class names), or the
// storage or persistence is null.
HuxWindowObject* ReadDesignerCopy(HuxDesignerStorage* storage, HuxDesignerPersistence* persistence,
                                  const char* root, const char* path);
