// Calls that hand names to the operating system. Names go in as ISO 8859-1
// and are converted to the local code set in buffers of
// HUX_SYSTEM_NAME_SIZE bytes; a name that does not fit is refused, never cut.
//
// The calls that open, create, rename, link, remove, sync, close and write
// files can be made to fail one at a time (HuxFailCall), so that tests can
// show that every failure on the way is handled.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

constexpr size_t HUX_SYSTEM_NAME_SIZE = 256;

// A name converted to the local code set for a system call; ok is false (and
// the text empty) when the name is null or does not fit.
struct HuxLocalName {
  char text[HUX_SYSTEM_NAME_SIZE];
  bool ok;
  explicit HuxLocalName(const char* name);
};

// The platform's stream open; the stream or null.
std::FILE* OpenStdioFile(const char* name, const char* mode);
// Closes the stream (always); 0, or -1 when the close reported a failure.
int HuxCloseStdioFile(std::FILE* stream);
// 0 on success, -1 on failure.
int ChangeCurrentDirectory(const char* path);
// Never replaces: fails when anything of newName exists.
int RenameFile(const char* oldName, const char* newName);
// Puts the file in newName's place in one step, replacing what is there, so
// that the name always holds the one or the other (a storage's data file).
int HuxReplaceFile(const char* oldName, const char* newName);
int RemoveFile(const char* name);
// Gives the existing file a second name (a hard link); fails when newName
// exists or the file system has no links.
int LinkFile(const char* existing, const char* newName);
// Flushes the stream and has the system put its bytes on the disk, so that a
// file that replaces another is complete even after a crash.
int FlushFileToDisk(std::FILE* stream);
// Creates the file only when nothing of that name exists (a link counts as
// existing): 0 created, 1 the name exists already, -1 any other failure.
int CreateNewFile(const char* name);
// Whether anything has the name: a file, a directory or a link, even one
// that cannot be opened.
bool HuxNameExists(const char* name);
// The current directory in a buffer of size bytes; the buffer, or null (and
// the buffer emptied) when it cannot be read or does not fit.
char* QueryCurrentDirectory(char* buffer, size_t size);
// A name for a temporary file, reserved by creating that file empty so that
// no one else can take it. Into the buffer of size bytes, or into a static
// buffer of HUX_SYSTEM_NAME_SIZE bytes when the buffer is null; answers that
// buffer, or null on failure.
char* MakeSystemTempName(char* buffer, size_t size);
// The value of the environment variable in a static buffer of
// HUX_SYSTEM_NAME_SIZE bytes (valid until the next call), or null when it is
// not set or its value does not fit.
const char* ReadEnvironment(const char* name);
// The whole value of the environment variable, however long; false (and the
// value empty) when it is not set.
bool HuxReadWholeEnvironment(const char* name, std::string& value);

// Fault injection, for tests. With n > 0 the nth call from now of
// OpenStdioFile, HuxCloseStdioFile, CreateNewFile, RenameFile,
// HuxReplaceFile, LinkFile, RemoveFile, FlushFileToDisk or the writes of a
// HuxDiskFile fails as a failure of the system would show (a stream given to
// HuxCloseStdioFile is closed all the same); 0 switches it off. Off unless a
// test sets it; then each of those calls costs one test of a counter.
void HuxFailCall(int n);
// Whether the call chosen with HuxFailCall has failed since.
bool HuxCallFailed();
// Counts one of those calls: true when it is the one that is to fail.
bool HuxInjectedFailure();
