#include <gmock/gmock.h>

#include <functional>
#include <string_view>

#include "tests/pivot/support/shown_grid.h"

namespace kz::cube_parts {
namespace {

// Bytes as the saved formats lay them out, little-endian, written by hand.
class Bytes {
 public:
  Bytes& U32(uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
    return *this;
  }
  Bytes& U16(uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
    return *this;
  }
  Bytes& Raw(std::initializer_list<uint8_t> raw) {
    bytes.insert(bytes.end(), raw);
    return *this;
  }
  // A text record of ASCII, or one zero byte for the empty text.
  Bytes& Text(std::string_view text) {
    if (text.empty()) return Raw({0});
    U32(0xF188CEFF).U32(static_cast<uint32_t>(text.size() + 13));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return Raw({0}).U32(0xE198EDFE);
  }
  // A length that counts itself and what `body` writes after it.
  Bytes& Length(const std::function<void(Bytes&)>& body) {
    const size_t at = bytes.size();
    U32(0);
    body(*this);
    const auto length = static_cast<uint32_t>(bytes.size() - at);
    for (int shift = 0; shift < 32; shift += 8) bytes[at + shift / 8] = static_cast<uint8_t>(length >> shift);
    return *this;
  }
  Bytes& Block(uint32_t version, const std::function<void(Bytes&)>& body) { return U32(version).Length(body); }

  // Value blocks: the marker, the length of the rest, the header's length, the code, the payload.
  Bytes& EmptyValue() { return U16(0x8001).U32(4).U16(4).U16(0); }
  Bytes& Integer(int32_t value) { return U16(0x8001).U32(8).U16(4).U16(8).U32(static_cast<uint32_t>(value)); }
  // A year's key is an 8-bit text on the heap.
  Bytes& AnsiText(std::string_view text) {
    U16(0x8001).U32(static_cast<uint32_t>(4 + text.size() + 1)).U16(4).U16(18);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return Raw({0});
  }
  Bytes& WideText(std::string_view text) {
    U16(0x8001).U32(static_cast<uint32_t>(4 + 2 * text.size() + 2)).U16(4).U16(16);
    for (const char unit : text) U16(static_cast<uint8_t>(unit));
    return U16(0);
  }

  std::vector<uint8_t> bytes;
};

// A user's procedure block without a procedure.
void NoProcedure(Bytes& out) {
  out.Block(400, [](Bytes& body) { body.Text("").U32(0); });
}

// The display item is the item as the description writes it.
void ItemLevel(Bytes& out, std::string_view item, std::string_view written, uint32_t type) {
  out.U32(1).Block(206, [&](Bytes& body) {
    body.Text("SALES").Text(item).U32(0xFFFFFFFF).Text("").Text("").U32(type).U32(1).Text(written).Text("");
    body.EmptyValue().EmptyValue().Text("");
    NoProcedure(body);
    NoProcedure(body);
    body.U32(1);
    NoProcedure(body);
    body.U32(0);
  });
}

// A date item has every date part, the week first and the year last.
void Dates(Bytes& out) {
  out.U32(2).Text("SALES.D:14.").U32(7);
  ItemLevel(out, "D", "D:14", 14);
  for (const uint32_t part : {6, 4, 3, 2, 1, 0}) {
    out.U32(2).Block(303, [&](Bytes& body) {
      body.U32(part).Text("").EmptyValue().EmptyValue().Text("");
      NoProcedure(body);
      body.U32(1);
    });
  }
}

void Cities(Bytes& out) {
  out.U32(2).Text("SALES.CITY.").U32(1);
  ItemLevel(out, "CITY", "CITY", 0);
}

void Year(Bytes& out) {
  out.U32(1);
  Dates(out);
  out.U32(6).Text("year");
}

void City(Bytes& out) {
  out.U32(1);
  Cities(out);
  out.U32(0).Text("city");
}

void Average(Bytes& out) {
  out.U32(1).U32(106).Text("AMT").Text("").U32(1).Length([](Bytes& body) {
    NoProcedure(body);
    body.Text("").Text("").U32(1);
  });
}

// Year by city over two sales, an average of their amounts: the year 2024 collapsed in the city, its row line with an
// attribute, and three bytes of the host's element filter.
Bytes GoldenBytes() {
  Bytes cube;
  cube.U32(0x339824CD).U32(3).U32(7);
  // The calculation's elements, the date first.
  cube.U32(1).U32(2);
  Year(cube);
  City(cube);
  Average(cube);
  cube.U32(2);
  cube.U32(3).Raw({7, 8, 9});
  cube.Block(1900, [](Bytes& definition) {
    definition.U32(1).U32(1);
    City(definition);
    definition.U32(1).U32(1);
    Year(definition);
    definition.U32(1).U32(0);
    Average(definition);
    definition.Text("SALES");
  });

  // Nodes: the years, the cities of each year, and the cities of all years; a leaf's entries hold a sum and a count.
  cube.U32(4).U32(0);
  cube.U32(0).U32(0).U32(2).AnsiText("2024").U32(1).AnsiText("2025").U32(2).U32(3);
  cube.U32(1).U32(1).U32(1).WideText("Paris").Integer(10).Integer(1).Integer(10).Integer(1);
  cube.U32(1).U32(2).U32(1).WideText("Lyon").Integer(20).Integer(1).Integer(20).Integer(1);
  cube.U32(1).U32(3).U32(2).WideText("Lyon").Integer(20).Integer(1).WideText("Paris").Integer(10).Integer(1);
  cube.Integer(30).Integer(2);

  cube.Block(21, [](Bytes& store) {
    store.U32(1).U32(1).U32(1).U32(0).AnsiText("2024").U32(0).U32(70).U32(0);
    store.U32(2).U32(0).U32(1).U32(1).U32(2).U32(0).WideText("2024").U32(1);
  });
  return cube;
}

class SavedCubeBytes : public GridTest {
 protected:
  struct Filter final : IFiltreElements {
    bool Accepts(const CXDateHeure&) override { return true; }
    void WriteState(CXTamponOctets& bytes) override { bytes.Affecte(std::array<uint8_t, 3>{7, 8, 9}); }
  };

  SavedCubeBytes() {
    source_.records = {Sale(u"20240115", u"Paris", u"A", 10), Sale(u"20250102", u"Lyon", u"A", 20)};
    years_->SetTexte(u"year");
    cities_->SetTexte(u"city");
  }

  void Calculate() {
    GridTest::Calculate({cities_}, {years_}, {Measure(u"AMT", Aggregation::kAverage)});
    engine_->SetFiltreElements(&filter_);
  }

  const Ref<CElementAxeTCD> years_ = Element(Dimension(u"SALES.D:14."), DatePart::kYear);
  const Ref<CElementAxeTCD> cities_ = Element(Dimension(u"SALES.CITY."));
  Filter filter_;
};

TEST_F(SavedCubeBytes, IsWhatTheWriterWritesAndTheReaderLoads) {
  Calculate();
  bool state_empty = false;
  cities_->bReduit(Path({Text(u"2024"), {}}), engine_->Result()->Elements(), state_empty);
  Grid()->piGetEnteteLignes()->SetAttributLigne(0, 70);
  CXTamponOctets image;
  engine_->Sauve(image, kCubeHasCellStore | kCubeHasDefinition, *definition_);
  const std::vector<uint8_t> golden = GoldenBytes().bytes;
  const auto same = std::ranges::mismatch(image.Bytes(), golden).in1 - image.Bytes().begin();
  EXPECT_EQ(same, std::ssize(golden)) << "the bytes differ from here on";
  EXPECT_EQ(image.Size(), golden.size());
  const Lines shown = Table(Grid(kBothTotals));

  cities_->SupprimeEtat();
  definition_->VideCellules();
  Calculate();
  Ref<IDefinitionTCD> loaded;
  uint32_t flags = 0;
  ASSERT_TRUE(
      engine_->bCharge(CXTamponOctets(std::span<const uint8_t>(golden)), nullptr, *definition_, loaded, flags, &error_))
      << Utf16ToUtf8(error_.Message());
  EXPECT_EQ(flags, 7U);
  EXPECT_EQ(loaded->piGetAxe1()->nGetNbElements(), 1);
  EXPECT_EQ(Table(Grid(kBothTotals)), shown);
  EXPECT_EQ(shown[2], "2025: - 20 20");
  const auto grid = Grid();
  EXPECT_EQ(grid->piGetEnteteLignes()->nGetAttributLigne(0), 70);
  EXPECT_TRUE(cities_->bEstReduit(Path({Text(u"2024"), Text(u"Paris")}), engine_->Result()->Elements()));
  CXTamponOctets bytes;
  EXPECT_TRUE(engine_->bLitFiltreElements(CXTamponOctets(std::span<const uint8_t>(golden)), bytes));
  EXPECT_THAT(bytes.Bytes(), testing::ElementsAre(7, 8, 9));
}

}  // namespace
}  // namespace kz::cube_parts
