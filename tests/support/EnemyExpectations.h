// What a test may expect of an enemy ship whose shot it does not script.
#pragma once

#include "galaxy/Enemy.h"

// An enemy ship that fired keeps between a quarter and a third of its energy.
void expectFired(const Enemy& enemy, int energyBefore);
