/*
 * Replaces a set of files in two passes. WriteAll first has Prepare save each target's old bytes
 * in memory and write the new text to a temporary file in the target's directory, then swaps the
 * temporaries in one by one. The prepared list matches the sources index for index, and an empty
 * tempPath marks a temporary that is already used, so Discard leaves it alone.
 */
#include "core/codegen/HuxSourceWriter.hpp"

#include <cstdio>

#include "core/codegen/HuxAsciiFile.hpp"
#include "foundation/HuxFileName.hpp"
#include "foundation/HuxStrings.hpp"
#include "foundation/HuxSystemCalls.hpp"

namespace {

// The directory part of the path, separator included; empty for a bare name.
std::string DirectoryOf(const std::string& path) {
  const size_t last = path.find_last_of("\\/:");
  return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

// A missing file is a success with existed false and no bytes, which keeps it apart from an
// existing empty one; false means a file is there but could not be read.
bool ReadBytes(const std::string& path, bool& existed, std::string& bytes) {
  existed = HuxNameExists(path.c_str());
  bytes.clear();
  if (!existed) return true;
  std::FILE* stream = OpenStdioFile(path.c_str(), "rb");
  if (stream == nullptr) return false;
  // In large pieces straight into the bytes: a generated source may be
  // hundreds of kilobytes.
  constexpr size_t piece = 65536;
  for (;;) {
    const size_t at = bytes.size();
    bytes.resize(at + piece);
    // Only a short count ends the loop: 70000 bytes arrive as 65536 and 4464, while a file of
    // exactly 65536 needs one more read, which gets 0.
    const size_t got = std::fread(&bytes[at], 1, piece, stream);
    bytes.resize(at + got);
    if (got < piece) break;
  }
  const bool ok = std::ferror(stream) == 0;
  return HuxCloseStdioFile(stream) == 0 && ok;
}

// The bytes, as they are, in the path's place (through a file beside it).
bool PutBack(const std::string& path, const std::string& bytes) {
  char temp[HUX_SYSTEM_NAME_SIZE];
  if (!CopyStringChecked(temp, sizeof temp, DirectoryOf(path).c_str()) || !MakeTempFileName(temp, sizeof temp))
    return false;
  std::FILE* stream = OpenStdioFile(temp, "wb");
  bool ok = stream != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
  if (stream != nullptr) {
    // Flushing and closing stand left of the && so that they run even after a failed write.
    ok = FlushFileToDisk(stream) == 0 && ok;
    ok = HuxCloseStdioFile(stream) == 0 && ok;
  }
  if (ok && HuxReplaceFile(temp, path.c_str()) == 0) return true;
  RemoveFile(temp);
  return false;
}

}  // namespace

bool HuxSourceWriter::Prepare(const Source& source, Prepared& prepared) {
  if (!ReadBytes(source.path, prepared.existed, prepared.oldBytes)) return false;
  char temp[HUX_SYSTEM_NAME_SIZE];
  if (!CopyStringChecked(temp, sizeof temp, DirectoryOf(source.path).c_str()) ||
      !MakeTempFileName(temp, sizeof temp))
    return false;
  // Recorded before the file is opened, so that Discard removes it whichever later step fails.
  prepared.tempPath = temp;
  HuxAsciiFile file(temp);
  if (file.error != 0 || file.stream == nullptr) return false;
  file.WriteData(source.text.c_str(), 0);
  bool ok = file.error == 0 && std::ferror(file.stream) == 0;
  ok = FlushFileToDisk(file.stream) == 0 && ok;
  ok = HuxCloseStdioFile(file.stream) == 0 && ok;
  file.stream = nullptr;
  return ok;
}

void HuxSourceWriter::Discard(std::vector<Prepared>& prepared) {
  for (const Prepared& p : prepared)
    if (!p.tempPath.empty()) RemoveFile(p.tempPath.c_str());
  prepared.clear();
}

bool HuxSourceWriter::WriteAll(const std::vector<Source>& sources) {
  failedPath.clear();
  std::vector<Prepared> prepared;
  for (const Source& source : sources) {
    prepared.emplace_back();
    if (!Prepare(source, prepared.back())) {
      failedPath = source.path;
      Discard(prepared);
      return false;
    }
  }
  for (size_t i = 0; i < sources.size(); ++i) {
    if (HuxReplaceFile(prepared[i].tempPath.c_str(), sources[i].path.c_str()) == 0) {
      prepared[i].tempPath.clear();
      continue;
    }
    failedPath = sources[i].path;
    // With three sources and a failure at index 1, target 0 gets its old bytes back, or is removed
    // if it was new, and Discard deletes temporaries 1 and 2.
    for (size_t j = 0; j < i; ++j) {
      if (prepared[j].existed)
        PutBack(sources[j].path, prepared[j].oldBytes);
      else
        RemoveFile(sources[j].path.c_str());
    }
    Discard(prepared);
    return false;
  }
  return true;
}
