#pragma once

#include "wordproc/layout/boxes/zone_box.h"

namespace kz {

class CPlageTexte;
class IContexteDocument;
class IGeometrieSectionDocx;

// A page. The coordinates of its zones leave out the left margin and the header's distance, which the host adds.
class CBoitePage final : public CBoite {
 public:
  static constexpr BoxKind kKind = BoxKind::kPage;

  // The first page has the index 0.
  CBoitePage(IContexteDocument& document, const IGeometrieSectionDocx& section, int index, bool first_of_section);
  ~CBoitePage() override;

  // These tell the document's listeners.
  void Invalide() const override;
  void InvalideRect(const SRectangleReel& area) const override;
  BoxKind nGetType() const override { return kKind; }
  // Offers the page, then each zone that is not empty: header, body, footer, in both directions.
  VisitAnswer nAccepte(IVisiteurBoites& visitor, bool backwards) const override;

  const IGeometrieSectionDocx& Section() const { return section_; }
  int Index() const { return index_; }
  bool IsFirstOfSection() const { return first_of_section_; }

  // Its x and y are the left margin and the header's distance; its right and bottom are the right margin and the
  // footer's distance.
  const SRectangleReel& Margins() const { return margins_; }
  double dGetLargeurCorps() const { return rectangle.width - margins_.x - margins_.right(); }
  double dGetHauteurCorps() const { return dGetHauteurEntreDistances() - header_extent - footer_extent; }
  // From the top of the header to the bottom of the footer.
  double dGetHauteurEntreDistances() const { return rectangle.height - margins_.y - margins_.bottom(); }

  // The position of the page's first character, which follows edits; -1 until it is set.
  void SetDebut(int position);
  int nGetDebut() const;

  CBoiteZone header{this};
  CBoiteZone body{this};
  CBoiteZone footer{this};
  // The room between the body and the two distances.
  double header_extent = 0;
  double footer_extent = 0;
  // Whether the body keeps its place however tall the header or the footer is (a negative margin).
  bool HasFixedTop() const { return fixed_top_; }
  bool HasFixedBottom() const { return fixed_bottom_; }

 private:
  void LitTaille();
  void LitMarges();
  void Invalidate(const CXRectangle& area) const;

  IContexteDocument& document_;
  const IGeometrieSectionDocx& section_;
  const int index_;
  const bool first_of_section_;
  bool fixed_top_ = false;
  bool fixed_bottom_ = false;
  Ref<CPlageTexte> start_;
  SRectangleReel margins_;
};

inline const CBoitePage* pclEnPage(const CBoite* box) { return BoxAs<CBoitePage>(box); }

}  // namespace kz
