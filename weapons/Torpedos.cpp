/*
 * Fires one torpedo along a typed course, settles what it met and lets the enemy ships answer. A
 * shot is paid for only after the stock and the course have been accepted. The result of the
 * impact travels back as a bool, and false ends the turn at once.
 */
#include "weapons/Torpedos.h"

#include <iostream>

#include "galaxy/Galaxy.h"
#include "game/Game.h"
#include "ship/Ship.h"

namespace {
constexpr int TORPEDO_ENERGY = 2;
// More than any flight across a quadrant needs.
constexpr int TORPEDO_RANGE = 12;
}  // namespace

bool Torpedos::execute() {
    if (count <= 0) {
        std::cout << "All Photon Torpedos expended." << std::endl;
        return true;
    }
    const double course = getCourse("Ensign Dorrin");
    // 0 stands for a refused course; leaving here spends nothing and gives the enemy ships no
    // turn.
    if (course == 0) {
        return true;
    }
    ship.useEnergy(TORPEDO_ENERGY);
    --count;
    Quadrant& quadrant = ship.quadrant();
    // A copy, so that the flight leaves the ship's own sector unchanged.
    Location torpedo = ship.location;
    const TrackResult result =
        quadrant.getSectors().track(torpedo, course, TORPEDO_RANGE, std::cout);
    const bool gameGoesOn = resolveImpact(quadrant, result);
    // Purging comes before the attack, so a ship just destroyed is no longer in the list when the
    // others fire.
    quadrant.purgeDestroyedEnemies();
    if (gameGoesOn) {
        theGame.enemiesAttack();
    }
    return gameGoesOn;
}

bool Torpedos::resolveImpact(Quadrant& quadrant, const TrackResult& result) {
    switch (result.outcome) {
        case TrackOutcome::HitStarbase: return destroyStarbase(quadrant);
        case TrackOutcome::HitStar:
            std::cout << "Star at " << result.hit << " absorbed torpedo energy." << std::endl
                      << std::endl;
            break;
        case TrackOutcome::HitEnemy:
            std::cout << "*** Zorathi Destroyed ***" << std::endl << std::endl;
            quadrant.destroyEnemyAt(result.hit);
            break;
        // Both ways of leaving without a hit read as a miss to the player.
        case TrackOutcome::LeftQuadrant:
        case TrackOutcome::StoppedAtPerimeter:
            std::cout << "Torpedo Missed" << std::endl << std::endl;
            break;
        // These outcomes print nothing, but the torpedo and its energy are already spent.
        case TrackOutcome::Clear:
        case TrackOutcome::Blocked: break;
    }
    return true;
}

bool Torpedos::destroyStarbase(Quadrant& quadrant) {
    std::cout << "*** Starbase Destroyed ***" << std::endl;
    ship.undock();
    quadrant.removeStarbase();
    // True while the galaxy still has another starbase: with two, the first loss brings the
    // warning, and the next returns false through resolveImpact and execute.
    if (quadrant.getSectors().destroyStarbase()) {
        std::cout << "Navarchia Command reviewing your record to consider" << std::endl
                  << "court martial!" << std::endl
                  << std::endl;
        return true;
    }
    std::cout << "That does it, Captain!!" << std::endl
              << "You are hereby relieved of command" << std::endl
              << "and sentanced to 99 stardates of hard" << std::endl
              << "labor on Cygnus 12!!" << std::endl;
    return false;
}
