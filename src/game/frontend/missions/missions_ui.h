#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "platform/device.h"

namespace klomb {

class Animator;
class Image;
class MissionController;
class MissionInstance;
class Template;
class Text;
class Toggle;

/// "March 5, 2018": the month's full name, the day and the year.
std::string LongDate(const Date& date);

/// The missions screen: six tabs, 0 daily to 5 events, one panel a mission, with a badge and a
/// count a tab for the missions waiting to be collected. It also plays a banner for each mission
/// completed, over runs and menus alike, one after another in the order they were completed.
/// Before the missions arrive, or when none will, every tab is empty.
class MissionsUI final : public Component {
public:
    static constexpr int kTabCount = 6;

    Asset<Template> missionPanelPrefab;   ///< carries a `MissionInstance`
    Asset<Template> dailyHeaderPrefab;    ///< with a text named "DateText"
    Asset<Template> generalHeaderPrefab;  ///< with a text named "HeaderText"
    Asset<Template> emptyTextPrefab;      ///< with a text named "EmptyText"
    Asset<Template> refreshOfferPrefab;
    Ref<Object> missionsPanelParent;  ///< where a tab's entries go
    Ref<Object> instanceContainer;    ///< whose children go at a change of tab
    Ref<Text> missionBannerNameText;
    Ref<Animator> missionBannerAnimator;  ///< plays "MissionsPopup"
    Color missionsInactiveColor;          ///< of the icon of a tab without missions
    Ref<Object> connectionErrorObject;    ///< while it shows, the badges stay as they are

    Ref<Object> overallBadge;
    Ref<Object> timedBadge;
    Ref<Object> scoreBadge;
    Ref<Object> skinsBadge;
    Ref<Object> gemsBadge;
    Ref<Object> miscBadge;
    Ref<Object> eventsBadge;
    Ref<Object> postgameHomeNotifications;
    Ref<Text> overallCount;
    Ref<Text> timedCount;
    Ref<Text> scoreCount;
    Ref<Text> skinsCount;
    Ref<Text> gemsCount;
    Ref<Text> miscCount;
    Ref<Text> eventsCount;
    Ref<Image> timedIcon;
    Ref<Image> scoreIcon;
    Ref<Image> skinsIcon;
    Ref<Image> gemsIcon;
    Ref<Image> miscIcon;
    Ref<Image> eventsIcon;
    Ref<Toggle> timedToggle;
    Ref<Toggle> scoreToggle;
    Ref<Toggle> skinsToggle;
    Ref<Toggle> gemsToggle;
    Ref<Toggle> miscToggle;
    Ref<Toggle> eventsToggle;

    static void Describe(Schema<MissionsUI>& schema);
    void OnEnable() override;

    /// The missions have loaded, or the cloud has failed to send them: forgets the panels and
    /// the banners waiting, and counts the badges afresh.
    void Load(MissionController& controller);
    /// Opens on the tab shown last, the daily one the first time. An empty daily tab gives way
    /// to the events, and an empty events tab to the score missions.
    void MissionsInitialOpen();

    /// The tab toggles: each shows its tab when it is switched on.
    void TimedCategoryToggled(bool on) { ToggledOn(on, 0); }
    void ScoreCategoryToggled(bool on) { ToggledOn(on, 1); }
    void CharactersCategoryToggled(bool on) { ToggledOn(on, 2); }
    void GemsCategoryToggled(bool on) { ToggledOn(on, 3); }
    void MiscellaneousCategoryToggled(bool on) { ToggledOn(on, 4); }
    void EventsCategoryToggled(bool on) { ToggledOn(on, 5); }
    /// Builds the tab afresh, even the one shown.
    void CategoryToggled(int tab);

    void ToggleNotificationBadgeCheck();
    /// The banner's clip has ended: the next banner plays, if one waits.
    void MissionBannerInstanceFinished();

    int ShownTab() const { return _savedOpenedTab; }
    const std::vector<Ref<MissionInstance>>& ShownPanels() const {
        return _currentMissionInstances;
    }

private:
    struct TabParts {
        Ref<Object> badge;
        Ref<Text> count;
        Ref<Image> icon;
        Ref<Toggle> toggle;
    };

    TabParts Tab(int tab) const;
    std::vector<int> MissionList(int tab) const;
    void ToggledOn(bool on, int tab) {
        if (on) CategoryToggled(tab);
    }
    void ClearPanels();
    void SpawnMissions(int tab);
    bool OffersRefresh(const std::vector<int>& daily) const;
    void OnQueueMissionComplete(int missionIndex);
    void GoMissionBanner();

    Ref<MissionController> _controller;
    std::vector<Ref<MissionInstance>> _currentMissionInstances;
    std::deque<std::string> _completedMissionQueue;  ///< titles waiting for their banner
    bool _queueIsPlaying = false;
    int _savedOpenedTab = -1;  ///< none shown yet
};

}  // namespace klomb
