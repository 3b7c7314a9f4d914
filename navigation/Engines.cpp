/*
 * Runs one warp order from prompt to arrival. Course, warp factor and energy are checked first,
 * and a refusal there returns true with no enemy turn and no time spent. After that the enemies
 * act, the ship is repaired, moved and charged, docking is tested where it ended up, and time
 * advances last, deciding the result.
 */
#include "navigation/Engines.h"

#include <iostream>

#include "galaxy/Galaxy.h"
#include "game/Game.h"
#include "game/Rounding.h"
#include "io/Input.h"
#include "ship/OfficerReport.h"
#include "ship/Ship.h"

namespace {
constexpr float FULL_WARP = 8;
constexpr float DAMAGED_WARP = 0.2F;
constexpr int SECTORS_PER_WARP = 8;
// Charged on top of one unit for each sector: warp 2 is 16 sectors and costs 26.
constexpr int MANEUVER_ENERGY = 10;
}  // namespace

bool Engines::execute() {
    const double course = getCourse("Lt. Tamo");
    if (course == 0) {
        return true;
    }
    const float maximumWarp = isDamaged() ? DAMAGED_WARP : FULL_WARP;
    std::cout << "Warp Factor (0-" << maximumWarp << "): ";
    // An answer that is no number counts as 0 and cancels the order without a word, as a negative
    // one does.
    const float warpFactor = input::readFloat().value_or(0);
    if (warpFactor <= 0 || refuseExcessWarp(warpFactor, maximumWarp)) {
        return true;
    }
    const int sectors = roundToInt(static_cast<double>(warpFactor) * SECTORS_PER_WARP);
    if (refuseForLackOfEnergy(sectors, warpFactor)) {
        return true;
    }
    // From here on the order is carried out; the enemies act while the ship is still at its old
    // position.
    theGame.moveEnemiesAndAttack();
    ship.repairInTransit(warpFactor);
    // Undocked before the move; whether the ship is docked afterwards depends only on where it
    // stops.
    ship.undock();
    travel(course, sectors);
    chargeEnergy(sectors);
    if (ship.sectors().isNextToStarbase(ship)) {
        ship.dock();
    }
    // A move takes at least one unit of time: warp 0.5 costs 1, warp 3 costs 3.
    const bool withinDeadline = theGame.advanceTime(warpFactor < 1 ? 1 : warpFactor);
    if (withinDeadline) {
        ship.executeCommand("SRS");
    }
    return withinDeadline;
}

bool Engines::refuseExcessWarp(const float warpFactor, const float maximumWarp) const {
    if (warpFactor <= maximumWarp) {
        return false;
    }
    if (isDamaged()) {
        std::cout << "Warp Engines are damaged. ";
    } else {
        startReport("Chief Engineer Brann reports:")
            << "The engines won't take warp " << warpFactor << std::endl
            << std::endl;
    }
    std::cout << "Maximum speed = Warp " << maximumWarp << "\n " << std::endl;
    return true;
}

// Tests the sectors alone, without MANEUVER_ENERGY, so a move can pass here and still be charged
// more than was tested.
bool Engines::refuseForLackOfEnergy(const int sectors, const float warpFactor) const {
    if (ship.hasEnergy(sectors)) {
        return false;
    }
    startReport("Engineering reports:")
        << "Insufficient energy available for maneuvering at warp " << warpFactor << std::endl
        << std::endl;
    ship.reportDeflectorReserve(sectors);
    return true;
}

void Engines::travel(const double course, const int sectors) {
    const TrackResult result = ship.sectors().moveShip(ship, course, sectors);
    switch (result.outcome) {
        case TrackOutcome::Clear: break;
        case TrackOutcome::Blocked:
        case TrackOutcome::HitStarbase:
        case TrackOutcome::HitStar:
        case TrackOutcome::HitEnemy:
            std::cout << "Warp Engines shut down at sector " << ship.location
                      << " due to bad navigation." << std::endl
                      << std::endl;
            break;
        case TrackOutcome::LeftQuadrant: enterShipQuadrant(); break;
        case TrackOutcome::StoppedAtPerimeter:
            reportPerimeter();
            // The ship may have crossed into another quadrant before the perimeter stopped it, and
            // then that quadrant must still be entered.
            if (result.changedQuadrant) {
                enterShipQuadrant();
            }
            break;
    }
}

void Engines::reportPerimeter() const {
    startReport("LT. Nalei reports:") << "Message from Navarchia Command:" << std::endl
                                      << std::endl;
    continueReport() << "Permission to attempt crossing of galactic perimeter" << std::endl;
    continueReport() << "is hereby *denied*. Shut down your engines." << std::endl << std::endl;
    startReport("Chief Engineer Brann reports:")
        << "Warp Engines shut down at sector " << ship.location << ", quadrant "
        << ship.getQuadrantLocation() << "." << std::endl;
}

void Engines::enterShipQuadrant() {
    ship.quadrant().enter(ship, "Now entering %s quadrant...\n\n");
}

// Takes the sectors ordered, not those covered: a ship blocked early on a 16-sector move still
// pays 26.
void Engines::chargeEnergy(const int sectors) {
    if (ship.consumeEnergy(sectors + MANEUVER_ENERGY)) {
        std::cout << "Shield Control supplies energy to complete maneuver." << std::endl
                  << std::endl;
    }
}
