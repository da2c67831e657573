#include <gtest/gtest.h>
#include "engine/Node.h"
#include "engine/World.h"
TEST(Node, Smoke) { engine::World::Get().Clear(); auto* n = engine::Node::Create("a"); EXPECT_EQ(n->name(), "a"); }
