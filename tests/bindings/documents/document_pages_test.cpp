/*
 * Lays out documents with fixed metrics and checks what the control paints, which position lies
 * under a point, and how keys, clicks and the timer move or change the caret. Show loads a text
 * and lays it out at once; tests that paint collect the drawing as lines of text in a
 * RecordingCanvas. In a Selection the first number is the 0-based anchor and the second a signed
 * length, negative when the selection runs backwards. Pixel values follow from the body's origin
 * at 94 and ten pixels a character.
 */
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
  // The walk calls BeginPage before it moves the origin or ends the page, as both of those use the
  // surface made here.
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
    // Laying out at once lets the tests paint pages and look up points without waiting for a later
    // layout.
    layout->vMiseEnPageImmediate();
    return *layout;
  }

  Ref<host::DocumentControl> control_ = MakeRef<host::DocumentControl>(library_);
};

TEST_F(DocumentPages, PaintsTheTextThenTheCaretAtTheMarginsOfThePage) {
  ITraitementMiseEnPage& layout = Show(u"ab cd");
  // The second argument is 1-based, so 4 puts the caret at position 3, before the c: 94 + 3 * 10
  // gives the 124 where it is painted.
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
  // The position is the nearest gap between characters: 22 pixels in gives 2 and 58 gives 6. A
  // point right of the text gives the line's mark, 9, and the second paragraph starts at 10. Below
  // the text, or in the page's margin, there is no position.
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

TEST_F(DocumentPages, KeysMoveTheCaretAndItsSelection) {
  using host::Key;
  using Modifiers = host::KeyModifiers;
  constexpr Modifiers kShift{.shift = true};
  constexpr Modifiers kControl{.control = true};
  struct Press {
    Key key;
    Modifiers modifiers;
  };
  // The first line holds positions 0 to 8 with its mark at 9, the second 10 to 14 with the last
  // mark at 15. Down from 2 therefore gives 12, the same column after 10. A selection is anchored
  // where the shift began: from 9 back to 0 it is 9, -9, and from 14 it can only grow by 1.
  const struct {
    const char* name;
    std::vector<Press> presses;
    host::DocumentControl::Selection caret;
  } cases[] = {
      {"right twice from the unplaced caret", {{Key::kRight, {}}, {Key::kRight, {}}}, {2, 0}},
      {"shift extends", {{Key::kRight, {}}, {Key::kRight, kShift}, {Key::kRight, kShift}}, {1, 2}},
      {"a plain move drops the selection", {{Key::kRight, kShift}, {Key::kRight, kShift}, {Key::kLeft, {}}}, {0, 0}},
      {"down keeps the column", {{Key::kRight, {}}, {Key::kRight, {}}, {Key::kDown, {}}}, {12, 0}},
      {"end of the line", {{Key::kEnd, {}}}, {9, 0}},
      {"shift and home select back", {{Key::kEnd, {}}, {Key::kHome, kShift}}, {9, -9}},
      {"control and right go to the next word", {{Key::kRight, kControl}}, {5, 0}},
      {"control and end go to the last mark", {{Key::kEnd, kControl}}, {15, 0}},
      {"right stops at the last mark", {{Key::kEnd, kControl}, {Key::kRight, {}}}, {15, 0}},
      {"and so does shift",
       {{Key::kEnd, kControl}, {Key::kLeft, {}}, {Key::kRight, kShift}, {Key::kRight, kShift}},
       {14, 1}},
      {"shift and left stop at the start", {{Key::kRight, {}}, {Key::kLeft, kShift}, {Key::kLeft, kShift}}, {1, -1}},
  };
  for (const auto& c : cases) {
    // The control is shared by the cases, and loading the text again brings the caret back to the
    // start for each of them.
    ITraitementMiseEnPage& layout = Show(u"abcd efgh\r\nijklm");
    RecordingCanvas canvas;
    host::PaintPages(layout, canvas);  // moves by lines keep the column of the last repaint
    // Layout and painting follow each press, so that the next one starts from a page that shows
    // the last move.
    for (const Press& press : c.presses) {
      control_->PressKey(press.key, press.modifiers);
      layout.vMiseEnPageImmediate();
      host::PaintPages(layout, canvas);
    }
    EXPECT_THAT(control_->Selections(), ElementsAre(c.caret)) << c.name;
  }
}

TEST_F(DocumentPages, KeysEditAtTheCaret) {
  Show(u"abcd");
  const Ref<IEditeurDocument> editor = control_->ShownDocument()->vpclGetEditeur();
  // From abcd the text goes to axybcd after typing, axbcd after backspace and axcd after delete,
  // with the caret at 2. The new paragraph mark and the tab take one position each, which leaves
  // the caret at 4.
  control_->PressKey(host::Key::kRight);
  control_->Type(u"xy");
  control_->PressKey(host::Key::kBackspace);
  control_->PressKey(host::Key::kDelete);
  control_->PressKey(host::Key::kEnter);
  control_->PressKey(host::Key::kTab);
  EXPECT_EQ(editor->TexteDePlage(0, 100), u"ax\r\n\tcd");
  EXPECT_THAT(control_->Selections(), ElementsAre(host::DocumentControl::Selection{4, 0}));

  // Typing after a move is a step of its own.
  const int steps = editor->vnNombreAnnulations();
  // The two letters typed in a row join into one step; the move to the left ends it, so the r
  // makes the second.
  control_->Type(u"p");
  control_->Type(u"q");
  control_->PressKey(host::Key::kLeft);
  control_->Type(u"r");
  EXPECT_EQ(editor->vnNombreAnnulations(), steps + 2);

  // Right at the end leaves the caret where typing goes in.
  Show(u"ab");
  control_->PressKey(host::Key::kEnd, {.control = true});
  control_->PressKey(host::Key::kRight);
  control_->Type(u"c");
  EXPECT_EQ(control_->ShownDocument()->vpclGetEditeur()->TexteDePlage(0, 100), u"abc");
  // So does a selection that shift and left take to the start.
  control_->PressKey(host::Key::kHome, {.control = true});
  control_->PressKey(host::Key::kLeft, {.shift = true});
  control_->Type(u"x");
  EXPECT_EQ(control_->ShownDocument()->vpclGetEditeur()->TexteDePlage(0, 100), u"xabc");
}

TEST_F(DocumentPages, AClickPlacesTheCaretAndAShiftClickSelects) {
  Show(u"abcd efgh");
  // 22 pixels in is position 2, and 61 pixels in is position 6, so the shift-click selects 4
  // characters from 2.
  EXPECT_TRUE(control_->Click(0, {94 + 22, 94 + 5}));
  EXPECT_TRUE(control_->Click(0, {94 + 61, 94 + 5}, true));
  EXPECT_THAT(control_->Selections(), ElementsAre(host::DocumentControl::Selection{2, 4}));
  // A click below the text or on a page that does not exist reports failure and leaves the
  // selection alone.
  EXPECT_FALSE(control_->Click(0, {94 + 5, 94 + 300}));
  EXPECT_FALSE(control_->Click(3, {94 + 5, 94 + 5}));
  EXPECT_THAT(control_->Selections(), ElementsAre(host::DocumentControl::Selection{2, 4}));
}

TEST_F(DocumentPages, TheTimerFadesTheCaretAndTheWindowHearsOfIt) {
  ITraitementMiseEnPage& layout = Show(u"ab cd");
  control_->Select(0, 1);
  layout.vMiseEnPageImmediate();
  // Taking the events also clears them; otherwise the pages flag of this first load would still be
  // set in the check after the fade.
  const host::PageEvents::Pending loaded = control_->TakeEvents();
  EXPECT_TRUE(loaded.pages);
  EXPECT_TRUE(loaded.overlays);

  // The caret is gone half way through a blink, and back at its end.
  const auto caret_fill = [&] {
    RecordingCanvas canvas;
    host::PaintPages(layout, canvas);
    // The caret is painted after the text, so its fill is the last line.
    return canvas.lines.back();
  };
  // Counting from 0 to 10 makes 11 ticks, after which the opacity is 0; the 11 ticks of the second
  // loop complete the blink.
  for (int tick = 0; tick <= 10; ++tick) control_->Tick();
  EXPECT_EQ(caret_fill(), "fill [94,94 1x31] #000000/0");
  const host::PageEvents::Pending faded = control_->TakeEvents();
  // A fade reports just the areas to paint again and does not mark the pages as changed.
  EXPECT_FALSE(faded.areas.empty());
  EXPECT_FALSE(faded.pages);
  for (int tick = 11; tick <= 21; ++tick) control_->Tick();
  EXPECT_EQ(caret_fill(), "fill [94,94 1x31] #000000");
}

}  // namespace
}  // namespace kz
