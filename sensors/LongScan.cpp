#include "sensors/LongScan.h"

#include <iostream>

#include "galaxy/Galaxy.h"
#include "ship/Ship.h"

namespace {
const char* const SEPARATOR = "--------------------";
}  // namespace

bool LongScan::execute() {
    const Location centre = ship.getQuadrantLocation();
    std::cout << "Long Range Scan for Quadrant " << centre << std::endl;
    for (int row = centre.row - 1; row <= centre.row + 1; ++row) {
        std::cout << SEPARATOR << std::endl << ":";
        for (int column = centre.column - 1; column <= centre.column + 1; ++column) {
            Quadrant& quadrant = ship.getGalaxy().getQuadrant(row, column);
            quadrant.markKnown();
            std::cout << quadrant;
        }
        std::cout << std::endl;
    }
    std::cout << SEPARATOR << std::endl << std::endl;
    return true;
}
