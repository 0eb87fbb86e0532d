#pragma once

#include <cstdint>

#include "component/object/object_base.h"
#include "component/types/drawing_objects.h"

// The VM's drawing types. They only hold their values.
namespace kz::host {

inline TypeHandle colour_type = nullptr;
inline TypeHandle line_type = nullptr;
inline TypeHandle corner_type = nullptr;
inline TypeHandle background_type = nullptr;

class RgbColour final : public VmObject<RgbColour, colour_type>, public ICouleurHote {
 public:
  uint32_t Rgb() const override { return rgb_; }
  void SetRgb(uint32_t rgb) override { rgb_ = rgb; }
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override;

 private:
  void CopyFrom(const RgbColour& other) { rgb_ = other.rgb_; }

  uint32_t rgb_ = 0;
};

// A part of a frame that sends its frame no notices, and so has no use for it.
template <class Part>
class UnownedPart : public Part {
 public:
  int Level() const override { return Part::kOwnedLevel - 1; }
  void AttachOwner(CCadre* /*frame*/) override {}
};

class BorderLine final : public VmObject<BorderLine, line_type>, public UnownedPart<ITraitHote> {
 public:
  void Reset() override;
  ICouleurHote* Colour() const override { return colour_.get(); }
  double Thickness() const override { return thickness_; }
  void SetThickness(double millimetres) override { thickness_ = millimetres; }
  int32_t Style() const override { return style_; }
  void SetStyle(int32_t style) override { style_ = style; }
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override;

 private:
  void CopyFrom(const BorderLine& other);

  Ref<RgbColour> colour_ = MakeRef<RgbColour>();
  double thickness_ = 0;
  int32_t style_ = kStyleSingle;
};

class FrameCorner final : public VmObject<FrameCorner, corner_type>, public UnownedPart<ICoinHote> {
 public:
  void Reset() override { first_ = second_ = 0; }
  double FirstReal() const override { return first_; }
  void SetFirstReal(double value) override { first_ = value; }
  double SecondReal() const override { return second_; }
  void SetSecondReal(double value) override { second_ = value; }
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override;

 private:
  void CopyFrom(const FrameCorner& other);

  double first_ = 0;
  double second_ = 0;
};

class Background final : public VmObject<Background, background_type>, public IFondHote {
 public:
  ICouleurHote* Colour() const override { return colour_.get(); }
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override;

 private:
  void CopyFrom(const Background& other) { colour_->SetRgb(other.colour_->Rgb()); }

  Ref<RgbColour> colour_ = MakeRef<RgbColour>();
};

}  // namespace kz::host
