/*
 * Fills byte strings from text or raw bytes on top of SharedString, whose buffer several strings
 * may share. Code that writes into the buffer therefore first gets one of its own, and the raw
 * byte methods here set the length in the header themselves.
 */
#include "foundation/text/byte_string.h"

#include <algorithm>

#include "foundation/text/encoding.h"
#include "foundation/text/text_service.h"

namespace kz {

CXChaineAnsi& CXChaineAnsi::Affecte(AnsiView text) {
  nAffecte(text);
  return *this;
}

int CXChaineAnsi::AssignUtf8(TextView text, int extra) {
  const CXChaineAnsi old = std::move(*this);  // The text may lie in it.
  if (text.empty()) return 0;
  if (const int code = Allocate(Utf8Length(text) + std::max(extra, 0) + 1, {})) return code;
  Terminate(EncodeUtf8(text, buffer()));
  return 0;
}

// Maps in place; the cap on the answer keeps the text from growing.
void CXChaineAnsi::Minuscules() {
  const int length = nLongueur();
  if (length == 0 || MakeWritable(length) != 0) return;
  const int mapped = gpiServiceTexte->MapAnsi(kFrenchLocale, kMapLowerCase, buffer(), length + 1, buffer(), length);
  FixeLongueur(std::min(mapped, length));
}

// A negative count changes nothing.
int CXChaineAnsi::nAffecteOctets(const void* bytes, int count) {
  return count < 0 ? kStringTooLong : AssignUnits(AnsiView(static_cast<const char*>(bytes), count));
}

int CXChaineAnsi::nAjouteOctets(const void* bytes, int count) {
  return count < 0 ? kStringTooLong : AppendUnits(AnsiView(static_cast<const char*>(bytes), count));
}

int CXChaineAnsi::nFixeTailleOctets(int size) {
  if (const int code = _nPrepareOctets(size)) return code;
  if (buffer()) Header().length = size;
  return 0;
}

int CXChaineAnsi::_nAlloueOctets(int capacity, const void* source, int count) {
  // With a capacity of 8, a count of 12 becomes 8 and one of -1 becomes 0.
  count = std::max(std::min(count, capacity), 0);
  if (const int code = Allocate(capacity, AnsiView(static_cast<const char*>(source), count))) return code;
  if (buffer()) Header().length = count;
  return 0;
}

// Other holders of a shared buffer keep it; this string goes on with a copy.
int CXChaineAnsi::_nPrepareOctets(int capacity) {
  return IsShared() ? Allocate(capacity, view()) : MakeWritable(capacity);
}

}  // namespace kz
