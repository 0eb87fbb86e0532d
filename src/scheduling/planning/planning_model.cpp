/*
 * Keeps the resource rows of a planning and answers for their order, lookup, colours and working
 * hours. Each change of the row list is made first and then told to the planning listeners, the
 * first of which is the key index. Lookups by key go through that index, while other texts are
 * searched in row order. Hours that a row does not define come from the base agenda model.
 */
#include "scheduling/planning/planning_model.h"

#include <algorithm>

#include "foundation/text/text_service.h"

namespace kz {

CModelePlanning::CModelePlanning()
    : index_(MakeRef<CIndexRessources>(rows_)),
      provider_(MakeRef<IFournisseurSelectionPlanning>()),
      axis_origin_(anchor_) {
  axis_origin_.EffaceHeure();
  // Registering here puts the index ahead of listeners added later, so they can already find a new
  // row by its key when they are told of it.
  planning_listeners_.Add(*index_);
}

void CModelePlanning::vDefinitFournisseur(IFournisseurSelectionPlanning* provider) {
  provider_ = provider ? Ref(provider) : MakeRef<IFournisseurSelectionPlanning>();
}

int32_t CModelePlanning::vnAjouteDonnees(IDonneesRendezVous* entry, uint32_t flags, CXError* error) {
  if (entry && vnIndiceRessourceDonnees(*entry) < 0) vnAjouteRessourceNom(entry->Fields().resource, kAfterLastRow);
  return CModeleAgenda::vnAjouteDonnees(entry, flags, error);
}

CLigneRessource* CModelePlanning::vpRessource(int32_t index) const {
  return rows_.HasIndex(index) ? rows_[index].get() : nullptr;
}

// With duplicates the two paths differ: the index gives the row that got the key last, the scan
// gives the first row that matches. Null text gives -1.
int32_t CModelePlanning::vnIndiceRessource(const char16_t* text, ResourceText which) const {
  if (!text) return -1;
  const TextView wanted = text;
  if (which == ResourceText::kKey) return index_->Find(wanted);
  const auto* const found = std::ranges::find_if(
      rows_, [&](const auto& row) { return nCompareTexteSansCasse(row->pTexte(which), wanted) == 0; });
  return found == rows_.end() ? -1 : static_cast<int32_t>(found - rows_.begin());
}

int32_t CModelePlanning::vnIndiceRessourceDonnees(const IDonneesRendezVous& entry) const {
  const int32_t index = index_->Find(entry.Fields().resource);
  // A key takes precedence over a name: if row 0 is named "A" and row 2 has the key "A", an entry
  // for "A" lies on row 2.
  return index >= 0 ? index : vnIndiceRessource(entry.Fields().resource.c_str(), ResourceText::kName);
}

int32_t CModelePlanning::vnAjouteRessourceNom(TextView name, int32_t position) {
  return vnAjouteRessource(MakeRef<CLigneRessource>(name).get(), position);
}

int32_t CModelePlanning::vnAjouteRessource(ILigneRessource* row, int32_t position) {
  const Ref<CLigneRessource> added = dynamic_cast<CLigneRessource*>(row);
  if (!added) return -1;
  // A position that is no existing index means the end: with 3 rows, 1 inserts before the second
  // row, while 3 or -1 appends at 3. The position returned and notified is the corrected one.
  if (!rows_.HasIndex(position)) position = rows_.size();
  rows_.Insere(added, position);
  planning_listeners_.Notify(&IEcouteurPlanning::vSurRessourceAjoutee, *added, position);
  return position;
}

void CModelePlanning::vSupprimeRessource(int32_t index) {
  // This reference keeps the row alive after it leaves the list, because the listeners still read
  // it; the index needs its key to drop its entry.
  const Ref<CLigneRessource> row = vpRessource(index);
  if (!row) return;
  rows_.Supprime(index);
  planning_listeners_.Notify(&IEcouteurPlanning::vSurRessourceSupprimee, *row);
}

void CModelePlanning::vSupprimeToutesRessources() {
  rows_.Vide();
  planning_listeners_.Notify(&IEcouteurPlanning::vSurRessourcesVidees);
}

void CModelePlanning::vEchangeRessources(int32_t first, int32_t second) {
  const Ref<CLigneRessource> first_row = vpRessource(first);
  const Ref<CLigneRessource> second_row = vpRessource(second);
  if (!first_row || !second_row) return;
  rows_.Echange(first, second);
  // Each row is passed with its new position, hence the crossed arguments.
  planning_listeners_.Notify(&IEcouteurPlanning::vSurRessourcesEchangees, *first_row, second, *second_row, first);
}

void CModelePlanning::vDeplaceRessource(int32_t from, int32_t to) {
  const Ref<CLigneRessource> row = vpRessource(from);
  if (!row || !rows_.HasIndex(to)) return;
  rows_.Deplace(from, to);
  planning_listeners_.Notify(&IEcouteurPlanning::vSurRessourceDeplacee, *row, from, to);
}

void CModelePlanning::vSurChangementRessource(ResourceChange change) {
  // Both flags are only raised here, so setting the earlier colour or size again does not lower
  // them.
  if (change == ResourceChange::kColour) row_colour_changed_ = true;
  if (change == ResourceChange::kSecondColourOrWidth || change == ResourceChange::kHeight) row_layout_changed_ = true;
  planning_listeners_.Notify(&IEcouteurPlanning::vSurChangementRessource, change);
}

std::optional<uint32_t> CModelePlanning::ColourOfResource(TextView key) const {
  const auto* const found =
      std::ranges::find_if(rows_, [key](const auto& row) { return row->pTexte(ResourceText::kKey) == key; });
  // A row without a colour of its own gives the same answer as a missing row.
  if (found == rows_.end() || (*found)->colour == kNoResourceColour) return std::nullopt;
  return (*found)->colour;
}

void CModelePlanning::vDefinitHorairesJourRessource(int32_t index, TextView start, TextView end, TextView second_start,
                                                    TextView second_end, int32_t weekday) {
  CLigneRessource* const row = vpRessource(index);
  // Listeners are told only when the row exists and reports that it took the hours.
  if (row && row->bDefinitHoraires(start, end, second_start, second_end, weekday)) {
    planning_listeners_.Notify(&IEcouteurPlanning::vSurHorairesRessource);
  }
}

const CHorairesJour& CModelePlanning::vpHorairesRessource(int32_t resource) const {
  const CLigneRessource* const row = vpRessource(resource);
  const CHorairesJour* const own = row ? row->pHorairesDefaut() : nullptr;
  return own ? *own : CModeleAgenda::vpHorairesRessource(resource);
}

const CHorairesJour& CModelePlanning::vpHorairesJour(int32_t resource, const CXHorodatage& day) const {
  const CLigneRessource* const row = vpRessource(resource);
  // The date decides here, whereas vpHorairesRessource asks for the row's default hours; both fall
  // back to the base model's method of the same name.
  const CHorairesJour* const own = row ? row->pHorairesPourDate(day) : nullptr;
  return own ? *own : CModeleAgenda::vpHorairesJour(resource, day);
}

}  // namespace kz
