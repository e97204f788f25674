/*
 * Pairs a layout file with an animation that runs in a loop, as a table fixed at compile time and
 * holding no logic of its own. The story loops test copies the rows into a set of string pairs,
 * collects the file and name of the animations a whole run started with the loop flag, and looks
 * those up in the set. The check goes one way: a row the story does not play raises no failure
 * there, while a played loop with no row does.
 */
#pragma once
// Every animation the game plays looping, by layout file. The layout rules
// check each joins cleanly; the whole-story check fails on a looping
// animation the story plays that is missing here.

#include <utility>

namespace assetcheck {

// The file comes first and the animation second, and a lookup needs both to match exactly, case
// included: "Breathing" in BreakfastGirl.csb and "breathing" in Level3Girl.csb are different
// names. A layout with several loops takes one row for each, as shopping.csb does. The elements
// are plain char pointers, so turn them into std::string before comparing, as the story test does;
// == on the pairs would compare addresses.
inline constexpr std::pair<const char*, const char*> kLoopingAnimations[] = {
    // The main menu, the level-complete popup and the engine's demo scene.
    {"mainMenu.csb", "BirdAni"},
    {"MainplayBtn.csb", "ani"},
    {"MainmoreFun.csb", "ani"},
    {"Maintitle.csb", "ani"},
    {"mainChar1.csb", "Breathing"},
    {"mainChar2.csb", "Breathing"},
    {"levelUpMenu.csb", "TextAni"},
    {"demo/demo.csb", "pulse"},
    // The tailor shop.
    {"shopping.csb", "chalkAni1"},
    {"shopping.csb", "chalkAni2"},
    {"shopping.csb", "chalkAni3"},
    {"shopping.csb", "chalkAni4"},
    {"shopping.csb", "scissorAni1"},
    {"shopping.csb", "scissorAni2"},
    {"shopping.csb", "scissorAni3"},
    {"shopping.csb", "scissorAni4"},
    {"shopping.csb", "showerAni"},
    {"shopping.csb", "ironAni"},
    {"shopping.csb", "cardAni"},
    {"shopping_shopkeeper.csb", "measureAni"},
    {"shopping_shopkeeper.csb", "breathing"},
    {"shopping_standingGirl.csb", "breathing"},
    {"shopping_shopkeeper_0.csb", "ani"},
    {"shopping_machine.csb", "machineAni"},
    // The kitchen.
    {"BreakfastGirl.csb", "Breathing"},
    {"BreakfastCabinitemPick.csb", "itemAni0"},
    {"BreakfastCabinitemPick.csb", "itemAni1"},
    {"BreakfastCabinitemPick.csb", "itemAni2"},
    {"BreakfastCabinitemPick.csb", "itemAni3"},
    {"BreakfastCakeMaking.csb", "itemAni0"},
    {"BreakfastCakeMaking.csb", "itemAni1"},
    {"BreakfastCakeMaking.csb", "itemAni2"},
    {"BreakfastCakeMaking.csb", "itemAni3"},
    {"BreakfastCakeMaking.csb", "itemAni4"},
    {"BreakfastCakeMaking.csb", "itemAni5"},
    {"BreakfastFrutiCut.csb", "KniefAni0"},
    {"BreakfastFrutiCut.csb", "KniefAni1"},
    {"BreakfastCreamMaking.csb", "itemAni0"},
    {"BreakfastCreamMaking.csb", "itemAni1"},
    {"BreakfastCreamMaking.csb", "itemAni2"},
    {"BreakfastCreamMaking.csb", "itemAni3"},
    {"BreakfastCakeDeco.csb", "ButtonAni"},
    {"BreakfastHandindication.csb", "HandAni0"},
    {"BreakfastHandindication.csb", "HandAni1"},
    {"BreakfastHandindication.csb", "HandAni2"},
    // The venue.
    {"Level3.csb", "flower1"},
    {"Level3.csb", "flower2"},
    {"Level3.csb", "flower3"},
    {"Level3.csb", "music1"},
    {"Level3.csb", "music2"},
    {"Level3.csb", "plateBlink"},
    {"Level3.csb", "gridBlink"},
    {"Level3Girl.csb", "breathing"},
    {"Level3Birds.csb", "fly"},
    // The make-up.
    {"makeUp.csb", "btnAnim"},
    {"makeUp_standingGirl1.csb", "breathing"},
    {"makeUp_standingGirl1.csb", "ani"},
    // The ceremony.
    {"Wedding.csb", "PenAni"},
    {"Wedding.csb", "kniefAni"},
    {"Wedding.csb", "cakeAni0"},
    {"Wedding.csb", "cakeAni1"},
    {"WeddingDressUp.csb", "ButtonAni"},
    {"WeddingHandindication.csb", "HandAni0"},
    {"WeddingHandindication.csb", "HandAni1"},
    {"WeddingHandindication.csb", "HandAni2"},
    {"WeddingDressupBackBg.csb", "BackAni"},
    {"WeddingBoy_2.csb", "Breathing"},
    {"WeddingBoy.csb", "Breathing"},
    {"WeddingGirl.csb", "Breathing"},
    {"Weddingring.csb", "ringAni0"},
};

}  // namespace assetcheck
