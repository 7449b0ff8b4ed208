/*
 * Describes the running game as JSON for a script to read. The tree report walks the shown scene,
 * the log and store reports copy out recorded and saved data, and the map report lists the things
 * on the current floor with the stretch that each room covers. All of them end in lineOf(), which
 * keeps an answer on one line, and positions pass through rounded() to keep them short.
 */
#include "Reports.hpp"

#include "duredirodoz/ST.hpp"
#include "duredirodoz/storage/SaveFile.hpp"
#include "engine/scene/Sprite.hpp"
#include "host/life/LifeTool.hpp"
#include "host/life/WorldNode.hpp"

#include <nlohmann/json.hpp>

#include <cxxabi.h>

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

std::string lineOf(const Json& report) {
    // An indent of -1 puts everything on one line. Text stays UTF-8 instead of being escaped, and
    // invalid bytes are replaced, where the default handler would throw.
    return report.dump(-1, ' ', false, Json::error_handler_t::replace);
}

double rounded(double number) {
    // Keeps four decimals: 0.123456 becomes 1234.56, then 1235, then 0.1235.
    return std::round(number * 10000) / 10000;
}

/// Without its namespaces.
std::string className(const engine::Node& node) {
    // The demangler allocates its result with malloc, so it has to be released with free and not
    // delete.
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    std::string name = full.get();
    // Template arguments are cut off first, since they may contain colons of their own:
    // "a::B<c::D>" becomes "a::B" and then "B". Without a colon, rfind gives npos, and adding 1
    // wraps to 0, which keeps the whole name.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

// Appends a node before its children, so the list is flat and the nesting can be rebuilt from
// `depth`. A node that is not a sprite gets an empty image.
void describe(const engine::Node& node, int depth, Json& nodes) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    const engine::Rect box = node.worldBox();
    nodes.push_back({
        {"depth", depth},
        {"class", className(node)},
        {"image", sprite ? sprite->image() : ""},
        {"pos", {rounded(node.px()), rounded(node.py())}},
        {"scale", {rounded(node.scaleX()), rounded(node.scaleY())}},
        {"rotation", rounded(node.rotate())},
        {"z", rounded(node.z())},
        {"opacity", rounded(node.opacity())},
        {"visible", node.isShown()},
        {"box", {rounded(box.x), rounded(box.y), rounded(box.w), rounded(box.h)}},
    });
    for (const engine::Node* child : node.children()) describe(*child, depth + 1, nodes);
}

/// "reception" of "1/reception.desks/S_counter#2": the layout file that a floor's thing comes from.
std::string roomOf(const host::RecordId& id) {
    // Without a slash, npos + 1 wraps to 0, which the return below takes as "no room". In the
    // example above, `from` is 2, the dot is at 11 and the second slash at 17, so nine characters
    // are taken. If no dot comes before that slash, the name ends at the slash.
    const auto from = id.find('/') + 1;
    const auto dot = id.find('.', from);
    const auto slash = id.find('/', from);
    return from == 0 || slash == std::string::npos ? "" : id.substr(from, std::min(dot, slash) - from);
}

const char* kindOf(host::NodeKind kind) {
    switch (kind) {
    case host::NodeKind::StaticNode: return "prop";
    case host::NodeKind::DynamicNode: return "item";
    case host::NodeKind::RoleNode: return "role";
    }
    // Reached only by a value outside the three enumerators.
    return "";
}

} // namespace

std::string treeReport(const support::Session& game) {
    Json nodes = Json::array();
    describe(game.scene(), 0, nodes);
    return lineOf({{"scene", game.sceneName()}, {"time", rounded(game.time())}, {"nodes", std::move(nodes)}});
}

std::string logReport(const support::Session::Log& log) {
    return lineOf({{"sounds", log.sounds}, {"events", log.events}, {"errors", log.errors}, {"missing", log.missing}});
}

std::string storeReport() {
    // Starts as an object so that an empty store prints as {} and not null.
    Json store = Json::object();
    for (const auto& [key, text] : duredirodoz::SaveFile::get().rows(duredirodoz::ST::kSaveTable)) {
        // Rows whose text is not JSON are left out, so that one of them does not make the whole
        // report throw.
        if (Json::accept(text)) store[key] = Json::parse(text);
    }
    return lineOf(store);
}

std::string mapReport() {
    using duredirodoz::V;
    host::WorldNode& world = host::LifeTool::rootNode();
    const double scale = world.scale();
    // Undoes the floor's own position and scale, so that boxes come out in floor coordinates
    // however far it is scrolled.
    const engine::Affine toFloor = world.worldTransform().inverse();

    Json edge = Json::array();
    for (const engine::Vec2 corner : world.shape().edge) edge.push_back({rounded(corner.x), rounded(corner.y)});

    Json things = Json::array();
    std::map<std::string, std::pair<double, double>> rooms;
    for (const engine::Node* child : world.children()) {
        const auto* node = dynamic_cast<const host::LifeNode*>(child);
        if (!node) continue;
        const engine::Rect box = toFloor(node->worldBox());
        const std::string room = roomOf(node->_myInfo.id);
        if (!room.empty() && room != "cast") {
            // The first thing of a room sets its span and later ones widen it: 100 to 300 joined
            // by a box from 250 to 420 gives 100 to 420.
            auto [span, fresh] = rooms.try_emplace(room, box.x, box.x + box.w);
            if (!fresh)
                span->second = {std::min(span->second.first, box.x), std::max(span->second.second, box.x + box.w)};
        }
        // The nowBgPoint of a thing is a pair, the form in which `enter` takes the hospital's
        // parameter of that name.
        things.push_back({
            {"kind", kindOf(node->_myType)},
            {"class", node->_myInfo.node},
            {"id", node->_myInfo.id},
            {"x", rounded(node->px())},
            {"y", rounded(node->py())},
            {"box", {rounded(box.x), rounded(box.y), rounded(box.w), rounded(box.h)}},
            {"nowBgPoint", {rounded(V.w_2 - node->px() * scale), 0}},
        });
    }
    // Sorted from left to right; things with equal x keep the order of the floor's children.
    std::stable_sort(things.begin(), things.end(), [](const Json& a, const Json& b) { return a["x"] < b["x"]; });
    Json spans = Json::array();
    for (const auto& [room, span] : rooms)
        spans.push_back({{"room", room}, {"from", rounded(span.first)}, {"to", rounded(span.second)}});
    std::stable_sort(spans.begin(), spans.end(), [](const Json& a, const Json& b) { return a["from"] < b["from"]; });

    return lineOf({{"floor", world.floor()},
                   {"scale", rounded(scale)},
                   {"nowBgPoint", {rounded(world.px()), 0}},
                   {"left", rounded(world.shape().left)},
                   {"right", rounded(world.shape().right)},
                   {"edge", std::move(edge)},
                   {"rooms", std::move(spans)},
                   {"things", std::move(things)}});
}

} // namespace playtest
