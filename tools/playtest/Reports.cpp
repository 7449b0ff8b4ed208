#include "Reports.hpp"

#include "duredirodoz/ST.hpp"
#include "duredirodoz/storage/SaveFile.hpp"
#include "engine/scene/Sprite.hpp"

#include <nlohmann/json.hpp>

#include <cxxabi.h>

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

std::string lineOf(const Json& report) {
    return report.dump(-1, ' ', false, Json::error_handler_t::replace);
}

double rounded(double number) {
    return std::round(number * 10000) / 10000;
}

/// Without its namespaces.
std::string className(const engine::Node& node) {
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    std::string name = full.get();
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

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
    Json store = Json::object();
    for (const auto& [key, text] : duredirodoz::SaveFile::get().rows(duredirodoz::ST::kSaveTable)) {
        if (Json::accept(text)) store[key] = Json::parse(text);
    }
    return lineOf(store);
}

} // namespace playtest
