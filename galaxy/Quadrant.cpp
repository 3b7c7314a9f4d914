#include "galaxy/Quadrant.h"

#include <cassert>
#include <iostream>

#include "game/Random.h"
#include "ship/Ship.h"

namespace {
const char* const REGION_NAMES[] = {
    "Antares", "Rigel", "Procyon", "Vega",       "Canopus",   "Altair",  "Sagittarius", "Pollux",
    "Sirius",  "Deneb", "Capella", "Betelgeuse", "Aldebaran", "Regulus", "Arcturus",    "Spica",
};
// The left regions are named first, then the right ones.
constexpr int REGIONS_PER_SIDE = GRID_SIZE;
// A quadrant's contents are drawn out of a hundred: a draw above a threshold brings its ships or
// its starbase.
constexpr int DRAW_RANGE = 100;
constexpr int THREE_ENEMIES_ABOVE = 98;
constexpr int TWO_ENEMIES_ABOVE = 95;
constexpr int ONE_ENEMY_ABOVE = 80;
constexpr int STARBASE_ABOVE = 96;
constexpr int MOST_STARS = 8;

char digit(const int count) {
    assert(count >= 0 && count <= 9);
    return static_cast<char>('0' + count);
}
}  // namespace

std::string regionName(const int row, const int column) {
    const int index = column <= GRID_SIZE / 2 ? row : row + REGIONS_PER_SIDE;
    return REGION_NAMES[index - 1];
}

Quadrant& Quadrant::outside() {
    static Quadrant outsideQuadrant = [] {
        Quadrant quadrant;
        quadrant.starCount = OUTSIDE_STAR_COUNT;
        return quadrant;
    }();
    return outsideQuadrant;
}

void Quadrant::generate(const int row, const int column) {
    // Nothing of an earlier mission stays: not its counts, its scans or its sector map.
    *this = Quadrant();
    location = Location(row, column);
    const int enemyDraw = randomInt(DRAW_RANGE);
    if (enemyDraw > THREE_ENEMIES_ABOVE) {
        enemyCount = 3;
    } else if (enemyDraw > TWO_ENEMIES_ABOVE) {
        enemyCount = 2;
    } else if (enemyDraw > ONE_ENEMY_ABOVE) {
        enemyCount = 1;
    }
    if (randomInt(DRAW_RANGE) > STARBASE_ABOVE) {
        starbaseCount = 1;
    }
    starCount = randomInt(MOST_STARS);
    name = regionName(row, column);
}

std::string Quadrant::code() const {
    // Each count is one digit: at most three enemy ships, one starbase and eight stars.
    std::string code = " *** :";
    if (starCount != OUTSIDE_STAR_COUNT && known) {
        code[1] = digit(enemyCount);
        code[2] = digit(starbaseCount);
        code[3] = digit(starCount);
    }
    return code;
}

std::ostream& Quadrant::print(std::ostream& out) const { return out << code(); }

void Quadrant::enter(Ship& ship, const std::string& format) {
    if (!location.isOutside()) {
        const std::string::size_type placeholder = format.find("%s");
        if (placeholder == std::string::npos) {
            std::cout << format;
        } else {
            std::cout << format.substr(0, placeholder) << name << format.substr(placeholder + 2);
        }
    }
    if (enemyCount > 0) {
        ship.announceCombatArea();
    }
    sectors.populate(*this, ship);
}

void Quadrant::destroyEnemy(const SectorMap::EnemyList::iterator enemy) {
    --enemyCount;
    sectors.destroyEnemy(enemy);
}

void Quadrant::destroyEnemyAt(const Location& sector) {
    --enemyCount;
    sectors.destroyEnemyAt(sector);
}
