/*
 * Checks which nodes a raycast returns and in what order, comparing the names from Hits with the
 * expected list. The shapes share the canvas centre, so one probe there meets them all, and a
 * probe to the side tells them apart by size. The looping tests destroy their tree at the end of
 * each round, so the next round starts from an empty canvas.
 */
#include "UiFixture.h"

#include "engine/CanvasGroup.h"
#include "engine/Mask.h"
#include "engine/RectMask.h"

using namespace engine;
using ui_test::UiTest;

namespace {
using Strings = std::vector<std::string>;
}

TEST_F(UiTest, HitsComeTopmostFirstAcrossSiblingsChildrenAndCanvases) {
    Node* a1 = Rect(canvas_, "a1", {}, {200, 200});
    Rect(a1, "a1child", {}, {100, 100});
    Rect(canvas_, "a2", {}, {150, 150});
    Node* nested = Rect(canvas_, "nested", {}, {10, 10}, false);
    nested->SetSiblingIndex(0);  // first in the tree, yet on top through its own order
    auto* nestedCanvas = nested->AddComponent<Canvas>();
    nestedCanvas->SetOverrideSorting(true);
    nestedCanvas->SetSortingOrder(10);
    Rect(nested, "n1", {}, {50, 50});

    Node* other = Node::Create("Other");
    other->AddComponent<Canvas>()->SetSortingOrder(5);
    Rect(other, "b1", {}, {50, 50});

    // Canvas order decides first: 10 for n1, then 5 for b1. Within one canvas a later sibling lies
    // over an earlier one, and a child over its parent.
    EXPECT_EQ(Hits(kCenter), (Strings{"n1", "b1", "a2", "a1child", "a1"}));
    nestedCanvas->SetOverrideSorting(false);  // back into its parent's order and tree place
    // Without its own order, nested counts as the first sibling again, so n1 falls below a1.
    EXPECT_EQ(Hits(kCenter), (Strings{"b1", "a2", "a1child", "a1", "n1"}));
    // From the centre a1 reaches 100 to the side, a2 75, a1child 50 and the others 25, so only a1
    // covers 90.
    EXPECT_EQ(Hits(kCenter + Vec2{90, 0}), (Strings{"a1"}));
}

TEST_F(UiTest, HitsSkipWhatCannotTakeThePointer) {
    struct Case {
        const char* what;
        void (*change)(Node& target);
        bool hit;
    };
    const Case cases[] = {
        {"plain", [](Node&) {}, true},
        {"raycastTarget off", [](Node& n) { n.GetComponent<Image>()->SetRaycastTarget(false); }, false},
        {"graphic disabled", [](Node& n) { n.GetComponent<Image>()->SetEnabled(false); }, false},
        {"parent inactive", [](Node& n) { n.parent()->SetActive(false); }, false},
        {"scaled to zero", [](Node& n) { n.SetLocalScale({0, 0, 1}); }, false},
        {"group does not block", [](Node& n) { n.parent()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, false},
        {"group disabled", [](Node& n) {
             // The group is told not to block but is itself disabled, so its setting must not
             // count.
             auto* g = n.parent()->AddComponent<CanvasGroup>();
             g->SetBlocksRaycasts(false);
             g->SetEnabled(false);
         }, true},
        {"child group ignores parents", [](Node& n) {
             n.parent()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             n.AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         }, true},
    };
    for (const Case& c : cases) {
        // The holder has no size and no image, so it adds no hit of its own and only gives the
        // cases a parent to change.
        Node* holder = Rect(canvas_, "holder", {}, {0, 0}, false);
        Node* target = Rect(holder, "target", {}, {100, 100});
        c.change(*target);
        EXPECT_EQ(Hits(kCenter) == Strings{"target"}, c.hit) << c.what;
        Node::DestroyImmediate(holder);
    }
}

TEST_F(UiTest, MasksClipTheirChildren) {
    for (bool rectMask : {false, true}) {
        Node* view = Rect(canvas_, "view", {}, {100, 100});
        // Hiding the mask's graphic must not take it out of the raycast: view is still expected
        // below row.
        if (rectMask) view->AddComponent<RectMask>();
        else view->AddComponent<Mask>()->SetShowMaskGraphic(false);
        Rect(view, "row", {}, {400, 40});
        EXPECT_EQ(Hits(kCenter), (Strings{"row", "view"})) << rectMask;
        // The view reaches 50 from the centre and the row 200, so at 150 only clipping can keep
        // the row out.
        EXPECT_TRUE(Hits(kCenter + Vec2{150, 0}).empty()) << "outside the mask, inside the row; rect mask " << rectMask;
        Node::DestroyImmediate(view);
    }
}
