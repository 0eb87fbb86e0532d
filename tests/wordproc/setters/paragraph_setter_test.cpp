/*
 * Loads small bodies, writes one property at a time through ChangeProperty, and compares the value
 * read back, the saved markup and the number of undo steps. Values go in as micrometres or
 * thousandths of a line and are stored in the file's coarser units, so many checks turn on
 * rounding. The tests also hold the setters to three rules: a write that stores nothing new adds
 * no step, inherited values are copied to the paragraph rather than changed in the style, and a
 * setter may outlive its paragraph or document. Each load starts the step count again.
 */
#include "wordproc/setters/paragraph_setter.h"

#include "host/vm/types/drawing_types.h"
#include "tests/wordproc/setters/setter_test.h"
#include "wordproc/setters/tab_stop_setter.h"

namespace kz {
namespace {

using Layout = CModificateurFormat;
using TabStop = CModificateurProprietes3;
using ParagraphSetter = SetterTest;
using testing::HasSubstr;
using enum CCadre::Side;

TEST_F(ParagraphSetter, EachPropertyIsWrittenOnceAndUndoneExactly) {
  // The setter's member pointer arrives wrapped in Writing, because ChangeProperty takes it as a
  // template argument: decltype(set)::value is a constant, which a plain function parameter would
  // not be.
  const auto check = [&](auto get, auto set, auto value, auto read_back, const char* markup) {
    SCOPED_TRACE(markup);
    // The first paragraph has no properties and the second has neighbours of the tested ones, so a
    // write has to work both when it creates an element and when it adds to or replaces an
    // existing one.
    LoadBody(P(R("a")) + P(R("b"), R"(<w:spacing w:line="276"/><w:ind w:leftChars="9"/><w:jc w:val="distribute"/>)"));
    const ZipEntries original = Stored();
    const Ref<Layout> layouts[] = {SetterOf<Layout>(0), SetterOf<Layout>(1)};
    for (const Ref<Layout>& layout : layouts) {
      // Writing back the value just read must count as no change, even where that value is only
      // inherited.
      EXPECT_FALSE(ChangeProperty<decltype(set)::value>(*layout, std::invoke(get, *layout)));
      EXPECT_TRUE(ChangeProperty<decltype(set)::value>(*layout, value));
      EXPECT_EQ(std::invoke(get, *layout), read_back);
      // A value that is stored as the one read back is in force already.
      EXPECT_FALSE(ChangeProperty<decltype(set)::value>(*layout, value));
    }
    EXPECT_THAT(Body(), HasSubstr(markup));
    // One step for each paragraph: the refused and repeated writes in the loop leave none.
    EXPECT_EQ(Steps(), 2);
    ExpectUndoesTo(original);

    LoadBody(P(R("a")));
    // The new load has replaced the paragraph this setter was made for. It then reads as zero, or
    // as the enumerator with value zero, and refuses the write.
    EXPECT_EQ(std::invoke(get, *layouts[0]), decltype(value){});
    EXPECT_FALSE(ChangeProperty<decltype(set)::value>(*layouts[0], value));
  };
  const auto centred = ParagraphAlignment::kCenter;
  check(&Layout::vnGetRetraitGauche, Writing<&Layout::vpiSetRetraitGauche>(), 12346, 12346, R"(<w:ind w:left="700"/>)");
  // A negative first line is stored as a positive hanging indent: 5000 micrometres make 283 twips,
  // and those read back as -4991, not -5000.
  check(&Layout::vnGetRetraitPremiereLigne, Writing<&Layout::vpiSetRetraitPremiereLigne>(), -5000, -4991,
        R"(w:hanging="283")");
  check(&Layout::vnGetRetraitDroit, Writing<&Layout::vpiSetRetraitDroit>(), 25400, 25397, R"(<w:ind w:right="1440"/>)");
  check(&Layout::vnGetEspaceAvant, Writing<&Layout::vpiSetEspaceAvant>(), 10000, 10000,
        R"(<w:spacing w:before="567"/>)");
  check(&Layout::vnGetEspaceApres, Writing<&Layout::vpiSetEspaceApres>(), 10000, 10000,
        R"(<w:spacing w:after="567"/>)");
  // Changing the rule keeps the number 276 of the second paragraph, although its unit changes from
  // 240ths of a line to twips.
  check(&Layout::vnGetRegleInterligne, Writing<&Layout::vpiSetRegleInterligne>(), LineRule::kAtLeast,
        LineRule::kAtLeast, R"(w:line="276" w:lineRule="atLeast")");
  check(&Layout::vnGetInterligne, Writing<&Layout::vpiSetInterligne>(), 2000, 2000, R"(<w:spacing w:line="480"/>)");
  // 1160 thousandths of a line are 278.4 of the 240ths. 278 is stored and reads back as 1158.
  check(&Layout::vnGetInterligne, Writing<&Layout::vpiSetInterligne>(), 1160, 1158,
        R"(<w:spacing w:line="278"/></w:pPr>)");
  check(&Layout::vnGetAlignement, Writing<&Layout::vpiSetAlignement>(), centred, centred, R"(<w:jc w:val="center"/>)");
}

// 5000 micrometres are stored as 283 twips, which read 4991, and 1.15 lines as 276 240ths, which read 1149.
TEST_F(ParagraphSetter, AValueThatIsStoredAsTheOneInForceChangesNothing) {
  Load(
      WithStyle(R"(<w:pPr><w:ind w:left="283"/><w:spacing w:before="283" w:line="276"/></w:pPr>)", P(R("a"), kStyled)));
  const ZipEntries original = Stored();
  const Ref<Layout> layout = SetterOf<Layout>(0);
  // The paragraph has no values of its own here, so the comparison has to be made with what the
  // style gives, in stored units. The unchanged file shows that nothing was copied to the
  // paragraph either.
  EXPECT_FALSE(ChangeProperty<&Layout::vpiSetRetraitGauche>(*layout, 5000));
  EXPECT_FALSE(ChangeProperty<&Layout::vpiSetEspaceAvant>(*layout, 5000));
  EXPECT_FALSE(ChangeProperty<&Layout::vpiSetInterligne>(*layout, 1150));
  EXPECT_EQ(Steps(), 0);
  EXPECT_EQ(Stored(), original);
  // 10 micrometres more are enough: 5010 gives 284 twips where 5000 gave 283.
  EXPECT_TRUE(ChangeProperty<&Layout::vpiSetRetraitGauche>(*layout, 5010));

  // A space given in place of an automatic one is a change.
  LoadBody(P(R("a"), R"(<w:spacing w:before="283" w:beforeAutospacing="1"/>)"));
  // 5000 is stored as the same 283 twips, so only the automatic flag differs. A comparison of the
  // numbers alone would miss this change.
  EXPECT_TRUE(ChangeProperty<&Layout::vpiSetEspaceAvant>(*SetterOf<Layout>(0), 5000));
  EXPECT_THAT(Body(), HasSubstr(R"(w:beforeAutospacing="0")"));
}

TEST_F(ParagraphSetter, OneSpacingValueLeavesTheInheritedOthers) {
  const Ref<Layout> layout = SetterOf<Layout>(0);
  // -1 is refused by all three setters and must not disturb the inherited values checked below.
  EXPECT_FALSE(ChangeProperty<&Layout::vpiSetEspaceAvant>(*layout, -1));
  EXPECT_FALSE(ChangeProperty<&Layout::vpiSetEspaceApres>(*layout, -1));
  EXPECT_FALSE(ChangeProperty<&Layout::vpiSetInterligne>(*layout, -1));
  ChangeProperty<&Layout::vpiSetEspaceAvant>(*layout, 10000);
  EXPECT_EQ(layout->vnGetEspaceApres(), 2822);
  EXPECT_EQ(layout->vnGetInterligne(), 1079);

  ChangeProperty<&Layout::vpiSetRegleInterligne>(*layout, LineRule::kExact);
  // The inherited line spacing of 259 read as 1079 thousandths of a line. Under an exact rule the
  // same stored number counts as twips, so the value read changes without a write to it.
  EXPECT_EQ(layout->vnGetInterligne(), TwipsToMicrometres(259));
  ChangeProperty<&Layout::vpiSetInterligne>(*layout, 10000);
  EXPECT_THAT(Body(), HasSubstr(R"(w:line="567")"));
}

TEST_F(ParagraphSetter, ABackgroundGoesToTheParagraphAndNotToItsStyle) {
  Load(WithStyle(R"(<w:pPr><w:shd w:val="pct5" w:color="0000FF" w:fill="FF0000"/></w:pPr>)",
                 P(R("a"), kStyled) + P(R("b"), kStyled) + P(R("c"))));
  const ZipEntries original = Stored();
  const Ref<Layout> layout = SetterOf<Layout>(0);
  const auto background = MakeRef<host::Background>();
  layout->vLitFond(background.get());
  EXPECT_EQ(background->Colour()->Rgb(), 0xFF0000u);
  EXPECT_EQ(SetterOf<Layout>(2)->vGetCouleurFond(), kNoColor);

  // Colours here have red in the low byte, so 0x0000FF is the style's fill FF0000 and the write
  // changes nothing. 0x00FF00 is the same in either byte order.
  EXPECT_FALSE(ChangeProperty<&Layout::vpiSetCouleurFond>(*layout, 0x0000FF));
  EXPECT_TRUE(ChangeProperty<&Layout::vpiSetCouleurFond>(*layout, 0x00FF00));
  EXPECT_TRUE(ChangeProperty<&Layout::vpiSetFond>(*SetterOf<Layout>(2), background.get()));
  EXPECT_THAT(Body(), testing::ContainsRegex(R"(<w:shd w:val="clear"[^>]*w:fill="00FF00")"));
  // The second paragraph shares the style. Had the write gone to the style, this would read green.
  EXPECT_EQ(SetterOf<Layout>(1)->vGetCouleurFond(), 0x0000FFu);
  ExpectUndoesTo(original);
}

// Every way of saying "no fill" is stored as the automatic colour, so a repeat changes nothing.
TEST_F(ParagraphSetter, NoBackgroundIsWrittenOnce) {
  for (const Color none : {kNoColor, kTransparentColor, kAutomaticColor}) {
    SCOPED_TRACE(none);
    LoadBody(P(R("a")));
    const Ref<Layout> layout = SetterOf<Layout>(0);
    // The first write counts as a change although the paragraph had no fill to begin with, because
    // an explicit automatic colour is then stored.
    EXPECT_TRUE(ChangeProperty<&Layout::vpiSetCouleurFond>(*layout, none));
    for (const Color again : {kNoColor, kTransparentColor, kAutomaticColor}) {
      EXPECT_FALSE(ChangeProperty<&Layout::vpiSetCouleurFond>(*layout, again));
    }
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(ChangeProperty<&Layout::vpiSetCouleurFond>(*layout, 0x00FF00));
  }
}

TEST_F(ParagraphSetter, BordersReadAsTheNearestLine) {
  const std::pair<const char*, int32_t> cases[] = {
      {"nil", -1},   {"none", 0},   {"single", 1},       {"thick", 5},          {"double", 7},
      {"dotted", 3}, {"dashed", 2}, {"dotDotDash", 4},   {"triple", 5},         {"thinThickSmallGap", 3},
      {"wave", 1},   {"outset", 1}, {"dashSmallGap", 2}, {"dashDotStroked", 4}, {"thinThickThinLargeGap", 3},
  };
  for (const auto& [name, style] : cases) {
    LoadBody(P("", std::string(R"(<w:pBdr><w:bottom w:sz="8" w:color="FF0000" w:val=")") + name + R"("/></w:pBdr>)"));
    CCadre frame(&call_);
    // A leftover thickness on a side the paragraph has no border for shows that reading resets all
    // sides, and not only those found.
    frame.Border(kLeft)->SetThickness(3);
    SetterOf<Layout>(0)->vLitBordures(frame);
    // The bottom line stands third. Its size of 8 is in eighths of a point, so it is 1 point, or
    // 0.352 millimetres.
    EXPECT_EQ(BorderLinesOf(frame), (BorderLines{FrameLine{}, FrameLine{}, FrameLine{style, 0xFF, 0.352}, FrameLine{}}))
        << name;
  }
}

TEST_F(ParagraphSetter, BordersKeepWhatTheFrameDidNotChange) {
  const std::string wave = R"(<w:pBdr><w:top w:val="wave" w:sz="4"/></w:pBdr>)";
  // The same border is once the paragraph's own and once inherited from its style. Both must end
  // in the same markup.
  for (const std::string& properties : {wave, kStyled}) {
    Load(WithStyle("<w:pPr>" + wave + "</w:pPr>", P(R("a"), properties)));
    const ZipEntries original = Stored();
    const Ref<Layout> layout = SetterOf<Layout>(0);
    CCadre frame(&call_);
    layout->vLitBordures(frame);
    // The frame can't express a wave and holds it as a plain line. Writing the untouched frame
    // back must still leave the wave in the file, although the write reports true.
    EXPECT_TRUE(ChangeProperty<&Layout::vpiSetBordures>(*layout, BorderLinesOf(frame)));
    EXPECT_EQ(Stored(), original);

    frame.Border(kTop)->Colour()->SetRgb(0xFF);
    frame.Border(kLeft)->SetStyle(ITraitHote::kStyleDotted);
    frame.Border(kLeft)->SetThickness(1);
    ChangeProperty<&Layout::vpiSetBordures>(*layout, BorderLinesOf(frame));
    // Only the colour was changed on top, so its style and size stay. The left line of 1
    // millimetre is 22.7 eighths of a point and is stored as 22.
    EXPECT_EQ(ContentOf(Body(), "w:pBdr"),
              R"(<w:top w:val="wave" w:sz="4" w:color="FF0000"/><w:left w:val="dotted" w:color="auto" w:sz="22"/>)");
    // The frame is cleared before the undo and redo, so these must work from the lines taken at
    // the write and not from the live frame.
    frame.Initialise();
    ExpectUndoesTo(original);
  }
}

TEST_F(ParagraphSetter, AnInheritedTabStopIsCopiedBeforeItChanges) {
  Load(WithStyle(R"(<w:pPr><w:tabs><w:tab w:val="left" w:pos="567"/>)"
                 R"(<w:tab w:val="right" w:leader="dot" w:pos="1134"/></w:tabs></w:pPr>)",
                 P(R("a"), kStyled) + P(R("b"), kStyled)));
  const ZipEntries original = Stored();
  // Stops count from zero, so both setters mean the right-aligned stop at 1134 twips, each through
  // its own paragraph.
  const Ref<TabStop> stop = SetterOf<TabStop>(0, 1), other = SetterOf<TabStop>(1, 1);
  const Ref<Layout> layout = SetterOf<Layout>(0);
  EXPECT_EQ(layout->TabStopCount(), 2);

  EXPECT_TRUE(ChangeProperty<&TabStop::vpiSetGenre>(*stop, TabKind::kRight));
  ChangeProperty<&TabStop::vpiSetGenre>(*stop, TabKind::kCenter);
  ChangeProperty<&TabStop::vpiSetPointilles>(*stop, TabLeader::kUnderscore);
  ChangeProperty<&TabStop::vpiSetPosition>(*stop, 25400);
  // The paragraph has stops 0 and 1 only, so a write to stop 2 is refused.
  EXPECT_FALSE(ChangeProperty<&TabStop::vpiSetPosition>(*SetterOf<TabStop>(0, 2), 1));
  // The whole inherited list was copied, including the stop at 567 that nobody touched. Without it
  // the paragraph would lose that stop.
  EXPECT_EQ(ContentOf(Body(), "w:tabs"),
            R"(<w:tab w:val="left" w:pos="567"/><w:tab w:val="center" w:leader="underscore" w:pos="1440"/>)");
  EXPECT_EQ(std::tuple(other->vnGetGenre(), other->vnGetPointilles(), other->vnGetPosition()),
            std::tuple(TabKind::kRight, TabLeader::kDot, 20000));
  ExpectUndoesTo(original);
  // The undo took the copied list away and the redo brought it back, and the setter still finds
  // its stop.
  EXPECT_EQ(stop->vnGetPosition(), 25397);

  document_ = nullptr;
  // The setters don't keep the document alive. Once it is gone they answer 0 for a position and -1
  // for the count.
  EXPECT_EQ(stop->vnGetPosition(), 0);
  EXPECT_EQ(layout->TabStopCount(), -1);
}

}  // namespace
}  // namespace kz
