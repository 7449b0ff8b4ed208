#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace engine {

class Node;

/// A weak, checked handle to a node: it reads as empty once the node has been removed, and using an empty one
/// throws. Every pointer to a node that is kept beyond the current call is one of these.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& node) : _node(&node), _alive(node.lifeToken()) {}
    Ref(T* node) : Ref(node ? Ref(*node) : Ref()) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    T* get() const { return _alive && *_alive ? _node : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) throw std::logic_error("use of a node that is gone");
        return *_node;
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* node) const { return get() == node; }

    void reset() { *this = Ref(); }

    /// Removes the node if it is still there, and empties the handle.
    void remove() {
        T* node = get();
        reset();
        if (node) node->remove();
    }

private:
    T* _node = nullptr;
    std::shared_ptr<const bool> _alive;
};

template <class T>
Ref(T&) -> Ref<T>;

} // namespace engine
