#include "component/types/frame.h"

#include <algorithm>
#include <functional>

#include "component/object/vm_context.h"

namespace kz {
namespace {

template <class Part>
using Parts = std::array<Ref<Part>, CCadre::kSideCount>;

template <class Part>
bool AllExist(const Parts<Part>& parts) {
  return std::find(parts.begin(), parts.end(), Ref<Part>()) == parts.end();
}

template <class Part>
void SetOwner(const Ref<Part>& part, CCadre* frame) {
  if (part && part->Level() >= IPartieCadreHote::kOwnedLevel) part->AttachOwner(frame);
}

template <class Part>
void Create(Parts<Part>& parts, const CXBlocParametres* call, std::string_view registration, CCadre& frame) {
  for (Ref<Part>& part : parts) {
    part = RefCast<Part>(pclCreeObjetHoteParTexte(call, registration));
    SetOwner(part, &frame);
  }
}

// What the four parts agree on, else `mixed`; `own` when one of them is missing.
template <class Part, class Get, class T>
T CommonValue(const Parts<Part>& parts, Get get, T own, T mixed) {
  if (!AllExist(parts)) return own;
  const T first = std::invoke(get, *parts.front());
  const auto agrees = [&](const Ref<Part>& part) { return std::invoke(get, *part) == first; };
  return std::all_of(parts.begin() + 1, parts.end(), agrees) ? first : mixed;
}

// A frame does not want to hear from a part what it has itself asked of it.
template <class Part, class Change>
void ChangeQuietly(CCadre& frame, const Ref<Part>& part, Change change) {
  SetOwner(part, nullptr);
  change();
  SetOwner(part, &frame);
}

// Does nothing when one of the parts is missing.
template <class Part, class Operation, class... Arguments>
void ApplyToAll(CCadre& frame, const Parts<Part>& parts, Operation operation, Arguments... arguments) {
  if (!AllExist(parts)) return;
  for (const Ref<Part>& part : parts) ChangeQuietly(frame, part, [&] { std::invoke(operation, *part, arguments...); });
}

template <class Part>
void AssignEach(CCadre& frame, const Parts<Part>& targets, const Parts<Part>& sources) {
  for (size_t i = 0; i < targets.size(); ++i) {
    ChangeQuietly(frame, targets[i], [&] { targets[i]->nAffecte(nullptr, nullptr, *sources[i]); });
  }
}

uint32_t ColourOf(const ITraitHote& border) { return border.Colour() ? border.Colour()->Rgb() : CCadre::kMixedColour; }

void SetColourOf(ITraitHote& border, uint32_t colour) {
  if (border.Colour()) border.Colour()->SetRgb(colour);
}

}  // namespace

Ref<IValeurObjetVM> pclCreeObjetHoteParTexte(const CXBlocParametres* call, std::string_view registration) {
  IContexteProprieteVM* const vm = VmOf(call);
  return vm ? vm->CreateObjectByText(registration, nullptr) : nullptr;
}

CCadre::CCadre(const CXBlocParametres* call) {
  _CreeTraitsEtCoins(call);
  Initialise();
}

// A program may hold a border or a corner for longer than its frame.
CCadre::~CCadre() {
  for (const auto& border : borders_) SetOwner(border, nullptr);
  for (const auto& corner : corners_) SetOwner(corner, nullptr);
}

void CCadre::_CreeTraitsEtCoins(const CXBlocParametres* call) {
  Create(borders_, call, registration::kTrait, *this);
  Create(corners_, call, registration::kCoin, *this);
}

bool CCadre::bTraitsValides() const { return AllExist(borders_); }
bool CCadre::bCoinsValides() const { return AllExist(corners_); }

void CCadre::Initialise() {
  values_ = {};
  ApplyToAll(*this, borders_, &ITraitHote::Reset);
  ApplyToAll(*this, corners_, &ICoinHote::Reset);
}

uint32_t CCadre::nGetValeur1() const { return CommonValue(borders_, ColourOf, values_.colour, kMixedColour); }

void CCadre::SetValeur1(uint32_t colour) {
  values_.colour = colour;
  if (colour != kMixedColour) ApplyToAll(*this, borders_, SetColourOf, colour);
  vModifie();
}

double CCadre::dGetValeur2() const {
  return CommonValue(borders_, &ITraitHote::Thickness, values_.thickness, kMixedReal);
}

void CCadre::SetValeur2(double thickness) {
  values_.thickness = thickness;
  ApplyToAll(*this, borders_, &ITraitHote::SetThickness, thickness);
  vModifie();
}

int32_t CCadre::nGetValeur3() const { return CommonValue(borders_, &ITraitHote::Style, values_.style, kMixedStyle); }

void CCadre::SetValeur3(int32_t style) {
  values_.style = style;
  ApplyToAll(*this, borders_, &ITraitHote::SetStyle, style);
  vModifie();
}

double CCadre::dGetValeur5() const { return CommonValue(corners_, &ICoinHote::FirstReal, values_.value5, kMixedReal); }

void CCadre::SetValeur5(double value) {
  values_.value5 = value;
  ApplyToAll(*this, corners_, &ICoinHote::SetFirstReal, value);
}

double CCadre::dGetValeur6() const { return CommonValue(corners_, &ICoinHote::SecondReal, values_.value6, kMixedReal); }

void CCadre::SetValeur6(double value) {
  values_.value6 = value;
  ApplyToAll(*this, corners_, &ICoinHote::SetSecondReal, value);
}

void CCadre::CopieDe(const CCadre& other) {
  const bool both_have_borders = bTraitsValides() && other.bTraitsValides();
  const bool both_have_corners = bCoinsValides() && other.bCoinsValides();
  // A stored value that a getter no longer reads would be lost, so only frames that have everything in common copy
  // field by field.
  if (both_have_borders && both_have_corners) {
    values_ = other.values_;
  } else {
    SetValeur1(other.nGetValeur1());
    SetValeur2(other.dGetValeur2());
    SetValeur3(other.nGetValeur3());
    values_.value4 = other.values_.value4;
    vModifie();
    SetValeur5(other.dGetValeur5());
    SetValeur6(other.dGetValeur6());
  }
  if (both_have_borders) AssignEach(*this, borders_, other.borders_);
  if (both_have_corners) AssignEach(*this, corners_, other.corners_);
}

CXObjetBase* CCadre::nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) {
  return AssignWith<&CCadre::CopieDe>(call, error, source);
}

}  // namespace kz
