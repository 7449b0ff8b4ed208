#pragma once

#include "duredirodoz/V.hpp"
#include "engine/base/Installed.hpp"
#include "engine/scene/Node.hpp"
#include "host/life/LayoutEntry.hpp"
#include "kelvora/com/DemandBook.hpp"
#include "kelvora/com/SecondaryEntrance.hpp"

#include <functional>
#include <limits>

namespace kelvora {

class SecondScene;

/// The demand manager: it ties the book of demands to the hospital's roles and entrances, leads the child into a
/// mini-game, and gives the feedback when one has been finished. It lives for the run of the app.
class SecondManage : public engine::Installed<SecondManage>, public DemandBook {
public:
    static constexpr const char* TAG = "SecondManage";

    /// Where a treatment is given, and so where the hospital shows its patient afterwards. In floor units.
    struct ReturnPlace {
        engine::Vec2 rootNodePoint;
        engine::Vec2 rolePoint;
        int floorIndex;
        /// The stretch of that floor that the treatment takes, with its entrance at the right end.
        duredirodoz::FloorStretch place;
    };

    SecondManage();

    // Roles. They are known by their saved records, since only one floor's nodes stand at a time.

    /// Babies, staff and mascots never ask for a treatment, and are passed over.
    void insertToRoleList(const host::NodeRecord& role);
    static bool noDemandRoles(const std::string& roleName);
    std::optional<host::RecordId> getRoleByName(const std::string& roleName) const;
    std::optional<host::RecordId> getDemanderBySecondName(const std::string& secondName) const;
    void initRoleConfig();

    // Entrances. One that has gone with its floor reads as absent.

    template <class Entrance>
    void insertSecondaryEntranceList(Entrance& entrance) {
        secondaryEntranceList[entrance._secondName] = {entrance, &entrance};
    }
    SecondaryEntrance* getSecondaryEntranceByName(const std::string& secondName) const;
    void sendMessageSecondaryEntranceUpdateStatus(const std::string& secondName) const;
    void updateStatusAllEntrance() const;

    /// A new patient asks for a treatment, and its entrance hears of it. False when nobody could.
    bool addDemandEvent();

    // Into a mini-game

    /// Closes the hospital's curtain, then changes the scene.
    void enterSecondLayer(const std::string& secondName);
    /// Also moves a waiting patient to the treatment's place.
    SecondSceneParams enterBeforeEvent(const std::string& secondName);
    static std::vector<ReturnPlace> getInfoListBySecondName(const std::string& secondName);
    static ReturnPlace getInfoByNowFloorIndex(const std::string& secondName);
    static void setRolePoint(const host::RecordId& role, const ReturnPlace& place);
    void secondSceneParams(SecondScene& scene, const SecondSceneParams& params);

    // And back

    /// A result stays until its mini-game replaces it, or clears it with `{}`.
    void saveSecondLayerInfoByName(const std::string& secondName, SecondLayerInfo info);
    SecondLayerInfo getSecondLayerInfoByName(const std::string& secondName) const;
    /// Whoever stands where the patient of the last mini-game has been put, as a rule the patient before, steps aside.
    void makeRoomForPatient();
    /// For the hospital, once its floor stands and its roles are registered. Nothing without a name.
    void finishSecondLayer(const std::optional<std::string>& secondName);
    void finishFeedback(const std::string& secondName) const;

    /// Every role that can be a patient, dressed for it, by name.
    std::map<std::string, host::LayoutEntry> SECOND_ROLES_CONFIG;
    /// Whether a mini-game has been entered in this run.
    bool IS_SECOND_BACK = false;
    /// How far the view may scroll on a floor of the hospital, so that a return place can be shown within it. The
    /// hospital tells it; until then a floor has no right end.
    std::function<duredirodoz::FloorStretch(int floorIndex)> floorStretch = [](int) {
        return duredirodoz::FloorStretch{0, std::numeric_limits<double>::infinity()};
    };
    /// The scale at which the hospital's world last stood, and so that of the place to which a mini-game returns.
    double worldScale;

private:
    struct Registered {
        engine::Ref<engine::Node> node;
        SecondaryEntrance* entrance = nullptr;
    };

    host::LayoutEntry* patientRecord(const std::optional<std::string>& roleName);

    std::map<std::string, host::RecordId> roleList;
    host::RecordId _movedPatient;
    std::map<std::string, Registered> secondaryEntranceList;
    std::map<std::string, SecondLayerInfo> secondLayerInfo;
};

} // namespace kelvora
