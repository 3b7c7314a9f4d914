// A device of the ship and the command that works it: name, three-letter code, its line in the
// command list, and a damage value that refuses the command while the device is damaged.
#pragma once

#include <string>

class Ship;

class ShipSystem {
public:
    explicit ShipSystem(Ship& ship) : ship(ship) {}
    ShipSystem(const ShipSystem&) = delete;
    ShipSystem& operator=(const ShipSystem&) = delete;

    virtual std::string getName() const = 0;
    virtual std::string getCommand() const = 0;
    virtual std::string getDescription() const { return getCommand() + " - " + getName(); }
    // The game's continue flag: false ends the game.
    virtual bool execute() = 0;
    virtual bool isDamaged() const { return damage < 0; }

    // The only way a command runs: a damaged device reports itself out and the game goes on.
    bool operate();

    double getDamage() const { return damage; }
    void setDamage(const double value) { damage = value; }
    // Positive repairs, negative damages; never leaves a device less than a tenth from repaired.
    void adjustDamage(double amount);
    void inflictDamage(const double amount) { adjustDamage(-amount); }
    bool isRepaired() const { return damage >= 0; }

    // The shared course prompt; 0 when the officer refuses the answer.
    double getCourse(const std::string& officer) const;

protected:
    ~ShipSystem() = default;

    // A device that still works, limited, while damaged.
    virtual bool worksWhileDamaged() const { return false; }

    Ship& ship;

private:
    double damage = 0;
};
