#pragma once
// Every key the game keeps in the settings store, in one table. Key names are
// used character for character (their odd spellings are what stored files
// hold). Defaults are the values a read uses when the key was never written.

#include <string>

namespace keys {

// --- game and shell ---
inline constexpr const char* soundState = "soundState";    // bool, default true: background music audible
inline constexpr const char* touchState = "touchState";    // bool, default true: touch gate open
inline constexpr const char* dDone = "dDone";              // bool: more-apps feed asked since launch
inline constexpr const char* expertLevel = "expertLevel";  // int: written 0 at launch, read by nothing
inline constexpr const char* internetoff = "internetoff";  // bool: written only
inline constexpr const char* handPointerPosition = "HandPointerPosition";  // int: written only
inline constexpr const char* handOnScene = "handOnScene";  // int: written only
// Decoration chosen in level 3 for category 0..3, shown again at the wedding.
inline std::string makeUpThing(int category) { return "MakeUpThing" + std::to_string(category); }

// --- promotion feed ---
inline constexpr const char* downloadBigBanner = "downloadBigBanner";  // bool: banner pictures on disk
inline constexpr const char* downloadmoreapps = "downloadmoreapps";    // bool: more-apps pictures on disk
inline constexpr const char* rulesloadBiggerBannerResponce = "rulesloadBiggerBannerResponce";  // string
inline constexpr const char* rulesloadMoreAppResponce = "rulesloadMoreAppResponce";            // string
inline constexpr const char* biggBannerlinkget0 = "BiggBannerlinkget0";                        // string
inline constexpr const char* laodingImages = "laodingImages";                                  // bool
inline std::string bannerImagePath(int i) { return "ImagePathgameName" + std::to_string(i) + ".png"; }
inline std::string bannerDownloadComplete(int i) { return "downloadComplete1gameName" + std::to_string(i); }
inline std::string moreGameName(int i) { return "moregameName" + std::to_string(i); }
inline std::string moreGameLink(int i) { return "moregamelinkget" + std::to_string(i); }
inline std::string moreAppDownloadComplete(int i) { return "downloadCompletemoregameName" + std::to_string(i); }
inline std::string moreAppImagePath(int i) { return "ImagePathmoregameName" + std::to_string(i) + ".jpg"; }

// --- exit dialog and ads ---
inline constexpr const char* exitVisible = "exitVisible";  // bool: quit dialog on screen
inline constexpr const char* isOnLoading = "isOnLoading";  // bool: interstitial sequence running
inline constexpr const char* downloadExitImageComplete = "downloadExitImageComplete";  // bool, default false
inline constexpr const char* load = "load";                // int, default 5
inline constexpr const char* useCase = "useCase";          // int, default 2
inline constexpr const char* bigBannerload = "BigBannerload";  // bool

// --- the parents' corner (beside the story: left unset, nothing of the story changes) ---
inline constexpr const char* parentsLevelReached = "parentsLevelReached";  // int: the number of the furthest level started, 0 for none
inline constexpr const char* parentsAllSoundOff = "parentsAllSoundOff";    // bool, default false: nothing is heard
inline constexpr const char* parentsHelp = "parentsHelp";                  // bool, default false: help for the youngest

}  // namespace keys
