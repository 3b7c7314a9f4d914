/*
 * Prices and carries out the repair of one device.
 */
#include "ship/SystemRepair.h"

#include "ship/ShipSystem.h"

namespace {
constexpr double REPAIR_TIME_PER_DEVICE = 0.1;
}  // namespace

double repairTimeFor(const ShipSystem& system) {
    return system.isDamaged() ? REPAIR_TIME_PER_DEVICE : 0;
}

void repairFully(ShipSystem& system) {
    // A surplus above 0 is kept, not cut back to 0.
    if (system.isDamaged()) {
        system.setDamage(0);
    }
}
