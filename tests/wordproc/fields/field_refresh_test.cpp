/*
 * Checks the refresh of fields on load, on an explicit update and during a page pass, under a
 * clock that stands still until a test advances it. Helpers build complex fields from begin,
 * separate and end marks, and simple fields as one element. After each refresh the tests compare
 * either an outline that shows field limits and bold text, or the whole body when nothing may
 * change. A load refreshes without an undo step, whereas an update can be undone.
 */
#include "wordproc/editing/field_refresh.h"

#include <gtest/gtest.h>

#include "docx/package/part_types.h"
#include "docx/text/fields.h"
#include "tests/support/fake_clock.h"
#include "tests/support/temporary_folder.h"
#include "tests/wordproc/support/document_test.h"
#include "wordproc/api/unicode_manager.h"
#include "wordproc/editing/story_context.h"

namespace kz {
namespace {

std::string Mark(const std::string& type, const std::string& attributes = {}) {
  return R"(<w:fldChar w:fldCharType=")" + type + '"' + attributes + "/>";
}
std::string Code(const std::string& instruction) { return "<w:instrText>" + instruction + "</w:instrText>"; }
std::string InRun(const std::string& content) { return "<w:r>" + content + "</w:r>"; }

const std::string kBegin = InRun(Mark("begin"));
const std::string kSeparate = InRun(Mark("separate"));
const std::string kEnd = InRun(Mark("end"));
const std::string kLocked = R"( w:fldLock="1")";

std::string Field(const std::string& instruction, const std::string& result) {
  return kBegin + InRun(Code(instruction)) + kSeparate + result + kEnd;
}
std::string SimpleField(const std::string& instruction, const std::string& result, const std::string& attributes = {}) {
  return R"(<w:fldSimple w:instr=")" + instruction + '"' + attributes + ">" + result + "</w:fldSimple>";
}

// Shows the text with the limits of its fields: "{code|result}" and "<result>". Bold text is between asterisks.
class FieldOutliner final : public CVisiteurDocument {
 public:
  std::u16string outline;

 private:
  WalkStep nContenuRun(IContenuRunDocx& content) override {
    const std::u16string_view emphasis = content.vpiGetFormatRun()->vbGetGras() ? u"*" : u"";
    outline.append(emphasis).append(content.Text()).append(emphasis);
    return WalkStep::kNext;
  }
  WalkStep nCaractereChamp(ICaractereChampDocx& mark) override {
    // The mark's type is the index, so this relies on begin, separate and end having the values 1,
    // 2 and 3; a question mark stands for 0.
    outline += u"?{|}"[static_cast<int>(mark.Type())];
    return WalkStep::kNext;
  }
  WalkStep nChampSimple(IChampSimpleDocx& field) override {
    outline += u'<';
    // The content is visited from here so that the closing bracket comes after it.
    field.VisitContent(*this);
    outline += u'>';
    return WalkStep::kNext;
  }
};

// A host that knows every language, and how to write none of its numbers in words.
class WordlessHost final : public IUnicodeManager, public ILanguageFormatter {
 public:
  Ref<ILanguageFormatter> Formatter(std::string_view) override { return Ref<ILanguageFormatter>(this); }
  Ref<ICaseService> CaseService(std::string_view) override { return nullptr; }

  CXChaine MonthName(int, bool, NameCase) override { return {}; }
  CXChaine DayName(int, bool, NameCase) override { return {}; }
  CXChaine Pattern(PatternStyle, PatternStyle) override { return {}; }
  CXChaine DecimalSeparator() override { return CXChaine(u","); }
  CXChaine GroupingSeparator() override { return CXChaine(u"."); }
  // The empty string is how a formatter says that it cannot write the number, and the refresh must
  // not take it for a result.
  CXChaine NumberText(int32_t, NumberWords, NameCase) override { return {}; }
};

class FieldRefreshTest : public DocumentTest {
 protected:
  std::u16string Fields() {
    // Some tests call this with a lock already held, so locks on the same document must nest.
    const CVerrouDocument lock(*document_);
    FieldOutliner outliner;
    document_->Model().vnAccepteVisiteur(outliner);
    return outliner.outline;
  }

  static std::string Bold(std::string_view text) { return R(text, "<w:b/>"); }
  // The product needs 64 bits: 257 days are over 22 thousand million milliseconds.
  void AdvanceDays(int days) { clock_.Advance(uint64_t{kMillisecondsPerDay} * days); }

  FakeClock clock_{CXDateHeure(2024, 3, 5, 13, 5, 9)};
};

TEST_F(FieldRefreshTest, ALoadRefreshesAllButThePageFields) {
  const TemporaryFolder folder;
  // The first result shrinks from forty characters to ten, which must not upset the fields after
  // it. The last instruction is split over two runs, DA and TE, with the German tag on the second
  // alone; it is still read as DATE and answers Dienstag. PAGE keeps its 9, as a load does not
  // know the page.
  const CXChaineAnsi bytes =
      TestPackage()
          .Body(P(Field(R"(DATE \@ "dd/MM/yyyy")", R(std::string(40, 'x'))) + R("between") +
                  Field(R"(TIME \@ hh:mm:ss)", R("old")) + SimpleField(R"(AUTHOR \* Upper)", R("old")) +
                  "<w:hyperlink>" + Field("FILENAME", R("old")) + "</w:hyperlink>" + Field("PAGE", R("9")) + kBegin +
                  InRun(Code("DA")) + InRun(R"(<w:rPr><w:lang w:val="de-DE"/></w:rPr>)" + Code(R"(TE \@ dddd)")) +
                  kSeparate + kEnd))
          .Entry("core.xml", R"(<coreProperties xmlns:dc="http://purl.org/dc/elements/1.1/">)"
                             R"(<dc:creator>jean-paul</dc:creator></coreProperties>)")
          .Relate("", "core", TraitsOf(ETypeNoeudDocx::kCorePropertiesPart).relationship_type, "core.xml")
          .Bytes();
  ASSERT_TRUE(document_->vbChargeFichier(nullptr, folder.Write("r.docx", bytes.view()), true, &error_));
  EXPECT_EQ(Fields(), u"{|05/03/2024}between{|01:05:09}<JEAN-PAUL>{|r.docx}{|9}{|Dienstag}");
  // The refresh on load cannot be undone, yet it counts as a modification.
  EXPECT_EQ(Editor().vnNombreAnnulations(), 0);
  EXPECT_TRUE(document_->vbEstModifie());
}

TEST_F(FieldRefreshTest, TheNewResultLandsInsideItsFieldOnce) {
  const std::string date = R"(DATE \@ d/M)", merged = date + R"( \* MERGEFORMAT)";
  // Without MERGEFORMAT the old formats are dropped. With it, words and separators are matched in
  // order: a bold 22 before a plain /12 gives a bold 5 and a plain /3. If the old result has no
  // word on one side of the slash, the new word there takes the slash's format, so a bold / before
  // a plain 1 gives a bold 5/ and a plain 3. A missing separate mark is added, and an AUTHOR
  // without a known author leaves an empty result.
  const std::pair<std::string, std::u16string> cases[] = {
      {Field(date, Bold("1") + R("/1")), u"{|5/3}"},
      {Field(merged, ""), u"{|5/3}"},
      {kBegin + InRun(Code(merged)) + kEnd, u"{|5/3}"},
      {InRun(Mark("begin") + Code(date) + Mark("separate") + "<w:t>old</w:t>" + Mark("end")), u"{|5/3}"},
      {InRun(Mark("begin") + Code(date) + Mark("end")), u"{|5/3}"},
      {Field(date, R("one") + "</w:p><w:p>" + R("two")), u"{|5/3}"},
      {SimpleField(date, R("a") + R("b")), u"<5/3>"},
      {SimpleField(merged, ""), u"<5/3>"},
      {SimpleField("AUTHOR", R("nobody")), u"<>"},
      {SimpleField(merged, Bold("old")), u"<*5/3*>"},
      {Field(merged, Bold("22") + R("/12")), u"{|*5*/3}"},
      {Field(merged, R("22/") + Bold("12")), u"{|5/*3*}"},
      {Field(merged, Bold("/") + R("1")), u"{|*5/*3}"},
      {Field(merged, R("1") + Bold("/")), u"{|5*/3*}"},
      {Field(merged, Bold("no") + R("slash")), u"{|*5/3*}"},
      {Field("DATE \\@ \"d\t\" \\* MERGEFORMAT", R("old")), u"{|5\t}"},
      // A field in the result of another is refreshed, and the outer one is not.
      {Field(date, R("x") + Field(date, R("old"))), u"{|x{|5/3}}"},
      {kEnd + kSeparate + Field(date, R("old")) + kBegin, u"}|{|5/3}{"},
  };
  for (const auto& [field, expected] : cases) {
    LoadBody(P(R("a") + field + R("z"), Numbered()));
    EXPECT_EQ(Fields(), u"a" + expected + u"z") << field;
    // Taken after the load's own refresh, because that is the state to which the undo below
    // returns.
    const std::string loaded = Body();
    // A second refresh at the same moment must replace the result, not add to it.
    Editor().vMetAJourChamps(0, 100);
    EXPECT_EQ(Fields(), u"a" + expected + u"z") << field;
    Editor().Annule();
    EXPECT_EQ(Body(), loaded);
  }
}

TEST_F(FieldRefreshTest, WhatCannotBeEvaluatedIsLeftAlone) {
  // The keyword is matched by case, so date is unknown. A lock counts on a simple field and on a
  // begin mark alike. The last rows have a field without an end, one that starts inside a simple
  // field and ends outside it, and a DATE within the instruction of an IF, which is not refreshed
  // either.
  const std::string fields[] = {
      Field("date", R("old")),
      Field("DATE x", R("old")),
      Field(R"(DATE \@ hAM/PM)", R("old")),
      Field("NUMPAGES", R("old")),
      SimpleField("DATE", R("old"), kLocked),
      InRun(Mark("begin", kLocked)) + InRun(Code("DATE")) + kSeparate + R("old") + kEnd,
      kBegin + InRun(Code("DATE")) + kSeparate + R("never ends"),
      SimpleField("X", kBegin + InRun(Code("DATE")) + kSeparate) + R("old") + kEnd,
      kBegin + InRun(Code("IF")) + kBegin + InRun(Code("DATE")) + kEnd + kSeparate + R("old") + kEnd,
  };
  for (const std::string& field : fields) {
    LoadBody(P(field));
    Editor().vMetAJourChamps(0, 100);
    // The whole markup is compared after the load and the explicit update, so even a rewrite with
    // the same text in other runs would fail.
    EXPECT_EQ(Body(), P(field));
    EXPECT_FALSE(document_->vbEstModifie()) << field;
  }
}

// Names are in the language of the field's instruction, which its styles and the document's defaults may give. Without
// any, the host is asked with an empty tag, as a list label is, and answers English; a tag that it does not know stands
// for its own language.
TEST_F(FieldRefreshTest, NamesAreInTheLanguageOfTheInstruction) {
  const auto tagged = [](const std::string& tag) { return R"(<w:rPr><w:lang w:val=")" + tag + R"("/></w:rPr>)"; };
  const auto defaults = [&](const std::string& tag) {
    return "<w:docDefaults><w:rPrDefault>" + tagged(tag) + "</w:rPrDefault></w:docDefaults>";
  };
  const struct {
    const char* name;
    std::string instruction_properties;
    std::string styles;
    std::u16string result;
  } cases[] = {
      {"no tag anywhere", "", "", u"Tuesday 5 March"},
      {"the document's", "", defaults("fr-FR"), u"mardi 5 mars"},
      {"its own", tagged("de-DE"), defaults("fr-FR"), u"Dienstag 5 März"},
      {"one the host does not know", tagged("zz-ZZ"), "", u"mardi 5 mars"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string code = "<w:r>" + c.instruction_properties + Code(R"(DATE \@ "dddd d MMMM")") + "</w:r>";
    TestPackage package;
    package.Body(P(kBegin + code + kSeparate + R("old") + kEnd));
    // Without defaults the package gets no styles part at all, which leaves the first row with no
    // language to find.
    if (!c.styles.empty()) package.Part(ETypeNoeudDocx::kStylesPart, c.styles);
    Load(package);
    EXPECT_EQ(Fields(), u"{|" + c.result + u"}");
  }
}

TEST_F(FieldRefreshTest, NumbersInWordsThatTheHostCannotWriteKeepTheOldResult) {
  // Registered before the load, so no other formatter can answer for these fields.
  vm_.components().Register(IUnicodeManager::kName, MakeRef<WordlessHost>());
  for (const char* style : {"Ordinal", "CardText", "OrdText"}) {
    const std::string field = Field(std::string(R"(PAGE \* )") + style, R("old")) +
                              SimpleField(std::string(R"(PAGE \* )") + style + R"( \* MERGEFORMAT)", Bold("old"));
    LoadBody(P(field));
    const CVerrouDocument lock(*document_);
    // The page number is handed in by the caller, so PAGE has a value here and the old text can
    // stay only because the words are lacking.
    RefreshPageFields(*document_, document_->Model(), 3);
    EXPECT_EQ(Body(), P(field)) << style;
  }
}

TEST_F(FieldRefreshTest, AnUpdateIsOneStepAndKeepsToItsWindow) {
  const std::string field = Field(R"(DATE \@ d/M \* MERGEFORMAT)", Bold("5") + R("/3"));
  LoadBody(P(field + R("--") + field + R("--") + SimpleField(R"(DATE \@ d)", R("5")) + R("--") + field));
  const std::u16string before = Fields();
  // From 5 March 2024 this leads to 17 November, so a refreshed field reads 17/11 and the others
  // still show 5/3.
  AdvanceDays(257);

  // The window runs back from 10 to 4. The first field holds positions 0 to 2 and the last 13 to
  // 15, so both stay. The second, at 5 to 7, lies inside, and the simple one at 10 is refreshed
  // although it only touches the end.
  Editor().vMetAJourChamps(10, -6);
  const std::u16string after = u"{|*5*/3}--{|*17*/11}--<17>--{|*5*/3}";
  EXPECT_EQ(Fields(), after);
  EXPECT_EQ(Editor().vnNombreAnnulations(), 1);
  Editor().Annule();
  EXPECT_EQ(Fields(), before);
  Editor().Refait();
  EXPECT_EQ(Fields(), after);
}

TEST_F(FieldRefreshTest, APagePassWritesOnlyPageFieldsAndTellsWhichItMet) {
  LoadBody(P(Field(R"(PAGE \* roman \* MERGEFORMAT)", Bold("1")) + SimpleField(R"(DATE \@ d)", "")));
  // With the clock a day on, a rewritten DATE would read 6; the 5 expected below shows that the
  // page pass left it alone.
  AdvanceDays(1);
  const CVerrouDocument lock(*document_);
  EXPECT_EQ(RefreshPageFields(*document_, document_->Model(), 4), kPageNumberFields);
  EXPECT_EQ(Fields(), u"{|*iv*}<5>");

  // The count is not known yet, and the layout must learn that it will be needed.
  LoadBody(P(Field("PAGE", "") + Field("NUMPAGES", R("7"))));
  // The result names the kinds met, not those written: NUMPAGES is reported although its 7 stays.
  EXPECT_EQ(RefreshPageFields(*document_, document_->Model(), 12), kPageFields);
  EXPECT_EQ(Fields(), u"{|12}{|7}");
}

}  // namespace
}  // namespace kz
