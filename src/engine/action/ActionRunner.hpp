#pragma once

#include "engine/action/Step.hpp"

namespace engine {

/// Advances every started action, in the order in which they were started. An action waits while its node is not in
/// the running scene.
class ActionRunner {
public:
    Action start(Node& node, Step step);

    /// One fixed step. What is started during it gets its first turn in the next.
    void advance(double seconds);

    std::size_t size() const { return _runs.size(); }

private:
    std::vector<std::shared_ptr<Run>> _runs;
};

} // namespace engine
