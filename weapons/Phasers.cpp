/*
 * Spends energy from the reserve on a shot divided equally among the enemy ships in the quadrant,
 * then gives those ships their turn. The amount is asked for and paid before any ship is hit.
 * Destroyed ships are purged only once the whole list has been walked.
 */
#include "weapons/Phasers.h"

#include <iostream>

#include "galaxy/Galaxy.h"
#include "game/EnemyName.h"
#include "game/Game.h"
#include "game/Random.h"
#include "io/Input.h"
#include "ship/OfficerReport.h"
#include "ship/Ship.h"

bool Phasers::execute() {
    Quadrant& quadrant = ship.quadrant();
    if (quadrant.getEnemyCount() <= 0) {
        startReport("Science Officer Orsik reports:", WIDE_REPORT_INDENT)
            << "'Sensors show no enemy ships in this quadrant'" << std::endl
            << std::endl;
    } else {
        const int units = chargeUnitsToFire();
        if (units > 0) {
            fireAt(quadrant, units);
        }
    }
    // The enemy ships get their turn even when nothing was fired, so a refused or zero amount
    // still costs the player the turn.
    theGame.enemiesAttack();
    return true;
}

int Phasers::chargeUnitsToFire() {
    const bool computerDamaged = ship.getComputer().isDamaged();
    if (computerDamaged) {
        std::cout << "Computer failure happers accuracy." << std::endl;
    }
    std::cout << "Phasers locked on target." << std::endl
              << "Energy available = " << ship.getEnergy() << " units." << std::endl
              << std::endl
              << "Number of units to fire: ";
    // Input that yields no number counts as 0 and so fires nothing.
    const int units = input::readInt().value_or(0);
    std::cout << std::endl;
    if (units <= 0) {
        return 0;
    }
    if (!ship.hasEnergy(units)) {
        std::cout << "Not enough energy available." << std::endl << std::endl;
        return 0;
    }
    ship.useEnergy(units);
    return units;
}

void Phasers::fireAt(Quadrant& quadrant, int units) {
    // A damaged computer aims badly: the full amount is paid, a random part of it fired.
    if (ship.getComputer().isDamaged()) {
        // The fraction is dropped: 75 units with a draw of 0.5 fire 37, though all 75 have been
        // paid.
        units = static_cast<int>(units * randomUnit());
    }
    // The caller has checked that the count is above 0. The share is fixed before the loop, so
    // kills do not enlarge it for the ships that follow; 100 units among 3 ships give 33 each, and
    // the remainder is lost.
    const int share = units / quadrant.getEnemyCount();
    auto& enemies = quadrant.getSectors().getEnemies();
    for (auto enemy = enemies.begin(); enemy != enemies.end(); ++enemy) {
        const int hit = enemy->absorbPhaserHit(ship.location, share);
        if (hit == 0) {
            std::cout << "Sensors show no damage to enemy at " << enemy->getLocation() << std::endl
                      << std::endl;
        } else {
            std::cout << hit << " units hit on " << enemyPluralName() << " at sector "
                      << enemy->getLocation() << std::endl;
        }
        if (enemy->isDestroyed()) {
            std::cout << "*** " << enemyPluralName() << " Destroyed ***" << std::endl << std::endl;
            // The loop still advances this iterator, so the ship must stay in the list until the
            // purge below.
            quadrant.destroyEnemy(enemy);
        }
    }
    quadrant.purgeDestroyedEnemies();
}
