/*
 * Checks the iCalendar reader and writer, alone and against each other. Short texts pin down what
 * is read, ignored, escaped and folded; then random texts are written and read back to show that
 * nothing is lost or changes on a second export. The random tests use a fixed seed, so a failure
 * comes back on each run.
 */
#include <gmock/gmock.h>

#include <random>

#include "scheduling/ical/calendar_reader.h"
#include "scheduling/ical/calendar_writer.h"
#include "scheduling/items/item.h"
#include "scheduling/items/record.h"
#include "scheduling/recurrence/rule.h"
#include "tests/scheduling/support/moments.h"
#include "tests/support/vm_fixture.h"

namespace kz {
namespace {

using CalendarTextTest = VmTest;
using testing::HasSubstr;
using testing::Not;

// Each LF of the text stands for CR LF.
ItemList Read(std::string_view text) {
  std::string lines;
  // The reader requires CR LF at the end of a line, so a bare LF in a test text would not do.
  for (const char c : text) lines.append(c == '\n' ? "\r" : "").push_back(c);
  ItemList items;
  ICalLitTexte(lines, items);
  return items;
}

// The fields are returned by value because the list that owns the event is gone once the
// expression ends. at() throws if no event was read.
EntryFields ReadEvent(const std::string& lines, const std::string& version = "2.0") {
  return Read("BEGIN:VCALENDAR\nVERSION:" + version + "\nBEGIN:VEVENT\n" + lines + "\nEND:VEVENT\n")
      .at(0)
      ->pclGetDonnees()
      ->Fields();
}

// The text is copied into a string before the temporary buffer that owns it is destroyed.
std::string Write(const ItemList& items) { return CICalTamponEcriture().ICalEcritCalendrier(items).c_str(); }

std::string Folded(std::u16string_view line) {
  std::string output;
  ICalPlieEtEchappe(line, output);
  return output;
}

TEST_F(CalendarTextTest, OnlyTheEventsOwnPropertiesAreRead) {
  // Only events directly inside the calendar count, so those before it, in the alarm or in the
  // VTODO are skipped. The fold in the title splits the two bytes of one character, so lines must
  // be joined before they are decoded.
  const ItemList items = Read(
      "BEGIN:VEVENT\nSUMMARY:Outside\nEND:VEVENT\n"
      "begin: vcalendar \n"
      "BEGIN:VTIMEZONE\nDTSTART:19700101T000000\nEND:VTIMEZONE\nEND:\nEND:VEVENT\n"
      "BEGIN:VEVENT\n"
      "DTSTART;TZID=Europe/Paris:20240304T090000\nDTEND:20240304T100000Z\n"
      "SUMMARY:R\xC3\n \xA9union\n\t de lundi\n"
      "ATTENDEE;CN=\"Doe, J\";ROLE=CHAIR:mailto:j@x.org\nATTENDEE: MAILTO:k@x.org\n"
      "ORGANIZER:mailto:first@x.org\nORGANIZER;CN=Ann:mailto:a@x.org\n"
      "BEGIN:VALARM\nBEGIN:VALARM\nEND:VALARM\nBEGIN:VEVENT\nEND:VEVENT\nDESCRIPTION:Ring\nEND:VALARM\n"
      "Priority:5 or so\nCATEGORIES:a,b\n"
      "END:VEVENT\n"
      "BEGIN:VTODO\nBEGIN:VEVENT\nSUMMARY:In a task\nEND:VEVENT\nEND:VTODO\n"
      "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20240305\nDTEND:20240305T120000\nRRULE:FREQ=DAILY\n");
  ASSERT_EQ(items.size(), 2);
  const IDonneesRendezVous& record = *items[0]->pclGetDonnees();
  // Neither the time zone nor the final Z shifts the time: both moments are kept as written.
  EXPECT_EQ(SpanText(record.start, record.end), "03-04 09:00/10:00");
  const EntryFields& first = record.Fields();
  EXPECT_EQ(first.title, u"Réunion de lundi");
  EXPECT_EQ(first.attendees, u"Doe, J\tj@x.org\r\nk@x.org");
  // A second organizer replaces the first, whereas attendees add up, one per line, with a tab
  // between name and address.
  EXPECT_EQ(first.organizer, u"Ann\ta@x.org");
  EXPECT_EQ(first.description, u"");
  EXPECT_EQ(first.priority, 5);
  EXPECT_EQ(first.categories, u"a,b");
  EXPECT_FALSE(first.all_day);
  EXPECT_TRUE(items[1]->bGetJourneeEntiere());
  // The repetition is applied when the event closes, while the other properties are kept even if
  // the text stops first.
  EXPECT_FALSE(items[1]->bGetRepetitionActive()) << "the event was never closed";
}

TEST_F(CalendarTextTest, ReadingEndsAtALineWithoutNameOrEnd) {
  const std::string opening = "BEGIN:VCALENDAR\nBEGIN:VEVENT\nEND:VEVENT\n";
  // The rest stops the reader in turn at an empty line, a line without a colon, a line without its
  // line end and the end of the calendar, so the second event never appears.
  for (const char* rest :
       {"\nBEGIN:VEVENT\n", "words\nBEGIN:VEVENT\n", "BEGIN:VEVENT", "END:VCALENDAR\nBEGIN:VEVENT\n"}) {
    EXPECT_EQ(Read(opening + rest).size(), 1) << rest;
  }
  // The last folded piece has no line end and is dropped, so the title is "ab".
  EXPECT_EQ(TextView(Read(opening + "BEGIN:VEVENT\nSUMMARY:a\n b\n c")[1]->pszGetTitre()), u"ab");
  ItemList items;
  ICalLitTexte(opening, items);
  // This text still has bare LF line ends, so no line is complete and nothing is read.
  EXPECT_TRUE(items.empty());
}

TEST_F(CalendarTextTest, EscapesAreUndoneOnce) {
  // A doubled backslash gives one backslash, and the n behind it stays a letter. Carets mean
  // nothing in a value, and a lone backslash at the end is dropped.
  EXPECT_EQ(ReadEvent(R"(SUMMARY:a\;b\,c\Nd\\n "x^2^n": \)").title, u"a;b,c\r\nd\\n \"x^2^n\": ");
  // Parameters have caret escapes as well: ^' is a quote and ^^ a caret.
  EXPECT_EQ(ReadEvent(R"(ORGANIZER;CN=^'A^^B^'\;=:a)").organizer, u"\"A^B\";=\ta");
  // Without quotes the comma separates two names, and the last one is kept.
  EXPECT_EQ(ReadEvent("ORGANIZER;CN=Doe,J:a").organizer, u"J\ta");
  // In version 1.0, quotes and carets are plain characters, and spaces around the name are
  // trimmed.
  EXPECT_EQ(ReadEvent(R"(ORGANIZER; CN = "Doe,^n" :a)", "1.0").organizer, u"\"Doe,^n\"\ta");
  // A VERSION inside an event does not change the rules of the calendar, so the quotes are removed
  // here.
  EXPECT_EQ(ReadEvent("VERSION:1.0\nORGANIZER;CN=\"A\":a").organizer, u"A\ta");
}

TEST_F(CalendarTextTest, LinesAreFoldedAtBreaksAndEvery75Units) {
  const std::u16string wide(75, u'x');
  const std::string full(75, 'x');
  EXPECT_EQ(Folded(wide), full);
  // The space that opens a continued line is not counted in the 75 units.
  EXPECT_EQ(Folded(wide + wide + u"é"), full + "\r\n " + full + "\r\n é");
  // After 74 units only one is left, and the emoji needs two, so it moves to the next line whole.
  EXPECT_EQ(Folded(wide.substr(1) + u"😀"), full.substr(1) + "\r\n 😀");
  // CR LF, LF and CR each become the same escape, followed by a fold. This function leaves commas
  // and semicolons alone.
  EXPECT_EQ(Folded(u"a\r\nb\nc\r\\,;"), "a\\n\r\n b\\n\r\n c\\n\r\n \\\\,;");
}

TEST_F(CalendarTextTest, WhatIsMissingIsLeftOutOrTakenFromTheStart) {
  EXPECT_EQ(Write({}), "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR");
  const Ref<CRendezVous> item = CRendezVous::pclNouveau();
  EXPECT_THAT(Write({item}), HasSubstr("BEGIN:VEVENT\r\nPRIORITY:0\r\nEND:VEVENT"));
  item->SetDebut({2024, 3, 4, 9, 0, 0, 500});
  // The text after the second tab and the empty line are left out. An entry without a tab is
  // written as it stands, with no mailto: added.
  item->SetParticipant(u"Doe, J\tj@x.org\textra\r\n\r\nk@x.org");
  // Without an end, the start is written twice, and its milliseconds are lost.
  EXPECT_THAT(Write({item}), HasSubstr("DTSTART:20240304T090000\r\nDTEND:20240304T090000\r\nPRIORITY:0\r\n"
                                       "ATTENDEE;CN=\"Doe, J\":mailto:j@x.org\r\nATTENDEE:k@x.org\r\nEND:VEVENT"));
  item->SetJourneeEntiere(true);
  EXPECT_THAT(Write({item}), HasSubstr("DTSTART:20240304\r\nDTEND:20240304\r\n"));
}

// The UNTIL of a series of days is a day: the last one on which the series still starts, which is the day before
// the until's when the until's time is earlier than the series' time of day.
TEST_F(CalendarTextTest, AnAllDaySeriesEndsOnItsLastDay) {
  const Ref<CRendezVous> item = CRendezVous::pclNouveau();
  item->SetDebut(At("03-04 10:00"));
  item->SetJourneeEntiere(true);
  item->SetRepetitionActive(true);
  // This is a reference to the rule of the item, so each until set in the loop reaches the writer
  // directly.
  CRegleRepetition& rule = item->pclGetDonnees()->Rule();
  rule.kind = RecurrenceKind::kWeekly;
  rule.end_mode = RecurrenceEnd::kByDate;
  const struct {
    const char* until;
    bool starts_that_day;
    const char* written;
  } cases[] = {
      {"03-18 09:59:59", false, "RRULE:FREQ=WEEKLY;UNTIL=20240317\r\n"},
      {"03-18 10:00", true, "RRULE:FREQ=WEEKLY;UNTIL=20240318\r\n"},
      {"03-18 23:59:59", true, "RRULE:FREQ=WEEKLY;UNTIL=20240318\r\n"},
  };
  for (const auto& c : cases) {
    rule.until = At(c.until);
    // The rule itself is asked whether the series starts on 18 March, so the date written is held
    // to what the rule really does.
    EXPECT_EQ(rule.bOccurrenceEntre(At("03-04 10:00"), At("03-18"), At("03-19")), c.starts_that_day) << c.until;
    EXPECT_THAT(Write({item}), HasSubstr(c.written)) << c.until;
  }
}

// A copy made for display, an occurrence or the piece of one day, happens once: written with its series' rule, it
// would start the series again where it stands.
TEST_F(CalendarTextTest, ACopyMadeForDisplayGoesOutOnce) {
  const Ref<CRendezVous> series = CRendezVous::pclNouveau();
  series->SetDebut(At("03-04 09:00"));
  series->SetFin(At("03-05 10:00"));
  series->SetRepetitionActive(true);
  series->pclGetDonnees()->Rule().kind = RecurrenceKind::kWeekly;
  const Ref<IDonneesRendezVous> copies[] = {MakeRef<COccurrenceRendezVous>(*series->pclGetDonnees()),
                                            MakeRef<CPortionRendezVous>(*series->pclGetDonnees())};
  for (const Ref<IDonneesRendezVous>& copy : copies) {
    copy->SetDates(At("03-12 00:00"), At("03-12 10:00"));
    const Ref<CRendezVous> item = CRendezVous::pclNouveau();
    // The item takes the record of the copy, so the writer must see from the record that it
    // happens once.
    item->SetDonnees(*copy);
    const std::string written = Write({item});
    EXPECT_THAT(written, Not(HasSubstr("RRULE"))) << written;
    EXPECT_THAT(written, HasSubstr("DTSTART:20240312T000000\r\nDTEND:20240312T100000\r\n"));
    ItemList read;
    ICalLitTexte(written, read);
    ASSERT_EQ(read.size(), 1U);
    EXPECT_FALSE(read.at(0)->bGetRepetitionActive());
  }
  // The series itself must still go out with its rule.
  EXPECT_THAT(Write({series}), HasSubstr("RRULE:FREQ=WEEKLY"));
}

TEST_F(CalendarTextTest, AnyTextComesBackUnchanged) {
  const std::u16string_view pieces[] = {u"\\", u"n", u"^", u"'", u"\"", u";", u":", u",", u"=", u" ", u"😀", u"\r\n"};
  std::mt19937 random(1);
  const auto text = [&](size_t choices) {
    // The leading x keeps the text from being empty, so each property is present in the export.
    std::u16string made = u"x";
    for (size_t n = random() % 120; n > 0; --n) made += pieces[random() % choices];
    return made;
  };
  for (int round = 0; round < 300; ++round) {
    const Ref<CRendezVous> item = CRendezVous::pclNouveau();
    item->SetTitre(text(std::size(pieces)));
    item->SetOrganisateur(text(std::size(pieces)) + u"\t" + text(std::size(pieces)));
    // Attendees are separated by line breaks, so the last piece, CR LF, is left out of their
    // texts. The second entry has no tab and is an address alone.
    item->SetParticipant(text(std::size(pieces) - 1) + u"\ta\r\n" + text(std::size(pieces) - 1));
    ItemList read;
    ICalLitTexte(Write({item}), read);
    ASSERT_EQ(read.size(), 1);
    ASSERT_EQ(TextView(read[0]->pszGetTitre()), TextView(item->pszGetTitre()));
    ASSERT_EQ(TextView(read[0]->pszGetOrganisateur()), TextView(item->pszGetOrganisateur()));
    ASSERT_EQ(TextView(read[0]->pszGetParticipant()), TextView(item->pszGetParticipant()));
  }
}

TEST_F(CalendarTextTest, AnyInputEnds) {
  // The pieces include broken UTF-8, a huge number and rule parts in any order, so that rules
  // without a sensible end are met too. One piece closes the event and opens another.
  const std::string_view pieces[] = {"\nBEGIN:",   "\nEND:",
                                     "VEVENT",     "VCALENDAR",
                                     "\nVERSION:", "1.0",
                                     "\nRRULE:",   "FREQ=",
                                     "MONTHLY",    "MINUTELY",
                                     ";BYDAY=",    ";INTERVAL=",
                                     ";BYHOUR=",   ";UNTIL=",
                                     "MO",         "-",
                                     "2",          "99999999999",
                                     "\nDTSTART:", "20240304",
                                     "T",          "\nATTENDEE;CN=",
                                     "\n ",        "\\",
                                     "^",          "\"",
                                     ":",          ",",
                                     "*/",         "\xFF",
                                     "\xE2\x82",   "\nEND:VEVENT\nBEGIN:VEVENT\nX:"};
  std::mt19937 random(1);
  for (int round = 0; round < 2000; ++round) {
    std::string text = "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20240304T090000\nRRULE:";
    for (int n = 0; n < 30; ++n) text += pieces[random() % std::size(pieces)];
    const ItemList items = Read(text + "\nEND:VEVENT\n");
    ItemList again;
    ICalLitTexte(Write(items), again);
    // The number of events may differ from round to round, but writing and reading them must keep
    // it.
    ASSERT_EQ(again.size(), items.size()) << text;
  }
}

// Export, read back, export again: the same bytes.
TEST_F(CalendarTextTest, AnExportIsWrittenAgainByteForByte) {
  const auto again = [](const std::string& written) {
    ItemList items;
    // The written text already has CR LF, so it goes straight to the reader; Read would add a
    // second CR.
    ICalLitTexte(written, items);
    return Write(items);
  };
  const std::string_view events[] = {
      "ORGANIZER;CN=\t;",
      "ORGANIZER;CN=:mailto:a@x.org",
      "ORGANIZER:\tmailto:a@x.org\tb",
      "ATTENDEE:mailto:mailto:a@x.org\nATTENDEE:  MailTo:MAILTO:b",
      "ATTENDEE;CN= :\t\nATTENDEE;CN=\"\t\":mailto:",
  };
  for (const std::string_view event : events) {
    // The first export may tidy the input, so the comparison starts from that export and not from
    // the event text.
    const std::string once = Write(Read("BEGIN:VCALENDAR\nBEGIN:VEVENT\n" + std::string(event) + "\nEND:VEVENT\n"));
    EXPECT_EQ(again(once), once) << event;
  }

  const std::string_view pieces[] = {"\nATTENDEE", "\nORGANIZER", ";CN=", ";X=", ":", "mailto:", "MAILTO:", " ",
                                     "\t",         "a@x.org",     "\"",   ",",   ";", "\\n",     "^n",      "\n "};
  std::mt19937 random(1);
  for (int round = 0; round < 3000; ++round) {
    std::string text = "BEGIN:VCALENDAR\nBEGIN:VEVENT";
    for (int n = 0; n < 12; ++n) text += pieces[random() % std::size(pieces)];
    const std::string once = Write(Read(text + "\nEND:VEVENT\n"));
    ASSERT_EQ(again(once), once) << text;
  }
}

TEST_F(CalendarTextTest, DeepNestingAndLongRunsUseNoStack) {
  std::string text = "BEGIN:VCALENDAR\n";
  // This gives 30,000 open blocks, as many ends that match none of them, then the ends that close
  // them all. The event that follows is read only if the reader is back at the level of the
  // calendar.
  for (const char* line : {"VERSION:2.0\n", "BEGIN:X\n", "END:Y\n", "END:X\n"}) {
    for (int n = 0; n < 30'000; ++n) text += line;
  }
  EXPECT_EQ(TextView(Read(text + "BEGIN:VEVENT\nUID:last\n").at(0)->pszGetUID()), u"last");
}

}  // namespace
}  // namespace kz
