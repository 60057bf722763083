// The scrambled-file format: the marker, one seed byte (the source's size
// modulo 256), then the source bytes chained by exclusive-or.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr size_t kMarkerSize = 25;
// "This file is vencrypted." and the DOS end-of-file byte 0x1A.
extern const uint8_t kMarker[kMarkerSize];

enum class ChainResult { Done, ReadFailed, WriteFailed };

// Reads up to the marker's length from the source; *marked is true only when
// all of it was there and equal to the marker. False on a read error.
bool ReadMarker(FILE* source, bool* marked);

// Writes the marker, the seed and the chained bytes of the whole source
// (read again from its start).
ChainResult ScrambleFile(FILE* source, FILE* destination, uint8_t seed);

// Reads the seed and undoes the chain on the rest of the source, which must
// be positioned just after the marker.
ChainResult UnscrambleFile(FILE* source, FILE* destination);
