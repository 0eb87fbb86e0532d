/*
 * Reads and writes the properties of a placed picture through one table of rules, so that the
 * integer properties share their code and the image takes a branch of its own. A rule pairs a
 * getter and a setter with the range that a write accepts. ReadProperty and WriteProperty turn off
 * for the image before they consult the table, while ReadNumber and StoreNumber go straight to it.
 */
#include "wordproc/setters/picture_property.h"

#include <cstddef>

#include "docx/pictures/picture_operations.h"

namespace kz {
namespace {

using Picture = IPlacementImageDocx;

struct NumberRule {
  int32_t (*get)(const Picture&);
  void (*set)(Picture&, int32_t);
  int32_t lowest;
  int32_t highest;
};

// The member pointers are template arguments, so the lambdas capture nothing and convert to the
// plain function pointers of a rule.
template <auto kGet, auto kSet, class Value = int32_t>
constexpr NumberRule RuleFor(Value lowest, Value highest = INT32_MAX) {
  return {[](const Picture& picture) { return static_cast<int32_t>((picture.*kGet)()); },
          [](Picture& picture, int32_t number) { (picture.*kSet)(static_cast<Value>(number)); },
          static_cast<int32_t>(lowest), static_cast<int32_t>(highest)};
}

// By PictureProperty.
constexpr NumberRule kNumbers[] = {
    RuleFor<&Picture::nGetLargeur, &Picture::SetLargeur>(0),
    RuleFor<&Picture::nGetHauteur, &Picture::SetHauteur>(0),
    RuleFor<&Picture::nGetPositionHorizontale, &Picture::SetPositionHorizontale>(INT32_MIN),
    RuleFor<&Picture::nGetPositionVerticale, &Picture::SetPositionVerticale>(INT32_MIN),
    RuleFor<&Picture::nGetHabillage, &Picture::SetHabillage>(WrapMode::kInline, WrapMode::kInFrontOfText),
};

// The property must not be the image: its number, 5, is one past the last of the five rules.
const NumberRule& RuleOf(PictureProperty property) { return kNumbers[static_cast<size_t>(property)]; }

}  // namespace

int32_t ReadNumber(const Picture& picture, PictureProperty property) { return RuleOf(property).get(picture); }

void StoreNumber(Picture& picture, PictureProperty property, int32_t number) { RuleOf(property).set(picture, number); }

CXValeur ReadProperty(const Picture& picture, PictureProperty property) {
  if (property == PictureProperty::kImage) return CXValeur::Buffer(ImageOf(picture));
  return CXValeur(ReadNumber(picture, property));
}

CXValeur AsPropertyValue(PictureProperty property, CXValeur value) {
  if (property != PictureProperty::kImage) return CXValeur(value.nEnEntier());
  if (value.type() != ValueType::kBuffer) value.nConvertit(ValueType::kBuffer);
  return value;
}

bool WriteProperty(Picture& picture, PictureProperty property, const CXValeur& value) {
  if (property == PictureProperty::kImage) {
    CXChaineAnsi bytes;
    return value.nGetTampon(bytes) == kValueOk && bytes.view() != ImageOf(picture).view() && picture.SetImage(bytes);
  }
  const NumberRule& rule = RuleOf(property);
  const int32_t number = value.nEnEntier();
  // The range is tested before the setter casts the number to its own type. A width of -1 is
  // refused, while an offset of -1 passes, its lowest being INT32_MIN.
  if (number < rule.lowest || number > rule.highest || number == rule.get(picture)) return false;
  rule.set(picture, number);
  return true;
}

}  // namespace kz
