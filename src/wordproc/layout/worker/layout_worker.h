#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/threads/worker_thread.h"
#include "wordproc/context/document_context.h"
#include "wordproc/layout/boxes/page_box.h"
#include "wordproc/layout/flow/layout_pass.h"
#include "wordproc/painting/caret/caret_overlay.h"

namespace kz {

// Lays its document out on a thread of its own and keeps the pages of the last pass for the host.
//
// Locks, in their one order: the document's, then the queue's, under which nothing else is taken. A pass holds the
// document's lock and lets waiting threads have it only between two run contents; an edit marks the pass interrupted
// under that lock before it touches the tree, so the pass, once it has the lock again, ends without reading anything.
class CTraitementMiseEnPage final : public ILayoutEngine, private ILayoutPassOwner {
 public:
  // Passes in a row while the number of pages that a header or footer shows keeps changing.
  static constexpr int kMaxExtraPasses = 3;

  explicit CTraitementMiseEnPage(IContexteDocument& document);
  ~CTraitementMiseEnPage() override;

  void vDemandeMiseEnPage(IDrawingSurface* surface) override;
  int vnParcourt(IVisiteurHote& visitor, bool backwards) override;
  int32_t vnGetOptions() const override { return options_; }
  void vSetOptions(int32_t options) override;
  // Returns once a pass begun after the call, and its repaint, have ended. Under the document's lock, or on the
  // worker's thread, it only asks.
  void vMiseEnPageImmediate() override;
  void vDemandeAffichage() override;
  void vSetCouleur(Color color) override;
  Color vnGetCouleur() const override { return color_; }
  void vSetIndicateur(int32_t indicator) override;
  int32_t vnGetIndicateur() const override { return indicator_; }

  void InterruptForChange() override;
  void AttendEtVide() override;
  void Detache() override;
  void InscritPositions() override;
  void DesinscritPositions() override;
  bool bGetNombrePages(int& count) override;
  bool bGetNumeroPage(int index, int& number) override;
  int FirstTextPosition() override;
  int TextLength() override;
  std::optional<int> FindBoundary(int from, TextBoundary boundary) override;
  std::optional<int> FindLine(int from, int count, double& x) override;
  std::optional<TextSpan> FindUnit(int index, SelectionUnit unit) override;

  // The box of a body that shows the position, and its page; null when none does.
  struct Place {
    const CBoitePage* page = nullptr;
    const CBoite* box = nullptr;
  };
  Place FindBox(int index) const;
  // Offers the target the page, the body and the box that show the position. False when no box does.
  bool bVisiteBoiteDIndex(int index, IVisiteurBoites& target);

  // A caret or a selection over those entries; the region that asks for it keeps it.
  std::unique_ptr<CCurseurTexte> pclCreeCurseur(bool blinks, std::vector<CZoneCurseur> entries, BoxKind kind) const;

  // Offers the pages to a visitor of boxes, under the document's lock.
  VisitAnswer ParcourtBoites(IVisiteurBoites& visitor, bool backwards);

 private:
  enum PassState : int { kIdle = 0, kRunning = 1, kInterrupted = 2 };

  // What the thread is asked to do. A wake does nothing but let the thread see that the pass was interrupted.
  struct SRequeteMiseEnPage {
    enum class Kind { kWake, kRelayout, kRepaint };
    Kind kind = Kind::kWake;
    // The surface to measure with, for a relayout; null asks the painter for one.
    Ref<IDrawingSurface> surface;
  };
  // What waits for the thread. Requests of one kind count as one, and a relayout repaints.
  struct Pending {
    bool relayout = false;
    Ref<IDrawingSurface> surface;
    bool repaint = false;
    // Of the newest relayout asked for.
    uint64_t generation = 0;
  };

  CBoitePage* pclNouvellePage(IGeometrieSectionDocx& section, bool first_of_section) override;
  bool bEstInterrompue() override;

  // Marks a running pass interrupted and wakes the thread.
  void Interromps();
  void EnvoieRequete(SRequeteMiseEnPage request);
  // Takes the next request, and the generation of a relayout.
  bool bPrendRequete(SRequeteMiseEnPage& request, uint64_t& generation);
  // The thread's job: marks it running around the loop.
  void TacheMiseEnPage(CXThreadTravail& thread);
  void BoucleTravail(CXThreadTravail& thread);
  // Waits until a request resumes the thread, and asks for the next wait. False when the thread must stop.
  static bool PointPause(CXThreadTravail& thread);
  // Overlays name pages, which a pass replaces: the repaint after it makes new ones.
  void VideCurseurs();
  // Answers whether the pages are those of the whole document.
  bool TraiteMiseEnPage(Ref<IDrawingSurface> surface);
  bool MiseEnPage(IDrawingSurface& surface);
  void Affiche();
  void ValidePageCourante();
  void TermineMiseEnPage();
  void VideTout();
  RealRectangle EtendueDocument() const;
  void Finished(uint64_t generation);
  bool IsWorkerThread() const { return std::this_thread::get_id() == worker_id_.load(); }

  IContexteDocument* document_;
  const Ref<DocumentLock> lock_;

  // Under the document's lock.
  std::vector<std::unique_ptr<CBoitePage>> pages_;
  std::unique_ptr<CBoitePage> building_;
  int last_index_ = -1;
  std::vector<std::unique_ptr<CCurseurTexte>> overlays_;
  Subscription positions_;

  std::atomic<int32_t> options_{0};
  std::atomic<Color> color_{0xFFA544};
  std::atomic<int32_t> indicator_{1};
  std::atomic<int> pass_state_{kIdle};
  std::atomic<std::thread::id> worker_id_{};

  std::mutex queue_lock_;
  std::condition_variable finished_;
  Pending requests_;
  uint64_t next_generation_ = 0;
  uint64_t finished_generation_ = 0;
  bool ended_ = false;

  CXThreadTravail thread_;

  friend class CRegionSelection;
};

}  // namespace kz
