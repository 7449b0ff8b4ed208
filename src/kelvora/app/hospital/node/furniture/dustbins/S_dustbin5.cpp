#include "kelvora/app/hospital/node/furniture/dustbins/S_dustbin5.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr int kFolder = 5;

} // namespace

S_dustbin5::S_dustbin5(const Params& params)
    : S_dustbin(params, kFolder, {.height = 170, .openLidZ = 1, .tapWorksLid = true}) {
    _categoryName = "s_dustbin5";
}

} // namespace kelvora::hospital
