/*
 * Implements colours, lines, corners and backgrounds as VM objects that the library can use
 * through its host interfaces. A line and a background each own one colour for life and copy
 * values into it, so two objects never share a colour. A line's setters and its reset all end in
 * Set, which notifies the attached frame once. Corners and backgrounds notify nobody.
 */
#pragma once

#include <cstdint>

#include "component/object/object_base.h"
#include "component/types/drawing_objects.h"

// The VM's drawing types. They hold their values, and a line tells its frame when one of them changes.
namespace kz::host {

// These handles are null until the types are registered. The classes below are bound to the
// variables themselves, so they see a handle that is assigned later.
inline TypeHandle colour_type = nullptr;
inline TypeHandle line_type = nullptr;
inline TypeHandle corner_type = nullptr;
inline TypeHandle background_type = nullptr;

class RgbColour final : public VmObject<RgbColour, colour_type>, public ICouleurHote {
 public:
  uint32_t Rgb() const override { return rgb_; }
  void SetRgb(uint32_t rgb) override;
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override;

 private:
  // BorderLine sets the frame of its colour, and writes the value without a separate notice.
  friend class BorderLine;

  // Copies the value only: the target stays with its own frame, which is notified through SetRgb.
  void CopyFrom(const RgbColour& other) { SetRgb(other.rgb_); }

  uint32_t rgb_ = 0;
  // The frame of the line that has this colour.
  CCadre* frame_ = nullptr;
};

class BorderLine final : public VmObject<BorderLine, line_type>, public ITraitHote {
 public:
  int Level() const override { return kOwnedLevel; }
  // The colour gets the frame as well, since a caller can change it through Colour() without
  // passing by the line. The pointer is not counted.
  void AttachOwner(CCadre* frame) override { frame_ = colour_->frame_ = frame; }
  void Reset() override { Set(0, 0, kStyleSingle); }
  ICouleurHote* Colour() const override { return colour_.get(); }
  double Thickness() const override { return thickness_; }
  // The other two values are passed back unchanged: SetThickness(0.5) on a line keeps its colour
  // and style.
  void SetThickness(double millimetres) override { Set(colour_->Rgb(), millimetres, style_); }
  int32_t Style() const override { return style_; }
  void SetStyle(int32_t style) override { Set(colour_->Rgb(), thickness_, style); }
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override;

 private:
  // Takes the other line's values but not its frame or its colour object.
  void CopyFrom(const BorderLine& other) { Set(other.colour_->Rgb(), other.thickness_, other.style_); }
  void Set(uint32_t rgb, double thickness, int32_t style);

  CCadre* frame_ = nullptr;
  Ref<RgbColour> colour_ = MakeRef<RgbColour>();
  double thickness_ = 0;
  int32_t style_ = kStyleSingle;
};

class FrameCorner final : public VmObject<FrameCorner, corner_type>, public ICoinHote {
 public:
  // It sends its frame no notices, and so has no use for it.
  int Level() const override { return kOwnedLevel - 1; }
  void AttachOwner(CCadre* /*frame*/) override {}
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
  // The colour object stays the same, so a pointer obtained from Colour() sees the new value.
  void CopyFrom(const Background& other) { colour_->SetRgb(other.colour_->Rgb()); }

  Ref<RgbColour> colour_ = MakeRef<RgbColour>();
};

}  // namespace kz::host
