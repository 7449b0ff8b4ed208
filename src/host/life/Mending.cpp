// The part of LifeTool that makes a damaged save fit the layouts again.
#include "host/life/LifeTool.hpp"

#include "duredirodoz/storage/SaveFile.hpp"

#include <cctype>

namespace host {
namespace {

void placeLike(NodeRecord& record, const NodeRecord& other) {
    record.sceneId = other.sceneId;
    record.nowIndex = other.nowIndex;
}

bool hasLayout(const SavedWorld& saved, const NodeRecord& record) {
    return std::ranges::any_of(saved.seeds(), [&](const auto& seed) {
        return seed.second.nowIndex == record.nowIndex && seed.second.sceneId == record.sceneId;
    });
}

/// Another life scene's records are for that scene to judge. An id that is no name belongs to none.
bool isOfAnotherScene(const SavedWorld& saved, const NodeRecord& record) {
    const auto isItsScene = [&](const auto& seed) { return seed.second.sceneId == record.sceneId; };
    return std::isalpha(static_cast<unsigned char>(record.sceneId[0])) &&
           std::ranges::none_of(saved.seeds(), isItsScene);
}

/// Play changes neither the class of a layout's entry nor the kinds of its params, and moves no prop out of its holder.
void fitToSeed(NodeRecord& record, const NodeRecord& seed) {
    record.node = seed.node;
    record.params = record.params.withKindsOf(seed.params);
    if (LifeWorld::get().registry().find(seed.node)->kind != NodeKind::StaticNode) return;
    record.parentId = seed.parentId;
    if (seed.parentId.empty()) placeLike(record, seed);
}

/// What play has made has no layout entry to be checked against; without a picture's path it shows its class's own.
void dropFalsePaths(Params& params) {
    for (const char* key : {"imgName", "imgPath"}) {
        const std::string path = params.text(key);
        if (!path.empty() && path.find('/') == std::string::npos) params.set(key, nullptr);
    }
}

NodeRecord mended(const SavedWorld& saved, NodeRecord record) {
    const auto seed = saved.seeds().find(record.id);
    const bool isSeeded = seed != saved.seeds().end();
    if (!isSeeded && isOfAnotherScene(saved, record)) return record;
    isSeeded ? fitToSeed(record, seed->second) : dropFalsePaths(record.params);

    const std::size_t mark = record.id.rfind(kPartMark);
    record.isPart = mark != RecordId::npos;
    if (record.isPart && saved.find(record.id.substr(0, mark))) record.parentId = record.id.substr(0, mark);

    if (const NodeRecord* holder = saved.find(record.parentId)) placeLike(record, *holder);
    if (!hasLayout(saved, record)) placeLike(record, (isSeeded ? seed : saved.seeds().begin())->second);
    return record;
}

} // namespace

void LifeTool::mendSavedWorld() {
    SavedWorld& saved = LifeWorld::get().saved();
    std::vector<RecordId> ids;
    for (const auto& [id, record] : saved.records()) ids.push_back(id);
    for (const RecordId& id : ids) {
        const NodeRecord record = mended(saved, *saved.find(id));
        if (record == *saved.find(id)) continue;
        SaveFile::get().keepCopyAside("the record " + id + " does not fit the layouts");
        saved.store(record);
    }
}

} // namespace host
