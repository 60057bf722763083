/*
 * Composes, splits and reserves path names. Results are assembled apart from the caller's buffer
 * and reach it through a size-checked copy, so ChangeExtension and JoinPath may write over their
 * own input. MakeTempFileName builds its candidates with JoinPath and reserves one by creating the
 * file. TestFileAccess probes by really opening the file, and creates one only where reading
 * failed and the caller allows it.
 */
#include "foundation/HuxFileName.hpp"

#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/HuxStrings.hpp"
#include "foundation/HuxSystemCalls.hpp"
#include "foundation/HuxTextConversion.hpp"

namespace {
// Where the extension begins in the text (its "."), or npos when it has none.
size_t ExtensionStart(const std::string& name) {
  // The scan runs backwards and stops at the separator, so a dot in a directory name is no
  // extension: with "/" as separator, "a.b/c" has none. A leading dot does count: ".profile" is
  // all extension.
  char separator = DirectorySeparatorChar();
  for (size_t i = name.size(); i > 0; --i) {
    char c = name[i - 1];
    if (c == '.') return i - 1;
    if (c == separator) break;
  }
  return std::string::npos;
}

void ApplyExtension(std::string& name, const char* extension) {
  size_t dot = ExtensionStart(name);
  if (dot != std::string::npos) name.erase(dot);
  if (extension == nullptr) return;
  // The dot is supplied when neither side has one. "a..x" with "txt" is first cut to "a." and
  // becomes "a.txt". An empty extension is not the same as null: "a.txt" with "" becomes "a.".
  if (extension[0] != '.' && (name.empty() || name.back() != '.')) name += '.';
  name += extension;
}

bool Store(char* buffer, size_t size, const std::string& text) {
  return CopyStringChecked(buffer, size, text.c_str());
}

bool StorePart(char* buffer, size_t size, const char* text, size_t length) {
  // An output the caller did not ask for counts as success, so it cannot spoil the combined answer
  // of SplitPath.
  if (buffer == nullptr) return true;
  return Store(buffer, size, std::string(text, length));
}
}  // namespace

bool ChangeExtension(char* name, size_t size, const char* extension) {
  if (name == nullptr || size == 0) return false;
  std::string result(name);
  ApplyExtension(result, extension);
  return Store(name, size, result);
}

bool JoinPath(char* result, size_t size, const char* directory, const char* name,
              const char* extension) {
  if (result == nullptr || size == 0) return false;
  // This copy is what allows result to be the directory's own buffer.
  std::string path(directory != nullptr ? directory : "");
  if (!path.empty() && path.back() != DirectorySeparatorChar() && path.back() != ':')
    path += DirectorySeparatorChar();
  if (name != nullptr) path += name;
  // The null test belongs here, because ApplyExtension takes null as an order to strip: without
  // it, joining "a.txt" with no extension would lose ".txt".
  if (extension != nullptr) ApplyExtension(path, extension);
  return Store(result, size, path);
}

bool SplitPath(const char* fullName, char* directory, size_t directorySize, char* file,
               size_t fileSize, char* last, size_t lastSize, char* middle, size_t middleSize) {
  const char* text = fullName != nullptr ? fullName : "";
  size_t length = std::strlen(text);
  const char* separator = std::strrchr(text, DirectorySeparatorChar());
  size_t directoryEnd = 0;  // the directory is text[0, directoryEnd)
  size_t fileStart = 0;
  if (separator != nullptr) {
    directoryEnd = static_cast<size_t>(separator - text);
    fileStart = directoryEnd + 1;
    // The root keeps its separator: "/x" has the directory "/", "C:\x" "C:\".
    if (directoryEnd == 0 || text[directoryEnd - 1] == ':') directoryEnd = fileStart;
  } else if (const char* colon = std::strrchr(text, ':')) {
    // With no separator a drive prefix still splits off, and the colon stays with the directory:
    // "C:x" gives "C:" and "x".
    directoryEnd = fileStart = static_cast<size_t>(colon - text) + 1;
  }
  // Tildes are searched behind the directory, so one in a directory name splits nothing.
  const char* rest = text + fileStart;
  const char* firstTilde = std::strchr(rest, '~');
  const char* lastTilde = std::strrchr(rest, '~');
  const char* end = text + length;
  // "a~b~c" gives file "a", middle "~b" and last "~c". With one tilde both ends meet there: "a~b"
  // gives "a", an empty middle and "~b". With none, the file takes everything.
  const char* fileEnd = firstTilde != nullptr ? firstTilde : end;
  const char* middleEnd = lastTilde != nullptr ? lastTilde : end;
  // Later parts are still read from fullName after earlier ones are stored, so no output may
  // overlap it. Each call stands before "&& ok" so that one part that does not fit does not keep
  // the others from being stored.
  bool ok = StorePart(directory, directorySize, text, directoryEnd);
  ok = StorePart(file, fileSize, rest, static_cast<size_t>(fileEnd - rest)) && ok;
  ok = StorePart(middle, middleSize, fileEnd, static_cast<size_t>(middleEnd - fileEnd)) && ok;
  ok = StorePart(last, lastSize, middleEnd, static_cast<size_t>(end - middleEnd)) && ok;
  return ok;
}

bool MakeTempFileName(char* buffer, size_t size) {
  if (buffer == nullptr || size == 0) return false;
  // Enough tries to get past any leftovers, but never an endless loop.
  constexpr int attempts = 100000;
  std::string directory(buffer);
  char name[32];
  char path[HUX_SYSTEM_NAME_SIZE];
  for (int n = 0; n < attempts; ++n) {
    std::snprintf(name, sizeof name, "%s%d%s", "VTMP", n, ".$$$");
    if (!JoinPath(path, sizeof path, directory.c_str(), name, nullptr)) break;
    // 0 means the file was created here, a negative answer is a failure, and a positive one means
    // the name is taken, which moves on to the next number.
    int created = CreateNewFile(path);
    if (created == 0) {
      if (CopyStringChecked(buffer, size, path)) return true;
      RemoveFile(path);  // a name we cannot hand back must not stay reserved
      break;
    }
    if (created < 0) break;  // not a name clash: no other number will do better
  }
  // The buffer still holds the directory at this point; it is emptied so that a caller cannot take
  // that for a file name.
  buffer[0] = 0;
  return false;
}

bool TestFileAccess(const char* name, bool tryCreate) {
  if (std::FILE* stream = OpenStdioFile(name, "r")) {
    std::fclose(stream);
    return true;
  }
  if (!tryCreate) return false;
  // Only a file made here is removed again; an existing one keeps its data.
  int created = CreateNewFile(name);
  if (created == 0) {
    RemoveFile(name);
    return true;
  }
  if (created < 0) return false;
  // The file exists but could not be read. Append mode tests writing without emptying it, as "w"
  // would.
  std::FILE* stream = OpenStdioFile(name, "a");
  if (stream == nullptr) return false;
  std::fclose(stream);
  return true;
}
