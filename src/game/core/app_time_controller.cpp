/*
 * Adds up app time in slices: each save stores the time since `_mark` and moves the mark on, so no
 * second counts twice. Losing focus, a player's death and the log event all save, and a save also
 * closes the open menu's log. A death is also the moment when a due gift is handed out.
 */
#include "game/core/app_time_controller.h"

#include "base/log.h"
#include "game/core/events.h"
#include "game/core/save_data_controller.h"
#include "game/core/scene_objects.h"
#include "game/frontend/round/postgame.h"
#include "platform/device.h"

namespace klomb {

void AppTimeController::Describe(Schema<AppTimeController>& schema) {
    schema.Field("secondsBetweenGiftsRange", &AppTimeController::secondsBetweenGiftsRange);
    schema.Field("testAsNew", &AppTimeController::testAsNew);
    schema.Method("BeginMenuTimeLog", &AppTimeController::BeginMenuTimeLog);
    schema.Method("EndMenuTimeLog", &AppTimeController::EndMenuTimeLog);
}

void AppTimeController::OnEnable() {
    Listen(Events::LOG_APP_TIME, this, &AppTimeController::SaveAppTime);
    Listen(Events::PLAYER_KILLED, this, &AppTimeController::OnPlayerKilled);
}

void AppTimeController::Start() {
    // A stored interval of -1 counts as none drawn yet.
    if (Store().GetTimeBetweenNextGift() == -1 || testAsNew) DrawGiftInterval();
    _mark = Time().now;
}

void AppTimeController::OnFocus(bool focused) {
    if (!focused) SaveAppTime();
    // Moved on regaining focus too, which leaves the time in the background out of the count.
    _mark = Time().now;
}

void AppTimeController::OnQuit() {
    // Elsewhere the focus is lost first.
    if (Service<Device>().platform == PlatformKind::Editor) SaveAppTime();
}

void AppTimeController::BeginMenuTimeLog(int menuIndex) {
    // An index outside 0 to 5 gets no timing, but its visit is still saved.
    if (IsMenu(menuIndex)) _menuOpenedAt[menuIndex] = Time().now;
    _currentMenu = menuIndex;
    Store().SaveUIScreenVisit(menuIndex);
}

void AppTimeController::EndMenuTimeLog(int menuIndex) {
    _currentMenu.reset();
    if (!IsMenu(menuIndex)) return;
    // A log that a save has already ended is not counted again when its screen closes.
    if (const auto openedAt = std::exchange(_menuOpenedAt[menuIndex], std::nullopt)) {
        Store().SaveMenuTime(static_cast<float>(Time().now - *openedAt), menuIndex);
    }
}

void AppTimeController::SaveAppTime() {
    Store().SaveAppTime(static_cast<float>(Time().now - _mark));
    _mark = Time().now;
    if (_currentMenu) EndMenuTimeLog(*_currentMenu);
}

void AppTimeController::OnPlayerKilled() {
    SaveAppTime();
    // The wait must be strictly exceeded: with an interval of 1000 s, a gift comes after 1001 s
    // but not at exactly 1000.
    if (Store().GetTimeSinceLastGift() <= Store().GetTimeBetweenNextGift()) return;
    // The next interval is drawn and the receipt saved together, which starts the new wait.
    DrawGiftInterval();
    Store().SaveGiftReceived();
    if (const auto postgame = GetScene().Find<Postgame>(objects::kLoader)) {
        postgame->SetIsTimedGift();
    } else {
        LogInfo("A gift is due, but there is no post-game screen to offer it");
    }
}

void AppTimeController::DrawGiftInterval() {
    const Vec2 range = secondsBetweenGiftsRange;
    Store().SaveTimeBetweenNextGift(Rng().Range(range.x, range.y));
}

}  // namespace klomb
