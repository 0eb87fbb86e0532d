#include "component/descriptor/description.h"

#include <algorithm>
#include <new>
#include <vector>

#include "bindings/exports/constants.h"
#include "bindings/glue/families.h"
#include "component/module/function_proxy.h"

namespace kz::glue {
namespace {

constexpr std::byte kVmBlock[8455]{};

std::vector<DescripteurFonctionVM> GatherFunctions() {
  std::vector<const FunctionRow*> rows;
  for (const auto family : {AgendaFunctions(), PlanningFunctions(), TimelineFunctions(), GanttFunctions(),
                            ICalendarFunctions(), DocumentFunctions(), PainterFunctions()}) {
    for (const FunctionRow& row : family) rows.push_back(&row);
  }
  std::ranges::sort(rows, {}, &FunctionRow::number);

  std::vector<DescripteurFonctionVM> table;
  for (const FunctionRow* row : rows) {
    const auto overload_count = std::ranges::count_if(row->overloads, &SurchargeFonctionVM::signature);
    table.push_back({.number = row->number,
                     .flags = row->flags,
                     .kind = row->kind,
                     .packed = DescripteurFonctionVM::Pack(overload_count, kComponentNumber, table.size()),
                     .first_overload = row->overloads});
  }
  return table;
}

std::vector<const DescripteurTypeVM*> GatherTypes() {
  std::vector<const DescripteurTypeVM*> types;
  for (const auto family : {AgendaTypes(), PlanningTypes(), GanttTypes(), PivotTypes(), MarkerTypes(), DocumentTypes(),
                            DocumentFormatTypes()}) {
    for (const DescripteurTypeVM& type : family) types.push_back(&type);
  }
  std::ranges::sort(types, {}, &DescripteurTypeVM::id);
  return types;
}

CProxyComposanteModeles* CreateFunctionProxy() try {
  return new CProxyComposanteModeles;
} catch (const std::bad_alloc&) {
  return nullptr;
}

// Links the description into the chain when the library is loaded.
const class LinkedDescription {
 public:
  LinkedDescription() { gpDescriptionsComposantes = &description_; }

 private:
  const std::vector<DescripteurFonctionVM> TableFonctionsVM = GatherFunctions();
  const std::vector<const DescripteurTypeVM*> types_ = GatherTypes();
  const DescriptionComposante description_{.next = gpDescriptionsComposantes,
                                           .functions = TableFonctionsVM,
                                           .constants = Constants(),
                                           .referenced_types = kReferencedTypes,
                                           .types = types_,
                                           .block = kVmBlock,
                                           .create_function_proxy = &CreateFunctionProxy,
                                           .component = kComponentNumber};
} kLinkedDescription;

}  // namespace
}  // namespace kz::glue
