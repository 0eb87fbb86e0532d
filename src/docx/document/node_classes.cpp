// The class of every type of node. A type that is not listed is a plain element or part.

#include <array>
#include <memory>

#include "docx/codecs/one_value.h"
#include "docx/numbering/numbering_part.h"
#include "docx/package/content_types.h"
#include "docx/package/properties_parts.h"
#include "docx/package/raw_parts.h"
#include "docx/package/relationships.h"
#include "docx/pictures/attributes.h"
#include "docx/pictures/drawing.h"
#include "docx/pictures/graphic.h"
#include "docx/pictures/position.h"
#include "docx/pictures/vml_shape.h"
#include "docx/pictures/wrap.h"
#include "docx/properties/paragraph_borders.h"
#include "docx/properties/paragraph_properties.h"
#include "docx/properties/run_properties.h"
#include "docx/sections/header_footer.h"
#include "docx/sections/page_elements.h"
#include "docx/sections/section_mark.h"
#include "docx/sections/section_properties.h"
#include "docx/sections/settings.h"
#include "docx/styles/styles_part.h"
#include "docx/tables/table.h"
#include "docx/tables/table_properties.h"
#include "docx/text/document_part.h"
#include "docx/text/fields.h"
#include "docx/text/hyperlink.h"
#include "docx/text/paragraph.h"
#include "docx/text/run.h"
#include "docx/text/run_content.h"
#include "docx/theme/theme.h"
#include "docx/tree/element.h"
#include "docx/tree/text_element.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

// Ties a type of node to the function that makes it. Element fills create_element and Part fills
// create_part, never both. An entry with neither stands for a type without a class of its own,
// which the two functions at the end answer with the plain base class.
struct NodeClass {
  ETypeNoeudDocx type;
  OwnedElement (*create_element)(ETypeNoeudDocx) = nullptr;
  // A part is built for the package it belongs to, so its function takes the package, where an
  // element's takes only the type.
  Ref<CPartieDocx> (*create_part)(PackageDocx&) = nullptr;
};

// The key comes from T::kType, so a class cannot be listed under another type by mistake. T needs
// a default constructor, because nothing is passed to it.
template <class T>
constexpr NodeClass Element() {
  // The lambda captures nothing, which lets it convert to a plain function pointer and keeps the
  // entry constexpr. It ignores the type it is given, since T already fixes it.
  return {T::kType, [](ETypeNoeudDocx) -> OwnedElement { return std::make_unique<T>(); }};
}

template <class T>
constexpr NodeClass Part() {
  // The stated return type turns a Ref<T> into a Ref<CPartieDocx>; without it the lambda would not
  // match the pointer in NodeClass. The nullptr before it leaves create_element empty.
  return {T::kType, nullptr, [](PackageDocx& package) -> Ref<CPartieDocx> { return MakeRef<T>(package); }};
}

// To give a type its own class, include the header and add one line here. Forgetting the line
// breaks no build: nodes of that type are then made as plain CElementDocx or CPartieDocx, without
// the behavior of the class. The order and the groups are only for reading, because the table
// below is indexed by type. One class may serve elements of many names, as CElementDocxValeur does
// for jc and lvlJc.
constexpr NodeClass kClasses[] = {
    // tree, package
    Element<CElementDocxInconnu>(),
    Part<CPartieDocxContentTypes>(),
    Element<CElementDocxTypeContenu>(),
    Part<CPartieDocxRelationships>(),
    Element<CElementDocxRelationship>(),
    Part<CPartieDocxCoreProperties>(),
    Element<CElementDocxCreator>(),
    Part<CPartieDocxExtendedProperties>(),
    Part<CPartieDocxImage>(),
    Part<CPartieDocxBinaire>(),

    // theme
    Part<CPartieDocxTheme>(),
    Element<CElementDocxThemeElements>(),
    Element<CElementDocxFontScheme>(),
    Element<CElementDocxMajorFont>(),
    Element<CElementDocxMinorFont>(),
    Element<CElementDocxLatin>(),
    Element<CElementDocxEa>(),
    Element<CElementDocxCs>(),
    Element<CElementDocxFont>(),
    Element<CElementDocxClrScheme>(),
    Element<CElementDocxFmtScheme>(),
    Element<CElementDocxExtLst>(),

    // pictures
    Element<CElementDocxDrawing>(),
    Element<CElementDocxAnchor>(),
    Element<CElementDocxPositionH>(),
    Element<CElementDocxPositionV>(),
    Element<CElementDocxPositionValeurH>(),
    Element<CElementDocxPositionValeurV>(),
    Element<CElementDocxSimplePos>(),
    Element<CElementDocxExtent>(),
    Element<CElementDocxEffectExtent>(),
    Element<CElementDocxWrapNone>(),
    Element<CElementDocxWrapSquare>(),
    Element<CElementDocxWrapTight>(),
    Element<CElementDocxWrapThrough>(),
    Element<CElementDocxWrapTopAndBottom>(),
    Element<CElementDocxWrapPolygon>(),
    Element<CElementDocxStart>(),
    Element<CElementDocxLineTo>(),
    Element<CElementDocxDocPr>(),
    Element<CElementDocxCNvGraphicFramePr>(),
    Element<CElementDocxCNvPr>(),
    Element<CElementDocxCNvPicPr>(),
    Element<CElementDocxGraphic>(),
    Element<CElementDocxGraphicData>(),
    Element<CElementDocxPic>(),
    Element<CElementDocxNvPicPr>(),
    Element<CElementDocxBlipFill>(),
    Element<CElementDocxBlip>(),
    Element<CElementDocxStretch>(),
    Element<CElementDocxSrcRect>(),
    Element<CElementDocxTile>(),
    Element<CElementDocxFillRect>(),
    Element<CElementDocxSpPr>(),
    Element<CElementDocxXfrm>(),
    Element<CElementDocxOff>(),
    Element<CElementDocxExt>(),
    Element<CElementDocxPrstGeom>(),
    Element<CElementDocxPict>(),
    Element<CElementDocxObject>(),
    Element<CElementDocxVmlShape>(),
    Element<CElementDocxImagedata>(),
    Element<CElementDocxW10Wrap>(),

    // codecs, properties
    Element<CElementDocxValeur>(),
    Element<CElementDocxRPr>(),
    Element<CProxyProprieteRun>(),
    Element<CElementDocxPPr>(),
    Element<CProxyProprieteParagraphe>(),
    Element<CElementDocxCnfStyle>(),
    Element<CElementDocxNumPr>(),
    Element<CElementDocxPBdr>(),
    Element<CElementDocxBordure>(),
    Element<CElementDocxShd>(),
    Element<CElementDocxTabs>(),
    Element<CElementDocxTab>(),

    // styles
    Part<CPartieDocxStyles>(),
    Part<CPartieDocxFontTable>(),
    Element<CElementDocxDocDefaults>(),
    Element<CElementDocxRPrDefault>(),
    Element<CElementDocxPPrDefault>(),
    Element<CElementDocxStyle>(),

    // numbering
    Part<CPartieDocxNumbering>(),
    Element<CElementDocxNumPicBullet>(),
    Element<CElementDocxAbstractNum>(),
    Element<CElementDocxNum>(),
    Element<CElementDocxLvl>(),
    Element<CElementDocxLvlOverride>(),

    // sections
    Part<CPartieDocxHeader>(),
    Part<CPartieDocxFooter>(),
    Part<CPartieDocxSettings>(),
    Element<CElementDocxDefaultTabStop>(),
    Element<CElementDocxEvenAndOddHeaders>(),
    Element<CElementDocxSectPr>(),
    Element<CElementDocxType>(),
    Element<CElementDocxTitlePg>(),
    Element<CElementDocxMarqueSection>(),
    Element<CElementDocxPgSz>(),
    Element<CElementDocxPgMar>(),
    Element<CElementDocxPgBorders>(),
    Element<CElementDocxCols>(),
    Element<CElementDocxDocGrid>(),
    Element<CElementDocxHeaderReference>(),
    Element<CElementDocxFooterReference>(),

    // tables
    Element<CElementDocxTbl>(),
    Element<CElementDocxTr>(),
    Element<CElementDocxTc>(),
    Element<CElementDocxTblPr>(),
    Element<CElementDocxTblPrEx>(),
    Element<CElementDocxTblpPr>(),
    Element<CElementDocxTrPr>(),
    Element<CElementDocxTrHeight>(),
    Element<CElementDocxTcPr>(),
    Element<CElementDocxTblBorders>(),
    Element<CElementDocxTcBorders>(),
    Element<CElementDocxTblCellMar>(),
    Element<CElementDocxTcMar>(),
    Element<CElementDocxTblW>(),
    Element<CElementDocxTblCellSpacing>(),
    Element<CElementDocxTblInd>(),
    Element<CElementDocxWBefore>(),
    Element<CElementDocxWAfter>(),
    Element<CElementDocxTcW>(),
    Element<CElementDocxMargeCote>(),
    Element<CElementDocxTblGrid>(),

    // text
    Part<CPartieDocxDocument>(),
    Element<CElementDocxBackground>(),
    Element<CElementDocxBody>(),
    Element<CElementDocxP>(),
    Element<CElementDocxR>(),
    Element<CElementDocxHyperlink>(),
    Element<CElementDocxFldSimple>(),
    Element<CElementDocxFldChar>(),
    Element<CElementDocxInstrText>(),
    Element<CElementDocxT>(),
    Element<CElementDocxBr>(),
    Element<CElementDocxSym>(),
    Element<CElementDocxNoBreakHyphen>(),
    Element<CElementDocxSoftHyphen>(),
    Element<CElementDocxDayShort>(),
    Element<CElementDocxMonthShort>(),
    Element<CElementDocxYearShort>(),
    Element<CElementDocxDayLong>(),
    Element<CElementDocxMonthLong>(),
    Element<CElementDocxYearLong>(),
    Element<CElementDocxAnnotationRef>(),
    Element<CElementDocxFootnoteRef>(),
    Element<CElementDocxEndnoteRef>(),
    Element<CElementDocxSeparator>(),
    Element<CElementDocxContinuationSeparator>(),
    Element<CElementDocxPgNum>(),
    Element<CElementDocxCr>(),
    Element<CElementDocxTabRun>(),
    Element<CElementDocxPTab>(),
    Element<CElementDocxLastRenderedPageBreak>(),
};

// Turns the list into a table with one slot for each type, so that making a node costs one index
// and no search. The lambda runs at compile time. A listed type at or beyond kNodeTypeCount would
// index outside the array, which a constant expression does not allow, so it stops the build.
constexpr auto kClassByType = [] {
  // The braces clear every slot, so a type that is not listed keeps two null functions. Its type
  // field then holds the zero value and not its own type, so go by the index of a slot and not by
  // that field.
  std::array<NodeClass, kNodeTypeCount> classes{};
  // If two classes share a type, the later entry replaces the earlier without notice, so each type
  // should be listed once.
  for (const NodeClass& node_class : kClasses) classes[static_cast<size_t>(node_class.type)] = node_class;
  return classes;
}();

}  // namespace

OwnedElement CreateElement(ETypeNoeudDocx type) {
  // The index is not checked, so the type must be below kNodeTypeCount.
  const auto create = kClassByType[static_cast<size_t>(type)].create_element;
  // The plain class serves many types, so it must be told which one it stands for. A type listed
  // with Part has no create_element either: asked for here, it gives a plain element of that type
  // and not the part.
  return create ? create(type) : std::make_unique<CElementDocx>(type);
}

// The counterpart for parts, with the same precondition on the type. The result is counted, where
// CreateElement hands its caller sole ownership.
Ref<CPartieDocx> CreatePart(PackageDocx& package, ETypeNoeudDocx type) {
  const auto create = kClassByType[static_cast<size_t>(type)].create_part;
  // The plain part takes both the package and the type, while a listed class knows its type and
  // takes the package alone. A type listed with Element ends here too, as a plain part.
  return create ? create(package) : MakeRef<CPartieDocx>(package, type);
}

}  // namespace kz
