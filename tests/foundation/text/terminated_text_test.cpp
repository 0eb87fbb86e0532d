#include "foundation/text/terminated_text.h"

#include <gtest/gtest.h>

#include "foundation/text/encoding.h"

namespace kz {
namespace {

TEST(TerminatedText, CopiesStayWithinTheBuffer) {
  char16_t buffer[4] = u"...";
  EXPECT_EQ(nCopieTexteBorne(buffer, 0, u"abcdef"), 0);
  EXPECT_EQ(nCopieVersTampon(u"xyz", kWholeText, buffer, 0), 4);
  EXPECT_EQ(nCopieVersTampon(u"xyz", 3, buffer, 2), 2);
  EXPECT_EQ(TextView(buffer), u"xy.");
  EXPECT_EQ(nCopieTexteBorne(buffer, 4, u"abcdef", 1), 1);
  EXPECT_EQ(nAjouteTexteBorne(buffer, 4, u"12345"), 2);
  EXPECT_EQ(nAjouteTexteBorne(buffer, 4, u"6"), 0);
  EXPECT_EQ(TextView(buffer), u"a12");

  char bytes[3];
  EXPECT_EQ(nCopieTexteAnsiBorne(bytes, 3, "abc"), 2);
  EXPECT_STREQ(bytes, "ab");
}

TEST(TerminatedText, TrimsAndPadsInPlace) {
  char16_t blank[] = u" \t \r\n";
  SupprimeBlancsFin(blank);
  EXPECT_EQ(TextView(blank), u"");

  char16_t digits[8] = u" 12\u3000 ";
  SupprimeBlancsFin(digits);
  CompleteParZeros(digits);
  EXPECT_EQ(TextView(digits), u" 120000");
}

TEST(TerminatedText, HeapCopiesAreTerminated) {
  EXPECT_EQ(TextView(pszDupliqueTexteN(u"abc", 2).get()), u"ab");
  EXPECT_EQ(TextView(pszMultiOctetVersUnicode("é€z", 5, kCodePageUtf8).get()), u"é€");
  EXPECT_NE(pszMultiOctetVersUnicode("", kWholeText, kCodePageUtf8), nullptr);
  LibereTexte(pszDupliqueTexteAnsi("abc").release());
}

}  // namespace
}  // namespace kz
