// Lists the occurrences of a daily series from 1 January of one year to 31 December of another, so that the peak
// memory of the listing can be measured from outside: occurrences_bench FIRST_YEAR LAST_YEAR. Prints their number.

#include <cstdio>
#include <cstdlib>

#include "host/services/services.h"
#include "scheduling/agenda/agenda_model.h"
#include "scheduling/items/record.h"

int main(int argc, char** argv) {
  using namespace kz;
  if (argc != 3) {
    std::fputs("usage: occurrences_bench FIRST_YEAR LAST_YEAR\n", stderr);
    return 2;
  }
  host::InstallServices();
  const int first = std::atoi(argv[1]);
  const int last = std::atoi(argv[2]);

  const Ref<CModeleAgenda> model = MakeRef<CModeleAgenda>();
  const Ref<IDonneesRendezVous> entry = MakeRef<CDonneesRendezVous>();
  entry->SetDates(CXHorodatage(first, 1, 1, 9, 0, 0), CXHorodatage(first, 1, 1, 10, 0, 0));
  entry->SetTitre(u"Stand-up");
  entry->SetUID(u"stand-up@example.org");
  entry->Rule().active = true;
  model->vnAjouteDonnees(entry.get(), 0, nullptr);

  // As the language's listing of a period asks.
  constexpr uint32_t kOptions = listing::kOccurrences | listing::kOccurrencesInPeriodOnly | listing::kStoredDates;
  EntryList occurrences;
  const bool whole = ListForPeriod(*model, nullptr, CXHorodatage(first, 1, 1, 0, 0, 0),
                                   CXHorodatage(last, 12, 31, 23, 59, 59), occurrences, kOptions);
  std::printf("%d\n", occurrences.size());
  return whole ? 0 : 1;
}
