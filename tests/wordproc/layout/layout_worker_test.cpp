#include "wordproc/layout/worker/layout_worker.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "foundation/text/encoding.h"
#include "host/components/painter/recording_painter.h"
#include "host/controls/page_walk.h"
#include "tests/wordproc/layout/layout_fixture.h"
#include "wordproc/editing/editor.h"
#include "wordproc/layout/boxes/zone_box.h"
#include "wordproc/positions/registry.h"

namespace kz {
namespace {

// Counts what the host is shown.
struct HostCounts final : IVisiteurHote {
  VisitAnswer nVisitePage(IVuePage&) override {
    ++pages;
    return VisitAnswer::kContinue;
  }
  VisitAnswer nVisiteParagraphe(IVueParagraphe& view) override {
    ++paragraphs;
    last_index = view.FirstIndex() + view.CharacterCount();
    return VisitAnswer::kContinue;
  }
  // Only the bodies count.
  VisitAnswer nVisiteEntete(IVueZone&, ZonePhase) override { return VisitAnswer::kSkip; }
  VisitAnswer nVisitePied(IVueZone&, ZonePhase phase) override {
    footers += phase == ZonePhase::kBefore;
    return VisitAnswer::kSkip;
  }
  int pages = 0;
  int paragraphs = 0;
  int footers = 0;
  int last_index = 0;
};

// Paints what the host is shown of carets and selections.
struct Overlays final : IVisiteurHote {
  VisitAnswer nVisiteCurseur(IVueCurseur& view) override {
    blinks.push_back(view.Blinks());
    view.Paint(surface);
    return VisitAnswer::kContinue;
  }
  host::RecordingSurface surface;
  std::vector<bool> blinks;
};

// Counts the calls of a listener, on any thread.
struct Count final : Counted {
  void Add() { ++count; }
  std::atomic<int> count{0};
};

// The threads of this process.
int ThreadCount() {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

// The count once it has come down to `most`, or after a second: a thread that has been joined can stay listed for a
// moment while the system takes it down.
int ThreadCountOnceAtMost(int most) {
  for (int wait = 0; wait < 1000 && ThreadCount() > most; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return ThreadCount();
}

class LayoutWorkerThreads : public LayoutTest {
 protected:
  LayoutWorkerThreads() { vm_.components().Register(IPeintreHote::kName, MakeRef<host::RecordingPainter>()); }

  static std::string Paragraphs(int count) {
    std::string body;
    for (int paragraph = 0; paragraph < count; ++paragraph) body += P(R("abcd"));
    return body;
  }
  CTraitementMiseEnPage& Worker() { return static_cast<CTraitementMiseEnPage&>(*document_->Layout()); }
  HostCounts Walk() {
    HostCounts counts;
    Worker().vnParcourt(counts, false);
    return counts;
  }
  // The boxes of the worker's bodies, page after page, as Body() shows those of a pass from nothing.
  std::vector<std::string> ShownBodies() {
    struct Bodies final : IVisiteurBoites {
      VisitAnswer nVisitePage(const CBoitePage&) override { return VisitAnswer::kContinue; }
      VisitAnswer nVisiteParagraphe(const CBoiteParagraphe&) override { return VisitAnswer::kContinue; }
      VisitAnswer nVisiteCurseur(const CCurseurTexte&) override { return VisitAnswer::kContinue; }
      VisitAnswer nVisiteBoite(const CBoiteEnLigne&) override { return VisitAnswer::kContinue; }
      VisitAnswer nVisiteEntete(const CBoiteZone&, ZonePhase) override { return VisitAnswer::kSkip; }
      VisitAnswer nVisiteCorps(const CBoiteZone& zone, ZonePhase phase) override {
        if (phase == ZonePhase::kBefore) std::ranges::copy(Boxes(zone), std::back_inserter(boxes));
        return VisitAnswer::kSkip;
      }
      VisitAnswer nVisitePied(const CBoiteZone&, ZonePhase) override { return VisitAnswer::kSkip; }
      VisitAnswer nVisitePuce(const CBoitePuce&) override { return VisitAnswer::kContinue; }
      std::vector<std::string> boxes;
    } bodies;
    Worker().ParcourtBoites(bodies, false);
    return bodies.boxes;
  }
  // What painting every page draws, in order, at the same origin.
  std::vector<std::string> PaintedPages() {
    struct Canvas final : host::PageCanvas {
      IDrawingSurface& BeginPage(IVuePage&) override { return surface; }
      void MoveOrigin(RealPoint) override {}
      void EndPage() override {}
      host::RecordingSurface surface;
    } canvas;
    host::PaintPages(Worker(), canvas);
    return canvas.surface.Take();
  }
  std::vector<std::string> FreshBodies() const {
    std::vector<std::string> boxes;
    for (size_t page = 0; page < pages_.size(); ++page)
      std::ranges::copy(Body(static_cast<int>(page)), std::back_inserter(boxes));
    return boxes;
  }
};

TEST_F(LayoutWorkerThreads, LaysOutOnItsThreadAndShowsThePages) {
  LoadBody(Paragraphs(100) + "<w:sectPr/>");
  Worker().vMiseEnPageImmediate();
  int count = 0;
  ASSERT_TRUE(Worker().bGetNombrePages(count));
  EXPECT_EQ(count, 3);
  const HostCounts counts = Walk();
  EXPECT_EQ(counts.pages, 3);
  EXPECT_EQ(counts.paragraphs, 100);
  EXPECT_EQ(counts.last_index, 500);
  EXPECT_EQ(Worker().TextLength(), 500);

  const struct { int index, number; } numbers[] = {{0, 1}, {229, 1}, {230, 2}, {460, 3}, {499, 3}};
  for (const auto& n : numbers) {
    int number = 0;
    EXPECT_TRUE(Worker().bGetNumeroPage(n.index, number));
    EXPECT_EQ(number, n.number) << n.index;
  }

  // Fewer pages after an edit: the surplus goes, and the display hears of it.
  const auto told = MakeRef<Count>();
  const Subscription display = document_->pclGetObservateurs().display.pclAjouteInterface(*told, &Count::Add);
  Editor().vRemplaceTexte(u"", 50, 440);
  Worker().vMiseEnPageImmediate();
  ASSERT_TRUE(Worker().bGetNombrePages(count));
  EXPECT_EQ(count, 1);
  EXPECT_GT(told->count, 0);
}

TEST_F(LayoutWorkerThreads, EditsDuringPassesEndWithTheLayoutOfTheLastText) {
  const std::string footer = P(R"(<w:fldSimple w:instr="PAGE"><w:r><w:t>9</w:t></w:r></w:fldSimple>)");
  Load(TestPackage()
           .Part(ETypeNoeudDocx::kFooterPart, footer, "foot")
           .Body(P("", R"(<w:jc w:val="both"/>)") + Paragraphs(400) +
                 R"(<w:sectPr><w:footerReference w:type="default" r:id="foot"/></w:sectPr>)"));
  const int undos = document_->History().UndoCount();
  Worker().vDemandeMiseEnPage(nullptr);
  // The host walks, paints, ticks and comes and goes as a listener while edits come and go.
  std::atomic<bool> editing = true;
  std::thread host([&] {
    struct Ignored final : IInvalidationListener, IEventListener {
      void Notify(const CZoneInvalide*) override {}
      void Notify() override {}
    };
    const auto listener = MakeRef<Ignored>();
    for (int round = 0; editing; ++round) {
      Overlays painted;
      Worker().vnParcourt(painted, false);
      document_->vAnimeCurseur(round % 255);
      const Ref<IInscriptionObservateur> invalidations = document_->vpclEcouteInvalidations(listener.get());
      const Ref<IInscriptionObservateur> display = document_->vpclEcouteAffichage(listener.get());
      invalidations->Desinscrit();
      display->Desinscrit();
    }
  });
  constexpr int kEdits = 500;
  int undone = 0;
  for (int edit = 0; edit < kEdits; ++edit) {
    if (edit % 25 == 0) Positions().SetSurlignage(edit % 40, edit % 40 + 30);
    Editor().vRemplaceTexte(u"wxyz ", 0, 0);
    if (edit % 7 == 0) {
      Editor().Annule();
      ++undone;
    }
  }
  editing = false;
  host.join();
  Worker().vMiseEnPageImmediate();
  EXPECT_EQ(document_->History().UndoCount(), undos + kEdits - undone);
  const HostCounts counts = Walk();
  const std::vector<std::string> shown = ShownBodies();

  // The same pages as a pass from nothing.
  Layout();
  int count = 0;
  Worker().bGetNombrePages(count);
  EXPECT_EQ(count, static_cast<int>(pages_.size()));
  size_t lines = 0;
  for (size_t page = 0; page < pages_.size(); ++page) lines += Lines(static_cast<int>(page)).size();
  EXPECT_EQ(counts.paragraphs, static_cast<int>(lines));
  EXPECT_EQ(counts.last_index, LaidOutLength());
  EXPECT_EQ(LaidOutLength(), static_cast<int>(Outline().size()));
  EXPECT_EQ(shown, FreshBodies());
}

TEST_F(LayoutWorkerThreads, ADocumentThatGoesDuringAPassLeavesNoThread) {
  LoadBody(Paragraphs(2000) + "<w:sectPr/>");
  Worker().vDemandeMiseEnPage(nullptr);
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  LoadBody(P(R("new")) + "<w:sectPr/>");
  Worker().vMiseEnPageImmediate();
  EXPECT_EQ(Walk().paragraphs, 1);

  Worker().vDemandeMiseEnPage(nullptr);
  // Counted once the layout thread runs, since a sanitizer may start one of its own with the first thread.
  const int threads = ThreadCount();
  document_ = nullptr;
  EXPECT_EQ(ThreadCountOnceAtMost(threads - 1), threads - 1);
}

TEST_F(LayoutWorkerThreads, AnEditLetInDuringAPassEndsItAndAnotherPassFollows) {
  struct Progress final : Counted {
    std::atomic<int> pages{0};
    std::atomic<bool> edited{false};
  };
  LoadBody(Paragraphs(3000) + "<w:sectPr/>");
  const auto progress = MakeRef<Progress>();
  CListesObservateurs& observers = document_->pclGetObservateurs();
  // Each new page slows the pass down until the edit is in, so that the edit meets it under way.
  const Subscription pages = observers.display.pclAjouteInterface(*progress, [](Progress& p) {
    ++p.pages;
    if (!p.edited) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  });
  const auto repaints = MakeRef<Count>();
  const Subscription repainting = observers.layout.pclAjouteInterface(*repaints, &Count::Add);

  // Inside an open group an edit asks for no layout of its own.
  document_->History().DebutGroupe();
  Worker().vDemandeMiseEnPage(nullptr);
  while (progress->pages == 0) std::this_thread::yield();
  Editor().vRemplaceTexte(u"wxyz", 0, 0);
  progress->edited = true;
  EXPECT_LT(progress->pages, 10) << "the edit waited for the pass";
  EXPECT_EQ(repaints->count, 0);

  for (int wait = 0; wait < 3000 && repaints->count == 0; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(Worker().TextLength(), 15004);
  document_->History().FinGroupe();
}

TEST_F(LayoutWorkerThreads, TheCaretMovesOverTheLaidOutLines) {
  std::string words = "abcd";
  for (int word = 1; word < 20; ++word) words += " abcd";
  LoadBody(P(R(words)) + P(R("ef gh")) + "<w:sectPr/>");
  Worker().vMiseEnPageImmediate();
  CPositionCurseur& caret = Positions().Caret();
  const struct {
    const char* name;
    void (*move)(CPositionCurseur&);
    int from, to;
  } cases[] = {
      {"a line down at the same x", [](CPositionCurseur& c) { c.DeplaceLignes(1); }, 6, 66},
      {"a line up", [](CPositionCurseur& c) { c.DeplaceLignes(-1); }, 66, 6},
      {"off the last line", [](CPositionCurseur& c) { c.DeplaceLignes(3); }, 6, 105},
      {"to the line's end", [](CPositionCurseur& c) { c.DeplaceVers(TextBoundary::kLineEnd); }, 6, 59},
      {"to the line's start", [](CPositionCurseur& c) { c.DeplaceVers(TextBoundary::kLineStart); }, 66, 60},
      {"to the next word", [](CPositionCurseur& c) { c.DeplaceVers(TextBoundary::kNextWord); }, 6, 10},
      {"to the previous word", [](CPositionCurseur& c) { c.DeplaceVers(TextBoundary::kPreviousWord); }, 10, 5},
      {"to the word's start", [](CPositionCurseur& c) { c.DeplaceVers(TextBoundary::kWordStart); }, 7, 5},
      {"to the word's end", [](CPositionCurseur& c) { c.DeplaceVers(TextBoundary::kWordEnd); }, 6, 9},
      {"to the end", [](CPositionCurseur& c) { c.DeplaceVers(TextBoundary::kDocumentEnd); }, 6, 105},
      {"at the paragraph's mark", [](CPositionCurseur& c) { c.DeplaceVers(TextBoundary::kNextWord); }, 98, 99},
  };
  for (const auto& c : cases) {
    caret.SetPosition(c.from);
    c.move(caret);
    EXPECT_EQ(caret.nGetPosition(), c.to) << c.name;
  }

  caret.SelectionneUnite(101, SelectionUnit::kWord);
  EXPECT_EQ(caret.Span(), (TextSpan{100, 2}));
  caret.SelectionneUnite(30, SelectionUnit::kParagraph);
  EXPECT_EQ(caret.Span(), (TextSpan{0, 100}));
}

TEST_F(LayoutWorkerThreads, APictureThatBeginsALineIsOnIt) {
  // The picture does not fit after the 55 letters: it begins the second line, which is as high as it is.
  LoadBody(P(R(std::string(55, 'x')) + Picture("none") + R("tail")) + P(R("next")) + "<w:sectPr/>");
  Worker().vMiseEnPageImmediate();
  CPositionCurseur& caret = Positions().Caret();
  const struct { int from, lines, to; } cases[] = {{5, 1, 55}, {55, 1, 61}, {61, -1, 55}, {57, -1, 11}};
  for (const auto& c : cases) {
    // A move to another position forgets the column of the last move by lines.
    caret.SetPosition(0);
    caret.SetPosition(c.from);
    caret.DeplaceLignes(c.lines);
    EXPECT_EQ(caret.nGetPosition(), c.to) << c.from << " by " << c.lines;
  }
}

TEST_F(LayoutWorkerThreads, CaretsAndSelectionsArePaintedOverTheirLines) {
  std::string words = "abcd";
  for (int word = 1; word < 20; ++word) words += " abcd";
  LoadBody(P(R(words)) + "<w:sectPr/>");
  const auto shown = [&] {
    Worker().vMiseEnPageImmediate();
    Overlays overlays;
    Worker().vnParcourt(overlays, false);
    return std::pair(overlays.surface.Take(), overlays.blinks);
  };

  Positions().Caret().SetPosition(5);
  // Until the first tick, a caret has the alpha of selections.
  EXPECT_EQ(shown(), std::pair(std::vector<std::string>{"fill [50,47 1x20] #000000/100"}, std::vector<bool>{true}));

  // The caret fades with the ticks, and comes back.
  const struct {
    int tick;
    const char* fill;
  } ticks[] = {{7, "fill [50,47 1x20] #000000"},
               {17, "fill [50,47 1x20] #000000/0"},
               {18, "fill [50,47 1x20] #000000/0"},
               {19, "fill [50,47 1x20] #000000/48"},
               {28, "fill [50,47 1x20] #000000"}};
  for (const auto& t : ticks) {
    document_->vAnimeCurseur(t.tick);
    Overlays overlays;
    Worker().vnParcourt(overlays, false);
    EXPECT_EQ(overlays.surface.Take(), std::vector<std::string>{t.fill}) << t.tick;
  }

  Positions().Caret().SetLongueur(60);
  EXPECT_EQ(shown(), std::pair(std::vector<std::string>{"fill [50,47 550x20] [0,67 50x20] #44a5ff/100"},
                               std::vector<bool>{false}));
  Positions().Caret().SetLongueur(-3);
  EXPECT_EQ(shown().first, std::vector<std::string>{"fill [20,47 30x20] #44a5ff/100"});

  // The indicator is a number, and any but 0 shows the caret.
  Worker().vSetIndicateur(2);
  EXPECT_EQ(Worker().vnGetIndicateur(), 2);
  Positions().Caret().SetLongueur(0);
  EXPECT_EQ(shown().first.size(), 1u);
  // Without the indicator a caret shows nothing.
  Worker().vSetIndicateur(0);
  EXPECT_TRUE(shown().first.empty());

  // A highlight is painted once, by the first repaint after it is set.
  Positions().SetSurlignage(10, 30);
  EXPECT_EQ(shown().first, std::vector<std::string>{"fill [100,47 200x20] #44a5ff/100"});
  EXPECT_TRUE(shown().first.empty());
}

// A live range shows only while it is highlighted, in the colour of highlights and on every repaint; the ranges that
// mark where pages start show nothing.
TEST_F(LayoutWorkerThreads, HighlightedRangesArePaintedAndOtherRangesAreNot) {
  std::string words = "abcd";
  for (int word = 1; word < 20; ++word) words += " abcd";
  LoadBody(P(R(words)) + "<w:sectPr/>");
  Worker().vSetIndicateur(0);
  const auto shown = [&] {
    Worker().vMiseEnPageImmediate();
    Overlays overlays;
    Worker().vnParcourt(overlays, false);
    return overlays.surface.Take();
  };
  Ref<CPlageTexte> highlighted;
  Ref<CPlageTexte> plain;
  {
    const CVerrouDocument lock(*document_);
    highlighted = MakeRef<CPlageTexte>(*document_, TextSpan{10, 30});
    plain = MakeRef<CPlageTexte>(*document_, TextSpan{0, 5});
  }
  EXPECT_TRUE(shown().empty());

  highlighted->SetHighlighted(true);
  const std::vector<std::string> highlight{"fill [100,47 300x20] #ffff00/100"};
  EXPECT_EQ(shown(), highlight);
  EXPECT_EQ(shown(), highlight) << "a highlighted range stays";
  // Backwards from its start, over two lines.
  highlighted->SetSpan({70, -40});
  EXPECT_EQ(shown(), (std::vector<std::string>{"fill [300,47 300x20] [0,67 100x20] #ffff00/100"}));

  highlighted->SetHighlighted(false);
  EXPECT_TRUE(shown().empty());
}

// A visitor of the second version knows nothing of zones and labels: it is told of everything else, and the zones'
// content is walked as if it had let it through.
TEST_F(LayoutWorkerThreads, AHostVisitorOfTheSecondVersionIsToldOfNoZoneAndNoLabel) {
  Load(TestPackage()
           .Part(ETypeNoeudDocx::kHeaderPart, P(R("head")), "head")
           .Part(ETypeNoeudDocx::kFooterPart, P(R("foot")), "foot")
           .Part(ETypeNoeudDocx::kNumberingPart,
                 R"(<w:abstractNum w:abstractNumId="0"><w:lvl w:ilvl="0"><w:start w:val="1"/>)"
                 R"(<w:numFmt w:val="decimal"/><w:lvlText w:val="%1."/></w:lvl></w:abstractNum>)"
                 R"(<w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>)")
           .Body(P(R("ab") + Picture("none"), Numbered()) +
                 R"(<w:sectPr><w:headerReference w:type="default" r:id="head"/>)"
                 R"(<w:footerReference w:type="default" r:id="foot"/></w:sectPr>)"));
  Positions().Caret().SetPosition(1);
  Worker().vMiseEnPageImmediate();
  struct Told final : IVisiteurHote {
    explicit Told(int version) : version(version) {}
    int nGetVersion() const override { return version; }
    VisitAnswer nVisitePage(IVuePage&) override { return Tell("page"); }
    VisitAnswer nVisiteParagraphe(IVueParagraphe&) override { return Tell("paragraph"); }
    VisitAnswer nVisiteCurseur(IVueCurseur&) override { return Tell("caret"); }
    VisitAnswer nVisiteBoite(IVueBoite&) override { return Tell("leaf"); }
    VisitAnswer nVisiteEntete(IVueZone&, ZonePhase) override { return Tell("header"); }
    VisitAnswer nVisiteCorps(IVueZone&, ZonePhase) override { return Tell("body"); }
    VisitAnswer nVisitePied(IVueZone&, ZonePhase) override { return Tell("footer"); }
    VisitAnswer nVisitePuce(IVuePuce&) override { return Tell("label"); }
    VisitAnswer Tell(const char* what) {
      if (told.empty() || told.back() != what) told.emplace_back(what);
      return VisitAnswer::kContinue;
    }
    const int version;
    std::vector<std::string> told;
  };
  Told second(2);
  Worker().vnParcourt(second, false);
  EXPECT_EQ(second.told, (std::vector<std::string>{"page", "paragraph", "leaf", "paragraph", "caret"}));
  Told third(3);
  Worker().vnParcourt(third, false);
  EXPECT_EQ(third.told,
            (std::vector<std::string>{"page", "header", "paragraph", "header", "body", "label", "paragraph", "leaf",
                                      "paragraph", "body", "footer", "paragraph", "footer", "caret"}));
}

// Setting the colour of selections or the indicator to what it is asks for no repaint; another value repaints at once.
TEST_F(LayoutWorkerThreads, TheSameColourOrIndicatorAsksForNoRepaint) {
  LoadBody(P(R("abcd efgh")) + "<w:sectPr/>");
  Positions().Caret().SetLongueur(4);
  Worker().vMiseEnPageImmediate();
  const auto repaints = MakeRef<Count>();
  const Subscription counting = document_->pclGetObservateurs().layout.pclAjouteInterface(*repaints, &Count::Add);
  Worker().vSetCouleur(Worker().vnGetCouleur());
  Worker().vSetIndicateur(Worker().vnGetIndicateur());
  // Nothing comes, however long it is waited for; a repaint, when asked, comes within milliseconds.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(repaints->count, 0);

  Worker().vSetCouleur(0x00FF00);
  for (int wait = 0; wait < 500 && repaints->count == 0; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(repaints->count, 1);
  Overlays overlays;
  Worker().vnParcourt(overlays, false);
  EXPECT_EQ(overlays.surface.Take(), std::vector<std::string>{"fill [0,47 40x20] #00ff00/100"});
}

TEST_F(LayoutWorkerThreads, APageIsPaintedLayerByLayerWhateverOrderItsBoxesComeIn) {
  // A picture at the page's corner, with that wrap and its mark.
  const auto picture = [](std::string_view wrap, std::string_view behind) {
    std::string run = Anchored(R"(<wp:positionH relativeFrom="page"><wp:posOffset>0</wp:posOffset></wp:positionH>)",
                               R"(<wp:positionV relativeFrom="page"><wp:posOffset>0</wp:posOffset></wp:positionV>)");
    run.replace(run.find(R"(behindDoc="0")"), 13, R"(behindDoc=")" + std::string(behind) + R"(")");
    const std::string square = R"(<wp:wrapSquare wrapText="bothSides"/>)";
    run.replace(run.find(square), square.size(), wrap);
    return run;
  };
  // The picture in front comes first in the text, and the one behind last.
  LoadBody(P(picture("<wp:wrapNone/>", "0") + R("ab")) + P(R("cd")) + P(picture("<wp:wrapNone/>", "1") + R("ef")) +
           "<w:sectPr/>");
  Positions().Caret().SetPosition(0);
  Worker().vMiseEnPageImmediate();
  std::vector<std::string> kinds;
  for (const std::string& line : PaintedPages()) {
    const std::string kind = line.substr(0, line.find(' '));
    if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"line", "outline", "text", "line", "outline", "fill"}));
}

TEST_F(LayoutWorkerThreads, AShadedParagraphBesideAFloatingPictureLeavesItsWrapAreaUnpainted) {
  LoadBody(P(Floating("paragraph") + R("ab"), R"(<w:shd w:val="solid" w:color="00FF00" w:fill="00FF00"/>)") +
           "<w:sectPr/>");
  Worker().vMiseEnPageImmediate();
  // The fill and the pattern of the shading, both clipped.
  std::vector<std::string> shading;
  for (const std::string& line : PaintedPages()) {
    if (line == "save" || line.starts_with("clip") || line.ends_with("#00ff00") || line == "restore")
      shading.push_back(line);
  }
  EXPECT_EQ(shading, (std::vector<std::string>{"save", "clip out [0,0 100x50]", "fill [0,0 606x20] #00ff00",
                                               "fill [0,0 606x20] #00ff00", "restore"}));
}

// The texts of the footers, page by page.
struct Footers final : IVisiteurHote {
  VisitAnswer nVisitePied(IVueZone&, ZonePhase phase) override {
    in_footer = phase == ZonePhase::kBefore;
    if (in_footer) texts.emplace_back();
    return VisitAnswer::kContinue;
  }
  VisitAnswer nVisiteParagraphe(IVueParagraphe& view) override {
    if (!in_footer) return VisitAnswer::kContinue;
    const Ref<ITextDrawable> copy = view.pclInstantane();
    for (int item = 0; item < copy->ItemCount(); ++item) {
      if (const Ref<ITextObject> text = copy->ItemText(item)) {
        texts.back() += Utf16ToUtf8(host::RecordingSurface::CharactersOf(*text));
      }
    }
    return VisitAnswer::kContinue;
  }
  bool in_footer = false;
  std::vector<std::string> texts;
};

TEST_F(LayoutWorkerThreads, FootersShowTheirPageAndTheNumberOfPages) {
  const std::string field =
      R"(<w:fldSimple w:instr="PAGE"><w:r><w:t>9</w:t></w:r></w:fldSimple>)"
      R"(<w:r><w:t>/</w:t></w:r><w:fldSimple w:instr="NUMPAGES"><w:r><w:t>9</w:t></w:r></w:fldSimple>)";
  Load(TestPackage()
           .Part(ETypeNoeudDocx::kFooterPart, P(field), "foot")
           .Body(Paragraphs(100) + R"(<w:sectPr><w:footerReference w:type="default" r:id="foot"/></w:sectPr>)"));
  const int undos = document_->History().UndoCount();
  const bool modified = document_->History().bModifie();
  const auto states = MakeRef<Count>();
  const Subscription counting = document_->pclGetObservateurs().state.pclAjouteInterface(*states, &Count::Add);
  Worker().vMiseEnPageImmediate();
  EXPECT_EQ(states->count, 0) << "the footers' fields are no change of the document";
  Footers footers;
  Worker().vnParcourt(footers, false);
  EXPECT_EQ(footers.texts, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
  EXPECT_EQ(document_->History().UndoCount(), undos);
  EXPECT_EQ(document_->History().bModifie(), modified);
}

TEST_F(LayoutWorkerThreads, APageCountThatNeverSettlesEndsAfterThreeMorePasses) {
  // The header's last line holds the number of pages in roman figures: "viii" no longer fits on it and takes a line of
  // its own, which leaves room for 45 lines a page instead of 46. 364 lines then take 9 pages, and "ix" fits: 8 pages.
  const std::string header = P(R("h")) + P(R("h")) +
                             P(R(std::string(57, 'h') + " ") +
                               R"(<w:fldSimple w:instr="NUMPAGES \* roman"><w:r><w:t>i</w:t></w:r></w:fldSimple>)");
  Load(TestPackage()
           .Part(ETypeNoeudDocx::kHeaderPart, header, "head")
           .Body(Paragraphs(364) + R"(<w:sectPr><w:headerReference w:type="default" r:id="head"/></w:sectPr>)"));
  // The first pass shows no number and takes 8 pages; then 9, 8 and 9 again, and the worker stops there.
  Worker().vMiseEnPageImmediate();
  int pages = 0;
  EXPECT_TRUE(Worker().bGetNombrePages(pages));
  EXPECT_EQ(pages, 9);
  struct Headers final : IVisiteurHote {
    VisitAnswer nVisiteEntete(IVueZone&, ZonePhase phase) override {
      if (phase == ZonePhase::kBefore) texts.emplace_back();
      return VisitAnswer::kContinue;
    }
    VisitAnswer nVisiteCorps(IVueZone&, ZonePhase) override { return VisitAnswer::kSkip; }
    VisitAnswer nVisiteParagraphe(IVueParagraphe& view) override {
      const Ref<ITextDrawable> copy = view.pclInstantane();
      for (int item = 0; item < copy->ItemCount(); ++item) {
        if (const Ref<ITextObject> text = copy->ItemText(item)) {
          texts.back() += Utf16ToUtf8(host::RecordingSurface::CharactersOf(*text));
        }
      }
      return VisitAnswer::kContinue;
    }
    std::vector<std::string> texts;
  } headers;
  Worker().vnParcourt(headers, false);
  ASSERT_EQ(headers.texts.size(), 9u);
  EXPECT_TRUE(headers.texts.back().ends_with(" viii")) << headers.texts.back();
}

TEST_F(LayoutWorkerThreads, NewDrawingOptionsInvalidateTheWholeDocumentOnce) {
  LoadBody(Paragraphs(3) + "<w:sectPr/>");
  Worker().vMiseEnPageImmediate();
  struct Areas final : IInvalidationListener {
    void Notify(const CZoneInvalide* area) override { wholes += area == nullptr; }
    int wholes = 0;
  };
  const auto areas = MakeRef<Areas>();
  const Ref<IInscriptionObservateur> listening = document_->vpclEcouteInvalidations(areas.get());
  Worker().vSetOptions(1);
  EXPECT_EQ(Worker().vnGetOptions(), 1);
  EXPECT_EQ(areas->wholes, 1);
  Worker().vSetOptions(1);
  EXPECT_EQ(areas->wholes, 1) << "the same options change nothing";
  {
    // Within a batched update the notice waits for its end.
    const CGardeRegroupement batch(document_->pclGetObservateurs());
    Worker().vSetOptions(0);
    EXPECT_EQ(areas->wholes, 1);
  }
  EXPECT_EQ(areas->wholes, 2);
  listening->Desinscrit();
}

TEST_F(LayoutWorkerThreads, AThousandQuickEditsCostAFewPasses) {
  struct Passes final : Counted {
    std::atomic<int> count{0};
  };
  LoadBody(Paragraphs(400) + "<w:sectPr/>");
  Worker().vMiseEnPageImmediate();
  const auto passes = MakeRef<Passes>();
  const Subscription counting =
      document_->pclGetObservateurs().layout.pclAjouteInterface(*passes, [](Passes& p) { ++p.count; });
  for (int edit = 0; edit < 1000; ++edit) Editor().vRemplaceTexte(u"w", 0, 0);
  Worker().vMiseEnPageImmediate();
  // Each edit stops the pass under way, and the requests that wait count as one.
  EXPECT_LT(passes->count, 100);
  EXPECT_EQ(Worker().TextLength(), static_cast<int>(Outline().size()));
}

}  // namespace
}  // namespace kz
