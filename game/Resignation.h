// The XXX command: the captain resigns and the game ends.
#pragma once

#include "ship/ShipSystem.h"

class Resignation : public ShipSystem {
public:
    using ShipSystem::ShipSystem;
    std::string getName() const override { return "Resign Commission"; }
    std::string getCommand() const override { return "XXX"; }
    bool execute() override { return false; }
};
