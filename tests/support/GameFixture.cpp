#include "support/GameFixture.h"

#include <cmath>
#include <iostream>

#include "game/Input.h"
#include "game/PortableRandom.h"
#include "game/Random.h"

void GameFixture::SetUp() {
    savedInput = std::cin.rdbuf();
    savedOutput = std::cout.rdbuf(printed.rdbuf());
    savedFlags = std::cout.flags();
    resetGame();
}

void GameFixture::resetGame() {
    replaceDrawSource({});
    seedRandom(1);
    theGame.getGalaxy() = Galaxy();
    Ship& ship = theGame.getShip();
    ship.startMission();
    ship.getShields().setLevel(0);
    ship.getTorpedos().reload();
    ship.forEachSystem([](ShipSystem& system) { system.setDamage(0); });
    theGame.setClock(3000, 3030);
    placeShip(Location(4, 4), Location(4, 4));
    type("");
}

void GameFixture::TearDown() {
    std::cin.rdbuf(savedInput);
    std::cout.rdbuf(savedOutput);
    std::cout.flags(savedFlags);
    std::cin.clear();
    replaceDrawSource({});
    EXPECT_TRUE(scriptedDraws.empty()) << scriptedDraws.size() << " scripted draws left unused";
}

void GameFixture::type(const std::string& text) {
    typedBuffer.reset();
    typed.emplace(text);
    typedBuffer.emplace(*typed);
    std::cin.rdbuf(&*typedBuffer);
    std::cin.clear();
    input::forgetPendingLine();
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
    SectorMap& before = sectors();
    if (!ship().location.isOutside() && before.cellAt(ship().location) == SectorContent::Ship) {
        before.clearCell(ship().location);
    }
    ship().setQuadrantLocation(quadrant);
    ship().location = sector;
    sectors().cellAt(sector) = SectorContent::Ship;
}

Enemy& GameFixture::addEnemy(const Location& sector, const int energy) {
    galaxy().addEnemies(shipQuadrant(), 1);
    sectors().placeEnemy(sector, energy);
    return sectors().getEnemies().back();
}

void GameFixture::addStarbase(const Location& sector) {
    galaxy().addStarbase(shipQuadrant());
    sectors().placeStarbase(sector);
}

void GameFixture::addStar(const Location& sector) { sectors().placeStar(sector); }

void GameFixture::setEnergy(const int energy) { ship().addEnergy(energy - ship().getEnergy()); }

void GameFixture::setShields(const int level) { ship().getShields().setLevel(level); }

std::vector<double> GameFixture::replayDraws(const unsigned seed, const int count) {
    seedRandom(seed);
    std::vector<double> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(randomUnit());
    }
    seedRandom(seed);
    return draws;
}

void GameFixture::scriptDraws(std::vector<int> draws) {
    scriptedDraws.assign(draws.begin(), draws.end());
    replaceDrawSource([this] {
        if (scriptedDraws.empty()) {
            ADD_FAILURE() << "the game drew more than the test scripted";
            return 0;
        }
        const int draw = scriptedDraws.front();
        scriptedDraws.pop_front();
        return draw;
    });
}

int GameFixture::unitDraw(const double unit) {
    return static_cast<int>(std::lround(unit * PortableRandom::MAX_DRAW));
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        lines.push_back(line);
    }
    return lines;
}
