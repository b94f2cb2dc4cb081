// The achievement dialog over a league played for its days: the user's
// first silver medal, for a batter's game of the league (three home runs or
// five hits), told as the game's credits tell it and named as the notice
// names it.

#include <gtest/gtest.h>

#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/inplay_dialogs/achievement_dialog.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_manager.h"

namespace {

// The silver medals of a batter's game.
constexpr int32_t HIT_MACHINE_SILVER = 2;  // five hits
constexpr int32_t SLUGGER_SILVER = 5;      // three home runs

class AchievementDialogPlayed : public dialog_test::SKINNED_BENCH {
protected:
    void TearDown() override
    {
        wm_close_dialogs();
        for (int32_t i = 0; i < 100 && wm_state.popups.count() > 0; ++i)
            frames(1);
        clear_frame_requests();
        SKINNED_BENCH::TearDown();
    }
};

TEST_F(AchievementDialogPlayed, TheSilverMedalOfABattersGame)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    DATABASE* played = kit->database;
    // The first game line of the league worth a silver medal.
    PLAYER* batter = nullptr;
    BASIC_BATTING_STATS* line = nullptr;
    int32_t kind = 0;
    for (int32_t i = 0; i < played->players.count && !line; ++i) {
        auto* p = static_cast<PLAYER*>(played->players.get(i));
        for (int32_t k = 0; p && k < p->batting_game_logs.count && !line; ++k) {
            auto* game_line = static_cast<BASIC_BATTING_STATS*>(p->batting_game_logs.get(k));
            kind = game_line->hr == 3 ? SLUGGER_SILVER : game_line->h == 5 ? HIT_MACHINE_SILVER : 0;
            if (kind) {
                batter = p;
                line = game_line;
            }
        }
    }
    ASSERT_NE(line, nullptr) << "twenty days hold a game of three homers or five hits";
    const SCHEDULED_GAME* game = played->world->get_scheduled_game(line->game_id);
    ASSERT_NE(game, nullptr);
    const TEAM* opponent = played->get_team(game->home_team == line->team_id ? game->away_team : game->home_team);
    ASSERT_NE(opponent, nullptr);
    // The credits read his line of the game they close.
    batter->game_block.game_batting_line = line;
    const KELM_STRING told = make_batting_line_text(batter, opponent);
    batter->game_block.game_batting_line = nullptr;

    HUMAN_MANAGER* user = played->active_human_manager;
    ASSERT_NE(user, nullptr);
    clear_frame_requests();
    user->award_achievement(kind, told.c_str());
    ASSERT_TRUE(frame_requests.achievement) << "a first medal is told to the user";
    ASSERT_TRUE(open_achievement_dialog(frame_requests.achievement_value, frame_requests.achievement_text.c_str()));
    auto* dialog = dynamic_cast<ACHIEVEMENT_DIALOG*>(wm_state.popups.last());
    ASSERT_NE(dialog, nullptr);
    frames(3);
    EXPECT_STREQ(dialog->level_label->get_text(), "SILVER ACHIEVEMENT UNLOCKED");
    const std::string description = dialog->description_label->get_text();
    EXPECT_EQ(description.rfind(batter->get_short_name(true).c_str(), 0), 0u) << description;
    EXPECT_NE(description.find(opponent->name.c_str()), std::string::npos) << description;
    EXPECT_EQ(description.find('<'), std::string::npos) << "no link mark shows";
    EXPECT_TRUE(dialog_test::snapshot("achievement_dialog_silver", dialog_test::rect_of(dialog)));
}

}  // namespace
