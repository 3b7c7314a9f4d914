// One quadrant's 8 by 8 sectors: what occupies each cell, the starbase's sector and the enemy
// ships present. It is the single record of the quadrant's contents while the ship is there.
#pragma once

#include <list>
#include <ostream>

#include "galaxy/Course.h"
#include "galaxy/Enemy.h"
#include "galaxy/Location.h"

class Quadrant;
class Ship;

enum class SectorContent { Empty, Star, Starbase, Enemy, Ship, Outside };

class SectorMap {
public:
    using EnemyList = std::list<Enemy>;

    SectorMap();

    void clear();
    // Unchecked: only for sectors known to lie inside the grid.
    SectorContent& cellAt(const Location& sector);
    SectorContent cellAt(const Location& sector) const;
    // Checked: positions off the grid read Outside.
    SectorContent cellAt(int row, int column) const;
    SectorContent cellAt(double row, double column) const;
    bool isEmptyAt(double row, double column) const;
    void clearCell(const Location& sector);
    // The row's glyphs, as the short range scan shows them.
    void printRow(std::ostream& out, int row) const;
    Location getStarbaseLocation() const { return starbase; }
    Location randomEmptySector() const;

    void populate(const Quadrant& quadrant, Ship& ship);
    void placeEnemy(const Location& sector, int energy);
    void placeStarbase(const Location& sector);
    void placeStar(const Location& sector);

    EnemyList& getEnemies() { return enemies; }
    const EnemyList& getEnemies() const { return enemies; }
    void destroyEnemy(EnemyList::iterator enemy);
    void destroyEnemyAt(const Location& sector);
    void purgeDestroyedEnemies();
    // False once the galaxy's last starbase is gone.
    bool destroyStarbase();
    bool isNextToStarbase(const Ship& ship) const;

    // A torpedo's flight: one line per sector entered goes to `out`.
    TrackResult track(Location& position, double course, int steps, std::ostream& out);
    // The ship's silent move; it may cross into other quadrants.
    TrackResult moveShip(Ship& ship, double course, int steps);

    void moveEnemies();
    void enemiesAttack(Ship& ship);

    // Steps from `from` until something is met or the grid ends; one line per sector entered
    // goes to `out`. Reads the cells, changes nothing.
    Trace trace(const Location& from, const CourseStep& step, int steps, std::ostream& out) const;

private:
    SectorContent cells[GRID_SIZE][GRID_SIZE];
    Location starbase;
    EnemyList enemies;
};
