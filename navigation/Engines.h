// The warp engines (NAV): course and warp factor, the enemy turn, the move through the galaxy,
// its energy and time, docking, and the scan on arrival.
#pragma once

#include "galaxy/Course.h"
#include "ship/ShipSystem.h"

class Engines : public ShipSystem {
public:
    using ShipSystem::ShipSystem;
    std::string getName() const override { return "Warp Drive"; }
    std::string getCommand() const override { return "NAV"; }
    std::string getDescription() const override { return "NAV - To Set Course"; }
    // False once the move has carried the stardate past the deadline.
    bool execute() override;

protected:
    // Damaged engines still run, at a crawl, so the ship can always reach a starbase.
    bool worksWhileDamaged() const override { return true; }

private:
    // Each reports the refusal it makes.
    bool refuseExcessWarp(float warpFactor, float maximumWarp) const;
    bool refuseForLackOfEnergy(int sectors, float warpFactor) const;
    void travel(double course, int sectors);
    void reportPerimeter() const;
    void enterShipQuadrant();
    void chargeEnergy(int sectors);
};
