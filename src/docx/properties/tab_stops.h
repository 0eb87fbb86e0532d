#pragma once

#include <cstdint>

#include "docx/properties/paragraph_enumerations.h"
#include "docx/tree/element.h"

namespace kz {

// A tab stop: its kind, what fills the space before it, and its position in micrometres.
class ITabulationDocx {
 public:
  int vnGetCode() const { return 1; }
  virtual TabKind vnGetGenre() const = 0;
  virtual void vSetGenre(TabKind kind) = 0;
  virtual TabLeader vnGetRemplissage() const = 0;
  virtual void vSetRemplissage(TabLeader leader) = 0;
  virtual int32_t vnGetPosition() const = 0;
  virtual void vSetPosition(int32_t position) = 0;

  // The element behind the stop.
  virtual CElementDocx& Element() = 0;

 protected:
  ~ITabulationDocx() = default;
};

class CElementDocxTab final : public TypedElement<ETypeNoeudDocx::kTab>, public ITabulationDocx {
 public:
  TabKind vnGetGenre() const override;
  void vSetGenre(TabKind kind) override;
  TabLeader vnGetRemplissage() const override;
  void vSetRemplissage(TabLeader leader) override;
  int32_t vnGetPosition() const override;
  void vSetPosition(int32_t position) override;
  CElementDocx& Element() override { return *this; }

  void vFinLecture(CLecteurXmlDocx& reader) override;
};

// The tab stops of a paragraph, in the order of the file.
class CElementDocxTabs final : public TypedElement<ETypeNoeudDocx::kTabs> {
 public:
  int32_t StopCount() const;
  // Null outside the list.
  CElementDocxTab* Stop(int32_t index) const;

  ChildRules ChildSchema() const override;
};

}  // namespace kz
