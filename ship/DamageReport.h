// The damage report: its heading, and one device's line, handed to the ship's walk over its
// roster. Both set the left alignment, which stays set afterwards.
#pragma once

class ShipSystem;

void printDamageReportHeading();
void printDamageReportLine(const ShipSystem& system);
