// The library computer (COM): a menu of records, maps and navigation aids. None takes time.
#pragma once

#include <string>

#include "ship/ShipSystem.h"

class Computer : public ShipSystem {
public:
    using ShipSystem::ShipSystem;
    std::string getName() const override { return "Computer"; }
    std::string getCommand() const override { return "COM"; }
    std::string getDescription() const override { return "COM - Library Computer"; }
    bool execute() override;

private:
    // The menu's functions, by their numbers.
    void showGalacticRecord() const;
    void showStatusReport() const;
    void showTorpedoData() const;
    void showStarbaseData() const;
    void runDirectionCalculator() const;
    void showRegionMap() const;
    void printFunctions() const;
};

// Pads the text with spaces to the width, the odd space going to the left.
std::string centerText(const std::string& text, int width);
