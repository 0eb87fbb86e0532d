#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "component/object/object_base.h"
#include "component/types/drawing_objects.h"

namespace kz {

// A new object of the type registered under the text; null without a VM or when it makes none.
Ref<IValeurObjetVM> pclCreeObjetHoteParTexte(const CXBlocParametres* call, std::string_view registration);

// The native object of the VM's type "Cadre": four borders and four corners, all objects of the host.
//
// Values 1 to 3 stand for those of the borders, and values 5 and 6 for those of the corners: a setter writes all four,
// and a getter answers a mixed value when they disagree. A frame that lacks one of the four keeps the value itself.
class CCadre : public VmObject<CCadre, ghTypeCadre> {
 public:
  enum class Side { kTop, kLeft, kBottom, kRight };
  static constexpr size_t kSideCount = 4;

  static constexpr uint32_t kMixedColour = 0xFBADC0DE;
  static constexpr double kMixedReal = -1.0;
  static constexpr int32_t kMixedStyle = -1;

  explicit CCadre(const CXBlocParametres* call);
  ~CCadre() override;

  // Called when the frame has changed. A derived frame records the change here.
  virtual void vModifie() {}

  // Lent; null when the host did not create it.
  ITraitHote* Border(Side side) const { return borders_[static_cast<size_t>(side)].get(); }
  ICoinHote* Corner(size_t index) const { return corners_[index].get(); }
  // Whether all four exist.
  bool bTraitsValides() const;
  bool bCoinsValides() const;

  // Goes back to the defaults, without notification.
  void Initialise();

  // The borders' colour, thickness in millimetres and line style. These setters call vModifie.
  uint32_t nGetValeur1() const;
  void SetValeur1(uint32_t colour);
  double dGetValeur2() const;
  void SetValeur2(double thickness);
  int32_t nGetValeur3() const;
  void SetValeur3(int32_t style);

  int32_t nGetValeur4() const { return values_.value4; }

  // The corners' two reals. These setters do not call vModifie.
  double dGetValeur5() const;
  void SetValeur5(double value);
  double dGetValeur6() const;
  void SetValeur6(double value);

  // Calls vModifie unless both frames have all their borders and all their corners.
  void CopieDe(const CCadre& other);
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override;

 private:
  struct Values {
    uint32_t colour = 0;
    double thickness = 0;
    int32_t style = ITraitHote::kStyleSingle;
    int32_t value4 = 15;
    double value5 = 0;
    double value6 = 0;
  };

  void _CreeTraitsEtCoins(const CXBlocParametres* call);

  Values values_;
  std::array<Ref<ITraitHote>, kSideCount> borders_;
  std::array<Ref<ICoinHote>, kSideCount> corners_;
};

}  // namespace kz
