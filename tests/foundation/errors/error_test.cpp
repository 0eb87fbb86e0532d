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

struct Token : Counted {};

// Another module, whose message 1 is "%1" in UTF-16.
bool FindForeignMessage(STRechercheMessage& query) {
  if (query.id != 1) return false;
  query = {query.id, u"%1", 4, STRechercheMessage::kUtf16, 0};
  return true;
}
constexpr STDefinitionErreur kForeignErrors[] = {{5, 1, 55, ErrorLevel::kRecoverable}, {6, 2, 0, ErrorLevel::kError}};
constexpr DescripteurModule kForeign{kForeignErrors, 9, u"other.dll", u"1.0", FindForeignMessage};

std::u16string MessageOf(ErrorId id) {
  CXError error;
  error.SetErreur(id);
  return error.Message();
}

TEST(Error, TakesItsRowFromTheTable) {
  const struct {
    ErrorId id;
    uint32_t message;
    uint32_t external_code;
    ErrorLevel level;
  } cases[] = {
      {ErrorId::kInvalidValue, 1016, 700001, ErrorLevel::kError},
      {ErrorId::kCalculationCancelled, 7267, 700023, ErrorLevel::kRecoverable},
      {ErrorId::kNotADateTime, 7334, 0, ErrorLevel::kError},
      {ErrorId::kMilestoneNotVisible, 7730, 0, ErrorLevel::kWarning},
      {ErrorId::kInvalidVerticalPosition, 9127, 0, ErrorLevel::kError},
      {ErrorId::kTextNotAllowed, 836, 0, ErrorLevel::kError},
  };
  CXError error;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_FALSE(RaiseError(&error, c.id));
    EXPECT_EQ(error.Id(), c.id);
    EXPECT_THAT(error.MessageIds(), ElementsAre(c.message));
    EXPECT_EQ(error.ExternalCode(), c.external_code);
    EXPECT_EQ(error.Level(), c.level);
    EXPECT_EQ(error.ModuleName(), u"kz220mdl.dll");
  }
  EXPECT_FALSE(RaiseError(nullptr, ErrorId::kInvalidValue, 1));
}

TEST(Error, EveryRowHasAText) {
  ASSERT_EQ(gstDescripteurModule.errors.size(), 78u);
  for (const auto& row : gstDescripteurModule.errors) {
    CXTexte text;
    EXPECT_TRUE(bTexteMessageFormate(gstDescripteurModule, row.message_id, text, {})) << row.id;
  }
}

TEST(Error, ShowsInsertsOfEveryType) {
  CXError error;
  error.SetErreur(ErrorId::kBadAgendaImage, 91u, int64_t{-92}, CXChaine(u"é93"), CXTexte(u"94"), "è95");
  for (const auto* insert : {u"91", u"-92", u"é93", u"94", u"è95"}) {
    EXPECT_NE(error.Message().find(insert), std::u16string::npos);
  }

  error.SetErreur(kForeign, 5, u"a text long enough to be on the heap");
  error.SetErreur(kForeign, 5, error.pszGetMessage());
  EXPECT_EQ(error.Message(), u"a text long enough to be on the heap");
  EXPECT_EQ(error.ExternalCode(), 55u);
  EXPECT_EQ(error.ModuleVersion(), u"1.0");
}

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
  error.SetErreur(ErrorId{1});
  EXPECT_EQ(error.Level(), ErrorLevel::kError);
  EXPECT_EQ(error.Id(), ErrorId::kNone);
  EXPECT_EQ(error.Message(), u"");
  EXPECT_EQ(error.Detail(), u"##(CXError)-Pas de definition d'erreur dans gstErrorDef pour l'identifiant <1>##");

  error.SetErreur(kForeign, 6);
  EXPECT_THAT(error.MessageIds(), ElementsAre(2));
  EXPECT_EQ(error.Detail(), u"##(CXError)-Ressource <2> non chargée##");

  SetLastSystemError(SystemError::kAccessDenied);
  error.SetErreur(kForeign, 5, u"");
  EXPECT_EQ(error.Detail(), u"##(CXError)-Ressource <1> vide. LastError = <5>##");
}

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
  error.SetErreurSysteme(0);
  EXPECT_EQ(error.SystemText(), u"");
}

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
    EXPECT_EQ(found && *found == c.value, c.stored) << c.number;
  }

  CXError error;
  error.SetParametre(1, u"a path long enough to be on the heap");
  error.SetParametre(1, std::get<std::u16string>(*error.FindParameter(1)).c_str() + 2);
  error.SetParametre(1, static_cast<const char16_t*>(nullptr));
  EXPECT_EQ(std::get<std::u16string>(*error.FindParameter(1)), u"path long enough to be on the heap");
}

TEST(Error, ModuleObjectsStayInTheirComponent) {
  const auto own = MakeRef<Token>(), hosts = MakeRef<Token>();
  CXError error;
  error.SetParametre(21, own);
  error.SetParametre(38, hosts);

  CXError same;
  same.Copie(error);
  const CXError copied(9, error, false);
  EXPECT_EQ(own->ReferenceCount(), 3);
  EXPECT_EQ(hosts->ReferenceCount(), 4);

  const CXError moved(9, error, true);
  EXPECT_EQ(moved.FindParameter(21), nullptr);
  EXPECT_EQ(own->ReferenceCount(), 2);
  EXPECT_EQ(hosts->ReferenceCount(), 4);
}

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
  ASSERT_EQ(copy.nGetNbErreursJointes(), 2);
  EXPECT_EQ(copy.pGetErreurJointe(-1), nullptr);
  EXPECT_EQ(copy.pGetErreurJointe(2), nullptr);

  error.SetNiveau(ErrorLevel::kNone);
  EXPECT_EQ(error.nGetNbErreursJointes(), 0);
  EXPECT_EQ(error.Id(), ErrorId::kNone);
  EXPECT_EQ(error.Message() + error.ModuleName(), u"");

  copy = *copy.pGetErreurJointe(1);
  EXPECT_EQ(copy.Message(), u"cause");
  EXPECT_EQ(copy.nGetNbErreursJointes(), 0);
}

TEST(HostFailure, ReachesTheRegistryWhenThereIsOne) {
  struct Registry final : FailureReporter {
    MOCK_METHOD(void, ReportFailure, (CXError*, int, int, int), (override));
  } registry;
  CXError error;
  EXPECT_CALL(registry, ReportFailure(&error, 100, 0, 0));

  FailureReporter* const installed = std::exchange(gpiRegistreTypes, nullptr);
  SignaleEchecHote(&error);
  gpiRegistreTypes = &registry;
  SignaleEchecHote(&error);
  gpiRegistreTypes = installed;
}

}  // namespace
}  // namespace kz
