#include "game/Game.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <locale>
#include <optional>
#include <sstream>
#include <string>

#include "game/Random.h"
#include "io/Clock.h"
#include "io/Input.h"
#include "io/InstalledFile.h"
#include "io/RegularFile.h"
#ifdef VOIDFARER_CHECK_MAP
#include "galaxy/MapInvariants.h"
#endif

Game theGame;

namespace {

constexpr int PAGE_LINES = 22;
// Far more than any instructions need, and little enough to hold whole.
constexpr std::size_t LARGEST_INSTRUCTIONS = 1048576;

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
        text = readRegularFile(installedFile(instructionsFileName).c_str(), LARGEST_INSTRUCTIONS);
    }
    if (text) {
        pageText(*text);
    } else {
        std::cout << "Cannot open the instructions file \"" << instructionsFileName << "\"."
                  << std::endl;
    }
    input::pressEnter();
}

void Game::showTitle() {
    // A game starts from fresh streams, even after another game in the same process: the damage
    // report's left alignment, which stays set within a game, goes here.
    input::restart();
    std::cout.flags(std::ios::dec | std::ios::skipws);
    printBanner();
    std::cout << "Do you need instructions (y/n): ";
    const std::optional<char> answer = input::readChar();
    if (answer == 'y' || answer == 'Y') {
        showInstructions();
    }
    printShipPicture();
    seedRandom(static_cast<unsigned>(currentTime()));
}

void Game::run() {
    setUpMission();
    ship.executeCommand("SRS");
    mainLoop();
}

void Game::setUpMission() {
    const double start = (randomInt(20) + 20) * 100;
    int missionLength = randomInt(10) + 25;
    ship.startMission();
    galaxy.generate(ship);
    const int enemies = galaxy.getTotalEnemies();
    if (enemies > missionLength) {
        missionLength = enemies + 1;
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
    boost::algorithm::to_upper(*command, std::locale());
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

double Game::daysLeft() const { return std::floor((endStardate - stardate) * 10) / 10; }

void Game::setClock(const double now, const double deadline) {
    stardate = now;
    endStardate = deadline;
}

void Game::moveEnemiesAndAttack() {
    ship.sectors().moveEnemies();
    enemiesAttack();
}

void Game::enemiesAttack() { ship.sectors().enemiesAttack(ship); }
