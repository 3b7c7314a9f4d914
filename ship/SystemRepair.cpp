#include "ship/SystemRepair.h"

#include <iomanip>
#include <iostream>

#include "ship/ShipSystem.h"

namespace {
constexpr double REPAIR_TIME_PER_DEVICE = 0.1;
}  // namespace

void printDamageReportLine(const ShipSystem& system) {
    std::cout << std::setw(20) << std::left << system.getName() << '\t' << system.getDamage()
              << std::endl;
}

double repairTimeFor(const ShipSystem& system) {
    return system.isDamaged() ? REPAIR_TIME_PER_DEVICE : 0;
}

void repairFully(ShipSystem& system) {
    if (system.isDamaged()) {
        system.setDamage(0);
    }
}
