/*
 * Tests the reference-counted strings CXChaine (UTF-16) and CXChaineAnsi (bytes). Copies share one
 * buffer, whose header in front of the characters holds the flags, the holder count and the sizes.
 * An edit can work in place when the string is the sole holder and has room; otherwise it moves to
 * a buffer of its own. LiveBuffers() is compared before and after to catch leaks, and
 * FailAllocation() makes an allocation fail on purpose.
 */
#include "foundation/text/string.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <unordered_set>
#include <vector>

#include "foundation/text/byte_string.h"
#include "foundation/text/encoding.h"
#include "foundation/text/plain_text.h"
#include "tests/support/services.h"

namespace kz {
namespace {

// Kept apart from the tests because two of them run the same edits, one with memory available and
// one without.
struct Edit {
  const char* name;
  std::function<void(CXChaine&)> apply;
  const char16_t* result;
};

// Each applies to "abcaaa".
const Edit kEdits[] = {
    {"assign", [](auto& s) { s.nAffecte(u"0123456789", 8); }, u"01234567"},
    {"assign null", [](auto& s) { s.Affecte(nullptr); }, u""},
    {"assign no characters", [](auto& s) { s.nAffecte(u"x", 0); }, u""},
    {"assign itself", [](auto& s) { s.Partage(s); }, u"abcaaa"},
    {"assign own tail", [](auto& s) { s.Affecte(s.c_str() + 1); }, u"bcaaa"},
    {"append", [](auto& s) { s.Ajoute(u"d").Ajoute(u'e'); }, u"abcaaade"},
    {"append a negative count", [](auto& s) { s.nAjouteCaracteres(u"d", -1); }, u"abcaaa"},
    {"append own tail", [](auto& s) { s.Ajoute(s.c_str() + 1); }, u"abcaaabcaaa"},
    {"append itself", [](auto& s) { s.AjouteChaine(s); }, u"abcaaaabcaaa"},
    {"append UTF-8", [](auto& s) { s.AjouteUTF8("é!", 2); }, u"abcaaaé"},
    {"append a format", [](auto& s) { s.AjouteFormat(u"%02d%.2s", 7, s); }, u"abcaaa07ab"},
    {"insert", [](auto& s) { s.nInsere(2, u"xyz", 2); }, u"abxycaaa"},
    {"insert past the end", [](auto& s) { s.nInsere(9, u"x"); }, u"abcaaax"},
    {"insert own text", [](auto& s) { s.nInsereDebutLongueur(s.c_str() + 1, 3); }, u"bcaabcaaa"},
    {"cut", [](auto& s) { s.Tronque(2); }, u"ab"},
    {"cut to nothing", [](auto& s) { s.Tronque(0); }, u""},
    {"cut before the start", [](auto& s) { s.Tronque(-1); }, u"abcaaa"},
    {"remove", [](auto& s) { s.Supprime(1, 2); }, u"aaaa"},
    {"remove past the end", [](auto& s) { s.SupprimePlage(4, INT32_MAX); }, u"abca"},
    {"remove outside", [](auto& s) { s.Supprime(6, 1); }, u"abcaaa"},
    {"remove all", [](auto& s) { s.Supprime(0, 6); }, u""},
    {"replace without overlap", [](auto& s) { s.RemplaceTout(u"aa", u"x"); }, u"abcxa"},
    {"replace by a longer text", [](auto& s) { s.RemplaceTout(u"a", u"aa"); }, u"aabcaaaaaa"},
    {"replace nothing", [](auto& s) { s.RemplaceTout(u"", u"x"); }, u"abcaaa"},
    {"replace all by nothing", [](auto& s) { s.RemplaceTout(s, nullptr); }, u""},
    {"join with itself",
     [](auto& s) {
       // The text is both target and source, so the parts must be read before it is replaced; a
       // null part counts as empty.
       s.nConcateneTextes({u"<", s, nullptr, u">"});
     },
     u"<abcaaa>"},
    {"join nothing",
     [](auto& s) {
       s.nConcateneTextes({nullptr, u""});
     },
     u""},
    {"format itself", [](auto& s) { s.nFormate(u"%10.2s|%04d", s, 7); }, u"        ab|0007"},
    {"format stops at a zero", [](auto& s) { s.nFormate(u"a%cb", 0); }, u"a"},
    {"integer", [](auto& s) { s.SetEntier(INT32_MIN); }, u"-2147483648"},
    {"repeat", [](auto& s) { s.RepeteCaractere(u'\t', 3); }, u"\t\t\t"},
    {"repeat never", [](auto& s) { s.RepeteCaractere(u'\t', -2); }, u""},
    {"own part", [](auto& s) { s._CopiePartie(s, 2, kWholeText); }, u"caaa"},
    {"own field", [](auto& s) { s.bExtraitChamp(1, u"a", s); }, u"bc"},
    {"no length", [](auto& s) { s.FixeLongueur(0); }, u""},
};

TEST(SharedString, EditsLeaveOtherHoldersAloneAndNoBufferBehind) {
  const int64_t live = LiveBuffers();
  for (const Edit& edit : kEdits) {
    // Run alone, an edit may work in place; run shared, it must leave `other` untouched.
    for (const bool shared : {false, true}) {
      SCOPED_TRACE(testing::Message() << edit.name << (shared ? ", shared" : ""));
      CXChaine text = u"abcaaa";
      const CXChaine other = shared ? text : CXChaine(u"abcaaa");
      edit.apply(text);
      EXPECT_EQ(text, edit.result);
      EXPECT_EQ(text.c_str()[text.size()], 0);
      EXPECT_EQ(bEstNul(text), text.empty());
      EXPECT_EQ(other, u"abcaaa");
      // An edit that changes nothing may go on sharing, so the count expected depends on whether
      // both still have the same buffer.
      EXPECT_EQ(other.ShareCount(), other.buffer() == text.buffer() ? 2 : 1);
    }
  }
  EXPECT_EQ(LiveBuffers(), live);
}

TEST(SharedString, EditsSurviveAFailedAllocation) {
  const int64_t live = LiveBuffers();
  for (const Edit& edit : kEdits) {
    for (const bool shared : {false, true}) {
      CXChaine text = u"abcaaa";
      const CXChaine other = shared ? text : CXChaine(u"abcaaa");
      FailAllocation();
      edit.apply(text);
      // Disarms the failure, as an edit that allocated nothing has not used it up.
      FailAllocation(0);
      // The result itself is not compared, since it depends on whether the edit needed memory; the
      // text must stay terminated and the other holder intact.
      EXPECT_EQ(text.c_str()[text.size()], 0) << edit.name;
      EXPECT_EQ(other, u"abcaaa") << edit.name;
    }
  }
  EXPECT_EQ(LiveBuffers(), live);
}

TEST(SharedString, AFailureKeepsAnOwnTextAndEmptiesASharedOne) {
  CXChaine text = u"abc";
  FailAllocation();
  // The sole holder keeps its buffer until a larger one exists, so "abc" survives the failure.
  EXPECT_EQ(text.AjouteTexte(u"d"), kAllocationFailure);
  EXPECT_EQ(text, u"abc");

  const CXChaine other = text;
  // The length must be refused before the characters are read, as the literal has just one. In the
  // append, 3 + (limit - 3) shows that the limit itself is already too long. None of these
  // refusals breaks the sharing.
  EXPECT_EQ(text.nAffecte(u"x", kStringLengthLimit), kStringTooLong);
  EXPECT_EQ(text.nAjouteCaracteres(u"x", kStringLengthLimit - 3), kStringTooLong);
  EXPECT_EQ(text.nReserve(-1), kStringTooLong);
  EXPECT_EQ(text.buffer(), other.buffer());

  FailAllocation();
  EXPECT_EQ(text.AjouteTexte(u"d"), kAllocationFailure);
  // A shared string lets go of the common buffer and ends up null, which drops the count of
  // `other` to 1.
  EXPECT_TRUE(bEstNul(text));
  EXPECT_EQ(other.ShareCount(), 1);
}

TEST(SharedString, TheHeaderIsWhatTheVmReads) {
  CXChaine text = u"abcd";
  const CXChaine other = text;
  // The header is the four 32-bit words before the characters: no flags, 2 holders, then 8 twice,
  // for 4 characters of 2 bytes. A change to their order or width shows up here.
  const auto* words = reinterpret_cast<const uint32_t*>(text.buffer());
  EXPECT_EQ(std::vector(words - 4, words), (std::vector<uint32_t>{0, 2, 8, 8}));
}

TEST(SharedString, TheMarkerFollowsAWholeStringAndOtherFlagsAreCarried) {
  constexpr uint32_t kOtherFlag = 0x40;
  const auto flags = [](const CXChaine& text) -> uint32_t& { return STEnteteChaine::Of(text.buffer()).flags; };
  CXChaine marked = u"m";
  marked.SetIndicateur(true);

  CXChaine text;
  text.AjouteChaine(marked);
  // Appending to a null string takes over the whole buffer, marker included; the next append moves
  // to a copy without it.
  EXPECT_EQ(text.buffer(), marked.buffer());
  text += u"x";
  EXPECT_FALSE(text.HasMarker());
  EXPECT_TRUE(marked.HasMarker());

  flags(text) = kOtherFlag;
  // Holds the buffer so that the append below has to copy: the copy carries the old flag and gains
  // the marker, and `before` keeps its flags.
  const CXChaine before = text;
  text.AjouteChaine(marked);
  EXPECT_EQ(flags(text), kOtherFlag | STEnteteChaine::kMarker);
  EXPECT_EQ(flags(before), kOtherFlag);

  // Cut while shared, this string gets a new buffer with flags 0. `text` is then the sole holder
  // again and is cut in place, losing just the marker.
  CXChaine cut_while_shared = text;
  cut_while_shared.Tronque(1);
  EXPECT_EQ(flags(cut_while_shared), 0u);
  text.Tronque(1);
  EXPECT_EQ(flags(text), kOtherFlag);
}

TEST(SharedString, ReservedRoomIsUsedInPlace) {
  CXChaine text;
  ASSERT_EQ(text.nReserve(8), 0);
  EXPECT_EQ(text.c_str()[0], 0);
  const char16_t* const buffer = text.buffer();
  text.AjouteChaine(u"abc");
  // Writes 3 characters from index 2, over the end: "abc" becomes "abxyz".
  text._CopieCaracteres(u"xyz", 3, 2);
  EXPECT_EQ(text, u"abxyz");
  // Eight characters fill the reserved room exactly, the terminator not being counted in it.
  text.Affecte(u"12345678");
  EXPECT_EQ(text.buffer(), buffer);

  CXChaine shorter = text;
  ASSERT_EQ(shorter.nReserve(2), 0);
  EXPECT_EQ(std::u16string(shorter.c_str()), u"12");
}

TEST(SharedString, ConvertsBetweenTheWidths) {
  CXChaine text;
  EXPECT_EQ(text.nAffecteMultiOctet("\x80\xE9", kWholeText, 0, kCodePage1252), 0);
  EXPECT_EQ(text, u"€é");
  EXPECT_EQ(CXChaineAnsi(text), "€é");
  EXPECT_EQ(CXChaine(CXChaineAnsi(u"a😀")), u"a😀");
  // A code page that can't be converted also empties the text.
  EXPECT_EQ(text.nAffecteMultiOctet("abc", 2, 0, 850), kStringNotConverted);
  EXPECT_EQ(text, u"");
}

TEST(SharedString, SearchesAndCuts) {
  const CXChaine text = u"a;;b;;";
  EXPECT_EQ(text.nChercheTexte(u";;", 2), 4);
  // The first two characters of the pattern are searched from index 5, where a single one is left.
  EXPECT_EQ(text.nCherche(u";;x", 2, 5), kTextNotFound);
  EXPECT_EQ(text.nChercheTexte(u"a", -1), kTextNotFound);
  EXPECT_EQ(text.nChercheTexte(u""), kTextNotFound);
  EXPECT_EQ(text.nChercheDernier(u";"), 5);
  EXPECT_EQ(text.nChercheDernier(u""), kTextNotFound);
  EXPECT_EQ(text.nCarA(3), u'b');
  EXPECT_EQ(text.nCarA(-1) + text.nCarA(7), 0);
  EXPECT_EQ(text.Milieu(3, 99), u"b;;");
  EXPECT_EQ(text.Milieu(7, 1) + text.Milieu(-1, 2) + text.Milieu(1, -2), u"");

  CXChaine field = u"kept";
  // ";;" cuts the text into "a", "b" and an empty third field, so index 2 exists and 3 does not.
  EXPECT_FALSE(text.bExtraitChamp(3, u";;", field));
  EXPECT_FALSE(CXChaine().bExtraitChamp(0, u";", field));
  EXPECT_EQ(field, u"kept");
  EXPECT_TRUE(text.bExtraitChamp(2, u";;", field));
  EXPECT_EQ(field, u"");
}

TEST(SharedString, StartsWithIgnoringCaseAccentsAndOuterSpaces) {
  // A trailing space in the prefix matches the end of the text, as with "  Été", but not a further
  // letter, as with "abcdef". A leading tab is not skipped as a space is.
  const struct {
    const char16_t *text, *prefix;
    bool starts;
  } cases[] = {
      {u"Été 2024", u"ETE", true}, {u"  Été", u"été ", true}, {u"abc", u"", true},       {u"", u"", true},
      {u"", u"a", false},          {u"ab", u"ABC", false},    {u"\tabc", u"abc", false}, {u"abcdef", u"ABC ", false},
      {u"a bc", u"A B", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CXChaine(c.text).bCommenceParSansCasse(c.prefix), c.starts) << Utf16ToUtf8(c.text);
}

TEST(SharedString, OrdersByLittleEndianBytes) {
  // U+0100 is stored as 00 01 and U+00FF as FF 00, so the larger code point comes first.
  EXPECT_LT(nCompareChaines(u"\u0100", u"\u00FF"), 0);
  EXPECT_GT(nCompareChaines(u"\u0201", u"\u0101"), 0);
  EXPECT_EQ(nCompareChaines(u"ab", u"abc"), -1);
  EXPECT_EQ(CXChaine().nCompareTexte(nullptr), 0);
  // Bytes compare as unsigned: é starts with C3, above z at 7A.
  EXPECT_GT(CXChaineAnsi("é").nCompare("z"), 0);
}

TEST(SharedString, WorksWithTheStandardLibrary) {
  CXChaine text = u"abc";
  EXPECT_TRUE(text == CXTexte(u"abc") && u"abc" == text && std::u16string(u"abd") > text && text != nullptr);
  const std::unordered_set<CXChaine, TextHash, std::equal_to<>> set{text};
  const CXChaine moved = std::move(text);
  EXPECT_TRUE(set.contains(u"abc"));
  // The set and `moved`: the move hands over the hold of `text` instead of adding a third.
  EXPECT_EQ(moved.ShareCount(), 2);
  EXPECT_EQ(testing::PrintToString(CXChaine(u"é\n")), R"(u"é\x0A")");
  EXPECT_EQ(testing::PrintToString(std::u16string_view(u"é")), R"(u"é")");
}

TEST(ByteString, RawBytesKeepZerosAndWriteNoTerminator) {
  CXChaineAnsi bytes("a\0cdef", 6);
  EXPECT_EQ(std::string_view(bytes.data(), 8), std::string_view("a\0cdef\0\0", 8));
  ASSERT_EQ(bytes.nAffecteOctets(bytes.data() + 1, 2), 0);
  EXPECT_EQ(bytes, std::string_view("\0c", 2));
  // The third byte is still the old one, which shows that no terminator was written after the two
  // bytes moved down.
  EXPECT_EQ(bytes.data()[2], 'c');

  const CXChaineAnsi other = bytes;
  ASSERT_EQ(bytes.nAjouteOctets(bytes.bytes()), 0);
  EXPECT_EQ(bytes, std::string_view("\0c\0c", 4));
  EXPECT_EQ(other.size(), 2u);
  EXPECT_EQ(bytes.nAffecteOctets("x", -1), kStringTooLong);
  EXPECT_EQ(bytes.nFixeTailleOctets(-1), kStringTooLong);

  ASSERT_EQ(bytes.nFixeTailleOctets(1000), 0);
  bytes.buffer()[999] = 'z';
  EXPECT_EQ(bytes[3], 'c');
  EXPECT_TRUE(bytes.bTerminePar("z"));
}

// Which edits of a flagged buffer keep its flags word: a copy made for raw bytes starts without flags, except for an
// append; an edit in place keeps them, but a text append and a cut clear the marker.
TEST(ByteString, FlagsSurviveOnlyTheEditsThatKeepTheBuffer) {
  constexpr uint32_t kOtherFlag = 0x40;
  constexpr uint32_t kBoth = kOtherFlag | STEnteteChaine::kMarker;
  const struct {
    const char* name;
    bool shared;
    std::function<void(CXChaineAnsi&)> apply;
    uint32_t flags;
  } cases[] = {
      {"append bytes to a shared buffer", true, [](auto& s) { s.nAjouteOctets("x", 1); }, kBoth},
      {"append bytes in place", false, [](auto& s) { s.nAjouteOctets("x", 1); }, kBoth},
      {"append text in place", false, [](auto& s) { s.nAjoute("x", 1); }, kOtherFlag},
      {"prepare a shared buffer for bytes", true, [](auto& s) { s._nPrepareOctets(8); }, 0},
      {"prepare a shared buffer for text", true, [](auto& s) { s._nPrepareEcriture(8); }, kBoth},
      {"size a shared buffer", true, [](auto& s) { s.nFixeTailleOctets(2); }, 0},
      {"size in place", false, [](auto& s) { s.nFixeTailleOctets(2); }, kBoth},
      {"cut a shared buffer", true, [](auto& s) { s.TronqueLongueur(1); }, 0},
      {"cut in place", false, [](auto& s) { s.TronqueLongueur(1); }, kOtherFlag},
  };
  for (const auto& c : cases) {
    CXChaineAnsi text;
    // Room for 16 bytes lets the unshared cases stay in place.
    ASSERT_EQ(text._nAlloue(16, "abc", 3), 0);
    STEnteteChaine::Of(text.buffer()).flags = kBoth;
    const CXChaineAnsi other = c.shared ? text : CXChaineAnsi();
    c.apply(text);
    EXPECT_EQ(STEnteteChaine::Of(text.buffer()).flags, c.flags) << c.name;
    if (c.shared) {
      EXPECT_NE(text.buffer(), other.buffer()) << c.name;
      EXPECT_EQ(STEnteteChaine::Of(other.buffer()).flags, kBoth) << c.name;
    }
  }
}

TEST(ByteString, LowerCaseLeavesUtf8AndOtherHoldersAlone) {
  const CXChaineAnsi original = "ÉTÉ-Fr";
  CXChaineAnsi text = original;
  // Lowers the ASCII letters alone; changing single bytes of É would break its UTF-8.
  text.Minuscules();
  EXPECT_EQ(text, "ÉtÉ-fr");
  EXPECT_EQ(original, "ÉTÉ-Fr");
}

TEST(SharedStringThreads, OneBufferIsSharedAndEditedFromManyThreads) {
  const int64_t live = LiveBuffers();
  std::vector<std::jthread> threads;
  {
    const CXChaine shared = u"Été";
    for (int i = 0; i < 4; ++i) {
      // Captured by value, so each thread holds the buffer itself and whichever holder goes last
      // frees it, even after `shared` has gone.
      threads.emplace_back([shared] {
        for (int round = 0; round < 500; ++round) {
          const CXChaine longer = shared + u"s";
          ASSERT_TRUE(longer.bEgaleSansEspaces(u" etes"));
          ASSERT_FALSE(longer.bEgaleSansEspaces(u"eter"));
        }
      });
    }
  }
  // Joins the threads, and so must come before the count.
  threads.clear();
  EXPECT_EQ(LiveBuffers(), live);
}

}  // namespace
}  // namespace kz
