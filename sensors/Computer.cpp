/*
 * Reads one character and runs the matching library function, or lists the functions when the
 * character matches none. The functions only read the ship, its galaxy and the game and print what
 * they find, so no choice here ends the game. The two maps share a row separator and a grid of
 * six-character cells, while the torpedo, starbase and calculator functions hand their coordinates
 * to shared direction and distance printing.
 */
#include "sensors/Computer.h"

#include <cstddef>
#include <iostream>
#include <optional>

#include "galaxy/Galaxy.h"
#include "game/Game.h"
#include "io/Input.h"
#include "sensors/DirectionDistance.h"
#include "ship/OfficerReport.h"
#include "ship/Ship.h"

namespace {

// Eight cells of five dashes, each followed by a space except the last. The column headings are
// also written out for eight columns, so both must change if GRID_SIZE does.
const char* const GRID_SEPARATOR = "   ----- ----- ----- ----- ----- ----- ----- -----";
// Half a row of the map: four cells of six characters, a space and five dashes each.
constexpr int REGION_WIDTH = 24;

// Zero takes the plural too, so a count of 0 reads "Zorathis Left:0".
const char* plural(const int count) { return count == 1 ? "" : "s"; }

void reportNothingFound(const char* officer, const char* finding) {
    startReport(officer) << "'" << finding << "'" << std::endl << std::endl;
}

}  // namespace

// Pads both sides with spaces, an odd length getting one more on the left. In a width of 24, a
// name of 7 gives a pad of 8, so 9 spaces, the name and 8 spaces; a name of 8 gets 8 on each side.
// The sum comes out exact for an even width only. Text as long as the width or longer comes back
// uncut.
std::string centerText(const std::string& text, const int width) {
    const int length = static_cast<int>(text.size());
    if (length >= width) {
        return text;
    }
    const auto pad = static_cast<std::size_t>((width - length) / 2);
    std::string centred(length % 2 == 1 ? pad + 1 : pad, ' ');
    centred.reserve(static_cast<std::size_t>(width));
    centred += text;
    centred.append(pad, ' ');
    return centred;
}

bool Computer::execute() {
    std::cout << "Computer active and awating command: ";
    const std::optional<char> choice = input::readChar();
    if (!choice) {
        printFunctions();
        return true;
    }
    // Characters other than '0' to '5' fall outside the cases, as 'A' gives 17, and so print the
    // list.
    switch (*choice - '0') {
        case 0: showGalacticRecord(); break;
        case 1: showStatusReport(); break;
        case 2: showTorpedoData(); break;
        case 3: showStarbaseData(); break;
        case 4: runDirectionCalculator(); break;
        case 5: showRegionMap(); break;
        default: printFunctions(); break;
    }
    // True whatever was chosen, since using the computer never ends the game.
    return true;
}

void Computer::printFunctions() const {
    std::cout << "Functions available from Library-Computer:" << std::endl
              << std::endl
              << "   0 = Cumulative Galactic Record" << std::endl
              << "   1 = Status Report" << std::endl
              << "   2 = Photon Torpedo Data" << std::endl
              << "   3 = Starbase Nav Data" << std::endl
              << "   4 = Direction/Distance Calculator" << std::endl
              << "   5 = Galaxy 'Region Name' Map" << std::endl
              << std::endl;
}

void Computer::showGalacticRecord() const {
    std::cout << "\n     Computer Record of Galaxy for Quadrant " << ship.getQuadrantLocation()
              << std::endl
              << std::endl
              << "     1     2     3     4     5     6     7     8" << std::endl;
    const Galaxy& galaxy = ship.getGalaxy();
    for (int row = 1; row <= GRID_SIZE; ++row) {
        // The row is put together first and goes out in one insertion.
        std::string line = " " + std::to_string(row);
        // Room for every code in the row at once, so that the line does not grow piece by piece.
        line.reserve(line.size() + GRID_SIZE * Quadrant::CODE_LENGTH);
        for (int column = 1; column <= GRID_SIZE; ++column) {
            line += galaxy.getQuadrant(row, column).code();
        }
        std::cout << GRID_SEPARATOR << std::endl << line << std::endl;
    }
    std::cout << GRID_SEPARATOR << std::endl << std::endl;
}

void Computer::showStatusReport() const {
    const Galaxy& galaxy = ship.getGalaxy();
    // Counted once, so that the plural and the number printed agree.
    const int enemies = galaxy.getTotalEnemies();
    std::cout << "   Status Report:" << std::endl
              << std::endl
              << "Zorathi" << plural(enemies) << " Left:" << enemies << std::endl
              << "Mission must be completed in " << theGame.daysLeft() << " stardates" << std::endl;
    const int starbases = galaxy.getTotalStarbases();
    if (starbases != 0) {
        std::cout << "The Sovranalia is maintaining " << starbases << " starbase"
                  << plural(starbases) << " in the galaxy" << std::endl
                  << std::endl;
    } else {
        std::cout << "Your stupidity has left you on your own in the galaxy" << std::endl
                  << " -- you have no starbases left!" << std::endl
                  << std::endl;
    }
}

void Computer::showTorpedoData() const {
    const Quadrant& quadrant = ship.quadrant();
    // Without enemies the heading below would stand over an empty list, so the officer answers
    // instead.
    if (quadrant.getEnemyCount() == 0) {
        reportNothingFound("Science Officer Orsik reports:",
                           "Sensors show no enemy ships in this quadrant.");
        return;
    }
    std::cout << "From Valkoranth to Zorathi battlecriuser" << plural(quadrant.getEnemyCount())
              << ":" << std::endl
              << std::endl;
    // One result for each enemy, measured from the ship's present sector.
    for (const Enemy& enemy : quadrant.getSectors().getEnemies()) {
        printDirectionDistanceBetween(ship.location, enemy.getLocation());
    }
}

void Computer::showStarbaseData() const {
    const Quadrant& quadrant = ship.quadrant();
    // Must come before the location is asked for, which has a meaning only while the quadrant
    // holds a starbase.
    if (quadrant.getStarbaseCount() == 0) {
        reportNothingFound("Mr. Orsik reports,", "Sensors show no starbases in this quadrant.");
        return;
    }
    printDirectionDistanceBetween(ship.location, quadrant.getSectors().getStarbaseLocation());
}

void Computer::runDirectionCalculator() const {
    std::cout << "Direction/Distance Calculator" << std::endl
              << std::endl
              << "You are at quadrant " << ship.getQuadrantLocation() << " sector " << ship.location
              << std::endl
              << std::endl;
    // The order of the prompts is the order of the array and of the arguments below: initial X and
    // Y, then final X and Y.
    const char* const prompts[] = {
        "Please enter initial X coordinate: ", "Please enter initial Y coordinate: ",
        "Please enter final X coordinate: ", "Please enter final Y coordinate: "};
    // Used only once all four have been read; an early return drops those already given.
    int coordinates[4] = {};
    for (int i = 0; i < 4; ++i) {
        std::cout << prompts[i] << std::endl;
        // A calculation with an answer that is not a whole number ends at once.
        const std::optional<int> coordinate = input::readWholeNumber();
        if (!coordinate) {
            return;
        }
        coordinates[i] = *coordinate;
    }
    printDirectionDistance(coordinates[0], coordinates[1], coordinates[2], coordinates[3]);
}

// Prints two names a row, each centred over half the columns. This relies on the quadrants of a
// half row sharing one region name, as only the first of each half is asked.
void Computer::showRegionMap() const {
    std::cout << "\n                   The Galaxy" << std::endl
              << std::endl
              << "    1     2     3     4     5     6     7     8" << std::endl;
    const Galaxy& galaxy = ship.getGalaxy();
    for (int row = 1; row <= GRID_SIZE; ++row) {
        // The row is put together first and goes out in one insertion.
        std::string line = " " + std::to_string(row);
        line.reserve(line.size() + static_cast<std::size_t>(2 * REGION_WIDTH + 1));
        line += centerText(galaxy.getQuadrant(row, 1).getRegionName(), REGION_WIDTH);
        line += '|';
        // The first column of the right half: with eight columns, 8 / 2 + 1 is column 5.
        line +=
            centerText(galaxy.getQuadrant(row, GRID_SIZE / 2 + 1).getRegionName(), REGION_WIDTH);
        std::cout << GRID_SEPARATOR << std::endl << line << std::endl;
    }
    std::cout << GRID_SEPARATOR << std::endl;
}
