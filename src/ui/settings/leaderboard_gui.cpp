/*
 * Builds the leaderboard overlay anew each time `SyncManager` asks for it. `Show` clears the
 * container, makes one copy of the template for each id, and has each copy fetch and write its own
 * scores. A player who is signed out gets the notice in place of the boards, and no scores are
 * requested.
 */
#include "ui/settings/leaderboard_gui.h"

#include <chrono>
#include <utility>

#include "core/cloud/sync_manager.h"
#include "engine/data/schema.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_element.h"
#include "platform/device.h"

namespace kelvarra {

KV_REGISTER(LeaderboardBoard, Component);

void LeaderboardBoard::Describe(Schema<LeaderboardBoard>& type) {
    type.Field("title", &LeaderboardBoard::title).Required();
    type.Field("rows", &LeaderboardBoard::rows);
}

void LeaderboardBoard::Fill(const std::string& leaderboardId, bool thisWeek) {
    using namespace std::chrono;
    title->SetTerm(leaderboardId);
    // The week is the last seven days up to now, not a calendar week: opened on a Wednesday at
    // 10:00, it reaches back to the Wednesday before at 10:00. A default `sys_seconds` is the
    // start of 1970, which takes in all scores.
    const sys_seconds since = thisWeek ? floor<seconds>(Time::Calendar()) - weeks(1) : sys_seconds();
    const std::vector<LeaderboardScore> scores = Device::Get().gameServices->TopScores(leaderboardId, since);
    // The labels set the length, not the scores. With ten labels and three scores, the fourth
    // reads "4.  -", and scores beyond the last label are dropped.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const std::string score = index < scores.size() ? std::to_string(scores[index].score) : "-";
        rows[index]->SetText(fmt::format("{}.  {}", index + 1, score));
    }
}

KV_REGISTER(LeaderboardGUI, Component);

void LeaderboardGUI::Describe(Schema<LeaderboardGUI>& type) {
    type.Field("boardTemplate", &LeaderboardGUI::boardTemplate).Required();
    type.Field("container", &LeaderboardGUI::container).Required();
    type.Field("signedOut", &LeaderboardGUI::signedOut).Required();
    type.Field("element", &LeaderboardGUI::element);
    type.Operation("OnClosed", &LeaderboardGUI::OnClosed);
}

void LeaderboardGUI::OnWake() {
    SyncManager::OnLeaderboardsShown.Subscribe(this, &LeaderboardGUI::Show);
}

void LeaderboardGUI::Show(const std::vector<std::string>& leaderboardIds, bool thisWeek) {
    const bool signedIn = Device::Get().gameServices->IsSignedIn();
    single_ = thisWeek;
    // Without this, boards from the last showing would stay and the new ones would be added to
    // them.
    container->DestroyChildren();
    container->SetActive(signedIn);
    signedOut->SetActive(!signedIn);
    if (signedIn) {
        for (const std::string& id : leaderboardIds) {
            SceneObject& board = boardTemplate->Object().Instantiate(&*container);
            // The copy is switched on explicitly, so the template itself can stay hidden.
            board.SetActive(true);
            board.Get<LeaderboardBoard>().Fill(id, thisWeek);
        }
    }
    UiElement::Show(element, "Main Menu");
}

void LeaderboardGUI::OnClosed() {
    // The exchange clears the flag as it reads it, so one showing is logged at most once however
    // often the operation is called.
    if (std::exchange(single_, false)) Log::Info("Leaderboard UI closed");
}

}  // namespace kelvarra
