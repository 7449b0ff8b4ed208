#pragma once

#include "duredirodoz/ST.hpp"
#include "engine/base/Random.hpp"

#include <optional>
#include <string>

namespace kelvora {

/// Who waits for which treatment, and who and what comes next. It knows roles by name only, needs no scene, and
/// stores every change at once. A *second name* is the name of a treatment and of its mini-game's scene.
class DemandBook {
public:
    using Names = duredirodoz::ST::List;

    /// People ask for six of the treatments; only special roles bring a car to be washed.
    enum class RoleKind { Human, Special };

    static constexpr const char* kDemandListKey = "DEMAND_LIST";
    static constexpr const char* kAwaitDemandListKey = "AWAIT_DEMAND_LIST";
    static constexpr const char* kAwaitDemanderListKey = "AWAIT_DEMANDER_LIST";

    /// Reads the stored demands. The two queues are handed over by `HospitalDataConfig`.
    explicit DemandBook(engine::Random& random);

    static const Names& getAllLayerName();
    /// `index` runs from 1 to 7.
    static const std::string& getLayerNameByIndex(int index);

    /// Lets a role be drawn from now on.
    void enrol(const std::string& roleName, RoleKind kind);

    /// Gives the next treatment its patient, and names that treatment. Nothing when all have one already, or when no
    /// role is free for it; the treatment then goes to the end of the queue.
    std::optional<std::string> addDemand();
    /// Without a role the treatment loses its patient.
    void setDemand(const std::optional<std::string>& roleName, const std::string& secondName);
    void removeDemand(const std::string& secondName);
    /// Queues the treatment again, unless it is queued already.
    void insertDemandFromAwait(const std::string& secondName);

    bool isExistDemands() const;
    bool isSaturation() const;
    bool isExistDemander(const std::string& roleName) const;
    std::optional<std::string> getRoleNameBySecondName(const std::string& secondName) const;
    /// The treatments for which nobody waits.
    Names getIdleSecondLayer() const;

    /// The roles of that kind who wait for nothing.
    Names getHumanRoles() const { return freeRoles(RoleKind::Human); }
    Names getSpecialRoles() const { return freeRoles(RoleKind::Special); }
    /// A free role that suits the treatment, for a visit that nobody asked for.
    std::optional<std::string> getRandomRole(const std::string& secondName);

    /// The treatments in the order in which they will be asked for.
    const Names& AWAIT_DEMAND_LIST() const { return _awaitDemands; }
    /// The roles in the order in which they will ask: people first, special roles behind them.
    const Names& AWAIT_DEMANDER_LIST() const { return _awaitDemanders; }
    void saveAwaitDemandList(Names queue);
    void saveAwaitDemanderList(Names queue);
    void saveDemandList() const;

private:
    Names getAwaitDemandList();
    std::string getDemandFromAwait();
    std::optional<std::string> getDemanderFromAwait(const std::string& secondName);
    Names getAwaitDemanderList(Names queue);
    void initHumanNum();
    Names freeRoles(RoleKind kind) const;

    engine::Random& _random;
    std::map<std::string, RoleKind> _kinds;
    duredirodoz::ST::Map demandList;
    Names _awaitDemands;
    Names _awaitDemanders;
    /// How many people lead `_awaitDemanders`; unknown until the first draw of a run.
    std::optional<std::size_t> humanNum;
};

} // namespace kelvora
