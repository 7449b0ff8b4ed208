#pragma once

#include "host/life/Movable.hpp"
#include "support/Session.hpp"

namespace support {

/// What a test does in the hospital. Things are picked up, carried and tapped by real touches; only the view is
/// scrolled for it. A ride or a restart builds the floor anew, so references to nodes do not outlast them.
class HospitalVisit {
public:
    /// Long enough for anything that is dropped to come to rest.
    static constexpr double kSettleSeconds = 1;

    HospitalVisit() = default;
    /// For a game that is in the hospital already.
    explicit HospitalVisit(Session& game) : _game(&game) {}

    /// Enters the hospital on that floor, as a child who has seen the guide.
    void visit(Session& game, int floor);

    /// The first prop of that class, or the first with that tag, brought into view. Throws if the floor has none.
    template <class T>
    T& prop(std::optional<int> tag = {}) {
        for (T* found : _game->findAll<T>()) {
            if (tag && found->_tag != *tag) continue;
            bringIntoView(*found);
            return *found;
        }
        throw std::runtime_error(std::string("the floor has no such ") + T::TAG);
    }
    /// The node that stands for a record now.
    template <class T = host::Movable>
    T& again(const host::RecordId& id) const {
        return dynamic_cast<T&>(standing(id));
    }
    void bringIntoView(const engine::Node& node);

    /// A saved item, or a copy of a character, at the front of the floor in the middle of the view.
    host::Movable& spawn(const host::LayoutEntry& entry);
    host::Movable& spawn(const char* node, const host::Params& params = {}) { return spawn({node, params}); }
    host::Role& spawnRole(const std::string& name = "9");

    /// Puts a finger on the node and keeps it there. Throws if no finger can reach the node.
    void pickUp(host::Movable& node);
    /// Releases the node with its bottom centre at a point of the target's space, and waits for `settle` seconds.
    void carry(host::Movable& node, const engine::Node& target, Vec2 point, double settle = kSettleSeconds);
    /// The same, to the front of the floor below it.
    void carryToFloor(host::Movable& node);
    /// Taps a node in its middle, or at a point of its own space.
    void tapOn(const engine::Node& node, std::optional<Vec2> point = {});

    /// Changes the floor as the end of a ride does.
    void rideTo(int floor);
    void rideAwayAndBack();
    /// Closes the game, starts it again and returns to the same view.
    void restart();

    /// The size of a carried thing in the world's units, by which props judge it when it is let go.
    static engine::Size carriedSize(const host::Movable& node);
    /// The node's bottom centre in another node's space.
    static Vec2 bottomIn(const engine::Node& node, const engine::Node& space);
    /// Whether it hangs in the floor's world, and in no prop.
    static bool isOnFloor(const engine::Node& node);
    /// How often the sound has been played since the last `takeLog`.
    int timesHeard(const std::string& sound) const;

private:
    host::LifeNode& standing(const host::RecordId& id) const;
    void enter(int floor, std::optional<Vec2> view);

    Session* _game = nullptr;
    Vec2 _finger;
};

} // namespace support
