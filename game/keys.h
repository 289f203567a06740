// The names of every key the game keeps in the preferences store (case matters).
#pragma once

namespace keys {
inline constexpr const char* Exit = "Exit";
inline constexpr const char* Level = "Level";
inline constexpr const char* Help = "Help";
inline constexpr const char* Localization = "localization";
inline constexpr const char* Reklama = "Reklama";
inline constexpr const char* VK = "VK";
inline constexpr const char* Podarok1 = "Podarok1";
inline constexpr const char* LastSession1 = "LastSession1";
inline constexpr const char* FirstEntry = "firstEntry";
inline constexpr const char* Condition = "Condition";
inline constexpr const char* PM = "PM";
inline constexpr const char* Spe = "Spe";
inline constexpr const char* Actualoch = "Actualoch";
inline constexpr const char* TimerBB = "TimerBB";
inline constexpr const char* SaveSound = "SaveSound";
inline constexpr const char* SaveMyz = "SaveMyz";
inline constexpr const char* SaveVibr = "SaveVibr";
// The tokens of the last purchases credited, one a line, so a purchase the service reports
// again (it died before hearing it was credited) is not credited twice.
inline constexpr const char* Purchases = "Purchases";
}  // namespace keys
