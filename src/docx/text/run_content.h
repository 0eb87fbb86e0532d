#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "docx/properties/paragraph_enumerations.h"
#include "docx/properties/run_format.h"
#include "docx/text/character_data.h"
#include "docx/tree/element.h"
#include "foundation/text/string.h"

namespace kz {

class CEditionTexteDocx;

enum class RunContentKind : uint32_t {
  kText = 0,
  kBreak = 1,
  kNoBreakHyphen = 2,
  kSoftHyphen = 3,
  kDayShort = 4,
  kMonthShort = 5,
  kYearShort = 6,
  kDayLong = 7,
  kMonthLong = 8,
  kYearLong = 9,
  kAnnotationReference = 10,
  kFootnoteReference = 11,
  kEndnoteReference = 12,
  kSeparator = 13,
  kContinuationSeparator = 14,
  kPageNumber = 15,
  kCarriageReturn = 16,
  kTab = 17,
  kLastRenderedPageBreak = 18,
  kSymbol = 19,
};

enum class BreakType : uint32_t { kPage = 0, kColumn = 1, kTextWrapping = 2 };

// The floating objects that the line after a break goes below.
enum class BreakClear : uint32_t { kNone = 0, kLeft = 1, kRight = 2, kAll = 3 };

// One item of a run that is neither a picture nor a piece of a field. What belongs to another kind reads as empty.
class IContenuRunDocx : public IParagraphItem {
 public:
  IContenuRunDocx* vpiGetContenuRun() final { return this; }

  virtual RunContentKind vnGetGenre() const = 0;
  virtual CXChaine vGetTexte() const { return {}; }
  // The same text without a copy, valid until it is edited.
  virtual std::u16string_view Text() const { return {}; }
  virtual BreakType vnGetTypeSaut() const { return BreakType::kTextWrapping; }
  virtual BreakClear Clear() const { return BreakClear::kNone; }
  // The format of the item's run; never null.
  virtual IFormatRunDocx* vpiGetFormatRun() = 0;
  // The edits of a text; nothing for any other kind. It is defined with them.
  std::optional<CEditionTexteDocx> vpclGetEdition();
  // A symbol's character, as its font numbers it, and that font.
  virtual char16_t SymbolCharacter() const { return 0; }
  virtual CXChaine SymbolFont() const { return {}; }
  // Where a tab goes when it ignores the stops of its paragraph; nothing for an ordinary tab and any other kind.
  virtual std::optional<SPositionTabulation> PositionedTab() const { return std::nullopt; }

 protected:
  ~IContenuRunDocx() = default;
};

// Run content of any kind, and the whole class of the kinds that hold nothing: tabs, hyphens, markers.
class CElementDocxContenuRun : public CElementDocx, public IContenuRunDocx, public RunFormatOf<CElementDocxContenuRun> {
 public:
  using CElementDocx::CElementDocx;

  RunContentKind vnGetGenre() const final;
  IFormatRunDocx* vpiGetFormatRun() final { return this; }
  CElementDocx& Element() final { return *this; }

  IParagraphItem* vpiGetInterface() final { return this; }
  WalkStep vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) final { return visitor.OnRunContent(*this); }
};

class CElementDocxT final : public WithCharacterData<TypedElement<ETypeNoeudDocx::kT, CElementDocxContenuRun>> {
 public:
  CXChaine vGetTexte() const override { return Characters(); }
  std::u16string_view Text() const override { return CharacterView(); }
};

class CElementDocxBr final : public TypedElement<ETypeNoeudDocx::kBr, CElementDocxContenuRun> {
 public:
  BreakType vnGetTypeSaut() const override;
  void SetType(BreakType type);
  BreakClear Clear() const override;
};

class CElementDocxSym final : public TypedElement<ETypeNoeudDocx::kSym, CElementDocxContenuRun> {
 public:
  char16_t SymbolCharacter() const override;
  CXChaine SymbolFont() const override;
};

// Counts, reads and edits as a tab.
class CElementDocxPTab final : public TypedElement<ETypeNoeudDocx::kPTab, CElementDocxContenuRun> {
 public:
  std::optional<SPositionTabulation> PositionedTab() const override;
};

using CElementDocxNoBreakHyphen = TypedElement<ETypeNoeudDocx::kNoBreakHyphen, CElementDocxContenuRun>;
using CElementDocxSoftHyphen = TypedElement<ETypeNoeudDocx::kSoftHyphen, CElementDocxContenuRun>;
using CElementDocxDayShort = TypedElement<ETypeNoeudDocx::kDayShort, CElementDocxContenuRun>;
using CElementDocxMonthShort = TypedElement<ETypeNoeudDocx::kMonthShort, CElementDocxContenuRun>;
using CElementDocxYearShort = TypedElement<ETypeNoeudDocx::kYearShort, CElementDocxContenuRun>;
using CElementDocxDayLong = TypedElement<ETypeNoeudDocx::kDayLong, CElementDocxContenuRun>;
using CElementDocxMonthLong = TypedElement<ETypeNoeudDocx::kMonthLong, CElementDocxContenuRun>;
using CElementDocxYearLong = TypedElement<ETypeNoeudDocx::kYearLong, CElementDocxContenuRun>;
using CElementDocxAnnotationRef = TypedElement<ETypeNoeudDocx::kAnnotationRef, CElementDocxContenuRun>;
using CElementDocxFootnoteRef = TypedElement<ETypeNoeudDocx::kFootnoteRef, CElementDocxContenuRun>;
using CElementDocxEndnoteRef = TypedElement<ETypeNoeudDocx::kEndnoteRef, CElementDocxContenuRun>;
using CElementDocxSeparator = TypedElement<ETypeNoeudDocx::kSeparator, CElementDocxContenuRun>;
using CElementDocxContinuationSeparator = TypedElement<ETypeNoeudDocx::kContinuationSeparator, CElementDocxContenuRun>;
using CElementDocxPgNum = TypedElement<ETypeNoeudDocx::kPgNum, CElementDocxContenuRun>;
using CElementDocxCr = TypedElement<ETypeNoeudDocx::kCr, CElementDocxContenuRun>;
using CElementDocxTabRun = TypedElement<ETypeNoeudDocx::kTabRun, CElementDocxContenuRun>;
using CElementDocxLastRenderedPageBreak = TypedElement<ETypeNoeudDocx::kLastRenderedPageBreak, CElementDocxContenuRun>;

}  // namespace kz
