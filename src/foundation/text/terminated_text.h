#pragma once

#include <cstdint>
#include <memory>

#include "foundation/text/text_view.h"

// Zero-terminated texts in a caller's buffer or on the module's heap.
namespace kz {

// These copy what fits before a terminator, which they always write unless the capacity is 0, and answer the count of
// characters copied.
int nCopieTexteBorne(char16_t* destination, int capacity, TextView source, int max_length = kWholeText);
int nCopieTexteAnsiBorne(char* destination, int capacity, AnsiView source);
int nAjouteTexteBorne(char16_t* destination, int capacity, TextView source);

// The characters before the zero, of which at most `limit` are read.
int nLongueurBornee(const char16_t* text, int limit);
// Copies what fits of `length` characters, adds no terminator, and answers the count. A length of kWholeText counts the
// source's own terminator. With a capacity of 0, answers the length.
int nCopieVersTampon(const char16_t* source, int length, char16_t* destination, int capacity);
bool bCopieCaractere(char16_t* destination, char16_t character);

// Cuts the white space at the end.
void SupprimeBlancsFin(char16_t* text);
// Pads with '0', or cuts, to 7 characters, in a buffer of at least 8.
void CompleteParZeros(char16_t* text);

// A terminated text on the heap. The functions that make one answer null for a null source or when memory is short.
using HeapText = std::unique_ptr<char16_t[]>;
using HeapAnsiText = std::unique_ptr<char[]>;

// Zeroed room for `length` characters and a terminator.
HeapText pszAlloueTexte(int length);
HeapAnsiText pszAlloueTexteAnsi(int length);
HeapText pszDupliqueTexte(const char16_t* text);
HeapAnsiText pszDupliqueTexteAnsi(const char* text);
HeapText pszDupliqueTexteN(const char16_t* text, int length);
HeapAnsiText pszDupliqueTexteAnsiN(const char* text, int length);
// An unknown code page gives the empty text.
HeapText pszMultiOctetVersUnicode(const char* text, int length, uint32_t code_page);

// Free a heap text that was released from its owner, to be kept in a record that the VM lays out.
template <class Char>
void LibereTexte(const Char* text) {
  std::default_delete<const Char[]>()(text);
}
template <class Char>
void LibereTexteSiPresent(const Char* text) {
  if (text) LibereTexte(text);
}

}  // namespace kz
