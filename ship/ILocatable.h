// The base of things that stand on a sector: for the ship, its sector in the current quadrant.
#pragma once

#include "galaxy/Location.h"

class ILocatable {
public:
    Location location;
};
