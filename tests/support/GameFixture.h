// Builds the exact game state a test needs in the one global game, feeds the player's typing
// from a string and captures what the game prints.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <ios>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/InputBuffer.h"
#include "game/Random.h"
#include "support/TextSource.h"

class GameFixture : public ::testing::Test {
protected:
    // The ship stands undocked in quadrant (4, 4), sector (4, 4), of an empty galaxy, with full
    // energy, no shields, ten torpedoes and every device in order; the clock reads 3000 of 3030.
    void SetUp() override;
    void TearDown() override;
    // The state SetUp leaves, again: for a test that plays one scene after another.
    void resetGame();

    Game& game() { return theGame; }
    Galaxy& galaxy() { return theGame.getGalaxy(); }
    Ship& ship() { return theGame.getShip(); }
    Quadrant& shipQuadrant() { return galaxy().getShipQuadrant(ship()); }
    SectorMap& sectors() { return shipQuadrant().getSectors(); }

    // What the player types, read through the game's own input buffer; replaces any input not
    // yet read.
    void type(const std::string& text);
    // Everything printed since the last call.
    std::string output();
    std::vector<std::string> outputLines();

    // Runs one command through the dispatch, as typed at the prompt with `typed` pending.
    bool command(const std::string& code, const std::string& typed = "");

    // Moves the ship and keeps the map of its quadrant in step.
    void placeShip(const Location& quadrant, const Location& sector);
    // Adds to the ship's quadrant and to the galaxy's counts; answers the new entry.
    Enemy& addEnemy(const Location& sector, int energy);
    void addStarbase(const Location& sector);
    void addStar(const Location& sector);
    void setEnergy(int energy);
    void setShields(int level);

    // The first `count` draws of randomUnit() after seedRandom(seed); then seeds again, so the
    // game meets the same draws.
    static std::vector<double> replayDraws(unsigned seed, int count);

    // The game's next raw draws, in order, in place of the generator; the test fails if the game
    // asks for more, or leaves some unused.
    void scriptDraws(std::vector<int> draws);
    // The raw draw that randomUnit() turns into `unit`, or randomInt(n) into `value` (n > value).
    static int unitDraw(double unit);
    static int pickDraw(int value) { return value - 1; }

private:
    std::optional<TextSource> typed;
    std::optional<InputBuffer> typedBuffer;
    std::ostringstream printed;
    std::streambuf* savedInput = nullptr;
    std::streambuf* savedOutput = nullptr;
    std::ios::fmtflags savedFlags{};
    std::deque<int> scriptedDraws;
};

// The lines of a text, without their line ends.
std::vector<std::string> linesOf(const std::string& text);
