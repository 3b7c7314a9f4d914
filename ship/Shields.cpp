/*
 * Moves energy between the ship's reserve and the shield level, and takes enemy hits out of that
 * level.
 */
#include "ship/Shields.h"

#include <algorithm>
#include <iostream>

#include "io/Input.h"
#include "ship/OfficerReport.h"
#include "ship/Ship.h"

bool Shields::execute() {
    const int available = ship.getEnergy() + level;
    std::cout << "Energy available = " << available << std::endl << std::endl;
    std::cout << "Input number of units to sheilds: ";
    // An answer that is no number changes nothing, as a negative one does.
    const int units = input::readInt().value_or(-1);
    std::cout << std::endl;
    if (units < 0 || units == level) {
        reportUnchanged();
        return true;
    }
    // Refusing the full amount as well keeps at least one unit in the reserve.
    if (units >= available) {
        startReport("Sheild Control Reports:")
            << "'This is not the Sovranalia Treasury.'" << std::endl;
        reportUnchanged();
        return true;
    }
    // The old level returns to the reserve before the new one is taken, so the total holds:
    // reserve 2500 and level 500, with 800 ordered, become 2200 and 800.
    ship.addEnergy(level);
    ship.useEnergy(units);
    setLevel(units);
    startReport("Deflector Control Room report:")
        << "'Shields now at " << level << " units per your command.'" << std::endl
        << std::endl;
    return true;
}

int Shields::drawEnergy(const int amount) {
    // Shields already below zero have nothing to give.
    const int given = std::max(0, std::min(level, amount));
    level -= given;
    return given;
}

// The level may fall below 0; a hit of 150 on a level of 150 leaves 0 and already answers false.
bool Shields::absorbHit(const int hit) {
    level -= hit;
    return level > 0;
}

void Shields::reportUnchanged() const {
    std::cout << "<Sheilds Unchanged>" << std::endl << std::endl;
}
