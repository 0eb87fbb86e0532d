/*
 * Runs CXTexte through a table of edits, each on a fresh "one;two;three", then through searches
 * and comparisons. Many edits take their argument from the text being changed, so an edit has to
 * finish reading its source before it overwrites or moves it.
 */
#include "foundation/text/plain_text.h"

#include <gtest/gtest.h>

#include <functional>

namespace kz {
namespace {

TEST(PlainText, Edits) {
  // Counts beyond the text are cut to its 13 characters. A replacement is not searched again,
  // otherwise replacing "two" by the whole text would not end. A missing field leaves the output
  // alone, while an empty last field is written as such. CompleteParNeufs() brings the text to 8
  // characters, by cutting or by adding nines.
  const struct {
    const char* name;
    std::function<void(CXTexte&)> apply;
    const char16_t* result;
  } cases[] = {
      {"assign own tail", [](auto& t) { t.Affecte(t.pszGet() + 4); }, u"two;three"},
      {"assign stops at the zero", [](auto& t) { t.AffecteN(u"ab", 50); }, u"ab"},
      {"append itself", [](auto& t) { t.Ajoute(t); }, u"one;two;threeone;two;three"},
      {"append counting the zero", [](auto& t) { t.AjouteN(u"ab", 3); }, u"one;two;threeab"},
      {"prefix own tail", [](auto& t) { t.Prefixe(t.pszGet() + 8); }, u"threeone;two;three"},
      {"cut past the end", [](auto& t) { t.Tronque(14); }, u"one;two;three"},
      {"replace by itself", [](auto& t) { t.Remplace(u"two", t); }, u"one;one;two;three;three"},
      {"remove", [](auto& t) { t.Remplace(u"e", nullptr); }, u"on;two;thr"},
      {"format itself", [](auto& t) { t.FormateVar(u"[%15s]", t); }, u"[  one;two;three]"},
      {"middle", [](auto& t) { t.Milieu(t, 8, 99); }, u"three"},
      {"middle outside", [](auto& t) { t.Milieu(t, 14, 1); }, u""},
      {"end", [](auto& t) { t.Droite(t, 2); }, u"ee"},
      {"end longer than all", [](auto& t) { t.Droite(t, 99); }, u"one;two;three"},
      {"last field", [](auto& t) { t.bExtraitChampCaractere(2, u';', t); }, u"three"},
      {"missing field", [](auto& t) { EXPECT_FALSE(t.bExtraitChamp(3, u";", t)); }, u"one;two;three"},
      {"empty last field", [](auto& t) { t.bExtraitChamp(1, u"ee", t); }, u""},
      {"nines cut", [](auto& t) { t.CompleteParNeufs(); }, u"one;two;"},
      {"nines pad", [](auto& t) { (t = u"2024").CompleteParNeufs(); }, u"20249999"},
  };
  for (const auto& c : cases) {
    CXTexte text = u"one;two;three";
    c.apply(text);
    EXPECT_EQ(text, c.result) << c.name;
  }
}

TEST(PlainText, SearchesAndComparisons) {
  const CXTexte path = u"/a\\\tÉ\\b.XmL";
  EXPECT_EQ(path.nCherche(u'\\', 3), 5);
  EXPECT_EQ(path.nChercheTexte(u"b", 99), kTextNotFound);
  EXPECT_EQ(path.nChercheDernierSeparateur(), 5);
  EXPECT_EQ(path.nCompteTabulations(), 1);
  EXPECT_TRUE(path.bFinitParXml() && path.bCommenceParBarreOblique());
  // The dot is part of the ending looked for.
  EXPECT_FALSE(CXTexte(u"xml").bFinitParXml());
  // Accents are ignored as well as case, so É equals e; a space still counts, as the next line
  // shows.
  EXPECT_TRUE(path.bEgalTexteSansCasse(u"/A\\\te\\B.xml"));
  EXPECT_FALSE(CXTexte().bEgalTexteSansCasse(u" "));
}

}  // namespace
}  // namespace kz
