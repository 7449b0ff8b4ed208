/*
 * Keeps the world's records in memory and in step with the save file. The constructor reads the
 * saved rows first; `seed` then adds the layout entries that have neither a record nor a gone
 * mark, so the saved state wins. Changes go through `store` and `erase`, which walk down to
 * whatever is held and write each row at once. `keep` and `forget` work on memory alone and change
 * `_records` and `_children` together, so that a link has its record.
 */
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
    // A part may do without a position, anything else may not. A position whose length is not a
    // number fails the comparison and is refused too.
    const auto position = record.params.findPoint("position");
    const bool placed = position ? position->length() < kFarthest : record.isPart;
    if (id.empty() || record.node.empty() || record.nowIndex < 1 || !placed) return std::nullopt;
    return record;
}

/// The number in an id that `newId` made, or 0.
int numberOf(const RecordId& id) {
    int number = 0;
    // At most eight digits follow the n, so the number fits an int: n100001 gives 100001. An id
    // such as nook/a#1 has no digit there and leaves 0.
    if (id.starts_with('n') && id.size() < 10) std::from_chars(id.data() + 1, id.data() + id.size(), number);
    return number;
}

std::vector<NodeRecord> inOrder(std::vector<NodeRecord> records) {
    std::ranges::stable_sort(records, {}, &NodeRecord::order);
    return records;
}

} // namespace

SavedWorld::SavedWorld() : _lastOrder(kFirstOrderOfPlay) {
    // Walks a copy of the rows, since `read` erases broken ones from the file on its way. Chains
    // of holders can be measured only once all rows are in.
    for (const auto& [id, row] : SaveFile::Rows(SaveFile::get().rows(kTable))) read(id, row);
    flattenDeepChains();
    SaveFile::get().watch(kTable, [this](const std::string& id) { reread(id); });
}

SavedWorld::~SavedWorld() {
    SaveFile::get().unwatch(kTable);
}

// Takes the record out of memory, then fills it in again from its row or, without a usable one,
// from the layout. If neither knows the id, it stays out. Links to what it holds survive, since
// `forget` drops only the link to its holder.
void SavedWorld::reread(const RecordId& id) {
    forget(id);
    _gone.erase(id);
    const std::optional<std::string> row = SaveFile::get().text(kTable, id);
    if (row == kGoneRow) {
        _gone.insert(id);
    } else if (const auto record = row ? fromRow(id, *row) : std::nullopt) {
        keep(*record);
    } else if (const auto seed = _seeds.find(id); seed != _seeds.end()) {
        NodeRecord placed = seed->second;
        // A layout's thing follows a holder that was moved: seeded on floor 1 in a box that is now
        // on floor 3, it comes back on floor 3.
        if (const NodeRecord* holder = find(placed.parentId)) placed.nowIndex = holder->nowIndex;
        keep(placed);
    }
    if (onRestored) onRestored(id);
}

void SavedWorld::flattenDeepChains() {
    // How many holders each record has above it; none for one in a ring of holders, which building the floor breaks.
    std::map<RecordId, std::optional<int>> depths;
    for (const auto& [id, first] : _records) {
        std::vector<const NodeRecord*> path;
        std::set<RecordId> onPath;
        // Starts one below zero, so that a record without a holder, or whose holder is not found,
        // comes out at depth 0.
        std::optional<int> above = -1;
        for (const NodeRecord* step = &first; step; step = find(step->parentId)) {
            if (const auto known = depths.find(step->id); known != depths.end()) {
                above = known->second;
                break;
            }
            if (!onPath.insert(step->id).second) {
                above.reset();
                break;
            }
            path.push_back(step);
        }
        for (auto step = path.rbegin(); step != path.rend(); ++step) {
            if (above) ++*above;
            depths[(*step)->id] = above;
        }
    }

    // Cut every so many links, so that each piece is as deep as allowed; from the top down, so that each piece is
    // set down where the one above it stands.
    std::vector<std::pair<int, RecordId>> cuts;
    for (const auto& [id, depth] : depths) {
        // With `kDeepest` at 32, depths 33 and 66 are cut: a chain down to depth 70 falls into
        // pieces of 0 to 32, 33 to 65 and 66 to 70, each beginning again at 0.
        if (depth && *depth > 0 && *depth % (kDeepest + 1) == 0) cuts.emplace_back(*depth, id);
    }
    std::ranges::sort(cuts);
    for (const auto& [depth, id] : cuts) {
        NodeRecord record = *find(id);
        const NodeRecord* top = find(record.parentId);
        // Climbs to the top of the piece above. For a cut at 66 that is 32 steps, from 65 to 33,
        // which by now stands on the floor and has a position there.
        for (int step = 0; step < kDeepest && top && find(top->parentId); ++step) top = find(top->parentId);
        const double x = top && top->parentId.empty() ? top->params.point("position").x : 0;
        record.parentId.clear();
        record.params.set("position", Vec2{x, 0}).set("z", nullptr).set("loc", nullptr);
        store(record);
    }
    if (!cuts.empty()) {
        log::warning(std::to_string(cuts.size()) + " saved records held too deeply are set on the floor");
        SaveFile::get().keepCopyAside("things are held in each other too deeply");
    }
}

void SavedWorld::read(const RecordId& id, const std::string& row) {
    // The id counts even if its row is a gone mark or broken, and below so does the id of a holder
    // that may have no record. If `newId` gave such an id out again, the new thing would take over
    // the old one's mark or load.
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
        // Only unnamed entries are counted. With source ward, the second bed is ward/bed#2 and the
        // first pillow in it ward/bed#2/pillow#1.
        if (name.empty()) name = entry.node + "#" + std::to_string(++counts[entry.node]);
        const NodeRecord record{within + name,  entry.node,
                                parent.sceneId, parent.nowIndex,
                                parent.id,      entry.params.with("position", entry.params.point("position")),
                                false,          static_cast<int>(_seeds.size())};
        // The first entry with an id wins. A second is passed over with all it holds, so seeding
        // the same source again changes nothing.
        if (!_seeds.try_emplace(record.id, record).second) continue;

        // What is added to a thing that has been thrown away stays away with it; one that was carried off is followed.
        const NodeRecord* holder = find(parent.id);
        if (!_gone.contains(record.id) && !find(record.id) && (holder || parent.id.empty())) {
            NodeRecord placed = record;
            if (holder) placed.nowIndex = holder->nowIndex;
            keep(placed);
        }
        // Goes on even if the entry was not placed, because `erase` looks in `_seeds` to know
        // which things need a gone mark.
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
    // Without recursion, since what is held may go deep in a damaged save.
    std::vector<NodeRecord> pending{record};
    while (!pending.empty()) {
        const NodeRecord next = std::move(pending.back());
        pending.pop_back();
        const NodeRecord* before = find(next.id);
        // An unchanged record ends the walk on its branch, since what it holds is already on its
        // floor. This also stops the walk in a ring of holders.
        if (before && *before == next) continue;
        _gone.erase(next.id);
        keep(next);
        SaveFile::get().put(kTable, next.id, toRow(next));

        for (NodeRecord& child : childrenOf(next.id)) {
            child.sceneId = next.sceneId;
            child.nowIndex = next.nowIndex;
            pending.push_back(std::move(child));
        }
    }
}

void SavedWorld::erase(const RecordId& id) {
    std::vector<RecordId> pending{id};
    while (!pending.empty()) {
        const RecordId next = std::move(pending.back());
        pending.pop_back();
        if (next.empty()) continue;
        // The link to its holder goes before the children are listed, so a ring of holders runs
        // out. The children's own links are still there under this id.
        forget(next);
        if (_seeds.contains(next)) {
            _gone.insert(next);
            SaveFile::get().put(kTable, next, kGoneRow);
        } else {
            SaveFile::get().erase(kTable, next);
        }
        for (const NodeRecord& child : childrenOf(next)) pending.push_back(child.id);
    }
}

void SavedWorld::keep(const NodeRecord& record) {
    // Copied first, as `record` may refer to the very entry that `forget` destroys.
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
