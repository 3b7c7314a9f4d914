// Damage control (DAM): the state of repair of every device, and at a starbase the offer to
// repair them all at once for a little time.
#pragma once

#include "ship/ShipSystem.h"

class DamageControl : public ShipSystem {
public:
    using ShipSystem::ShipSystem;
    std::string getName() const override { return "Damage Control"; }
    std::string getCommand() const override { return "DAM"; }
    bool execute() override;
    // The starbase's technicians stand in for it while docked.
    bool isDamaged() const override;

private:
    // False when the repair carried the stardate past the deadline.
    bool offerRepairs();
    void printReport();
};
