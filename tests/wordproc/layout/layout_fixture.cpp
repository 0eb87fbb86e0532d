/*
 * Runs layout passes for the tests and turns their boxes into text and numbers to compare.
 * Layout() starts a pass that asks pclNouvellePage() for its pages, which stay in pages_ for
 * Lines() and LaidOutLength() to read until the next pass clears them. The other functions
 * describe boxes or build words and picture markup for test documents.
 */
#include "tests/wordproc/layout/layout_fixture.h"

#include <cstdio>

#include "wordproc/layout/boxes/zone_box.h"

namespace kz {
namespace {

std::string Describe(const SRectangleReel& r) {
  char text[96];
  // %g drops trailing zeros, so a whole size reads as "600", and keeps six significant digits.
  std::snprintf(text, sizeof text, "{%g,%g,%g,%g}", r.x, r.y, r.width, r.height);
  return text;
}

}  // namespace

bool LayoutTest::Layout(PageFieldHook fields) {
  // Page indexes come from the size of pages_, so it must be empty before the pass.
  pages_.clear();
  return RunLayoutPass(*document_, *this, *surface_, {}, fields);
}

CBoitePage* LayoutTest::pclNouvellePage(IGeometrieSectionDocx& section, bool first_of_section) {
  // With a limit of 2 the pass gets pages 0 and 1, then null.
  if (static_cast<int>(pages_.size()) >= page_limit_) return nullptr;
  // Each page is held by pointer, so the address returned stays valid while pages_ grows.
  pages_.push_back(
      std::make_unique<CBoitePage>(*document_, section, static_cast<int>(pages_.size()), first_of_section));
  return pages_.back().get();
}

std::vector<std::string> LayoutTest::Boxes(const CBoiteZone& zone) {
  std::vector<std::string> boxes;
  for (const CBoite* box = zone.First(); box; box = box->Next()) {
    const std::string area = " " + Describe(box->rectangle);
    // The first kind that matches names the box, and a box of no kind listed here leaves no entry.
    if (const CBoiteParagraphe* paragraph = pclEnParagraphe(box)) {
      boxes.push_back("P" + area + " " + std::to_string(paragraph->nGetPremierCaractere()) + "+" +
                      std::to_string(paragraph->nGetNombreCaracteres()));
    } else if (const CBoitePuce* label = BoxAs<CBoitePuce>(box)) {
      boxes.push_back("L" + area + " " + std::to_string(label->Index()));
    } else if (BoxAs<CBoiteCadre>(box)) {
      boxes.push_back("F" + area);
    } else if (const CBoiteEnLigne* other = pclEnLigne(box)) {
      boxes.push_back((other->Index() < 0 ? "M" : "I") + area +
                      (other->Index() < 0 ? "" : " " + std::to_string(other->Index())));
    }
  }
  return boxes;
}

std::vector<LayoutTest::Line> LayoutTest::Lines(int page) const {
  std::vector<Line> lines;
  for (const CBoite* box = pages_.at(page)->body.First(); box; box = box->Next()) {
    if (const CBoiteParagraphe* paragraph = pclEnParagraphe(box)) {
      lines.push_back({box->rectangle.x, box->rectangle.y, paragraph->nGetPremierCaractere()});
    }
  }
  return lines;
}

int LayoutTest::LaidOutLength() const {
  int next = 0;
  for (const auto& page : pages_) {
    for (const CBoite* box = page->body.First(); box; box = box->Next()) {
      const std::optional<TextSpan> positions = box->Positions();
      if (!positions || positions->start < 0 || positions->length == 0) continue;
      EXPECT_EQ(positions->start, next) << "a box begins where the one before it does not end";
      // Going on from the box's own end reports a gap only once: spans 0+5 and 6+4 fail at 6 and
      // still return 10.
      next = positions->end();
    }
  }
  return next;
}

std::string TwentyWords() {
  std::string text = "abcd";
  // 4 + 19 * 5 = 99 units; twelve words with their spaces fill the first 60.
  for (int word = 1; word < 20; ++word) text += " abcd";
  return text;
}

std::string LayoutTest::Floating(std::string_view origin) {
  return Anchored(
      R"(<wp:positionH relativeFrom="margin"><wp:posOffset>0</wp:posOffset></wp:positionH>)",
      R"(<wp:positionV relativeFrom=")" + std::string(origin) + R"("><wp:posOffset>0</wp:posOffset></wp:positionV>)");
}

// The extent is in EMU, 9525 to a pixel at 96 dpi, so 952500 by 476250 is 100 by 50. A test in
// layout_worker_test.cpp finds and replaces the behindDoc and wrapSquare text, so their spelling
// here must match what it searches for.
std::string LayoutTest::Anchored(std::string_view horizontal, std::string_view vertical) {
  return R"(<w:r><w:drawing><wp:anchor distT="0" distB="0" distL="0" distR="0" simplePos="0" relativeHeight="0" )"
         R"(behindDoc="0" locked="0" layoutInCell="1" allowOverlap="1"><wp:simplePos x="0" y="0"/>)" +
         std::string(horizontal) + std::string(vertical) +
         R"(<wp:extent cx="952500" cy="476250"/>)"
         R"(<wp:effectExtent l="0" t="0" r="0" b="0"/><wp:wrapSquare wrapText="bothSides"/>)"
         R"(<wp:docPr id="1" name="Picture"/><a:graphic><a:graphicData )"
         R"(uri="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:pic><pic:blipFill>)"
         R"(<a:blip r:embed="none"/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>)";
}

}  // namespace kz
