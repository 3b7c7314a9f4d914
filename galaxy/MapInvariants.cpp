/*
 * Compares three records of the same objects: the cells of the sector map, its list of enemy
 * ships, and the quadrant's counts. sectorMapFaults counts the cells in one pass and then gathers
 * each disagreement instead of stopping at the first, so a single report shows the whole picture.
 * abortOnSectorMapFaults returns silently when that list is empty; otherwise it prints the list
 * and ends the process.
 */
#include "galaxy/MapInvariants.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

#include "galaxy/Quadrant.h"

namespace {

std::string describe(const Location& sector) {
    std::ostringstream text;
    text << sector;
    return text.str();
}

// Off the grid reads Outside, so a location outside the quadrant never passes for an occupant.
SectorContent contentAt(const SectorMap& map, const Location& sector) {
    return map.cellAt(sector.row, sector.column);
}

}  // namespace

std::vector<std::string> sectorMapFaults(const Quadrant& quadrant, const Location& shipSector) {
    const SectorMap& map = quadrant.getSectors();
    int shipCells = 0;
    int enemyCells = 0;
    int starbaseCells = 0;
    for (int row = 1; row <= GRID_SIZE; ++row) {
        for (int column = 1; column <= GRID_SIZE; ++column) {
            switch (map.cellAt(row, column)) {
                case SectorContent::Ship: ++shipCells; break;
                case SectorContent::Enemy: ++enemyCells; break;
                case SectorContent::Starbase: ++starbaseCells; break;
                default: break;
            }
        }
    }

    std::vector<std::string> faults;
    if (shipCells != 1) {
        faults.push_back(std::to_string(shipCells) + " Ship cells instead of one");
    }
    // The count alone would accept a single Ship cell in the wrong sector.
    if (contentAt(map, shipSector) != SectorContent::Ship) {
        faults.push_back("no Ship cell at the ship's sector " + describe(shipSector));
    }
    int liveEnemies = 0;
    for (const Enemy& enemy : map.getEnemies()) {
        // A destroyed ship stays listed with energy below zero until it is purged, but its cell is
        // already cleared, so it needs no Enemy cell.
        if (enemy.isDestroyed()) {
            continue;
        }
        ++liveEnemies;
        if (contentAt(map, enemy.getLocation()) != SectorContent::Enemy) {
            faults.push_back("no Enemy cell under the enemy ship at " +
                             describe(enemy.getLocation()));
        }
    }
    const int listed = static_cast<int>(map.getEnemies().size());
    // The list includes destroyed ships, while the quadrant's count drops at the kill. The check
    // therefore expects the purge to have been done.
    if (listed != quadrant.getEnemyCount()) {
        faults.push_back(std::to_string(listed) + " enemy ships listed, the quadrant counts " +
                         std::to_string(quadrant.getEnemyCount()));
    }
    // Finds what the loop above cannot: an Enemy cell with no ship behind it, or two live ships
    // sharing one cell.
    if (enemyCells != liveEnemies) {
        faults.push_back(std::to_string(enemyCells) + " Enemy cells for " +
                         std::to_string(liveEnemies) + " live enemy ships");
    }
    // The starbase's sector means something only while the quadrant counts a starbase, so it is
    // not looked at otherwise.
    if (quadrant.getStarbaseCount() != 0 &&
        contentAt(map, map.getStarbaseLocation()) != SectorContent::Starbase) {
        faults.push_back("no Starbase cell at the starbase's sector " +
                         describe(map.getStarbaseLocation()));
    }
    // Also reports a Starbase cell left behind after the count went to zero.
    if (starbaseCells != quadrant.getStarbaseCount()) {
        faults.push_back(std::to_string(starbaseCells) + " Starbase cells, the quadrant counts " +
                         std::to_string(quadrant.getStarbaseCount()));
    }
    return faults;
}

void abortOnSectorMapFaults(const Quadrant& quadrant, const Location& shipSector) {
    const std::vector<std::string> faults = sectorMapFaults(quadrant, shipSector);
    if (faults.empty()) {
        return;
    }
    std::cerr << "The sector map of quadrant " << quadrant.getLocation() << " is broken:\n";
    for (const std::string& fault : faults) {
        std::cerr << "  " << fault << '\n';
    }
    std::cerr.flush();
    std::abort();
}
