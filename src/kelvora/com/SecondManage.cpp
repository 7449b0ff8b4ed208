/*
 * Links the demands, kept by name, to the hospital's records, entrances and scenes.
 * `enterSecondLayer` closes the curtain, then `enterBeforeEvent` moves a waiting patient's record
 * to the entrance and packs the patient and the place to return to into the scene's parameters.
 * For the return, `makeRoomForPatient` clears roles from the moved patient, and
 * `finishSecondLayer` gives the badge and frees the treatment. `initRoleConfig` has to run before
 * a game is set up, as the default patient is looked up in `SECOND_ROLES_CONFIG`.
 */
#include "kelvora/com/SecondManage.hpp"

#include "duredirodoz/RD.hpp"
#include "duredirodoz/T.hpp"
#include "duredirodoz/zv/GameBase.hpp"
#include "engine/base/Log.hpp"
#include "host/life/LifeTool.hpp"
#include "host/roles/Role.hpp"
#include "host/roles/RoleConfig.hpp"
#include "host/services/EventStats.hpp"
#include "kelvora/com/BadgeContor.hpp"
#include "kelvora/com/SecondScene.hpp"

namespace kelvora {

using namespace host;

namespace {

// Roles named here are neither enrolled by `insertToRoleList` nor given an entry in
// `SECOND_ROLES_CONFIG`.
constexpr std::string_view kNoDemandRoles[] = {"125", "126", "127", "kk",  "vv",  "1",   "100", "104",
                                               "54",  "98",  "99",  "151", "153", "154", "105", "150"};

// The places reach a little beyond their entrances, so that nothing is seen touching the screen's edge. The car wash
// takes in the ambulance that is washed as well as the washer beside it.
constexpr std::pair<std::string_view, SecondManage::ReturnPlace> kReturnPlaces[] = {
    {"vision", {{-2170, 0}, {2000, 70}, 2, {2100, 2440}}},    {"dispensary", {{-2320, 0}, {2250, 90}, 1, {2675, 2900}}},
    {"dentist", {{0, 0}, {500, 90}, 2, {575, 1045}}},         {"scald", {{-4550, 0}, {4700, 200}, 1, {5110, 5380}}},
    {"atm", {{-3400, 0}, {3400, 200}, 1, {3445, 3775}}},      {"atm", {{-2680, 0}, {2680, 220}, 4, {2725, 3055}}},
    {"fracture", {{-3800, 0}, {3800, 200}, 2, {3875, 4355}}}, {"car", {{-700, 0}, {700, 80}, 1, {363, 1250}}},
};
/// Above this floor a treatment with two places is given at its second.
constexpr int kHighestLowerFloor = 3;

/// The patient of a visit for which nobody could be found; this one keeps its own clothes.
const std::string kDefaultPatient = "9";
constexpr int kGownTag = 47;
constexpr double kLaughSeconds = 3;

} // namespace

SecondManage::SecondManage() : DemandBook(RD::generator()), worldScale(VOSPEL_BG_SCALE2) {}

// Unknown names, babies and excluded roles are skipped. Whoever is neither adult nor child counts
// as special and so can be drawn for "car"; a second record of the same name replaces the first.
void SecondManage::insertToRoleList(const NodeRecord& role) {
    const std::string name = role.params.text("name");
    const CastMember* member = findCastMember(name);
    if (!member || member->category == RoleCategory::Baby || noDemandRoles(name)) return;
    const bool human = member->category == RoleCategory::Adult || member->category == RoleCategory::Child;
    roleList[name] = role.id;
    enrol(name, human ? RoleKind::Human : RoleKind::Special);
}

bool SecondManage::noDemandRoles(const std::string& roleName) {
    return T::hasValue(kNoDemandRoles, roleName);
}

std::optional<RecordId> SecondManage::getRoleByName(const std::string& roleName) const {
    const auto role = roleList.find(roleName);
    if (role == roleList.end()) return std::nullopt;
    return role->second;
}

std::optional<RecordId> SecondManage::getDemanderBySecondName(const std::string& secondName) const {
    const auto roleName = getRoleNameBySecondName(secondName);
    return roleName ? getRoleByName(*roleName) : std::nullopt;
}

void SecondManage::initRoleConfig() {
    // Pointers that `patientRecord` handed out die here, so no game may still be using one.
    SECOND_ROLES_CONFIG.clear();
    for (LayoutEntry entry : RoleConfig()) {
        const std::string name = entry.params.text("name");
        if (noDemandRoles(name)) continue;
        if (name != kDefaultPatient) entry.child = {{"D_clothes", {{"tag", kGownTag}, {"position", Vec2{50, 100}}}}};
        SECOND_ROLES_CONFIG[name] = std::move(entry);
    }
}

// Null for a missing name or entry; `secondSceneParams` turns that into the default patient.
LayoutEntry* SecondManage::patientRecord(const std::optional<std::string>& roleName) {
    const auto record = roleName ? SECOND_ROLES_CONFIG.find(*roleName) : SECOND_ROLES_CONFIG.end();
    return record == SECOND_ROLES_CONFIG.end() ? nullptr : &record->second;
}

// The plain entrance pointer is handed out only while the `node` stored beside it is set.
SecondaryEntrance* SecondManage::getSecondaryEntranceByName(const std::string& secondName) const {
    const auto found = secondaryEntranceList.find(secondName);
    return found != secondaryEntranceList.end() && found->second.node ? found->second.entrance : nullptr;
}

void SecondManage::sendMessageSecondaryEntranceUpdateStatus(const std::string& secondName) const {
    if (SecondaryEntrance* entrance = getSecondaryEntranceByName(secondName)) entrance->updateStatus(false);
}

void SecondManage::updateStatusAllEntrance() const {
    if (!isExistDemands()) return;
    for (const std::string& secondName : getAllLayerName()) {
        if (SecondaryEntrance* entrance = getSecondaryEntranceByName(secondName)) entrance->updateStatus(true);
    }
}

// False when all treatments are taken or no role was free; no entrance is told then.
bool SecondManage::addDemandEvent() {
    const auto secondName = addDemand();
    if (secondName) sendMessageSecondaryEntranceUpdateStatus(*secondName);
    return secondName.has_value();
}

void SecondManage::enterSecondLayer(const std::string& secondName) {
    const auto buttonLayers = LifeTool::mainLayer().getScene()->childrenOf<CurtainLayer>();
    // The name is captured by value, since the callback may run after this method has returned.
    // The parameters are worked out behind the closed curtain, as `enterBeforeEvent` changes the
    // patient's record.
    buttonLayers.at(0)->closeCurtain([this, secondName] {
        zv::GameBase& game = zv::GameBase::get();
        if (game.hasScene(secondName)) return game.enterScene(secondName, enterBeforeEvent(secondName));
        // The hospital has given up its touches for good by now; a fresh one at the same place has them back.
        log::error("there is no mini-game '" + secondName + "'");
        game.enterScene("hospital", HospitalSceneParams{LifeTool::mainLayer()._nowIndex, LifeTool::rootNode().point()});
    });
}

SecondSceneParams SecondManage::enterBeforeEvent(const std::string& secondName) {
    const auto demander = getDemanderBySecondName(secondName);
    // Nobody with a known record waits: the player comes back to the place they left, and a free
    // role is drawn, if there is one, without being entered as a demand.
    if (!demander) {
        return {.rootNodePoint = LifeTool::rootNode().point(),
                .floorIndex = LifeTool::mainLayer()._nowIndex,
                .roleInfo = patientRecord(getRandomRole(secondName))};
    }
    const ReturnPlace place = getInfoByNowFloorIndex(secondName);
    setRolePoint(*demander, place);
    _movedPatient = *demander;
    return {.rootNodePoint = Tool::screenAdaptation(place.rootNodePoint, place.rolePoint, place.place,
                                                    floorStretch(place.floorIndex)),
            .floorIndex = place.floorIndex,
            .roleInfo = patientRecord(getRoleNameBySecondName(secondName))};
}

// Keeps the order of the table, by which `getInfoByNowFloorIndex` tells the lower place from the
// upper.
std::vector<SecondManage::ReturnPlace> SecondManage::getInfoListBySecondName(const std::string& secondName) {
    std::vector<ReturnPlace> places;
    for (const auto& [name, place] : kReturnPlaces) {
        if (name == secondName) places.push_back(place);
    }
    return places;
}

SecondManage::ReturnPlace SecondManage::getInfoByNowFloorIndex(const std::string& secondName) {
    const auto places = getInfoListBySecondName(secondName);
    // "atm" has two places: floor 4 is above 3 and takes entry 1, floor 3 takes entry 0.
    // Treatments with one place take it from any floor, and a name without a place makes `at`
    // throw.
    return places.at(places.size() > 1 && LifeTool::mainLayer()._nowIndex > kHighestLowerFloor ? 1 : 0);
}

void SecondManage::setRolePoint(const RecordId& role, const ReturnPlace& place) {
    LifeTool::saveNodeMyInfo(role, {LifeTool::mainLayer()._sceneId, place.floorIndex, {}});
    LifeTool::saveNodeInfo(role, "position", place.rolePoint);
    // A standing role is anchored between its feet, so its point is its bottom, however it sits or lies right now.
    LifeTool::saveNodeInfo(role, "z", floorDepth(place.rolePoint.y));
    LifeTool::saveNodeInfo(role, "status", Role::Standing);
}

void SecondManage::secondSceneParams(SecondScene& scene, const SecondSceneParams& params) {
    scene._stageIndex = params.stageIndex;
    scene._rootNodePoint = params.rootNodePoint;
    scene._floorIndex = params.floorIndex;
    // A null record or one with an empty `node` falls back to the default patient; `at` throws if
    // `initRoleConfig` has not filled the map.
    const bool hasPatient = params.roleInfo && !params.roleInfo->node.empty();
    scene._roleInfo = hasPatient ? params.roleInfo : &SECOND_ROLES_CONFIG.at(kDefaultPatient);
}

void SecondManage::saveSecondLayerInfoByName(const std::string& secondName, SecondLayerInfo info) {
    secondLayerInfo[secondName] = std::move(info);
}

// A default info stands in when none was saved. A saved one stays until the next overwrites it.
SecondLayerInfo SecondManage::getSecondLayerInfoByName(const std::string& secondName) const {
    const auto info = secondLayerInfo.find(secondName);
    return info == secondLayerInfo.end() ? SecondLayerInfo{} : info->second;
}

void SecondManage::makeRoomForPatient() {
    // The exchange empties `_movedPatient`, so a second call does not clear the roles around the
    // same patient again.
    if (const LifeNode* patient = LifeTool::nodeOf(std::exchange(_movedPatient, {})))
        LifeTool::clearRolesFrom(*patient);
}

void SecondManage::finishSecondLayer(const std::optional<std::string>& secondName) {
    if (!secondName) return;
    eventStats::recordrtvwkp005(*secondName);
    // Must precede `removeDemand`, because the feedback finds the patient through the demand. The
    // treatment then goes to the end of the queue, unless it is queued already.
    finishFeedback(*secondName);
    removeDemand(*secondName);
    insertDemandFromAwait(*secondName);
}

void SecondManage::finishFeedback(const std::string& secondName) const {
    BadgeContor::get().onGetBadge();
    if (SecondaryEntrance* entrance = getSecondaryEntranceByName(secondName)) {
        entrance->finishFeedbackEvent(getSecondLayerInfoByName(secondName));
    }

    const auto demander = getDemanderBySecondName(secondName);
    if (!demander) return;
    // Saved before the node is looked for, so the record loses its emoji even when the patient is
    // not on stage.
    LifeTool::saveNodeInfo(*demander, "emojiName", nullptr);
    const Ref<Role> role = dynamic_cast<Role*>(LifeTool::nodeOf(*demander));
    if (!role) return;
    role->playEmojiAction("laugh", false);
    role->_emojiName.clear();
    // Three seconds later the role may be gone, so the reference is tested again before use.
    const auto calmDown = [role] {
        if (role) EmojiActTool::recoveryAct(*role);
    };
    LifeTool::mainLayer().plan(calmDown, kLaughSeconds);
}

} // namespace kelvora
