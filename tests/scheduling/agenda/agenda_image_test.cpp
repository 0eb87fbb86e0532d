/*
 * Pins the byte image that an agenda model saves and what it accepts on loading. Expected images
 * are built word by word and compared whole, so a field that moves or changes width fails here.
 * Images taken before and after a load also show whether the model's stored state changed.
 */
#include "foundation/archive/binary_buffer.h"
#include "tests/scheduling/support/agenda_fixture.h"

namespace kz {
namespace {

using Words = std::vector<uint32_t>;

constexpr uint32_t kHour = kMillisecondsPerHour;

CXTamponOctets ImageOf(IModeleAgenda& model) {
  CXTamponOctets image;
  model.vbSauve(image);
  return image;
}

// The words before the option text, which is empty, and those after it.
CXTamponOctets Image(const Words& before, const Words& after = {}) {
  CXBufferBinaire bytes;
  for (const uint32_t word : before) bytes.EcritU32(word);
  if (!after.empty()) bytes.EcritU8(0);
  for (const uint32_t word : after) bytes.EcritU32(word);
  return CXTamponOctets(bytes.Bytes());
}

class AgendaImageTest : public AgendaTest {
 protected:
  // Empties the log at the end, so a later Heard() tells only of what followed.
  void ChangeEverySetting() {
    model_->vDefinitHorairesTravailJour(u"09", u"12", u"14", u"17", kDefaultWeekday);
    model_->vDefinitModeEtJours(AgendaMode::kMonth, 3);
    model_->vbDefinitHeuresAffichees(u"06", u"22");
    model_->vDefinitPas(10, kFirstTimeStep);
    model_->vDefinitPas(20, kSecondTimeStep);
    model_->vDefinitOption1(11);
    model_->vDefinitOption2(12);
    model_->vDefinitOption3(13);
    model_->vDefinitPremierJourSemaine(6);
    model_->vDefinitValeurHote1(21);
    model_->vDefinitValeurHote2(22);
    model_->vDefinitHorairesTravailActifs(false);
    Heard();
  }
};

TEST_F(AgendaImageTest, TheStoredBytesAreFixed) {
  // The fourth word counts the bytes from itself on: 18 words, one byte for the text and 6 words
  // make 97, less the 12 bytes before it gives 85.
  EXPECT_EQ(ImageOf(*model_),
            Image({12, 7, 1, 85, 7, 0, 8 * kHour, 0, 18 * kHour, 1, 5, 0, 7 * kHour, 0, 20 * kHour, 30, 30, 1},
                  {1, 1, 0, 0, 0, 1}));
  ChangeEverySetting();
  // Of the two working ranges, only the outer hours are stored: 09:00 and 17:00.
  EXPECT_EQ(ImageOf(*model_),
            Image({12, 7, 1, 85, 7, 0, 9 * kHour, 0, 17 * kHour, 2, 3, 0, 6 * kHour, 0, 22 * kHour, 10, 20, 11},
                  {13, 6, 21, 22, 12, 0}));
}

TEST_F(AgendaImageTest, LoadingRestoresEverySettingAndTellsNobody) {
  const CXTamponOctets presets = ImageOf(*model_);
  model_->vDefinitTexteOption(u"Été");
  ChangeEverySetting();
  const CXTamponOctets changed = ImageOf(*model_);
  for (const CXTamponOctets& image : {presets, changed}) {
    ASSERT_TRUE(model_->vbCharge(image, nullptr));
    EXPECT_EQ(ImageOf(*model_), image);
  }
  EXPECT_EQ(Heard(), Names{});
}

TEST_F(AgendaImageTest, OlderAndNewerBlocksLoad) {
  ChangeEverySetting();
  // This block stops before the word for option 1, which therefore keeps its 11.
  ASSERT_TRUE(model_->vbCharge(Image({12, 1, 1, 56, 1, 0, kHour, 0, 2 * kHour, 0, 7, 0, 0, 0, kHour, 5, 5}), nullptr));
  EXPECT_EQ(model_->vnNombreJours(), 7);
  EXPECT_EQ(model_->vnOption1(), 11);
  // The two extra words at the end are passed over, and the equal working hours leave the 02:00
  // loaded before.
  ASSERT_TRUE(model_->vbCharge(
      Image({12, 9, 7, 93, 9, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 5, 5, 1}, {1, 1, 0, 0, 8, 1, 99, 99}), nullptr));
  EXPECT_EQ(model_->vnOption2(), 8);
  EXPECT_EQ(TimeText(model_->vpFinTravail()), "02:00");
}

TEST_F(AgendaImageTest, ADamagedImageChangesNothing) {
  model_->vDefinitTexteOption(u"text");
  const CXTamponOctets good = ImageOf(*model_);
  std::vector<CXTamponOctets> damaged;
  // Cuts at each length, from no bytes to one byte missing, also fall inside words and inside the
  // text.
  for (size_t size = 0; size < good.Size(); ++size) damaged.emplace_back(good.Bytes().first(size));
  // The oldest reader's version, then the block's length, too short and too long.
  for (const auto& [offset, value] : {std::pair{8, 8}, {12, 40}, {15, 0xFF}}) {
    damaged.emplace_back(good).Bytes()[offset] = value;
  }

  // The model must differ from the image by now, or a load that stopped halfway could go unseen.
  ChangeEverySetting();
  const CXTamponOctets before = ImageOf(*model_);
  for (const CXTamponOctets& image : damaged) {
    CXError error;
    EXPECT_FALSE(model_->vbCharge(image, &error)) << image.Size();
    EXPECT_EQ(error.Id(), ErrorId::kBadAgendaImage);
    EXPECT_EQ(ImageOf(*model_), before);
  }
}

}  // namespace
}  // namespace kz
