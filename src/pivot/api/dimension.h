#pragma once

#include <cstdint>

#include "pivot/api/callbacks.h"

namespace kz {

class CDimensionTCD;
class CElementAxeTCD;
class IElementAxeTCD;
class ParameterSource;

// The keys of 15 January 2024 are "2024", "2024S1", "2024T1", "202401", "202401Q1", the date itself, and "2024_03".
enum class DatePart : int32_t {
  kNone = -2,
  kYear = 0,
  kSemester = 1,
  kQuarter = 2,
  kMonth = 3,
  kHalfMonth = 4,
  kDay = 5,
  kWeek = 6,
  kProcedure = 7,
};

// The result tree always keeps dates ascending; the headers follow each level's own direction.
enum class SortMode { kTree = 1, kDisplay = 2 };

enum class Bound { kUpper = 0, kLower = 1 };

// How the file of a level is joined to the file of the level before it.
enum class JoinOption : int32_t { kDatabaseDecides = 0, kOuter = 1, kInner = 2 };

// How levels are bound to the database.
enum class BindMode {
  kLenient = 0,    // A level may have no item name.
  kStrict = 1,     // Every level needs an item that the database knows.
  kOpenQuery = 2,  // As kLenient, and the items of a query need not be known yet.
};

// An ordered list of levels: items of files, each date item followed by its date parts.
class IDimensionTCD : public virtual Counted {
 public:
  // One piece for each item, separated by tabs: "FILE.ITEM[:type][[index]].LINK[.KEY[.DISPLAY]]". A piece that starts
  // with ":" is on a variable of the program, and separates its fields with ";". Refused when there already are levels.
  virtual bool bAnalyseDescription(TextView description, IContexteNXDB* database, CXError* error) = 0;
  virtual int nGetNbNiveaux() const = 0;
  // Null outside the list.
  virtual Ref<IElementAxeTCD> piCreeElementAxe(int level) = 0;
  virtual bool bEstPrefixeDe(IDimensionTCD& other) const = 0;
  virtual CDimensionTCD* pclGetObjet() = 0;
  // The copy is not bound to a database.
  virtual Ref<IDimensionTCD> piClone() const = 0;
  // An element on that part of the first level, which must be a date. A missing part is added.
  virtual Ref<IElementAxeTCD> piCreeElementAxeDate(DatePart part) = 0;
};

// One level of one dimension, placed on an axis.
//
// The getters of file, items, bounds and join option answer for the date item when the level is a date part; the
// matching setters then do nothing. An element whose level was removed is detached: it answers nothing but its text.
class IElementAxeTCD : public virtual Counted {
 public:
  virtual const char16_t* pszGetNomDimension() const = 0;
  // The raw value of the level for the current record of the fact file; an empty text when it cannot be read.
  virtual void GetValeurCourante(CXValeur& value) const = 0;
  // A free text of the host's, saved with the element.
  virtual const char16_t* pszGetTexte() const = 0;
  virtual void SetTexte(TextView text) = 0;
  virtual Ref<IDimensionTCD> pclGetDimension() const = 0;
  virtual bool bValeursEgales(const CXValeur& left, const CXValeur& right) const = 0;
  // -1, 0 or 1. A null equals only a null, and is the smallest value.
  virtual int nCompareValeursOrdre(const CXValeur& left, const CXValeur& right, SortMode mode) const = 0;
  virtual CElementAxeTCD* pclGetElement() = 0;
  virtual bool bAUnNiveauSuivant() const = 0;
  virtual bool bEstNiveauSuivantDe(IElementAxeTCD& other) const = 0;
  virtual const char16_t* pszGetFichier() const = 0;
  virtual void SetFichier(TextView file) = 0;
  virtual void SetRubriqueLien(TextView item) = 0;
  virtual void SetRubrique(TextView item) = 0;
  virtual DatePart nGetPartieDate() const = 0;
  virtual const char16_t* pszGetRubriqueAffichee() const = 0;
  virtual void SetRubriqueAffichee(TextView item) = 0;
  // Turns a raw value into the level's key. The value procedure is called only when a row is given.
  virtual bool bCalculeValeur(ParameterSource* row, CXValeur& value, CXError* error) = 0;
  // Captions are computed once for each value, until the mask changes.
  virtual void GetLibelleValeur(const CXValeur& value, IContexteLibelles* context, CXChaine& caption) = 0;
  virtual const char16_t* pszGetRubrique() const = 0;
  virtual const char16_t* pszGetRubriqueLien() const = 0;
  virtual const char16_t* pszGetRubriqueCle() const = 0;
  virtual const char16_t* pszGetMasque() const = 0;
  virtual void SetMasque(TextView mask) = 0;
  virtual bool bEgal(IElementAxeTCD& other) const = 0;
  virtual void GetBorne(CXValeur& value, Bound bound) const = 0;
  // False when the bound is unset or empty. The upper bound of a date is padded to take in the period that it names.
  virtual bool bGetBorneTexte(CXValeur& value, Bound bound) const = 0;
  // A procedure without parameters receives the level's item.
  virtual void SetProcedureSelection(TextView name) = 0;
  virtual const char16_t* pszGetProcedureSelection() const = 0;
  // Takes all that is saved of the other's level, when both are items or both date parts.
  virtual void CopieParametresNiveau(IElementAxeTCD& other) = 0;
  virtual void SetRubriqueCle(TextView item) = 0;
  virtual IParamProcTCD* pclGetProcedureSelection() const = 0;
  virtual IParamProcTCD* pclGetProcedureValeur() const = 0;
  virtual bool bCroissant() const = 0;
  virtual void SetCroissant(bool ascending) = 0;
  virtual JoinOption nGetOptionJointure() const = 0;
  virtual void SetOptionJointure(JoinOption option) = 0;
  virtual IParamProcTCD* pclGetProcedureAffichage() const = 0;
  // Whether a value has been chosen, as for a page.
  virtual bool bGetValeurEtat(CXValeur* value) const = 0;
  virtual bool bAMarques() const = 0;
  virtual void OublieMarques() = 0;
  virtual bool bAFiltre() const = 0;
  virtual void VideFiltre() = 0;
  // When not 0, the grid adds lines for the values and periods that no row has.
  virtual int32_t nGetOptionCompletion() const = 0;
  virtual void SetOptionCompletion(int32_t option) = 0;
  // Another element on the same level, without text, filter or display state.
  virtual Ref<IElementAxeTCD> piClone() const = 0;
  // The target's key for the first day of the period that a key of this element names.
  virtual void CleDeValeur(IElementAxeTCD& target, TextView key, CXValeur& value) const = 0;
  virtual bool bEstPartieDate() const = 0;
  // Forgets what is collapsed, expanded, marked and chosen.
  virtual void SupprimeEtat() = 0;
};

}  // namespace kz
