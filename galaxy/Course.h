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
};

struct CourseStep {
    double row = 0;
    double column = 0;
};

// For a course from 1 up to, not including, 9.
CourseStep courseStep(double course);
