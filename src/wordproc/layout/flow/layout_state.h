#pragma once

#include <map>
#include <tuple>

#include "wordproc/layout/boxes/page_box.h"
#include "wordproc/layout/flow/floats.h"

namespace kz {

class CDocumentDocx;
class IContenuRunDocx;
class IParagrapheDocx;

// Where a pass stands: the pen, the line under construction and the counters of positions. Lengths are pixels, in the
// coordinates of the zone being filled.
struct CEtatMiseEnPage {
  CEtatMiseEnPage() : floats(*this) {}
  CEtatMiseEnPage(const CEtatMiseEnPage&) = delete;
  CEtatMiseEnPage& operator=(const CEtatMiseEnPage&) = delete;

  // The right edge of the lines of the current paragraph, never past the paper's.
  double dLimiteDroite();
  // The paper's left and right edges, in the coordinates of the zone being filled.
  double PaperLeft() const;
  double PaperRight() const;
  // Where a line that its indents would begin at `x` begins: never off the paper, nor past the right margin, so that
  // indents larger than the page keep their text on it.
  double LineStart(double x) const;
  bool bTientSansFlottant(const SRectangleReel& area) { return floats.bTient(area); }
  // One font for each description, for the whole pass.
  Ref<IFont> FontFor(const FontDescription& description);
  // The font of the last item of the line so far, else that of the paragraph's mark; null without either.
  Ref<IFont> pclPoliceCourante();
  // The paragraph box that ends the line under construction; null when its last box is of another kind.
  CBoiteParagraphe* LastParagraphBox() const { return pclEnParagraphe(last_box); }
  bool HasLine() const { return first_box != nullptr; }
  void ClearLine() { first_box = last_box = nullptr; }

  IDrawingSurface* surface = nullptr;
  CDocumentDocx* model = nullptr;
  IGeometrieSectionDocx* section = nullptr;
  IParagrapheDocx* paragraph = nullptr;
  IContenuRunDocx* run_content = nullptr;
  CBoitePage* page = nullptr;
  // The zone being filled: the page's body, or its header or footer during their passes.
  const CBoiteZone* zone = nullptr;

  double pen_x = 0;
  double pen_y = 0;
  RealPoint paragraph_origin;
  double space_before = 0;

  int32_t paragraph_start = 0;
  int32_t paragraph_count = 0;
  int32_t run_count = 0;
  // A section mark counts in its paragraph, and takes no position of the story.
  bool section_mark_in_paragraph = false;

  // Lines ended on the current page. The first line of a page stays on it, however far down it begins, unless a
  // floating picture above it holds the page already.
  int32_t lines_on_page = 0;
  bool bPageOccupee() const { return lines_on_page > 0 || floats.nCompte() > 0; }
  // The current paragraph has begun and not ended.
  bool paragraph_open = false;
  bool page_break_pending = false;
  bool section_mark_ended = false;
  bool first_line = true;
  // The line holds a picture taller than the body: text joining it would stand below the paper, on its baseline.
  bool tall_picture_on_line = false;

  double line_height = 0;
  double font_height = 0;
  double baseline = 0;
  CBoite* first_box = nullptr;
  CBoite* last_box = nullptr;
  int32_t line_tabs = 0;
  // The tab items of the line that lie before a float the line went past: they keep the places they took.
  int32_t tabs_before_segment = 0;
  double line_start_x = 0;

  CObjetsFlottants floats;
  double right_limit = -1;
  double extent_width = 0;
  double extent_height = 0;
  CBoiteCadre* frame = nullptr;

 private:
  using FontKey = std::tuple<std::u16string, int32_t, int32_t, bool>;
  std::map<FontKey, Ref<IFont>> fonts_;
};

}  // namespace kz
