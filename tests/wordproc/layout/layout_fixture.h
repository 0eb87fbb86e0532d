#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/components/painter/recording_painter.h"
#include "tests/wordproc/support/document_test.h"
#include "wordproc/layout/boxes/page_box.h"
#include "wordproc/layout/flow/layout_pass.h"

namespace kz {

// Twenty words of four letters with single spaces: 99 units, laid out as lines of 60 and 40 with the mark.
std::string TwentyWords();

// Lays documents out without a thread, on a surface on which every unit is 10 pixels wide and every line 20 high.
class LayoutTest : public DocumentTest, protected ILayoutPassOwner {
 protected:
  // Lays `document_` out again, from nothing.
  bool Layout(PageFieldHook fields = nullptr);
  void LayoutBody(const std::string& body) {
    LoadBody(body + "<w:sectPr/>");
    Layout();
  }

  // The boxes of a zone, one a line: "P {x,y,w,h} first+count", "L {..} index", "I {..} index", "F {..}", "M {..}".
  static std::vector<std::string> Boxes(const CBoiteZone& zone);
  std::vector<std::string> Body(int page = 0) const { return Boxes(pages_.at(page)->body); }
  // The paragraph boxes of the body, as {x, y} and their first index.
  struct Line {
    double x, y;
    int first;
    bool operator==(const Line&) const = default;
    friend void PrintTo(const Line& line, std::ostream* out) {
      *out << "{" << line.x << "," << line.y << "," << line.first << "}";
    }
  };
  std::vector<Line> Lines(int page = 0) const;
  // The positions that the boxes of all pages cover, which must follow each other.
  int LaidOutLength() const;
  // A run with a picture of 100 by 50 pixels that floats, squarely wrapped, at the top left of the margin or of its
  // paragraph.
  static std::string Floating(std::string_view origin);
  // The same picture placed by its two position elements.
  static std::string Anchored(std::string_view horizontal, std::string_view vertical);

  CBoitePage* pclNouvellePage(IGeometrieSectionDocx& section, bool first_of_section) override;
  bool bEstInterrompue() override { return interrupt_after_ >= 0 && interrupt_after_-- == 0; }

  Ref<host::RecordingSurface> surface_ = MakeRef<host::RecordingSurface>();
  std::vector<std::unique_ptr<CBoitePage>> pages_;
  // Interrupts after that many run contents; never when negative.
  int interrupt_after_ = -1;
  // At most this many pages are given.
  int page_limit_ = 1000;
};

}  // namespace kz
