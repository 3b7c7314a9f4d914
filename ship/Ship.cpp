#include "ship/Ship.h"

#include <cstddef>
#include <iostream>

#include "galaxy/Enemy.h"
#include "galaxy/Galaxy.h"
#include "game/Random.h"

namespace {
// The resignation, last in the roster, is never picked for damage.
constexpr int DAMAGEABLE_SYSTEMS = 8;
constexpr int STRANDING_ENERGY = 10;
constexpr int SAFE_SHIELD_LEVEL = 200;
constexpr int HIT_THAT_DAMAGES = 20;
const char* const DAMAGE_CONTROL_REPORT = "Damage Control report:";
}  // namespace

Ship::Ship(Galaxy& galaxy)
    : galaxy(galaxy),
      engines(*this),
      damageControl(*this),
      torpedos(*this),
      shields(*this),
      phasers(*this),
      shortScan(*this),
      longScan(*this),
      computer(*this),
      resignation(*this),
      systems{{&computer, &damageControl, &engines, &longScan, &phasers, &shields, &shortScan,
               &torpedos, &resignation}} {
    for (std::size_t index = 0; index < systems.size(); ++index) {
        commandListLines[index] = "   " + systems[index]->getDescription();
    }
}

void Ship::startMission() {
    energy = FULL_ENERGY;
    docked = false;
    destroyed = false;
    // A new mission starts with the ship as it left the yard, whatever the last one did to it.
    shields.setLevel(0);
    torpedos.reload();
    forEachSystem([](ShipSystem& system) { system.setDamage(0); });
    location = randomLocation();
    quadrantLocation = randomLocation();
}

// The dispatch's interface takes the command text by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool Ship::executeCommand(const std::string command) {
    for (ShipSystem* system : systems) {
        if (system->getCommand() == command) {
            return system->operate();
        }
    }
    std::cout << "Bad command. " << std::endl;
    printCommandList();
    return true;
}

void Ship::printCommandList() const {
    std::cout << "Enter one of the following:" << std::endl << std::endl;
    for (const std::string& line : commandListLines) {
        std::cout << line << std::endl;
    }
}

Quadrant& Ship::quadrant() { return galaxy.getShipQuadrant(*this); }

const Quadrant& Ship::quadrant() const {
    return static_cast<const Galaxy&>(galaxy).getShipQuadrant(*this);
}

SectorMap& Ship::sectors() { return quadrant().getSectors(); }

const SectorMap& Ship::sectors() const { return quadrant().getSectors(); }

bool Ship::consumeEnergy(const int amount) {
    if (hasEnergy(amount)) {
        useEnergy(amount);
        return false;
    }
    addEnergy(shields.drawEnergy(amount - energy));
    useEnergy(amount);
    return true;
}

bool Ship::reportDeflectorReserve(const int amount) const {
    const bool canSupply = shields.canSupply(amount);
    if (canSupply) {
        std::cout << "Deflector Control Room acknowledges:" << std::endl
                  << "  " << shields.getLevel() << " units of energy presently deployed to shields."
                  << std::endl;
    }
    return canSupply;
}

void Ship::announceCombatArea() const {
    std::cout << "Combat Area  Condition Red" << std::endl;
    if (!shields.canSupply(SAFE_SHIELD_LEVEL)) {
        std::cout << "Shields Dangerously Low" << std::endl;
    }
}

void Ship::dock() {
    docked = true;
    resupply();
}

void Ship::resupply() {
    energy = FULL_ENERGY;
    torpedos.reload();
}

bool Ship::isStranded() const {
    return shields.getLevel() + energy <= STRANDING_ENERGY &&
           (energy < STRANDING_ENERGY || shields.isDamaged());
}

bool Ship::isLost() const { return destroyed || shields.getLevel() < 0; }

ShipSystem& Ship::randomSystem() { return *systems[randomInt(DAMAGEABLE_SYSTEMS) - 1]; }

void Ship::repairInTransit(const double warpFactor) {
    const double repair = warpFactor >= 1 ? warpFactor / 10 : warpFactor;
    forEachSystem([repair](ShipSystem& system) {
        if (!system.isDamaged()) {
            return;
        }
        system.adjustDamage(repair);
        if (system.isRepaired()) {
            std::cout << DAMAGE_CONTROL_REPORT << system.getName() << " repair complete \n"
                      << std::endl;
        }
    });
    if (!chance(0.2)) {
        return;
    }
    ShipSystem& system = randomSystem();
    std::cout << DAMAGE_CONTROL_REPORT << std::endl;
    if (chance(0.6)) {
        system.inflictDamage(randomBetween(1, 6));
        std::cout << "   " << system.getName() << " damaged" << std::endl << std::endl;
    } else {
        system.adjustDamage(randomBetween(1, 4));
        std::cout << "  " << system.getName() << " state of repair improved" << std::endl
                  << std::endl;
    }
}

int Ship::takeHit(const Location& from, const int enemyEnergy) {
    const int hit = hitStrength(enemyEnergy, from, location, shields.getLevel());
    if (hit <= 0) {
        return hit;
    }
    std::cout << hit << " unit hit on Valkoranth from sector " << from << std::endl;
    if (!shields.absorbHit(hit)) {
        reportDestroyed();
    } else {
        std::cout << "    <Shields down to " << shields.getLevel() << " units>" << std::endl
                  << std::endl;
    }
    if (hit >= HIT_THAT_DAMAGES && (chance(0.6) || shields.getLevel() / hit < 5)) {
        ShipSystem& system = randomSystem();
        std::cout << DAMAGE_CONTROL_REPORT << std::endl;
        system.inflictDamage(randomBetween(1.0, 6.0));
        std::cout << "   " << system.getName() << " damaged by hit." << std::endl << std::endl;
    }
    return hit;
}

void Ship::reportDestroyed() {
    std::cout << "The Valkoranth has been destroyed. " << std::endl
              << "The Sovranalia will be conquered. " << std::endl
              << std::endl;
    destroyed = true;
}
