#pragma once

namespace kelvora {

/// "1" until the phone's first-visit guide has started, then "2".
inline constexpr const char* kFirstGuideKey = "FIRST_GUIDE_HOSPITAL";

/// Gives every storage key that has no value its default, and hands the stored values to those who keep them.
void HospitalDataConfig();

} // namespace kelvora
