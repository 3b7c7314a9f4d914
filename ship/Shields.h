// Shield control (SHE): the shield level, a pool of energy kept apart from the reserve that
// enemy fire is taken out of.
#pragma once

#include "ship/ShipSystem.h"

class Shields : public ShipSystem {
public:
    using ShipSystem::ShipSystem;
    std::string getName() const override { return "Shields"; }
    std::string getCommand() const override { return "SHE"; }
    std::string getDescription() const override { return getCommand() + " - Shields Control"; }
    bool execute() override;

    int getLevel() const { return level; }
    void setLevel(const int newLevel) { level = newLevel; }
    bool canSupply(const int amount) const { return !isDamaged() && level >= amount; }
    // Gives up to `amount` units and answers how many it gave.
    int drawEnergy(int amount);
    // True while the level stays above 0.
    bool absorbHit(int hit);

private:
    void reportUnchanged() const;

    int level = 0;
};
