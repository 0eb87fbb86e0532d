#include "component/types/frame.h"

#include <optional>
#include <string>
#include <vector>

#include "host/vm/types/drawing_types.h"
#include "tests/support/vm_fixture.h"

namespace kz {
namespace {

using Frame = VmTest;
using enum CCadre::Side;

struct WatchedFrame : CCadre {
  using CCadre::CCadre;
  void vModifie() override { ++changes; }
  int changes = 0;
};

TEST_F(Frame, ValuesStandForAllFourPartsOrReadAsMixed) {
  WatchedFrame frame(&call_);
  ASSERT_TRUE(frame.bTraitsValides() && frame.bCoinsValides());
  EXPECT_EQ(frame.nGetValeur3(), ITraitHote::kStyleSingle);

  frame.Border(kRight)->Colour()->SetRgb(0xFF);
  frame.Border(kLeft)->SetThickness(2);
  frame.Border(kTop)->SetStyle(ITraitHote::kStyleDouble);
  frame.Corner(3)->SetFirstReal(1);
  EXPECT_EQ(frame.nGetValeur1(), CCadre::kMixedColour);
  EXPECT_EQ(frame.dGetValeur2(), CCadre::kMixedReal);
  EXPECT_EQ(frame.nGetValeur3(), CCadre::kMixedStyle);
  EXPECT_EQ(frame.dGetValeur5(), CCadre::kMixedReal);
  EXPECT_EQ(frame.dGetValeur6(), 0.0);

  frame.SetValeur1(CCadre::kMixedColour);
  EXPECT_EQ(frame.Border(kRight)->Colour()->Rgb(), 0xFFu);
  frame.SetValeur2(0.5);
  frame.SetValeur5(3);
  EXPECT_EQ(frame.dGetValeur2(), 0.5);
  EXPECT_EQ(frame.dGetValeur5(), 3.0);
  EXPECT_EQ(frame.changes, 5) << "one for each change of a line, and one for each change of all four";

  frame.Initialise();
  EXPECT_EQ(frame.nGetValeur1(), 0u);
  EXPECT_EQ(frame.dGetValeur5(), 0.0);
}

TEST_F(Frame, CompleteFramesCopyPartByPartWithoutNotice) {
  WatchedFrame source(&call_), target(&call_);
  source.Border(kBottom)->Colour()->SetRgb(0xFF);
  source.Corner(1)->SetSecondReal(4);
  ASSERT_TRUE(target.nAffecte(&call_, nullptr, source));
  source.Initialise();

  EXPECT_EQ(target.Border(kBottom)->Colour()->Rgb(), 0xFFu);
  EXPECT_EQ(target.Border(kTop)->Colour()->Rgb(), 0u);
  EXPECT_EQ(target.Corner(1)->SecondReal(), 4.0);
  EXPECT_EQ(target.changes, 0);
}

TEST_F(Frame, AFrameWithoutPartsKeepsItsOwnValuesAndIsCopiedThroughThem) {
  CCadre bare(nullptr);
  bare.SetValeur1(0xFF00);
  bare.SetValeur6(2);
  EXPECT_FALSE(bare.bTraitsValides());

  WatchedFrame target(&call_);
  target.CopieDe(bare);
  EXPECT_EQ(target.Border(kLeft)->Colour()->Rgb(), 0xFF00u);
  EXPECT_EQ(target.Corner(2)->SecondReal(), 2.0);
  EXPECT_EQ(target.changes, 4);
}

// A frame that lacks one kind of part keeps those values itself; a copy must carry them into the other frame's parts.
TEST_F(Frame, AFrameLackingOneKindOfPartIsCopiedThroughItsAccessors) {
  const auto without = [&](std::string_view registration) {
    vm_.types().Register(registration, [] { return Ref<IValeurObjetVM>(); });
    auto frame = MakeRef<CCadre>(&call_);
    vm_.types().Register(registration, registration == registration::kTrait
                                           ? TypeRecord::Creator([] { return MakeRef<host::BorderLine>(); })
                                           : TypeRecord::Creator([] { return MakeRef<host::FrameCorner>(); }));
    return frame;
  };

  const Ref<CCadre> no_corners = without(registration::kCoin);
  ASSERT_TRUE(no_corners->bTraitsValides() && !no_corners->bCoinsValides());
  no_corners->SetValeur2(1.5);
  no_corners->SetValeur5(7);
  no_corners->SetValeur6(8);
  WatchedFrame full(&call_);
  full.CopieDe(*no_corners);
  EXPECT_EQ(full.dGetValeur2(), 1.5);
  EXPECT_EQ(full.dGetValeur5(), 7.0);
  EXPECT_EQ(full.dGetValeur6(), 8.0);
  EXPECT_EQ(full.Corner(3)->SecondReal(), 8.0);
  EXPECT_EQ(full.changes, 4);

  const Ref<CCadre> no_borders = without(registration::kTrait);
  ASSERT_TRUE(!no_borders->bTraitsValides() && no_borders->bCoinsValides());
  no_borders->SetValeur1(0xFF00);
  no_borders->SetValeur2(2.5);
  no_borders->SetValeur3(ITraitHote::kStyleDouble);
  no_borders->SetValeur5(3);
  WatchedFrame other(&call_);
  other.CopieDe(*no_borders);
  EXPECT_EQ(other.nGetValeur1(), 0xFF00u);
  EXPECT_EQ(other.dGetValeur2(), 2.5);
  EXPECT_EQ(other.nGetValeur3(), ITraitHote::kStyleDouble);
  EXPECT_EQ(other.Border(kBottom)->Thickness(), 2.5);
  EXPECT_EQ(other.dGetValeur5(), 3.0);
}

TEST_F(Frame, MakesItsBordersBeforeItsCornersAndReleasesAllEight) {
  std::string order;
  std::vector<Ref<IValeurObjetVM>> parts;
  const auto maker = [&](char letter, auto make) {
    return [&order, &parts, letter, make] {
      order += letter;
      return parts.emplace_back(make());
    };
  };
  vm_.types().Register(registration::kTrait, maker('T', [] { return MakeRef<host::BorderLine>(); }));
  vm_.types().Register(registration::kCoin, maker('C', [] { return MakeRef<host::FrameCorner>(); }));

  std::optional<CCadre> frame(std::in_place, &call_);
  EXPECT_EQ(order, "TTTTCCCC");
  frame.reset();
  for (const auto& part : parts) EXPECT_EQ(part->ReferenceCount(), 1);
}

struct OwnedCorner : VmObject<OwnedCorner, host::corner_type>, ICoinHote {
  int Level() const override { return kOwnedLevel; }
  void AttachOwner(CCadre* frame) override { owner = frame; }
  void Reset() override {}
  double FirstReal() const override { return 0; }
  void SetFirstReal(double) override {}
  double SecondReal() const override { return 0; }
  void SetSecondReal(double) override {}
  CCadre* owner = nullptr;
};

TEST_F(Frame, APartThatWantsItsOwnerKnowsItForAsLongAsTheFrameLives) {
  vm_.types().Register<OwnedCorner>(registration::kCoin);
  auto frame = MakeRef<CCadre>(&call_);
  const Ref<OwnedCorner> corner = dynamic_cast<OwnedCorner*>(frame->Corner(0));
  EXPECT_EQ(corner->owner, frame.get());
  frame = nullptr;
  EXPECT_EQ(corner->owner, nullptr);
}

}  // namespace
}  // namespace kz
