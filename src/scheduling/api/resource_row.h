#pragma once

#include <cstdint>

#include "foundation/core/ref.h"
#include "foundation/text/string.h"
#include "foundation/text/text_record.h"
#include "foundation/time/time_stamp.h"

namespace kz {

class CXFlux;
class IContexteProprieteVM;

// What a resource asks of an image of the host's painter, which hands it out empty.
class IResourceImage : public virtual Counted {
 public:
  // Reads an image file from an open stream.
  virtual bool LoadFromStream(CXFlux& stream) = 0;
  // The VM, which may be null, is there to resolve the name.
  virtual bool LoadByName(TextView name, IContexteProprieteVM* vm) = 0;
};

enum class ResourceText : int32_t {
  kName = 0,     // As it was given, markers included; so for every number without a name.
  kCaption = 1,  // What is shown.
  kKey = 2,      // What the row is found by.
};

// How bIndisponible looks at a moment.
enum class AbsenceTest : int32_t { kWholeDay = 0, kInstant = 1 };

inline constexpr uint32_t kNoResourceColour = 0xFF000000;
inline constexpr int32_t kDefaultResourceSize = -1;

struct ResourceAppearance {
  uint32_t colour = kNoResourceColour;  // Also the period value where no period applies.
  uint32_t second_colour = kNoResourceColour;
  int32_t height = kDefaultResourceSize;
  int32_t width = kDefaultResourceSize;
};

// One row of a planning, a timeline or a Gantt chart. Changing it notifies no listener.
class ILigneRessource : public Counted, public ResourceAppearance {
 public:
  // Takes the other's name, caption and key, and nothing else.
  virtual void CopieTextes(const ILigneRessource& source) = 0;
  // Compares the names, ignoring case and accents.
  virtual bool bMemeNom(const ILigneRessource& other) const = 0;
  virtual const CXChaine& pTexte(ResourceText which) const = 0;
  // Sets the caption. The name and the key follow it for as long as the caption is the name.
  virtual void Rename(const CXChaine& caption) = 0;
  // Empties the three texts and drops the loaded image.
  virtual void EffaceTextes() = 0;

  // Keeps the source, which may be null, and has the painter load it from its bytes or by its file name.
  virtual void SetImage(const CXFicheTextes* source, IContexteProprieteVM* vm) = 0;
  virtual const CXFicheTextes* ImageSource() const = 0;
  // Null when there is no source or it did not load.
  virtual IResourceImage* Image() const = 0;

  virtual bool bIndisponible(const CXHorodatage& moment, AbsenceTest test) const = 0;
  // The start, or the end, of the first absence that holds `moment`, when it lies on that day at 01:00 or later.
  virtual bool bDebutIndisponibilite(const CXHorodatage& moment, CXHorodatage& start) const = 0;
  virtual bool bFinIndisponibilite(const CXHorodatage& moment, CXHorodatage& end) const = 0;
  // An end at midnight stands for that whole day.
  virtual void AjouteIndisponibilite(const CXHorodatage& from, const CXHorodatage& to) = 0;
  virtual void VideIndisponibilites() = 0;
  // The row's own hours for a weekday or for kDefaultWeekday. Hours that are refused change nothing.
  virtual bool bDefinitHoraires(TextView start, TextView end, TextView second_start, TextView second_end,
                                int32_t weekday) = 0;
};

}  // namespace kz
