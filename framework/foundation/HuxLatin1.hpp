// Character classes and case mapping of ISO 8859-1, the framework's text code.
#pragma once

int IsLatin1Ascii(unsigned char c);
int IsLatin1Control(unsigned char c);
int IsLatin1Digit(unsigned char c);
int IsLatin1HexDigit(unsigned char c);
int IsLatin1Space(unsigned char c);
int IsLatin1Print(unsigned char c);
int IsLatin1Graph(unsigned char c);
int IsLatin1Upper(unsigned char c);
int IsLatin1Lower(unsigned char c);
int IsLatin1Alpha(unsigned char c);
int IsLatin1Alnum(unsigned char c);
int IsLatin1Punct(unsigned char c);
unsigned char ToLatin1Lower(unsigned char c);
unsigned char ToLatin1Upper(unsigned char c);
