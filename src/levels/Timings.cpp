/*
 * Looks up a level's waiting time by its text name in a table fixed at compile time. The rows
 * refer to the levels' own constants instead of repeating numbers, so a changed constant reaches
 * the plans with the next build. Where a wait spans several beats the row holds their sum, and a
 * level that adds a beat to such a chain needs its row extended too.
 */
#include "levels/Timings.h"

#include <utility>

#include "levels/breakfast/BreakfastTimings.h"
#include "levels/decoration/DecorationTimings.h"
#include "levels/kit/PickCarrier.h"
#include "levels/makeup/MakeUpTimings.h"
#include "levels/shopping/ShoppingTimings.h"
#include "levels/wedding/WeddingTimings.h"

namespace levels {

namespace {
// What a plan waits for, by level: each value is the one the level's chains wait.
constexpr std::pair<std::string_view, double> kTimings[] = {
    {"shopping.tapeOffered", shopping::timing::kTapeOfferedSec},
    {"shopping.measure", shopping::timing::kMeasureSec},
    {"shopping.talk", shopping::timing::kTalkSec},
    {"shopping.turn", shopping::timing::kTurnSec},
    {"shopping.receipt", shopping::timing::kReceiptSec},
    {"shopping.heldOut", shopping::timing::kHeldOutSec},
    {"shopping.strokeBeat", shopping::timing::kStrokeBeatSec},
    {"shopping.atmOffered", shopping::timing::kCardReadSec + shopping::timing::kAtmOfferSec},
    {"breakfast.firstOffer", breakfast::timing::kFirstOfferSec},
    {"breakfast.shelf", breakfast::timing::kShelf.total()},
    {"decoration.firstStep", decoration::timing::kFirstStepSec},
    {"decoration.pageOffered", decoration::timing::kPageTurnSec + decoration::timing::kPageOfferSec},
    {"decoration.bookOpens", decoration::timing::kBookOpensSec},
    {"decoration.stepAfterPage", decoration::timing::kStepAfterPageSec},
    {"decoration.stepAfterVases", decoration::timing::kStepAfterVasesSec},
    {"decoration.stepAfterTable", decoration::timing::kStepAfterTableSec},
    {"decoration.placed", decoration::timing::kPlacedCheerSec + decoration::timing::kPlacedNextSec},
    // A picture picked from the picker (the kitchen's toppings, the groom's garments) settles onto its place.
    {"picker.settle", PickCarrier::kSettleSec},
    {"makeup.flight", makeup::timing::kFlightSec},
    {"makeup.gateAfterLanding", makeup::timing::kGateAfterLandingSec},
    {"makeup.happy", makeup::timing::kHappySec},
    {"wedding.buttonsReady", wedding::timing::kButtonsReadySec},
};
}  // namespace

// The name must match a whole key, including case and the level's prefix: "tapeOffered" alone
// finds nothing.
std::optional<double> timing(std::string_view name) {
    // The first match wins, so a second row with the same name would never be reached.
    for (const auto& [known, seconds] : kTimings)
        if (known == name) return seconds;
    // An unknown name gives an empty result rather than 0, so the caller can tell a misspelt name
    // from a wait of no length.
    return std::nullopt;
}

}  // namespace levels
