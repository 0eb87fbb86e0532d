/*
 * Checks kzhost's describe and call commands through what they print. Describe gives one JSON
 * document, of which the test samples the counts and a few entries; call runs a function by its
 * number and prints the result as a JSON string. The exit status separates a call that fails, 1,
 * from a command line that is wrong, 2.
 */
#include <nlohmann/json.hpp>

#include "tests/cli/support/command_fixture.h"

namespace kz {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using Arguments = std::vector<std::string>;
using ModuleCommands = CommandTest;

TEST_F(ModuleCommands, DescribePrintsTheWholeDescription) {
  const json description = json::parse(Output({"describe"}));
  EXPECT_EQ(description["version"], 22);
  // ASSERT on the sizes ends the test before the indexing that follows, since reading a const json
  // array past its end is undefined.
  ASSERT_EQ(description["functions"].size(), 82u);
  EXPECT_EQ(description["functions"][0]["overloads"][0]["parameters"], json({57, 131, 32794}));
  EXPECT_EQ(description["functions"][81],
            json::parse(R"({"number": 84, "overloads": [{"result": 121, "parameters": [12], "bound": true}]})"));
  ASSERT_EQ(description["constants"].size(), 88u);
  EXPECT_EQ(description["constants"][0], json::parse(R"({"number": 85, "value": 100})"));
  ASSERT_EQ(description["types"].size(), 23u);
  EXPECT_EQ(description["types"][1]["registration"], "+:070:1:MODEL:Répétition");
  EXPECT_EQ(description["types"][0]["members"].back()["id"], 194);
  EXPECT_EQ(description["types"][11]["members"][0], json::parse(R"({"id": 266, "bound": true})"));
}

TEST_F(ModuleCommands, CallReadsEachArgumentAsANumberOrAText) {
  // An argument that is not a number as a whole, such as 12é or [a,b], is passed on as text. After
  // -- nothing is taken for an option, which lets -2 and --help through as arguments. A whole
  // number also suits a real parameter: 2 gives 2.000000.
  const std::pair<Arguments, std::string> cases[] = {
      {{"call", "79", "3", "7"}, "\033X3\033Y0007"},
      {{"call", "79", "3", ""}, "\033X0003"},
      {{"call", "74"}, "\033R(,,,)"},
      {{"call", "72", "--", "-2"}, "\033FS"},
      {{"call", "79", "--", "-3", "7"}, "\033X-3\033Y0007"},
      {{"call", "72", "4294967295"}, "\033FT"},
      {{"call", "72", "12é"}, "\033F12é"},
      {{"call", "72", "nan"}, "\033Fnan"},
      {{"call", "72", "[a,b]"}, "\033F[a,b]"},
      {{"call", "72", "describe"}, "\033Fdescribe"},
      {{"call", "72", "--", "--help"}, "\033F--help"},
      {{"call", "75", "12"}, "\033P(12)"},
      {{"call", "81", "0"}, "\033PG-"},
      {{"call", "84", "0.5"}, "\033PT0.500000T"},
      {{"call", "84", "2"}, "\033PT2.000000T"},
  };
  for (const auto& [arguments, text] : cases) EXPECT_EQ(Output(arguments), json(text).dump() + "\n");
}

TEST_F(ModuleCommands, FailuresAndWrongUsageHaveTheirOwnStatus) {
  EXPECT_THAT(FailureOf({"call", "73", "--", "-3"}), HasSubstr("kzhost: function 73: error 700001: "));
  EXPECT_THAT(FailureOf({"call", "52"}), HasSubstr("no function 52"));
  EXPECT_THAT(FailureOf({"call", "74", "a"}), HasSubstr("no overload"));
  EXPECT_THAT(FailureOf({"call", "3", "1"}), HasSubstr("no overload"));

  EXPECT_THAT(FailureOf({}, 2), HasSubstr("kzhost --help"));
  EXPECT_THAT(FailureOf({"paint"}, 2), HasSubstr("unknown command paint"));
  EXPECT_THAT(FailureOf({"call"}, 2), HasSubstr("kzhost call --help"));
  FailureOf({"call", "x"}, 2);
  FailureOf({"describe", "more"}, 2);
  // Help that is asked for is a success on standard output, while the usage errors only point to
  // it.
  EXPECT_THAT(Output({"call", "--help"}), HasSubstr("Example:\n  kzhost call "));
}

}  // namespace
}  // namespace kz
