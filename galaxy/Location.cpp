/*
 * Does the arithmetic of positions: printing, random draws, distances, and conversion between a
 * sector in a quadrant and one galaxy-wide position. A long move goes through toAbsolute, then
 * advance, which also holds the result inside the galaxy, and then absoluteToQuadrant and
 * absoluteToSector to split it again.
 */
#include "galaxy/Location.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string_view>

#include "galaxy/Course.h"
#include "game/Random.h"

namespace {
constexpr int FIRST_ABSOLUTE = 9;
constexpr int LAST_ABSOLUTE = 71;
// A sign and every digit of an int.
constexpr std::size_t INT_LENGTH = std::numeric_limits<int>::digits10 + 2;
// "(", a number, ", ", a number and ")".
constexpr std::size_t PRINTED_LENGTH = 2 * INT_LENGTH + 4;
}  // namespace

Location::Location(const double row, const double column) { assign(row, column); }

void Location::assign(const double newRow, const double newColumn) {
    row = static_cast<int>(newRow);
    column = static_cast<int>(newColumn);
}

bool Location::operator==(const Location& other) const {
    return row == other.row && column == other.column;
}

std::ostream& Location::print(std::ostream& out) const {
    // Put together first, the text goes out in one insertion.
    char text[PRINTED_LENGTH] = "(";
    // to_chars writes no terminating zero, so the end it returns is where the punctuation and the
    // second number continue.
    char* const rowEnd = std::to_chars(text + 1, text + 1 + INT_LENGTH, row).ptr;
    rowEnd[0] = ',';
    rowEnd[1] = ' ';
    char* const columnEnd = std::to_chars(rowEnd + 2, rowEnd + 2 + INT_LENGTH, column).ptr;
    *columnEnd = ')';
    return out << std::string_view(text, static_cast<std::size_t>(columnEnd + 1 - text));
}

int Location::advance(const double rowStep, const double columnStep, const int steps) {
    // The displacement is truncated, not the final position: three steps of -0.5 from row 20 give
    // -1.5, cut to -1, so row 19 rather than 18.
    row += static_cast<int>(positionAfter(0, rowStep, steps));
    column += static_cast<int>(positionAfter(0, columnStep, steps));
    return clampToGalaxy();
}

// Rows and columns are held independently, so a corner sets two flags at once: top and left
// together return 10. Zero means that nothing was held.
int Location::clampToGalaxy() {
    int flags = 0;
    if (row < FIRST_ABSOLUTE) {
        row = FIRST_ABSOLUTE;
        flags |= CLAMPED_TOP;
    } else if (row > LAST_ABSOLUTE) {
        row = LAST_ABSOLUTE;
        flags |= CLAMPED_BOTTOM;
    }
    if (column < FIRST_ABSOLUTE) {
        column = FIRST_ABSOLUTE;
        flags |= CLAMPED_LEFT;
    } else if (column > LAST_ABSOLUTE) {
        column = LAST_ABSOLUTE;
        flags |= CLAMPED_RIGHT;
    }
    return flags;
}

Location randomLocation() {
    // The row is drawn first: argument evaluation order would leave that unspecified.
    const int row = randomInt(GRID_SIZE);
    const int column = randomInt(GRID_SIZE);
    return {row, column};
}

int distance(const Location& a, const Location& b) {
    const int rows = a.row - b.row;
    const int columns = a.column - b.column;
    // The fraction is dropped: 3 rows and 2 columns apart is 3.6, which counts as 3. Different
    // sectors are thus at least 1 apart.
    return static_cast<int>(std::sqrt(static_cast<double>(rows * rows + columns * columns)));
}

Location toAbsolute(const Location& sector, const Location& quadrant) {
    return {sector.row + GRID_SIZE * quadrant.row, sector.column + GRID_SIZE * quadrant.column};
}

Location absoluteToQuadrant(const Location& absolute) {
    // Sectors count from 1, hence the shift before dividing: 24 is sector 8 of quadrant 2, and 23
    // / 8 gives 2 where 24 / 8 would give 3.
    return {(absolute.row - 1) / GRID_SIZE, (absolute.column - 1) / GRID_SIZE};
}

Location absoluteToSector(const Location& absolute) {
    return {(absolute.row - 1) % GRID_SIZE + 1, (absolute.column - 1) % GRID_SIZE + 1};
}
