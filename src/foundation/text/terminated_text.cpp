/*
 * Copies, measures, trims and allocates texts in plain character buffers. The bounded copies for
 * both widths end in CopyBounded, which writes a terminator whenever the capacity is above 0,
 * while nCopieVersTampon copies a number of units as they are. The allocating functions hand out
 * owning pointers to memory that starts zero-filled, or null.
 */
#include "foundation/text/terminated_text.h"

#include <algorithm>
#include <new>

#include "foundation/text/ascii.h"
#include "foundation/text/encoding.h"

namespace kz {
namespace {

template <class Char>
int CopyBounded(Char* destination, int capacity, std::basic_string_view<Char> source) {
  if (capacity <= 0) return 0;
  // One place is kept for the terminator: capacity 4 takes "abc" of "abcdef" and answers 3.
  source = source.substr(0, capacity - 1);
  source = source.substr(0, source.find(Char()));
  std::char_traits<Char>::move(destination, source.data(), source.size());
  destination[source.size()] = Char();
  return static_cast<int>(source.size());
}

template <class Char>
std::unique_ptr<Char[]> AllocateText(int64_t length) {
  // The 64-bit length keeps the + 1 from overflowing an int. The () fills the array with zeros, so
  // Duplicate need not copy a terminator.
  return std::unique_ptr<Char[]>(length < 0 ? nullptr : new (std::nothrow) Char[length + 1]());
}

template <class Char>
std::unique_ptr<Char[]> Duplicate(const Char* text, int length) {
  if (!text) return nullptr;
  const BasicTextView<Char> source(text, length);
  auto copy = AllocateText<Char>(source.size());
  if (copy) source.copy(copy.get(), source.size());
  return copy;
}

bool IsWhiteSpace(char16_t c) {
  constexpr std::u16string_view kOtherSpaces = u"\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  return ascii::IsSpace(c) || (c >= u'\u2000' && c <= u'\u200A') || kOtherSpaces.find(c) != kOtherSpaces.npos;
}

}  // namespace

int nCopieTexteBorne(char16_t* destination, int capacity, TextView source, int max_length) {
  return CopyBounded(destination, capacity, source.substr(0, max_length < 0 ? source.size() : max_length));
}

int nCopieTexteAnsiBorne(char* destination, int capacity, AnsiView source) {
  return CopyBounded<char>(destination, capacity, source);
}

int nAjouteTexteBorne(char16_t* destination, int capacity, TextView source) {
  const int length = nLongueurBornee(destination, capacity);
  // With no zero within `capacity` the room left is 0 and nothing is written. The answer counts
  // just the units added.
  return nCopieTexteBorne(destination + length, capacity - length, source);
}

int nLongueurBornee(const char16_t* text, int limit) {
  int length = 0;
  while (text && length < limit && text[length] != u'\0') ++length;
  return length;
}

int nCopieVersTampon(const char16_t* source, int length, char16_t* destination, int capacity) {
  if (!source) return 0;
  // A whole text includes its terminator, so "abc" counts 4. A cut copy may end without one:
  // capacity 2 gets "ab" alone.
  length = length == kWholeText ? static_cast<int>(TextView(source).size()) + 1 : std::max(length, 0);
  if (capacity <= 0) return length;
  length = std::min(length, capacity);
  std::char_traits<char16_t>::move(destination, source, length);
  return length;
}

bool bCopieCaractere(char16_t* destination, char16_t character) {
  *destination = character;
  return true;
}

void SupprimeBlancsFin(char16_t* text) {
  // Each trailing blank is overwritten by a zero, so an all-blank text ends up empty.
  for (size_t length = TextView(text).size(); length > 0 && IsWhiteSpace(text[length - 1]);) text[--length] = u'\0';
}

void CompleteParZeros(char16_t* text) {
  constexpr int kPaddedLength = 7;
  // "42" becomes "4200000". The buffer must hold 8 units, however short the text is.
  std::fill(text + nLongueurBornee(text, kPaddedLength), text + kPaddedLength, u'0');
  text[kPaddedLength] = u'\0';
}

HeapText pszAlloueTexte(int length) { return AllocateText<char16_t>(length); }
HeapAnsiText pszAlloueTexteAnsi(int length) { return AllocateText<char>(length); }
HeapText pszDupliqueTexte(const char16_t* text) { return Duplicate(text, kWholeText); }
HeapAnsiText pszDupliqueTexteAnsi(const char* text) { return Duplicate(text, kWholeText); }
HeapText pszDupliqueTexteN(const char16_t* text, int length) { return Duplicate(text, length); }
HeapAnsiText pszDupliqueTexteAnsiN(const char* text, int length) { return Duplicate(text, length); }

HeapText pszMultiOctetVersUnicode(const char* text, int length, uint32_t code_page) {
  // A failed decode gives an empty text, so null is left for a failed allocation.
  const std::u16string decoded = DecodeCodePage({text, length}, code_page).value_or(u"");
  return Duplicate(decoded.c_str(), static_cast<int>(decoded.size()));
}

}  // namespace kz
