// The iCalendar reader over any text, whose items write out as text that reads back as the same items, and through an
// agenda that lists a year of occurrences and writes them back.

#include "fuzz/support/fuzzer.h"
#include "scheduling/agenda/agenda_model.h"
#include "scheduling/ical/calendar_reader.h"
#include "scheduling/ical/calendar_writer.h"
#include "scheduling/items/item.h"

namespace kz::fuzz {

std::vector<std::string> Seeds() {
  return {
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:a@x\r\nDTSTART:20240304T090000\r\nDTEND:"
      "20240304T100000\r\n"
      "SUMMARY:Stand-up\\, daily\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE,FR;COUNT=10\r\nEXDATE:20240306T090000\r\n"
      "END:VEVENT\r\nEND:VCALENDAR\r\n",
      "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:b\r\nDTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=MONTHLY;BYMONTHDAY=-1;"
      "UNTIL=20241231\r\nDESCRIPTION:long line that\r\n  is folded\r\nLOCATION:Room 1\r\nATTENDEE;CN=Ann:mailto:a@x\r\n"
      "ORGANIZER:mailto:b@x\r\nCATEGORIES:work\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
      "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;TZID=Europe/Paris:20240331T020000\r\nDURATION:PT1H30M\r\n"
      "RRULE:FREQ=YEARLY;INTERVAL=2;BYMONTH=3;BYDAY=-1SU\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
  };
}

}  // namespace kz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kz;
  const std::string text(reinterpret_cast<const char*>(data), size);
  // What is written reads back as the same items.
  ItemList items;
  ICalLitTexte(text, items);
  const CXChaineAnsi written = CICalTamponEcriture().ICalEcritCalendrier(items);
  ItemList again;
  ICalLitTexte(written.view(), again);
  if (CICalTamponEcriture().ICalEcritCalendrier(again).view() != written.view()) __builtin_trap();

  const Ref<IModeleAgenda> model = MakeRef<CModeleAgenda>();
  ICalLitCalendrier(text, [&](IElementPlanifie& item) { model->vnAjouteElement(item, nullptr, 0, nullptr); });
  EntryList entries;
  ListForPeriod(*model, nullptr, CXHorodatage(CXDateHeure(2024, 1, 1, 0, 0, 0)),
                CXHorodatage(CXDateHeure(2024, 12, 31, 23, 59, 59)), entries,
                listing::kOccurrences | listing::kOccurrencesInPeriodOnly);
  const Ref<CRendezVous> view = MakeRef<CRendezVous>(model.get());
  CICalTamponEcriture().ICalEcritCalendrier(entries.size(), [&](size_t index) -> const IElementPlanifie& {
    view->SetDonnees(*entries[static_cast<int>(index)]);
    return *view;
  });
  return 0;
}
