#pragma once

#include <cstdint>
#include <vector>

#include "foundation/containers/array.h"
#include "foundation/containers/text_tables.h"
#include "scheduling/api/planning_listener.h"
#include "scheduling/planning/resource_row.h"

namespace kz {

using RowList = CXTableauObjetsRef<CLigneRessource>;

// Finds the rows of a planning by key, ignoring case and accents. It learns of the rows as the model's first listener,
// and of a new key from the row itself.
class CIndexRessources final : public IEcouteurPlanning, private CLigneRessource::KeyWatcher {
 public:
  explicit CIndexRessources(const RowList& rows) : rows_(rows) {}
  ~CIndexRessources() override { vSurRessourcesVidees(); }

  // The position of the row that got the key last, or -1.
  int32_t Find(TextView key);

  void vSurRessourceAjoutee(ILigneRessource& row, int32_t position) override;
  void vSurRessourceSupprimee(ILigneRessource& row) override;
  void vSurRessourcesVidees() override;

 private:
  struct Keys {
    static uint32_t Hash(TextView key);
    static bool Equal(TextView stored, TextView key);
  };

  // The position is where the row was last seen. It is checked on use, so moving rows costs the index nothing.
  struct Entry {
    Ref<CLigneRessource> row;
    int32_t position;
  };

  void OnKeyChanged(CLigneRessource& row, const CXChaine& old_key) override;
  void File(Entry entry);
  Entry Take(const ILigneRessource& row, const CXChaine& key);

  const RowList& rows_;
  CTableHachageChaines<std::vector<Entry>, Keys> entries_;
};

}  // namespace kz
