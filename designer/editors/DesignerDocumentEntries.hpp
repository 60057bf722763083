// What the window and button rows take from the open document: a choice
// list filled with the names stored under one of its class directories
// (the Bitmap name and Minimize icon rows), and a picture read by its name.
//
// A choice is a flat button of 30 by 1 cells, left justified; the list
// sorts its choices by their texts, and "<none>" is always one of them.
#pragma once

#include <cstdint>

class HuxBitmapData;
class HuxButton;
class HuxComboBox;
class HuxData;
class HuxIconData;
struct HuxEventStruct;

// The row's choice list a P_PREPARE_EDITOR event carries as its target;
// null when the editor is no choice list.
HuxComboBox* ChoiceEditorOf(const HuxEventStruct& event);

// The list sorted and emptied, then given "<none>" (not bordered).
void StartChoices(HuxComboBox& list);
// A choice of the text at the end (automatic size off); the list owns it.
HuxButton* AddChoice(HuxComboBox& list, const char* text);
// A choice for each entry of the open document's class directory ("~" and
// then that directory); nothing more without a document or the directory.
// The storage stays in that directory.
void AddEntryChoices(HuxComboBox& list, const char* classDirectory);

// Whether the data object is the one of that name (a row set to the name
// the object shows already reads nothing).
bool IsNamed(const HuxData* data, const char* name);

// The picture of that name in the open document, a new data object the
// caller owns; null after a beep when there is no document or the name
// cannot be read (the caller keeps what it shows).
HuxBitmapData* ReadDocumentBitmap(const char* name);
HuxIconData* ReadDocumentIcon(const char* name);
