/*
 * Opens documents that hold a picture, finds the picture by walking the document with a visitor,
 * and supplies markup for inline, floating and VML pictures. A test feeds one of the builders to
 * OpenPicture, and may call Reopened to save the document and read it again. The markup refers to
 * the image by the relationship id that PackageWith sets, so the two have to agree.
 */
#pragma once

#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

#include "docx/pictures/picture_operations.h"
#include "tests/docx/support/docx_test.h"
#include "tests/docx/support/test_image.h"

namespace kz {

// For the tests of pictures: a document whose only run has the given content, and whose image "rId7" is `image_`.
class PictureTest : public DocxTest {
 protected:
  TestPackage PackageWith(const std::string& run) const {
    return TestPackage().Body("<w:p><w:r>" + run + "</w:r></w:p>").Image("rId7", "old.png", image_);
  }
  void OpenRun(const std::string& content) { document_ = Open(PackageWith(content)); }
  IPlacementImageDocx& OpenPicture(const std::string& markup) {
    OpenRun(markup);
    return Picture();
  }
  // Replaces `document_`, so a reference that a test took from Picture before belongs to the
  // earlier document and has to be fetched again.
  IPlacementImageDocx& Reopened() {
    document_ = Reopen(*document_);
    return Picture();
  }

  // In the order of a walk.
  std::vector<IPlacementImageDocx*> Pictures() const {
    struct Collector final : IVisiteurNoeudsDocx {
      WalkStep OnPicture(IPlacementImageDocx& picture) override {
        found.push_back(&picture);
        return WalkStep::kNext;
      }
      std::vector<IPlacementImageDocx*> found;
    } collector;
    document_->vnAccepteVisiteur(collector);
    return collector.found;
  }
  // Taken with at(), so a document without a picture throws instead of giving a bad reference.
  IPlacementImageDocx& Picture() const { return *Pictures().at(0); }
  CElementDocx& TheRun() const { return *FindElement(*document_->MainPart(), ETypeNoeudDocx::kR); }
  std::string SavedRun() const { return ContentOf(SavedBody(*document_), "w:r"); }

  // Top, bottom, left, right.
  static std::array<int32_t, 4> Distances(const IPlacementImageDocx& picture) {
    return {picture.nGetDistanceHaut(), picture.nGetDistanceBas(), picture.nGetDistanceGauche(),
            picture.nGetDistanceDroite()};
  }

  const std::string image_ = TestImage(4, 4);
  Ref<CDocumentDocx> document_;
};

// The pieces of a DrawingML picture.
inline std::string Graphic(const std::string& blip = R"(<a:blip r:embed="rId7" cstate="print"/>)") {
  // The rotation counts in 60000ths of a degree, so this picture is turned by one degree.
  return R"(<a:graphic><a:graphicData uri="u"><pic:pic><pic:blipFill>)" + blip +
         R"(<a:srcRect l="0" r="12.5%"/></pic:blipFill><pic:spPr><a:xfrm rot="60000"><a:off x="0" y="0"/>)"
         R"(<a:ext cx="72" cy="36"/></a:xfrm><a:ln w="1"/></pic:spPr></pic:pic></a:graphicData></a:graphic>)";
}

inline std::string InlinePicture(const std::string& graphic = Graphic()) {
  return R"(<w:drawing><wp:inline distT="0"><wp:extent cx="72" cy="36"/><wp:docPr id="1" name="n" descr="d"/>)" +
         graphic + "</wp:inline></w:drawing>";
}

inline const std::string kCentred = R"(<wp:positionH relativeFrom="page"><wp:align>center</wp:align></wp:positionH>)";

inline std::string FloatingPicture(const std::string& horizontal = kCentred) {
  // Lengths without a unit are EMUs, 360000 to the centimetre, so cx is 35 more than one
  // centimetre, while one edge is given as 1mm. The attribute and the element in the x namespace
  // are unknown to the model.
  return R"(<w:drawing><wp:anchor distT="36" distB="72" distL="108" distR="144" simplePos="0" relativeHeight="9")"
         R"( behindDoc="1" locked="0" layoutInCell="1" hidden="0" allowOverlap="1" x:id="5">)"
         R"(<wp:simplePos x="0" y="0"/>)" +
         horizontal +
         R"(<wp:positionV relativeFrom="line"><wp:posOffset>-7200</wp:posOffset></wp:positionV>)"
         R"(<wp:extent cx="360035" cy="180000"/><wp:effectExtent l="36" t="-72" r="1mm" b="144"/>)"
         R"(<wp:wrapTight wrapText="largest" distL="5"><wp:wrapPolygon edited="1"><wp:start x="1" y="2"/>)"
         R"(<wp:lineTo x="3" y="4"/></wp:wrapPolygon></wp:wrapTight><wp:docPr id="1" name="n"/>)" +
         Graphic() + R"(<x:sizeRelH pct="0"/></wp:anchor></w:drawing>)";
}

// The style goes unescaped into a double-quoted attribute, so it must not hold a double quote;
// `wrap` lands inside the shape, after the image data.
inline std::string VmlPicture(const std::string& style, const std::string& wrap = "") {
  return R"(<w:pict x:id="1"><v:shapetype id="t"/><v:shape id="s" style=")" + style +
         R"("><v:imagedata r:id="rId7" x:title=""/>)" + wrap + "</v:shape></w:pict>";
}

}  // namespace kz
