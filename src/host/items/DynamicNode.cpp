#include "host/items/DynamicNode.hpp"

#include "host/life/LifeTool.hpp"

namespace host {

void DynamicNode::setNodeStatus(int status) {
    _status = status;
    LifeTool::saveNodeInfo(*this, "status", status);
}

} // namespace host
