// Courses 1 to 9 as per-step increments, and what stops a track.
#pragma once

#include "galaxy/Location.h"

enum class TrackOutcome {
    Clear,
    Blocked,
    HitStarbase,
    HitStar,
    HitEnemy,
    LeftQuadrant,
    StoppedAtPerimeter,
};

struct TrackResult {
    TrackOutcome outcome = TrackOutcome::Clear;
    // The sector that stopped the track; (0, 0) when nothing did.
    Location hit;
    // Whether the ship's move ended in another quadrant; a slanting course can cross a border
    // before the galaxy's edge holds it, and a torpedo never leaves its quadrant.
    bool changedQuadrant = false;
};

// A trace through one quadrant's cells, before any move across quadrants.
struct Trace {
    TrackOutcome outcome = TrackOutcome::Clear;
    Location hit;
    // Where a mover that met something stops: the last sector it passed.
    Location lastInside;
    // Where the track ends: the last sector inside, or its first position off the grid.
    Location end;
};

struct CourseStep {
    double row = 0;
    double column = 0;
};

// For a course from 1 up to, not including, 9.
CourseStep courseStep(double course);

// Where `steps` steps of `increment` from `start` lead along one axis, to the nearest
// ten-thousandth of a sector: added up in binary, fractions such as 0.4 fall a hair short of
// whole sectors, and the computer prints its courses to six figures.
double positionAfter(double start, double increment, int steps);
