/*
 * Bounds an enemy's energy after firing: from 300, between 75 and 100.
 */
#include "support/EnemyExpectations.h"

#include <gtest/gtest.h>

void expectFired(const Enemy& enemy, const int energyBefore) {
    EXPECT_GE(enemy.getEnergy(), energyBefore / 4);
    EXPECT_LE(enemy.getEnergy(), energyBefore / 3);
}
