/*
 * Builds and edits UTF-16 text inside the buffers of SharedString. Operations that write a text
 * from scratch allocate its full size, fill buffer() and then set the length, because Allocate
 * with no units leaves a length of 0 and no terminator. Insertion and removal go through
 * MakeWritable first, so that other holders of the buffer keep their text. Sources that may lie in
 * the string itself are kept alive or copied out until they have been read.
 */
#include "foundation/text/string.h"

#include <algorithm>
#include <bit>

#include "foundation/text/editing.h"
#include "foundation/text/encoding.h"
#include "foundation/text/numbers.h"
#include "foundation/text/text_service.h"

namespace kz {

CXChaine& CXChaine::Affecte(TextView text) {
  nAffecte(text);
  return *this;
}

int CXChaine::nAffecteUTF8(AnsiView utf8) { return AssignDecoded(utf8, 0, kCodePageUtf8); }

int CXChaine::nAffecteMultiOctet(const char* bytes, int count, int extra, uint32_t code_page) {
  return AssignDecoded({bytes, count}, extra, code_page);
}

int CXChaine::AssignDecoded(AnsiView bytes, int extra, uint32_t code_page) {
  const CXChaine old = std::move(*this);  // The bytes may lie in it.
  if (bytes.empty()) return 0;
  if (code_page != kCodePageUtf8 && code_page != kCodePage1252) return kStringNotConverted;
  const size_t length = code_page == kCodePageUtf8 ? Utf16Length(bytes) : bytes.size();
  // The string is empty since the move and stays so on each early return. A negative `extra`
  // counts as 0: three Windows-1252 bytes with -5 ask for 3 + 0 + 1 = 4 units.
  if (const int code = Allocate(length + std::max(extra, 0) + 1, {})) return code;
  if (code_page == kCodePageUtf8) {
    DecodeUtf8(bytes, buffer());
  } else {
    std::transform(bytes.begin(), bytes.end(), buffer(), nCaractere1252);
  }
  Terminate(length);
  return 0;
}

int CXChaine::nConcateneTextes(std::span<const TextView> texts) {
  const CXChaine old = std::move(*this);  // The texts may lie in it.
  if (const int code = Allocate(nLongueurTotaleTextes(texts), {})) return code;
  _ConcateneDans(texts, 0);
  return 0;
}

void CXChaine::_ConcateneDans(std::span<const TextView> texts, int start) {
  size_t end = start;
  // The caller must have made room. Start 2 with texts of 3 and 4 units ends the string at 9, and
  // what stands before the start is kept.
  for (const TextView text : texts) end += text.copy(buffer() + end, text.size());
  Terminate(end);
}

void CXChaine::RepeteCaractere(char16_t character, int count) {
  if (Allocate(std::max(count, 0), {}) != 0) return;
  std::fill_n(buffer(), count, character);
  FixeLongueur(count);
}

void CXChaine::SetEntier(int32_t value) { nAffecte(EntierVersTexte(value)); }

int CXChaine::AjouteChaine(const CXChaine& other) {
  if (other.empty()) return 0;
  if (bEstNul(*this)) {
    *this = other;
    return 0;
  }
  // Read before Append, which clears the marker and may be working on `other` itself.
  const bool marked = other.HasMarker();
  if (const int code = Append(other)) return code;
  SetIndicateur(marked);
  return 0;
}

int CXChaine::AjouteUTF8(AnsiView utf8) {
  CXChaine decoded;
  if (const int code = decoded.nAffecteUTF8(utf8)) return code;
  return AjouteChaine(decoded);
}

int CXChaine::nInsere(int position, TextView text) {
  if (text.empty()) return 0;
  // MakeWritable and the shift below could both move the own text under the view, so it is copied
  // out first.
  if (text_editing::PointsInto<char16_t>(text, view())) return nInsere(position, std::u16string(text));
  const size_t length = size();
  const size_t at = std::clamp(position, 0, nLongueur());
  if (const int code = MakeWritable(length + text.size())) return code;
  // Backward, since the tail moves right over itself: inserting "cd" at 2 in "abef" takes "ef" to
  // 4, puts "cd" at 2 and ends at 6.
  std::copy_backward(buffer() + at, buffer() + length, buffer() + length + text.size());
  text.copy(buffer() + at, text.size());
  Terminate(length + text.size());
  return 0;
}

void CXChaine::Supprime(int position, int count) {
  const int length = nLongueur();
  if (position < 0 || position >= length || count < 1) return;
  count = std::min(count, length - position);
  if (count == length) return Vide();
  if (MakeWritable(length) != 0) return;
  // "abcdef" without 2 units from position 1 copies "def" to 1 and ends at 1 + 3 = 4, as "adef".
  CopyAt(buffer() + position + count, length - position - count, position);
}

void CXChaine::RemplaceTout(TextView searched, TextView replacement) {
  size_t occurrences = 0;
  text_editing::ForEachField(view(), searched, [&](View, bool last) {
    if (!last) ++occurrences;
    return true;
  });
  if (occurrences > 0) _RemplaceTout(searched, replacement, occurrences);
}

void CXChaine::_RemplaceTout(View searched, View replacement, size_t occurrences) {
  CXChaine replaced;
  // The exact size, so the appends need no growth: "a,b,c" with "," made "--" takes 5 - 2 + 4 = 7
  // units. The old text stays until the end, as the arguments may point into it.
  if (replaced.Allocate(size() - occurrences * searched.size() + occurrences * replacement.size(), {}) != 0) return;
  text_editing::ForEachField(view(), searched, [&](View kept, bool last) {
    replaced.Append(kept);
    if (!last) replaced.Append(replacement);
    return true;
  });
  *this = std::move(replaced);
}

CXChaine CXChaine::Milieu(int start, int count) const { return text_editing::Part(view(), start, count); }

bool CXChaine::bExtraitChamp(int index, TextView separator, CXChaine& field) const {
  const auto found = text_editing::Field(view(), index, separator);
  if (found) field.nAffecte(*found);
  return found.has_value();
}

int CXChaine::nChercheTexte(TextView text, int start) const {
  return text.empty() || start < 0 ? kTextNotFound : text_editing::ToPosition(view().find(text, start));
}

int CXChaine::nChercheDernier(TextView text) const {
  return text.empty() ? kTextNotFound : text_editing::ToPosition(view().rfind(text));
}

int CXChaine::nCompareTexte(TextView text) const { return nCompareChaines(*this, text); }

bool CXChaine::bEgaleSansEspaces(TextView text) const { return bEgalHorsEspaces(*this, text); }

bool CXChaine::bCommenceParSansCasse(TextView prefix) const {
  return nCompareTexteSansEspaces(*this, prefix, TextMatch::kPrefix) == 0;
}

CXChaine operator+(CXChaine left, TextView right) {
  left += right;
  return left;
}

int nCompareChaines(TextView a, TextView b) {
  const auto [in_a, in_b] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (in_a == a.end() || in_b == b.end()) return (a.size() > b.size()) - (a.size() < b.size());
  // Swapping the bytes makes the low one weigh most: U+0100 becomes 0x0001 and U+00FF becomes
  // 0xFF00. The parameter is a uint16_t because std::rotl does not accept char16_t.
  const auto low_byte_first = [](uint16_t unit) { return std::rotl(unit, 8); };
  return low_byte_first(*in_a) < low_byte_first(*in_b) ? -1 : 1;
}

size_t nLongueurTotaleTextes(std::span<const TextView> texts) {
  size_t total = 0;
  for (const TextView text : texts) total += text.size();
  return total;
}

}  // namespace kz
