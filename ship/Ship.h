// The player's starship: where it is, its energy reserve, docking, and the nine devices through
// which every command is given.
#pragma once

#include <boost/array.hpp>
#include <string>

#include "game/Resignation.h"
#include "navigation/Engines.h"
#include "sensors/Computer.h"
#include "sensors/LongScan.h"
#include "sensors/ShortScan.h"
#include "ship/DamageControl.h"
#include "ship/ILocatable.h"
#include "ship/Shields.h"
#include "weapons/Phasers.h"
#include "weapons/Torpedos.h"

class Galaxy;
class Quadrant;
class SectorMap;

class Ship : public ILocatable {
public:
    static constexpr int FULL_ENERGY = 3000;
    static constexpr int SYSTEM_COUNT = 9;

    explicit Ship(Galaxy& galaxy);
    virtual ~Ship() = default;
    Ship(const Ship&) = delete;
    Ship& operator=(const Ship&) = delete;

    void startMission();

    // True when no device matched or the device's command lets the game go on.
    bool executeCommand(std::string command);
    void printCommandList() const;

    int getEnergy() const { return energy; }
    bool hasEnergy(const int amount) const { return energy >= amount; }
    void useEnergy(const int amount) { energy -= amount; }
    void addEnergy(const int amount) { energy += amount; }
    // True when the shields had to cover part of it.
    bool consumeEnergy(int amount);
    bool reportDeflectorReserve(int amount) const;
    void announceCombatArea() const;

    void dock();
    void undock() { docked = false; }
    void resupply();
    bool isDocked() const { return docked; }
    bool isStranded() const;
    bool isLost() const;

    template <typename Action>
    void forEachSystem(Action action) {
        for (ShipSystem* system : systems) {
            action(*system);
        }
    }
    template <typename Action>
    void forEachSystem(Action action) const {
        for (const ShipSystem* system : systems) {
            action(*system);
        }
    }
    template <typename Measure>
    double sumOverSystems(Measure measure) const {
        double sum = 0;
        forEachSystem([&sum, &measure](const ShipSystem& system) { sum += measure(system); });
        return sum;
    }
    ShipSystem& getSystem(const int index) { return *systems[index]; }
    ShipSystem& randomSystem();
    void repairInTransit(double warpFactor);

    int takeHit(const Location& from, int enemyEnergy);
    void reportDestroyed();

    Galaxy& getGalaxy() { return galaxy; }
    const Galaxy& getGalaxy() const { return galaxy; }
    // The quadrant the ship is in, and its sector map.
    Quadrant& quadrant();
    const Quadrant& quadrant() const;
    SectorMap& sectors();
    const SectorMap& sectors() const;
    Location getQuadrantLocation() const { return quadrantLocation; }
    void setQuadrantLocation(const Location& quadrant) { quadrantLocation = quadrant; }

    Engines& getEngines() { return engines; }
    DamageControl& getDamageControl() { return damageControl; }
    Torpedos& getTorpedos() { return torpedos; }
    const Torpedos& getTorpedos() const { return torpedos; }
    Shields& getShields() { return shields; }
    const Shields& getShields() const { return shields; }
    Phasers& getPhasers() { return phasers; }
    ShortScan& getShortScan() { return shortScan; }
    LongScan& getLongScan() { return longScan; }
    Computer& getComputer() { return computer; }
    const Computer& getComputer() const { return computer; }

private:
    Galaxy& galaxy;
    Location quadrantLocation;
    Engines engines;
    DamageControl damageControl;
    Torpedos torpedos;
    Shields shields;
    Phasers phasers;
    ShortScan shortScan;
    LongScan longScan;
    Computer computer;
    Resignation resignation;
    // The roster, in the order of the command list, damage reports and random picks.
    boost::array<ShipSystem*, SYSTEM_COUNT> systems;
    // The devices' codes and the command list's lines, made once: no device's code or description
    // ever changes.
    boost::array<std::string, SYSTEM_COUNT> commandCodes;
    boost::array<std::string, SYSTEM_COUNT> commandListLines;
    int energy = 0;
    bool docked = false;
    bool destroyed = false;
};
