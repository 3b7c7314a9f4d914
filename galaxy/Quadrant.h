// One cell of the galaxy: its counts of enemy ships, starbase and stars, its region name, whether
// a long range scan has shown it, and the sector map rebuilt each time the ship enters.
#pragma once

#include <cstddef>
#include <string>

#include "galaxy/IDisplayable.h"
#include "galaxy/Location.h"
#include "galaxy/SectorMap.h"

class Ship;

class Quadrant : public IDisplayable {
public:
    Quadrant() = default;

    // The one quadrant every lookup outside the galaxy returns; it always prints "***".
    static Quadrant& outside();

    void generate(int row, int column);
    static constexpr std::size_t CODE_LENGTH = 6;

    // The code of the scans and the galactic record: " 105 :" when known, " *** :" otherwise.
    std::string code() const;
    std::ostream& print(std::ostream& out) const override;

    bool isKnown() const { return known; }
    void markKnown() { known = true; }
    int getEnemyCount() const { return enemyCount; }
    int getStarbaseCount() const { return starbaseCount; }
    int getStarCount() const { return starCount; }
    void addEnemies(const int count) { enemyCount += count; }
    void placeStarbase() { starbaseCount = 1; }
    void removeStarbase() { starbaseCount = 0; }
    std::string getRegionName() const { return name; }
    Location getLocation() const { return location; }
    SectorMap& getSectors() { return sectors; }
    const SectorMap& getSectors() const { return sectors; }

    // `format` holds one "%s", replaced by the region name.
    void enter(Ship& ship, const std::string& format);

    void destroyEnemy(SectorMap::EnemyList::iterator enemy);
    void destroyEnemyAt(const Location& sector);
    void purgeDestroyedEnemies() { sectors.purgeDestroyedEnemies(); }

private:
    static constexpr int OUTSIDE_STAR_COUNT = -1;

    SectorMap sectors;
    Location location;
    bool known = false;
    int starCount = 0;
    int starbaseCount = 0;
    int enemyCount = 0;
    std::string name;
};

// Each row of the galaxy has a left region (columns 1 to 4) and a right one (5 to 8).
std::string regionName(int row, int column);
