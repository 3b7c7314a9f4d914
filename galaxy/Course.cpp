/*
 * Turns a course number into fractional row and column steps, and finds where a number of such
 * steps leads along one axis.
 */
#include "galaxy/Course.h"

#include <cassert>
#include <cmath>

namespace {
constexpr double POSITIONS_PER_SECTOR = 10000.0;
// Counter-clockwise from "right"; the ninth row repeats the first so courses above 8 blend back.
constexpr int ROW_STEPS[] = {0, 0, -1, -1, -1, 0, 1, 1, 1, 0};
constexpr int COLUMN_STEPS[] = {0, 1, 1, 0, -1, -1, -1, 0, 1, 1};
}  // namespace

CourseStep courseStep(const double course) {
    assert(course >= 1 && course < 9);
    const int k = static_cast<int>(course);
    const double fraction = course - k;
    // Blends the two neighbouring whole courses: 1.5 lies halfway between (0, 1) and (-1, 1),
    // which gives (-0.5, 1).
    return {ROW_STEPS[k] + (ROW_STEPS[k + 1] - ROW_STEPS[k]) * fraction,
            COLUMN_STEPS[k] + (COLUMN_STEPS[k + 1] - COLUMN_STEPS[k]) * fraction};
}

double positionAfter(const double start, const double increment, const int steps) {
    return std::round((start + steps * increment) * POSITIONS_PER_SECTOR) / POSITIONS_PER_SECTOR;
}
