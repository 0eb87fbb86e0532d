/*
 * Links boxes to their parents and siblings. An invalidation climbs the parents, shifted at each
 * level into the parent's coordinates, until the page tells the listeners. A list owns its boxes
 * forwards through next_, while previous_ and last_ are plain pointers that InsereApres and Retire
 * must keep in step.
 */
#include "wordproc/layout/boxes/box.h"

#include "wordproc/layout/boxes/page_box.h"

namespace kz {

void CBoite::Invalide() const {
  if (parent_) parent_->InvalideRect(rectangle);
}

void CBoite::InvalideRect(const SRectangleReel& area) const {
  if (parent_) parent_->InvalideRect(Moved(area, rectangle.x, rectangle.y));
}

const CBoitePage* CBoite::pclGetPage() const {
  if (const CBoitePage* page = pclEnPage(this)) return page;
  return parent_ ? parent_->pclGetPage() : nullptr;
}

// One by one, since each box owns the next and the list may be longer than the stack is deep.
CListeBoites::~CListeBoites() {
  while (last_) pclRetireFin();
}

int CListeBoites::nCompte() const {
  int count = 0;
  for (const CBoite* box = pclPremiere(); box; box = box->Next()) ++count;
  return count;
}

void CListeBoites::InsereApres(CBoite* previous, std::unique_ptr<CBoite> box) {
  std::unique_ptr<CBoite>& owner = previous ? previous->next_ : first_;
  box->previous_ = previous;
  box->next_ = std::move(owner);
  (box->next_ ? box->next_->previous_ : last_) = box.get();
  owner = std::move(box);
}

std::unique_ptr<CBoite> CListeBoites::Retire(CBoite& box) {
  std::unique_ptr<CBoite>& owner = box.previous_ ? box.previous_->next_ : first_;
  // A box in no list has no previous_, so first_ is looked at and does not hold it.
  if (owner.get() != &box) return nullptr;
  std::unique_ptr<CBoite> taken = std::move(owner);
  (box.next_ ? box.next_->previous_ : last_) = box.previous_;
  // Comes after the next box is relinked, since the move empties box.next_.
  owner = std::move(box.next_);
  box.previous_ = nullptr;
  return taken;
}

}  // namespace kz
