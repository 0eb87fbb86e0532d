#pragma once

#include "host/controls/planning_control.h"
#include "scheduling/api/gantt_model.h"

namespace kz::host {

// The settings that a Gantt control keeps of its model, one image for each face.
struct GanttImages {
  CXTamponOctets agenda;
  CXTamponOctets planning;
  CXTamponOctets gantt;
};

// A Gantt control without a window. Its rows are named after their positions: "0", "1" and so on.
class GanttControl final : public PlanningControl {
 public:
  // With a new Gantt model of the library and that many rows.
  explicit GanttControl(Library& library, int32_t rows = 1, TextView name = u"Gantt");

  Ref<IModeleGantt> Gantt() override { return gantt_; }
  IModeleGantt& Chart() const { return *gantt_; }

  // Answers the new row's position.
  int32_t AddRow();

  GanttImages SaveImages() const;
  // Loads the three, and stops at the first that is refused.
  bool LoadImages(const GanttImages& images, CXError* error);

 private:
  Ref<IModeleGantt> gantt_;
};

}  // namespace kz::host
