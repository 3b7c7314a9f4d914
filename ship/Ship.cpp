/*
 * Holds the ship's state during a mission and ties its devices together through one roster, which
 * serves command dispatch, repairs and random damage alike. A command text is matched against the
 * codes cached by the constructor and passed to the device's operate(), whose answer says whether
 * the game goes on. Energy lies in two pools, the reserve here and the level in the shields:
 * spending may draw on both, while enemy hits come out of the shields alone. startMission() resets
 * this state so that the same ship can serve again.
 */
#include "ship/Ship.h"

#include <cstddef>
#include <iostream>

#include "galaxy/Enemy.h"
#include "galaxy/Galaxy.h"
#include "game/Random.h"
#include "ship/OfficerReport.h"

namespace {
// The resignation, last in the roster, is never picked for damage.
constexpr int DAMAGEABLE_SYSTEMS = 8;
constexpr int STRANDING_ENERGY = 10;
constexpr int SAFE_SHIELD_LEVEL = 200;
constexpr int HIT_THAT_DAMAGES = 20;
// A hit of that size damages a device on this chance, or whenever the shields left hold fewer
// than this many such hits.
constexpr double HIT_DAMAGE_CHANCE = 0.6;
constexpr int HITS_THE_SHIELDS_SHRUG_OFF = 5;
constexpr double LEAST_HIT_DAMAGE = 1;
constexpr double MOST_HIT_DAMAGE = 6;
// Warp 1 and above repairs a tenth of the warp factor; slower moves repair their warp factor.
constexpr double FULL_REPAIR_WARP = 1;
constexpr double WARP_FACTORS_PER_REPAIR = 10;
// After a move's repairs, a random event strikes on this chance: a device damaged, or else one
// improved.
constexpr double TRANSIT_EVENT_CHANCE = 0.2;
constexpr double TRANSIT_DAMAGE_CHANCE = 0.6;
constexpr double LEAST_TRANSIT_DAMAGE = 1;
constexpr double MOST_TRANSIT_DAMAGE = 6;
constexpr double LEAST_TRANSIT_IMPROVEMENT = 1;
constexpr double MOST_TRANSIT_IMPROVEMENT = 4;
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
    // The devices are declared before the roster and so are fully built here, which lets these
    // virtual calls reach each device's own texts.
    for (std::size_t index = 0; index < systems.size(); ++index) {
        commandCodes[index] = systems[index]->getCommand();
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
    for (std::size_t index = 0; index < systems.size(); ++index) {
        // The text must equal the code exactly, letter case included.
        if (commandCodes[index] == command) {
            return systems[index]->operate();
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
    // A const Ship still holds a reference to a non-const Galaxy, so the cast is what makes the
    // call go through a const one.
    return static_cast<const Galaxy&>(galaxy).getShipQuadrant(*this);
}

SectorMap& Ship::sectors() { return quadrant().getSectors(); }

const SectorMap& Ship::sectors() const { return quadrant().getSectors(); }

// Only the shortfall comes from the shields: with a reserve of 50, a cost of 80 draws 30 from them
// and leaves the reserve at 0. If they hold just 20, the reserve ends at -10.
bool Ship::consumeEnergy(const int amount) {
    if (hasEnergy(amount)) {
        useEnergy(amount);
        return false;
    }
    addEnergy(shields.drawEnergy(amount - energy));
    useEnergy(amount);
    return true;
}

// Prints only when the shields work and hold the amount; otherwise the answer is a silent false.
bool Ship::reportDeflectorReserve(const int amount) const {
    const bool canSupply = shields.canSupply(amount);
    if (canSupply) {
        startReport("Deflector Control Room acknowledges:")
            << shields.getLevel() << " units of energy presently deployed to shields." << std::endl;
    }
    return canSupply;
}

void Ship::announceCombatArea() const {
    std::cout << "Combat Area  Condition Red" << std::endl;
    if (!shields.canSupply(SAFE_SHIELD_LEVEL)) {
        std::cout << "Shields Dangerously Low" << std::endl;
    }
}

// The shield level is left alone here; the short range scan drops it while the ship is docked.
void Ship::dock() {
    docked = true;
    resupply();
}

void Ship::resupply() {
    energy = FULL_ENERGY;
    torpedos.reload();
}

// Both pools together must be down to 10 units. A reserve of exactly 10 with working shields at 0
// is not yet stranded, but with damaged shields it is.
bool Ship::isStranded() const {
    return shields.getLevel() + energy <= STRANDING_ENERGY &&
           (energy < STRANDING_ENERGY || shields.isDamaged());
}

// Level 0 alone is no loss, since a mission starts there; a hit that leaves exactly 0 counts
// through the destroyed flag.
bool Ship::isLost() const { return destroyed || shields.getLevel() < 0; }

// The draw runs from 1 to 8 and the roster from 0, so index 8, the resignation, stays out of
// reach.
ShipSystem& Ship::randomSystem() { return *systems[randomInt(DAMAGEABLE_SYSTEMS) - 1]; }

void Ship::repairInTransit(const double warpFactor) {
    // Warp 8 repairs 0.8 and warp 0.5 repairs 0.5, but warp 1 only 0.1.
    const double repair =
        warpFactor >= FULL_REPAIR_WARP ? warpFactor / WARP_FACTORS_PER_REPAIR : warpFactor;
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
    // Comes after the repairs, so fresh damage is not reduced by the same move. Overall 12 % of
    // moves damage a device and 8 % improve one.
    if (!chance(TRANSIT_EVENT_CHANCE)) {
        return;
    }
    ShipSystem& system = randomSystem();
    if (chance(TRANSIT_DAMAGE_CHANCE)) {
        system.inflictDamage(randomBetween(LEAST_TRANSIT_DAMAGE, MOST_TRANSIT_DAMAGE));
        startReport(DAMAGE_CONTROL_REPORT, WIDE_REPORT_INDENT)
            << system.getName() << " damaged" << std::endl
            << std::endl;
    } else {
        // This may lift a sound device above 0, a surplus that later damage has to use up first: 3
        // units off a value of 4 leave it working.
        system.adjustDamage(randomBetween(LEAST_TRANSIT_IMPROVEMENT, MOST_TRANSIT_IMPROVEMENT));
        startReport(DAMAGE_CONTROL_REPORT)
            << system.getName() << " state of repair improved" << std::endl
            << std::endl;
    }
}

int Ship::takeHit(const Location& from, const int enemyEnergy) {
    const int hit = hitStrength(enemyEnergy, from, location, shields.getLevel());
    // A hit of 0 ends here with nothing printed, no shield loss and no further draw.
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
    // The shields are read after the hit, in whole-number division: 100 left against a hit of 20
    // gives 5 and leaves it to chance, while 99 gives 4 and damages for certain. The chance is
    // drawn first, even when low shields would decide. A destroyed ship passes through here too.
    if (hit >= HIT_THAT_DAMAGES &&
        (chance(HIT_DAMAGE_CHANCE) || shields.getLevel() / hit < HITS_THE_SHIELDS_SHRUG_OFF)) {
        ShipSystem& system = randomSystem();
        system.inflictDamage(randomBetween(LEAST_HIT_DAMAGE, MOST_HIT_DAMAGE));
        startReport(DAMAGE_CONTROL_REPORT, WIDE_REPORT_INDENT)
            << system.getName() << " damaged by hit." << std::endl
            << std::endl;
    }
    return hit;
}

void Ship::reportDestroyed() {
    std::cout << "The Valkoranth has been destroyed. " << std::endl
              << "The Sovranalia will be conquered. " << std::endl
              << std::endl;
    destroyed = true;
}
