/*
 * Checks how an error takes its level, code and text from a table row, how it gathers messages,
 * detail lines, parameters and attached errors, and how a host failure reaches the registry.
 * Raising an error looks up the id's row in a module, then asks that module for the row's message
 * and fills in the inserts. A small foreign module supplies a message that is nothing but its
 * insert, so expected texts can be written out exactly. Tests work on their own error objects, but
 * the last one swaps the global gpiRegistreTypes and has to put it back.
 */
#include "foundation/errors/error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/errors/host_failure.h"
#include "foundation/errors/messages.h"
#include "foundation/platform/system_error.h"
#include "foundation/text/plain_text.h"
#include "foundation/text/string.h"

namespace kz {
namespace {

using testing::ElementsAre;

// A bare counted object: its reference count tells a test how many errors still hold it.
struct Token : Counted {};

// Another module, whose message 1 is "%1" in UTF-16.
bool FindForeignMessage(STRechercheMessage& query) {
  if (query.id != 1) return false;
  // The length counts bytes, not characters: two UTF-16 units of two bytes make 4.
  query = {query.id, u"%1", 4, STRechercheMessage::kUtf16, 0};
  return true;
}
// Row 5 leads to message 1, which has a text. Row 6 leads to message 2, which FindForeignMessage
// refuses, so raising it shows what a missing text does.
constexpr STDefinitionErreur kForeignErrors[] = {{5, 1, 55, ErrorLevel::kRecoverable}, {6, 2, 0, ErrorLevel::kError}};
constexpr DescripteurModule kForeign{kForeignErrors, 9, u"other.dll", u"1.0", FindForeignMessage};

// Gives the text that an id yields on its own, so that a test of several messages can build its
// expected text without quoting the table.
std::u16string MessageOf(ErrorId id) {
  CXError error;
  error.SetErreur(id);
  return error.Message();
}

// The whole table as hosts read it, in its order: id, message, external code, level. 700034 and 700035 stand after
// 700046, and 700073 has a second row that never answers.
constexpr uint32_t kErrorTable[][4] = {
    {700001, 1016, 700001, 3},  {700002, 6528, 700002, 3}, {700003, 6997, 700003, 3}, {700004, 7002, 700004, 3},
    {700005, 6800, 700005, 3},  {700006, 6296, 700006, 3}, {700007, 6270, 700007, 3}, {700008, 6275, 700008, 3},
    {700009, 7005, 700009, 3},  {700010, 7006, 700010, 3}, {700011, 6609, 700011, 2}, {700012, 6610, 700012, 2},
    {700013, 7085, 700013, 3},  {700014, 7127, 700014, 2}, {700015, 7128, 700015, 2}, {700016, 7245, 700016, 3},
    {700017, 7246, 700017, 3},  {700018, 7248, 700018, 2}, {700019, 7249, 700019, 3}, {700020, 7259, 700020, 3},
    {700021, 7260, 700021, 3},  {700022, 7261, 700022, 3}, {700023, 7267, 700023, 2}, {700024, 7274, 0, 3},
    {700025, 7275, 0, 3},       {700026, 7276, 0, 3},      {700027, 7278, 0, 3},      {700028, 7282, 0, 2},
    {700029, 7283, 0, 2},       {700030, 7289, 0, 3},      {700031, 7290, 0, 3},      {700032, 7291, 0, 3},
    {700033, 7292, 0, 2},       {700036, 7391, 0, 3},      {700037, 7392, 0, 3},      {700038, 7394, 0, 3},
    {700039, 7408, 0, 3},       {700040, 7409, 0, 3},      {700041, 7414, 0, 3},      {700042, 7415, 0, 3},
    {700043, 7431, 0, 3},       {700044, 7452, 0, 3},      {700045, 7473, 0, 3},      {700046, 7531, 0, 3},
    {700034, 7334, 0, 3},       {700035, 7335, 0, 3},      {700047, 7554, 0, 2},      {700048, 7555, 0, 2},
    {700049, 7558, 0, 3},       {700050, 7635, 0, 3},      {700051, 7636, 0, 3},      {700052, 7637, 0, 3},
    {700053, 7638, 0, 3},       {700054, 7639, 0, 3},      {700055, 7690, 0, 3},      {700056, 7721, 0, 3},
    {700057, 7722, 0, 3},       {700058, 7723, 0, 3},      {700059, 7726, 0, 3},      {700060, 7727, 0, 3},
    {700061, 7730, 0, 0x10004}, {700062, 7732, 0, 3},      {700063, 7790, 0, 3},      {700064, 8227, 0, 3},
    {700065, 8228, 0, 3},       {700066, 8235, 0, 3},      {700067, 9005, 0, 2},      {700068, 9006, 0, 2},
    {700069, 9007, 0, 2},       {700070, 9008, 0, 2},      {700071, 9009, 0, 2},      {700072, 9126, 0, 3},
    {700073, 9127, 0, 3},       {700073, 9183, 0, 3},      {700074, 9205, 0, 3},      {700075, 9206, 0, 3},
    {700076, 9216, 0, 3},       {700090, 836, 0, 3},
};

TEST(Error, TakesItsRowFromTheTable) {
  const auto rows = gstDescripteurModule.errors;
  // Stops the test on a mismatch, since the loop indexes both tables with one counter.
  ASSERT_EQ(rows.size(), std::size(kErrorTable));
  CXError error;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto [id, message, external_code, level] = kErrorTable[i];
    SCOPED_TRACE(id);
    EXPECT_EQ(rows[i].id, id);
    EXPECT_EQ(rows[i].message_id, message);
    EXPECT_EQ(rows[i].external_code, external_code);
    EXPECT_EQ(static_cast<uint32_t>(rows[i].level), level);

    // The first row of an id answers for it.
    if (i > 0 && kErrorTable[i - 1][0] == id) continue;
    // RaiseError answers false although it did raise the error. The same object serves for the
    // whole loop, so the single message id expected below also shows that a new raise drops the
    // previous message.
    EXPECT_FALSE(RaiseError(&error, ErrorId{id}));
    EXPECT_EQ(error.Id(), ErrorId{id});
    EXPECT_THAT(error.MessageIds(), ElementsAre(message));
    EXPECT_EQ(error.ExternalCode(), external_code);
    EXPECT_EQ(static_cast<uint32_t>(error.Level()), level);
    EXPECT_EQ(error.ModuleName(), u"kz220mdl.dll");
  }
  // Without an error object there is nothing to fill in, and the answer is still false.
  EXPECT_FALSE(RaiseError(nullptr, ErrorId::kInvalidValue, 1));
}

TEST(Error, EveryRowHasAText) {
  // Pins the row count, so that the loop below cannot pass by running over an empty or shortened
  // table.
  ASSERT_EQ(gstDescripteurModule.errors.size(), 78u);
  for (const auto& row : gstDescripteurModule.errors) {
    CXTexte text;
    EXPECT_TRUE(bTexteMessageFormate(gstDescripteurModule, row.message_id, text, {})) << row.id;
  }
}

// Inserts may be signed or unsigned numbers, either string class, or a narrow literal that is read
// as UTF-8. Searching for the values keeps the test independent of the wording around them.
TEST(Error, ShowsInsertsOfEveryType) {
  CXError error;
  error.SetErreur(ErrorId::kBadAgendaImage, 91u, int64_t{-92}, CXChaine(u"é93"), CXTexte(u"94"), "è95");
  for (const auto* insert : {u"91", u"-92", u"é93", u"94", u"è95"}) {
    EXPECT_NE(error.Message().find(insert), std::u16string::npos);
  }

  error.SetErreur(kForeign, 5, u"a text long enough to be on the heap");
  // The insert points into the message that this very call replaces, so it has to be read before
  // the old text is released. The text is long so that it has a heap block of its own and does not
  // sit inside the string object.
  error.SetErreur(kForeign, 5, error.pszGetMessage());
  EXPECT_EQ(error.Message(), u"a text long enough to be on the heap");
  EXPECT_EQ(error.ExternalCode(), 55u);
  EXPECT_EQ(error.ModuleVersion(), u"1.0");
}

// AjouteErreur puts its message in front, AjouteMessage at the end and SetMessage in front again.
// From 6528 the list grows to 6997, 6528, then gains 1 at the end and 1 at the start. Plain
// messages, even from another module, change neither the error's id nor its module name.
TEST(Error, StacksMessages) {
  CXError error;
  error.SetErreur(ErrorId::kBadRecurrenceField);
  error.AjouteErreur(ErrorId::kBadAgendaImage);
  error.AjouteMessage(kForeign, 1, u"last");
  error.SetMessage(kForeign, 1, u"first");

  EXPECT_EQ(error.Id(), ErrorId::kBadAgendaImage);
  EXPECT_THAT(error.MessageIds(), ElementsAre(1, 6997, 6528, 1));
  EXPECT_EQ(error.Message(), u"first\r\n" + MessageOf(ErrorId::kBadAgendaImage) + u"\r\n" +
                                 MessageOf(ErrorId::kBadRecurrenceField) + u"\r\nlast");
  EXPECT_EQ(error.ModuleName(), u"kz220mdl.dll");
}

TEST(Error, ExplainsAMissingDefinitionOrText) {
  CXError error;
  // An id without a row still raises the level, but leaves id and message empty; the reason goes
  // to the detail.
  error.SetErreur(ErrorId{1});
  EXPECT_EQ(error.Level(), ErrorLevel::kError);
  EXPECT_EQ(error.Id(), ErrorId::kNone);
  EXPECT_EQ(error.Message(), u"");
  EXPECT_EQ(error.Detail(), u"##(CXError)-Pas de definition d'erreur dans gstErrorDef pour l'identifiant <1>##");

  error.SetErreur(kForeign, 6);
  // The message id is kept although no text was found for it.
  EXPECT_THAT(error.MessageIds(), ElementsAre(2));
  EXPECT_EQ(error.Detail(), u"##(CXError)-Ressource <2> non chargée##");

  // Set just before the raise, because the detail quotes the last system error: access denied
  // shows as 5. An empty insert turns "%1" into an empty text, which is reported differently from
  // a missing one.
  SetLastSystemError(SystemError::kAccessDenied);
  error.SetErreur(kForeign, 5, u"");
  EXPECT_EQ(error.Detail(), u"##(CXError)-Ressource <1> vide. LastError = <5>##");
}

// Empty and null lines add nothing, not even a line break. The rest gives b, then b and ff, then
// a, b and ff; appending the detail to itself doubles those three lines to six.
TEST(Error, KeepsDetailLinesAndTheSystemText) {
  CXError error;
  error.InsereLigneDebut(u"b");
  error.AjouteLigne(u"");
  error.InsereLigneDebut(nullptr);
  error.AjouteDiagnostic(u"<%x>", 255);
  error.InsereLigneDebut(u"a");
  error.AjouteLigne(error.Detail());
  EXPECT_EQ(error.Detail(), u"a\r\nb\r\n<ff>\r\na\r\nb\r\n<ff>");

  error.SetErreurSysteme(2);
  EXPECT_EQ(error.SystemText(), SystemErrorText(SystemError::kFileNotFound));
  // Code 0 clears the system text left by the previous call.
  error.SetErreurSysteme(0);
  EXPECT_EQ(error.SystemText(), u"");
}

// Whether a value is stored depends on its number and its type: text goes under 1 but not 34, a
// word under 44 but not 1. Zero is kept under 15 and dropped under 29, where 7 is accepted. A null
// object is refused too, and so is text under 0 and 45.
TEST(Error, ParametersFollowTheKindOfTheirNumber) {
  const CXError::Parameter text = u"text", pair = std::pair(1u, 2u), word = 7u, zero = 0u;
  const CXError::Parameter object = MakeRef<Token>(), no_object = Ref<Counted>();
  const struct {
    int number;
    const CXError::Parameter& value;
    bool stored;
  } cases[] = {{1, text, true},   {40, text, true},       {36, pair, true},  {44, word, true},  {15, zero, true},
               {29, word, true},  {43, object, true},     {29, zero, false}, {34, text, false}, {0, text, false},
               {45, text, false}, {38, no_object, false}, {1, word, false},  {12, text, false}};
  for (const auto& c : cases) {
    CXError error;
    error.SetParametre(c.number, c.value);
    const auto* found = error.FindParameter(c.number);
    // A refused value must leave no parameter behind, so "stored" means both found and equal. A
    // new error for each case keeps earlier values out of the answer.
    EXPECT_EQ(found && *found == c.value, c.stored) << c.number;
  }

  CXError error;
  error.SetParametre(1, u"a path long enough to be on the heap");
  // Passes a pointer into the stored string, two characters in, to replace that same string. The
  // new value must be taken before the old one is overwritten. The null pointer that follows
  // leaves it as it is.
  error.SetParametre(1, std::get<std::u16string>(*error.FindParameter(1)).c_str() + 2);
  error.SetParametre(1, static_cast<const char16_t*>(nullptr));
  EXPECT_EQ(std::get<std::u16string>(*error.FindParameter(1)), u"path long enough to be on the heap");
}

// The object under 21 follows Copie but not the constructor that is given 9, while the one under
// 38 follows both.
TEST(Error, ModuleObjectsStayInTheirComponent) {
  const auto own = MakeRef<Token>(), hosts = MakeRef<Token>();
  CXError error;
  error.SetParametre(21, own);
  error.SetParametre(38, hosts);

  CXError same;
  same.Copie(error);
  const CXError copied(9, error, false);
  // Held by the local, error and same, which makes 3; the object under 38 is also in copied, which
  // makes 4.
  EXPECT_EQ(own->ReferenceCount(), 3);
  EXPECT_EQ(hosts->ReferenceCount(), 4);

  // With true the source gives up its parameters. The object under 21 is dropped on the way and
  // falls to 2, while the one under 38 changes hands from error to moved and stays at 4.
  const CXError moved(9, error, true);
  EXPECT_EQ(moved.FindParameter(21), nullptr);
  EXPECT_EQ(own->ReferenceCount(), 2);
  EXPECT_EQ(hosts->ReferenceCount(), 4);
}

// The first flag of vAjouteErreurJointe decides whether the attached error is cleared at its
// source. Copying an error onto itself must change nothing.
TEST(Error, AttachesCopiesAndClears) {
  CXError error, cause;
  error.SetErreur(kForeign, 5, u"outer");
  cause.SetErreur(kForeign, 5, u"cause");
  error.vAjouteErreurJointe(cause, false, false);
  EXPECT_TRUE(cause.IsRaised());
  error.vAjouteErreurJointe(cause, true, false);
  EXPECT_FALSE(cause.IsRaised());
  EXPECT_EQ(cause.Message(), u"");
  error.Copie(error);

  CXError copy;
  copy.Copie(error);
  EXPECT_EQ(copy.Message(), u"outer\r\ncause");
  // Has to hold before going on, because the attached error at index 1 is dereferenced below.
  ASSERT_EQ(copy.nGetNbErreursJointes(), 2);
  EXPECT_EQ(copy.pGetErreurJointe(-1), nullptr);
  EXPECT_EQ(copy.pGetErreurJointe(2), nullptr);

  // Lowering the level to none empties the whole error: attachments, id, message and module name.
  error.SetNiveau(ErrorLevel::kNone);
  EXPECT_EQ(error.nGetNbErreursJointes(), 0);
  EXPECT_EQ(error.Id(), ErrorId::kNone);
  EXPECT_EQ(error.Message() + error.ModuleName(), u"");

  // The source belongs to the target's own attachments, so it must be copied out before those are
  // released.
  copy = *copy.pGetErreurJointe(1);
  EXPECT_EQ(copy.Message(), u"cause");
  EXPECT_EQ(copy.nGetNbErreursJointes(), 0);
}

TEST(HostFailure, ReachesTheRegistryWhenThereIsOne) {
  struct Registry final : FailureReporter {
    MOCK_METHOD(void, ReportFailure, (CXError*, int, int, int), (override));
  } registry;
  CXError error;
  // Without a Times clause exactly one call is expected, so the signal sent while no registry is
  // installed must not be counted.
  EXPECT_CALL(registry, ReportFailure(&error, 100, 0, 0));

  FailureReporter* const installed = std::exchange(gpiRegistreTypes, nullptr);
  SignaleEchecHote(&error);
  gpiRegistreTypes = &registry;
  SignaleEchecHote(&error);
  // Restored before the local registry goes out of scope, or the global would point at a dead
  // object.
  gpiRegistreTypes = installed;
}

}  // namespace
}  // namespace kz
