#include <gmock/gmock.h>

#include <map>
#include <string>

#include "tests/bindings/support/library_fixture.h"

// The numbers that the VM reads in the description, row by row. They are fixed: the VM's own tables depend on them,
// and nothing else in the module would notice a wrong one.

namespace kz {
namespace {

using PublishedNumbers = LibraryTest;

std::string Hex(uint32_t word) {
  char text[12];
  std::snprintf(text, sizeof text, "%X", word);
  return text;
}

// "RESULT:PARAMETER,PARAMETER" for each overload, in hexadecimal, one space between overloads.
std::string SignaturesOf(const DescripteurFonctionVM& function) {
  std::string text;
  for (const SurchargeFonctionVM& overload : function.overloads()) {
    if (!text.empty()) text += ' ';
    text += Hex(overload.result()) + ':';
    for (size_t i = 0; i < overload.parameters().size(); ++i) text += (i ? "," : "") + Hex(overload.parameters()[i]);
  }
  return text;
}

TEST_F(PublishedNumbers, FunctionsHaveTheirKindFlagsAndSignatures) {
  const struct {
    uint32_t number, kind, flags;
    std::string_view signatures;
  } rows[] = {
      {1, 0x83, 0xC302A200, "8:39,83,801A 8:39,83,801A,801A 8:39,83,801A,801A,83 8:39,1006F"},
      {2, 0x83, 0xC302A201, "0:39,8 0:39,8,8"},
      {3, 0x83, 0xC302A201, "8:39"},
      {4, 0x83, 0xC302A200, "0:39,7A,7A"},
      {5, 0x83, 0xC302A200, "0:39,7A 79:39 79:39,8"},
      {6, 0x83, 0xC302A200, "0:39"},
      {7, 0x83, 0xC302A200, "0:39,8 0:39,8,8"},
      {8, 0x83, 0xC302A200, "70:39 70:39,801A 70:39,801A,801A 70:39,8"},
      {9, 0x83, 0xC302A200, "0:39 0:39,8"},
      {10, 0x83, 0xC302A200, "8:39"},
      {11, 0x83, 0xC102A200, "8:39,8083,83,1F 8:39,8083,83,1F,1F 8:39,8083,83,1F,1F,83 8:39,1006F"},
      {12, 0x83, 0xC102A200, "8:39,83 8:39,83,1E"},
      {13, 0x83, 0xC102A200, "0:39,208 0:39,208,8"},
      {14, 0x83, 0xC102A200, "0:39,7A,7A 82:39"},
      {15, 0x83, 0xC102A200, "70:39,83 70:39,83,1F 70:39,83,1F,1F 70:39,208 70:39"},
      {16, 0x83, 0xC302A201, "0:39,7A 79:39,8 79:39"},
      {17, 0x83, 0xC102A200, "0:39 0:39,8"},
      {18, 0x83, 0xC102A200, "1:39,83"},
      {19, 0x83, 0xC102A200, "0:39"},
      {20, 0x83, 0xC102A618, "0:39,7A 79:39,8 79:39"},
      {21, 0x83, 0xC102A618, "8:39"},
      {22, 0x83, 0xC322A618, "0:39,7F,7F,83,8"},
      {23, 0x83, 0xC322A618, "0:39,7F,7F,8"},
      {24, 0x83, 0xC322A618, "0:39,8,8 0:39,8"},
      {25, 0x83, 0xC322A200, "8:39,8083,83,1F 8:39,8083,83,1F,1F 8:39,8083,83,1F,1F,83 8:39,2006F"},
      {26, 0x83, 0xC322A200, "70:39,83 70:39,83,1F 70:39,83,1F,1F 70:39,208 70:39"},
      {27, 0x83, 0xC322A618, "0:39 0:39,8"},
      {28, 0x83, 0xC322A200, "0:39"},
      {29, 0x83, 0xC322A200, "8:39,83 8:39,83,1E"},
      {30, 0x83, 0xC322A618, "1:39,83"},
      {31, 0x81, 0xC322A618, "0:39"},
      {32, 0x81, 0xC322A618, "0:39 0:39,7A"},
      {33, 0x81, 0xC322A618, "0:39"},
      {34, 0x81, 0xC322A618, "6F:39,7A"},
      {35, 0x83, 0xC322A618, "0:39,208 0:39,208,8"},
      {36, 0x81, 0xC322A618, "0:39,8,1"},
      {37, 0x81, 0xC322A618, "0:39,83"},
      {38, 0x83, 0xC322A618, "70:39 70:39,801A 70:39,801A,801A 70:39,8"},
      {39, 0x81, 0xC322A618, "0:39,8083,8083 0:39,6F 0:39,8083,8083,8"},
      {40, 0x81, 0xC322A618, "70:39 70:39,8 70:39,8,83"},
      {41, 0x81, 0xC322A618, "0:39,83 0:39,83,83 0:39,6F"},
      {42, 0x83, 0xC322A618, "0:39,7A,7A"},
      {43, 0x81, 0xC322A618, "0:39,6F"},
      {44, 0x81, 0xC322A618, "0:39,8,7E,7E"},
      {45, 0x81, 0xC322A618, "0:39,8,7E,7E 0:39,8,7E,7E,7E 0:39,8,7E,7E,7E,7E"},
      {46, 0x81, 0xC1038200, "70:4E"},
      {47, 0x81, 0xC1038200, "13:70 13:1006F"},
      {48, 0x81, 0xC123A200, "0:39,82,4E"},
      {49, 0x81, 0xC323A200, "0:39,4E"},
      {50, 0x81, 0xC323A200, "13:39 13:39,801A 13:39,801A,801A"},
      {51, 0x81, 0xC123A200, "13:39,82 13:39,82,801A 13:39,82,801A,801A"},
      {53, 0x81, 0xC3238200, "82:30085 82:40085 82:39"},
      {54, 0x81, 0xC3238200, "70:30085,82 70:30085,82,8 70:39,82 70:39,82,8"},
      {55, 0x81, 0xC122A618, "0:39,7A,83,83 0:39,7A,83,83,83 0:39,7A,83,83,83,83 0:39,7A,83,83,83,83,8"},
      {56, 0x81, 0xC122A618, "0:39,83,83 0:39,83,83,83 0:39,83,83,83,83 0:39,83,83,83,83,8"},
      {57, 0x81, 0xC3238200, "0:30085,82,82 0:30085,82,82,8 0:39,82,82 0:39,82,82,8"},
      {59, 0x81, 0xC322A618, "0:39,83,83 0:39,83,83,83 0:39,83,83,83,83 0:39,83,83,83,83,8"},
      {60, 0x81, 0xC3238200, "1:30085 1:30085,7E 1:39 1:39,7E"},
      {61, 0x81, 0xC3238200, "0:30085 0:39"},
      {62, 0x81, 0xC3238200, "0:30085 0:39"},
      {63, 0x81, 0xC3238200, "0:30085 0:39"},
      {64, 0x81, 0xC3238200, "5006F:7E 1:2E,7E"},
      {65, 0x81, 0xC3238200, "1:30085 1:39"},
      {66, 0x81, 0xC3238200, "8:30085 8:39"},
      {67, 0x81, 0xC3238200, "1:30085 1:39"},
      {68, 0x81, 0xC3238200, "8:30085 8:39"},
      {69, 0x81, 0xC3238200, "0:30085,8,6006F 0:39,8,6006F 0:30085,8,5006F 0:39,8,5006F"},
      {70, 0x81, 0xC3238200, "1:30085 1:39"},
      {71, 0x81, 0xC3238618, "0:2E,8 0:2E 0:2E,8,8 0:2E,8,8,8 0:2E,8,8,8,8"},
      {72, 0x81, 0xC1010000, "79:8 79:7A"},
      {73, 0x81, 0xC1010000, "79:8 79:7A"},
      {74, 0x81, 0xC3010000, "79: 79:8 79:8,8 79:8,8,8 79:8,8,8,8 79:8,8,8,8,8 79:8,8,8,8,8,8"},
      {75, 0x81, 0xC1010000, "82:7A 82:7A,8"},
      {76, 0x81, 0xC3010000, "82:83,83 82:83,83,8 82:83,83,8,8"},
      {77, 0x81, 0xC1010000, "79: 79:8 79:8,8 79:8,8,8 79:8,8,8,8 79:8,8,8,8,8 79:8,8,8,8,8,8"},
      {78, 0x81, 0xC3010000, "79: 79:8 79:8,8 79:8,8,8 79:8,8,8,8 79:8,8,8,8,8"},
      {79, 0x81, 0xC3010000, "79:8,8 79:7A,8 79:8,7A 79:7A,7A"},
      {80, 0x81, 0xC1010000, "79:7A 79:8,8 79:8,8,8,8"},
      {81, 0x81, 0xC1010000, "79: 79:1"},
      {82, 0x81, 0xC1010000, "79: 79:1"},
      {83, 0x81, 0xC1010000, "79: 79:1"},
      {84, 0x81, 0xC1010000, "79:C"},
  };
  const auto functions = library_.functions();
  ASSERT_EQ(functions.size(), std::size(rows));
  for (size_t i = 0; i < functions.size(); ++i) {
    const DescripteurFonctionVM& function = functions[i];
    EXPECT_EQ(function.number, rows[i].number);
    EXPECT_EQ(function.kind, rows[i].kind) << function.number;
    EXPECT_EQ(function.flags, rows[i].flags) << function.number;
    EXPECT_EQ(SignaturesOf(function), rows[i].signatures) << function.number;
  }
}

TEST_F(PublishedNumbers, ConstantsHaveTheirNameIdsFlagsAndValues) {
  const struct {
    uint32_t number, name_id, flags;
    int32_t value;
  } rows[] = {
      {85, 3731, 0x01000210, 100},  {86, 3732, 0x01000210, 101},  {87, 3733, 0x01000210, 102},
      {88, 3734, 0x03000210, 103},  {89, 3735, 0x01000210, 104},  {90, 729, 0x03000210, 0},
      {91, 730, 0x03000210, 3},     {92, 731, 0x03000210, 1},     {93, 732, 0x03000210, 2},
      {94, 4217, 0x03000210, 150},  {95, 4218, 0x03000210, 151},  {96, 4219, 0x03000210, 152},
      {97, 697, 0x03200210, 0},     {98, 696, 0x03200618, 1},     {99, 4339, 0x0120261C, 0},
      {100, 4340, 0x0320261C, 1},   {101, 4341, 0x0320261C, 2},   {102, 4342, 0x0320261C, 3},
      {103, 691, 0x03200210, 0},    {104, 692, 0x03200210, 2},    {105, 693, 0x03200210, 5},
      {106, 4637, 0x01000010, 0},   {107, 4638, 0x01000010, 1},   {108, 4640, 0x03202618, 103},
      {109, 4641, 0x03202618, 104}, {110, 4642, 0x03202618, 0},   {111, 4643, 0x03202618, 1},
      {112, 4673, 0x01000010, 0},   {113, 4674, 0x01000010, 1},   {114, 4675, 0x01000010, 2},
      {115, 4676, 0x01000010, 3},   {116, 4980, 0x01000210, 1},   {117, 4983, 0x01000210, 2},
      {118, 4982, 0x01000210, 4},   {119, 4981, 0x01000210, 3},   {120, 4979, 0x01000210, 0},
      {121, 3743, 0x03002210, 0},   {122, 3745, 0x03002210, 5},   {123, 3744, 0x03002210, 2},
      {124, 5199, 0x03200210, 0},   {125, 5200, 0x03200210, 1},   {126, 5201, 0x03200210, 2},
      {127, 5202, 0x03200210, 3},   {128, 5203, 0x03200210, 4},   {129, 5204, 0x03200210, 5},
      {130, 5205, 0x03200210, 6},   {131, 5206, 0x03200210, 7},   {132, 5207, 0x03200210, 8},
      {133, 5208, 0x03200210, 9},   {134, 5209, 0x03200210, 10},  {135, 5210, 0x03200210, 11},
      {136, 5211, 0x03200210, 12},  {137, 5212, 0x03200210, 0},   {138, 5213, 0x03200210, 1},
      {139, 5214, 0x03200210, 2},   {140, 5227, 0x03200210, 1},   {141, 5228, 0x03200210, 2},
      {142, 5229, 0x03200210, 3},   {143, 5230, 0x03200210, 4},   {144, 5231, 0x03200210, 5},
      {145, 5232, 0x03200210, 2},   {146, 5233, 0x03200210, 0},   {147, 5234, 0x03200210, 1},
      {148, 5244, 0x03200210, 0},   {149, 5245, 0x03200210, 1},   {150, 5246, 0x03200210, 2},
      {151, 5255, 0x03200210, -1},  {152, 5256, 0x03200210, 0},   {153, 5257, 0x03200210, 1},
      {154, 5258, 0x03200210, 0},   {155, 5259, 0x03200210, 1},   {156, 5260, 0x03200210, 2},
      {157, 5261, 0x03200210, 3},   {158, 5262, 0x03200210, 4},   {159, 5263, 0x03200210, 0},
      {160, 5264, 0x03200210, 1},   {161, 5265, 0x03200210, 2},   {162, 5266, 0x03200210, 3},
      {163, 5267, 0x03200210, 4},   {164, 5268, 0x03200210, 5},   {165, 5269, 0x03200210, 6},
      {166, 5285, 0x03200210, 3},   {167, 5290, 0x03200210, -1},  {168, 5291, 0x03200210, 0},
      {169, 5292, 0x03200210, 50},  {170, 5293, 0x03200210, 100}, {171, 5294, 0x03200210, 0},
      {172, 5295, 0x03200210, 100},
  };
  const auto constants = library_.constants();
  ASSERT_EQ(constants.size(), std::size(rows));
  for (size_t i = 0; i < constants.size(); ++i) {
    const DescripteurConstanteVM& constant = constants[i];
    EXPECT_EQ(+constant.number, rows[i].number);
    EXPECT_EQ(+constant.name_id, rows[i].name_id) << rows[i].number;
    EXPECT_EQ(+constant.flags, rows[i].flags) << rows[i].number;
    EXPECT_EQ(+constant.value, rows[i].value) << rows[i].number;
    EXPECT_EQ(+constant.reserved, 0u) << rows[i].number;
    EXPECT_EQ(+constant.kind, 0x81u) << rows[i].number;
    EXPECT_EQ(+constant.trailer, 0x846u) << rows[i].number;
  }
}

TEST_F(PublishedNumbers, TypesHaveTheirAttributeAndKindWords) {
  const struct {
    uint32_t id, attributes, kind;
  } rows[] = {
      {173, 0x41000200, 0x80}, {195, 0x49204210, 0x80}, {206, 0xCB200281, 0x81}, {208, 0xCB200281, 0x81},
      {214, 0xCB200200, 0x81}, {230, 0x6920669C, 0x80}, {236, 0x6920669C, 0x80}, {239, 0xEB200219, 0x81},
      {242, 0xEB200218, 0x81}, {245, 0xEB206698, 0x81}, {261, 0xEB206698, 0x81}, {265, 0x41000280, 0x80},
      {272, 0xEB200210, 0x81}, {280, 0xEB200210, 0x81}, {290, 0xEB200210, 0x81}, {300, 0xEB200210, 0x81},
      {307, 0xEB200211, 0x81}, {318, 0xEB200211, 0x81}, {321, 0xEB200210, 0x81}, {325, 0xEB200211, 0x81},
      {342, 0xEB200210, 0x81}, {351, 0xEB200211, 0x81}, {358, 0xEB200211, 0x81},
  };
  const auto types = library_.types();
  ASSERT_EQ(types.size(), std::size(rows));
  for (size_t i = 0; i < types.size(); ++i) {
    EXPECT_EQ(types[i]->id, rows[i].id);
    EXPECT_EQ(types[i]->attributes, rows[i].attributes) << rows[i].id;
    EXPECT_EQ(types[i]->kind, rows[i].kind) << rows[i].id;
    EXPECT_EQ(types[i]->field6, 2u) << rows[i].id;
  }
}

enum class Row { kReadOnly, kWritable, kMember };
using enum Row;

TEST_F(PublishedNumbers, PropertiesAndMembersHaveTheirHashesTypesAttributesAndAccess) {
  struct Expected {
    uint32_t name_hash, type_code, attributes, access;
    Row row;
  };
  const std::map<uint32_t, Expected> rows = {
      {174, {0x0E18824D, 122, 0x41000200, 0x202, kWritable}},
      {175, {0x6E792CEB, 8, 0x41000200, 0x202, kWritable}},
      {176, {0xC7E6FB37, 26, 0x41000200, 0x202, kWritable}},
      {177, {0x13EE2580, 26, 0x41000200, 0x202, kWritable}},
      {178, {0xE737C4A1, 122, 0x41000200, 0x202, kWritable}},
      {179, {0xA5AFB91B, 122, 0x41000210, 0x202, kWritable}},
      {180, {0x7C87FC14, 122, 0x41000210, 0x202, kWritable}},
      {181, {0xB7DB7C34, 122, 0x41000210, 0x202, kWritable}},
      {182, {0x53A691F8, 122, 0x41000200, 0x202, kWritable}},
      {183, {0xC1468C17, 8, 0x41000210, 0x202, kWritable}},
      {184, {0x7C89303B, 122, 0x41000210, 0x202, kWritable}},
      {185, {0x0D535408, 30, 0x41000210, 0x202, kWritable}},
      {186, {0x43E959E8, 0x7006F, 0x41000210, 0xE02, kWritable}},
      {187, {0xE8B8E2C7, 1, 0x41000210, 0x202, kWritable}},
      {188, {0x005973F2, 122, 0x41000200, 0x202, kWritable}},
      {189, {0x0CD93AF9, 122, 0xC3000200, 0x202, kWritable}},
      {190, {0xAC3A8E20, 122, 0x41000200, 0x202, kWritable}},
      {191, {0x6DC9B289, 1, 0x41000200, 0x202, kWritable}},
      {192, {0x1FBB90D8, 122, 0x6100669C, 0x202, kWritable}},
      {193, {0x75F7391E, 0x8006F, 0x6100669C, 0xE02, kReadOnly}},
      {194, {0xCBEB7CE9, 0x9006F, 0x6100669C, 0x20204, kMember}},
      {196, {0x7C8CA487, 8, 0x49204210, 0x202, kWritable}},
      {197, {0x1B455EA4, 8, 0x49204210, 0x202, kWritable}},
      {198, {0x13EE2580, 122, 0x49204210, 0x202, kWritable}},
      {199, {0x8A0F39FE, 8, 0xC9204210, 0x202, kWritable}},
      {200, {0x0D3D2EFE, 122, 0x49204210, 0x202, kWritable}},
      {201, {0xCDEC8C9D, 122, 0x49204210, 0x202, kWritable}},
      {202, {0x11F25736, 122, 0x49204210, 0x202, kWritable}},
      {203, {0xEE4395D2, 1, 0xC9204210, 0x202, kWritable}},
      {204, {0xC0D17437, 122, 0x49204210, 0x202, kWritable}},
      {205, {0x7C88A27D, 122, 0x49204210, 0x202, kWritable}},
      {207, {0x628A18F5, 0xA006F, 0xCB200280, 0x208, kMember}},
      {209, {0x0E18824D, 121, 0xCB200280, 0x202, kWritable}},
      {210, {0x6E792CEB, 8, 0xCB200280, 0x202, kWritable}},
      {211, {0x2F5A79F3, 8, 0xCB200280, 0x202, kWritable}},
      {212, {0x7B9CF097, 8, 0xCB200280, 0x202, kWritable}},
      {213, {0x47F16803, 8, 0xCB200280, 0x202, kWritable}},
      {215, {0x0E18824D, 122, 0xCB200200, 0x202, kWritable}},
      {216, {0x6E792CEB, 8, 0xCB200200, 0x202, kWritable}},
      {217, {0x0CF47C99, 31, 0xCB200200, 0x202, kWritable}},
      {218, {0x0B87E662, 31, 0xCB200200, 0x202, kWritable}},
      {219, {0xE737C4A1, 122, 0xCB200200, 0x202, kWritable}},
      {220, {0xA5AFB91B, 122, 0xCB200200, 0x202, kWritable}},
      {221, {0x53A691F8, 122, 0xCB200200, 0x202, kWritable}},
      {222, {0xC1468C17, 8, 0xCB200200, 0x202, kWritable}},
      {223, {0x7C89303B, 122, 0xCB200200, 0x202, kWritable}},
      {224, {0x0D535408, 30, 0xCB200200, 0x202, kWritable}},
      {225, {0x43E959E8, 0x7006F, 0xCB200200, 0xE02, kReadOnly}},
      {226, {0xE8B8E2C7, 1, 0xCB200200, 0x202, kWritable}},
      {227, {0x005973F2, 122, 0xCB200200, 0x202, kWritable}},
      {228, {0x0CD93AF9, 122, 0xCB200200, 0x202, kWritable}},
      {229, {0x0DD01C4A, 122, 0xCB200200, 0x202, kWritable}},
      {231, {0x0B88092F, 122, 0x6920669C, 0x202, kWritable}},
      {232, {0xE7B20E04, 8, 0x6920669C, 0x202, kWritable}},
      {233, {0x21A6BAF7, 122, 0x6920669C, 0x202, kWritable}},
      {234, {0x3E78784F, 122, 0x6920669C, 0x202, kWritable}},
      {235, {0x005973F2, 122, 0x6920669C, 0x202, kWritable}},
      {237, {0x0CF4A484, 8, 0x6920669C, 0x202, kWritable}},
      {238, {0x7C8CA487, 8, 0x6920669C, 0x202, kWritable}},
      {240, {0xD53DC134, 31, 0xEB200218, 0x302, kWritable}},
      {241, {0x0CEB58EB, 1, 0xEB204218, 0x202, kWritable}},
      {243, {0x4158693D, 1, 0xEB200218, 0x202, kWritable}},
      {244, {0xAE85AFEA, 0xB006F, 0xEB200218, 0x20206, kMember}},
      {246, {0x005973F2, 131, 0xEB206698, 0x202, kWritable}},
      {247, {0x0E18824D, 131, 0xEB206698, 0x202, kWritable}},
      {248, {0x6E792CEB, 8, 0xEB206698, 0x202, kWritable}},
      {249, {0xC7E6FB37, 26, 0xEB206698, 0x202, kWritable}},
      {250, {0x7A5E0346, 31, 0xEB206698, 0x202, kWritable}},
      {251, {0x0D878674, 8, 0xEB206698, 0x202, kWritable}},
      {252, {0x7075E4E7, 8, 0xEB206698, 0x202, kWritable}},
      {253, {0xD00DF823, 131, 0xEB206698, 0x202, kWritable}},
      {254, {0x133A6A2D, 31, 0xEB206698, 0x202, kWritable}},
      {255, {0x0CD93AF9, 127, 0xEB206698, 0x202, kWritable}},
      {256, {0x0D535408, 30, 0xEB206698, 0x202, kWritable}},
      {257, {0x0D5F07D9, 1, 0xEB206698, 0x202, kWritable}},
      {258, {0x46B62E44, 1, 0xEB206698, 0x202, kWritable}},
      {259, {0x105668A6, 8, 0xEB206698, 0x202, kWritable}},
      {260, {0x13EE2580, 26, 0xEB206698, 0x2, kReadOnly}},
      {262, {0x1452DF63, 131, 0xEB206698, 0x202, kWritable}},
      {263, {0x8B3AD6B4, 131, 0xEB206698, 0x202, kWritable}},
      {264, {0x7C8CA487, 8, 0xEB206698, 0x202, kWritable}},
      {266, {0x0B88092F, 131, 0x41000280, 0x202, kWritable}},
      {267, {0xD87309BA, 0xC0085, 0x41000280, 0xE02, kReadOnly}},
      {268, {0x60BD6A29, 131, 0x41000280, 0x202, kWritable}},
      {269, {0x0D535408, 30, 0x41000280, 0x202, kWritable}},
      {270, {0xEFD4841E, 145, 0x41000280, 0x202, kWritable}},
      {271, {0x44793789, 8, 0x41000280, 0x202, kWritable}},
      {273, {0x0E0C8676, 0xD006F, 0xEB200211, 0x602, kReadOnly}},
      {274, {0xD53DC134, 73, 0xEB200211, 0x302, kWritable}},
      {275, {0x0F9D03F3, 126, 0xEB200210, 0x2, kReadOnly}},
      {276, {0xE8432A82, 1, 0xEB200210, 0x2, kReadOnly}},
      {277, {0xDB74BB57, 1, 0xEB200210, 0x2, kReadOnly}},
      {278, {0x9EC0FDFA, 0xE006F, 0xEB200210, 0xE02, kReadOnly}},
      {279, {0xF0C2A860, 0xF006F, 0xEB200210, 0x20204, kMember}},
      {281, {0x0E0C8676, 0xD006F, 0xEB200211, 0xE02, kReadOnly}},
      {282, {0xCD95AA6E, 8, 0xEB200210, 0x202, kWritable}},
      {283, {0xECE99AF7, 8, 0xEB200210, 0x202, kWritable}},
      {284, {0xA3C68B63, 0x10006F, 0xEB200210, 0xE02, kReadOnly}},
      {285, {0x23EA970E, 8, 0xEB200210, 0x202, kWritable}},
      {286, {0x1F1E04B7, 8, 0xEB200210, 0x202, kWritable}},
      {287, {0x9EC0FDFA, 0xE006F, 0xEB200210, 0xE02, kReadOnly}},
      {288, {0x5E5150EA, 0x11006F, 0xEB200211, 0xE02, kReadOnly}},
      {289, {0x7986110F, 0x6006F, 0xEB200210, 0x20204, kMember}},
      {291, {0xCD95AA6E, 8, 0xEB200210, 0x202, kWritable}},
      {292, {0xECE99AF7, 8, 0xEB200210, 0x202, kWritable}},
      {293, {0x0E0C8676, 0xD006F, 0xEB200210, 0xE02, kReadOnly}},
      {294, {0x0E16620F, 130, 0xEB200210, 0x202, kWritable}},
      {295, {0x2A07AAEB, 1, 0xEB200211, 0x202, kWritable}},
      {296, {0x44181A6A, 0x12006F, 0xEB200211, 0xE02, kReadOnly}},
      {297, {0x7986110F, 0x6006F, 0xEB200210, 0x20204, kMember}},
      {298, {0x0B8804F5, 0x13006F, 0xEB200210, 0x20204, kMember}},
      {299, {0xF0C2A860, 0xF006F, 0xEB200210, 0x20204, kMember}},
      {301, {0xCD95AA6E, 8, 0xEB200210, 0x202, kWritable}},
      {302, {0xECE99AF7, 8, 0xEB200210, 0x202, kWritable}},
      {303, {0x7C8CA487, 8, 0xEB200210, 0x202, kWritable}},
      {304, {0xF0C2A860, 0xF006F, 0xEB200210, 0xE02, kReadOnly}},
      {305, {0x0E16620F, 0x14006F, 0xEB200210, 0xE02, kReadOnly}},
      {306, {0x0D535408, 0x15006F, 0xEB200210, 0xE02, kReadOnly}},
      {308, {0x239B300E, 8, 0xEB200210, 0x202, kWritable}},
      {309, {0xCAC6C1CB, 130, 0xEB200210, 0x202, kWritable}},
      {310, {0x944B2A7C, 12, 0xEB200210, 0x202, kWritable}},
      {311, {0x50D36A3F, 8, 0xEB200210, 0x202, kWritable}},
      {312, {0x3E96D26E, 8, 0xEB200210, 0x202, kWritable}},
      {313, {0x5E5B198C, 8, 0xEB200210, 0x202, kWritable}},
      {314, {0x40319A4A, 8, 0xEB200210, 0x202, kWritable}},
      {315, {0x09267495, 8, 0xEB200210, 0x202, kWritable}},
      {316, {0xA348CF63, 8, 0xEB200210, 0x202, kWritable}},
      {317, {0x6A535732, 8, 0xEB200210, 0x202, kWritable}},
      {319, {0xD53DC134, 130, 0xEB200210, 0x302, kWritable}},
      {320, {0x0E0C8676, 0xD006F, 0xEB200210, 0xE02, kReadOnly}},
      {322, {0x7C8CA487, 8, 0xEB200210, 0x202, kWritable}},
      {323, {0x1AC8730B, 130, 0xEB200210, 0x202, kWritable}},
      {324, {0xD87309BA, 12, 0xEB200210, 0x202, kWritable}},
      {326, {0xF7B3166D, 12, 0xEB200210, 0x202, kWritable}},
      {327, {0xD0E53A88, 12, 0xEB200210, 0x202, kWritable}},
      {328, {0x54E7E162, 12, 0xEB200210, 0x202, kWritable}},
      {329, {0xFEF76844, 12, 0xEB200210, 0x202, kWritable}},
      {330, {0xFEF46525, 12, 0xEB200210, 0x202, kWritable}},
      {331, {0x0256CDB8, 8, 0xEB200210, 0x202, kWritable}},
      {332, {0xE47773B6, 12, 0xEB200210, 0x202, kWritable}},
      {333, {0x44793789, 8, 0xEB200210, 0x202, kWritable}},
      {334, {0x0CE03AA4, 0x16006F, 0xEB200211, 0xE02, kWritable}},
      {335, {0x2C3DDE8A, 12, 0xEB200211, 0x202, kWritable}},
      {336, {0x46FB99DF, 12, 0xEB200211, 0x202, kWritable}},
      {337, {0xCBDAFE2F, 12, 0xEB200211, 0x202, kWritable}},
      {338, {0x253514F3, 12, 0xEB200211, 0x202, kWritable}},
      {339, {0x1C36CC25, 0x17006F, 0xEB200211, 0xE02, kReadOnly}},
      {340, {0x6E792CEB, 8, 0xEB200210, 0x202, kWritable}},
      {341, {0xA1FBC421, 0x18006F, 0xEB200210, 0x20204, kMember}},
      {343, {0x809A2EB1, 8, 0xEB200210, 0x202, kWritable}},
      {344, {0xAD213208, 12, 0xEB200210, 0x202, kWritable}},
      {345, {0xACB4965F, 12, 0xEB200210, 0x202, kWritable}},
      {346, {0x4EF202BE, 12, 0xEB200210, 0x202, kWritable}},
      {347, {0x4922FA38, 12, 0xEB200210, 0x202, kWritable}},
      {348, {0xEB6E6054, 12, 0xEB200210, 0x202, kWritable}},
      {349, {0x32C8ADC0, 12, 0xEB200210, 0x202, kWritable}},
      {350, {0x7C8CA487, 8, 0xEB200210, 0x202, kWritable}},
      {352, {0x9CE785E2, 30, 0xEB200210, 0x202, kWritable}},
      {353, {0x3A29B0BE, 8, 0xEB200210, 0x202, kWritable}},
      {354, {0x7B9CF097, 12, 0xEB200210, 0x202, kWritable}},
      {355, {0x47F16803, 12, 0xEB200210, 0x202, kWritable}},
      {356, {0x0002B5FD, 12, 0xEB200210, 0x202, kWritable}},
      {357, {0x0002B5FE, 12, 0xEB200210, 0x202, kWritable}},
      {359, {0xC32AB96D, 8, 0xEB200210, 0x202, kWritable}},
  };
  // As in the types' own words, the kind is 0x81 when the top bit of the attributes is set.
  const auto kind_of = [](uint32_t attributes) { return attributes >> 31 ? 0x81u : 0x80u; };
  std::map<uint32_t, Expected> found;
  for (const DescripteurTypeVM* type : library_.types()) {
    for (const ProprieteTypeVM& row : type->properties) {
      found[row.id] = {row.name_hash, row.type_code, row.attributes, row.access,
                       row.AnySetter() ? kWritable : kReadOnly};
      EXPECT_EQ(row.kind, kind_of(row.attributes)) << row.id;
      // A row of objects has its entries in the pair for objects, and any other row in the plain pair.
      const uint32_t low = row.type_code & 0xFFFF;
      const bool of_objects = low == 0x6F || low == 0x85;
      EXPECT_EQ(row.getter == nullptr, of_objects) << row.id;
      EXPECT_EQ(row.object_getter == nullptr, !of_objects) << row.id;
      EXPECT_EQ(of_objects ? row.setter : row.object_setter, nullptr) << row.id;
    }
    for (const MembreTypeVM& row : type->members) {
      found[row.id] = {row.name_hash, row.type_code, row.attributes, row.access, kMember};
      EXPECT_EQ(row.kind, kind_of(row.attributes)) << row.id;
    }
  }
  ASSERT_EQ(found.size(), rows.size());
  for (const auto& [id, expected] : rows) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(found.contains(id));
    const Expected& row = found.at(id);
    EXPECT_EQ(Hex(row.name_hash), Hex(expected.name_hash));
    EXPECT_EQ(Hex(row.type_code), Hex(expected.type_code));
    EXPECT_EQ(Hex(row.attributes), Hex(expected.attributes));
    EXPECT_EQ(Hex(row.access), Hex(expected.access));
    EXPECT_EQ(row.row, expected.row);
  }
}

}  // namespace
}  // namespace kz
