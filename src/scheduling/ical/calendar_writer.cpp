#include "scheduling/ical/calendar_writer.h"

#include <algorithm>
#include <new>

#include "foundation/text/encoding.h"
#include "foundation/text/numbers.h"
#include "scheduling/ical/rrule.h"
#include "scheduling/ical/syntax.h"
#include "scheduling/ical/text_properties.h"

namespace kz {
namespace {

constexpr size_t kFoldWidth = 75;
constexpr size_t kMostBytesPerUnit = 3;
constexpr std::string_view kFold = "\r\n ";

void AppendUtf8(std::u16string_view text, std::string& output) {
  const size_t start = output.size();
  output.resize(start + kMostBytesPerUnit * text.size());
  output.resize(start + EncodeUtf8(text, output.data() + start));
}

// Appends a text that has no line break.
void AppendFolded(std::u16string_view text, std::string& output) {
  std::u16string escaped;
  if (text.find(u'\\') != text.npos) {
    for (const char16_t unit : text) escaped.append(unit == u'\\' ? 2 : 1, unit);
    text = escaped;
  }
  while (text.size() > kFoldWidth) {
    const size_t width = kFoldWidth - IsHighSurrogate(text[kFoldWidth - 1]);
    AppendUtf8(text.substr(0, width), output);
    output += kFold;
    text.remove_prefix(width);
  }
  AppendUtf8(text, output);
}

void AppendParameterValue(std::u16string_view value, std::u16string& line) {
  const std::u16string_view quote = value.find_first_of(u",;:") == value.npos ? u"" : u"\"";
  line += quote;
  for (const char16_t unit : value) {
    if (unit == u'^' || unit == u'"') line += u'^';
    line += unit == u'"' ? u'\'' : unit;
  }
  line += quote;
}

}  // namespace

void ICalPlieEtEchappe(std::u16string_view line, std::string& output) {
  for (;;) {
    const size_t length =
        std::ranges::find_if(line, [](char16_t c) { return c == u'\r' || c == u'\n'; }) - line.begin();
    AppendFolded(line.substr(0, length), output);
    line.remove_prefix(length);
    if (line.empty()) return;
    line.remove_prefix(line.starts_with(ical::kWideLineEnd) ? ical::kWideLineEnd.size() : 1);
    output.append("\\n").append(kFold);
  }
}

CXChaineAnsi CICalTamponEcriture::ICalEcritCalendrier(std::span<const Ref<IElementPlanifie>> items) {
  return ICalEcritCalendrier(items.size(), [items](size_t index) -> const IElementPlanifie& { return *items[index]; });
}

CXChaineAnsi CICalTamponEcriture::ICalEcritCalendrier(size_t count,
                                                      const std::function<const IElementPlanifie&(size_t)>& item_at) {
  output_.Vide();
  ICalEcritLigne("BEGIN", u"VCALENDAR");
  ICalEcritLigne("VERSION", u"2.0");
  for (size_t index = 0; index < count; ++index) ICalEcritEvenement(item_at(index));
  ICalEcritLigne("END", u"VCALENDAR");
  return std::exchange(output_, {});
}

void CICalTamponEcriture::ICalEcritEvenement(const IElementPlanifie& item) {
  ICalEcritLigne("BEGIN", u"VEVENT");
  const IDonneesRendezVous& entry = *item.pclGetDonnees();
  const bool all_day = item.bGetJourneeEntiere();
  CXDateHeure start = item.GetDebut();
  CXDateHeure end = item.GetFin();
  // A reader takes DTSTART for the first occurrence, so a series whose start is no match of its rule goes out at the
  // first match, as the model lists it.
  if (entry.bDebutHorsRegle()) {
    CXHorodatage first_start, first_end;
    entry.CalculeEtendue(first_start, first_end, nullptr);
    start = first_start;
    end = first_end;
  }
  WriteDate("DTSTART", start, all_day);
  WriteDate("DTEND", end == CXDateHeure() ? start : end, all_day);
  // An occurrence, or a piece of one day, happens once: its rule belongs to the series, which starts elsewhere.
  const bool derived = entry.bGetOccurrenceDe(nullptr) || entry.bGetPortionDe(nullptr);
  if (item.bGetRepetitionActive() && !derived) {
    CICalTableRegle rule;
    rule.ICalMotifVersRegle(entry.Rule(), entry.start);
    if (all_day && rule.end_mode == RecurrenceEnd::kByDate) {
      // The UNTIL of a series of days is a day too: the last one on which an occurrence may start.
      if (rule.until.TimeOfDay() < entry.start.TimeOfDay()) rule.until.bAjouteJours(-1);
      rule.until.bDateSeule = true;
    }
    ICalEcritLigne("RRULE", rule.ICalMotifVersRRule());
  }
  for (const ical::TextProperty& property : ical::kTextProperties)
    ICalEcritLigne(property.name, (item.*property.get)());
  ICalEcritLigne("PRIORITY", EntierVersTexte(item.nGetPriorite()));
  ICalEcritParticipants(item.pszGetParticipant());
  ICalEcritOrganisateur(item.pszGetOrganisateur());
  ICalEcritLigne("END", u"VEVENT");
}

void CICalTamponEcriture::WriteDate(std::string_view name, const CXDateHeure& moment, bool all_day) {
  if (moment != CXDateHeure()) ICalEcritLigne(name, CDateHeureICal(moment, all_day).ICalFormateDateHeure());
}

void CICalTamponEcriture::ICalEcritLigneParametre(std::string_view name, TextView value,
                                                  CICalTableParametres parameters) {
  if (value.empty()) return;
  line_.clear();
  const auto append_name = [this](std::string_view ascii) {
    for (const char c : ascii) line_ += static_cast<char16_t>(c);
  };
  append_name(name);
  for (const auto& [parameter, parameter_value] : parameters) {
    line_ += u';';
    append_name(parameter);
    line_ += u'=';
    AppendParameterValue(parameter_value, line_);
  }
  line_.append(u":").append(value);

  folded_ = output_.empty() ? "" : ical::kLineEnd;
  ICalPlieEtEchappe(line_, folded_);
  // A calendar that lacks lines must not pass for a whole one.
  if (output_.nAjoute(folded_) != 0) throw std::bad_alloc();
}

void CICalTamponEcriture::ICalEcritParticipants(TextView attendees) {
  while (!attendees.empty()) WritePerson("ATTENDEE", ical::TakeField(attendees, ical::kWideLineEnd));
}

// Written so that reading the line gives back a text that is written the same: a reader takes a name only from a
// parameter that is not empty, and takes one "mailto:" off the address.
void CICalTamponEcriture::WritePerson(std::string_view name, std::u16string_view person) {
  std::u16string_view common_name;
  if (person.find(u'\t') != person.npos) {
    common_name = ical::TakeField(person, u"\t");
    person = ical::TakeField(person, u"\t");
  }
  if (common_name.empty()) {
    if (ical::MailtoLength(person) == 0) return ICalEcritLigne(name, person);
    return ICalEcritLigne(name, std::u16string(ical::kMailto).append(person));
  }
  const std::pair<std::string_view, std::u16string_view> parameters[] = {{"CN", common_name}};
  ICalEcritLigneParametre(name, std::u16string(ical::kMailto).append(person), parameters);
}

}  // namespace kz
