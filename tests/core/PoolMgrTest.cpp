/*
 * Drives a PoolMgr through a stubbed template loader and checks which nodes it hands out, in what
 * order and under which parent. The loader is static, so the fixture installs it before making the
 * manager and clears it again in TearDown. Copies from the stub carry a component that remembers
 * the indices given to CreateInit, which tells a copy made in advance from one made on demand.
 * Nodes put back become children of the manager's node and come out first in, first out.
 */
#include "core/PoolMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BasePool.h"
#include "core/ConfigMgr.h"
#include "engine/Node.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using engine::Node;

class CountingPiece : public BasePool {
public:
    void CreateInit(int index) override { inits.push_back(index); }
    std::vector<int> inits;
};

class PoolMgrTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Every template but "prefab/Missing" exists; each copy carries a CountingPiece.
        PoolMgr::SetLoader([](const std::string& path, Node* parent) -> Node* {
            if (path == "prefab/Missing") return nullptr;
            Node* copy = parent ? parent->AddChild(path) : Node::Create(path);
            copy->AddComponent<CountingPiece>();
            return copy;
        });
        pools = Node::Create("PoolMgr")->AddComponent<PoolMgr>();
    }
    void TearDown() override {
        PoolMgr::SetLoader(nullptr);
        EngineTest::TearDown();
    }
    // An unknown name counts as 0, so a missing entry and an empty one look the same to the tests.
    size_t Size(const std::string& name) const {
        const auto it = pools->Pool().find(name);
        return it == pools->Pool().end() ? 0 : it->second.size();
    }
    static std::vector<int> Inits(const Node* n) { return n->GetComponent<CountingPiece>()->inits; }

    PoolMgr* pools = nullptr;
};

TEST_F(PoolMgrTest, CreatePoolMakesInactiveIndexedCopiesAndASecondCallReplacesThem) {
    pools->CreatePool("Coin", 3);
    ASSERT_EQ(Size("Coin"), 3u);
    const auto& first = pools->Pool().at("Coin");
    std::vector<Node*> firstSet;
    for (size_t i = 0; i < first.size(); ++i) {
        Node* n = first[i].get();
        EXPECT_EQ(n->parent(), pools->node());
        EXPECT_FALSE(n->activeSelf());
        // Copy i is initialised exactly once, with its own position: the last of three holds {2}.
        EXPECT_EQ(Inits(n), (std::vector<int>{static_cast<int>(i)}));
        firstSet.push_back(n);
    }

    pools->CreatePool("Coin", 2);
    EXPECT_EQ(Size("Coin"), 2u);
    EXPECT_EQ(pools->node()->childCount(), 5);  // the first set stays, no longer handed out
    // Three takes exceed the two pooled copies, so even the take that finds the pool used up must
    // not fall back on the first set.
    for (int i = 0; i < 3; ++i) {
        Node* got = pools->GetPool("Coin");
        for (Node* old : firstSet) EXPECT_NE(got, old);
    }
}

TEST_F(PoolMgrTest, PutBackInOrderIsHandedOutInTheSameOrder) {
    Node* a = Node::Create("A");
    Node* b = Node::Create("B");
    Node* c = Node::Create("C");
    for (Node* n : {a, b, c}) pools->PutPool("Coin", n);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->parent(), pools->node());

    EXPECT_EQ(pools->GetPool("Coin"), a);
    EXPECT_EQ(pools->GetPool("Coin"), b);
    EXPECT_EQ(pools->GetPool("Coin"), c);
    EXPECT_EQ(c->parent(), pools->node());  // the caller places it
}

TEST_F(PoolMgrTest, GetPoolOnANewNameCreatesATopLevelCopyThatLaterJoinsThePool) {
    struct Case {
        std::string name;
        std::vector<int> inits;
    };
    // A Coin made on demand gets no CreateInit call, while the two piece pools get one with index
    // 0.
    for (const Case& c : {Case{"Coin", {}}, Case{ConfigMgr::PiecePool, {0}}, Case{ConfigMgr::TreasurePiecePool, {0}}}) {
        SCOPED_TRACE(c.name);
        Node* made = pools->GetPool(c.name);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->parent(), nullptr);
        EXPECT_EQ(Inits(made), c.inits);

        pools->PutPool(c.name, made);
        ASSERT_EQ(Size(c.name), 1u);
        EXPECT_EQ(pools->Pool().at(c.name).front().get(), made);
    }
}

TEST_F(PoolMgrTest, MissingTemplateIsAnErrorAndNothingElse) {
    testing_support::LogCapture log;
    EXPECT_EQ(pools->GetPool("Missing"), nullptr);
    pools->CreatePool("Missing", 4);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "prefab/Missing"));
    EXPECT_EQ(Size("Missing"), 0u);
    EXPECT_EQ(pools->node()->childCount(), 0);

    pools->Init();
    // The failed calls above leave the manager usable: Init still fills the piece pool.
    EXPECT_EQ(Size(ConfigMgr::PiecePool), 64u);
}

TEST_F(PoolMgrTest, DestroyedPooledObjectIsSkipped) {
    Node* a = Node::Create("A");
    Node* b = Node::Create("B");
    pools->PutPool("Coin", a);
    pools->PutPool("Coin", b);
    // The pool still has its entry for this node, ahead of b, so the next take must step over it.
    Node::DestroyImmediate(a);
    EXPECT_EQ(pools->GetPool("Coin"), b);
}

}  // namespace
}  // namespace game
