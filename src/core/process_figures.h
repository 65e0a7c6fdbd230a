// What the process takes of the machine, for the developer's reports.
#pragma once

namespace tormelix {

struct ProcessFigures {
  double residentBytes = 0;
  double peakResidentBytes = 0;
  double physicalBytes = 0;  // Of the machine.
  double cpuUse = 0;         // The share of one processor since the process began, 0 to 1.
};

// Zeros where the system does not say.
ProcessFigures GetProcessFigures();

}  // namespace tormelix
