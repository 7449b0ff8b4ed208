/*
 * Fixes the look of the inherited bin and takes its picture folder from `tag`, or 1 without one.
 */
#include "kelvora/app/hospital/node/furniture/dustbins/S_dustbin5.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {

S_dustbin5::S_dustbin5(const Params& params)
    : S_dustbin(params, params.integer("tag", 1), {.height = 170, .openLidZ = 1, .tapWorksLid = true}) {
    _categoryName = "s_dustbin5";
}

} // namespace kelvora::hospital
