/*
 * Turns the parser's callbacks into plain text that a test can compare, and collects what the
 * writer sends to a sink. EventsOf also checks that the parser's result, its CXError and the
 * logged error agree. The writer's fixture is itself the sink, and one test feeds its output back
 * through EventsOf, so that both halves must agree on escaping. A failure of the writer holds for
 * the rest of the document, so bFinDocument can answer for calls whose results were not looked at.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "foundation/errors/error.h"
#include "foundation/text/format.h"
#include "host/components/xml/xml_component.h"

namespace kz {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// Writes each event down as a line.
struct EventLog : IRappelXmlHote {
  void DebutElement(const XmlName& name) override { lines += "start " + Show(name) + "\n"; }
  void FinElement() override {
    // Runs before the line is logged, so whatever the hook adds stands ahead of this element's
    // "end".
    if (on_end) on_end();
    lines += "end\n";
  }
  void EspaceNoms(std::string_view prefix, std::string_view uri) override {
    lines += Format("ns %s=%s\n", prefix, uri);
  }
  void Attribut(const XmlName& name, std::string_view value) override {
    lines += Format("attribute %s=%s\n", Show(name), value);
  }
  void Texte(std::string_view text) override { lines += Format("text %s\n", text); }
  void Erreur(std::string_view message) override { lines += Format("error %s\n", message); }

  static std::string Show(const XmlName& name) { return Format("%s|%s|%s", name.prefix, name.local, name.uri); }

  std::string lines;
  std::function<void()> on_end;
};

std::string EventsOf(std::string_view document) {
  EventLog log;
  CXError error;
  const bool parsed = host::XmlComponent().bAnalyse(document, log, error);
  EXPECT_EQ(parsed, !error.IsRaised());
  EXPECT_EQ(parsed, log.lines.find("error XML") == std::string::npos);
  return log.lines;
}

// An element with a great many attributes in one namespace, the last of which repeats the first through another prefix.
std::string ManyAttributes() {
  // Both prefixes stand for urn:p, so q:a0 and p:a0 are one name, and only a check on resolved
  // names finds the repeat. Comparing every pair of 200,000 attributes would take some 20 billion
  // steps, so a slow check shows as well.
  std::string document = "<a xmlns:p='urn:p' xmlns:q='urn:p'";
  for (int i = 0; i < 200'000; ++i) document += " p:a" + std::to_string(i) + "='1'";
  return document + " q:a0='2'/>";
}

// Takes a depth of 1 or more. The second loop starts at 1 because the return adds the last end
// tag: a depth of 2 gives <a><a></a></a>.
std::string Nested(int depth) {
  std::string document;
  for (int i = 0; i < depth; ++i) document += "<a>";
  for (int i = 1; i < depth; ++i) document += "</a>";
  return document + "</a>";
}

TEST(XmlParser, ReportsTagThenDeclarationsThenAttributes) {
  // The attribute w:v stands before the declaration of w, so no name can be resolved until the
  // whole tag is read. The default namespace applies to elements but not to p, which has no
  // prefix. The tab survives because it is written as a reference; a literal one would be read as
  // a space.
  EXPECT_EQ(EventsOf("<w:a w:v='1' xmlns:w='urn:w' xmlns='urn:d' p='x&#9;y'>"
                     "<b xml:space='preserve'/> <c xmlns=''/></w:a>"),
            "start w|a|urn:w\nns w=urn:w\nns =urn:d\nattribute w|v|urn:w=1\nattribute |p|=x\ty\n"
            "start |b|urn:d\nattribute xml|space|http://www.w3.org/XML/1998/namespace=preserve\nend\n"
            "text  \nstart |c|\nns =\nend\nend\n");
}

TEST(XmlParser, APrefixMeansWhatTheNearestDeclarationSays) {
  // The inner declaration ends with p:b, so p means urn:1 again in p:c.
  EXPECT_EQ(EventsOf("<p:a xmlns:p='urn:1' p:v='1'><p:b xmlns:p='urn:2' p:v='2'/><p:c p:v='3'/></p:a>"),
            "start p|a|urn:1\nns p=urn:1\nattribute p|v|urn:1=1\n"
            "start p|b|urn:2\nns p=urn:2\nattribute p|v|urn:2=2\nend\n"
            "start p|c|urn:1\nattribute p|v|urn:1=3\nend\nend\n");
}

TEST(XmlParser, DeliversEachStretchOfTextInOnePiece) {
  // The comment and the processing instruction give no event and must not split the text. The line
  // end \r\n reaches the callback as \n.
  EXPECT_EQ(EventsOf("<a>1&amp;\r\n<!-- c -->2<?pi x?><![CDATA[<3>]]></a>"), "start |a|\ntext 1&\n2<3>\nend\n");

  // Each € takes three bytes, so the text has 900,000 of them, and a parser that works in chunks
  // may meet a boundary inside a character. Comparing with == under EXPECT_TRUE keeps a failure
  // from printing it all.
  std::string long_text;
  for (int i = 0; i < 300'000; ++i) long_text += "€";
  EXPECT_TRUE(EventsOf("<a v='" + long_text + "'>" + long_text + "</a>") ==
              "start |a|\nattribute |v|=" + long_text + "\ntext " + long_text + "\nend\n");
}

TEST(XmlParser, AcceptsByteOrderMarksAndUtf16) {
  // The units go in as bytes in the machine's own order, which the leading U+FEFF tells the
  // parser.
  const std::u16string wide = u"\uFEFF<?xml version='1.0' encoding='UTF-16'?><a>é</a>";
  EXPECT_EQ(EventsOf({reinterpret_cast<const char*>(wide.data()), wide.size() * 2}), "start |a|\ntext é\nend\n");
  EXPECT_EQ(EventsOf("\xEF\xBB\xBF<a>é</a>"), "start |a|\ntext é\nend\n");
}

TEST(XmlParser, RefusesWhatIsBrokenOrDangerous) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "no element found"},
      {"<a>\n<b></a>", "line 2, column 6: mismatched tag"},
      {"<a>", "no element found"},
      {"<w:a/>", "unbound prefix"},
      {"<a><b xmlns:p='urn:p'/><p:c/></a>", "unbound prefix"},
      {"<a xmlns:p='urn:x' xmlns:q='urn:x' p:v='1' q:v='2'/>", "duplicate attribute"},
      {ManyAttributes(), "duplicate attribute"},
      {"<a xmlns:p=''/>", "must not undeclare prefix"},
      {"<:a/>", "colon out of place"},
      {"<a xmlns:p='urn:p' p:b:c='1'/>", "colon out of place"},
      {"<a xmlns:='urn:p'/>", "colon out of place"},
      {"<a xmlns:xml='urn:x'/>", "reserved prefix"},
      {"<a xmlns:p='http://www.w3.org/XML/1998/namespace'/>", "reserved prefix"},
      {"<a>\xFF</a>", "not well-formed"},
      {"<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>", "DOCTYPE"},
      {Nested(kMaxXmlDepth + 1), "nested too deeply"},
  };
  for (const auto& [document, reason] : cases) {
    const std::string events = EventsOf(document);
    // Without an error find gives npos, from which substr would throw. The clamp makes the text
    // empty instead, and the check of the reason fails in the ordinary way.
    const std::string last = events.substr(std::min(events.find("error XML"), events.size()));
    EXPECT_THAT(last, HasSubstr(reason));
    EXPECT_EQ(last.find('\n'), last.size() - 1) << "no event follows the error: " << reason;
  }
  // The limit itself is allowed; one level more is refused above.
  EXPECT_THAT(EventsOf(Nested(kMaxXmlDepth)), testing::EndsWith("end\n"));
}

TEST(XmlParser, ACallbackMayParseAnotherDocument) {
  EventLog log;
  // The inner parse has its own log and runs while the outer one is still inside FinElement, so
  // the two may share no parsing state.
  log.on_end = [&] { log.lines += EventsOf("<in>x</in>"); };
  CXError error;
  EXPECT_TRUE(host::XmlComponent().bAnalyse("<out>y</out>", log, error));
  EXPECT_EQ(log.lines, "start |out|\ntext y\nstart |in|\ntext x\nend\nend\n");
}

class XmlWriterTest : public testing::Test, protected IPuitsXmlHote {
 protected:
  // Takes a little at a time, as a sink may.
  int64_t nEcrit(std::string_view bytes) override {
    // The limit is tested before the bytes are added, so output_ may pass capacity_ by up to 999
    // bytes.
    if (output_.size() >= capacity_) return -1;
    output_ += bytes.substr(0, 1000);
    // Answers how many bytes were taken, at most 1000; the writer has to offer the rest again.
    return std::ssize(bytes.substr(0, 1000));
  }

  std::string output_;
  size_t capacity_ = SIZE_MAX;
  CXError error_;
  // Declared last, so that this Ref goes before the members that nEcrit uses.
  Ref<IEcrivainXmlHote> writer_ = host::XmlComponent().piCreeEcrivain(*this);
};

TEST_F(XmlWriterTest, WritesNestedElementsWithoutIndentation) {
  writer_->bDebutDocument("UTF-8", error_);
  writer_->bDebutElement("a", error_, "w");
  writer_->bDeclareEspaceNoms("w", "urn:w?a&b", error_);
  writer_->bDeclareEspaceNoms("", "urn:d", error_);
  writer_->bDebutElement("w:b", error_, "");
  // An empty text must not close the start tag, or the attribute that follows would be refused.
  writer_->bEcritTexte("", error_);
  writer_->bEcritAttribut("v", {}, error_, "w");
  writer_->bFinElement("w:b", error_, "");
  writer_->bEcritTexteUnicode(u"é\U0001F600", error_);
  writer_->bFinElement("a", error_, "w");
  EXPECT_TRUE(writer_->bFinDocument(error_));
  EXPECT_EQ(output_,
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
            "<w:a xmlns:w=\"urn:w?a&amp;b\" xmlns=\"urn:d\"><w:b w:v=\"\"/>é\U0001F600</w:a>");
}

TEST_F(XmlWriterTest, AnyTextReadsBackOrIsReplaced) {
  // A bare \r, or a tab in an attribute, would be changed on reading, and ]]> may not stand in
  // text as it is, so these have to be written as references.
  const std::string awkward = "<&>\"' ]]> \t\r\n\r é\U0001F600\x7F";
  writer_->bDebutElement("a", error_, "");
  writer_->bEcritAttribut("v", awkward, error_, "");
  writer_->bEcritTexte(awkward, error_);
  // The s suffix keeps the bytes after the NUL. Five sequences are bad here, the last a character
  // cut short, and four units in the next call, which makes the nine replacements expected below.
  writer_->bEcritTexte("|\0|\x0B|\xFF|\xEF\xBF\xBF|\xE2\x82"s, error_);
  writer_->bEcritTexteUnicode(u"|\xD800|\xFFFE|\x01|\xDC00", error_);
  writer_->bFinElement("a", error_, "");
  ASSERT_TRUE(writer_->bFinDocument(error_));

  std::string replaced;
  for (int i = 0; i < 9; ++i) replaced += "|\uFFFD";
  EXPECT_EQ(EventsOf(output_), "start |a|\nattribute |v|=" + awkward + "\ntext " + awkward + replaced + "\nend\n");
}

TEST_F(XmlWriterTest, AnAttributeAfterContentFailsTheDocument) {
  writer_->bDebutElement("a", error_, "");
  writer_->bEcritTexte("x", error_);
  // The text has closed the start tag, so the attribute has no place left. Every later call fails
  // too, and the sink has received nothing.
  EXPECT_FALSE(writer_->bEcritAttribut("v", "1", error_, ""));
  EXPECT_TRUE(error_.IsRaised());
  EXPECT_FALSE(writer_->bFinElement("a", error_, ""));
  EXPECT_FALSE(writer_->bFinDocument(error_));
  EXPECT_EQ(output_, "");
}

TEST_F(XmlWriterTest, AnUnfinishedElementFailsTheDocument) {
  writer_->bDebutElement("a", error_, "");
  EXPECT_FALSE(writer_->bFinDocument(error_));
}

TEST_F(XmlWriterTest, AFullSinkFailsTheDocument) {
  capacity_ = 100'000;
  writer_->bDebutElement("a", error_, "");
  EXPECT_TRUE(writer_->bEcritTexte(std::string(70'000, 'x'), error_));
  EXPECT_FALSE(writer_->bEcritTexte(std::string(70'000, 'x'), error_));
  // There is room again, but part of the text is lost, so the failure must last to the end of the
  // document.
  capacity_ = SIZE_MAX;
  writer_->bFinElement("a", error_, "");
  EXPECT_FALSE(writer_->bFinDocument(error_));
  EXPECT_TRUE(error_.IsRaised());
}

}  // namespace
}  // namespace kz
