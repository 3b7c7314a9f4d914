/*
 * Gates each command on the device's state and keeps its damage value, where below 0 means
 * damaged.
 */
#include "ship/ShipSystem.h"

#include <iostream>

namespace {
constexpr double SMALLEST_REPAIR_LEFT = 0.1;
}  // namespace

bool ShipSystem::operate() {
    if (isDamaged() && !worksWhileDamaged()) {
        std::cout << std::endl << "*** " << getName() << " is out ***" << std::endl;
        return true;
    }
    return execute();
}

void ShipSystem::adjustDamage(const double amount) {
    damage += amount;
    // Adding 2.95 to -3 would leave -0.05, which becomes -0.1.
    if (damage > -SMALLEST_REPAIR_LEFT && damage < 0) {
        damage = -SMALLEST_REPAIR_LEFT;
    }
}
