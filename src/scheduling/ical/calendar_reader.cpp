#include "scheduling/ical/calendar_reader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "foundation/text/encoding.h"
#include "foundation/text/leading_integer.h"
#include "scheduling/ical/rrule.h"
#include "scheduling/ical/syntax.h"
#include "scheduling/ical/text_properties.h"
#include "scheduling/items/item.h"

namespace kz {
namespace {

using ical::IsKeyword;

// A start or an end that is no day of the calendar is none, rather than a date of zeros that would be written back.
CDateHeureICal DateOf(const CLigneICal& line) {
  const CDateHeureICal date(Utf8ToUtf16(line.value));
  return date.IsValid() ? date : CDateHeureICal();
}

// The address, after the name and a tab when there is a name.
std::u16string PersonOf(const CLigneICal& line) {
  const std::u16string value = Utf8ToUtf16(line.value);
  const std::u16string_view address = std::u16string_view(value).substr(ical::MailtoLength(value));
  std::u16string person = Utf8ToUtf16(line.parameters.Find("CN"));
  if (!person.empty()) person += u'\t';
  return person.append(address);
}

// Follows the components of a text and makes an item of each event.
class EventReader {
 public:
  explicit EventReader(const std::function<void(IElementPlanifie&)>& take) : take_(take) {}

  void Read(const CLigneICal& line) {
    if (IsKeyword(line.name, "BEGIN")) {
      Begin(line.value);
    } else if (IsKeyword(line.name, "END")) {
      End(line.value);
    } else if (event_ && skip_depth_ == 0) {
      ReadProperty(line);
    }
  }

  // Hands over the event being read, even one that was never closed.
  void FinishEvent() {
    if (event_) take_(*std::exchange(event_, nullptr));
  }

 private:
  void Begin(std::string_view component) {
    if (IsKeyword(component, "VCALENDAR")) {
      in_calendar_ = true;
    } else if (skip_depth_ > 0) {
      // Whatever a skipped component holds is skipped with it, events included.
      if (IsKeyword(component, skipped_)) ++skip_depth_;
    } else if (in_calendar_ && IsKeyword(component, "VEVENT")) {
      FinishEvent();
      event_ = CRendezVous::pclNouveau();
      start_ = {};
      rule_.reset();
    } else if (!IsKeyword(component, "")) {
      skipped_ = ical::TrimSpaces(component);
      ++skip_depth_;
    }
  }

  void End(std::string_view component) {
    if (skip_depth_ > 0) {
      if (IsKeyword(component, skipped_)) --skip_depth_;
    } else if (in_calendar_ && event_ && IsKeyword(component, "VEVENT")) {
      // The rule needs the start, which may come after it.
      if (const Ref<CRepetition> repetition = rule_ ? rule_->ICalRRuleVersMotif(start_) : nullptr) {
        event_->SetRepetitionActive(true);
        event_->SetRepetition(repetition.get());
      }
      FinishEvent();
    } else if (IsKeyword(component, "VCALENDAR")) {
      in_calendar_ = false;
    }
  }

  void ReadProperty(const CLigneICal& line) {
    if (IsKeyword(line.name, "DTSTART")) start_ = DateOf(line);
    if (IsKeyword(line.name, "RRULE")) (rule_ ? *rule_ : rule_.emplace()).ICalLitRRule(line.value);
    ICalLitProprieteEvenement(*event_, line);
  }

  const std::function<void(IElementPlanifie&)>& take_;
  bool in_calendar_ = false;
  // The component whose content is ignored, and how many of that name are open.
  std::string skipped_;
  size_t skip_depth_ = 0;

  Ref<IElementPlanifie> event_;
  CDateHeureICal start_;
  std::optional<CICalTableRegle> rule_;
};

}  // namespace

void ICalLitCalendrier(std::string_view text, const std::function<void(IElementPlanifie&)>& take) {
  CLecteurICal lines(text);
  EventReader events(take);
  for (CLigneICal line; lines.ICalDecoupeLignes(line);) events.Read(line);
  events.FinishEvent();
}

void ICalLitTexte(std::string_view text, ItemList& items) {
  ICalLitCalendrier(text, [&items](IElementPlanifie& item) { items.emplace_back(&item); });
}

void ICalLitProprieteEvenement(IElementPlanifie& item, const CLigneICal& line) {
  for (const ical::TextProperty& property : ical::kTextProperties) {
    if (IsKeyword(line.name, property.name)) return (item.*property.set)(CXChaine(line.value));
  }
  if (IsKeyword(line.name, "DTSTART")) {
    const CDateHeureICal start = DateOf(line);
    item.SetDebut(start);
    item.SetJourneeEntiere(start.bDateSeule);
  } else if (IsKeyword(line.name, "DTEND")) {
    item.SetFin(DateOf(line));
  } else if (IsKeyword(line.name, "PRIORITY")) {
    item.SetPriorite(LeadingInteger(Utf8ToUtf16(line.value)));
  } else if (IsKeyword(line.name, "ORGANIZER")) {
    item.SetOrganisateur(PersonOf(line));
  } else if (IsKeyword(line.name, "ATTENDEE")) {
    // Appended in place, since an event may have thousands.
    CXChaine& attendees = item.pclGetDonnees()->EditFields().attendees;
    if (!attendees.empty()) attendees += ical::kWideLineEnd;
    // Line ends separate the attendees, so none is kept inside one.
    std::u16string person = PersonOf(line);
    std::ranges::replace_if(
        person, [](char16_t unit) { return unit == u'\r' || unit == u'\n'; }, u' ');
    attendees += person;
  }
}

}  // namespace kz
