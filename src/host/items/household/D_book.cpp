/*
 * Shows a book open or shut by its saved status, which each tap flips.
 */
#include "host/items/household/D_book.hpp"

namespace host {

D_book::D_book(const Params& params) : DynamicNode(params) {
    _categoryName = "d_book";
    // A book with no saved status starts shut. Tag 2 then shows "book/shut/2.png".
    _status = params.integer("status", Shut);
    _imgName = pictureOfStatus();
}

std::string D_book::pictureOfStatus() const {
    constexpr int kBooks = 4;
    return pictureOfTag(_status == Open ? "book/open" : "book/shut", kBooks);
}

void D_book::setNodeStatus(int status) {
    DynamicNode::setNodeStatus(status);
    display(pictureOfStatus());
}

void D_book::onTapped() {
    setNodeStatus(_status == Open ? Shut : Open);
}

} // namespace host
