/*
 * Edits a zero-free UTF-16 text that one object owns through a std::u16string. Text coming in from
 * a caller passes through BeforeZero, and formatted output is cut after printing, which keeps
 * zeros out of text_. Cutting into parts and fields is left to text_editing, whose results are
 * copied into the caller's object with Affecte.
 */
#include "foundation/text/plain_text.h"

#include <algorithm>

#include "foundation/text/ascii.h"
#include "foundation/text/editing.h"
#include "foundation/text/terminated_text.h"
#include "foundation/text/text_service.h"

namespace kz {
namespace {

std::u16string_view BeforeZero(std::u16string_view text) { return text.substr(0, text.find(u'\0')); }

}  // namespace

void CXTexte::_Reserve(int length) { text_.reserve(std::max(length, 0)); }

void CXTexte::Affecte(TextView text) {
  if (text.empty()) return Vide();
  text_.assign(BeforeZero(text));
}

void CXTexte::AffecteN(const char16_t* text, int count) {
  Affecte({text, count == kWholeText ? count : nLongueurBornee(text, count)});
}

int CXTexte::FormateListe(TextView format, FormatArguments arguments) {
  text_ = FormatList(format, arguments);
  // Counted before the cut: a result of "a", a zero and "b" answers 3 and leaves "a".
  const int printed = nLongueur();
  text_.resize(BeforeZero(text_).size());
  return printed;
}

void CXTexte::Ajoute(TextView text) { text_.append(BeforeZero(text)); }

void CXTexte::AjouteN(const char16_t* text, int count) { Ajoute({text, nLongueurBornee(text, count)}); }

void CXTexte::Prefixe(TextView text) { text_.insert(0, BeforeZero(text)); }

void CXTexte::Tronque(int length) {
  if (length >= 0 && length < nLongueur()) text_.resize(length);
}

void CXTexte::Remplace(TextView searched, TextView replacement) {
  if (searched.empty() || text_.find(searched) == text_.npos) return;
  const std::u16string_view inserted = BeforeZero(replacement);
  // Built apart, since `searched` and `replacement` may point into text_. For "a,b,c" cut at ","
  // the last field is "c", so two replacements go in.
  std::u16string replaced;
  text_editing::ForEachField(text_, searched, [&](std::u16string_view kept, bool last) {
    replaced += kept;
    if (!last) replaced += inserted;
    return true;
  });
  text_ = std::move(replaced);
}

void CXTexte::CompleteParNeufs() {
  constexpr size_t kPaddedLength = 8;
  // "12" becomes "12999999", and "123456789" becomes "12345678".
  text_.resize(kPaddedLength, u'9');
}

void CXTexte::Milieu(CXTexte& part, int start, int count) const {
  part.Affecte(text_editing::Part(text_, start, count));
}

void CXTexte::Droite(CXTexte& part, int count) const {
  // Clamped so that the start stays within the text: of "abcde", a count of 9 gives start 0 and
  // count 5.
  count = std::clamp(count, 0, nLongueur());
  Milieu(part, nLongueur() - count, count);
}

bool CXTexte::bExtraitChamp(int index, TextView separator, CXTexte& field) const {
  const auto found = text_editing::Field(text_, index, separator);
  if (found) field.Affecte(*found);
  return found.has_value();
}

int CXTexte::nChercheTexte(TextView text, int start) const {
  // A negative start would turn into a huge unsigned offset. Without the empty() test, an empty
  // `text` would be found at 0 in an empty string.
  return empty() || start < 0 ? kTextNotFound : text_editing::ToPosition(text_.find(text, start));
}

int CXTexte::nChercheDernierSeparateur() const { return text_editing::ToPosition(text_.rfind(u'\\')); }

int CXTexte::nCompteTabulations() const { return static_cast<int>(std::count(begin(), end(), u'\t')); }

bool CXTexte::bEgalSansCasse(const CXTexte& other) const { return bEgalTexteSansCasse(other); }

bool CXTexte::bEgalTexteSansCasse(TextView text) const {
  return empty() ? text.empty() : nCompareTexteSansCasse(*this, text) == 0;
}

bool CXTexte::bFinitParXml() const {
  constexpr std::u16string_view kExtension = u".xml";
  // The size is tested first, since the subtraction would wrap on a shorter text and substr would
  // throw.
  return size() >= kExtension.size() && ascii::EqualIgnoringCase(view().substr(size() - kExtension.size()), kExtension);
}

}  // namespace kz
