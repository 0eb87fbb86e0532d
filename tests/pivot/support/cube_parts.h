/*
 * Builds values, paths, dimensions, elements and measures in one call each, and supplies in-memory
 * hosts for procedures and element names. An element needs its dimension first, and a dimension
 * comes from parsing a description. Procedures hands out a call object per lookup; the caller
 * pushes arguments into that object and then calls it, which runs the function stored under the
 * name.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/archive/binary_buffer.h"
#include "foundation/text/encoding.h"
#include "pivot/definition/definition.h"
#include "tests/support/values.h"

// Small makers, and the simplest hosts, for the tests of a cube's parts.
namespace kz::cube_parts {

inline CXValeur Text(std::u16string_view text) { return CXValeur::Text(text); }
inline CXValeur Date(std::u16string_view digits) { return CXValeur::Text(digits, ValueType::kDateText); }
inline CXValeur NullInteger() { return CXValeur::Null(ValueType::kInt32); }

// The text of a value, "null", or "none" for no value at all.
inline std::string Shown(const CXValeur* value) {
  return !value ? "none" : value->IsNull() ? "null" : Utf16ToUtf8(TextOf(*value));
}

// An empty optional leaves its position unset but still counts: a path of A, nothing, B has three
// positions, with values at 0 and 2.
inline CTupleValeursTCD Path(std::initializer_list<std::optional<CXValeur>> values) {
  CTupleValeursTCD path(static_cast<int>(values.size()));
  for (int position = 0; const auto& value : values) {
    if (value) path.FixeValeur(position, *value);
    ++position;
  }
  return path;
}

inline Ref<CDimensionTCD> Dimension(TextView description, IContexteNXDB* database = nullptr) {
  const auto dimension = MakeRef<CDimensionTCD>();
  // A description that does not parse fails the test without ending it, and the dimension is
  // returned all the same.
  EXPECT_TRUE(dimension->bAnalyseDescription(description, database, nullptr));
  return dimension;
}

inline Ref<CElementAxeTCD> Element(const Ref<CDimensionTCD>& dimension, int level = 0) {
  return MakeRef<CElementAxeTCD>(dimension.get(), level);
}

// Goes through the dimension, which makes the axis element for the date part, instead of
// constructing an element at a level number.
inline Ref<CElementAxeTCD> Element(const Ref<CDimensionTCD>& dimension, DatePart part) {
  return dimension->piCreeElementAxeDate(part)->pclGetElement();
}

inline Ref<CMesureTCD> Measure(TextView name, Aggregation code) {
  const auto measure = MakeRef<CMesureTCD>();
  measure->SetNom(name);
  measure->pclAgregation()->SetCode(code);
  return measure;
}

// Procedures by name. One that answers no result fails, with ErrorId::kInvalidValue.
class Procedures final : public IChercheurProcedures {
 public:
  using Arguments = std::vector<CXValeur>;
  using Body = std::function<std::optional<CXValeur>(const Arguments&)>;

  Ref<IAppelProcedure> Find(TextView name, CXError* error) override {
    const auto body = bodies.find(std::u16string(name));
    // The call object gets its own copy of the function, so changing or erasing the entry later
    // does not affect calls already found.
    if (body != bodies.end()) return MakeRef<Procedure>(body->second);
    RaiseError(error, ErrorId::kInvalidValue, name);
    return nullptr;
  }

  std::map<std::u16string, Body> bodies;

 private:
  // One object serves as both the call and the receiver of its arguments. The receiver base is
  // private, so from outside it is reached through vpiGetVMPourParam, and it lives only as long as
  // the call does.
  class Procedure final : public IAppelProcedure, IRecepteurArguments {
   public:
    explicit Procedure(Body body) : body_(std::move(body)) {}

    IRecepteurArguments* vpiGetVMPourParam() override { return this; }
    bool Push(const CXValeur& argument, CXError*) override {
      arguments_.push_back(argument);
      return true;
    }
    bool Call(int argument_count, CXValeur& result, CXError* error) override {
      EXPECT_EQ(argument_count, std::ssize(arguments_));
      // Taking the arguments out leaves an empty list, so the same object can be called again with
      // a fresh set. Without this, a second call with one argument would find two and fail the
      // count check above.
      const auto answer = body_(std::exchange(arguments_, {}));
      // When the function gives no answer, the caller's result keeps its previous value.
      if (answer) result = *answer;
      return answer || RaiseError(error, ErrorId::kInvalidValue, u"failed");
    }

   private:
    Body body_;
    Arguments arguments_;
  };
};

// Names each element by its own text.
class ElementTexts final : public INomsDimensions {
 public:
  uint32_t Validate(TextView) override { return 1; }
  // Coordinates in the tests must therefore use the text given to the element by SetTexte.
  std::u16string NameOf(IElementAxeTCD& element) override { return element.pszGetTexte(); }
};

}  // namespace kz::cube_parts
