// The long range scan (LRS): the counts of the nine quadrants around the ship, which it marks
// known for the galactic record.
#pragma once

#include "ship/ShipSystem.h"

class LongScan : public ShipSystem {
public:
    using ShipSystem::ShipSystem;
    std::string getName() const override { return "Long Range Scan"; }
    std::string getCommand() const override { return "LRS"; }
    bool execute() override;
};
