#include "sensors/DirectionDistance.h"

#include <cmath>
#include <iostream>

void printDirectionDistance(const double startRow, const double startColumn, const double targetRow,
                            const double targetColumn) {
    const double up = startRow - targetRow;
    const double right = targetColumn - startColumn;
    // Each quarter of the compass starts at its base course; the two magnitudes are taken
    // along the axis the base course points to first.
    double base = 7;
    double first = std::fabs(up);
    double second = std::fabs(right);
    if (up > 0 && right >= 0) {
        base = 1;
        std::swap(first, second);
    } else if (up > 0) {
        base = 3;
    } else if (right < 0) {
        base = 5;
        std::swap(first, second);
    }
    double direction = 0;
    double distance = 0;
    if (first > second) {
        direction = base + second / first;
        distance = first;
    } else if (second > 0) {
        direction = base + 2 - first / second;
        distance = second;
    }
    std::cout << "  DIRECTION=" << direction << std::endl
              << "  DISTANCE = " << distance << std::endl;
}

void printDirectionDistanceBetween(const Location& from, const Location& to) {
    printDirectionDistance(from.row, from.column, to.row, to.column);
}
