#pragma once

#include <cstddef>
#include <cstdint>

#include "docx/tree/names.h"

namespace kz {

// What a node of the tree is: first the parts of a package, then the elements, named after their tags.
enum class ETypeNoeudDocx : uint8_t {
  kExtendedPropertiesPart = 0,
  kCorePropertiesPart = 1,
  kContentTypesPart = 2,
  kRelationshipsPart = 3,
  kDocumentPart = 4,
  kFontTablePart = 5,
  kStylesPart = 6,
  kSettingsPart = 7,
  kThemePart = 8,
  kHeaderPart = 9,
  kFooterPart = 10,
  kImagePart = 11,
  kNumberingPart = 12,
  kBinaryPart = 13,

  kRelationship = 14,
  kContentTypeEntry = 15,  // Override or Default.
  kBackground = 16,
  kBody = 17,
  kP = 18,
  kPPr = 19,
  kHyperlink = 20,
  kR = 21,
  kT = 22,
  kBr = 23,
  kInstrText = 24,
  kSym = 25,
  kNoBreakHyphen = 26,
  kSoftHyphen = 27,
  kDayShort = 28,
  kMonthShort = 29,
  kYearShort = 30,
  kDayLong = 31,
  kMonthLong = 32,
  kYearLong = 33,
  kAnnotationRef = 34,
  kFootnoteRef = 35,
  kEndnoteRef = 36,
  kSeparator = 37,
  kContinuationSeparator = 38,
  kPgNum = 39,
  kCr = 40,
  kTabRun = 41,  // A tab character.
  kLastRenderedPageBreak = 42,
  kTbl = 43,
  kTblPr = 44,
  kTblW = 45,
  kTblCellSpacing = 46,
  kTblInd = 47,
  kTblBorders = 48,
  kTblCellMar = 49,
  kMarginSide = 50,  // A side of tblCellMar or tcMar.
  kTblpPr = 51,
  kTblGrid = 52,
  kTr = 53,
  kTblPrEx = 54,
  kTrPr = 55,
  kWBefore = 56,
  kWAfter = 57,
  kTrHeight = 58,
  kTc = 59,
  kTcPr = 60,
  kTcW = 61,
  kTcBorders = 62,
  kTcMar = 63,
  kSectPr = 64,
  kSectionMark = 65,  // In memory only.
  kPgSz = 66,
  kPgMar = 67,
  kPgBorders = 68,
  kHeaderReference = 69,
  kFooterReference = 70,
  kTitlePg = 71,
  kDocDefaults = 72,
  kRPrDefault = 73,
  kPPrDefault = 74,
  kStyle = 75,
  kRPr = 76,
  kRunProperty = 77,        // A child of rPr with several attributes.
  kParagraphProperty = 78,  // framePr, spacing or ind.
  kNumPr = 79,
  kPBdr = 80,
  kBorder = 81,  // Any side of any border.
  kShd = 82,
  kCnfStyle = 83,
  kTabs = 84,
  kTab = 85,  // A tab stop.
  kDefaultTabStop = 86,
  kEvenAndOddHeaders = 87,
  kDrawing = 88,
  kPTab = 89,    // A tab that goes to a place of its own.
  kAnchor = 90,  // inline or anchor.
  kExtent = 91,
  kEffectExtent = 92,
  kDocPr = 93,
  kCNvGraphicFramePr = 94,
  kSimplePos = 95,
  kPositionValueV = 96,  // align or posOffset.
  kPositionV = 97,
  kPositionValueH = 98,  // align or posOffset.
  kPositionH = 99,
  kWrapNone = 100,
  kWrapSquare = 101,
  kWrapTight = 102,
  kWrapThrough = 103,
  kWrapTopAndBottom = 104,
  kWrapPolygon = 105,
  kStart = 106,
  kLineTo = 107,
  kGraphic = 108,
  kGraphicData = 109,
  kPic = 110,
  kNvPicPr = 111,
  kCNvPicPr = 112,
  kCNvPr = 113,
  kBlipFill = 114,
  kSpPr = 115,
  kXfrm = 116,
  kOff = 117,
  kExt = 118,
  kPrstGeom = 119,
  kBlip = 120,
  kStretch = 121,
  kTile = 122,
  kFillRect = 123,
  kSrcRect = 124,
  kDocGrid = 125,
  kType = 126,  // How a section starts.
  kCols = 127,
  kThemeElements = 128,
  kExtLst = 129,
  kClrScheme = 130,
  kFontScheme = 131,
  kMajorFont = 132,
  kMinorFont = 133,
  kLatin = 134,
  kEa = 135,
  kCs = 136,
  kFont = 137,
  kFmtScheme = 138,
  kFldChar = 139,
  kPict = 140,
  kVmlShape = 141,
  kImagedata = 142,
  kW10Wrap = 143,
  kObject = 144,
  kFldSimple = 145,
  kCreator = 146,
  kLvl = 147,
  kAbstractNum = 148,
  kNum = 149,
  kLvlOverride = 150,
  kNumPicBullet = 151,
  kValue = 152,  // Any element that holds one value.
  kUnknown = 153,
};

inline constexpr size_t kNodeTypeCount = static_cast<size_t>(ETypeNoeudDocx::kUnknown) + 1;

constexpr bool IsPartType(ETypeNoeudDocx type) { return type <= ETypeNoeudDocx::kBinaryPart; }

// The tag of an element, or of a part's root. A type that serves several tags has the usual one, or an empty name.
KnownName DefaultNameOf(ETypeNoeudDocx type);

}  // namespace kz
