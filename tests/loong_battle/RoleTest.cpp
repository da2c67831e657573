/*
 * Checks the figure that waits near the end of the dragon's path and walks on as the head
 * approaches. The role is bound to the fixture's own index, target and animation fields, so the
 * test follows its state there while RunUntil drives the walk.
 */
#include <gtest/gtest.h>

#include <string>

#include "DragonFixture.h"
#include "engine/Node.h"
#include "events/loong/battle/LoongRole.h"

namespace loong_battle_test {

namespace {

class RoleTest : public DragonFixture {
protected:
    game::LoongRole* MakeRole(int length) {
        role = engine::Node::Create("Role")->AddComponent<game::LoongRole>();
        // The role keeps these addresses and writes through them, so the fields have to live as
        // long as it is updated.
        role->Bind({&roleIndex, &targetIndex, &animation}, Path(length));
        return role;
    }
    // Gives the expected standing place on the 100-point path, valid for points before the last
    // one, which has its own offset.
    engine::Vec3 At(int point) const { return Path(100)[static_cast<size_t>(point)] + game::LoongRole::kOffset; }

    game::LoongRole* role = nullptr;
    int roleIndex = 0;
    int targetIndex = 0;
    std::string animation;
};

TEST_F(RoleTest, WalksOnInStepsAsTheHeadComesCloseThenStepsOff) {
    MakeRole(100);
    role->FirstRoleAnimation();
    EXPECT_EQ(roleIndex, 80);
    EXPECT_EQ(role->node()->localPosition(), At(80));
    EXPECT_EQ(animation, "stand-stand");

    role->CheckRoleDistance(74);  // still more than five points away
    EXPECT_EQ(targetIndex, 80);
    // The trigger is a head five points away: 80 - 75 = 5 starts the walk, 74 did not. The target
    // then moves on by ten.
    role->CheckRoleDistance(75);
    EXPECT_EQ(targetIndex, 90);
    EXPECT_EQ(animation, "walk");
    EXPECT_EQ(role->node()->localScale().x, -0.6f);  // the path runs towards +x
    ASSERT_TRUE(RunUntil([&] { return animation == "stand-stand"; }));
    EXPECT_EQ(roleIndex, 90);
    EXPECT_EQ(role->node()->localPosition(), At(90));

    role->CheckRoleDistance(85);
    EXPECT_EQ(targetIndex, 100);
    ASSERT_TRUE(RunUntil([&] { return animation == "stand-stand"; }));
    // Target 100 lies one past the last point, so the walk stops on 99 while the target stays 100.
    // That value also tells later checks that no further step is due, even with the head on 99.
    EXPECT_EQ(roleIndex, 99);
    const engine::Vec3 last = Path(100)[99];
    EXPECT_EQ(role->node()->localPosition(), last + engine::Vec3(81, -55, 0));
    role->CheckRoleDistance(99);
    EXPECT_EQ(targetIndex, 100);
    EXPECT_EQ(animation, "stand-stand");
}

}  // namespace

}  // namespace loong_battle_test
