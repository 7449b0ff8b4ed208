/*
 * Runs a small world of blocks, a table and a role through drags, restarts and damaged saves. The
 * fixture seeds a layout, opens a floor and builds the nodes; a restart repeats this over the
 * existing save, so the tests show how layout and saved records combine. References to nodes do
 * not outlast a restart, which is why the helpers look them up on each call. Test classes can be
 * made to throw while rendering, to check what the save keeps when building fails.
 */
#include "duredirodoz/D.hpp"
#include "duredirodoz/storage/SaveFile.hpp"
#include "engine/files/Files.hpp"
#include "engine/platform/ReleaseLog.hpp"
#include "engine/scene/Director.hpp"
#include "host/items/D_clothes.hpp"
#include "host/life/Drop.hpp"
#include "host/life/LifeTool.hpp"
#include "host/props/S_normal.hpp"
#include "host/roles/Outfit.hpp"
#include "host/roles/Role.hpp"
#include "host/roles/RoleConfig.hpp"
#include "support/GameTest.hpp"
#include "support/TempFolder.hpp"
#include "support/TextFile.hpp"

#include <fstream>

namespace host {
namespace {

namespace fs = std::filesystem;

// The y of the floor's far edge; the floor spans x 0 to 3000 and y 10 to 250.
constexpr double kBackEdge = 250;

/// The classes whose nodes fail as they are built, as a fault in a prop's code would make them.
std::set<std::string> fragile;

// Called first in `onRender`, so the node fails before its base class has rendered anything.
void breakIfFragile(const char* tag) {
    if (fragile.contains(tag)) throw std::runtime_error(std::string(tag) + " breaks");
}

class D_block : public DynamicNode {
public:
    static constexpr const char* TAG = "D_block";
    explicit D_block(const Params& params) : DynamicNode(params) { _imgName = findOutfit(kGownTag)->picture("folded"); }
    void onRender() override {
        breakIfFragile(TAG);
        DynamicNode::onRender();
    }
};

/// Takes items on its top, and builds a tray of its own that takes them too.
class S_table : public StaticNode {
public:
    static constexpr const char* TAG = "S_table";
    explicit S_table(const Params& params) : StaticNode(params) { contentSize({200, 120}); }

    void onRender() override {
        breakIfFragile(TAG);
        StaticNode::onRender();
    }
    void loadOther() override {
        // Runs whenever a table is built, also after a restart, when the tray already has a record
        // of its own. The tray must then be taken from the save rather than added a second time.
        tray = LifeTool::loadUI<S_normal>({{"position", Vec2{100, 250}}, {"contentSize", Size{120, 40}}}, *this);
        // Items go to the fixed spot (60, 10) on the tray, wherever they were dropped over it;
        // anything else is refused.
        tray->judge = [this](Movable& node) {
            return node.isItem() ? Drop(*tray, node, DropBox::Own).at({60, 10}).place() : Answer::Refused;
        };
    }
    Answer staticJudgeNode(Movable& node) override {
        if (!node.isItem()) return Answer::Refused;
        // The zone covers the table's full width, x 0 to 200, and y 100 to 110, just under its top
        // at 120.
        return Drop(*this, node, DropBox::Own).into(RectZone{0, cw(), 100, 110}).place();
    }

    Ref<S_normal> tray;
};

// The id is the part after "room/" in the record's id, so `block(150, "a")` is found as "room/a".
LayoutEntry block(double x, std::string id) {
    return {D_block::TAG, {{"position", Vec2{x, 60}}, {"id", id}}};
}

// Writes the text of one saved record. The arguments go in unescaped, and `position` is raw JSON,
// which lets a test store values that the game would not write itself.
std::string row(const char* node, const std::string& parent, const char* position = "[5, 5]") {
    return std::string(R"({"sceneId": "test", "nowIndex": 1, "node": ")") + node + R"(", "parentId": ")" + parent +
           R"(", "params": {"position": )" + position + "}}";
}

class LifeWorldTest : public support::GameTest {
protected:
    void open(Size window = support::kShapes[0]) {
        // No first scene is started, because `build` makes the layer itself.
        start({.size = window, .firstScene = ""});
        build();
    }
    void restart() {
        // Restarting takes the layer down, so the floor has to be built again. The layout is
        // seeded again as well, and saved records must win over it.
        game().restart();
        build();
    }
    void build() {
        // The classes and the layout have to be in place before `buildFloor`, which makes the
        // nodes from them. The final step lets the new nodes settle into the scene before a test
        // touches them.
        LifeWorld::get().registry().add<D_block, S_table>();
        LifeWorld::get().saved().seed("test", 1, "room", layout);
        auto& layer = make<LifeLayer>(game().scene(), "test").to(game().scene());
        layer.openFloor(1, {{{0, 10}, {0, kBackEdge}, {3000, kBackEdge}, {3000, 10}}, 0, 3000}).scrollTo(0);
        LifeTool::buildFloor();
        game().step();
    }

    // For things known to exist, since the lookup is dereferenced at once. Where a node may be
    // absent, the tests call `nodeOf` and compare with null.
    static Movable& thing(const std::string& id) { return dynamic_cast<Movable&>(*LifeTool::nodeOf("room/" + id)); }
    S_table& table() { return *game().find<S_table>(); }
    Role& role() { return *game().find<Role>(); }

    /// Releases the node with its bottom centre at a point of `space`.
    void carry(const Movable& node, const Node& space, Vec2 point) {
        const Rect box = node.worldBox();
        // The finger takes the node by its centre, so the release point is raised by half the
        // height. A node 40 high, meant to stand at y 100, is let go with the finger at 120.
        game().drag(box.centre(), space.toWorld(point) + Vec2{0, box.h / 2});
        game().wait(1);
    }

    std::vector<LayoutEntry> layout = [] {
        // A copy, so that setting the position leaves the shared role table unchanged.
        LayoutEntry child = *findRoleConfig("9");
        child.params.set("position", Vec2{800, 40});
        // The table has no id of its own; its record is "room/S_table#1". Tests that need more
        // entries append them before `open`, which seeds this list.
        return std::vector<LayoutEntry>{
            {S_table::TAG, {{"position", Vec2{500, 200}}}}, block(150, "a"), block(260, "b"), child};
    }();
};

TEST_F(LifeWorldTest, ADropLandsInTheZoneAtEveryShapeAndIsThereAfterARestart) {
    for (const Size shape : support::kShapes) {
        open(shape);
        // Dropped at (195, 115), past the zone on both axes, so the landing spot must be pulled
        // back. A thing 60 wide on the screen would have its centre at 170, and its bottom comes
        // down from 115 to 110.
        carry(thing("a"), table(), {195, 115});
        restart();
        EXPECT_EQ(thing("a").holder(), &table());
        // The zone keeps half of its width on the screen inside the table's edge.
        const Movable& a = thing("a");
        EXPECT_NEAR(a.box().centre().x + a.cw() * a._size * VOSPEL_BG_SCALE2 / 2, 200, 1e-4);
        EXPECT_NEAR(thing("a").py(), 110, 1e-4);
    }
}

TEST_F(LifeWorldTest, WhatNobodyTakesFallsInsideTheFloorAndSortsByDepth) {
    open();
    carry(role(), table(), {100, 100});
    // The table refuses anything that is not an item, so the role falls to the floor. Its x is
    // kept: 100 is the middle of the table, which stands at 500.
    EXPECT_EQ(role().holder(), nullptr);
    EXPECT_NEAR(role().px(), 500, 1e-4);
    EXPECT_LE(role().py(), kBackEdge);
    // Depth falls as y grows, so what stands nearer the front is drawn over what stands behind it.
    EXPECT_DOUBLE_EQ(role().z(), -10 * role().py());
}

TEST_F(LifeWorldTest, NothingLandsHiddenBehindAPiece) {
    open();
    const Sprite& screen = D::img(findOutfit(kGownTag)->picture("folded"))
                               .to(LifeTool::rootNode(), floorDepth(120))
                               .anchor(0.5, 0)
                               .scale(6)
                               .p(1100, 120);
    carry(thing("a"), LifeTool::rootNode(), {1100, 500});
    // The comparison counts as 0 when the block is in front, which passes whatever the picture.
    // When it is behind, the screen has to be mostly transparent at that spot.
    EXPECT_LT(screen.alphaAt(thing("a").toWorld({30, 30})) * (thing("a").z() < screen.z()), 0.5);
}

TEST_F(LifeWorldTest, ALayoutEntryOfAnUnknownClassOrRoleIsLeftOutAndAFileThatIsNoLayoutToo) {
    // Declared before the game starts, so the folder exists for as long as layouts are read from
    // it.
    const support::TempFolder folder;
    fs::create_directory(folder.path() / "odd");
    const auto write = [&](const char* name, const char* text) { std::ofstream(folder.path() / "odd" / name) << text; };
    // Four cases in one layout: a good block, an unknown class whose child goes with it, an
    // unknown role, and a good table that loses its unknown child but keeps its block.
    write("a.json", R"({"entries": [
        {"node": "D_block", "params": {"position": [150, 60], "id": "a"}},
        {"node": "S_gone", "params": {"position": [300, 60]}, "child": [{"node": "D_block", "params": {"id": "lost"}}]},
        {"role": "nobody", "params": {"position": [400, 60]}},
        {"node": "S_table", "params": {"position": [500, 200]},
         "child": [{"node": "S_gone"}, {"node": "D_block", "params": {"position": [60, 105], "id": "kept"}}]}]})");
    // Cut off in the middle of a value, so it is not valid JSON.
    write("b.json", "{\"entries\": [{\"node\": ");
    start({.firstScene = ""});
    engine::Files::get().addSearchPath(folder.path().string());
    LifeWorld::get().registry().add<D_block, S_table>();
    // Takes the place of the seeding in `build`; the remaining steps are the same.
    LifeTool::loadLayouts("test", 1, "odd");
    auto& layer = make<LifeLayer>(game().scene(), "test").to(game().scene());
    layer.openFloor(1, {{{0, 10}, {0, kBackEdge}, {3000, kBackEdge}, {3000, 10}}, 0, 3000}).scrollTo(0);
    LifeTool::buildFloor();
    game().step();

    std::vector<const Node*> holders;
    for (const D_block* block : game().findAll<D_block>()) holders.push_back(block->holder());
    // Two blocks remain, one on the floor without a holder and "kept" on the table. "lost" must
    // not turn up on the floor.
    EXPECT_THAT(holders, testing::UnorderedElementsAre(nullptr, &table()));
    EXPECT_EQ(game().findAll<Role>().size(), 0);
    EXPECT_THAT(support::readText(game().dataDir() / engine::ReleaseLog::kFileName),
                testing::HasSubstr("odd/b.json is not a layout"));
}

TEST_F(LifeWorldTest, AThingAnchoredAboveItsBottomStartsAtTheDepthOfItsBottom) {
    layout.push_back({D_block::TAG, {{"position", Vec2{1200, 72}}, {"anchor", Vec2{0.5, 0.5}}, {"id", "c"}}});
    open();
    const Movable& c = thing("c");
    ASSERT_GT(c.ch(), 0);
    // The position names the middle of the block, so the depth has to come from half its height
    // lower. A block 40 high on the screen reaches down to 72 - 20 = 52.
    EXPECT_DOUBLE_EQ(c.z(), floorDepth(72 - c.ch() * c._size / 2));
}

TEST_F(LifeWorldTest, TwoFingersCarryTwoThingsByTheSpotsTheyTouched) {
    open();
    // A spot in each block's own space. After the moves the same spot must lie under the finger,
    // which would fail if the block jumped to be held by its centre.
    const Vec2 grip{20, 15};
    game().down(thing("a").toWorld(grip), 0);
    game().down(thing("b").toWorld(grip), 1);
    game().move({300, 400}, 0);
    game().move({600, 350}, 1);
    EXPECT_NEAR((thing("a").toWorld(grip) - Vec2{300, 400}).length(), 0, 1e-6);
    EXPECT_NEAR((thing("b").toWorld(grip) - Vec2{600, 350}).length(), 0, 1e-6);
    EXPECT_EQ(LifeTool::_fingerNum(), 1);
}

TEST_F(LifeWorldTest, ASecondFingerOnACarriedThingReachesNothingBehindIt) {
    open();
    const Vec2 grip{20, 15};
    // Taken before the first block is moved on top of the second, so that both fingers go to the
    // same point.
    const Vec2 onB = thing("b").toWorld(grip);
    game().down(thing("a").toWorld(grip), 0);
    game().move(onB, 0);
    // Read after the first finger has moved, so that only the second finger's effect is compared.
    const double worldX = LifeTool::rootNode().px();
    game().down(onB, 1);
    game().move(onB + Vec2{200, 0}, 1);
    EXPECT_EQ(thing("b").parent(), &LifeTool::rootNode()) << "what lies behind is not picked up";
    EXPECT_DOUBLE_EQ(LifeTool::rootNode().px(), worldX) << "nor does the world scroll";
    EXPECT_EQ(LifeTool::_fingerNum(), 1);
}

TEST_F(LifeWorldTest, AThingHeldAtTheEdgeScrollsToTheEndAndSurvivesClosingInMidAir) {
    open();
    game().down(thing("a").worldBox().centre());
    // Five units from the right side of the view, and held there without release, so the world
    // goes on scrolling until the floor's end at 3000 meets that side.
    game().move({V.w - 5, 300});
    game().wait(6);
    EXPECT_NEAR(LifeTool::rootNode().toLocal({V.w, 0}).x, 3000, 1e-6);
    // The finger is still down here. The carried block must come back on the floor, neither lost
    // nor doubled.
    restart();
    EXPECT_EQ(game().findAll<D_block>().size(), 2U);
    EXPECT_EQ(thing("a").parent(), &LifeTool::rootNode());
}

TEST_F(LifeWorldTest, APartIsBuiltOnceAndKeepsItsParamsAndContents) {
    open();
    carry(thing("a"), *table().tray, {60, 20});
    table().tray->changeStatus();
    restart();
    // The second restart loads what the first one left, which would show a tray added or a change
    // lost on each load.
    restart();
    ASSERT_EQ(game().findAll<S_normal>().size(), 1U);
    EXPECT_EQ(table().tray->_status, 2);
    EXPECT_EQ(thing("a").holder(), table().tray.get());
}

TEST_F(LifeWorldTest, ARoleKeepsWhatItHoldsAndWears) {
    layout.push_back({D_clothes::TAG, {{"position", Vec2{1000, 60}}, {"tag", kGownTag}, {"id", "gown"}}});
    open();
    // A drop at the role's left side ends in the left hand, and one at (60, 60) puts the clothes
    // on.
    carry(thing("a"), role(), {10, 60});
    carry(thing("gown"), role(), {60, 60});
    restart();
    EXPECT_EQ(thing("a").holder(), &role());
    EXPECT_TRUE(role().figure().isHolding(Side::Left));
    EXPECT_EQ(role().figure().outfit(), kGownTag);
    EXPECT_EQ(LifeTool::rootNode().childrenOf<D_clothes>().size(), 1U) << "the old clothes lie on the floor";
}

TEST_F(LifeWorldTest, NewLayoutEntriesAppearAndWhatWasThrownAwayStaysAway) {
    open();
    carry(thing("a"), role(), {10, 60});
    // The role goes together with the block it holds. Both are still listed in the layout that the
    // restart seeds, and must stay away all the same.
    role().remove();
    layout.push_back(block(400, "c"));
    restart();
    EXPECT_EQ(game().find<Role>(), nullptr);
    EXPECT_EQ(LifeTool::nodeOf("room/a"), nullptr) << "it went with its holder";
    EXPECT_NE(LifeTool::nodeOf("room/c"), nullptr);
}

TEST_F(LifeWorldTest, DamagedRecordsAreSkippedAndWhatTheyHeldIsSetOnTheFloor) {
    open();
    // An unknown class with something on it, two records that hold each other, one that holds
    // itself, a position too large to use with something on it, unreadable text, and a position
    // far off the floor.
    const std::pair<const char*, std::string> rows[] = {
        {"n1", row("S_unknown", "")}, {"n2", row("D_block", "n1")}, {"n3", row("D_block", "n4")},
        {"n4", row("D_block", "n3")}, {"n5", row("D_block", "n5")}, {"n6", row("D_block", "", "[1e300, 0]")},
        {"n7", row("D_block", "n6")}, {"room/a", "{broken"},        {"n8", row("D_block", "", "[90000, -700]")},
    };
    for (const auto& [id, text] : rows) SaveFile::get().put("world", id, text);
    restart();
    // What hung on an unusable or circular parent stands on the floor instead. "room/a" comes back
    // although its record is unreadable, and "room/b" shows that sound records are not harmed.
    for (const char* id : {"n2", "n3", "n4", "n5", "n7", "n8", "room/a", "room/b"}) {
        const LifeNode* node = LifeTool::nodeOf(id);
        ASSERT_NE(node, nullptr) << id;
        const WorldNode& world = LifeTool::rootNode();
        EXPECT_TRUE(polygonContains(world.shape().edge, world.toLocal(node->worldpoint()), 10)) << id;
    }
    EXPECT_EQ(LifeTool::nodeOf("n6"), nullptr);
}

TEST_F(LifeWorldTest, WhatFailsToBeBuiltIsLeftOutAndStaysInTheSaveWithAllThatItHolds) {
    // The chain is table, then "a", then "b" on top of "a". With the table broken both blocks are
    // sound but have nowhere to go; with the blocks broken the table is still built.
    for (const char* breaking : {S_table::TAG, D_block::TAG}) {
        SCOPED_TRACE(breaking);
        open();
        carry(thing("a"), table(), {195, 115});
        thing("b").placeNode(thing("a"), {.pos = {20, 20}});
        game().wait(1);
        // Reads the stored text itself, so that a change in a record is noticed even if it would
        // load the same way.
        const auto rows = [] {
            std::vector<std::optional<std::string>> texts;
            for (const char* id : {"room/S_table#1", "room/a", "room/b"})
                texts.push_back(SaveFile::get().text("world", id));
            return texts;
        };
        const auto before = rows();

        fragile = {breaking};
        restart();
        // Takes the faults out of the game as it checks them, leaving the list empty for the next
        // round.
        EXPECT_THAT(std::exchange(game().faults(), {}), testing::Contains(testing::HasSubstr("breaks")));
        EXPECT_EQ(LifeTool::nodeOf("room/a"), nullptr);
        EXPECT_EQ(LifeTool::nodeOf("room/b"), nullptr);
        // Gives the game time to save again; the records must still be the same, character for
        // character.
        game().wait(1);
        EXPECT_EQ(rows(), before);

        // Shared by all tests here, so it has to be emptied before anything is built again.
        fragile.clear();
        restart();
        EXPECT_EQ(thing("a").holder(), &table());
        EXPECT_EQ(thing("b").holder(), &thing("a"));
    }
}

TEST_F(LifeWorldTest, AChainOfThingsHeldTooDeeplyIsSetOnTheFloorInPieces) {
    open();
    constexpr int kLength = 20'000;
    // Link 0 is the empty id, meaning no parent, so "n1" stands on the floor and each later link
    // is held by the one before it.
    const auto id = [](int link) { return link == 0 ? std::string() : "n" + std::to_string(link); };
    for (int link = 1; link <= kLength; ++link) SaveFile::get().put("world", id(link), row("D_block", id(link - 1)));
    restart();
    const SavedWorld& saved = LifeWorld::get().saved();
    for (int link = 1; link <= kLength; ++link) {
        const NodeRecord* record = saved.find(id(link));
        ASSERT_NE(record, nullptr) << link;
        EXPECT_NE(LifeTool::nodeOf(record->id), nullptr) << link;
        int depth = 0;
        // Counts the holders above a link. The bound ends the walk one past the limit, so a chain
        // left too deep, or a loop, fails the check below instead of running on.
        while (!record->parentId.empty() && depth <= SavedWorld::kDeepest) {
            record = saved.find(record->parentId);
            ++depth;
        }
        ASSERT_LE(depth, SavedWorld::kDeepest) << link;
    }
}

TEST_F(LifeWorldTest, AChangeThatThrowsHalfwayIsNotSaved) {
    open();
    // Returns false because the function threw. Both changes made before the throw, one to a
    // holder and one to a status, must be dropped together.
    const bool ended = guarded([&] {
        thing("a").placeNode(table(), {.pos = {60, 110}});
        LifeTool::saveNodeInfo(thing("b"), "status", 2);
        throw std::runtime_error("stumbled halfway");
    });
    EXPECT_FALSE(ended);
    EXPECT_THAT(std::exchange(game().faults(), {}), testing::ElementsAre(testing::HasSubstr("stumbled halfway")));
    EXPECT_EQ(LifeWorld::get().saved().find("room/a")->parentId, "");
    // The 1 passed here is the default, so a record without a status passes as well.
    EXPECT_EQ(LifeWorld::get().saved().find("room/b")->params.integer("status", 1), 1);
    restart();
    EXPECT_EQ(thing("a").holder(), nullptr);
    EXPECT_EQ(thing("b")._status, 1);
}

} // namespace
} // namespace host
