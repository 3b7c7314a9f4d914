/*
 * Works out the strength of a shot over a distance and applies the energy that enemy ships lose by
 * being hit and by firing.
 */
#include "galaxy/Enemy.h"

#include "game/Random.h"
#include "ship/Ship.h"

namespace {
// A hit below this share of the target's energy does nothing at all.
constexpr double NEGLIGIBLE_HIT_SHARE = 0.15;
}  // namespace

int hitStrength(const int energy, const Location& from, const Location& target,
                const int resistance) {
    // Both divisions truncate, and the sectors must differ or the distance is 0. With 200 units at
    // distance 3 the strength is 66, for a hit of 132 to 198.
    const int strength = energy / distance(from, target);
    const int hit = static_cast<int>((randomUnit() + 2.0) * strength);
    return resistance * NEGLIGIBLE_HIT_SHARE > hit ? 0 : hit;
}

int Enemy::absorbPhaserHit(const Location& from, const int amount) {
    const int hit = hitStrength(amount, from, location, energy);
    energy -= hit;
    return hit;
}

void Enemy::fireOn(Ship& ship) {
    ship.takeHit(location, energy);
    energy = static_cast<int>(energy / (randomUnit() + 3.0));
}
