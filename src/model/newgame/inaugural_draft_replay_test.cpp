// A seeded inaugural draft makes the same picks in the same order as the
// recorded run: the pool the computer ranks is kept across the picks for
// speed, and no pick may come out otherwise. The lists were recorded from
// the draft that rebuilt and re-ranked its whole pool at every pick
// (DUVA_UPDATE_GOLDEN=1 writes them anew).

#include "model/newgame/generated_season_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/new_game.h"
#include "model/newgame/new_game_options.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

namespace fs = std::filesystem;

// Builds a fictional league in the creation database for each case, starts it as the current game,
// runs the inaugural draft to its end and compares the picks with a text file. The picks are read
// back from the drafted players, not from the draft object, so the list shows what the game
// stored. One seed covers league creation, the start and the draft, so a change in the random
// draws of any of them can alter the list. The cases share the global databases, and each ends by
// removing its game.
class InauguralDraftReplay : public new_game_test::GeneratedSeasonHome {
protected:
    // "round pick team player", one line a pick, in the draft's order.
    static std::string pick_list(const DATABASE& database, int32_t league_id)
    {
        // Round comes first, then pick, team and player id, so the plain tuple order is the
        // draft's order: round 1 pick 16 sorts before round 2 pick 1.
        std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> picks;
        for (int32_t i = 0; i < database.players.count; ++i) {
            const auto* player = static_cast<const PLAYER*>(database.players.get(i));
            // A draft team of 0 marks a player nobody picked, and the league check keeps out picks
            // made for another league.
            if (player && !player->deleted && player->draft_team_id != 0 && player->draft_league_id == league_id)
                picks.emplace_back(player->draft_round, player->draft_pick, player->draft_team_id, player->id);
        }
        std::sort(picks.begin(), picks.end());
        std::ostringstream text;
        for (const auto& [round, pick, team, player] : picks)
            text << round << ' ' << pick << ' ' << team << ' ' << player << '\n';
        return text.str();
    }

    static fs::path recorded(const char* name)
    {
        const char* data = std::getenv("DUVA_TESTDATA");
        return fs::path(data ? data : ".") / "newgame" / "testdata" / name;
    }
};

TEST_F(InauguralDraftReplay, TheSeededDraftPicksAsRecorded)
{
    struct CASE {
        const char* why;
        const char* file;
        int32_t divisions, teams;  // per sub-league and division
        bool triple_a;             // picks go down to the affiliates
        uint32_t seed;
    };
    const CASE cases[] = {
        {"16 clubs, no affiliates", "inaugural_draft_16_clubs.txt", 2, 4, false, 21},
        {"24 clubs with a Triple-A level", "inaugural_draft_24_clubs_triple_a.txt", 2, 6, true, 22},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        create_new_game();
        DATABASE* game = creation_database;
        game->world->settings.auto_save_frequency = 0;
        // The seed is set before the leagues are built because clubs and players come from the
        // same random sequence as the picks; seeding later would leave the pool itself to chance.
        duva_srand(c.seed);
        NEW_GAME_COUNTS counts;
        // Slot 0 holds the sub-leagues and slots 1 and 2 the divisions of each: 2 sub-leagues of 2
        // divisions with 4 teams make the 16 clubs of the first case, and 6 teams make 24.
        counts.counts[0] = 2;
        for (int32_t s = 0; s < 2; ++s) {
            counts.counts[1 + s] = c.divisions;
            for (int32_t d = 0; d < c.divisions; ++d)
                counts.teams(s, d) = c.teams;
        }
        const int32_t top_id = create_fictional_league(game, &counts, 0, 1, 0, nullptr);
        ASSERT_GT(top_id, 0);
        if (c.triple_a) {
            ASSERT_GT(create_fictional_league(game, &counts, top_id, 2, 0, nullptr), 0);
        }
        game->add_human_manager(new HUMAN_MANAGER());
        // A start that never writes the reason shows as "unset", while a null reason is told as a
        // failed step.
        const char* refusal = "unset";
        ASSERT_TRUE(start_new_game(nullptr, 0, &refusal)) << (refusal ? refusal : "a step failed");
        LEAGUE* top = current_database->get_league(top_id);
        ASSERT_NE(top, nullptr);
        ASSERT_NE(top->inaugural_draft, nullptr);
        top->inaugural_draft->run_draft_to_end();
        ASSERT_TRUE(top->inaugural_draft->finished);
        const std::string picks = pick_list(*current_database, top_id);
        // Checked before the file is touched, so an update run cannot record an empty list.
        ASSERT_FALSE(picks.empty());

        const fs::path file = recorded(c.file);
        const char* update = std::getenv("DUVA_UPDATE_GOLDEN");
        if (update && std::string(update) == "1") {
            std::ofstream(file) << picks;
        } else {
            std::ifstream in(file);
            ASSERT_TRUE(in) << "no recorded pick list " << file;
            const std::string want((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // The whole texts are compared as a bool, so a failure prints a byte offset, not two
            // long lists. Both ranges are bounded, so a list that merely ends early gives its own
            // length as the offset.
            EXPECT_TRUE(picks == want) << "the picks differ from " << file << " (first difference at byte "
                                       << std::distance(picks.begin(), std::mismatch(picks.begin(), picks.end(),
                                                                                     want.begin(), want.end())
                                                                           .first)
                                       << ")";
        }
        current_database->close_database();
        delete current_database;
        current_database = nullptr;
    }
}

}  // namespace
