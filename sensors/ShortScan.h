// The short range scan (SRS): the sector map of the ship's quadrant beside the status panel.
#pragma once

#include "ship/ShipSystem.h"

class ShortScan : public ShipSystem {
public:
    using ShipSystem::ShipSystem;
    std::string getName() const override { return "Short Range Scan"; }
    std::string getCommand() const override { return "SRS"; }
    bool execute() override;

private:
    // "GREEN", "YELLOW", "*RED*" or "DOCKED".
    std::string condition() const;
    // The panel's item beside the map's row, on the row's line.
    void printStatusItem(int row, const std::string& condition) const;
};
