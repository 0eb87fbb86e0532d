#pragma once

#include <atomic>
#include <vector>

#include "foundation/listeners/listener_list.h"
#include "wordproc/api/page_visitor.h"
#include "wordproc/context/document_context.h"
#include "wordproc/layout/boxes/page_box.h"

namespace kz {

// What a caret or a selection covers of one page, in the page's coordinates.
struct CZoneCurseur {
  const CBoitePage* page = nullptr;
  CXChemin path;
  SRectangleReel bounds;
};

// A caret, or a selection, as the pages show it. A caret fades in and out with the document's blink ticks. The
// overlay is made, read and destroyed under the document's lock, and so are its ticks.
class CCurseurTexte {
 public:
  static constexpr Color kUnsetColor = 0xFBADC0DE;
  // What a selection of anything but text and pictures is painted in.
  static constexpr Color kObjectColor = 0xC0C0C0;
  static constexpr uint8_t kObjectAlpha = 0x7F;

  CCurseurTexte(IContexteDocument* document, bool blinks, std::vector<CZoneCurseur> entries, BoxKind box_kind);
  CCurseurTexte(const CCurseurTexte&) = delete;
  CCurseurTexte& operator=(const CCurseurTexte&) = delete;
  ~CCurseurTexte();

  bool bAZonePage(const CBoitePage& page) const { return Entry(page) != nullptr; }
  VisitAnswer OffreCurseur(IVisiteurBoites& visitor) const { return visitor.nVisiteCurseur(*this); }
  // All zeros, or an empty path, for a page that it does not touch.
  SRectangleReel pRectanglePage(const CBoitePage& page) const;
  const CXChemin& pCheminPage(const CBoitePage& page) const;
  void PeintCurseur(const CBoitePage& page, IDrawingSurface& surface) const;
  // Asks for its areas to be painted again, a pixel wider on either side.
  void InvalideZones() const;
  // The alpha of a blink tick; ticks wrap after 255.
  void CalculeAlphaCurseur(int tick);

  bool Blinks() const { return blinks_; }
  const std::vector<CZoneCurseur>& Entries() const { return entries_; }
  uint8_t Alpha() const { return alpha_; }

  Color color = kUnsetColor;
  OverlayMode mode = OverlayMode::kPosition;
  int32_t tag = 0;

  void SetAlpha(uint8_t alpha) { alpha_ = alpha; }

 private:
  // What the document's lists hold, so that a tick that comes after the overlay has gone finds nothing.
  struct CRelaisCurseur final : Counted {
    IContexteDocument* document = nullptr;
    CCurseurTexte* overlay = nullptr;
    void SurTopAnimation(int tick);
    void SurDetachement();
  };

  const CZoneCurseur* Entry(const CBoitePage& page) const;
  void InscritAnimation(CListesObservateurs& observers);
  void InscritDetachement(CListesObservateurs& observers);
  void DesinscritAnimation();
  void DesinscritDocument();

  IContexteDocument* document_;
  const bool blinks_;
  const std::vector<CZoneCurseur> entries_;
  const BoxKind box_kind_;
  const Ref<CRelaisCurseur> relay_ = MakeRef<CRelaisCurseur>();
  Subscription blink_;
  Subscription detach_;
  uint8_t alpha_ = 255;
  int blink_origin_ = -1;
};

// The host's view of an overlay on one page.
class CVueCurseur final : public IVueCurseur {
 public:
  CVueCurseur(const CCurseurTexte& overlay, const CBoitePage& page) : overlay_(overlay), page_(page) {}

  CXRectangle Rectangle() const override { return RectangleEntier(overlay_.pRectanglePage(page_)); }
  void Paint(IDrawingSurface& surface) override { overlay_.PeintCurseur(page_, surface); }
  bool Blinks() const override { return overlay_.Blinks(); }
  OverlayMode Mode() const override { return overlay_.mode; }
  int32_t Tag() const override { return overlay_.tag; }

 private:
  const CCurseurTexte& overlay_;
  const CBoitePage& page_;
};

}  // namespace kz
