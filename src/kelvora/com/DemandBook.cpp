/*
 * Pairs treatments with patients by drawing from two stored queues, one of treatments and one of
 * roles. `addDemand` takes the next treatment without a patient, then a role for it, and enters
 * the pair in `demandList`; a queue that runs dry is shuffled anew from what is free. `humanNum`
 * marks where people end and special roles begin in the role queue, so whatever changes that queue
 * must keep the two in step. Roles have to be enrolled before the first draw, or their stored
 * places are lost.
 */
#include "kelvora/com/DemandBook.hpp"

#include <algorithm>

namespace kelvora {
namespace {

namespace ST = duredirodoz::ST;

bool contains(const DemandBook::Names& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

void append(DemandBook::Names& names, const DemandBook::Names& more) {
    names.insert(names.end(), more.begin(), more.end());
}

bool takesSpecialRoles(const std::string& secondName) {
    return secondName == "car";
}

} // namespace

DemandBook::DemandBook(engine::Random& random)
    : _random(random), demandList(ST::getTable<ST::Map>(kDemandListKey).value_or(ST::Map{})) {}

const DemandBook::Names& DemandBook::getAllLayerName() {
    static const Names allLayerName{"vision", "dispensary", "dentist", "scald", "atm", "fracture", "car"};
    return allLayerName;
}

// Counts from 1, so 1 gives "vision" and 7 "car"; 0 wraps to a huge position and, like 8, makes
// `at` throw.
const std::string& DemandBook::getLayerNameByIndex(int index) {
    return getAllLayerName().at(static_cast<std::size_t>(index - 1));
}

void DemandBook::enrol(const std::string& roleName, RoleKind kind) {
    _kinds[roleName] = kind;
}

std::optional<std::string> DemandBook::addDemand() {
    // With no idle treatment, `getDemandFromAwait` would call `front` on an empty queue.
    if (isSaturation()) return std::nullopt;
    std::string secondName = getDemandFromAwait();
    const auto roleName = getDemanderFromAwait(secondName);
    if (!roleName) {
        insertDemandFromAwait(secondName);
        return std::nullopt;
    }
    setDemand(roleName, secondName);
    return secondName;
}

void DemandBook::setDemand(const std::optional<std::string>& roleName, const std::string& secondName) {
    if (roleName) {
        demandList[secondName] = *roleName;
    } else {
        demandList.erase(secondName);
    }
    saveDemandList();
}

void DemandBook::removeDemand(const std::string& secondName) {
    setDemand(std::nullopt, secondName);
}

void DemandBook::insertDemandFromAwait(const std::string& secondName) {
    Names queue = _awaitDemands;
    if (!contains(queue, secondName)) queue.push_back(secondName);
    saveAwaitDemandList(std::move(queue));
}

bool DemandBook::isExistDemands() const {
    // Measured by the idle treatments, so a stored name outside the list of seven does not count
    // as a demand.
    return getIdleSecondLayer().size() < getAllLayerName().size();
}

bool DemandBook::isSaturation() const {
    return getIdleSecondLayer().empty();
}

bool DemandBook::isExistDemander(const std::string& roleName) const {
    return std::ranges::any_of(demandList, [&](const auto& demand) { return demand.second == roleName; });
}

std::optional<std::string> DemandBook::getRoleNameBySecondName(const std::string& secondName) const {
    const auto demand = demandList.find(secondName);
    if (demand == demandList.end()) return std::nullopt;
    return demand->second;
}

DemandBook::Names DemandBook::getIdleSecondLayer() const {
    Names idle = getAllLayerName();
    std::erase_if(idle, [this](const std::string& name) { return demandList.contains(name); });
    return idle;
}

// Only picks: neither the queue nor `demandList` changes, so the role stays free.
std::optional<std::string> DemandBook::getRandomRole(const std::string& secondName) {
    const Names roles = takesSpecialRoles(secondName) ? getSpecialRoles() : getHumanRoles();
    if (roles.empty()) return std::nullopt;
    return roles[_random.integer(0, static_cast<int>(roles.size()) - 1)];
}

void DemandBook::saveAwaitDemandList(Names queue) {
    _awaitDemands = std::move(queue);
    ST::setTable(kAwaitDemandListKey, _awaitDemands);
}

// Leaves `humanNum` as it is, so once that is known, the queue passed in must lead with as many
// people.
void DemandBook::saveAwaitDemanderList(Names queue) {
    _awaitDemanders = std::move(queue);
    ST::setTable(kAwaitDemanderListKey, _awaitDemanders);
}

void DemandBook::saveDemandList() const {
    ST::setTable(kDemandListKey, demandList);
}

DemandBook::Names DemandBook::getAwaitDemandList() {
    Names names = getAllLayerName();
    _random.shuffle(names);
    return names;
}

std::string DemandBook::getDemandFromAwait() {
    // A treatment that has its patient is passed over: drawing it again would send that patient away untreated.
    const Names idle = getIdleSecondLayer();
    const auto idleOnly = [&idle](Names names) {
        std::erase_if(names, [&idle](const std::string& name) { return !contains(idle, name); });
        return names;
    };
    // The filtered queue is what gets saved, so treatments with a patient drop out of it until
    // they are queued again or shuffled in.
    Names queue = idleOnly(_awaitDemands);
    if (queue.empty()) queue = idleOnly(getAwaitDemandList());

    std::string next = queue.front();
    queue.erase(queue.begin());
    saveAwaitDemandList(std::move(queue));
    return next;
}

std::optional<std::string> DemandBook::getDemanderFromAwait(const std::string& secondName) {
    if (!humanNum) initHumanNum();
    Names queue = getAwaitDemanderList(_awaitDemanders);

    // People stand before position `humanNum`, special roles from it on. With {a, b, x} and
    // `humanNum` 2, "car" draws x at 2 and the count stays 2; another treatment draws a at 0 and
    // the count falls to 1.
    const std::size_t place = takesSpecialRoles(secondName) ? *humanNum : 0;
    std::optional<std::string> drawn;
    if (place < queue.size()) {
        drawn = queue[place];
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(place));
        if (place < *humanNum) --*humanNum;
    }
    saveAwaitDemanderList(std::move(queue));
    return drawn;
}

DemandBook::Names DemandBook::getAwaitDemanderList(Names queue) {
    // New people go in front and set `humanNum` before the size is compared below: with one
    // special role x left and people a and b free, the queue becomes {a, b, x}, and 3 > 2 keeps x
    // from being added twice.
    if (*humanNum == 0) {
        Names humans = getHumanRoles();
        _random.shuffle(humans);
        humanNum = humans.size();
        queue.insert(queue.begin(), humans.begin(), humans.end());
    }
    if (queue.size() <= *humanNum) {
        Names specials = getSpecialRoles();
        _random.shuffle(specials);
        append(queue, specials);
    }
    return queue;
}

void DemandBook::initHumanNum() {
    // The queue comes from an earlier run: keep each role that can still be drawn once, the people in front.
    Names humans;
    Names specials;
    for (const std::string& name : _awaitDemanders) {
        const auto kind = _kinds.find(name);
        if (kind == _kinds.end() || isExistDemander(name)) continue;
        Names& group = kind->second == RoleKind::Human ? humans : specials;
        if (!contains(group, name)) group.push_back(name);
    }
    // Nothing is stored yet; `getDemanderFromAwait` saves the queue once it has drawn.
    humanNum = humans.size();
    _awaitDemanders = std::move(humans);
    append(_awaitDemanders, specials);
}

DemandBook::Names DemandBook::freeRoles(RoleKind kind) const {
    Names names;
    for (const auto& [name, itsKind] : _kinds) {
        if (itsKind == kind && !isExistDemander(name)) names.push_back(name);
    }
    return names;
}

} // namespace kelvora
