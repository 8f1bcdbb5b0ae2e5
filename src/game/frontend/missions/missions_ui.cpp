/*
 * Fills the missions screen and plays the completion banners, both fed by a controller that may
 * not have arrived yet. A toggle switched on leads through CategoryToggled to ClearPanels and
 * SpawnMissions, which rebuild the tab from the controller's list of mission indexes. Completed
 * missions come in as events instead and queue their titles; GoMissionBanner starts a banner, and
 * MissionBannerInstanceFinished drops it and starts the next. The badges are recounted from the
 * same lists on Load, on a round reset and when the banner queue runs out.
 */
#include "game/frontend/missions/missions_ui.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/core/sounds.h"
#include "game/frontend/missions/mission_controller.h"
#include "game/frontend/missions/mission_instance.h"

namespace klomb {

namespace {

// The tabs that get special treatment below. The numbers are the same indexes that Tab switches on
// and that pick a row in kTitles and kEmptyTexts, so they must change together.
constexpr int kDaily = 0;
constexpr int kScore = 1;
constexpr int kEvents = 5;

/// A header's title for tabs 1 to 5, and the words of each empty tab.
constexpr std::array<std::string_view, MissionsUI::kTabCount> kTitles{
    "", "SCORE MISSIONS", "CHARACTER MISSIONS", "GEMS MISSIONS", "WILD CARD", "SPECIAL EVENTS"};
constexpr std::string_view kNothingHere = "Look's like there's nothing here!";
constexpr std::array<std::string_view, MissionsUI::kTabCount> kEmptyTexts{
    "Come back tomorrow for more daily missions!",
    kNothingHere,
    kNothingHere,
    kNothingHere,
    kNothingHere,
    "Check back later for special event missions and awesome rewards!"};

// Looks the text up under "#" plus the name, "#DateText" for "DateText", and uses the result
// unchecked: the spawned template must carry a Text under that name.
void SetText(const Object& entry, std::string_view name, std::string_view text) {
    entry.Find("#" + std::string(name))->Get<Text>()->text = text;
}

}  // namespace

std::string LongDate(const Date& date) {
    static constexpr std::array<std::string_view, 12> kMonths{
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    // Months count from 1, so March, 3, reads kMonths[2]. A month outside 1 to 12 makes at() throw
    // std::out_of_range.
    return fmt::format("{} {}, {}", kMonths.at(date.month - 1), date.day, date.year);
}

void MissionsUI::Describe(Schema<MissionsUI>& schema) {
    schema.Required("missionPanelPrefab", &MissionsUI::missionPanelPrefab);
    schema.Required("dailyHeaderPrefab", &MissionsUI::dailyHeaderPrefab);
    schema.Required("generalHeaderPrefab", &MissionsUI::generalHeaderPrefab);
    schema.Required("emptyTextPrefab", &MissionsUI::emptyTextPrefab);
    schema.Required("refreshOfferPrefab", &MissionsUI::refreshOfferPrefab);
    schema.Required("missionsPanelParent", &MissionsUI::missionsPanelParent);
    schema.Required("instanceContainer", &MissionsUI::instanceContainer);
    schema.Required("missionBannerNameText", &MissionsUI::missionBannerNameText);
    schema.Required("missionBannerAnimator", &MissionsUI::missionBannerAnimator);
    schema.Field("missionsInactiveColor", &MissionsUI::missionsInactiveColor);
    // Registered as a plain field rather than a required one, which is why
    // ToggleNotificationBadgeCheck tests it for null before use.
    schema.Field("connectionErrorObject", &MissionsUI::connectionErrorObject);
    schema.Required("overallBadge", &MissionsUI::overallBadge);
    schema.Required("timedBadge", &MissionsUI::timedBadge);
    schema.Required("scoreBadge", &MissionsUI::scoreBadge);
    schema.Required("skinsBadge", &MissionsUI::skinsBadge);
    schema.Required("gemsBadge", &MissionsUI::gemsBadge);
    schema.Required("miscBadge", &MissionsUI::miscBadge);
    schema.Required("eventsBadge", &MissionsUI::eventsBadge);
    schema.Required("postgameHomeNotifications", &MissionsUI::postgameHomeNotifications);
    schema.Required("overallCount", &MissionsUI::overallCount);
    schema.Required("timedCount", &MissionsUI::timedCount);
    schema.Required("scoreCount", &MissionsUI::scoreCount);
    schema.Required("skinsCount", &MissionsUI::skinsCount);
    schema.Required("gemsCount", &MissionsUI::gemsCount);
    schema.Required("miscCount", &MissionsUI::miscCount);
    schema.Required("eventsCount", &MissionsUI::eventsCount);
    schema.Required("timedIcon", &MissionsUI::timedIcon);
    schema.Required("scoreIcon", &MissionsUI::scoreIcon);
    schema.Required("skinsIcon", &MissionsUI::skinsIcon);
    schema.Required("gemsIcon", &MissionsUI::gemsIcon);
    schema.Required("miscIcon", &MissionsUI::miscIcon);
    schema.Required("eventsIcon", &MissionsUI::eventsIcon);
    schema.Required("timedToggle", &MissionsUI::timedToggle);
    schema.Required("scoreToggle", &MissionsUI::scoreToggle);
    schema.Required("skinsToggle", &MissionsUI::skinsToggle);
    schema.Required("gemsToggle", &MissionsUI::gemsToggle);
    schema.Required("miscToggle", &MissionsUI::miscToggle);
    schema.Required("eventsToggle", &MissionsUI::eventsToggle);
    schema.Method("MissionsInitialOpen", &MissionsUI::MissionsInitialOpen);
    schema.Method("TimedCategoryToggled", &MissionsUI::TimedCategoryToggled);
    schema.Method("ScoreCategoryToggled", &MissionsUI::ScoreCategoryToggled);
    schema.Method("CharactersCategoryToggled", &MissionsUI::CharactersCategoryToggled);
    schema.Method("GemsCategoryToggled", &MissionsUI::GemsCategoryToggled);
    schema.Method("MiscellaneousCategoryToggled", &MissionsUI::MiscellaneousCategoryToggled);
    schema.Method("EventsCategoryToggled", &MissionsUI::EventsCategoryToggled);
    schema.Method("CategoryToggled", &MissionsUI::CategoryToggled);
    schema.Method("ToggleNotificationBadgeCheck", &MissionsUI::ToggleNotificationBadgeCheck);
    schema.Method("MissionBannerInstanceFinished", &MissionsUI::MissionBannerInstanceFinished);
}

void MissionsUI::OnEnable() {
    Listen(Events::QUEUE_MISSION_COMPLETE, this, &MissionsUI::OnQueueMissionComplete);
    Listen(Events::ROUND_RESET, this, &MissionsUI::ToggleNotificationBadgeCheck);
}

void MissionsUI::Load(MissionController& controller) {
    // Must come before the recount at the end, which reads the mission lists through this
    // reference.
    _controller = controller;
    ClearPanels();
    _completedMissionQueue.clear();
    _queueIsPlaying = false;
    ToggleNotificationBadgeCheck();
}

void MissionsUI::MissionsInitialOpen() {
    // Switching a toggle off builds nothing, since ToggledOn ignores false. With all of them off,
    // the one switched on at the end is the only tab shown.
    for (int tab = 0; tab < kTabCount; ++tab) Tab(tab).toggle->SetOn(false);
    // Before any tab was shown the saved value is -1, which max raises to 0, the daily tab.
    int tab = std::max(_savedOpenedTab, kDaily);
    // The two checks run in this order so that they chain: daily empty gives 5, and events empty
    // as well gives 1. Score opens even when it has no missions, and a saved tab from 1 to 4 is
    // kept whether or not it is empty.
    if (tab == kDaily && MissionList(kDaily).empty()) tab = kEvents;
    if (tab == kEvents && MissionList(kEvents).empty()) tab = kScore;
    // Its toggle's binding shows the tab.
    Tab(tab).toggle->SetOn(true);
}

void MissionsUI::CategoryToggled(int tab) {
    // The index comes straight from the caller, and SpawnMissions uses it on arrays without a
    // bounds check.
    if (tab < 0 || tab >= kTabCount) return;
    ClearPanels();
    SpawnMissions(tab);
}

void MissionsUI::ToggleNotificationBadgeCheck() {
    // Returns before anything is touched, so the icons, counts and badges all keep their last
    // state.
    if (connectionErrorObject && connectionErrorObject->IsActive()) return;
    postgameHomeNotifications->SetActive(false);
    int total = 0;
    for (int tab = 0; tab < kTabCount; ++tab) {
        const TabParts parts = Tab(tab);
        const std::vector<int> missions = MissionList(tab);
        // The icon depends on the tab having missions at all, the badge below only on those with
        // status 2. A tab whose missions all have status 1 gets a white icon and no badge.
        parts.icon->color = missions.empty() ? missionsInactiveColor : kWhite;
        int waiting = 0;
        // Each comparison adds 1 or 0: statuses 2, 3, 2 give 2. The controller needs no null check
        // here, because without one MissionList is empty and the loop doesn't run.
        for (const int index : missions)
            waiting += _controller->GetMission(index).missionStatus == 2;
        parts.badge->SetActive(waiting > 0);
        parts.count->text = std::to_string(waiting);
        total += waiting;
    }
    overallBadge->SetActive(total > 0);
    postgameHomeNotifications->SetActive(total > 0);
    overallCount->text = std::to_string(total);
}

void MissionsUI::MissionBannerInstanceFinished() {
    // The title of the banner that just ended is still at the front. The queue may be empty, since
    // Load clears it even while a banner plays, and pop_front on an empty deque is undefined.
    if (!_completedMissionQueue.empty()) _completedMissionQueue.pop_front();
    if (!_completedMissionQueue.empty()) return GoMissionBanner();
    ToggleNotificationBadgeCheck();
    // Cleared only once no title is left; until then new completions just join the queue.
    _queueIsPlaying = false;
}

MissionsUI::TabParts MissionsUI::Tab(int tab) const {
    switch (tab) {
        case 0: return {timedBadge, timedCount, timedIcon, timedToggle};
        case 1: return {scoreBadge, scoreCount, scoreIcon, scoreToggle};
        case 2: return {skinsBadge, skinsCount, skinsIcon, skinsToggle};
        case 3: return {gemsBadge, gemsCount, gemsIcon, gemsToggle};
        case 4: return {miscBadge, miscCount, miscIcon, miscToggle};
        // Takes 5 and any other number too, so callers keep the index within 0 to 5 themselves.
        default: return {eventsBadge, eventsCount, eventsIcon, eventsToggle};
    }
}

// The one place that copes with a missing controller. Code that loops over the indexes returned
// here may use _controller directly, as an index can only have come from it.
std::vector<int> MissionsUI::MissionList(int tab) const {
    return _controller ? _controller->GetMissionList(tab) : std::vector<int>{};
}

void MissionsUI::ClearPanels() {
    for (const auto& child : instanceContainer->Children()) child->Destroy();
    _currentMissionInstances.clear();
}

void MissionsUI::SpawnMissions(int tab) {
    // Remembered before anything is spawned, so an empty tab counts as the last one shown too.
    _savedOpenedTab = tab;
    if (tab == kDaily) {
        SetText(GetScene().Spawn(dailyHeaderPrefab, *missionsPanelParent), "DateText",
                LongDate(Service<Device>().Today()));
    } else {
        SetText(GetScene().Spawn(generalHeaderPrefab, *missionsPanelParent), "HeaderText",
                kTitles[tab]);
    }
    const std::vector<int> missions = MissionList(tab);
    if (missions.empty()) {
        SetText(GetScene().Spawn(emptyTextPrefab, *missionsPanelParent), "EmptyText",
                kEmptyTexts[tab]);
        // Leaves the header and the message alone on the tab. It also keeps an empty daily list
        // away from OffersRefresh, where all_of would be true for no missions.
        return;
    }
    for (const int index : missions) {
        Object& panel = GetScene().Spawn(missionPanelPrefab, *missionsPanelParent);
        const Ref<MissionInstance> instance = panel.Get<MissionInstance>();
        // Kept in list order, so ShownPanels matches the tab's missions one to one.
        _currentMissionInstances.push_back(instance);
        instance->Load(index, *_controller);
    }
    // Spawned last, after the mission panels, and on the daily tab only.
    if (tab == kDaily && OffersRefresh(missions)) {
        GetScene().Spawn(refreshOfferPrefab, *missionsPanelParent);
    }
}

// True when the refresh hasn't been used yet, going by the saved flag, and every daily mission has
// status 3. Statuses 3, 3, 2 give no offer.
bool MissionsUI::OffersRefresh(const std::vector<int>& daily) const {
    if (Store().GetDailyHasRefreshedMissions()) return false;
    return std::ranges::all_of(
        daily, [this](int index) { return _controller->GetMission(index).missionStatus == 3; });
}

void MissionsUI::OnQueueMissionComplete(int missionIndex) {
    if (!_controller) {
        LogWarning("A mission was completed before the missions reached their screen");
        return;
    }
    // The queue holds titles rather than indexes, so a banner needs nothing from the controller
    // when its turn comes.
    _completedMissionQueue.push_back(_controller->GetMission(missionIndex).missionTitle);
    // Lights the overall badge at once, while the numbers wait for the next recount.
    overallBadge->SetActive(true);
    // A banner is running and its end will reach this title. With three completions in a row, the
    // first starts here and the other two are started by MissionBannerInstanceFinished.
    if (_queueIsPlaying) return;
    _queueIsPlaying = true;
    GoMissionBanner();
}

void MissionsUI::GoMissionBanner() {
    PlaySound("missionComplete");
    // Reads the title without removing it, so the queue must not be empty here. Both callers make
    // sure of that, one by pushing first and the other by testing.
    missionBannerNameText->text = _completedMissionQueue.front();
    missionBannerAnimator->Play("MissionsPopup");
}

}  // namespace klomb
