// The 8 by 8 quadrants of the galaxy with the totals of enemy ships and starbases left, which
// decide victory; and the ship's move from one quadrant to another.
#pragma once

#include "galaxy/Course.h"
#include "galaxy/Quadrant.h"

class Ship;

class Galaxy {
public:
    virtual ~Galaxy() = default;

    void generate(Ship& ship);

    // Lookups outside rows and columns 1 to 8 return the outside quadrant.
    Quadrant& getQuadrant(int row, int column);
    const Quadrant& getQuadrant(int row, int column) const;
    Quadrant& getQuadrant(const Location& quadrant) {
        return getQuadrant(quadrant.row, quadrant.column);
    }
    Quadrant& getShipQuadrant(const Ship& ship);
    const Quadrant& getShipQuadrant(const Ship& ship) const;

    int getTotalEnemies() const { return totalEnemies; }
    int getTotalStarbases() const { return totalStarbases; }
    void addEnemies(Quadrant& quadrant, int count);
    void addStarbase(Quadrant& quadrant);
    // Each answers whether any are left.
    bool enemyDestroyed();
    bool starbaseDestroyed();

    // Moves the ship the whole way galaxy-wide, held at the galaxy's edge.
    TrackOutcome crossQuadrants(Ship& ship, double rowStep, double columnStep, int steps);

private:
    int totalStarbases = 0;
    int totalEnemies = 0;
    Quadrant quadrants[GRID_SIZE][GRID_SIZE];
};
