// The game's outward addresses, set when the game is built (CMake cache variables of the same
// names): its page in the app store (also the link at the end of a share), its VK page and its
// privacy policy.
#pragma once

namespace links {

#ifndef VX_STORE_URL
#error "VX_STORE_URL, VX_VK_URL and VX_PRIVACY_URL are build settings"
#endif

inline constexpr const char* kStorePage = VX_STORE_URL;
inline constexpr const char* kVkPage = VX_VK_URL;
inline constexpr const char* kPrivacyPolicy = VX_PRIVACY_URL;

}  // namespace links
