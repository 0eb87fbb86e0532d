#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "foundation/listeners/listener_list.h"
#include "wordproc/api/listeners.h"

namespace kz {

// Holds invalidations back while a batched update is open, and merges them by page. Any thread may use it.
class CRegroupementModifications {
 public:
  using Target = CListeEcouteursParam<const CZoneInvalide*>;

  explicit CRegroupementModifications(const Target& target) : target_(target) {}

  void Open();
  // Closes one level. Closing the last one tells the target.
  void FinModificationGroupee();
  // Tells the target, at once unless an update is open. Null stands for the whole document.
  void Invalidate(const CZoneInvalide* area);

 private:
  void FusionneZone(const CZoneInvalide* area);

  const Target& target_;
  std::mutex lock_;
  int open_levels_ = 0;
  bool whole_document_ = false;
  std::vector<CZoneInvalide> areas_;
};

// Those who listen to one document. Any thread may use the lists.
struct CListesObservateurs {
  // The caret or its selection has moved.
  CListeEcouteursParam<IPositionCurseur&> positions;
  // A tick of the caret's blinking.
  CListeEcouteursParam<int> caret;
  // Told through Invalidate only.
  CListeEcouteursParam<const CZoneInvalide*> invalidations;
  CRegroupementModifications batch{invalidations};
  // The number or the size of the pages has changed.
  CListeEcouteurs display;
  // The document is about to be emptied or destroyed: let go of all that points into it.
  CListeEcouteurs detach;
  // The overlays are in place.
  CListeEcouteurs layout;
  // The history or the caret has changed.
  CListeEcouteurs state;

  void Invalidate(const CZoneInvalide* area) { batch.Invalidate(area); }
};

// Keeps a batched update open.
class CGardeRegroupement {
 public:
  explicit CGardeRegroupement(CListesObservateurs& observers) : batch_(observers.batch) { batch_.Open(); }
  CGardeRegroupement(const CGardeRegroupement&) = delete;
  CGardeRegroupement& operator=(const CGardeRegroupement&) = delete;
  ~CGardeRegroupement() { batch_.FinModificationGroupee(); }

 private:
  CRegroupementModifications& batch_;
};

class CInscriptionObservateur final : public IInscriptionObservateur {
 public:
  explicit CInscriptionObservateur(Ref<CEntreeEcouteur> entry) : entry_(std::move(entry)) {}

  void Desinscrit() override { entry_->Remove(); }

 private:
  const Ref<CEntreeEcouteur> entry_;
};

}  // namespace kz
