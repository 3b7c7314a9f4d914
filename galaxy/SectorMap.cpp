/*
 * Keeps the cells of the quadrant the ship is in, with the list of enemy ships and the starbase's
 * sector beside them, and works out movement on that grid. populate rebuilds all of it from the
 * quadrant's counts on entry. track and moveShip share one trace, which reads cells but changes
 * none, and then apply its result themselves. Cells and enemy list describe the same ships, so
 * each change has to touch both; a destroyed ship loses its cell at once but stays listed until
 * purgeDestroyedEnemies.
 */
#include "galaxy/SectorMap.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <iostream>
#include <string_view>

#include "galaxy/Galaxy.h"
#include "galaxy/Quadrant.h"
#include "game/Game.h"
#include "game/NullDevice.h"
#include "game/Random.h"
#include "ship/Ship.h"

namespace {

// A killed enemy ship's energy drops this far, always below zero.
constexpr int KILL_ENERGY = 32767;
// An enemy ship enters the fight with 101 to 300 units.
constexpr int ENEMY_ENERGY_DRAW = 200;
constexpr int ENEMY_ENERGY_BEFORE_DRAW = 100;

// Every glyph but the outside's, which no row shows, is this wide.
constexpr std::size_t GLYPH_WIDTH = 3;

std::string_view glyph(const SectorContent content) {
    switch (content) {
        case SectorContent::Empty: return " . ";
        case SectorContent::Star: return " * ";
        case SectorContent::Starbase: return ">B<";
        case SectorContent::Enemy: return "]Z[";
        case SectorContent::Ship: return "<V>";
        case SectorContent::Outside: break;
    }
    return "";
}

bool isOffGrid(const double row, const double column) {
    // Positions are fractional and truncate to sectors, so 8.9 is still in sector 8 and the grid
    // ends only at 9, while 0.9 is already outside.
    return row < 1 || row >= GRID_SIZE + 1 || column < 1 || column >= GRID_SIZE + 1;
}

TrackOutcome outcomeOfMeeting(const SectorContent content) {
    switch (content) {
        case SectorContent::Star: return TrackOutcome::HitStar;
        case SectorContent::Starbase: return TrackOutcome::HitStarbase;
        case SectorContent::Enemy: return TrackOutcome::HitEnemy;
        default: return TrackOutcome::Blocked;
    }
}

}  // namespace

SectorMap::SectorMap() { clear(); }

void SectorMap::clear() {
    for (auto& row : cells) {
        for (auto& cell : row) {
            cell = SectorContent::Empty;
        }
    }
}

SectorContent& SectorMap::cellAt(const Location& sector) {
    assert(!sector.isOutside());
    return cells[sector.row - 1][sector.column - 1];
}

SectorContent SectorMap::cellAt(const Location& sector) const {
    assert(!sector.isOutside());
    return cells[sector.row - 1][sector.column - 1];
}

SectorContent SectorMap::cellAt(const int row, const int column) const {
    const Location sector(row, column);
    // Unlike the overloads taking a Location, this one accepts positions off the grid, so scans
    // and tracks may run over the edge.
    return sector.isOutside() ? SectorContent::Outside : cellAt(sector);
}

SectorContent SectorMap::cellAt(const double row, const double column) const {
    return cellAt(static_cast<int>(row), static_cast<int>(column));
}

bool SectorMap::isEmptyAt(const double row, const double column) const {
    return cellAt(row, column) == SectorContent::Empty;
}

void SectorMap::clearCell(const Location& sector) { cellAt(sector) = SectorContent::Empty; }

void SectorMap::printRow(std::ostream& out, const int row) const {
    // Put together first, the row goes out in one insertion.
    char text[GLYPH_WIDTH * GRID_SIZE];
    char* end = text;
    for (int column = 1; column <= GRID_SIZE; ++column) {
        const std::string_view shown = glyph(cellAt(row, column));
        assert(shown.size() <= GLYPH_WIDTH);
        // copy_n returns the place after the glyph, where the next one starts. The min keeps the
        // copy within the buffer even where assert is compiled out.
        end = std::copy_n(shown.data(), std::min(shown.size(), GLYPH_WIDTH), end);
    }
    out << std::string_view(text, static_cast<std::size_t>(end - text));
}

Location SectorMap::randomEmptySector() const {
    Location sector = randomLocation();
    // Ends only if the map has an empty sector. A newly generated quadrant fills at most 1 + 3 + 1
    // + 8 = 13 of the 64 cells with ship, enemies, starbase and stars.
    while (cellAt(sector) != SectorContent::Empty) {
        sector = randomLocation();
    }
    return sector;
}

void SectorMap::populate(const Quadrant& quadrant, Ship& ship) {
    clear();
    enemies.clear();
    // The ship is marked before anything is drawn, so that no random sector can land on it. Its
    // location must already be inside the grid.
    cellAt(ship.location) = SectorContent::Ship;
    for (int i = 0; i < quadrant.getEnemyCount(); ++i) {
        // Sector first, then energy: swapping the draws would give a different map for the same
        // random sequence.
        const Location sector = randomEmptySector();
        const int energy = randomInt(ENEMY_ENERGY_DRAW) + ENEMY_ENERGY_BEFORE_DRAW;
        placeEnemy(sector, energy);
    }
    if (quadrant.getStarbaseCount() != 0) {
        placeStarbase(randomEmptySector());
    }
    for (int i = 0; i < quadrant.getStarCount(); ++i) {
        placeStar(randomEmptySector());
    }
}

void SectorMap::placeEnemy(const Location& sector, const int energy) {
    cellAt(sector) = SectorContent::Enemy;
    enemies.emplace_back(sector, energy);
}

void SectorMap::placeStarbase(const Location& sector) {
    starbase = sector;
    cellAt(sector) = SectorContent::Starbase;
}

void SectorMap::placeStar(const Location& sector) { cellAt(sector) = SectorContent::Star; }

// Lowers the galaxy's total but not the quadrant's count, which Quadrant::destroyEnemy handles.
// The ship is not erased here, so iterators into the list stay valid.
void SectorMap::destroyEnemy(const EnemyList::iterator enemy) {
    clearCell(enemy->getLocation());
    enemy->reduceEnergy(KILL_ENERGY);
    theGame.getGalaxy().enemyDestroyed();
}

void SectorMap::destroyEnemyAt(const Location& sector) {
    for (auto enemy = enemies.begin(); enemy != enemies.end(); ++enemy) {
        if (enemy->getLocation() == sector) {
            destroyEnemy(enemy);
            return;
        }
    }
}

void SectorMap::purgeDestroyedEnemies() {
    enemies.remove_if([](const Enemy& enemy) { return enemy.isDestroyed(); });
}

// Answers whether the galaxy has any starbase left. The quadrant's own starbase count is not
// changed here.
bool SectorMap::destroyStarbase() {
    clearCell(starbase);
    return theGame.getGalaxy().starbaseDestroyed();
}

bool SectorMap::isNextToStarbase(const Ship& ship) const {
    // For a ship in row or column 1 or 8 some neighbours are off the grid; they read Outside and
    // never match.
    for (int row = ship.location.row - 1; row <= ship.location.row + 1; ++row) {
        for (int column = ship.location.column - 1; column <= ship.location.column + 1; ++column) {
            if (cellAt(row, column) == SectorContent::Starbase) {
                return true;
            }
        }
    }
    return false;
}

TrackResult SectorMap::track(Location& position, const double course, const int steps,
                             std::ostream& out) {
    const Trace trace = this->trace(position, courseStep(course), steps, out);
    // After a hit this is the last sector before the obstacle; after leaving the quadrant it is
    // the first position off the grid.
    position = trace.end;
    return {trace.outcome, trace.hit};
}

TrackResult SectorMap::moveShip(Ship& ship, const double course, const int steps) {
    const Location startQuadrant = ship.getQuadrantLocation();
    // The ship's old cell must be emptied first, or it would stay marked after the move and count
    // as occupied in the test for a ship held at the edge.
    clearCell(ship.location);
    const CourseStep step = courseStep(course);
    // trace writes a line for each step; for a ship's move those lines go to nullDevice.
    const Trace trace = this->trace(ship.location, step, steps, nullDevice);
    TrackResult result{trace.outcome, trace.hit};
    if (trace.outcome == TrackOutcome::LeftQuadrant) {
        // The whole move is computed again from its start, so ship.location must still hold the
        // starting sector here.
        result.outcome = theGame.getGalaxy().crossQuadrants(ship, step.row, step.column, steps);
        result.changedQuadrant = ship.getQuadrantLocation() != startQuadrant;
        const bool heldInStartQuadrant =
            result.outcome == TrackOutcome::StoppedAtPerimeter && !result.changedQuadrant;
        // Held at the galaxy's edge onto an occupied sector: stop where the track left.
        if (heldInStartQuadrant && cellAt(ship.location) != SectorContent::Empty) {
            ship.location = trace.lastInside;
        }
    } else {
        ship.location = trace.lastInside;
    }
    // In a new quadrant this map is out of date, and the Ship cell is set when populate runs on
    // entry.
    if (!result.changedQuadrant) {
        cellAt(ship.location) = SectorContent::Ship;
    }
    return result;
}

Trace SectorMap::trace(const Location& from, const CourseStep& step, const int steps,
                       std::ostream& out) const {
    Trace trace;
    trace.lastInside = from;
    trace.end = from;
    for (int taken = 1; taken <= steps; ++taken) {
        // Each position is measured from the start, not from the previous one, so rounding errors
        // do not pile up along the track.
        const double row = positionAfter(from.row, step.row, taken);
        const double column = positionAfter(from.column, step.column, taken);
        if (isOffGrid(row, column)) {
            trace.outcome = TrackOutcome::LeftQuadrant;
            // Truncation cannot bring the position back inside: 0.5 becomes 0 and 9.5 becomes 9.
            trace.end = Location(row, column);
            return trace;
        }
        out << "   " << row << ", " << column << std::endl;
        const SectorContent content = cellAt(row, column);
        // lastInside and end keep the sector of the step before, so a mover stops in front of what
        // it met.
        if (content != SectorContent::Empty) {
            trace.outcome = outcomeOfMeeting(content);
            trace.hit = Location(row, column);
            return trace;
        }
        trace.lastInside = Location(row, column);
        trace.end = trace.lastInside;
    }
    return trace;
}

void SectorMap::moveEnemies() {
    for (Enemy& enemy : enemies) {
        // Freeing the cell first means a ship may draw its own sector again and stay. Each listed
        // ship gets a new Enemy cell, so destroyed ones must be purged beforehand.
        clearCell(enemy.getLocation());
        const Location sector = randomEmptySector();
        cellAt(sector) = SectorContent::Enemy;
        enemy.moveTo(sector);
    }
}

void SectorMap::enemiesAttack(Ship& ship) {
    // Tested before docking, so the message about starbase shields appears only when there are
    // enemy ships listed.
    if (enemies.empty()) {
        return;
    }
    if (ship.isDocked()) {
        std::cout << "Starbase shields protect the Valkoranth." << std::endl << std::endl;
        return;
    }
    for (Enemy& enemy : enemies) {
        // Each shot also drains the enemy that fires it, to between a quarter and a third of its
        // energy, so repeated attacks grow weaker.
        enemy.fireOn(ship);
    }
}
