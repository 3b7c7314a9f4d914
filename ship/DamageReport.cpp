/*
 * Prints the damage table's heading and one line per device, in columns parted by a tab.
 */
#include "ship/DamageReport.h"

#include <iomanip>
#include <iostream>

#include "ship/ShipSystem.h"

namespace {
constexpr int NAME_WIDTH = 20;
}  // namespace

void printDamageReportHeading() {
    std::cout << std::setw(NAME_WIDTH) << std::left << "Device\tState of Repair" << std::endl;
}

void printDamageReportLine(const ShipSystem& system) {
    // The width holds for the name only; the damage value follows unpadded.
    std::cout << std::setw(NAME_WIDTH) << std::left << system.getName() << '\t'
              << system.getDamage() << std::endl;
}
