#include "foundation/containers/array.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "foundation/containers/simple_array.h"

namespace kz {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

CXTableauDyn<int> ArrayOf(std::initializer_list<int> values) {
  CXTableauDyn<int> array;
  for (const int value : values) array.Ajoute(value);
  return array;
}

TEST(Array, Edits) {
  using Array = CXTableauDyn<int>;
  const struct {
    const char* name;
    std::function<void(Array&)> edit;
    std::vector<int> expected;
  } cases[] = {
      {"insert first", [](Array& a) { a.Insere(9, 0); }, {9, 1, 2, 3, 4}},
      {"insert last", [](Array& a) { a.Insere(9, 4); }, {1, 2, 3, 4, 9}},
      {"overwrite", [](Array& a) { a.FixeElement(1, 9, 7); }, {1, 9, 3, 4}},
      {"set at the end", [](Array& a) { a.FixeElement(4, 9, 7); }, {1, 2, 3, 4, 9}},
      {"set past the end", [](Array& a) { a.FixeElement(6, 9, 7); }, {1, 2, 3, 4, 7, 7, 9}},
      {"set with no filler", [](Array& a) { a.FixeElement(5, 9); }, {1, 2, 3, 4, 0, 9}},
      {"set before the start", [](Array& a) { a.FixeElement(-1, 9, 7); }, {1, 2, 3, 4}},
      {"swap", [](Array& a) { a.Echange(0, 3); }, {4, 2, 3, 1}},
      {"move up", [](Array& a) { a.Deplace(0, 2); }, {2, 3, 1, 4}},
      {"move down", [](Array& a) { a.Deplace(3, 1); }, {1, 4, 2, 3}},
      {"remove", [](Array& a) { a.Supprime(1); }, {1, 3, 4}},
      {"remove outside", [](Array& a) { a.Supprime(4), a.Supprime(-1); }, {1, 2, 3, 4}},
      {"drop the tail", [](Array& a) { a.RetireFin(3); }, {1}},
      {"drop too much", [](Array& a) { a.RetireFin(5); }, {}},
      {"fill", [](Array& a) { a.Remplit(7, 2); }, {7, 7}},
      {"take over itself", [](Array& a) { a.Transfere(a); }, {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    Array array = ArrayOf({1, 2, 3, 4});
    c.edit(array);
    EXPECT_THAT(array, ElementsAreArray(c.expected)) << c.name;
    EXPECT_GE(array.Capacity(), array.size()) << c.name;
  }
}

TEST(Array, TakesItsOwnElementsWhileItGrows) {
  const std::string text(40, 'x');
  CXTableauDyn<std::string> array;
  array.Ajoute(text);
  array.Ajoute(array[0]);
  array.Insere(array[1], 0);
  array.FixeElement(20, array[0], array[1]);
  EXPECT_THAT(array, ElementsAreArray(std::vector(21, text)));
}

TEST(Array, CapacityFollowsTheGrowStep) {
  CXTableauDyn<int> small, set_at_the_end;
  CXTableauDyn<std::array<char, 300>> large;
  for (int i = 0; i < 102; ++i) {
    small.Ajoute({});
    large.Ajoute({});
    set_at_the_end.FixeElement(i, i, -1);
  }
  EXPECT_EQ(small.Capacity(), 121);
  EXPECT_EQ(large.Capacity(), 102);
  EXPECT_EQ(set_at_the_end.Capacity(), 121);

  small.SetGrowStep(10);
  small.Reserve(30);
  EXPECT_EQ(small.Capacity(), 141);
  small.Ajuste();
  EXPECT_EQ(small.Capacity(), 102);
}

TEST(Array, StorageGrowsGeometricallyWhateverTheStep) {
  CXTableauDyn<int> array;
  CTableauSimple<int> simple;
  int moves = 0;
  for (int i = 0; i < 10'000; ++i) {
    const int* before[] = {array.data(), simple.data()};
    array.Ajoute(i);
    *simple.pA(i) = i;
    moves += (array.data() != before[0]) + (simple.data() != before[1]);
  }
  EXPECT_LE(moves, 30);
}

TEST(Array, TransferLeavesTheSourceEmptyAndUsable) {
  CXTableauDyn<int> source = ArrayOf({1, 2});
  CXTableauDyn<int> target = ArrayOf({9});
  target.Transfere(source);
  source.Ajoute(3);
  EXPECT_THAT(target, ElementsAre(1, 2));
  EXPECT_THAT(source, ElementsAre(3));
}

class Mortal : public Counted {
 public:
  explicit Mortal(std::function<void()> last_words) : last_words_(std::move(last_words)) {}
  ~Mortal() override { last_words_(); }

 private:
  std::function<void()> last_words_;
};

TEST(OwningArrays, LetGoInOrderAndSkipNulls) {
  std::vector<int> deaths;
  const auto record = [&](int id) { return [&deaths, id] { deaths.push_back(id); }; };

  const Ref<Mortal> shared = MakeRef<Mortal>(record(0));
  CXTableauObjetsRef<Mortal> counted;
  counted.Ajoute(MakeRef<Mortal>(record(1)));
  counted.Ajoute(shared);
  counted.FixeElement(3, MakeRef<Mortal>(record(2)));
  EXPECT_EQ(counted.IndexOf(shared.get()), 1);
  counted.LibereTout();
  EXPECT_THAT(counted, IsEmpty());
  EXPECT_EQ(shared->ReferenceCount(), 1);
  EXPECT_NE(counted.data(), nullptr);
  counted.Vide();
  EXPECT_EQ(counted.data(), nullptr);

  CXTableauObjets<Mortal> owned;
  owned.Ajoute(std::make_unique<Mortal>(record(3)));
  owned.FixeElement(2, std::make_unique<Mortal>(record(4)));
  owned.SupprimeTout();
  EXPECT_THAT(deaths, ElementsAre(1, 2, 3, 4));
}

TEST(OwningArrays, ARemovedElementDiesAfterTheArrayIsWhole) {
  CXTableauInterfaces<Mortal> array;
  int size_seen = -1;
  array.Ajoute(MakeRef<Mortal>([&] { size_seen = array.size(); }));
  array.Ajoute(MakeRef<Mortal>([] {}));
  array.Supprime(0);
  EXPECT_EQ(size_seen, 1);
}

TEST(SimpleArray, LengthensWithZeros) {
  CTableauSimple<int> array;
  EXPECT_EQ(array.pElement(0), nullptr);
  EXPECT_EQ(array.nAjoute(5), 0);
  EXPECT_EQ(array.nAjoute(6), 1);
  array.FixeNombre(1);
  *array.pElementCroissant(3) = 8;
  array.Insere(1, 7);
  EXPECT_THAT(array, ElementsAre(5, 7, 0, 0, 8));
  EXPECT_EQ(*array.pElement(4), 8);
  EXPECT_EQ(*array.pElement(5), 5);
  EXPECT_EQ(*array.pElement(-1), 5);

  while (!array.empty()) array.SupprimeA(0);
  EXPECT_EQ(array.data(), nullptr);
}

}  // namespace
}  // namespace kz
