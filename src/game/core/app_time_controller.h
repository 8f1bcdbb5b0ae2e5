#pragma once

#include "engine/scene/app_listener.h"
#include "engine/scene/component.h"

namespace klomb {

/// Measures how long the app and each menu are in use, and makes a gift due every so often.
/// Menus: 0 characters, 1 settings, 2 leaderboards, 3 mystery boxes, 4 stats, 5 missions.
class AppTimeController final : public Component, public AppListener {
public:
    Vec2 secondsBetweenGiftsRange{1000, 3200};
    bool testAsNew = false;  ///< draw a new interval at every launch

    static void Describe(Schema<AppTimeController>& schema);
    void OnEnable() override;
    void Start() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override { OnFocus(!paused); }
    void OnQuit() override;

    void BeginMenuTimeLog(int menuIndex);
    void EndMenuTimeLog(int menuIndex);
    /// Also ends the log of an open menu.
    void SaveAppTime();

private:
    static constexpr int kMenuCount = 6;

    static bool IsMenu(int index) { return index >= 0 && index < kMenuCount; }
    void OnPlayerKilled();
    void DrawGiftInterval();

    double _mark = 0;  ///< the time up to which app time is accounted for
    std::array<std::optional<double>, kMenuCount> _menuOpenedAt;
    std::optional<int> _currentMenu;
};

}  // namespace klomb
