// The storage the designer keeps its documents and its backup store in: the
// framework's storage with two directory operations of its own. Both leave
// the current directory where it was.
#pragma once

#include <cstdint>

#include "foundation/HuxStorage.hpp"

class HuxDesignerStorage : public HuxStorage {
 public:
  HuxDesignerStorage(const char* fileName, int16_t openFlags) : HuxStorage(fileName, openFlags) {}
  ~HuxDesignerStorage() override;

  // Makes every missing directory along the "~"-separated path, from the
  // root when it begins with "~", else from the current directory. Nothing
  // for a null or empty path. False when a name could not be entered or
  // made (a stream of that name, say); the directories made before stay.
  bool MakePath(const char* path);
  // Removes every sub-directory of the directory at the path with all it
  // holds; its streams stay. A sub-directory that holds the current
  // directory stays too. Nothing when the path does not resolve.
  void ClearDirectory(const char* path);
  // Removes the directory of that name in the current directory with all it
  // holds; a stream of the name is left alone. False when there is none.
  bool RemoveSubdirectory(const char* name);
};
