/*
 * Turns the numbers of the save store into the words of the stats screen. ReadStatsLines pairs
 * each value with the name of the text that shows it, and StatsPanel::OnEnable looks that text up
 * by "#" and the name, so a line renamed here needs its scene object renamed too. The small
 * helpers fix the formats: two decimals, whole numbers, rounded shares and clock times. Their
 * guards against a zero divisor let a new save with no deaths, gems or boots show zeros.
 * TrapKillsLine serves the trap rows, which StatsPanel fills by itself.
 */
#include <fmt/format.h>
#include <cmath>

#include "game/core/save_data_controller.h"
#include "game/frontend/menus/stats_panel.h"
#include "game/model/character_instance.h"

// The values of the stats screen, tab by tab, in the words that they are shown in.

namespace klomb {

namespace {

// Two decimals are kept for whole values too: 12 reads "12.00".
std::string F2(float value) {
    return fmt::format("{:.2f}", value);
}
std::string Int(int value) {
    return std::to_string(value);
}

/// The share of count in total, in percent, or 0 over nothing. Multiplied first, so that an exact
/// half such as 13.5 stays one and rounds as it should.
double Percent(double count, double total) {
    // With 27 of 200 this is 2700 / 200, exactly 13.5. Dividing first gives 0.135, which binary
    // cannot hold exactly, so the product could land beside the half and round the other way.
    return total == 0 ? 0 : count * 100 / total;
}

/// A count and its share of the total, halves rounded away from zero: "12 (40%)".
std::string Share(int count, int total) {
    // Rounded before formatting because "{:.0f}" alone would take an exact half to the even
    // number: 1 of 8 is 12.5 and must read 13%, not 12%.
    return fmt::format("{} ({:.0f}%)", count, std::round(Percent(count, total)));
}

/// A time and its share of the app's time, halves rounded to even: "00h:02m:00s (12%)".
std::string TimeShare(float seconds, float appTime) {
    // In the default rounding mode nearbyint takes a half to the even neighbour, unlike Share: 120
    // s of 960 s is 12.5 and reads 12%. The percentage comes from the unrounded seconds, not from
    // the whole seconds shown before it.
    return fmt::format("{} ({:.0f}%)", ConvertSecondsToTimeString(seconds),
                       std::nearbyint(Percent(seconds, appTime)));
}

// The zero case matters beyond the display: a division by zero would give infinity or NaN, and
// ConvertSecondsToTimeString could not turn that into a whole number of seconds.
float Average(float sum, int count) {
    return count == 0 ? 0 : sum / static_cast<float>(count);
}

std::string InBrackets(std::string_view name) {
    return fmt::format("({})", name);
}

}  // namespace

std::string ConvertSecondsToTimeString(float sec) {
    // Fractions of a second are dropped, not rounded, so 59.9 shows as 59 seconds. A negative time
    // counts as 0.
    const auto whole = static_cast<long long>(std::max(sec, 0.0f));
    // 3723 s gives 3723 / 3600 = 1 hour, 62 % 60 = 2 minutes and 3723 % 60 = 3 seconds. Only the
    // hours have no remainder taken, and the width of two is a minimum, so 100 hours print in
    // full.
    return fmt::format("{:02}h:{:02}m:{:02}s", whole / 3600, whole / 60 % 60, whole % 60);
}

// The names are string literals, so the views in the result stay valid after the return. Some
// values appear under two names, such as the visits to menu 1 and the gems of source 3, because
// each text on the screen needs a line of its own.
std::vector<StatsLine> ReadStatsLines(const SaveDataController& store, const CharacterInstance& c,
                                      const CharacterInstance* best) {
    // Also serves as the number of rounds: the average score and the average round time both
    // divide by it.
    const int deaths = store.GetTotalDeaths();
    // Gem shares are taken of all gems ever collected, not of the usable ones, so spending gems
    // does not change them.
    const int gems = store.GetGemsTotalCumulative();
    const float app = store.GetTotalAppTime();
    const float rounds = store.GetTotalTimeInRounds();
    // Each share is rounded by itself, so the five need not add up to 100: three equal sources
    // show 33% each.
    const auto gemShare = [&](int source) { return Share(store.GetGemsSourceAmnt(source), gems); };
    // Takes the same menu numbers as the visits below: 0 skins, 1 settings, 2 leaderboards, 3
    // boxes, 4 stats.
    const auto menu = [&](int index) { return TimeShare(store.GetMenuTime(index), app); };
    const auto visits = [&](int index) { return Int(store.GetUIScreenVisits(index)); };
    const auto time = ConvertSecondsToTimeString;
    // Menus and gem sources are numbered as in their key tables.
    return {
        {"scoreTotalCumu", F2(store.GetScoreTotalCumulative())},
        {"scoreTotalHigh", F2(store.GetScoreTotalHigh())},
        {"scoreHighSkinName", InBrackets(best ? best->displayName : "-")},
        {"scoreCSCumulative", F2(store.GetScoreSkinCumulative(c))},
        {"scoreCSHigh", F2(store.GetScoreSkinHigh(c))},
        {"highScoresBrokenTotal", Int(store.GetBrokenScoresTotal())},
        {"highScoresBrokenOverall", Int(store.GetBrokenScoresOverall())},
        {"highScoresBrokenCS", Int(store.GetBrokenScoresSkin(c))},
        {"highScoresBrokenZedrik", Int(store.GetBrokenScoresZedrik())},
        {"scoreCumuAvg", F2(Average(store.GetScoreTotalCumulative(), deaths))},
        {"scoreCSAvg", F2(Average(store.GetScoreSkinCumulative(c), store.GetSkinDeaths(c)))},

        {"gemsCumu", Int(gems)},
        {"gemsCurrentUsable", Int(store.GetGemsCurrentUsable())},
        {"gemsSkin", Int(store.GetGemsSkinCollected(c))},
        {"pickupsGems", gemShare(0)},
        {"employeesGems", gemShare(1)},
        {"MBGems", gemShare(2)},
        {"adsGems", gemShare(3)},
        {"missionsGems", gemShare(4)},

        {"boxesCumu", Int(store.GetMysteryBoxesTotalCumulative())},
        {"boxesCurrentUsable", Int(store.GetCurrentMysteryBoxes())},
        {"boxesGiftCumu", Int(store.GetTotalGiftsReceived())},

        {"tiltSensitivity", F2(store.GetDataTiltSensitivity())},
        {"tiltMode", store.GetDataTiltMode()},
        {"settScreenOpenedNum", visits(1)},

        {"totalDeaths", Int(deaths)},
        {"totalJumps", Int(store.GetTotalJumps())},
        {"totalLunges", Int(store.GetTotalLunges())},
        {"totalCoffees", Int(store.GetTotalCoffeesCollected())},
        {"totalHelmets", Int(store.GetTotalHelmetsCollected())},
        {"totalEmployees", Int(store.GetTotalEmployeesKnockedDown())},
        {"appBoots", Int(store.GetTotalAppBoots())},
        {"floorsTotal", Int(store.GetTotalFloorsCleared())},
        {"csDeaths", Int(store.GetSkinDeaths(c))},
        {"csJumps", Int(store.GetSkinJumps(c))},
        {"csLunges", Int(store.GetSkinLunges(c))},
        {"csCoffees", Int(store.GetSkinCoffeesCollected(c))},
        {"csHelmets", Int(store.GetSkinHelmetsCollected(c))},
        {"csEmployees", Int(store.GetSkinEmployeesKnockedDown(c))},
        {"floorsSkin", Int(store.GetSkinFloorsCleared(c))},

        {"settingsScreenVisits", visits(1)},
        {"skinSelectScreenVisits", visits(0)},
        {"leaderboardScreenVisits", visits(2)},
        {"boxesScreenVisits", visits(3)},
        {"statsScreenVisits", visits(4)},
        {"scoreSkips", Int(store.GetUIScoreSkips())},

        {"sharesTotal", Int(store.GetSocialSharesTotal())},
        {"sharesFB", Int(store.GetSocialSharesFB())},
        {"sharesTwitter", Int(store.GetSocialSharesTwitter())},
        {"sharesInstagram", Int(store.GetSocialSharesInstagram())},

        {"adsPrompted", Int(store.GetAdsTotalPrompted())},
        {"adsFinished", Int(store.GetAdsTotalWatched())},
        {"adsSkipped", Int(store.GetAdsTotalSkipped())},
        {"adsIgnored", Int(store.GetAdsTotalIgnored())},
        {"adsFailed", Int(store.GetAdsTotalFailed())},
        {"adsGems2", Int(store.GetGemsSourceAmnt(3))},

        {"timeApp", time(app)},
        {"timeRoundsTotal", TimeShare(rounds, app)},
        {"timeRoundsCS", time(store.GetSkinTimeInRounds(c))},
        {"timeAirTotal", time(store.GetTotalTimeInAir())},
        {"timeAirCS", time(store.GetSkinTimeInAir(c))},
        {"timeSneakTotal", time(store.GetTotalTimeWalking())},
        {"timeSneakCS", time(store.GetSkinTimeWalking(c))},
        {"timeSprintTotal", time(store.GetTotalTimeSprinting())},
        {"timeSprintCS", time(store.GetSkinTimeSprinting(c))},
        {"timeAvgSession", time(Average(app, store.GetTotalAppBoots()))},
        {"timeAvgRound", time(Average(rounds, deaths))},
        {"timeMenuSkins", menu(0)},
        {"timeMenuSettings", menu(1)},
        {"timeMenuLeaderboards", menu(2)},
        {"timeMenuBoxes", menu(3)},
        {"timeMenuStats", menu(4)},

        {"trapSpawnTotal", Int(store.GetTrapsSpawnedTotal())},
        {"trapDeathsTotal", Int(deaths)},
        {"trapDeadliest", store.GetDeadliestTrapOverall()},

        {"pickupsSpawnTotal", Int(store.GetPickupsSpawnedTotal())},
    };
}

// Three kills in 12 deaths give 25%, and one in 8 gives 12.5, shown as 13%. With no deaths the
// share is 0%.
std::string TrapKillsLine(int kills, int deaths) {
    return fmt::format("{}    ({:.0f}%)", kills, std::round(Percent(kills, deaths)));
}

}  // namespace klomb
