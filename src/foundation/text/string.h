#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/text/shared_string.h"

namespace kz {

// UTF-16 text, shared by its copies and with the VM. SharedString and ReadableText have the rest of its operations.
// Those that answer an int and are not searches or comparisons answer 0 or a failure code.
class CXChaine : public SharedString<char16_t> {
 public:
  CXChaine() = default;
  CXChaine(const char16_t* text) { nAffecte(text); }
  CXChaine(std::u16string_view text) { nAffecte(text); }
  CXChaine(const std::u16string& text) { nAffecte(text); }
  explicit CXChaine(const char* utf8) { nAffecteUTF8(utf8); }
  explicit CXChaine(std::string_view utf8) { nAffecteUTF8(utf8); }

  // Assignment.
  CXChaine& Partage(const CXChaine& other) { return *this = other; }
  CXChaine& Affecte(TextView text);
  int nAffecteUTF8(AnsiView utf8);
  // Decodes UTF-8 or Windows-1252, and leaves room for `extra` more characters.
  int nAffecteMultiOctet(const char* bytes, int count, int extra, uint32_t code_page);
  // The texts, one after another.
  int nConcateneTextes(std::span<const TextView> texts);
  int nConcateneTextes(std::initializer_list<TextView> texts) { return nConcateneTextes(std::span(texts)); }
  void RepeteCaractere(char16_t character, int count);
  // The decimal text of a value.
  void SetEntier(int32_t value);

  // Appending. A count below 1 appends nothing.
  int nAjouteCaracteres(const char16_t* text, int count) { return count < 1 ? 0 : Append({text, count}); }
  int AjouteTexte(TextView text) { return Append(text); }
  CXChaine& Ajoute(TextView text) {
    Append(text);
    return *this;
  }
  CXChaine& Ajoute(char16_t character) { return Ajoute({&character, 1}); }
  CXChaine& operator+=(TextView text) { return Ajoute(text); }
  CXChaine& operator+=(char16_t character) { return Ajoute(character); }
  // Takes the other's marker bit too. An empty string just shares the other.
  int AjouteChaine(const CXChaine& other);
  int AjouteUTF8(AnsiView utf8);
  int AjouteUTF8(const char* utf8, int count) { return AjouteUTF8({utf8, count}); }

  // Insertion. A position outside the text stands for the nearer end.
  int nInsere(int position, TextView text);
  int nInsere(int position, const char16_t* text, int count) {
    return count < 1 ? 0 : nInsere(position, {text, count});
  }
  int nInsereDebut(TextView text) { return nInsere(0, text); }
  int nInsereDebutLongueur(const char16_t* text, int count) { return nInsere(0, text, count); }

  // Removal. A position outside the text removes nothing, and a count stops at its end.
  void Tronque(int length) { Truncate(length); }
  void Supprime(int position, int count);
  void SupprimePlage(int position, int count) { Supprime(position, count); }
  // Replaces every occurrence, from left to right.
  void RemplaceTout(TextView searched, TextView replacement);

  // The character at a position, or 0 outside the text.
  char16_t nCarA(int position) const { return position >= 0 && position < nLongueur() ? data()[position] : u'\0'; }
  // A part of the text. It is empty when the start is outside the text, and a count stops at its end.
  CXChaine Milieu(int start, int count = kWholeText) const;
  CXChaine Gauche(int count) const { return Milieu(0, count); }
  void _CopiePartie(CXChaine& target, int start, int count) const { target = Milieu(start, count); }
  // Field `index`, from 0, of the text cut at each separator. False, with `field` left alone, when the string is empty
  // or has too few.
  bool bExtraitChamp(int index, TextView separator, CXChaine& field) const;

  // Searches answer a position or kTextNotFound. The empty text is never found.
  int nChercheTexte(TextView text, int start = 0) const;
  int nCherche(const char16_t* text, int count, int start) const {
    return count < 1 ? kTextNotFound : nChercheTexte({text, count}, start);
  }
  int nChercheDernier(TextView text) const;

  // The order of nCompareChaines.
  int nCompareTexte(TextView text) const;
  bool bCommencePar(TextView prefix) const { return view().starts_with(prefix); }
  // These two ignore case, accents, and spaces at either end.
  bool bEgaleSansEspaces(TextView text) const;
  bool bCommenceParSansCasse(TextView prefix) const;

  // Writing in place, where there is room: both end the text after what they copy.
  void _CopieCaracteres(const char16_t* source, int count, int position) { CopyAt(source, count, position); }
  void _ConcateneDans(std::span<const TextView> texts, int start);

 private:
  int AssignDecoded(AnsiView bytes, int extra, uint32_t code_page);
  void _RemplaceTout(View searched, View replacement, size_t occurrences);
};

CXChaine operator+(CXChaine left, TextView right);

// Negative, 0 or positive, by the little-endian bytes of the texts, so that U+0100 comes before U+00FF. Callers' sorted
// lists show this order.
int nCompareChaines(TextView a, TextView b);

size_t nLongueurTotaleTextes(std::span<const TextView> texts);

}  // namespace kz

template <>
struct std::hash<kz::CXChaine> : kz::TextHash {};
