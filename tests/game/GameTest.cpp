#include "support/GameFixture.h"

using GameTest = GameFixture;

TEST_F(GameTest, ResignationEndsTheGame) {
    EXPECT_FALSE(command("XXX"));
    EXPECT_EQ(output(), "");
}
