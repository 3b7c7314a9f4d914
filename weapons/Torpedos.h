// The photon torpedo tubes (TOR) and the stock of torpedoes aboard.
#pragma once

#include "galaxy/Course.h"
#include "ship/ShipSystem.h"

class Quadrant;

class Torpedos : public ShipSystem {
public:
    static constexpr int FULL_LOAD = 10;

    using ShipSystem::ShipSystem;
    std::string getName() const override { return "Photon Torpedos"; }
    std::string getCommand() const override { return "TOR"; }
    // False when the torpedo destroyed the galaxy's last starbase.
    bool execute() override;

    int getCount() const { return count; }
    void reload() { count = FULL_LOAD; }

private:
    // Destroys what the torpedo met and reports it; false when that was the last starbase.
    bool resolveImpact(Quadrant& quadrant, const TrackResult& result);
    bool destroyStarbase(Quadrant& quadrant);

    int count = FULL_LOAD;
};
