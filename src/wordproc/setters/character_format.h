#pragma once

#include <cstdint>

#include "docx/properties/run_format.h"
#include "foundation/core/ref.h"

namespace kz {

// A copy of the character format of some text, which stands alone. Its setters store what they are given: bold and
// the other switches keep any integer that the language gives them, and read as set when it is not 0.
class CFormatCaractere final : public Counted, public IFormatRunDocx {
 public:
  explicit CFormatCaractere(const IFormatRunDocx& source) : values_(ValuesOf(source)) {}

  // The switches as they were given.
  int32_t nGetGras() const { return values_.bold; }
  void SetGras(int32_t value) { values_.bold = value; }
  int32_t nGetItalique() const { return values_.italic; }
  void SetItalique(int32_t value) { values_.italic = value; }
  int32_t nGetBarre() const { return values_.strike; }
  void SetBarre(int32_t value) { values_.strike = value; }

  CXChaine vsGetPolice() const override { return values_.font; }
  void vSetPolice(const CXChaine& name) override { values_.font = name; }
  double vdGetTaille() const override { return values_.points; }
  void vSetTaille(double points) override { values_.points = points; }
  bool vbGetGras() const override { return values_.bold != 0; }
  void vSetGras(bool on) override { values_.bold = on; }
  bool vbGetItalique() const override { return values_.italic != 0; }
  void vSetItalique(bool on) override { values_.italic = on; }
  bool vbGetMajuscules() const override { return values_.capitals != 0; }
  void vSetMajuscules(bool on) override { values_.capitals = on; }
  bool vbGetPetitesMajuscules() const override { return values_.small_capitals != 0; }
  void vSetPetitesMajuscules(bool on) override { values_.small_capitals = on; }
  UnderlineStyle vnGetSoulignement() const override { return values_.underline; }
  void vSetSoulignement(UnderlineStyle style) override { values_.underline = style; }
  Color vnGetCouleurSoulignement() const override { return values_.underline_color; }
  void vSetCouleurSoulignement(Color color) override { values_.underline_color = color; }
  Color vnGetCouleur() const override { return values_.color; }
  void vSetCouleur(Color color) override { values_.color = color; }
  Color vnGetSurlignage() const override { return values_.highlight; }
  void vSetSurlignage(Color color) override { values_.highlight = color; }
  VerticalPosition vnGetPositionVerticale() const override { return values_.position; }
  void vSetPositionVerticale(VerticalPosition position) override { values_.position = position; }
  bool vbGetBarre() const override { return values_.strike != 0; }
  void vSetBarre(bool on) override { values_.strike = on; }
  CXChaine vsGetLangue() const override { return values_.language; }
  void vCopieFormat(const IFormatRunDocx& source) override { values_ = ValuesOf(source); }
  bool vbFormatEgal(const IFormatRunDocx& other) const override { return values_ == ValuesOf(other); }
  const IOmbrageDocx* vpiGetOmbrage() const override { return nullptr; }
  CElementDocx* vpclGetElement() const override { return nullptr; }

 private:
  struct Values {
    CXChaine font;
    double points;
    int32_t bold, italic, strike, capitals, small_capitals;
    UnderlineStyle underline;
    Color underline_color, color, highlight;
    VerticalPosition position;
    CXChaine language;

    bool operator==(const Values&) const = default;
  };

  // Another snapshot gives its switches as they were given.
  static Values ValuesOf(const IFormatRunDocx& format) {
    if (const auto* snapshot = dynamic_cast<const CFormatCaractere*>(&format)) return snapshot->values_;
    return {format.vsGetPolice(),
            format.vdGetTaille(),
            format.vbGetGras(),
            format.vbGetItalique(),
            format.vbGetBarre(),
            format.vbGetMajuscules(),
            format.vbGetPetitesMajuscules(),
            format.vnGetSoulignement(),
            format.vnGetCouleurSoulignement(),
            format.vnGetCouleur(),
            format.vnGetSurlignage(),
            format.vnGetPositionVerticale(),
            format.vsGetLangue()};
  }

  Values values_;
};

}  // namespace kz
