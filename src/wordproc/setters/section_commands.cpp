/*
 * Turns writes of page setup into commands of the document's history. A Change function refuses
 * unwanted negative lengths, then Run checks the target under the lock and hands the history a
 * SectionCommand. When applied, the command builds a new target from its anchor, saves the
 * elements that the write may touch, writes, and tells the display listeners. The saved elements,
 * and not the records that the target returns, are what an undo restores.
 */
#include "wordproc/setters/section_commands.h"

#include <vector>

#include "docx/sections/section_properties.h"
#include "docx/tree/snapshot.h"
#include "wordproc/setters/property_command.h"

namespace kz {
namespace {

// The cast is unchecked: a page setup that comes here must be an IGeometrieSectionDocx.
CElementDocx& ElementOf(IPageSetup& section) { return static_cast<IGeometrieSectionDocx&>(section).Element(); }

// A negative length that came from a file must not keep the others from changing.
bool TurnsNegative(int32_t current, int32_t wanted) { return wanted < 0 && wanted != current; }

// Any write of a section target, which must have a section.
class CCommandeProprieteSection : public CCommandePropriete {
 protected:
  // Dereferences the document and the section, so Run tests both first. The scope is read off the
  // target's dynamic type, because the target itself is not kept.
  explicit CCommandeProprieteSection(const CCibleSection& target)
      : document_(*DocumentOf(target)),
        section_(*document_.piGetModele(), ElementOf(*target.section())),
        scope_(dynamic_cast<const CCibleSectionAnnulable*>(&target) ? SectionScope::kAll : SectionScope::kOne) {}

  // False when it changed nothing.
  virtual bool Write(CCibleSection& target) const = 0;

 private:
  Ref<IAnnulation> vpiApplique() final {
    // Looked up at each application, since the section may have been made anew between an undo and
    // a redo. If the anchor finds nothing, the target has no section and the command changes
    // nothing.
    const Ref<CCibleSection> target = MakeSectionTarget(&document_, section_.Find(*document_.piGetModele()), scope_);
    if (!target->section()) return nullptr;

    const auto notify = [&display = document_.pclGetObservateurs().display] { display.Notifie(); };
    auto undo = MakeRef<CGroupeAnnulation>();
    undo->Ajoute(UndoWith(notify));
    // The target's own records point at their sections, which an edit that is not recorded may destroy.
    for (IPageSetup* each :
         scope_ == SectionScope::kAll ? document_.CollectSections() : std::vector{target->section()}) {
      // Must come before the write, to hold the old state. With kAll, the sections are saved one
      // by one.
      undo->Ajoute(SaveChildren(ElementOf(*each), {"type", "pgSz", "pgMar"}));
    }
    // Without a change the group is dropped, and the listeners hear nothing.
    if (!Write(*target)) return nullptr;
    notify();
    return undo;
  }

  IContexteDocument& document_;
  ElementAnchor section_;
  const SectionScope scope_;
};

template <class Value, auto kWrite>
class SectionCommand final : public CCommandeProprieteSection {
 public:
  SectionCommand(const CCibleSection& target, const Value& value) : CCommandeProprieteSection(target), value_(value) {}

  static bool Run(const CCibleSection& target, const Value& value) {
    IContexteDocument* document = DocumentOf(target);
    const CVerrouDocument lock(document);
    return document && target.section() && document->History().Run<SectionCommand>(target, value);
  }

 private:
  // The record only tells whether something changed. It is then dropped.
  bool Write(CCibleSection& target) const override { return (target.*kWrite)(value_) != nullptr; }

  const Value value_;
};

using CCommandeSectionOrientation = SectionCommand<PageOrientation, &CCibleSection::pclFixeOrientation>;
using CCommandeSectionTaille = SectionCommand<OneLength<Size>, &CCibleSection::pclFixeDimension>;
using CCommandeSectionMarges = SectionCommand<OneLength<Edges>, &CCibleSection::pclFixeMarge>;
using CCommandeSectionTypeSaut = SectionCommand<SectionBreak, &CCibleSection::pclFixeTypeSaut>;

}  // namespace

Ref<CCibleSection> MakeSectionTarget(IContexteDocument* document, CElementDocx* section, SectionScope scope) {
  const NodeHandle<CElementDocxSectPr> handle = document && section ? section->As<CElementDocxSectPr>() : nullptr;
  // The finder holds a handle and asks it anew at each call, so it does not hand out a section
  // that has left the tree.
  const CCibleSection::SectionFinder find = [handle] { return handle.InTree(); };
  if (scope == SectionScope::kAll) return MakeRef<CCibleSectionAnnulable>(document, find);
  return MakeRef<CCibleSection>(document, find);
}

bool ChangeOrientation(const CCibleSection& target, PageOrientation orientation) {
  return CCommandeSectionOrientation::Run(target, orientation);
}

bool ChangePageDimension(const CCibleSection& target, int32_t Size::*side, int32_t length) {
  // Held from the reading of the present length to the end of the write. Run locks again inside
  // it, so the lock must allow nesting.
  const CVerrouDocument lock(DocumentOf(target));
  return !TurnsNegative(target.GetTaille().*side, length) && CCommandeSectionTaille::Run(target, {side, length});
}

bool ChangeMargin(const CCibleSection& target, int32_t Edges::*side, int32_t length) {
  const CVerrouDocument lock(DocumentOf(target));
  const bool may_be_negative = side == &Edges::top || side == &Edges::bottom;
  // With a stored left margin of -200, a wanted -300 is refused, while -200 and 0 go on to the
  // command.
  return (may_be_negative || !TurnsNegative(target.GetMarges().*side, length)) &&
         CCommandeSectionMarges::Run(target, {side, length});
}

bool ChangeSectionBreak(const CCibleSection& target, SectionBreak kind) {
  return CCommandeSectionTypeSaut::Run(target, kind);
}

}  // namespace kz
