#pragma once

#include "host/life/LifeNode.hpp"

#include <map>

namespace host {

/// The classes that a layout or a saved record can name. Each family of props or items fills in its own.
class NodeRegistry {
public:
    using Maker = std::unique_ptr<LifeNode> (*)(const Params&);

    struct Class {
        Maker make;
        NodeKind kind;
    };

    /// Registers each class under its `TAG`.
    template <class... T>
    void add() {
        (addAs<T>(T::TAG), ...);
    }
    template <class T>
    void addAs(const std::string& name) {
        if (!_classes.try_emplace(name, Class{maker<T>, T::KIND}).second) {
            throw std::logic_error("two classes are registered as " + name);
        }
    }

    const Class* find(const std::string& name) const {
        const auto found = _classes.find(name);
        return found == _classes.end() ? nullptr : &found->second;
    }
    const std::map<std::string, Class>& classes() const { return _classes; }

    template <class T>
    static std::unique_ptr<LifeNode> maker(const Params& params) {
        return std::make_unique<T>(params);
    }

private:
    std::map<std::string, Class> _classes;
};

} // namespace host
