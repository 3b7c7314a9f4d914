// The one game: the galaxy, the ship and the mission clock, from the title to the end report.
#pragma once

#include "galaxy/Galaxy.h"
#include "io/Clock.h"
#include "ship/Ship.h"

// Looked up in the working directory first, then where the game is installed.
constexpr const char* instructionsFileName = "voidfarer.doc";

class Game {
public:
    Game() : ship(galaxy) {}
    virtual ~Game() = default;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The title and the instructions; then the galaxy's draws are seeded from `clock`.
    void showTitle(const Clock& clock);
    void run();
    void setUpMission();
    void mainLoop();
    bool playTurn();
    bool allEnemiesDestroyed() const { return galaxy.getTotalEnemies() == 0; }
    void showEndReport() const;

    // False once the deadline has passed.
    bool advanceTime(double days);
    // Rounded down to a tenth of a day.
    double daysLeft() const;
    double getStardate() const { return stardate; }
    double getEndStardate() const { return endStardate; }
    void setClock(double now, double deadline);

    // The enemy ships of the ship's quadrant take their turn.
    void moveEnemiesAndAttack();
    void enemiesAttack();

    Galaxy& getGalaxy() { return galaxy; }
    const Galaxy& getGalaxy() const { return galaxy; }
    Ship& getShip() { return ship; }
    const Ship& getShip() const { return ship; }

private:
    Galaxy galaxy;
    double stardate = 0;
    double endStardate = 0;
    Ship ship;
};

extern Game theGame;

void showInstructions();
