#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "wordproc/api/page_visitor.h"
#include "wordproc/layout/boxes/line_item.h"
#include "wordproc/layout/boxes/pixels.h"
#include "wordproc/text/text_span.h"

// What a layout leaves: a page has three zones, and a zone a flat list of boxes. The document's lock guards them.
// Boxes outlive edits, so only the pass that made one may follow its pointers into the document.
namespace kz {

class CBoiteEnLigne;
class CBoitePage;
class CBoiteParagraphe;
class CBoitePuce;
class CBoiteZone;
class CCurseurTexte;
class IFormatRunDocx;

enum class BoxKind : int32_t { kParagraph = 0, kPage = 1, kInline = 2, kFrame = 3, kLabel = 4, kZone = 5 };

class IVisiteurBoites {
 public:
  int nGetVersion() const { return 2; }
  // Any answer but kContinue passes over the content.
  virtual VisitAnswer nVisitePage(const CBoitePage& page) = 0;
  virtual VisitAnswer nVisiteParagraphe(const CBoiteParagraphe& box) = 0;
  virtual VisitAnswer nVisiteCurseur(const CCurseurTexte& overlay) = 0;
  // A picture, a frame or a rule.
  virtual VisitAnswer nVisiteBoite(const CBoiteEnLigne& box) = 0;
  // The header, the body and the footer.
  virtual VisitAnswer nVisiteEntete(const CBoiteZone& zone, ZonePhase phase) = 0;
  virtual VisitAnswer nVisiteCorps(const CBoiteZone& zone, ZonePhase phase) = 0;
  virtual VisitAnswer nVisitePied(const CBoiteZone& zone, ZonePhase phase) = 0;
  virtual VisitAnswer nVisitePuce(const CBoitePuce& box) = 0;

 protected:
  ~IVisiteurBoites() = default;
};

class CBoite {
 public:
  CBoite& operator=(const CBoite&) = delete;
  virtual ~CBoite() = default;

  // Asks for the box, or for a rectangle in its own coordinates, to be painted again.
  virtual void Invalide() const;
  virtual void InvalideRect(const SRectangleReel& area) const;

  // The line items of a paragraph box or of a label.
  virtual std::span<CLigneTexte> Items() { return {}; }
  int nGetNombreElements() { return static_cast<int>(Items().size()); }
  CLigneTexte* pclGetElement(int index) {
    return index >= 0 && index < nGetNombreElements() ? &Items()[index] : nullptr;
  }
  // Their format.
  virtual const IFormatRunDocx* pGetSource() const { return nullptr; }

  virtual BoxKind nGetType() const = 0;
  virtual VisitAnswer nAccepte(IVisiteurBoites& visitor, bool backwards) const = 0;
  // The positions that the box shows; nothing for one that stands for no character.
  virtual std::optional<TextSpan> Positions() const { return std::nullopt; }

  CBoite* Next() const { return next_.get(); }
  CBoite* Previous() const { return previous_; }
  CBoite* Neighbour(bool backwards) const { return backwards ? Previous() : Next(); }
  CBoite* Parent() const { return parent_; }
  // The page that the box is, or lies on.
  const CBoitePage* pclGetPage() const;

  // Relative to the parent.
  SRectangleReel rectangle;

 protected:
  explicit CBoite(CBoite* parent) : parent_(parent) {}
  // A copy has the same parent and no siblings.
  CBoite(const CBoite& other) : rectangle(other.rectangle), parent_(other.parent_) {}

 private:
  friend class CBoiteZone;
  friend class CListeBoites;

  CBoite* parent_;
  std::unique_ptr<CBoite> next_;
  CBoite* previous_ = nullptr;
};

// The box as a T; null when it is null or of another kind.
template <class T>
T* BoxAs(CBoite* box) {
  return box && box->nGetType() == T::kKind ? static_cast<T*>(box) : nullptr;
}
template <class T>
const T* BoxAs(const CBoite* box) {
  return box && box->nGetType() == T::kKind ? static_cast<const T*>(box) : nullptr;
}

// Siblings, which the list owns.
class CListeBoites {
 public:
  CListeBoites() = default;
  CListeBoites(const CListeBoites&) = delete;
  CListeBoites& operator=(const CListeBoites&) = delete;
  ~CListeBoites();

  CBoite* pclPremiere() const { return first_.get(); }
  CBoite* Last() const { return last_; }
  int nCompte() const;

  void AjouteDebut(std::unique_ptr<CBoite> box) { InsereApres(nullptr, std::move(box)); }
  void AjouteFin(std::unique_ptr<CBoite> box) { InsereApres(last_, std::move(box)); }
  // After no box is at the start.
  void InsereApres(CBoite* previous, std::unique_ptr<CBoite> box);
  // Takes one of its boxes out. Null for a box that is in no list.
  std::unique_ptr<CBoite> Retire(CBoite& box);
  std::unique_ptr<CBoite> pclRetireFin() { return last_ ? Retire(*last_) : nullptr; }

 private:
  std::unique_ptr<CBoite> first_;
  CBoite* last_ = nullptr;
};

}  // namespace kz
