#pragma once

#include "host/items/DynamicNode.hpp"
#include "host/life/Drop.hpp"

namespace host {

/// An item on wheels. It carries one role and whatever is laid on its decks, wherever it is pushed.
class Vehicle : public DynamicNode {
public:
    void onRender() override;
    Answer staticJudgeNode(Movable& node) override;

    /// Null while the place is free.
    Role* rider() const;

protected:
    /// A level surface for items.
    struct Deck {
        RectZone zone;
        /// It takes what is released above this y, and no taller than `headroom`.
        double above;
        double headroom;
        /// It is the rider's place too, and takes nothing while that is in use.
        bool shared = false;
    };
    struct Body {
        const char* name;
        /// The seat, or where the crown of a lying rider is.
        Vec2 place;
        bool reclining = false;
        /// It has a second picture, drawn over the items on it.
        bool hasFront = false;
        /// From the top down.
        std::vector<Deck> decks;
    };

    Vehicle(const Params& params, Body body);

private:
    Answer board(Role& role);
    std::string picture(std::string_view suffix) const;

    const Body _body;
};

} // namespace host
