#pragma once

#include <cstdint>

#include "docx/properties/run_format.h"
#include "docx/text/character_data.h"
#include "docx/tree/element.h"
#include "foundation/text/string.h"

// A complex field is spread over runs: a begin mark, its instruction, a separate mark, its result and an end mark. A
// simple field is one element around its result.
namespace kz {

enum class FieldMarkType : uint32_t { kNone = 0, kBegin = 1, kSeparate = 2, kEnd = 3 };

// One mark of a complex field.
class ICaractereChampDocx {
 public:
  // A locked field is not refreshed.
  virtual bool IsLocked() const = 0;
  // Null outside a paragraph.
  virtual IParagrapheDocx* Paragraph() const = 0;
  virtual FieldMarkType Type() const = 0;
  virtual CElementDocx& Element() = 0;

 protected:
  ~ICaractereChampDocx() = default;
};

// A piece of the instruction of a complex field.
class IInstructionChampDocx {
 public:
  virtual CXChaine Instruction() const = 0;
  // The language tag of its run.
  virtual CXChaine Language() const = 0;
  virtual CElementDocx& Element() = 0;

 protected:
  ~IInstructionChampDocx() = default;
};

class IChampSimpleDocx {
 public:
  virtual bool IsLocked() const = 0;
  // Null outside a paragraph.
  virtual IParagrapheDocx* Paragraph() const = 0;
  virtual CXChaine Instruction() const = 0;
  // The language tag in force around the field.
  virtual CXChaine Language() const = 0;
  // Offers the runs of the result.
  virtual WalkStep VisitContent(IVisiteurNoeudsDocx& visitor) = 0;
  virtual CElementDocx& Element() = 0;

 protected:
  ~IChampSimpleDocx() = default;
};

class CElementDocxFldChar final : public TypedElement<ETypeNoeudDocx::kFldChar>, public ICaractereChampDocx {
 public:
  bool IsLocked() const override;
  IParagrapheDocx* Paragraph() const override;
  FieldMarkType Type() const override;
  void SetType(FieldMarkType type);
  CElementDocx& Element() override { return *this; }

  WalkStep vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) override { return visitor.OnFieldCharacter(*this); }
};

class CElementDocxInstrText final : public WithCharacterData<TypedElement<ETypeNoeudDocx::kInstrText>>,
                                    public IInstructionChampDocx,
                                    public RunFormatOf<CElementDocxInstrText> {
 public:
  CXChaine Instruction() const override { return Characters(); }
  CXChaine Language() const override { return vsGetLangue(); }
  CElementDocx& Element() override { return *this; }

  WalkStep vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) override { return visitor.OnFieldInstruction(*this); }
};

class CElementDocxFldSimple final : public TypedElement<ETypeNoeudDocx::kFldSimple, CElementDocxConteneur>,
                                    public IChampSimpleDocx,
                                    public RunFormatOf<CElementDocxFldSimple> {
 public:
  bool IsLocked() const override;
  IParagrapheDocx* Paragraph() const override;
  CXChaine Instruction() const override;
  CXChaine Language() const override { return vsGetLangue(); }
  WalkStep VisitContent(IVisiteurNoeudsDocx& visitor) override;
  CElementDocx& Element() override { return *this; }

  WalkStep vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) override;
  ChildRules ChildSchema() const override;
};

}  // namespace kz
