/*
 * Prints every device's state of repair, after offering a docked ship repairs that cost game time.
 * Walks over the ship's roster add up that time, mend devices and print the lines.
 */
#include "ship/DamageControl.h"

#include <iostream>
#include <optional>

#include "game/Game.h"
#include "game/Random.h"
#include "io/Input.h"
#include "ship/DamageReport.h"
#include "ship/Ship.h"
#include "ship/SystemRepair.h"

namespace {
constexpr double LONGEST_REPAIR = 0.9;
}  // namespace

bool DamageControl::execute() {
    // The offer comes first so that the report shows the devices as the repairs left them.
    const bool withinDeadline = ship.isDocked() ? offerRepairs() : true;
    printReport();
    return withinDeadline;
}

bool DamageControl::isDamaged() const { return ShipSystem::isDamaged() && !ship.isDocked(); }

bool DamageControl::offerRepairs() {
    // Summed before the repairs reset the damage it is based on: three devices counted as damaged
    // give 0.3.
    double repairTime = ship.sumOverSystems(repairTimeFor);
    repairTime += randomBetween(0.001, 0.02);
    if (repairTime >= LONGEST_REPAIR) {
        repairTime = LONGEST_REPAIR;
    }
    std::cout << "\nTechnicians standing by to effect repairs to your" << std::endl
              << "ship; Will you authorize the repair order (Y/N)? ";
    const std::optional<char> answer = input::readChar();
    // An empty answer differs from both letters, so it counts as a refusal.
    if (answer != 'Y' && answer != 'y') {
        return true;
    }
    ship.forEachSystem(repairFully);
    return theGame.advanceTime(repairTime);
}

void DamageControl::printReport() {
    printDamageReportHeading();
    ship.forEachSystem(printDamageReportLine);
}
