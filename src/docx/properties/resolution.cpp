/*
 * Finds the element that states a property for a paragraph, run, table, row or cell, nearest
 * first. The paragraph and run walks ask the element's own properties, list levels, the chain of
 * styles and, where they apply, the document defaults, and stop at the first that a predicate
 * accepts. Functions that collect from the whole chain pass a predicate that refuses everything
 * and notes what it sees. Answers are the elements of the document themselves, so a change made
 * through one that belongs to a style reaches all that use the style.
 */
#include "docx/properties/resolution.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "docx/codecs/one_value.h"
#include "docx/package/package.h"
#include "docx/properties/own_properties.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

constexpr ChildValue kParagraphStyleId{"pStyle", kTextVal};
constexpr ChildValue kRunStyleId{"rStyle", kTextVal};
constexpr ChildValue kTableStyleId{"tblStyle", kTextVal};

// The styles of the document that holds a node. Without them, nothing is found.
class StyleSheet {
 public:
  explicit StyleSheet(const CNoeudDocx& node)
      : package_(node.Package()), styles_(package_ ? package_->Styles() : nullptr) {}

  CElementDocx* Find(std::string_view id) const { return styles_ ? styles_->FindStyle(id) : nullptr; }

  // The style that some properties name, or the default one when they name none.
  CElementDocx* NamedOrDefault(const CElementDocx* properties, const ChildValue<Utf8Codec>& id, StyleType type) const {
    // A name that leads to no style gives null here: the default style is for properties that name
    // none.
    if (const CElementDocx* name = id.In(properties)) return Find(name->Get(id.attribute));
    return styles_ ? styles_->FindDefaultStyle(type) : nullptr;
  }

  CElementDocx* BaseOf(const CElementDocx& style) const { return styles_ ? styles_->FindBaseStyle(style) : nullptr; }
  bool IsParagraphStyle(const CElementDocx& style) const {
    return styles_ && styles_->TypeOf(style) == StyleType::kParagraph;
  }

  // pPrDefault or rPrDefault.
  CElementDocx* Defaults(ETypeNoeudDocx type) const {
    const CElementDocx* defaults = styles_ ? package_->RegisteredPart(kStylesPart)->FirstChild(kDocDefaults) : nullptr;
    return defaults ? defaults->LastChild(type) : nullptr;
  }

 private:
  // Declared before styles_, whose initialiser reads it.
  const PackageDocx* package_;
  const IStyleDefinitions* styles_;
};

// A style, then those that it is based on. To notice a loop without keeping a list, it remembers one style, and moves
// that mark forward after 1, 2, 4... steps.
class StyleChain {
 public:
  StyleChain(const StyleSheet& sheet, const CElementDocx* first) : sheet_(sheet), first_(first) {}

  // Null at the end, or once every style of a loop has been answered.
  const CElementDocx* Next() {
    // The mark has to move, since a loop may begin after the first style. For A, B, C and back to
    // B, the mark is on A, then B, stays there for C, and stops the next step. A longer loop can
    // answer some styles twice before the mark stops it, so callers must allow for repeats.
    const CElementDocx* next = last_ ? sheet_.BaseOf(*last_) : first_;
    if (!next || next == mark_) return nullptr;
    if (std::has_single_bit(++steps_)) mark_ = next;
    return last_ = next;
  }
  // Kept after Next has answered null, which RunWalk::FromStyle counts on.
  const CElementDocx* Last() const { return last_; }

 private:
  const StyleSheet& sheet_;
  const CElementDocx* first_;
  const CElementDocx* last_ = nullptr;
  const CElementDocx* mark_ = nullptr;
  size_t steps_ = 0;
};

// The properties inside a style, a list level, the defaults or a pPr, which may be null.
template <class Properties>
Properties* PropertiesIn(const CNoeudDocx* holder) {
  return holder ? holder->LastChild<Properties>() : nullptr;
}

CElementDocx* LevelOf(const CElementDocxNumPr* reference) {
  return reference ? reference->pclGetNiveau(reference->vnGetNiveau()) : nullptr;
}

bool IsIndent(EProprieteParagrapheDocx property) {
  using enum EProprieteParagrapheDocx;
  return property == kLeftIndent || property == kRightIndent || property == kFirstLineIndent;
}

// Looks for one paragraph property. Each step answers the properties that state it, which `states` tells, or null.
template <class States>
class ParagraphWalk {
 public:
  ParagraphWalk(EProprieteParagrapheDocx property, States states) : property_(property), states_(std::move(states)) {}

  CElementDocxPPr* From(CNoeudDocx* start) const {
    // Starting at a pPr means starting at the paragraph, style or defaults around it. Any other
    // kind of element finds nothing.
    if (start && start->vnGetType() == kPPr) start = start->Parent();
    switch (start ? start->vnGetType() : kUnknown) {
      case kP: return FromParagraph(*static_cast<CElementDocx*>(start));
      case kStyle: return FromStyle(StyleSheet(*start), static_cast<CElementDocx*>(start));
      case kPPrDefault: return Try(PropertiesIn<CElementDocxPPr>(start));
      default: return nullptr;
    }
  }

 private:
  CElementDocxPPr* Try(CElementDocxPPr* properties) const {
    return properties && states_(*properties) ? properties : nullptr;
  }

  CElementDocxPPr* FromParagraph(CElementDocx& paragraph) const {
    // This code is the one that changes the document: a paragraph without a pPr gets one, so the
    // answer is not null. From a style it just finds the first pPr of the chain.
    if (property_ == EProprieteParagrapheDocx::kOwnProperties) return &EnsureParagraphProperties(paragraph);

    CElementDocxPPr* own = OwnParagraphProperties(paragraph);
    if (Try(own)) return own;
    // The list level that the paragraph names comes before its style, so an indent of 720 in the
    // level beats one of 0 in the style.
    if (const auto* reference = PropertiesIn<CElementDocxNumPr>(own)) {
      const CElementDocx* level = LevelOf(reference);
      if (auto* found = Try(PropertiesIn<CElementDocxPPr>(level))) return found;
      // A paragraph taken out of its list does not keep the indents of the list.
      if (!level && IsIndent(property_) && reference->CancelsNumbering()) return nullptr;
    }
    const StyleSheet sheet(paragraph);
    return FromStyle(sheet, sheet.NamedOrDefault(own, kParagraphStyleId, StyleType::kParagraph));
  }

  // A style's own properties come before the list level that it names, and both before the style
  // that it is based on. With no first style the defaults are asked at once.
  CElementDocxPPr* FromStyle(const StyleSheet& sheet, const CElementDocx* first) const {
    StyleChain chain(sheet, first);
    while (const CElementDocx* style = chain.Next()) {
      auto* properties = PropertiesIn<CElementDocxPPr>(style);
      if (Try(properties)) return properties;
      const CElementDocx* level = LevelOf(PropertiesIn<CElementDocxNumPr>(properties));
      if (auto* found = Try(PropertiesIn<CElementDocxPPr>(level))) return found;
    }
    return Try(PropertiesIn<CElementDocxPPr>(sheet.Defaults(kPPrDefault)));
  }

  EProprieteParagrapheDocx property_;
  States states_;
};

// Offers the run properties that apply to an element, nearest first, until `Accepts` takes some. Each step answers
// those, or null.
template <class Accepts>
class RunWalk {
 public:
  RunWalk(const CElementDocx& start, Accepts accepts) : start_(start), sheet_(start), accepts_(std::move(accepts)) {}

  CElementDocxRPr* Run() {
    // Climbs from the start to the paragraph or style that decides the rest. A run met on the way
    // is asked first, with its character style; a numPr, from which a list label starts, offers
    // the run properties of its level.
    for (const CNoeudDocx* node = &start_; node; node = node->Parent()) {
      switch (const ETypeNoeudDocx type = node->vnGetType()) {
        case kR:
          if (auto* found = FromRun(*node)) return found;
          break;
        case kNumPr:
          if (auto* found = TryIn(LevelOf(node->As<CElementDocxNumPr>()))) return found;
          break;
        case kP: return FromParagraph(*static_cast<const CElementDocx*>(node));
        case kStyle: return FromStyle(static_cast<const CElementDocx*>(node));
        case kRPrDefault: return TryIn(node);
        case kPPr:
        case kRPr:
        case kHyperlink:
        case kFldSimple: break;
        default:
          if (!IsRunContent(type)) return nullptr;
      }
    }
    return nullptr;
  }

 private:
  CElementDocxRPr* Try(CElementDocxRPr* properties) {
    return properties && accepts_(*properties) ? properties : nullptr;
  }
  CElementDocxRPr* TryIn(const CNoeudDocx* holder) { return Try(PropertiesIn<CElementDocxRPr>(holder)); }
  CElementDocxRPr* TryDefaults() { return TryIn(sheet_.Defaults(kRPrDefault)); }

  CElementDocxRPr* FromRun(const CNoeudDocx& run) {
    auto* own = run.FirstChild<CElementDocxRPr>();
    if (Try(own)) return own;
    const CElementDocx* id = kRunStyleId.In(own);
    // No default character style is sought: without an rStyle, the climb goes on to the paragraph.
    return id ? FromStyle(sheet_.Find(id->Get(kRunStyleId.attribute))) : nullptr;
  }

  CElementDocxRPr* FromParagraph(const CElementDocx& paragraph) {
    const CElementDocxPPr* properties = OwnParagraphProperties(paragraph);
    // The mark's formatting is also that of the list label, and never that of the text.
    if (start_.vnGetType() == kP || start_.vnGetType() == kNumPr) {
      if (auto* found = TryIn(properties)) return found;
    }
    const CElementDocx* style = sheet_.NamedOrDefault(properties, kParagraphStyleId, StyleType::kParagraph);
    // FromStyle without a style would answer null, so the defaults are asked directly.
    return style ? FromStyle(style) : TryDefaults();
  }

  // Character styles end without the defaults, which come after the paragraph's styles.
  CElementDocxRPr* FromStyle(const CElementDocx* first) {
    StyleChain chain(sheet_, first);
    while (const CElementDocx* style = chain.Next()) {
      if (auto* found = TryIn(style)) return found;
    }
    // The last style answered tells the kind of the whole chain; null sends a run's search on to
    // its paragraph.
    return chain.Last() && sheet_.IsParagraphStyle(*chain.Last()) ? TryDefaults() : nullptr;
  }

  const CElementDocx& start_;
  const StyleSheet sheet_;
  Accepts accepts_;
};

// The properties, when they have the child that `holders` gives for the code. They state any code without a child.
template <class Property>
CElementDocx* IfStating(CElementDocx* properties, Property property, std::span<const std::string_view> holders) {
  // Codes count from 1: for a cell, 2 gives index 1, tcBorders. Code 0 wraps round to the largest
  // size_t, past any table, so it is met by any properties that are there.
  const size_t index = static_cast<size_t>(property) - 1;
  return properties && (index >= holders.size() || properties->Child(holders[index])) ? properties : nullptr;
}

}  // namespace

CElementDocxPPr* WmlResolveProperty(CRequeteProprieteDocx<EProprieteParagrapheDocx> query) {
  const auto states = [&](const CElementDocxPPr& properties) { return properties.bAPropriete(query.code); };
  return ParagraphWalk(query.code, states).From(&query.start);
}

CElementDocxPPr* ResolveSpacing(SpacingPart part, CElementDocx& start) {
  const auto states = [part](const CElementDocxPPr& properties) { return properties.StatesSpacing(part); };
  // The code merely keeps the walk off its special cases for kOwnProperties and for indents; the
  // predicate does the choosing.
  return ParagraphWalk(EProprieteParagrapheDocx::kSpacing, states).From(&start);
}

// The lists are merged from the farthest to the nearest, so a nearer stop replaces one at the same
// position. With stops at 1000 and 2000 in the style, and a paragraph that clears 1000 and adds
// 3000, the entry for 1000 erases without adding, which leaves 2000 and 3000.
std::vector<const ITabulationDocx*> ResolveTabStops(CElementDocx& start) {
  // Nearest first.
  std::vector<const CElementDocxTabs*> lists;
  ParagraphWalk(EProprieteParagrapheDocx::kTabStops, [&](const CElementDocxPPr& properties) {
    if (const auto* tabs = properties.LastChild<CElementDocxTabs>()) lists.push_back(tabs);
    return false;
  }).From(&start);

  std::vector<const ITabulationDocx*> stops;
  for (auto list = lists.rbegin(); list != lists.rend(); ++list) {
    const int32_t count = (*list)->StopCount();
    for (int32_t index = 0; index < count; ++index) {
      const CElementDocxTab* tab = (*list)->Stop(index);
      const int32_t position = tab->vnGetPosition();
      std::erase_if(stops, [&](const ITabulationDocx* stop) { return stop->vnGetPosition() == position; });
      if (tab->vnGetGenre() != TabKind::kClear) stops.push_back(tab);
    }
  }
  std::ranges::stable_sort(stops, {}, &ITabulationDocx::vnGetPosition);
  return stops;
}

CElementDocxRPr* WmlResolveRunProperty(CRequeteProprieteDocx<EProprieteRunDocx> query) {
  return RunWalk(query.start, [&](const CElementDocxRPr& properties) { return properties.bAPropriete(query.code); })
      .Run();
}

std::array<const CElementDocxRPr*, kRunPropertyCount> ResolveAllRunProperties(CElementDocx& start) {
  std::array<const CElementDocxRPr*, kRunPropertyCount> sources{};
  RunWalk(start, [&](const CElementDocxRPr& properties) {
    const auto stated = properties.StatedProperties();
    for (size_t code = 0; code < kRunPropertyCount; ++code) {
      // Sources come nearest first, so the first one to state a code keeps it. A code that none
      // states stays null.
      if (stated[code] && !sources[code]) sources[code] = &properties;
    }
    return false;
  }).Run();
  return sources;
}

CElementDocx* WmlResolveTableProperty(CRequeteProprieteDocx<TableProperty> query) {
  constexpr std::string_view kHolders[] = {"tblBorders", "shd"};
  const StyleSheet sheet(query.start);
  const CElementDocx* first_style = query.start.vnGetType() == kStyle ? &query.start : nullptr;
  if (query.start.vnGetType() == kTbl) {
    CElementDocx* own = query.start.FirstChild(kTblPr);
    // A table without a tblPr answers null at once. Otherwise a tblPr without the child leads to
    // the table style, named or default, and those it is based on.
    if (!own || IfStating(own, query.code, kHolders)) return own;
    first_style = sheet.NamedOrDefault(own, kTableStyleId, StyleType::kTable);
  }
  StyleChain chain(sheet, first_style);
  while (const CElementDocx* style = chain.Next()) {
    if (auto* found = IfStating(style->LastChild(kTblPr), query.code, kHolders)) return found;
  }
  return nullptr;
}

// Rows and cells are asked for their own properties alone, without table styles.
CElementDocx* WmlResolveRowProperty(CRequeteProprieteDocx<RowProperty> query) {
  constexpr std::string_view kHolders[] = {"trHeight"};
  return query.start.vnGetType() == kTr ? IfStating(query.start.FirstChild(kTrPr), query.code, kHolders) : nullptr;
}

CElementDocx* WmlResolveCellProperty(CRequeteProprieteDocx<CellProperty> query) {
  constexpr std::string_view kHolders[] = {"tcW", "tcBorders", "shd"};
  return query.start.vnGetType() == kTc ? IfStating(query.start.FirstChild(kTcPr), query.code, kHolders) : nullptr;
}

}  // namespace kz
