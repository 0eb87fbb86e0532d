/*
 * Completes the run and paragraph halves of the document defaults, for a new document or at the
 * end of reading. What reading creates is passed to MadeUp, so that writing can tell it from what
 * the file held.
 */
#include "docx/styles/document_defaults.h"

#include "docx/properties/paragraph_properties.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

constexpr ChildRule kHalves[] = {{"rPrDefault", kRPrDefault}, {"pPrDefault", kPPrDefault}};
constexpr ChildRule kRunDefaults[] = {{"rPr", kRPr}};
constexpr ChildRule kParagraphDefaults[] = {{"pPr", kPPr}};

}  // namespace

ChildRules CElementDocxDocDefaults::ChildSchema() const { return kHalves; }

void CElementDocxDocDefaults::vInitialiseDefaut() {
  for (const ChildRule& half : kHalves) {
    if (!Child(half.name)) EnsureChild(half.name).vInitialiseDefaut();
  }
}

void CElementDocxDocDefaults::vFinLecture(CLecteurXmlDocx& reader) {
  OrderedElement::vFinLecture(reader);
  for (const ChildRule& half : kHalves) {
    if (Child(half.name)) continue;
    CElementDocx& made = EnsureChild(half.name);
    // The content goes in before the child is noted, because a noted child stays out of the file
    // only until it changes.
    made.vInitialiseDefaut();
    MadeUp(made);
  }
}

ChildRules CElementDocxRPrDefault::ChildSchema() const { return kRunDefaults; }

void CElementDocxRPrDefault::vInitialiseDefaut() { EnsureChild("rPr").vInitialiseDefaut(); }

void CElementDocxRPrDefault::vFinLecture(CLecteurXmlDocx&) {
  if (Child("rPr")) return;
  vInitialiseDefaut();
  MadeUp(*Child("rPr"));
}

ChildRules CElementDocxPPrDefault::ChildSchema() const { return kParagraphDefaults; }

// A new document gets paragraph defaults with content, but a pPr missing from a file is made up
// empty below, so reading adds no formatting that the file did not state.
void CElementDocxPPrDefault::vInitialiseDefaut() { EnsureChild<CElementDocxPPr>().DefautNouveauDocument(); }

void CElementDocxPPrDefault::vFinLecture(CLecteurXmlDocx&) {
  if (!Child("pPr")) MadeUp(EnsureChild<CElementDocxPPr>());
}

}  // namespace kz
