/*
 * Prints the quadrant's sector map with a status panel to its right, one panel item for each map
 * row. The condition is worked out first and handed to the panel, while the other items are read
 * from the ship and the game as their row is printed. A docked ship loses its shields before the
 * map goes out.
 */
#include "sensors/ShortScan.h"

#include <iostream>

#include "galaxy/Galaxy.h"
#include "game/EnemyName.h"
#include "game/Game.h"
#include "ship/Ship.h"

namespace {
// A tenth of 3000, so 299 units show YELLOW and 300 still show GREEN.
constexpr int LOW_ENERGY = Ship::FULL_ENERGY / 10;
const char* const SEPARATOR = "------------------------";
}  // namespace

bool ShortScan::execute() {
    const std::string shipCondition = condition();
    if (ship.isDocked()) {
        std::cout << "Shields dropped for docking purposes." << std::endl;
        // Must come before the rows are printed, or row 7 would still show the old level.
        ship.getShields().setLevel(0);
    }
    const SectorMap& sectors = ship.sectors();
    std::cout << SEPARATOR << std::endl;
    for (int row = 1; row <= GRID_SIZE; ++row) {
        sectors.printRow(std::cout, row);
        printStatusItem(row, shipCondition);
        std::cout << std::endl;
    }
    std::cout << SEPARATOR << std::endl << std::endl;
    return true;
}

// The first match wins: docking hides enemy ships, and enemy ships hide low energy.
std::string ShortScan::condition() const {
    if (ship.isDocked()) {
        return "DOCKED";
    }
    if (ship.quadrant().getEnemyCount() > 0) {
        return "*RED*";
    }
    return ship.getEnergy() < LOW_ENERGY ? "YELLOW" : "GREEN";
}

// Leaves the line open; execute() ends it.
void ShortScan::printStatusItem(const int row, const std::string& shipCondition) const {
    std::ostream& out = std::cout;
    switch (row) {
        case 1: out << "    Stardate            " << theGame.getStardate(); break;
        case 2: out << "    Condition           " << shipCondition; break;
        case 3: out << "    Quadrant            " << ship.getQuadrantLocation(); break;
        case 4: out << "    Sector              " << ship.location; break;
        case 5:
            out << "    " << ship.getTorpedos().getName() << "  " << ship.getTorpedos().getCount();
            break;
        case 6: out << "    Total Energy        " << ship.getEnergy(); break;
        case 7:
            out << "    " << ship.getShields().getName() << "  " << ship.getShields().getLevel();
            break;
        default:
            out << "    " << enemyPluralName() << "  " << ship.getGalaxy().getTotalEnemies();
            break;
    }
}
