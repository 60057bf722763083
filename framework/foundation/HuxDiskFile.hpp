// A file of the platform's file system, on a C stream.
#pragma once

#include <cstdio>

#include "foundation/HuxFile.hpp"

class HuxDiskFile : public HuxFile {
 public:
  char* pathName = nullptr;        // the full name, owned; null when none was given
  std::FILE* stream = nullptr;

  // Opens the name in the mode: 8 "a+", else 4 "w+", else 2 "r+", else "r",
  // with "b" for 0x20 or "t" for 0x40. A bare name that does not open for
  // reading is looked for in the search path; a name opened for writing is
  // never looked for there. error 2 without a name, 14 when nothing opened.
  HuxDiskFile(const char* name, uint16_t mode);
  ~HuxDiskFile() override;

  int32_t GetLength() override;
  int32_t Seek(int32_t offset, int32_t origin) override;
  int32_t Tell() override;
  int32_t ReadData(void* buffer, int32_t size) override;
  int32_t WriteData(const void* buffer, int32_t size) override;

 private:
  // A stream that was written must be positioned before it is read, and the
  // other way round; these remember the last transfer to do it.
  enum class Transfer { none, read, write };
  Transfer lastTransfer = Transfer::none;
  void Prepare(Transfer next);

  void OpenFromSearchPath(const char* name, const char* modeText);
};
