#include "host/items/DynamicNode.hpp"

#include "host/life/LifeTool.hpp"

namespace host {

void DynamicNode::setNodeStatus(int status) {
    _status = status;
    LifeTool::saveNodeInfo(*this, "status", status);
}

std::string DynamicNode::pictureOfTag(std::string_view folder, int count) const {
    return "hospital/dynamic/" + std::string(folder) + "/" + std::to_string(std::clamp(_tag, 1, count)) + ".png";
}

} // namespace host
