// Builds the exact game state a test needs in the one global game, feeds the player's typing
// from a string and captures what the game prints.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <ios>
#include <locale>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/PortableRandom.h"
#include "game/Random.h"
#include "io/InputSession.h"
#include "io/TextSource.h"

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

    // The game's next raw draws, in order, in place of the generator; the test fails if the game
    // asks for more, or leaves some unused.
    void scriptDraws(std::vector<int> draws);
    // The raw draw that randomUnit() turns into `unit`, or randomInt(n) into `value` (n > value).
    static int unitDraw(double unit);
    static int pickDraw(int value) { return value - 1; }
    // The draws with which the galaxy generates its quadrants, in row-major order: the first ones
    // hold the `enemies` three at a time and the `starbases` one each, every quadrant has one
    // star, and the ship's quadrant nothing else.
    static std::vector<int> galaxyDraws(const Location& shipQuadrant, int enemies, int starbases);
    // The draws with which entering a quadrant lays out its `enemies` along row 1, each with 200
    // units, its starbase at (3, 1) and its `stars` along row 2.
    static std::vector<int> entryDraws(int enemies, bool starbase, int stars);

private:
    std::optional<TextSource> typed;
    std::optional<InputSession> session;
    std::ostringstream printed;
    std::streambuf* savedOutput = nullptr;
    std::ios::fmtflags savedFlags{};
    std::locale savedLocale;
    std::deque<int> scriptedDraws;
    PortableRandom unscriptedDraws;
    bool overdrawn = false;
};

// The lines of a text, without their line ends.
std::vector<std::string> linesOf(const std::string& text);
