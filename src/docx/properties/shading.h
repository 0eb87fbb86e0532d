#pragma once

#include "docx/codecs/colors.h"
#include "docx/properties/shading_patterns.h"

namespace kz {

// A background: a fill, and a pattern drawn over it in a colour.
class IOmbrageDocx {
 public:
  int vnGetCode() const { return 3; }
  virtual ShadingPattern vnGetMotif() const = 0;
  virtual Color vnGetCouleur() const = 0;
  virtual Color vnGetFond() const = 0;
  virtual void vSetFond(Color fill) = 0;
  virtual void vSetMotif(ShadingPattern pattern) = 0;
  virtual void vSetCouleur(Color color) = 0;

  void vCopieDe(const IOmbrageDocx& other);
  bool vbEgal(const IOmbrageDocx& other) const;

 protected:
  ~IOmbrageDocx() = default;
};

class CElementDocxShd final : public TypedElement<ETypeNoeudDocx::kShd, ColoredElement>, public IOmbrageDocx {
 public:
  ShadingPattern vnGetMotif() const override;
  Color vnGetCouleur() const override;
  Color vnGetFond() const override;
  void vSetFond(Color fill) override;
  void vSetMotif(ShadingPattern pattern) override;
  void vSetCouleur(Color color) override;

  // No pattern, and automatic colours.
  void vInitialiseDefaut() override;
};

}  // namespace kz
