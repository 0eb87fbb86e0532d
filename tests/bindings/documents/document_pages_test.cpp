#include <gmock/gmock.h>

#include "host/components/painter/recording_painter.h"
#include "host/controls/document_control.h"
#include "host/controls/page_walk.h"
#include "tests/bindings/support/library_fixture.h"

namespace kz {
namespace {

using testing::ElementsAre;

// Writes down what each page is painted with, each page on its own surface.
struct RecordingCanvas final : host::PageCanvas {
  IDrawingSurface& BeginPage(IVuePage&) override {
    surface = MakeRef<host::RecordingSurface>();
    return *surface;
  }
  void MoveOrigin(RealPoint origin) override { surface->SetOrigin(origin); }
  void EndPage() override {
    for (std::string& line : surface->Take()) lines.push_back(std::move(line));
  }
  Ref<host::RecordingSurface> surface;
  std::vector<std::string> lines;
};

// The control's walk of the pages of the library's documents, with fixed metrics: 10 pixels a unit, 20 a line.
class DocumentPages : public LibraryTest {
 protected:
  DocumentPages() { vm_.components().Register(IPeintreHote::kName, MakeRef<host::RecordingPainter>()); }

  ITraitementMiseEnPage& Show(std::u16string_view text) {
    CXError error;
    EXPECT_TRUE(control_->ShownDocument()->vbChargeValeur(nullptr, CXValeur::Text(text), true, &error));
    Ref<ITraitementMiseEnPage> layout = control_->ShownDocument()->vpclGetTraitement();
    layout->vMiseEnPageImmediate();
    return *layout;
  }

  Ref<host::DocumentControl> control_ = MakeRef<host::DocumentControl>(library_);
};

TEST_F(DocumentPages, PaintsTheTextThenTheCaretAtTheMarginsOfThePage) {
  ITraitementMiseEnPage& layout = Show(u"ab cd");
  control_->Select(0, 4);
  layout.vMiseEnPageImmediate();
  RecordingCanvas canvas;
  EXPECT_EQ(host::PaintPages(layout, canvas), 1);
  // A new document's body starts 94 pixels from the page's corner, and its paragraphs have space after them.
  EXPECT_THAT(canvas.lines, ElementsAre("text \"ab\" 94,110 #000000", "text \"cd\" 124,110 #000000",
                                        "fill [124,94 1x31] #000000/100"));
}

TEST_F(DocumentPages, APointOfABodyGivesThePositionUnderIt) {
  ITraitementMiseEnPage& layout = Show(u"abcd efgh\r\nij");
  const struct {
    Point point;
    std::optional<int> position;
  } cases[] = {
      {{94 + 22, 94 + 5}, 2},
      {{94 + 58, 94 + 19}, 6},
      {{94 + 400, 94 + 5}, 9},
      {{94 + 3, 94 + 40}, 10},
      {{94 + 5, 94 + 300}, std::nullopt},
      {{10, 10}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(host::PositionAt(layout, 0, c.point), c.position) << c.point.x << "," << c.point.y;
  }
  EXPECT_EQ(host::PositionAt(layout, 1, {94 + 22, 94 + 5}), std::nullopt);
}

}  // namespace
}  // namespace kz
