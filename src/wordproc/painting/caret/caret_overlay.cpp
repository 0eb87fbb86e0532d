/*
 * Paints the areas that a caret or a selection covers on each page, and fades the caret. The
 * document's listeners are bound to a relay, not to the overlay: the constructor points the relay
 * at the overlay, ticks and the detach notice pass through it under the document's lock, and the
 * destructor clears it. A tick that changes the alpha invalidates the areas, and PeintCurseur
 * reads the new value.
 */
#include "wordproc/painting/caret/caret_overlay.h"

#include <algorithm>

namespace kz {

CCurseurTexte::CCurseurTexte(IContexteDocument* document, bool blinks, std::vector<CZoneCurseur> entries,
                             BoxKind box_kind)
    : document_(document), blinks_(blinks), entries_(std::move(entries)), box_kind_(box_kind) {
  relay_->document = document;
  relay_->overlay = this;
  // Without a document nothing is subscribed, and a blinking overlay then paints nothing.
  if (!document) return;
  CListesObservateurs& observers = document->pclGetObservateurs();
  if (blinks) InscritAnimation(observers);
  InscritDetachement(observers);
}

void CCurseurTexte::InscritAnimation(CListesObservateurs& observers) {
  blink_ = observers.caret.pclAjouteEcouteurParam(*relay_, &CRelaisCurseur::SurTopAnimation);
}

void CCurseurTexte::InscritDetachement(CListesObservateurs& observers) {
  detach_ = observers.detach.pclAjouteInterface(*relay_, &CRelaisCurseur::SurDetachement);
}

CCurseurTexte::~CCurseurTexte() {
  const CVerrouDocument lock(relay_->document);
  // The subscriptions are members, destroyed only after this body has given the lock back. A tick
  // that comes in between finds null and does nothing.
  relay_->overlay = nullptr;
}

void CCurseurTexte::CRelaisCurseur::SurTopAnimation(int tick) {
  // The overlay may go on the worker's thread while the host ticks: both sides hold the document's lock.
  const CVerrouDocument lock(document);
  if (overlay) overlay->CalculeAlphaCurseur(tick);
}

void CCurseurTexte::CRelaisCurseur::SurDetachement() {
  const CVerrouDocument lock(document);
  if (overlay) {
    overlay->DesinscritAnimation();
    overlay->DesinscritDocument();
  }
}

// An empty blink_ also stops the caret's painting and its fading; a selection goes on being
// painted.
void CCurseurTexte::DesinscritAnimation() { blink_ = {}; }

void CCurseurTexte::DesinscritDocument() {
  detach_ = {};
  document_ = nullptr;
}

const CZoneCurseur* CCurseurTexte::Entry(const CBoitePage& page) const {
  const auto found = std::ranges::find(entries_, &page, &CZoneCurseur::page);
  return found == entries_.end() ? nullptr : &*found;
}

SRectangleReel CCurseurTexte::pRectanglePage(const CBoitePage& page) const {
  const CZoneCurseur* entry = Entry(page);
  return entry ? entry->bounds : SRectangleReel();
}

const CXChemin& CCurseurTexte::pCheminPage(const CBoitePage& page) const {
  static const CXChemin empty;
  const CZoneCurseur* entry = Entry(page);
  return entry ? entry->path : empty;
}

void CCurseurTexte::PeintCurseur(const CBoitePage& page, IDrawingSurface& surface) const {
  // A caret whose document has gone paints nothing.
  if (blinks_ && !blink_) return;
  // Kept for box kinds other than the two below, where the overlay's own color and alpha are
  // ignored.
  Color fill_color = kObjectColor;
  uint8_t fill_alpha = kObjectAlpha;
  if (box_kind_ == BoxKind::kParagraph) {
    fill_color = blinks_ ? kBlack : color;
    fill_alpha = alpha_;
  } else if (box_kind_ == BoxKind::kInline) {
    if (!blinks_) return;
    fill_color = kBlack;
    fill_alpha = alpha_;
  }
  surface.FillPath(CXDescriptionRemplissage(fill_color, fill_alpha), pCheminPage(page));
}

// Entries name their pages by plain pointer, so the overlay must go before a pass replaces those
// pages.
void CCurseurTexte::InvalideZones() const {
  for (const CZoneCurseur& entry : entries_) {
    const SRectangleReel& b = entry.bounds;
    entry.page->InvalideRect({b.x - 1.0, b.y, b.width + 2.0, b.height});
  }
}

void CCurseurTexte::CalculeAlphaCurseur(int tick) {
  if (!blink_) return;
  // The first tick heard starts the cycle, so the fade begins at full alpha whatever that tick's
  // number.
  if (blink_origin_ < 0) blink_origin_ = tick;
  const int d = tick >= blink_origin_ ? tick - blink_origin_ : tick + 255 - blink_origin_;
  const int k = d % 21;
  // Over 21 ticks x climbs from 0 to 10, then falls from 10 to 1. The alpha is 255 at x 0, 191 at
  // 5 and 0 at 10, which lasts two ticks; the second of them asks for no repaint.
  const int x = k <= 10 ? k : 10 - (k % 11);
  const float t = static_cast<float>(x) / 10;
  const float fade = static_cast<float>(1 - static_cast<double>(t) * t);
  const auto alpha = static_cast<uint8_t>(fade * 255.0);
  if (alpha == alpha_) return;
  alpha_ = alpha;
  InvalideZones();
}

}  // namespace kz
