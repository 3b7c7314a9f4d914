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
    // The units paid for, or 0 when nothing is fired.
    int unitsToFire() const;
    void fireAt(Quadrant& quadrant, int units);
};
