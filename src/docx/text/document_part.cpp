/*
 * Sets out what a document, its body and its background may hold, and completes the sections of a
 * body that is new or has just been read.
 */
#include "docx/text/document_part.h"

#include "docx/codecs/colors.h"
#include "docx/sections/section_mark.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

constexpr ChildRule kBackgroundChildren[] = {{"drawing", kDrawing}};
constexpr ChildRule kBodyChildren[] = {{"p", kP}, {"tbl", kTbl}, {"sectPr", kSectPr}};
constexpr ChildRule kDocumentChildren[] = {{"background", kBackground}, {"body", kBody}};

}  // namespace

Color CElementDocxBackground::Rgb() const { return Get(kLineColor.rgb); }
ChildRules CElementDocxBackground::ChildSchema() const { return kBackgroundChildren; }

ChildRules CElementDocxBody::ChildSchema() const { return kBodyChildren; }

void CElementDocxBody::vInitialiseDefaut() {
  AppendChild("p");
  CompleteSections(*this);
}

void CElementDocxBody::vFinLecture(CLecteurXmlDocx&) {
  // Null means that nothing had to be appended, so there is nothing to note and the file's own
  // properties are written as they stand.
  if (const CElementDocxSectPr* appended = CompleteSections(*this)) made_up_.Note(*appended);
}

void CElementDocxBody::FinishCopy(const CNoeudDocx& source, CXError&, IRappelCopieDocx*) {
  MarkSections(*this);
  // The source's record is about children of the source, so it is translated for this body rather
  // than assigned: the copy has children of its own.
  made_up_ = static_cast<const CElementDocxBody&>(source).made_up_.For(source, *this);
}

ChildRules CPartieDocxDocument::ChildSchema() const { return kDocumentChildren; }

void CPartieDocxDocument::vInitialiseDefaut() {
  AjouteEspaceNomsSiAbsent(XmlNamespace::kWml);
  AjouteEspaceNomsSiAbsent(XmlNamespace::kRelationships);
  AppendChild<CElementDocxBody>().vInitialiseDefaut();
}

}  // namespace kz
