#pragma once

#include "host/life/LayoutEntry.hpp"

#include <functional>
#include <map>
#include <set>

namespace host {

/// The records of every prop, item and role, on all floors. It knows nothing of nodes.
///
/// The layouts are the world as it begins; the save file holds only what has become different, and a mark for each
/// layout entry that is gone. So an entry added to a layout appears in old saves, and one thrown away stays away.
class SavedWorld {
public:
    /// Nothing is held more deeply than this: the world is built, stored and drawn by recursion that goes this far.
    static constexpr int kDeepest = 32;

    /// Reads the save file. Rows that make no sense are dropped, and a copy of the file is kept aside. What is held
    /// more deeply than `kDeepest` is set on the floor.
    SavedWorld();
    ~SavedWorld();
    SavedWorld(const SavedWorld&) = delete;
    SavedWorld& operator=(const SavedWorld&) = delete;

    /// Enters a layout's entries as the beginning of a floor; `source` makes their ids unique. An entry's id comes
    /// from its class and from how many of that class precede it in its list, or from its param `id`.
    void seed(const std::string& sceneId, int floor, const std::string& source,
              const std::vector<LayoutEntry>& entries);

    const NodeRecord* find(const RecordId& id) const;
    const std::map<RecordId, NodeRecord>& records() const { return _records; }
    /// The records as the layouts give them.
    const std::map<RecordId, NodeRecord>& seeds() const { return _seeds; }
    /// In their order. Copies, since building a node may change the records.
    std::vector<NodeRecord> childrenOf(const RecordId& parent) const;
    std::vector<NodeRecord> onFloor(const std::string& sceneId, int floor) const;

    /// Adds or changes a record. When its floor changes, so does that of everything in it.
    void store(const NodeRecord& record);
    /// Takes out the record and everything in it.
    void erase(const RecordId& id);

    RecordId newId() { return "n" + std::to_string(nextOrder()); }
    int nextOrder() { return ++_lastOrder; }

    /// Hears of each record that is as the save file has it again, after a callback that wrote it has thrown.
    std::function<void(const RecordId&)> onRestored;

private:
    void seed(const NodeRecord& parent, const std::string& prefix, const std::vector<LayoutEntry>& entries);
    void read(const RecordId& id, const std::string& row);
    /// After a rollback: the record as the save file has it again.
    void reread(const RecordId& id);
    void flattenDeepChains();
    void keep(const NodeRecord& record);
    void forget(const RecordId& id);

    std::map<RecordId, NodeRecord> _records;
    std::multimap<RecordId, RecordId> _children;
    std::map<RecordId, NodeRecord> _seeds;
    std::set<RecordId> _gone;
    int _lastOrder;
};

} // namespace host
