// The rules of an edit mask, one mask character per position: what a
// position accepts and stores, and the two ways between the shown text (the
// delete text with the entered characters at the input positions) and the
// compressed text (the entered characters alone).
//
//   "a" a letter or a space character, as typed    "A" the same, upper case
//   "N" a digit 0-9                                "c" a letter, digit or space
//   "C" the same, upper case                       "x" printable ASCII (32-126)
//   "X" a character whose upper case is printable ASCII, stored upper case
//   "L" a literal: only the delete text's own character there
//
// Any other mask character, and a position at or past the mask's end,
// accepts nothing.
#pragma once

#include <cstdint>
#include <string>

constexpr char HUX_MASK_LITERAL = 'L';

// The character to store at the position, or 0 when the mask refuses it.
char HuxCheckMaskCharacter(const char* mask, const char* deleteText, char character, int32_t position);

// True for a literal position of the mask.
bool HuxIsMaskLiteral(const char* mask, int32_t position);

// The delete text with the compressed characters placed at the input
// positions in order. A character the mask refuses is offered to the next
// input position, so from the first refused one on nothing more is placed.
std::string HuxExpandMask(const char* mask, const char* deleteText, const char* compressed);

// The characters the shown text holds at the input positions. A position
// that still shows the delete text's character is empty and adds nothing,
// so a mask that accepts the blank character keeps its value over reads.
std::string HuxCompressMask(const char* mask, const char* deleteText, const char* shown);
