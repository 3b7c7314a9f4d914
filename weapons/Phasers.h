// The phasers (PHA): energy from the reserve, split among every enemy ship in the quadrant.
#pragma once

#include "ship/ShipSystem.h"

class Quadrant;

class Phasers : public ShipSystem {
public:
    using ShipSystem::ShipSystem;
    std::string getName() const override { return "Phasers"; }
    std::string getCommand() const override { return "PHA"; }
    bool execute() override;

private:
    // Asks for the units and takes them from the reserve; 0 when nothing is fired.
    int chargeUnitsToFire();
    void fireAt(Quadrant& quadrant, int units);
};
