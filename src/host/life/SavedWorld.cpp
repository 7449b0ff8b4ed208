#include "host/life/SavedWorld.hpp"

#include "duredirodoz/storage/SaveFile.hpp"
#include "engine/base/Log.hpp"

#include <charconv>

namespace host {
namespace {

const std::string kTable = "world";
const std::string kGoneRow = "gone";
/// The layouts' entries come before everything that was put down later.
constexpr int kFirstOrderOfPlay = 100'000;
/// In floor units; no floor is nearly as long.
constexpr double kFarthest = 1e6;

std::string toRow(const NodeRecord& record) {
    return Params{{"node", record.node},         {"sceneId", record.sceneId}, {"nowIndex", record.nowIndex},
                  {"parentId", record.parentId}, {"params", record.params},   {"isPart", record.isPart},
                  {"order", record.order}}
        .dump();
}

std::optional<NodeRecord> fromRow(const RecordId& id, const std::string& text) {
    const auto row = Params::parse(text);
    if (!row) return std::nullopt;
    NodeRecord record{id,
                      row->text("node"),
                      row->text("sceneId"),
                      row->integer("nowIndex"),
                      row->text("parentId"),
                      row->record("params"),
                      row->flag("isPart"),
                      row->integer("order")};
    const auto position = record.params.findPoint("position");
    const bool placed = position ? position->length() < kFarthest : record.isPart;
    if (id.empty() || record.node.empty() || record.nowIndex < 1 || !placed) return std::nullopt;
    return record;
}

/// The number in an id that `newId` made, or 0.
int numberOf(const RecordId& id) {
    int number = 0;
    if (id.starts_with('n') && id.size() < 10) std::from_chars(id.data() + 1, id.data() + id.size(), number);
    return number;
}

std::vector<NodeRecord> inOrder(std::vector<NodeRecord> records) {
    std::ranges::stable_sort(records, {}, &NodeRecord::order);
    return records;
}

} // namespace

SavedWorld::SavedWorld() : _lastOrder(kFirstOrderOfPlay) {
    for (const auto& [id, row] : SaveFile::Rows(SaveFile::get().rows(kTable))) read(id, row);
}

void SavedWorld::read(const RecordId& id, const std::string& row) {
    _lastOrder = std::max(_lastOrder, numberOf(id));
    if (row == kGoneRow) {
        _gone.insert(id);
    } else if (const auto record = fromRow(id, row)) {
        keep(*record);
        _lastOrder = std::max({_lastOrder, record->order, numberOf(record->parentId)});
    } else {
        log::warning("saved record " + id + " is broken and is skipped");
        SaveFile::get().keepCopyAside("a record is broken");
        SaveFile::get().erase(kTable, id);
    }
}

void SavedWorld::seed(const std::string& sceneId, int floor, const std::string& source,
                      const std::vector<LayoutEntry>& entries) {
    seed({.sceneId = sceneId, .nowIndex = floor}, source, entries);
}

void SavedWorld::seed(const NodeRecord& parent, const std::string& prefix, const std::vector<LayoutEntry>& entries) {
    const std::string within = prefix + "/";
    std::map<std::string, int> counts;
    for (const LayoutEntry& entry : entries) {
        std::string name = entry.params.text("id");
        if (name.empty()) name = entry.node + "#" + std::to_string(++counts[entry.node]);
        const NodeRecord record{within + name,  entry.node,
                                parent.sceneId, parent.nowIndex,
                                parent.id,      entry.params.with("position", entry.params.point("position")),
                                false,          static_cast<int>(_seeds.size())};
        if (!_seeds.try_emplace(record.id, record).second) continue;

        // What is added to a thing that has been thrown away stays away with it; one that was carried off is followed.
        const NodeRecord* holder = find(parent.id);
        if (!_gone.contains(record.id) && !find(record.id) && (holder || parent.id.empty())) {
            NodeRecord placed = record;
            if (holder) placed.nowIndex = holder->nowIndex;
            keep(placed);
        }
        seed(record, record.id, entry.child);
    }
}

const NodeRecord* SavedWorld::find(const RecordId& id) const {
    const auto found = _records.find(id);
    return found == _records.end() ? nullptr : &found->second;
}

std::vector<NodeRecord> SavedWorld::childrenOf(const RecordId& parent) const {
    std::vector<NodeRecord> children;
    const auto [first, last] = _children.equal_range(parent);
    for (auto child = first; child != last; ++child) children.push_back(_records.at(child->second));
    return inOrder(std::move(children));
}

std::vector<NodeRecord> SavedWorld::onFloor(const std::string& sceneId, int floor) const {
    std::vector<NodeRecord> found;
    for (const auto& [id, record] : _records) {
        if (record.nowIndex == floor && record.sceneId == sceneId) found.push_back(record);
    }
    return inOrder(std::move(found));
}

void SavedWorld::store(const NodeRecord& record) {
    const NodeRecord* before = find(record.id);
    if (before && *before == record) return;
    _gone.erase(record.id);
    keep(record);
    SaveFile::get().put(kTable, record.id, toRow(record));

    for (NodeRecord child : childrenOf(record.id)) {
        child.sceneId = record.sceneId;
        child.nowIndex = record.nowIndex;
        store(child);
    }
}

void SavedWorld::erase(const RecordId& id) {
    if (id.empty()) return;
    forget(id);
    if (_seeds.contains(id)) {
        _gone.insert(id);
        SaveFile::get().put(kTable, id, kGoneRow);
    } else {
        SaveFile::get().erase(kTable, id);
    }
    for (const NodeRecord& child : childrenOf(id)) erase(child.id);
}

void SavedWorld::keep(const NodeRecord& record) {
    NodeRecord copy = record;
    forget(copy.id);
    if (!copy.parentId.empty()) _children.emplace(copy.parentId, copy.id);
    _records.emplace(RecordId(copy.id), std::move(copy));
}

void SavedWorld::forget(const RecordId& id) {
    const auto record = _records.extract(id);
    if (!record) return;
    const auto [first, last] = _children.equal_range(record.mapped().parentId);
    const auto link = std::find_if(first, last, [&](const auto& pair) { return pair.second == record.key(); });
    if (link != last) _children.erase(link);
}

} // namespace host
