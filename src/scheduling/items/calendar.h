/*
 * Holds a calendar's values in one Content block, so copying and resetting are single assignments
 * that cover the whole block. VM assignment enters through nAffecte, which leaves the copying to
 * CopieValeurVM by way of AssignWith. The setters store what they are given without checking it or
 * telling anyone.
 */
#pragma once

#include <cstdint>

#include "component/object/object_base.h"
#include "foundation/text/string.h"

namespace kz {

// The VM type Calendrier: four texts and a number that an item carries for the program. The module reads none of them.
class CCalendrier final : public VmObject<CCalendrier, ghTypeCalendrier> {
 public:
  // Number() answers this until SetNumber is called, and again after Reinitialise.
  static constexpr int32_t kNumberNotSet = static_cast<int32_t>(0xFBADC0DE);

  static Ref<CCalendrier> pclNouveau() { return MakeRef<CCalendrier>(); }
  void CopieValeurVM(const CCalendrier& source) { content_ = source.content_; }
  // Assigning {} builds a fresh Content, so number goes back to kNumberNotSet and not to 0.
  void Reinitialise() { content_ = {}; }
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override {
    return AssignWith<&CCalendrier::CopieValeurVM>(call, error, source);
  }

  const char16_t* Text1() const { return content_.text1.c_str(); }
  void SetText1(const CXChaine& text) { content_.text1 = text; }
  int32_t Number() const { return content_.number; }
  void SetNumber(int32_t number) { content_.number = number; }
  const char16_t* Text2() const { return content_.text2.c_str(); }
  void SetText2(const CXChaine& text) { content_.text2 = text; }
  const char16_t* Text3() const { return content_.text3.c_str(); }
  void SetText3(const CXChaine& text) { content_.text3 = text; }
  const char16_t* UID() const { return content_.uid.c_str(); }
  void SetUID(const CXChaine& text) { content_.uid = text; }

 private:
  // A field added here is copied and reset with the others; its initialiser must give the unset
  // state.
  struct Content {
    CXChaine text1;
    int32_t number = kNumberNotSet;
    CXChaine text2;
    CXChaine text3;
    CXChaine uid;
  };

  Content content_;
};

}  // namespace kz
