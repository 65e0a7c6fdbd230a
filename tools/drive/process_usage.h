// What the program has used of the machine, as the kernel counts it.
#pragma once

namespace tormelix::drive {

// Of the calling thread, so that neither the local server nor other programs count.
double ProcessorSeconds();

double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace tormelix::drive
