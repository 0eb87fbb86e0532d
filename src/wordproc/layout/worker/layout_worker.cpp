#include "wordproc/layout/worker/layout_worker.h"

#include <algorithm>

#include "component/module/host_components.h"
#include "wordproc/editing/story_context.h"
#include "wordproc/layout/boxes/zone_box.h"
#include "wordproc/layout/worker/selection_region.h"
#include "wordproc/painting/box_views.h"
#include "wordproc/painting/paragraph_painter.h"
#include "wordproc/positions/registry.h"

namespace kz {
namespace {

// What the painter is asked for, to measure on.
constexpr IPeintreHote::Size kMeasuringSize{1, 1};
constexpr int kMeasuringValue = 16;

// Turns boxes into the host's views, which live for one call.
class CAdaptateurVisiteurHote final : public IVisiteurBoites {
 public:
  CAdaptateurVisiteurHote(IVisiteurHote& host, int32_t options) : host_(host), options_(options) {}

  VisitAnswer nVisitePage(const CBoitePage& page) override {
    page_ = &page;
    CVuePage view(page);
    return host_.nVisitePage(view);
  }
  VisitAnswer nVisiteParagraphe(const CBoiteParagraphe& box) override {
    CPeintreParagraphe painter(box, glyphs_, options_);
    return host_.nVisiteParagraphe(painter);
  }
  VisitAnswer nVisiteCurseur(const CCurseurTexte& overlay) override {
    if (!page_) return VisitAnswer::kContinue;
    CVueCurseur view(overlay, *page_);
    return host_.nVisiteCurseur(view);
  }
  VisitAnswer nVisiteBoite(const CBoiteEnLigne& box) override {
    CVueBoite view(box);
    return host_.nVisiteBoite(view);
  }
  VisitAnswer nVisiteEntete(const CBoiteZone& zone, ZonePhase phase) override {
    return Zone(zone, phase, &IVisiteurHote::nVisiteEntete);
  }
  VisitAnswer nVisiteCorps(const CBoiteZone& zone, ZonePhase phase) override {
    return Zone(zone, phase, &IVisiteurHote::nVisiteCorps);
  }
  VisitAnswer nVisitePied(const CBoiteZone& zone, ZonePhase phase) override {
    return Zone(zone, phase, &IVisiteurHote::nVisitePied);
  }
  VisitAnswer nVisitePuce(const CBoitePuce& box) override {
    if (host_.nGetVersion() < IVisiteurHote::kVersionWithZones) return VisitAnswer::kContinue;
    CVuePuce view(box, options_);
    return host_.nVisitePuce(view);
  }

 private:
  VisitAnswer Zone(const CBoiteZone& zone, ZonePhase phase, VisitAnswer (IVisiteurHote::*visit)(IVueZone&, ZonePhase)) {
    if (host_.nGetVersion() < IVisiteurHote::kVersionWithZones) return VisitAnswer::kContinue;
    CVueZone view(zone);
    return (host_.*visit)(view, phase);
  }

  IVisiteurHote& host_;
  const int32_t options_;
  CCacheMarques glyphs_;
  const CBoitePage* page_ = nullptr;
};

// The positions that the boxes of a zone show, in order.
template <class Visit>
void ForEachPositioned(const CBoiteZone& zone, Visit visit) {
  for (const CBoite* box = zone.First(); box; box = box->Next()) {
    if (const std::optional<TextSpan> span = box->Positions(); span && span->start >= 0) visit(*box, *span);
  }
}

}  // namespace

Ref<ILayoutEngine> CreateLayoutEngine(IContexteDocument& document) { return MakeRef<CTraitementMiseEnPage>(document); }

CTraitementMiseEnPage::CTraitementMiseEnPage(IContexteDocument& document)
    : document_(&document), lock_(&document.Lock()) {
  InscritPositions();
  thread_.nDemarre([this](CXThreadTravail& thread) { TacheMiseEnPage(thread); });
}

CTraitementMiseEnPage::~CTraitementMiseEnPage() {
  pass_state_ = kInterrupted;
  thread_.Arrete(true);
  const CVerrouDocument lock(document_);
  VideTout();
}

// Requests.

void CTraitementMiseEnPage::EnvoieRequete(SRequeteMiseEnPage request) {
  {
    const std::lock_guard guard(queue_lock_);
    if (request.kind == SRequeteMiseEnPage::Kind::kRelayout) {
      requests_.relayout = true;
      requests_.surface = std::move(request.surface);
      requests_.generation = ++next_generation_;
    }
    if (request.kind == SRequeteMiseEnPage::Kind::kRepaint) requests_.repaint = true;
  }
  thread_.Reprend();
}

bool CTraitementMiseEnPage::bPrendRequete(SRequeteMiseEnPage& request, uint64_t& generation) {
  const std::lock_guard guard(queue_lock_);
  if (requests_.relayout) {
    request = {SRequeteMiseEnPage::Kind::kRelayout, std::move(requests_.surface)};
    generation = requests_.generation;
    requests_ = {};
    return true;
  }
  if (!std::exchange(requests_.repaint, false)) return false;
  request = {SRequeteMiseEnPage::Kind::kRepaint, nullptr};
  return true;
}

void CTraitementMiseEnPage::Interromps() {
  pass_state_ = kInterrupted;
  EnvoieRequete({SRequeteMiseEnPage::Kind::kWake, nullptr});
}

void CTraitementMiseEnPage::vDemandeMiseEnPage(IDrawingSurface* surface) {
  Interromps();
  EnvoieRequete({SRequeteMiseEnPage::Kind::kRelayout, surface});
}

void CTraitementMiseEnPage::InterruptForChange() { Interromps(); }

void CTraitementMiseEnPage::vDemandeAffichage() { EnvoieRequete({SRequeteMiseEnPage::Kind::kRepaint, nullptr}); }

void CTraitementMiseEnPage::vMiseEnPageImmediate() {
  Interromps();
  EnvoieRequete({SRequeteMiseEnPage::Kind::kRelayout, nullptr});
  if (lock_->IsHeldByThisThread() || IsWorkerThread() || !thread_.bTacheEnCours()) return;
  std::unique_lock guard(queue_lock_);
  const uint64_t wanted = next_generation_;
  finished_.wait(guard, [&] { return ended_ || finished_generation_ >= wanted; });
}

void CTraitementMiseEnPage::Finished(uint64_t generation) {
  {
    const std::lock_guard guard(queue_lock_);
    finished_generation_ = std::max(finished_generation_, generation);
  }
  finished_.notify_all();
}

void CTraitementMiseEnPage::vSetOptions(int32_t options) {
  if (options_.exchange(options) == options) return;
  const CVerrouDocument lock(document_);
  if (document_) document_->pclGetObservateurs().Invalidate(nullptr);
}

void CTraitementMiseEnPage::vSetCouleur(Color color) {
  if (color_.exchange(color) != color) vDemandeAffichage();
}

void CTraitementMiseEnPage::vSetIndicateur(int32_t indicator) {
  if (indicator_.exchange(indicator) != indicator) vDemandeAffichage();
}

// The thread.

void CTraitementMiseEnPage::TacheMiseEnPage(CXThreadTravail& thread) {
  worker_id_ = std::this_thread::get_id();
  // Whoever waits for a pass is let go however the loop ends, a failure included.
  struct Ending {
    CTraitementMiseEnPage& worker;
    ~Ending() {
      {
        const std::lock_guard guard(worker.queue_lock_);
        worker.ended_ = true;
      }
      worker.finished_.notify_all();
    }
  } ending{*this};
  thread.TacheCommence();
  BoucleTravail(thread);
  thread.TacheTerminee();
}

bool CTraitementMiseEnPage::PointPause(CXThreadTravail& thread) {
  thread.PointDePause();
  if (thread.bArretDemande()) return false;
  // A request posted from here on resumes the thread again.
  thread.DemandePause();
  return true;
}

void CTraitementMiseEnPage::BoucleTravail(CXThreadTravail& thread) {
  while (!thread.bArretDemande()) {
    if (!PointPause(thread)) break;
    SRequeteMiseEnPage request;
    uint64_t generation = 0;
    while (!thread.bArretDemande() && bPrendRequete(request, generation)) {
      if (request.kind == SRequeteMiseEnPage::Kind::kRepaint) {
        Affiche();
      } else if (TraiteMiseEnPage(std::move(request.surface))) {
        Finished(generation);
      } else if (!thread.bArretDemande()) {
        // An edit cut the pass short: another one follows it.
        const std::lock_guard guard(queue_lock_);
        if (!requests_.relayout) {
          requests_.relayout = true;
          requests_.generation = std::max(requests_.generation, generation);
        }
      }
    }
  }
}

bool CTraitementMiseEnPage::TraiteMiseEnPage(Ref<IDrawingSurface> surface) {
  int expected = kInterrupted;
  pass_state_.compare_exchange_strong(expected, kRunning);
  expected = kIdle;
  pass_state_.compare_exchange_strong(expected, kRunning);
  if (!surface) surface = RefCast<IDrawingSurface>(nPeintreAppelSimple(kMeasuringSize, kMeasuringValue));
  // Without a painter there is nothing to measure with, and nothing to wait for.
  if (surface) {
    if (!MiseEnPage(*surface)) return false;
    // An edit may come in between the last page and the repaint: the pages are then those of the text before it.
    const CVerrouDocument lock(document_);
    if (pass_state_ == kInterrupted) return false;
    Affiche();
  }
  expected = kRunning;
  pass_state_.compare_exchange_strong(expected, kIdle);
  return true;
}

bool CTraitementMiseEnPage::MiseEnPage(IDrawingSurface& surface) {
  for (int pass = 0; pass <= kMaxExtraPasses; ++pass) {
    int count_before = 0;
    RealRectangle extent;
    {
      const CVerrouDocument lock(document_);
      if (!document_ || bEstInterrompue()) return false;
      VideCurseurs();
      count_before = static_cast<int>(pages_.size());
      extent = EtendueDocument();
    }
    const bool shows_page_count = RunLayoutPass(*document_, *this, surface, extent, &RefreshPageFields);
    const CVerrouDocument lock(document_);
    if (pass_state_ == kInterrupted) {
      building_.reset();
      return false;
    }
    TermineMiseEnPage();
    if (!shows_page_count || static_cast<int>(pages_.size()) == count_before) break;
  }
  return true;
}

bool CTraitementMiseEnPage::bEstInterrompue() {
  // The only place where a pass lets an edit in.
  if (lock_->IsHeldByThisThread()) lock_->GiveWay();
  return pass_state_.load() == kInterrupted;
}

void CTraitementMiseEnPage::Affiche() {
  // From the walk of the positions to the exchange of the overlays, nobody moves a caret or edits.
  const CVerrouDocument lock(document_);
  if (!document_) return;
  CRegionSelection region(*this);
  CRegistrePositions& positions = document_->pclGetPositions();
  positions.ParcoursPositions(region);
  // A highlight is shown by one repaint only: the first that finds it on the pages.
  if (region.HighlightShown()) positions.SupprimeSurlignage();

  const CGardeRegroupement batch(document_->pclGetObservateurs());
  std::swap(overlays_, region.Overlays());
  for (const auto& overlay : overlays_) overlay->InvalideZones();
  for (const auto& overlay : region.Overlays()) overlay->InvalideZones();
  region.Overlays().clear();
  document_->pclGetObservateurs().layout.Notifie();
}

std::unique_ptr<CCurseurTexte> CTraitementMiseEnPage::pclCreeCurseur(bool blinks, std::vector<CZoneCurseur> entries,
                                                                     BoxKind kind) const {
  return std::make_unique<CCurseurTexte>(document_, blinks, std::move(entries), kind);
}

// Pages.

CBoitePage* CTraitementMiseEnPage::pclNouvellePage(IGeometrieSectionDocx& section, bool first_of_section) {
  const CVerrouDocument lock(document_);
  if (!document_) return nullptr;
  if (last_index_ != -1) ValidePageCourante();
  const int index = last_index_ + 1;
  building_ = std::make_unique<CBoitePage>(*document_, section, index, first_of_section);
  last_index_ = index;
  return building_.get();
}

void CTraitementMiseEnPage::ValidePageCourante() {
  if (last_index_ == -1 || !building_) return;
  CBoitePage& page = *building_;
  if (last_index_ < static_cast<int>(pages_.size())) {
    std::unique_ptr<CBoitePage>& old = pages_[last_index_];
    if (!bRectanglesEgaux(old->rectangle, page.rectangle)) document_->pclGetObservateurs().display.Notifie();
    old = std::move(building_);
  } else {
    pages_.push_back(std::move(building_));
    document_->pclGetObservateurs().display.Notifie();
  }
  page.Invalide();
}

void CTraitementMiseEnPage::TermineMiseEnPage() {
  ValidePageCourante();
  // The pages after the last one laid out go.
  const size_t kept = last_index_ < 0 ? 0 : static_cast<size_t>(last_index_) + 1;
  if (pages_.size() > kept) {
    pages_.resize(kept);
    document_->pclGetObservateurs().display.Notifie();
  }
}

void CTraitementMiseEnPage::VideCurseurs() {
  overlays_.clear();
  last_index_ = -1;
}

void CTraitementMiseEnPage::VideTout() {
  overlays_.clear();
  pages_.clear();
  building_.reset();
  last_index_ = -1;
}

RealRectangle CTraitementMiseEnPage::EtendueDocument() const {
  RealRectangle extent;
  double height = 0;
  for (const auto& page : pages_) {
    extent = UnionRectangles(extent, Moved(page->rectangle, 0, height));
    height += page->rectangle.height;
  }
  return extent;
}

void CTraitementMiseEnPage::AttendEtVide() {
  {
    const std::lock_guard guard(queue_lock_);
    requests_ = {};
    // Nobody waits for what was dropped.
    finished_generation_ = next_generation_;
  }
  finished_.notify_all();
  // A pass that runs has given way to the caller, and ends as soon as it has the lock again.
  pass_state_ = kInterrupted;
  const CVerrouDocument lock(document_);
  VideTout();
}

void CTraitementMiseEnPage::Detache() {
  pass_state_ = kInterrupted;
  thread_.Arrete(true);
  {
    // What still waits goes, and its surface with it.
    const std::lock_guard guard(queue_lock_);
    requests_ = {};
  }
  const CVerrouDocument lock(document_);
  DesinscritPositions();
  VideTout();
  document_ = nullptr;
}

void CTraitementMiseEnPage::InscritPositions() {
  DesinscritPositions();
  const CVerrouDocument lock(document_);
  if (!document_) return;
  // The list does not keep the worker alive: the document holds it.
  positions_ = document_->pclGetObservateurs().positions.pclAjouteEcouteurParam(
      *this, [](CTraitementMiseEnPage& worker, IPositionCurseur&) { worker.vDemandeAffichage(); }, Hold::kWeak);
}

void CTraitementMiseEnPage::DesinscritPositions() { positions_ = {}; }

// Questions.

VisitAnswer CTraitementMiseEnPage::ParcourtBoites(IVisiteurBoites& visitor, bool backwards) {
  const CVerrouDocument lock(document_);
  VisitAnswer answer = VisitAnswer::kContinue;
  bool overlays_done = false;
  const int count = static_cast<int>(pages_.size());
  for (int number = 0; number < count; ++number) {
    const CBoitePage& page = *pages_[backwards ? count - 1 - number : number];
    answer = page.nAccepte(visitor, backwards);
    if (answer == VisitAnswer::kStop || answer == VisitAnswer::kStopLevel) break;
    if (overlays_done) continue;
    for (size_t overlay = 0; overlay < overlays_.size(); ++overlay) {
      const CCurseurTexte& shown = *overlays_[backwards ? overlays_.size() - 1 - overlay : overlay];
      if (!shown.bAZonePage(page)) continue;
      const VisitAnswer seen = shown.OffreCurseur(visitor);
      if (seen == VisitAnswer::kStop) break;
      if (seen == VisitAnswer::kStopLevel) overlays_done = true;
    }
  }
  return answer;
}

int CTraitementMiseEnPage::vnParcourt(IVisiteurHote& visitor, bool backwards) {
  CAdaptateurVisiteurHote walk(visitor, options_);
  return static_cast<int>(ParcourtBoites(walk, backwards));
}

bool CTraitementMiseEnPage::bGetNombrePages(int& count) {
  const CVerrouDocument lock(document_);
  count = static_cast<int>(pages_.size());
  return count > 0;
}

bool CTraitementMiseEnPage::bGetNumeroPage(int index, int& number) {
  const CVerrouDocument lock(document_);
  if (pages_.empty()) return false;
  // Pages start in order, so the count of those that start at or before the index is found by halves.
  const auto after = std::ranges::upper_bound(pages_, index, {}, [](const auto& page) { return page->nGetDebut(); });
  number = static_cast<int>(after - pages_.begin());
  return true;
}

}  // namespace kz
