/*
 * Puts the global game into a known state before each test and takes its surroundings back
 * afterwards. Output goes to a string through std::cout's buffer, input comes from a text held by
 * the fixture, and random draws come from the seeded generator or a script. The static helpers
 * work out scripts for generating a galaxy and entering a quadrant.
 */
#include "support/GameFixture.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "game/PlainNumberPut.h"
#include "game/PortableRandom.h"
#include "game/Random.h"
#include "io/Input.h"

void GameFixture::SetUp() {
    savedOutput = std::cout.rdbuf(printed.rdbuf());
    savedFlags = std::cout.flags();
    // The game's numbers, as its title sets them, whichever test ran before.
    savedLocale = std::cout.imbue(plainNumberLocale());
    resetGame();
}

void GameFixture::resetGame() {
    replaceDrawSource({});
    seedRandom(1);
    theGame.getGalaxy() = Galaxy();
    theGame.getShip().startMission();
    theGame.setClock(3000, 3030);
    placeShip(Location(4, 4), Location(4, 4));
    // With no text typed, a read meets the end of input at once.
    type("");
}

void GameFixture::TearDown() {
    session.reset();
    // std::cout outlives the fixture, so it must let go of the buffer in printed before that is
    // destroyed.
    std::cout.rdbuf(savedOutput);
    std::cout.flags(savedFlags);
    std::cout.imbue(savedLocale);
    // The scripted source holds a pointer to this fixture and must not outlast it.
    replaceDrawSource({});
    EXPECT_TRUE(scriptedDraws.empty()) << scriptedDraws.size() << " scripted draws left unused";
}

void GameFixture::type(const std::string& text) {
    // The session reads from the text in typed, so it has to go before that text is replaced.
    session.reset();
    typed.emplace(text);
    session.emplace(*typed);
}

std::string GameFixture::output() {
    const std::string text = printed.str();
    printed.str("");
    return text;
}

std::vector<std::string> GameFixture::outputLines() { return linesOf(output()); }

bool GameFixture::command(const std::string& code, const std::string& typedAhead) {
    type(typedAhead);
    return ship().executeCommand(code);
}

void GameFixture::placeShip(const Location& quadrant, const Location& sector) {
    // sectors() follows the ship's quadrant, so the old map is fetched before the ship moves. Its
    // cell is cleared only if it holds the ship, since after a reset the new map may not.
    SectorMap& before = sectors();
    if (!ship().location.isOutside() && before.cellAt(ship().location) == SectorContent::Ship) {
        before.clearCell(ship().location);
    }
    ship().setQuadrantLocation(quadrant);
    ship().location = sector;
    sectors().cellAt(sector) = SectorContent::Ship;
}

Enemy& GameFixture::addEnemy(const Location& sector, const int energy) {
    // The galaxy's count and the sector map are kept apart, so both are told of the new ship.
    galaxy().addEnemies(shipQuadrant(), 1);
    sectors().placeEnemy(sector, energy);
    return sectors().getEnemies().back();
}

void GameFixture::addStarbase(const Location& sector) {
    galaxy().addStarbase(shipQuadrant());
    sectors().placeStarbase(sector);
}

void GameFixture::addStar(const Location& sector) { sectors().placeStar(sector); }

// Sets the level by adding the difference: going from 3000 to 200 adds -2800.
void GameFixture::setEnergy(const int energy) { ship().addEnergy(energy - ship().getEnergy()); }

void GameFixture::setShields(const int level) { ship().getShields().setLevel(level); }

void GameFixture::scriptDraws(std::vector<int> draws) {
    scriptedDraws.assign(draws.begin(), draws.end());
    // Running out is reported once for each script, however many more draws the game makes.
    overdrawn = false;
    replaceDrawSource([this] {
        if (scriptedDraws.empty()) {
            if (!overdrawn) {
                ADD_FAILURE() << "the game drew more than the test scripted";
                overdrawn = true;
            }
            // A search for an empty sector must still end.
            return unscriptedDraws.next();
        }
        const int draw = scriptedDraws.front();
        scriptedDraws.pop_front();
        return draw;
    });
}

int GameFixture::unitDraw(const double unit) {
    // Rounds to the nearest draw, as cutting off the fraction could land one too low; 0 gives 0
    // and 1 gives MAX_DRAW.
    return static_cast<int>(std::lround(unit * PortableRandom::MAX_DRAW));
}

std::vector<int> GameFixture::galaxyDraws(const Location& shipQuadrant, int enemies,
                                          int starbases) {
    // Of 100: above 80 one enemy ship, above 95 two, above 98 three; above 96 a starbase.
    const int enemyPicks[] = {1, 81, 96, 99};
    const int starbasePick = 97;
    std::vector<int> draws;
    for (int row = 1; row <= GRID_SIZE; ++row) {
        for (int column = 1; column <= GRID_SIZE; ++column) {
            const bool own = Location(row, column) == shipQuadrant;
            // With 5 enemies and 1 starbase, the first quadrant takes three ships and the base
            // (draws 98, 96, 0) and the second the other two (draws 95, 0, 0). The ship's own
            // quadrant takes none and leaves the counts for those after it.
            const int ships = own ? 0 : std::min(enemies, 3);
            const bool starbase = !own && starbases > 0;
            draws.push_back(pickDraw(enemyPicks[ships]));
            draws.push_back(pickDraw(starbase ? starbasePick : 1));
            draws.push_back(pickDraw(1));
            enemies -= ships;
            starbases -= starbase ? 1 : 0;
        }
    }
    return draws;
}

std::vector<int> GameFixture::entryDraws(const int enemies, const bool starbase, const int stars) {
    // Draws follow the order enemies, starbase, stars, each kind in a row of its own so that none
    // lands on another. Two enemies, a starbase and one star give 0, 0, 99, 0, 1, 99, then 2, 0,
    // then 1, 0.
    std::vector<int> draws;
    for (int column = 1; column <= enemies; ++column) {
        draws.insert(draws.end(), {pickDraw(1), pickDraw(column), pickDraw(100)});
    }
    if (starbase) {
        draws.insert(draws.end(), {pickDraw(3), pickDraw(1)});
    }
    for (int column = 1; column <= stars; ++column) {
        draws.insert(draws.end(), {pickDraw(2), pickDraw(column)});
    }
    return draws;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    // A final line end adds no empty line, but blank lines between others are kept.
    while (std::getline(stream, line)) {
        lines.push_back(line);
    }
    return lines;
}
