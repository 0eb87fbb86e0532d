/*
 * Checks how a CCurseurTexte takes its alpha from the document's ticks and what it then paints.
 * Overlay() puts a hand-made rectangle on the one page laid out, vAnimeCurseur() drives the ticks
 * and Painted() returns the recorded fills. Blinking overlays follow the ticks, the others keep
 * the alpha they were given.
 */
#include "wordproc/painting/caret/caret_overlay.h"

#include "tests/wordproc/layout/layout_fixture.h"

namespace kz {
namespace {

class CaretOverlayTest : public LayoutTest {
 protected:
  CaretOverlayTest() { LayoutBody(P(R("abcd"))); }

  // An overlay of one rectangle on the first page.
  std::unique_ptr<CCurseurTexte> Overlay(bool blinks) {
    // The entry points at a page that pages_ owns, so another Layout() in a test would free the
    // page under the overlay.
    CZoneCurseur entry{pages_.front().get(), {}, {10, 0, 1, 20}};
    entry.path.AjouteRectangleReel(entry.bounds);
    std::vector<CZoneCurseur> entries;
    entries.push_back(std::move(entry));
    return std::make_unique<CCurseurTexte>(document_.get(), blinks, std::move(entries), BoxKind::kParagraph);
  }
  std::vector<std::string> Painted(const CCurseurTexte& overlay) {
    overlay.PeintCurseur(*pages_.front(), *surface_);
    return surface_->Take();
  }
};

TEST_F(CaretOverlayTest, ACaretFadesOverTwentyOneTicksAndWrapsAfter255) {
  const std::unique_ptr<CCurseurTexte> caret = Overlay(true);
  constexpr uint8_t kCycle[21] = {255, 252, 244, 232, 214, 191, 163, 130, 91,  48, 0,
                                  0,   48,  91,  130, 163, 191, 214, 232, 244, 252};
  // The first tick is the origin.
  for (int step = 0; step < 21; ++step) {
    document_->vAnimeCurseur(100 + step);
    EXPECT_EQ(caret->Alpha(), kCycle[step]) << step;
  }
  document_->vAnimeCurseur(121);
  EXPECT_EQ(caret->Alpha(), 255);
  // Below the origin, the count goes on past 254: 99 is 254 ticks after 100.
  document_->vAnimeCurseur(99);
  // The count has a period of 255: 99 - 100 + 255 = 254, and 254 % 21 = 2 gives 244. A period of
  // 256 would give step 3, 232.
  EXPECT_EQ(caret->Alpha(), kCycle[254 % 21]);
  EXPECT_EQ(Painted(*caret), std::vector<std::string>{"fill [10,0 1x20] #000000/244"});
}

TEST_F(CaretOverlayTest, ASelectionKeepsItsAlphaAndACaretWhoseDocumentLetGoPaintsNothing) {
  const std::unique_ptr<CCurseurTexte> selection = Overlay(false);
  // The low byte is red, so this is recorded as #44a5ff.
  selection->color = 0xFFA544;
  selection->SetAlpha(100);
  const std::unique_ptr<CCurseurTexte> caret = Overlay(true);
  document_->vAnimeCurseur(5);
  document_->vAnimeCurseur(10);
  EXPECT_EQ(selection->Alpha(), 100);
  EXPECT_EQ(Painted(*selection), std::vector<std::string>{"fill [10,0 1x20] #44a5ff/100"});
  EXPECT_EQ(caret->Alpha(), 191);

  document_->vReinitialise();
  // Tick 5 was the origin and 10 gave step 5, 191; a caret that still followed the ticks would now
  // be at step 6, 163.
  document_->vAnimeCurseur(11);
  EXPECT_EQ(caret->Alpha(), 191) << "a caret of a document that let go does not blink";
  EXPECT_TRUE(Painted(*caret).empty());
  EXPECT_EQ(Painted(*selection), std::vector<std::string>{"fill [10,0 1x20] #44a5ff/100"});
}

}  // namespace
}  // namespace kz
