/*
 * Checks what the shared library shows to its loader and to its host: the names it exports, the
 * libraries it needs, and the description that lists its functions, constants and types. The first
 * test reads the file through nm and objdump; the others use the library that the fixture has
 * loaded and compare its tables with fixed numbers. One numbering runs through those tables,
 * functions up to 84, then constants, types, properties and members from 85 to 359, so a row added
 * or moved shifts the values expected here.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <numeric>

#include "component/descriptor/type_codes.h"
#include "tests/bindings/support/library_fixture.h"

namespace kz {
namespace {

using testing::ElementsAre;
using Description = LibraryTest;

// Both ends are included, so Range(1, 84) holds 84 numbers. `first` must not exceed `last`, as the
// size is an unsigned difference.
std::vector<uint32_t> Range(uint32_t first, uint32_t last) {
  std::vector<uint32_t> numbers(last - first + 1);
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

// The words that a shell command prints.
std::vector<std::string> WordsOf(const std::string& command) {
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
  std::vector<std::string> words;
  // The width of 255 leaves room for the terminator; a longer word would come out in pieces.
  for (char word[256]; std::fscanf(pipe.get(), "%255s", word) == 1;) words.push_back(word);
  return words;
}

TEST(LibraryFile, ExportsTenNamesAndNeedsOnlyTheRuntime) {
  // The quotes keep the shell from splitting a path that has spaces.
  const std::string path = "'" + host::SharedLibrary::DefaultPath() + "'";
  EXPECT_THAT(WordsOf("nm --dynamic --defined-only --format=just-symbols " + path),
              testing::UnorderedElementsAre("CheckVersion", "bExternalInitLibrary", "ExternalTermLibrary",
                                            "bInitQMConvFromVM", "bInitQMCalcFromVM", "DeclareProxy", "pQueryProxy",
                                            "Execution", "InfoComposante", "CommandeComposante"));
  const auto needed = WordsOf("objdump -p " + path + " | sed -n 's/ *NEEDED//p'");
  // Each() holds for an empty list, so without this line an objdump that printed nothing would
  // pass.
  EXPECT_FALSE(needed.empty());
  EXPECT_THAT(needed, testing::Each(testing::ContainsRegex(R"(^(ld-|lib(c|m|gcc_s|stdc\+\+|[a-z]+san)\.so))")));
}

TEST_F(Description, AnswersItsFields) {
  const auto field = [&](uint32_t number, uint32_t index = 0) {
    return library_.exports().InfoComposante(number, index);
  };
  // The answer is one machine word that holds either a number, as here, or an address, as for
  // fields 4, 39 and 45 below.
  const std::pair<uint32_t, uintptr_t> numbers[] = {{0, 14},  {1, 70},    {2, 477}, {3, 1},   {13, 0},
                                                    {24, 88}, {25, 0},    {30, 23}, {32, 24}, {34, 82},
                                                    {42, 0},  {41, 8455}, {44, 2},  {46, 0}};
  for (const auto& [number, answer] : numbers) EXPECT_EQ(field(number), answer) << number;
  EXPECT_EQ(*reinterpret_cast<const uint32_t*>(field(45)), 116u);
  for (const uint32_t index : {0u, 2u, 3u, ~0u}) {
    EXPECT_EQ(*reinterpret_cast<const char16_t*>(field(4, index)), u'\0');
    EXPECT_EQ(*reinterpret_cast<const char16_t*>(field(39, index)), u'\0');
  }
}

TEST_F(Description, FunctionsLieInOrderKnowTheirPositionAndHaveCodeBehindThem) {
  std::vector<uint32_t> numbers;
  size_t overload_count = 0;
  for (const DescripteurFonctionVM& function : library_.functions()) {
    // Before the push, the size is the count of functions already seen, which is the position of
    // this one.
    EXPECT_EQ(function.position(), numbers.size());
    numbers.push_back(function.number);
    overload_count += function.overloads().size();
    for (const auto& overload : function.overloads()) {
      // The signature has one word ahead of the parameters and a zero after them: with two
      // parameters, the zero is at index 3.
      EXPECT_EQ(overload.signature[overload.parameters().size() + 1], 0u);
      EXPECT_TRUE(overload.entry) << function.number;
    }
  }
  std::vector<uint32_t> expected = Range(1, 84);
  // Two numbers have no function, so 82 functions remain and positions fall behind: 53 lies at 51,
  // and 84 at 81.
  std::erase_if(expected, [](uint32_t number) { return number == 52 || number == 58; });
  EXPECT_EQ(numbers, expected);
  EXPECT_EQ(overload_count, 202u);
  // The low half is the position and the top byte agrees with the count of overloads: 0x33 is 51
  // and 3 overloads for function 53, 0x47 is 71 and 7 for 74, 0x51 is 81 and 1 for 84.
  EXPECT_EQ(library_.FindFunction(53).packed, 0x03460033u);
  EXPECT_EQ(library_.FindFunction(74).packed, 0x07460047u);
  EXPECT_EQ(library_.FindFunction(84).packed, 0x01460051u);
  EXPECT_EQ(library_.FindFunction(64).overloads()[0].result(), 0x5006Fu);
}

TEST_F(Description, ConstantsAndTypesTakeEveryIdOnceAndHaveCodeBehindThem) {
  std::vector<uint32_t> ids;
  // The unary plus makes a plain value, so that push_back binds to that and not to the field
  // itself.
  for (const DescripteurConstanteVM& constant : library_.constants()) ids.push_back(+constant.number);
  for (const DescripteurTypeVM* type : library_.types()) {
    ids.push_back(type->id);
    for (const auto& constructor : type->constructors) EXPECT_TRUE(constructor.entry) << type->id;
    for (const ProprieteTypeVM& row : type->properties) {
      ids.push_back(row.id);
      EXPECT_TRUE(row.AnyGetter()) << row.id;
    }
    for (const MembreTypeVM& row : type->members) {
      ids.push_back(row.id);
      EXPECT_TRUE(row.accessor) << row.id;
    }
  }
  // The ids were gathered in table order and are compared unsorted, so a gap, a duplicate or a row
  // out of place fails.
  EXPECT_EQ(ids, Range(85, 359));

  // Constants start at id 85 and have no gaps, so 94 is at index 9.
  const auto value_of = [&](uint32_t number) { return +library_.constants()[number - 85].value; };
  EXPECT_THAT((std::array{value_of(94), value_of(151), value_of(166), value_of(167)}), ElementsAre(150, -1, 3, -1));
}

TEST_F(Description, TypesAreThoseThatTheCodesReferTo) {
  for (size_t index = 0; index < library_.types().size(); ++index) {
    const DescripteurTypeVM& type = *library_.types()[index];
    EXPECT_THAT(type.registration, testing::StartsWith("+:070:" + std::to_string(index) + ":MODEL:"));
    std::vector<uint32_t> words;
    for (const auto& constructor : type.constructors) words.push_back(constructor.parameter_word);
    const bool is_fragment = std::string_view(type.registration) == registration::kDocFragment;
    EXPECT_EQ(words, (is_fragment ? std::vector{0x201u, 0x200u, 0x202u, 0x203u} : std::vector{0x200u}));
  }
  for (const char* text : library_.referenced_types()) EXPECT_TRUE(vm_.types().FindType(text)) << text;
}

TEST_F(Description, EveryTypeButThePositionHeaderConstructs) {
  for (const DescripteurTypeVM* type : library_.types()) {
    SCOPED_TRACE(type->registration);
    const Value object = library_.Create(type->registration);
    if (std::string_view(type->registration) == registration::kTcdEntetePosition) {
      EXPECT_TRUE(object.IsEmpty());
    } else {
      // An assertion, as the next line dereferences the object.
      ASSERT_TRUE(object.AsObject());
      EXPECT_EQ(object.AsObject()->hTypeVM()->descriptor, type);
    }
  }
}

TEST_F(Description, TheProxyNamesTheFunctionAtTheContextsPosition) {
  const auto& description = *reinterpret_cast<const DescriptionComposante*>(library_.exports().InfoComposante(45, 0));
  // Set before the proxy is made and cleared at the end, so that no later test finds a pointer
  // into this library. The checks between are expectations, which let a failing test still reach
  // the reset.
  gpDescriptionsComposantes = &description;
  CProxyComposanteModeles proxy;
  EXPECT_EQ(proxy.NomFonctionCourante(), u"");
  // Positions, not numbers: 51 names F53 because 52 is unused, 81 is the last function, and 82,
  // one past it, has no name.
  const std::pair<uint32_t, const char16_t*> cases[] = {{0, u"F1"}, {51, u"F53"}, {81, u"F84"}, {82, u""}};
  for (const auto& [position, name] : cases) {
    const CallContext context{.position = position};
    proxy.pFixeContexte(&context);
    EXPECT_EQ(proxy.NomFonctionCourante(), name);
  }
  gpDescriptionsComposantes = nullptr;
}

}  // namespace
}  // namespace kz
