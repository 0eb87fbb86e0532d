#include <string>

#include "foundation/text/text_record.h"
#include "host/vm/types/geo_position.h"
#include "host/vm/types/page_gate.h"
#include "tests/bindings/support/library_fixture.h"

namespace kz {
namespace {

constexpr uint32_t kIdentifier = 266, kPosition = 267, kSecondText = 268, kRecord = 269, kValue = 270, kInteger = 271;

class Marker : public LibraryTest {
 protected:
  using LibraryTest::LibraryTest;

  host::Value NewMarker() { return library_.Create(registration::kMarqueur); }
  host::GeoPosition& PositionOf(const host::Value& marker) {
    return *library_.Get(marker, kPosition).ObjectAs<host::GeoPosition>();
  }
  Ref<CXFicheTextes> RecordOf(const host::Value& marker) {
    return library_.Get(marker, kRecord).ObjectAs<CXFicheTextes>();
  }
};

TEST_F(Marker, ACopyCarriesEverythingAndAResetTakesTheNextIdentifier) {
  const host::Value source = NewMarker(), target = NewMarker();
  const int32_t last_identifier = library_.Get(target, kIdentifier).AsInt();
  const auto record = MakeRef<CXFicheTextes>();
  record->SetText1(u"pin.png");
  library_.Set(source, kIdentifier, u"home");
  library_.Set(source, kSecondText, u"Home");
  library_.Set(source, kRecord, record);
  library_.Set(source, kValue, 2.5);
  library_.Set(source, kInteger, 7);
  PositionOf(source).latitude = 43.6;

  library_.Copy(target, source);
  library_.Reset(source);
  RecordOf(target)->SetText1(u"only a copy");
  EXPECT_EQ(library_.Get(target, kIdentifier).AsText(), u"home");
  EXPECT_EQ(library_.Get(target, kSecondText).AsText(), u"Home");
  EXPECT_EQ(TextView(RecordOf(target)->Text1()), u"pin.png");
  EXPECT_EQ(library_.Get(target, kValue).AsReal(), 2.5);
  EXPECT_EQ(library_.Get(target, kInteger).AsInt(), 7);
  EXPECT_EQ(PositionOf(target).latitude, 43.6);

  EXPECT_EQ(library_.Get(source, kIdentifier).AsInt(), last_identifier + 1);
  EXPECT_EQ(library_.Get(source, kValue).code(), CodeOf(ValueType::kText));
  EXPECT_EQ(TextView(RecordOf(source)->Text1()), u"");
  EXPECT_EQ(PositionOf(source).latitude, 0.0);
}

TEST_F(Marker, CopyingAMarkerWithoutPositionResetsThePositionInPlace) {
  const host::Value marker = NewMarker();
  host::GeoPosition& position = PositionOf(marker);
  position.longitude = 3.9;
  library_.Copy(marker, NewMarker());
  EXPECT_EQ(position.longitude, 0.0);
}

TEST_F(Marker, AnOrdinaryHostIsNotToldOfANewValue) {
  const auto gate = MakeRef<host::PageGate>();
  vm_.components().Register(IPageGate::kName, gate);
  library_.Set(NewMarker(), kValue, 1);
  EXPECT_EQ(gate->OpenCount(), 0);
}

class NotifyingMarker : public Marker {
 protected:
  NotifyingMarker() : Marker({.host_number = 30}) {}
};

TEST_F(NotifyingMarker, TellsThePageGateOnceItExists) {
  const host::Value marker = NewMarker();
  library_.Set(marker, kValue, 1);
  EXPECT_EQ(library_.Get(marker, kValue).AsInt(), 1);

  const auto gate = MakeRef<host::PageGate>();
  vm_.components().Register(IPageGate::kName, gate);
  const int32_t holders = gate->ReferenceCount();
  library_.Set(marker, kValue, 2);
  EXPECT_EQ(gate->OpenCount(), 1);
  ASSERT_EQ(gate->Notices().size(), 1u);
  EXPECT_EQ(gate->Notices()[0].nEnEntier(), 2);
  EXPECT_EQ(gate->ReferenceCount(), holders);
}

}  // namespace
}  // namespace kz
