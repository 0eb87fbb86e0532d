#pragma once

#include <string>
#include <string_view>

#include "foundation/text/format.h"
#include "foundation/text/text_view.h"

namespace kz {

// A working text on the module's own heap: never shared, never handed to the VM, and usable before start-up. It holds
// no zero, so a text given to it stops at its first. An argument may be, or point into, the text itself.
class CXTexte : public ReadableText<CXTexte, char16_t> {
 public:
  CXTexte() = default;
  CXTexte(const char16_t* text) { Affecte(text); }
  CXTexte(std::u16string_view text) { Affecte(text); }
  CXTexte(const std::u16string& text) { Affecte(text); }

  std::u16string_view view() const { return text_; }
  const char16_t* pszGet() const { return text_.c_str(); }

  // Makes the text empty and frees its storage.
  void Vide() { std::u16string().swap(text_); }
  void _Reserve(int length);

  // Assignment. AffecteN reads no further than a zero; _AffecteN may read all `count` characters.
  void Affecte(TextView text);
  void AffecteN(const char16_t* text, int count);
  void _AffecteN(const char16_t* text, int count) { Affecte({text, count}); }
  // Replaces the text by what a format prints, and answers the count printed.
  int FormateListe(TextView format, FormatArguments arguments);
  template <class... Args>
  int FormateVar(TextView format, const Args&... args) {
    return FormateListe(format, MakeFormatArguments(args...));
  }

  void Ajoute(TextView text);
  void AjouteN(const char16_t* text, int count);
  CXTexte& operator+=(TextView text) {
    Ajoute(text);
    return *this;
  }
  CXTexte& operator+=(char16_t character) { return *this += TextView(&character, 1); }
  // Inserts at the front.
  void Prefixe(TextView text);
  // Cuts the text when it is longer than `length`.
  void Tronque(int length);
  // Replaces every occurrence, from left to right.
  void Remplace(TextView searched, TextView replacement);
  // Pads with '9', or cuts, to 8 characters.
  void CompleteParNeufs();

  // The middle, the start and the end of the text. A start outside it gives the empty text; a count stops at its end.
  void Milieu(CXTexte& part, int start, int count) const;
  void Gauche(CXTexte& part, int count) const { Milieu(part, 0, count); }
  void Droite(CXTexte& part, int count) const;
  // Field `index`, from 0, of the text cut at each separator. False, with `field` left alone, when the text is empty or
  // has too few.
  bool bExtraitChamp(int index, TextView separator, CXTexte& field) const;
  bool bExtraitChampCaractere(int index, char16_t separator, CXTexte& field) const {
    return bExtraitChamp(index, {&separator, 1}, field);
  }

  // Searches answer a position or kTextNotFound.
  int nCherche(char16_t character, int start = 0) const { return nChercheTexte({&character, 1}, start); }
  int nChercheTexte(TextView text, int start = 0) const;
  // The last backslash.
  int nChercheDernierSeparateur() const;
  int nCompteTabulations() const;

  bool bEgal(const CXTexte& other) const { return text_ == other.text_; }
  bool bEgalTexte(TextView text) const { return view().compare(text) == 0; }
  // These two ignore case and accents.
  bool bEgalSansCasse(const CXTexte& other) const;
  bool bEgalTexteSansCasse(TextView text) const;
  // Whether the text ends with ".xml", in any case.
  bool bFinitParXml() const;
  bool bCommenceParBarreOblique() const { return text_.starts_with(u'/'); }

 private:
  std::u16string text_;
};

}  // namespace kz

template <>
struct std::hash<kz::CXTexte> : kz::TextHash {};
