#include "game/Game.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <locale>
#include <optional>
#include <sstream>
#include <string>

#include "game/PlainNumberPut.h"
#include "game/Random.h"
#include "io/Input.h"
#include "io/InstalledFile.h"
#include "io/RegularFile.h"
#ifdef VOIDFARER_CHECK_MAP
#include "galaxy/MapInvariants.h"
#endif

Game theGame;

namespace {

constexpr int PAGE_LINES = 22;
// The mission starts on a stardate of 2100 to 4000, a whole number of hundreds, and lasts 26 to
// 35 days, and at least a day longer than there are enemy ships.
constexpr int START_HUNDREDS_DRAW = 20;
constexpr int FIRST_START_HUNDREDS = 20;
constexpr int STARDATES_PER_HUNDRED = 100;
constexpr int MISSION_LENGTH_DRAW = 10;
constexpr int SHORTEST_MISSION_BEFORE_DRAW = 25;
constexpr int DAYS_BEYOND_ENEMY_COUNT = 1;
// The days left are told to a tenth, rounded down.
constexpr double TENTHS_PER_DAY = 10;
// Far more than any instructions need, and little enough to hold whole.
constexpr std::size_t LARGEST_INSTRUCTIONS = 1048576;

// The command word is upper-cased under the global locale as the game found it at its first
// command: one copy for the run, not one every turn.
const std::locale& commandLocale() {
    static const std::locale locale;
    return locale;
}

void printBanner() {
    std::cout << std::endl << std::endl;
    std::cout << " *************************************" << std::endl
              << " *                                   *" << std::endl
              << " *                                   *" << std::endl
              << " *      * * Super Voidfarer * *      *" << std::endl
              << " *                                   *" << std::endl
              << " *                                   *" << std::endl
              << " *************************************" << std::endl;
    for (int i = 0; i < 5; ++i) {
        std::cout << std::endl;
    }
}

void printShipPicture() {
    for (int i = 0; i < 8; ++i) {
        std::cout << std::endl;
    }
    std::cout << "                         ------*------" << std::endl
              << "         -------------   `---  ------'" << std::endl
              << "         `-------- --'      / /" << std::endl
              << "                  \\\\-------  --" << std::endl
              << "                  '-----------'" << std::endl
              << std::endl;
    std::cout << "       The USS Valkoranth --- VKR - 2264" << std::endl << std::endl << std::endl;
}

// The file's end is tested before each line is read, so a last line end gives one empty line.
void pageText(const std::string& text) {
    std::istringstream file(text);
    std::string line;
    int linesOnPage = 0;
    while (file.good()) {
        std::getline(file, line);
        std::cout << line << std::endl;
        if (++linesOnPage >= PAGE_LINES) {
            input::pressEnter();
            linesOnPage = 0;
        }
    }
}

}  // namespace

void showInstructions() {
    std::optional<std::string> text = readRegularFile(instructionsFileName, LARGEST_INSTRUCTIONS);
    if (!text) {
        text = readInstalledFile(instructionsFileName, LARGEST_INSTRUCTIONS);
    }
    if (text) {
        pageText(*text);
    } else {
        std::cout << "Cannot open the instructions file \"" << instructionsFileName << "\"."
                  << std::endl;
    }
    input::pressEnter();
}

void Game::showTitle(const Clock& clock) {
    // A game starts from fresh streams, even after another game in the same process: the damage
    // report's left alignment, which stays set within a game, goes here, and the input session
    // has forgotten earlier reads. The numbers keep the stream's default format, written by a
    // facet that needs no printf.
    std::cout.flags(std::ios::dec | std::ios::skipws);
    std::cout.imbue(plainNumberLocale());
    printBanner();
    std::cout << "Do you need instructions (y/n): ";
    const std::optional<char> answer = input::readChar();
    if (answer == 'y' || answer == 'Y') {
        showInstructions();
    }
    printShipPicture();
    seedRandom(static_cast<unsigned>(clock()));
}

void Game::run() {
    setUpMission();
    ship.executeCommand("SRS");
    mainLoop();
}

void Game::setUpMission() {
    const double start =
        (randomInt(START_HUNDREDS_DRAW) + FIRST_START_HUNDREDS) * STARDATES_PER_HUNDRED;
    int missionLength = randomInt(MISSION_LENGTH_DRAW) + SHORTEST_MISSION_BEFORE_DRAW;
    ship.startMission();
    galaxy.generate(ship);
    const int enemies = galaxy.getTotalEnemies();
    if (enemies > missionLength) {
        missionLength = enemies + DAYS_BEYOND_ENEMY_COUNT;
    }
    setClock(start, start + missionLength);
    const int starbases = galaxy.getTotalStarbases();
    const bool several = starbases > 1;
    std::cout << "Your orders are as follows:\n\n"
              << "   Destroy the " << enemies << " Zorathi warships which have invaded\n"
              << " the galaxy before they can attack Sovranalia Headquarters\n"
              << " on stardate " << endStardate << ". This gives you " << missionLength
              << " days. There " << (several ? "are" : "is") << std::endl
              << starbases << " starbase" << (several ? "s" : "")
              << " in the galaxy for resupplying your ship.\n"
              << std::endl;
    input::pressEnter();
}

void Game::mainLoop() {
    while (!allEnemiesDestroyed()) {
        if (ship.isStranded()) {
            std::cout << std::endl
                      << "** Fatal Error **   " << std::endl
                      << "You've just stranded your ship in space." << std::endl
                      << std::endl
                      << "You have insufficient maneuvering energy,"
                      << " and Shield Control is presently" << std::endl
                      << "incapable of cross circuiting to engine room!!" << std::endl
                      << std::endl;
            break;
        }
        if (!playTurn()) {
            break;
        }
    }
    showEndReport();
    input::pressEnter();
}

bool Game::playTurn() {
    input::clearFailedRead();
    std::cout << "Command? ";
    std::optional<std::string> command = input::readWord();
    if (!command) {
        // The input is exhausted: the game ends as after a resignation.
        std::cout << std::endl;
        return false;
    }
    boost::algorithm::to_upper(*command, commandLocale());
    const bool goesOn = ship.executeCommand(*command) && !ship.isLost();
#ifdef VOIDFARER_CHECK_MAP
    abortOnSectorMapFaults(ship.quadrant(), ship.location);
#endif
    return goesOn;
}

void Game::showEndReport() const {
    std::cout << "It is stardate " << stardate << std::endl
              << std::endl
              << "There were " << galaxy.getTotalEnemies() << " Zorathi Battlecruisers left at the"
              << std::endl
              << " end of your mission." << std::endl
              << std::endl;
}

bool Game::advanceTime(const double days) {
    stardate += days;
    return endStardate >= stardate;
}

double Game::daysLeft() const {
    return std::floor((endStardate - stardate) * TENTHS_PER_DAY) / TENTHS_PER_DAY;
}

void Game::setClock(const double now, const double deadline) {
    stardate = now;
    endStardate = deadline;
}

void Game::moveEnemiesAndAttack() {
    ship.sectors().moveEnemies();
    enemiesAttack();
}

void Game::enemiesAttack() { ship.sectors().enemiesAttack(ship); }
