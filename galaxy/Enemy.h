// One Zorathi warship in the ship's quadrant: where it is, the energy it fights with.
#pragma once

#include "galaxy/Location.h"

class Ship;

// One shot of `energy` units across the distance between two sectors, with a random factor
// from 2 to 3; a shot weaker than 15 % of what the target holds (`resistance`) does nothing.
int hitStrength(int energy, const Location& from, const Location& target, int resistance);

class Enemy {
public:
    Enemy(const Location& location, int energy) : location(location), energy(energy) {}

    Location getLocation() const { return location; }
    int getEnergy() const { return energy; }
    // Energy exactly 0 still flies.
    bool isDestroyed() const { return energy < 0; }
    void reduceEnergy(const int amount) { energy -= amount; }
    void moveTo(const Location& sector) { location = sector; }

    int absorbPhaserHit(const Location& from, int amount);
    void fireOn(Ship& ship);

private:
    Location location;
    int energy;
};
