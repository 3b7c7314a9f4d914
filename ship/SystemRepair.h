// What the starbase's repair does to one device, handed to the ship's walks over its roster.
#pragma once

class ShipSystem;

double repairTimeFor(const ShipSystem& system);
void repairFully(ShipSystem& system);
