/*
 * Runs the yearly steps of a historical league against a small test world and checks the players,
 * settings and messages they leave behind. Observer callbacks record the names of the services
 * reached, and a replacement message box handler records the texts, so a test can tell which
 * importer or branch ran. Both records are file-wide and are emptied after each test; a test that
 * runs a step twice clears the calls itself in between. Import files are written into the test
 * folder as needed, and their absence is what drives the fallback paths.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/historical/historical_importer.h"
#include "model/historical/historical_test_world.h"
#include "model/player/stat_records.h"
#include "model/transactions/draft.h"
#include "model/world/association.h"
#include "model/world/step_observer.h"
#include "platform/message_boxes.h"

namespace {

// The season just played. The steps prepare the one after it, so the expectations below are mostly
// written as SEASON + 1 or later.
constexpr int16_t SEASON = 1962;

// Kept at file scope because the observers are plain functions and have no fixture object to write
// to.
std::vector<std::pair<std::string, int32_t>> calls;
std::vector<std::pair<std::string, std::string>> boxes;

// The third argument, a count, is dropped; the tests check just the service name and the id.
void observe_step(const char* service, int32_t id, int32_t)
{
    calls.emplace_back(service, id);
}

// Takes the place of the real box, so a test neither waits for a user nor loses the text. It
// answers 0 at once.
int answer_box(const char* title, const char* text, int, const char*, const char*, int)
{
    boxes.emplace_back(title, text);
    return 0;
}

class HistoricalSteps : public HistoricalTestWorld {
protected:
    // The base class has to run first, since it provides the league and database that are changed
    // here. The same observer goes into both hooks, so called() finds importer calls and world
    // calls in one list.
    void SetUp() override
    {
        HistoricalTestWorld::SetUp();
        league->historical_year = SEASON;
        league->season_year = SEASON;
        database->world->current_date.set_date(11, SEASON, 20);
        league->amateur_draft->league_id = league->league_id;  // the league made its draft
        world_step_observer = observe_step;
        historical_import_observer = observe_step;
        set_game_message_box_handler(answer_box);
    }

    // The hooks are global and are taken out before the world is torn down, so nothing is recorded
    // into the next test.
    void TearDown() override
    {
        world_step_observer = nullptr;
        historical_import_observer = nullptr;
        set_game_message_box_handler(nullptr);
        calls.clear();
        boxes.clear();
        HistoricalTestWorld::TearDown();
    }

    bool called(const char* service) const
    {
        for (const auto& call : calls)
            if (call.first == service)
                return true;
        return false;
    }

    // Sets just the year and the club, which is what the yearly steps look up. Team 0 gives a line
    // that counts as a season played without naming a club.
    static void add_real_line(PLAYER* player, int16_t year, int32_t team_id, bool pitching = false)
    {
        if (pitching) {
            auto* line = new BASIC_PITCHING_STATS;
            line->year = year;
            line->team_id = team_id;
            player->real_pitching_lines.add(line);
        } else {
            auto* line = new BASIC_BATTING_STATS;
            line->year = year;
            line->team_id = team_id;
            player->real_batting_lines.add(line);
        }
    }

    // Clubs of the league's one division.
    void add_teams(int count)
    {
        // The sub-league and its division are made on the first call only; later calls add clubs
        // to the same division.
        if (league->sub_leagues.count == 0) {
            auto* sub_league = new SUB_LEAGUE();
            sub_league->divisions.add(new DIVISION());
            league->sub_leagues.add(sub_league);
        }
        auto* sub_league = static_cast<SUB_LEAGUE*>(league->sub_leagues.get(0));
        for (int i = 0; i < count; ++i)
            sub_league->get_division(0)->add_team_id(add_team()->team_id);
    }

    PLAYER* eligible_player()
    {
        PLAYER* player = add_player();
        player->draft_eligible = 1;
        return player;
    }

    // Deleted players stay in the database's list with their flag set, so the size of the list
    // would not do as a count.
    int32_t count_players() const
    {
        int32_t n = 0;
        for (int32_t i = 0; i < database->players.count; ++i) {
            const auto* player = static_cast<const PLAYER*>(database->players.get(i));
            n += player && !player->deleted ? 1 : 0;
        }
        return n;
    }
};

// Both sources are present at first, so the container has to win. It is then removed to leave
// Master.csv, and last the path is changed to a folder that does not exist.
TEST_F(HistoricalSteps, TheYearlyUpdateUsesTheContainerOverTheCommaSeparatedFiles)
{
    // Being able to open the file is enough for the container to be chosen; the test looks at
    // which importer was called, not at what it read.
    write_file("historical_database.hvx", std::string(4, '\0'));
    write_file("Master.csv", "playerID\n");
    league->ratings_base_neutralized = 1;
    league->pitcher_stamina_base = 2;
    league->random_rookies_all_eras = 1;
    // Both settings start out opposite to what a careless update would leave: hist_all_eras must
    // stay 0 although the league's switch is 1, and hist_complete_history must drop from 1 to 0.
    database->historical_import.hist_all_eras = 0;
    database->historical_import.hist_complete_history = 1;
    league->open_historical_database();
    EXPECT_TRUE(called("DB_HISTORICAL_IMPORTER::load_database"));
    EXPECT_FALSE(called("HISTORICAL_IMPORTER::load_league_tables"));
    const HISTORICAL_IMPORT_SETTINGS& settings = database->historical_import;
    EXPECT_EQ(settings.hist_year, SEASON + 1);
    EXPECT_EQ(settings.hist_league_id, league->league_id);
    EXPECT_EQ(settings.hist_potential_basis, 2);
    EXPECT_EQ(settings.hist_complete_history, 0);
    EXPECT_EQ(settings.hist_keep_season_stats, 0);
    EXPECT_EQ(settings.hist_neutralized, 1);
    EXPECT_EQ(settings.hist_stamina_basis, 2);
    EXPECT_EQ(settings.hist_all_eras, 0);  // not the yearly update's
    EXPECT_EQ((std::vector<int32_t>{settings.hist_adjust_hitters_ab, settings.hist_weaken_hitters_ab,
                                    settings.hist_adjust_pitchers_ip, settings.hist_weaken_pitchers_ip}),
              (std::vector<int32_t>{250, 50, 30, 10}));

    std::filesystem::remove(folder + "/historical_database.hvx");
    calls.clear();
    league->open_historical_database();
    EXPECT_TRUE(called("HISTORICAL_IMPORTER::load_league_tables"));
    EXPECT_FALSE(called("DB_HISTORICAL_IMPORTER::load_database"));

    // A path that names no folder is read by neither importer.
    league->historical_import_path.set((folder + "/missing").c_str());
    // Without this the importer call recorded by the run before would still be found and the
    // expectations below would fail.
    calls.clear();
    league->open_historical_database();
    EXPECT_FALSE(called("HISTORICAL_IMPORTER::load_league_tables"));
    EXPECT_FALSE(called("DB_HISTORICAL_IMPORTER::load_database"));
}

// No import file is written, so the update fails and the players' own lines decide. With 1963 as
// the coming season, a line for 1963 brings a player back, while lines for 1962 and 1964 leave him
// retired.
TEST_F(HistoricalSteps, AFailedUpdateBringsBackTheRetiredWhoseLinesShowAClubNextSeason)
{
    TEAM* club = add_team();
    PLAYER* returns = add_player();
    returns->retired = 1;
    add_real_line(returns, SEASON, club->team_id);
    add_real_line(returns, SEASON + 1, club->team_id, true);  // pitching lines count too
    PLAYER* stays = add_player();
    stays->retired = 1;
    add_real_line(stays, SEASON, club->team_id);
    add_real_line(stays, SEASON + 2, club->team_id);
    PLAYER* unknown_club = add_player();
    unknown_club->retired = 1;
    // No club has the id 99, so the line is for the right year but leads to no roster.
    add_real_line(unknown_club, SEASON + 1, 99);

    league->open_historical_database();
    EXPECT_EQ(returns->retired, 0);
    EXPECT_EQ(returns->team_id, club->team_id);
    EXPECT_EQ(club->rosters[ROSTER_ALL][0], returns->id);
    // One entry shows both that the returning player was listed and that he was not listed twice.
    EXPECT_EQ(database->active_players.count, 1);
    EXPECT_EQ(stays->retired, 1);
    EXPECT_EQ(unknown_club->retired, 1);
    EXPECT_EQ(unknown_club->team_id, 0);
}

// 13 clubs times 10 rounds make 130 places. 30 eligible players leave 100 to create; 140 leave
// -10, which must create none, yet the scouts still run.
TEST_F(HistoricalSteps, RandomProspectsFillTheRoundsLessThoseAlreadyEligible)
{
    league->rules_historical_import_rookies = 0;
    league->draft_generate_rounds = 10;
    add_teams(13);
    struct CASE {
        int eligible;
        int made;
    } cases[] = {{30, 100}, {140, 0}};
    for (const CASE& c : cases) {
        for (int i = 0; i < c.eligible; ++i)
            eligible_player();
        const int32_t before = count_players();
        league->create_historical_draft_pool();
        EXPECT_EQ(count_players() - before, c.made) << c.eligible;
        EXPECT_TRUE(called("WORLD::scout_players"));
        calls.clear();
        // Clears the field for the next case: deleted players count neither as eligible nor in
        // count_players.
        for (int32_t i = 0; i < database->players.count; ++i)
            static_cast<PLAYER*>(database->players.get(i))->deleted = 1;
    }

    // A draft the association shares counts its clubs and its rounds.
    auto* association = new ASSOCIATION;
    database->world->associations.add(association);
    // The id is also the one-based position in the world's list, so the first association added
    // must be 1.
    association->association_id = 1;
    association->add_league(league->league_id);
    association->shared_amateur_draft = 1;
    association->generate_draft_rounds = 3;
    // missing_prospects wants an association on the draft as well as on the league. The number is
    // then 13 clubs times 3 rounds, 39, instead of the league's own 130.
    league->amateur_draft->association_id = 1;
    league->create_historical_draft_pool();
    EXPECT_EQ(count_players(), 13 * 3);
}

// The second league feeds the first. With no additional players wanted the step stops before
// scouting; with the switch on, 4 clubs times 10 rounds give 40 prospects.
TEST_F(HistoricalSteps, AFedLeagueOfFeederPlayersOnlyMakesNoProspects)
{
    league->rules_historical_import_rookies = 0;
    league->draft_generate_rounds = 10;
    add_teams(4);
    LEAGUE* college = add_league(2);
    college->feeding_league_id = static_cast<int16_t>(league->league_id);
    league->draft_additional_players = 0;
    league->create_historical_draft_pool();
    EXPECT_EQ(count_players(), 0);
    EXPECT_FALSE(called("WORLD::scout_players"));

    // With additional players it makes the rounds' worth.
    league->draft_additional_players = 1;
    league->create_historical_draft_pool();
    EXPECT_EQ(count_players(), 40);
}

// Two failures that must not be confused. Without any file the box appears and no player is made;
// with a file that opens but does not load there is no further box, and 4 times 10 random
// prospects are made.
TEST_F(HistoricalSteps, WithoutDatabaseFilesOnlyTheAttentionBoxIsShown)
{
    league->rules_historical_import_rookies = 1;
    league->draft_generate_rounds = 10;
    add_teams(4);
    league->create_historical_draft_pool();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, "Attention");
    EXPECT_EQ(boxes[0].second,
              "Could not find historical database files! Please check your database path in the league options! "
              "Amateur draft pool will be imported on draft day if settings are corrected.");
    EXPECT_EQ(count_players(), 0);

    // A file that cannot be loaded gives random prospects instead.
    write_file("Master.csv", "playerID\n");
    league->random_rookies_all_eras = 1;
    league->create_historical_draft_pool();
    EXPECT_TRUE(called("HISTORICAL_IMPORTER::load_database"));
    EXPECT_FALSE(called("HISTORICAL_IMPORTER::import_players"));
    // The draft pool import does take over the league's all-eras switch, unlike the yearly update.
    EXPECT_EQ(database->historical_import.hist_all_eras, 1);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(count_players(), 40);
}

// A league with no real seasons behind it draws its pool even when its
// switch was left on: there are no files it could ever be pointed at.
TEST_F(HistoricalSteps, ALeagueThatIsNotHistoricalDrawsItsPoolWhateverItsSwitch)
{
    // The import switch stays on, so this flag alone must keep the league away from the importers.
    // No file exists either, and an attempted import would show up as a box.
    league->historical_league = 0;
    league->rules_historical_import_rookies = 1;
    league->draft_generate_rounds = 10;
    add_teams(4);
    league->create_historical_draft_pool();
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(called("HISTORICAL_IMPORTER::load_database"));
    EXPECT_EQ(count_players(), 40);
}

// The league has no clubs, so no prospects are needed and the three players are the whole pool.
// Age 19 should get college and a history, age 23 college alone.
TEST_F(HistoricalSteps, TheCleanUpSendsUnsignedPicksToCollegeAndClearsFictionalRosterStatus)
{
    league->rules_historical_import_rookies = 0;
    PLAYER* pick = eligible_player();
    pick->failed_draft_signing = 1;
    pick->age = 19;
    PLAYER* old_pick = eligible_player();
    old_pick->failed_draft_signing = 1;
    old_pick->age = 23;
    PLAYER* real = eligible_player();
    // A real id is what exempts a player from the clearing; he gets the same starting values as
    // the others, so any difference at the end comes from the id.
    real->historical_id.set("realpl01");
    for (PLAYER* p : {pick, old_pick, real}) {
        p->roster_uniform_number = 12;
        p->mlb_service_days = 40;
        p->trade_status = 2;
        p->option_used_this_year = 1;
    }
    league->create_historical_draft_pool();
    EXPECT_EQ(pick->college, 1);
    EXPECT_EQ(old_pick->college, 1);
    std::vector<int32_t> histories;
    for (const auto& call : calls)
        if (call.first == "create_amateur_history")
            histories.push_back(call.second);
    // Comparing the whole list of ids also proves that no history was made for the older pick.
    EXPECT_EQ(histories, std::vector<int32_t>{pick->id});
    for (PLAYER* p : {pick, old_pick}) {
        EXPECT_EQ(p->roster_uniform_number, 0);
        EXPECT_EQ(p->mlb_service_days, 0);
        EXPECT_EQ(p->trade_status, 0);
        EXPECT_EQ(p->option_used_this_year, 0);
    }
    EXPECT_EQ(real->roster_uniform_number, 12);
    EXPECT_EQ(real->mlb_service_days, 40);
}

// The coming season y is 1963. The leagues form a chain of three, so the test also fixes how far
// down the step reaches: the direct child is included, the grandchild is not.
TEST_F(HistoricalSteps, PlayersAbsentFromTheComingSeasonButBackLaterMissIt)
{
    const int16_t y = SEASON + 1;
    LEAGUE* minor = add_league(2);
    minor->parent_league_id = league->league_id;
    LEAGUE* rookie = add_league(3);
    rookie->parent_league_id = minor->league_id;

    auto player_with = [&](int32_t league_id, std::vector<int16_t> years) {
        PLAYER* player = add_player();
        player->league_id = league_id;
        for (int16_t year : years)
            add_real_line(player, year, 0);
        return player;
    };
    // Lines for 1962 and 1965 leave out 1963 but show a later return, which is the one pattern
    // that counts as a missed season.
    PLAYER* gap = player_with(1, {static_cast<int16_t>(y - 1), static_cast<int16_t>(y + 2)});
    PLAYER* finished = player_with(1, {static_cast<int16_t>(y - 1)});
    PLAYER* playing = player_with(1, {y, static_cast<int16_t>(y + 1)});
    PLAYER* child = player_with(2, {static_cast<int16_t>(y + 1)});
    PLAYER* grandchild = player_with(3, {static_cast<int16_t>(y + 1)});
    // Leftovers of an earlier injury, so that the zeros expected below can come only from the step
    // itself.
    gap->injury_id = 7;
    gap->injury_dtd_injury = 1;
    gap->injury_setbacks = 2;

    league->mark_missed_seasons();
    EXPECT_EQ(gap->injury_is_injured, 1);
    EXPECT_EQ(gap->injury_left, 365);
    EXPECT_EQ(gap->injury_id, 0);
    EXPECT_EQ(gap->injury_dtd_injury, 0);
    EXPECT_EQ(gap->injury_setbacks, 0);
    EXPECT_STREQ(gap->injury_text.c_str(), "Missed Season IRL");
    EXPECT_TRUE(gap->injury_date.equals(database->world->current_date));
    // The [G] in front comes from the general history kind passed with the line.
    EXPECT_EQ(lines(TXT_PLAYER_HISTORY, gap->id),
              std::vector<std::string>{"[G]Misses upcoming season according to history."});
    EXPECT_EQ(finished->injury_is_injured, 0);
    EXPECT_EQ(playing->injury_is_injured, 0);
    EXPECT_EQ(child->injury_is_injured, 1);
    EXPECT_EQ(grandchild->injury_is_injured, 0);
}

}  // namespace
