#include "foundation/text/text_record.h"

#include <gtest/gtest.h>

namespace kz {
namespace {

TEST(TextRecord, ACopyOwnsItsTextsAndSharesTheRest) {
  const auto held = MakeRef<CXFicheTextes>();
  const CXChaineAnsi picture("odd", 3);
  CXFicheTextes copy;
  copy.SetText2(u"replaced by null");
  copy.FixeInterface1(held);
  {
    CXFicheTextes record;
    record.SetText1(u"a text too long to be stored inline");
    record.SetText1(record.Text1() + 29);
    record.SetText5(u"");
    record.SetBytes(picture);
    record.FixeInterface2(held);
    copy.Copie(record);
    copy.Copie(copy);
  }
  EXPECT_EQ(TextView(copy.Text1()), u"inline");
  EXPECT_EQ(copy.Text2(), nullptr);
  EXPECT_NE(copy.Text5(), nullptr);
  EXPECT_EQ(copy.Pair(), std::pair(-1, -1));
  EXPECT_EQ(copy.Bytes().buffer(), picture.buffer());
  EXPECT_EQ(copy.Flags(), 1u + 128u);
  EXPECT_EQ(held->ReferenceCount(), 2);

  copy.FixeInterface2(nullptr);
  EXPECT_EQ(copy.Flags(), 1u);
  EXPECT_EQ(held->ReferenceCount(), 1);
}

TEST(TextRecord, CopiesARecordThatOnlyItKeepsAlive) {
  CXFicheTextes record;
  record.FixeInterface1(MakeRef<CXFicheTextes>());
  auto& inner = static_cast<CXFicheTextes&>(*record.Interface1());
  inner.SetValue1(7);
  record.Copie(inner);
  EXPECT_EQ(record.Value1(), 7);
  EXPECT_EQ(record.Interface1(), nullptr);
}

}  // namespace
}  // namespace kz
