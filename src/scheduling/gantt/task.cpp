/*
 * Reads and writes the Gantt fields of a scheduled item through its data record. A duration is
 * stored as milliseconds together with its unit, hours or days, and is converted only when it is
 * read in the other unit. Setters write the record first and then tell the model's listeners which
 * kind of change it was; an item without a model changes silently.
 */
#include "scheduling/gantt/task.h"

#include <algorithm>
#include <cmath>

#include "component/value/value.h"
#include "scheduling/listeners/broadcaster.h"

namespace kz {
namespace {

constexpr double kMillisecondsPerHourReal = kMillisecondsPerHour;
constexpr double kMillisecondsPerDayReal = kMillisecondsPerDay;

// Truncates, and keeps what cannot be held within the 64-bit range.
int64_t TruncatedMilliseconds(double milliseconds) {
  // Just below 2^63, about 9.223e18: casting a double beyond the 64-bit range is undefined. NaN is
  // dealt with separately because a clamp does not bring it into range.
  constexpr double kLimit = 9.2e18;
  if (std::isnan(milliseconds)) return 0;
  return static_cast<int64_t>(std::clamp(milliseconds, -kLimit, kLimit));
}

}  // namespace

void CTacheGantt::CopieVers(IModeleAgenda* /*model*/, IDonneesRendezVous& target) { target.Copie(*pclGetDonnees()); }

double CTacheGantt::dGetDureeHeures() const {
  const IDonneesRendezVous& task = *pclGetDonnees();
  switch (task.Fields().duration_unit) {
    case DurationUnit::kWorkingHours: return static_cast<double>(task.Fields().duration) / kMillisecondsPerHourReal;
    case DurationUnit::kWorkingDays: {
      const double days = static_cast<double>(task.Fields().duration) / kMillisecondsPerDayReal;
      // A stored day is 24 hours long whatever the row works. A duration of 1.5 days is held as
      // 129,600,000 ms; it reads as 36 hours without a model, and as 12 where the row's working
      // day is 8 hours.
      return Model() ? Model()->vdJoursVersHeures(days, task.nGetRessourceNumero()) : days * 24.0;
    }
    default: return 0.0;
  }
}

double CTacheGantt::dGetDureeJours() const {
  const IDonneesRendezVous& task = *pclGetDonnees();
  switch (task.Fields().duration_unit) {
    case DurationUnit::kWorkingDays: return static_cast<double>(task.Fields().duration) / kMillisecondsPerDayReal;
    case DurationUnit::kWorkingHours: {
      const double hours = static_cast<double>(task.Fields().duration) / kMillisecondsPerHourReal;
      return Model() ? Model()->vdHeuresVersJours(hours, task.nGetRessourceNumero()) : hours / 24.0;
    }
    default: return 0.0;
  }
}

int64_t CTacheGantt::MillisecondsOf(const CXValeur& value, int64_t unit) {
  // The unit plays no part for a duration value: 8 hours given as days stores 28,800,000 ms, a
  // third of a day.
  if (value.type() == ValueType::kDuration && !value.IsNull()) return value.payload().As<int64_t>();
  // Converted on a copy, since the caller's value is const. A value that cannot become a real
  // gives a duration of 0.
  CXValeur real = value;
  double count = 0;
  if (IsValueFailure(real.nConvertit(ValueType::kReal)) || real.nGetReel(count) != kValueOk) return 0;
  // For example, 1.5 with the hour as unit gives 5,400,000.
  return TruncatedMilliseconds(count * static_cast<double>(unit));
}

void CTacheGantt::SetDureeHeures(const CXValeur& value) {
  pclGetDonnees()->SetDuree(DurationUnit::kWorkingHours, MillisecondsOf(value, kMillisecondsPerHour));
  Notify(task_change::kDuration);
}

void CTacheGantt::SetDureeJours(const CXValeur& value) {
  pclGetDonnees()->SetDuree(DurationUnit::kWorkingDays, MillisecondsOf(value, kMillisecondsPerDay));
  Notify(task_change::kDuration);
}

void CTacheGantt::SetNumero(int32_t number) {
  // Number 1 is stored as row 0, and 0 as -1; the range is not checked.
  pclGetDonnees()->SetRessourceNumero(number - 1);
  Notify(task_change::kRow);
}

void CTacheGantt::SetNumeroTache(int32_t number) {
  pclGetDonnees()->EditFields().task_number = number;
  Notify(task_change::kNumber);
}

void CTacheGantt::SetTexteTache(const CXChaine& text) {
  pclGetDonnees()->EditFields().task_text = text;
  Notify(task_change::kText);
}

void CTacheGantt::SetJalon(bool milestone) {
  pclGetDonnees()->EditFields().milestone = milestone;
  Notify(task_change::kMilestone);
}

void CTacheGantt::SetDrapeauTache(bool flag) {
  pclGetDonnees()->EditFields().task_flag = flag;
  Notify(task_change::kFlag);
}

int32_t CTacheGantt::nGetCouleurTache() const {
  const uint32_t colour = pclGetDonnees()->Fields().task_colour;
  return colour == kDefaultEntryColour ? -1 : static_cast<int32_t>(colour);
}

void CTacheGantt::SetCouleurTache(int32_t colour) {
  // A plain cast would turn -1 into 0xFFFFFFFF, so it is mapped to the default marker by name, the
  // reverse of the getter.
  pclGetDonnees()->EditFields().task_colour = colour == -1 ? kDefaultEntryColour : static_cast<uint32_t>(colour);
  Notify(task_change::kColour);
}

CXDateHeure CTacheGantt::GetFin() const {
  // Without a model there is no date context to pass, hence the null.
  return pclGetDonnees()->pGetFinEffective(Model() ? Model()->vpiContexteDates() : nullptr);
}

void CTacheGantt::Notify(int32_t change) {
  if (Model()) Model()->Broadcaster().Notify(&IEcouteurAgenda::vSurTacheGantt, *this, change);
}

}  // namespace kz
