// vdecrypt: marks and scrambles files, or checks the mark and unscrambles
// them. Every failure prints its message and ends the run with exit code 1.
#include "file_search.hpp"
#include "path_names.hpp"
#include "same_file.hpp"
#include "scramble.hpp"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

int ReportTooLong(const char* name) {
    std::printf("Error: file name too long: %s.\n", name);
    return 1;
}

// Scrambles or unscrambles one match of the source pattern into the
// destination; 0 when done, 1 after an error message.
int ProcessMatch(const FileSearch& match, const char* pattern, const char* destination,
                 bool encrypt) {
    // The flag picks the whole format string, so both forms must keep the single %s for the name.
    std::printf(encrypt ? "Encrypting %s:\n" : "Decrypting %s:\n", match.name);

    char sourcePath[kPathBufferSize];
    if (!JoinPath(sourcePath, sizeof sourcePath, pattern, match.name)) {
        // JoinPath leaves the buffer empty on failure, so the message is built from the two parts;
        // the precision prints only the directory part of the pattern.
        std::printf("Error: file name too long: %.*s%s.\n",
                    static_cast<int>(DirectoryPartLength(pattern)), pattern, match.name);
        return 1;
    }
    FILE* source = std::fopen(sourcePath, "rb");
    if (source == nullptr) {
        std::printf("Error opening file: %s. \n\n", match.name);
        return 1;
    }

    bool marked = false;
    // This also moves the source just past the marker, where UnscrambleFile must start;
    // ScrambleFile rewinds by itself.
    if (!ReadMarker(source, &marked)) {
        std::printf("Error reading file: %s. \n\n", match.name);
        std::fclose(source);
        return 1;
    }
    // Equality covers both refusals: a marked file when encrypting, an unmarked one when
    // decrypting.
    if (marked == encrypt) {
        std::fputs(encrypt ? "Error: file already encrypted.\n" : "Error: not an encrypted file.\n",
                   stdout);
        std::fclose(source);
        return 1;
    }

    // Opening the source itself for writing would empty it before it is read.
    if (IsSameFile(sourcePath, destination)) {
        std::printf("Error: destination is the source file: %s.\n", destination);
        std::fclose(source);
        return 1;
    }
    FILE* output = std::fopen(destination, "wb");
    if (output == nullptr) {
        std::printf("Error opening file: %s. \n\n", destination);
        std::fclose(source);
        return 1;
    }

    // The seed is the low byte of the size, so 1000 bytes give 232. It is stored in the output, so
    // decrypting needs no size.
    ChainResult result = encrypt
        ? ScrambleFile(source, output, static_cast<uint8_t>(match.size % 256))
        : UnscrambleFile(source, output);
    // Both files are closed before the result is looked at, so the error returns below leak
    // nothing.
    bool closed = std::fclose(output) == 0;  // flushes: a full disk shows here
    std::fclose(source);
    if (result == ChainResult::ReadFailed) {
        std::printf("Error reading file: %s. \n\n", match.name);
        return 1;
    }
    if (result == ChainResult::WriteFailed || !closed) {
        std::printf("Error writing file: %s. \n\n", destination);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("Usage: vdecrypt [-option] <source file> <dest file>\n");
        std::printf("options: -e = encrypt\n");
        return 0;
    }

    bool encrypt = false;
    int next = 1;
    // Options end at the first argument without a dash, so -e after the source name has no effect.
    // Other dashed arguments are skipped silently.
    for (; next < argc && argv[next][0] == '-'; ++next)
        if (std::strcmp(argv[next], "-e") == 0) encrypt = true;
    if (next >= argc) {
        std::printf("Error: No files specified.\n");
        return 1;
    }

    char pattern[kPathBufferSize];
    char destination[kPathBufferSize] = "";
    if (!CopyPath(pattern, sizeof pattern, argv[next])) return ReportTooLong(argv[next]);
    ++next;
    if (next < argc && !CopyPath(destination, sizeof destination, argv[next]))
        return ReportTooLong(argv[next]);

    FileSearch search;
    int status = 0;
    // The search fills in every field even when it fails, so EndFileSearch can run on each path
    // out of the loop.
    int found = BeginFileSearch(pattern, &search);
    while (found == 0) {
        // The match's name lives only until the next search call, so the file is finished before
        // moving on. The first failure stops the run and becomes the exit code.
        status = ProcessMatch(search, pattern, destination, encrypt);
        if (status != 0) break;
        found = ContinueFileSearch(&search);
    }
    EndFileSearch(&search);
    return status;
}
