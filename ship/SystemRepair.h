// What damage control does to one device, handed to the ship's walks over its roster.
#pragma once

class ShipSystem;

void printDamageReportLine(const ShipSystem& system);
double repairTimeFor(const ShipSystem& system);
void repairFully(ShipSystem& system);
