/*
 * Fills the grid of quadrants for a new mission, keeps the galaxy-wide totals of enemy ships and
 * starbases, and carries the ship across quadrant borders. The add methods raise a quadrant's own
 * count and the total together. The destroyed methods lower the total alone, so whoever calls them
 * must lower the quadrant's count too.
 */
#include "galaxy/Galaxy.h"

#include <utility>

#include "ship/Ship.h"

void Galaxy::generate(Ship& ship) {
    totalEnemies = 0;
    totalStarbases = 0;
    for (int row = 1; row <= GRID_SIZE; ++row) {
        for (int column = 1; column <= GRID_SIZE; ++column) {
            Quadrant& quadrant = quadrants[row - 1][column - 1];
            quadrant.generate(row, column);
            totalEnemies += quadrant.getEnemyCount();
            totalStarbases += quadrant.getStarbaseCount();
        }
    }
    // This can be tested only once the whole grid is drawn. The quadrant that receives the missing
    // starbase also gets an enemy ship if it has fewer than two.
    if (totalStarbases == 0) {
        Quadrant& quadrant = getQuadrant(randomLocation());
        if (quadrant.getEnemyCount() < 2) {
            addEnemies(quadrant, 1);
        }
        addStarbase(quadrant);
    }
    // Entering comes last because it builds the sector map from the quadrant's counts, which the
    // starbase step above may still have changed.
    getShipQuadrant(ship).enter(
        ship, "\nYour mission begins with your starship located\nin the galactic quadrant %s.\n\n");
}

const Quadrant& Galaxy::getQuadrant(const int row, const int column) const {
    if (Location(row, column).isOutside()) {
        return Quadrant::outside();
    }
    return quadrants[row - 1][column - 1];
}

// The quadrants and the outside quadrant are never const themselves: the long range scan marks
// even the outside quadrant known.
Quadrant& Galaxy::getQuadrant(const int row, const int column) {
    return const_cast<Quadrant&>(std::as_const(*this).getQuadrant(row, column));
}

Quadrant& Galaxy::getShipQuadrant(const Ship& ship) {
    return getQuadrant(ship.getQuadrantLocation());
}

const Quadrant& Galaxy::getShipQuadrant(const Ship& ship) const {
    const Location quadrant = ship.getQuadrantLocation();
    return getQuadrant(quadrant.row, quadrant.column);
}

void Galaxy::addEnemies(Quadrant& quadrant, const int count) {
    quadrant.addEnemies(count);
    totalEnemies += count;
}

void Galaxy::addStarbase(Quadrant& quadrant) {
    quadrant.placeStarbase();
    ++totalStarbases;
}

bool Galaxy::enemyDestroyed() { return --totalEnemies != 0; }

bool Galaxy::starbaseDestroyed() { return --totalStarbases != 0; }

TrackOutcome Galaxy::crossQuadrants(Ship& ship, const double rowStep, const double columnStep,
                                    const int steps) {
    // One galaxy-wide position makes borders vanish: sector (4, 5) of quadrant (2, 3) is (20, 29).
    // It must be taken before either of the ship's locations is overwritten.
    Location absolute = toAbsolute(ship.location, ship.getQuadrantLocation());
    const int flags = absolute.advance(rowStep, columnStep, steps);
    ship.setQuadrantLocation(absoluteToQuadrant(absolute));
    ship.location = absoluteToSector(absolute);
    return flags != 0 ? TrackOutcome::StoppedAtPerimeter : TrackOutcome::LeftQuadrant;
}
