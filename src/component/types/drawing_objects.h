#pragma once

#include <cstdint>

#include "component/object/object_interfaces.h"

// The objects of the host's drawing types, as far as the module uses them. The VM creates them by registration text.

namespace kz {

class CCadre;

class ICouleurHote : public virtual IValeurObjetVM {
 public:
  // Red is in the low byte.
  virtual uint32_t Rgb() const = 0;
  virtual void SetRgb(uint32_t rgb) = 0;
};

// What a frame is made of.
class IPartieCadreHote : public virtual IValeurObjetVM {
 public:
  // From this level on, a part wants to know its frame.
  static constexpr int kOwnedLevel = 2;

  virtual int Level() const = 0;
  // The frame is only lent, until it is replaced by null.
  virtual void AttachOwner(CCadre* frame) = 0;
  virtual void Reset() = 0;
};

// A border line: the type "Trait".
class ITraitHote : public IPartieCadreHote {
 public:
  // The styles that have a counterpart in a document. A line may hold any other number.
  static constexpr int32_t kStyleNil = -1;
  static constexpr int32_t kStyleNone = 0;
  static constexpr int32_t kStyleSingle = 1;
  static constexpr int32_t kStyleDashed = 2;
  static constexpr int32_t kStyleDotted = 3;
  static constexpr int32_t kStyleDotDash = 4;
  static constexpr int32_t kStyleThick = 5;
  static constexpr int32_t kStyleDouble = 7;

  // Lent; null when the line has none.
  virtual ICouleurHote* Colour() const = 0;
  // In millimetres.
  virtual double Thickness() const = 0;
  virtual void SetThickness(double millimetres) = 0;
  virtual int32_t Style() const = 0;
  virtual void SetStyle(int32_t style) = 0;
};

// A corner: the type "Coin".
class ICoinHote : public IPartieCadreHote {
 public:
  virtual double FirstReal() const = 0;
  virtual void SetFirstReal(double value) = 0;
  virtual double SecondReal() const = 0;
  virtual void SetSecondReal(double value) = 0;
};

// A background: the type "Fond".
class IFondHote : public virtual IValeurObjetVM {
 public:
  // Lent; null when the background has none.
  virtual ICouleurHote* Colour() const = 0;
};

}  // namespace kz
