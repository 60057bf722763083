/*
 * Marks and scrambles a stream, or reverses it, one byte at a time. Each output byte is the
 * running exclusive-or of the seed and all source bytes so far, so neighbouring scrambled bytes
 * are enough to recover a source byte.
 */
#include "scramble.hpp"

#include <cstring>

const uint8_t kMarker[kMarkerSize] = {'T', 'h', 'i', 's', ' ', 'f', 'i', 'l', 'e', ' ',
                                      'i', 's', ' ', 'v', 'e', 'n', 'c', 'r', 'y', 'p',
                                      't', 'e', 'd', '.', 0x1A};

bool ReadMarker(FILE* source, bool* marked) {
    uint8_t head[kMarkerSize];
    // A file shorter than the marker is a valid unmarked file, not an error.
    size_t count = std::fread(head, 1, kMarkerSize, source);
    if (std::ferror(source)) return false;
    *marked = count == kMarkerSize && std::memcmp(head, kMarker, kMarkerSize) == 0;
    return true;
}

ChainResult ScrambleFile(FILE* source, FILE* destination, uint8_t seed) {
    // ReadMarker has already consumed the start of the source.
    if (std::fseek(source, 0, SEEK_SET) != 0) return ChainResult::ReadFailed;
    if (std::fwrite(kMarker, 1, kMarkerSize, destination) != kMarkerSize ||
        std::putc(seed, destination) == EOF)
        return ChainResult::WriteFailed;
    uint8_t chain = seed;
    int c;
    while ((c = std::getc(source)) != EOF) {
        // With seed 03, source bytes 61 62 63 (hex) become 62 00 63.
        chain = static_cast<uint8_t>(chain ^ c);
        if (std::putc(chain, destination) == EOF) return ChainResult::WriteFailed;
    }
    return std::ferror(source) ? ChainResult::ReadFailed : ChainResult::Done;
}

ChainResult UnscrambleFile(FILE* source, FILE* destination) {
    int c = std::getc(source);
    if (c == EOF)  // nothing after the marker: an empty file
        return std::ferror(source) ? ChainResult::ReadFailed : ChainResult::Done;
    uint8_t previous = static_cast<uint8_t>(c);
    while ((c = std::getc(source)) != EOF) {
        // The reverse: 62^03, 00^62 and 63^00 give 61 62 63. The scrambled byte, not the result,
        // is carried forward.
        if (std::putc(static_cast<uint8_t>(c ^ previous), destination) == EOF)
            return ChainResult::WriteFailed;
        previous = static_cast<uint8_t>(c);
    }
    return std::ferror(source) ? ChainResult::ReadFailed : ChainResult::Done;
}
