#include "sensors/LongScan.h"

#include <iostream>
#include <string>

#include "galaxy/Galaxy.h"
#include "ship/Ship.h"

namespace {
const char* const SEPARATOR = "--------------------";
// The scan's quadrants along each side.
constexpr int SCAN_WIDTH = 3;
}  // namespace

bool LongScan::execute() {
    const Location centre = ship.getQuadrantLocation();
    std::cout << "Long Range Scan for Quadrant " << centre << std::endl;
    for (int row = centre.row - 1; row <= centre.row + 1; ++row) {
        // The row is put together first and goes out in one insertion.
        std::string line = ":";
        line.reserve(1 + SCAN_WIDTH * Quadrant::CODE_LENGTH);
        for (int column = centre.column - 1; column <= centre.column + 1; ++column) {
            Quadrant& quadrant = ship.getGalaxy().getQuadrant(row, column);
            quadrant.markKnown();
            line += quadrant.code();
        }
        std::cout << SEPARATOR << std::endl << line << std::endl;
    }
    std::cout << SEPARATOR << std::endl << std::endl;
    return true;
}
