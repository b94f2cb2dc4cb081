// The names of a generated league spread as a real league's do: no last name
// is borne by more than a few in a thousand of its people, and no club holds
// two people of one full name.

#include "model/newgame/generated_season_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/new_game.h"
#include "model/newgame/new_game_options.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"

namespace {

// The base's SetUp copies the installed tables and names into the home and seeds the generator
// with 130, so the test body starts straight at composing the league.
class GeneratedNames : public new_game_test::GeneratedSeasonHome {};

TEST_F(GeneratedNames, ThirtyClubsShareNoFullNameAndFewLastNames)
{
    create_new_game();
    DATABASE* game = creation_database;
    game->world->settings.auto_save_frequency = 0;
    // Slot 0 holds the number of sub-leagues and slot 1 + s the divisions of sub-league s: 2 x 3 x
    // 5 gives the 30 clubs.
    NEW_GAME_COUNTS counts;
    counts.counts[0] = 2;
    for (int32_t s = 0; s < 2; ++s) {
        counts.counts[1 + s] = 3;
        for (int32_t d = 0; d < 3; ++d)
            counts.teams(s, d) = 5;
    }
    // start_fantasy_draft stays as created, where create_and_start sets it to 0: the inaugural
    // draft asserted below has to exist, since it fills the clubs.
    const int32_t top_id = create_fictional_league(game, &counts, 0, 1, 0, nullptr);
    ASSERT_GT(top_id, 0);
    game->add_human_manager(new HUMAN_MANAGER());
    const char* refusal = "unset";
    ASSERT_TRUE(start_new_game(nullptr, 0, &refusal)) << (refusal ? refusal : "a step failed");
    LEAGUE* top = current_database->get_league(top_id);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top->inaugural_draft, nullptr);
    top->inaugural_draft->run_draft_to_end();

    std::map<std::string, int32_t> last_names;
    // A multiset keeps a repeated full name, which a plain set would fold into one and so hide.
    std::map<int32_t, std::multiset<std::string>> club_people;
    int32_t people = 0;
    auto count = [&](const PERSON& person) {
        if (person.deleted)
            return;
        ++people;
        ++last_names[person.get_last_name().c_str()];
        // Someone without a club still counts towards the last-name share, but belongs to no
        // club's list.
        if (person.team_id != 0)
            club_people[person.team_id].insert(person.get_full_name(false).c_str());
    };
    for (int32_t i = 0; i < current_database->players.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(current_database->players.get(i)))
            count(*player);
    for (int32_t i = 0; i < current_database->coaches.count; ++i)
        if (const auto* coach = static_cast<const COACH*>(current_database->coaches.get(i)))
            count(*coach);
    // Guards the share below against a tiny league: with 100 people the limit would allow not even
    // one bearer.
    ASSERT_GT(people, 1000);

    std::string most_common;
    int32_t most = 0;
    for (const auto& [name, bearers] : last_names)
        if (bearers > most) {
            most = bearers;
            most_common = name;
        }
    // Five in a thousand, kept in whole numbers: of 1200 people, 6 bearers pass (6000 <= 6000) and
    // 7 fail.
    EXPECT_LE(most * 1000, people * 5) << most_common << " is borne by " << most << " of " << people;

    int32_t clubs = 0;
    for (const auto& [team_id, names] : club_people) {
        const TEAM* team = current_database->get_team(team_id);
        if (!team || team->allstar_team)
            continue;
        ++clubs;
        for (const std::string& name : names)
            EXPECT_EQ(names.count(name), 1u) << team->name.c_str() << " holds two people called " << name;
    }
    // Clubs enter the map only through their people, so this fails if a club stayed empty and went
    // unchecked above.
    EXPECT_GE(clubs, 30);
    current_database->close_database();
    delete current_database;
    current_database = nullptr;
}

}  // namespace
