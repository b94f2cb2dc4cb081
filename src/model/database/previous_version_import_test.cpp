// A league of the previous program version brought up to this one: which
// world.dat may be imported, and the conversion of a small world in memory,
// step by step.

#include "model/database/previous_version_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/exchange/dat_file_header.h"
#include "model/league/league_event.h"
#include "model/staff/scouting_report.h"
#include "model/team/team_player_roles.h"
#include "model/team/team_test_world.h"
#include "model/world/geography.h"
#include "platform/data_file.h"

namespace {

namespace fs = std::filesystem;

// Fixture for the tests on a world in memory. It adds to TeamTestWorld an open game with a fixed
// date, so each year expected below can be worked out by hand.
class PreviousVersionImport : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        database->is_open = 1;
        // The arguments are month, year and day, so this is 15 March 2013. It lies before 1 July,
        // which is why the signing period is expected in 2013 until a test moves the date.
        database->world->current_date.set_date(3, 2013, 15);
    }
    void TearDown() override
    {
        database->is_open = 0;
        TeamTestWorld::TearDown();
    }

    std::vector<const LEAGUE_EVENT*> events_of(int32_t league_id) const
    {
        std::vector<const LEAGUE_EVENT*> found;
        for (int32_t i = 0; i < database->world->league_events.count; ++i)
            if (auto* event = static_cast<const LEAGUE_EVENT*>(database->world->league_events.get(i));
                event && event->league_id == league_id)
                found.push_back(event);
        return found;
    }
};

// A world.dat whose header carries that program version, as the previous
// version wrote it: our header with its first word changed.
void write_world_of_version(const fs::path& folder_path, int32_t version)
{
    FOLDER folder;
    // An ASSERT in a helper ends only the helper: after a failure here the calling test records it
    // and runs on.
    ASSERT_TRUE(folder.set_path_if_exists(folder_path.c_str()));
    DATA_FILE* file = open_data_file(&folder, "world.dat", DATA_FILE_WRITE, 0);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(write_dat_file_header(file, "world.dat", 71, 1, nullptr));
    close_data_file(&file);
    // Opening for both in and out keeps the existing bytes; out alone would cut the file to
    // nothing and leave only the patched version.
    std::fstream bytes(folder_path / "world.dat", std::ios::in | std::ios::out | std::ios::binary);
    // The version sits behind the first four bytes, which stay as write_dat_file_header wrote
    // them. It is written in the machine's own byte order.
    bytes.seekp(4);
    bytes.write(reinterpret_cast<const char*>(&version), sizeof version);
}

TEST(PreviousVersionWorldFile, OnlyAWorldOfTheVersionBeforeIsImported)
{
    const fs::path folder = make_scratch_test_folder("import_gate");
    ASSERT_FALSE(folder.empty());
    FOLDER league_folder;
    ASSERT_TRUE(league_folder.set_path_if_exists(folder.c_str()));
    int32_t version = 0;
    EXPECT_FALSE(world_file_is_importable(&league_folder, &version));  // no world.dat
    EXPECT_EQ(version, -1);
    for (const int32_t written : {12, 13, 14}) {
        write_world_of_version(folder, written);
        EXPECT_EQ(world_file_is_importable(&league_folder, &version), written == 13) << written;
        // The version is reported for a refused file as well: 12 and 14 are handed back though
        // only 13 may be imported.
        EXPECT_EQ(version, written);
    }
    EXPECT_FALSE(world_file_is_importable(nullptr, &version));
    fs::remove_all(folder);
}

// The international share becomes what major, minor and amateur leave of 100, whatever it held
// before: 30 + 20 + 10 leaves 40, and the old 5 is lost. When nothing is left, minor and amateur
// give up 5 each and international gets 10, so 50/30/20 becomes 50/25/15 with 10. The major share
// is expected unchanged in each case.
TEST_F(PreviousVersionImport, AClubsInternationalScoutingTakesWhatTheOtherSharesLeave)
{
    const struct {
        int32_t major, minor, amateur, international, budget;
        bool allstar, affiliate;
        int32_t want_minor, want_amateur, want_international;
    } cases[] = {
        {40, 30, 20, 0, 500000, false, false, 30, 20, 10},  // what is left is 10
        {30, 20, 10, 5, 500000, false, false, 20, 10, 40},
        {50, 30, 20, 0, 500000, false, false, 25, 15, 10},  // nothing left
        {60, 30, 20, 7, 500000, false, false, 25, 15, 10},  // more than the whole
        {50, 3, 47, 0, 500000, false, false, 0, 42, 10},    // never below 0
        {50, 30, 20, 0, 0, false, false, 30, 20, 0},        // no scouting budget
        {50, 30, 20, 0, 500000, true, false, 30, 20, 0},    // all-star team
        {50, 30, 20, 0, 500000, false, true, 30, 20, 0},    // affiliate
    };
    for (const auto& c : cases) {
        TEAM* team = add_team();
        team->finances.scouting_major = c.major;
        team->finances.scouting_minor = c.minor;
        team->finances.scouting_amateur = c.amateur;
        team->finances.scouting_international = c.international;
        team->finances.scouting_budget = c.budget;
        team->allstar_team = c.allstar;
        team->parent_team_id = c.affiliate ? 1 : 0;
        convert_team_scouting_shares(*team);
        EXPECT_EQ(team->finances.scouting_major, c.major) << c.major << "/" << c.minor << "/" << c.amateur;
        EXPECT_EQ(team->finances.scouting_minor, c.want_minor) << c.major << "/" << c.minor << "/" << c.amateur;
        EXPECT_EQ(team->finances.scouting_amateur, c.want_amateur) << c.major << "/" << c.minor << "/" << c.amateur;
        EXPECT_EQ(team->finances.scouting_international, c.want_international)
            << c.major << "/" << c.minor << "/" << c.amateur;
    }
}

// The pitching slot decides role and rank: slots 8 and 11 give middle relief, 12 and 13 setup, 16
// and 17 closer. The man pitchers[i] stands in slots[i], so index 4 of the expected table is the
// man in slot 12.
TEST_F(PreviousVersionImport, TheBullpenListsBecomeRolesWithTheirRanks)
{
    TEAM* team = add_team();
    std::vector<PLAYER*> pitchers;
    for (int i = 0; i < 8; ++i) {
        pitchers.push_back(add_player(1));
        // usage_option yields a reference. Each pitcher starts with 1, so a 2 found later must
        // have been written by the conversion.
        usage_option(pitchers.back()) = 1;
    }
    const int32_t slots[] = {8, 9, 10, 11, 12, 13, 16, 17};
    for (int i = 0; i < 8; ++i)
        team->pitching_slots[slots[i]] = pitchers[size_t(i)]->id;
    // An empty slot and an id beyond the player list are passed over.
    team->pitching_slots[9] = 0;
    // With these two slots void, pitchers 1 and 2 stand in no list and must keep role 0 and usage
    // 1.
    team->pitching_slots[10] = database->players.count + 5;
    auto* report = new SCOUTING_REPORT;
    team->scouting_reports.add(report);

    convert_team_scouting_and_bullpen(*database);
    EXPECT_EQ(team->scouting_reports.count, 0);
    const struct {
        int index;
        int16_t role, rank;
    } expected[] = {
        {0, STAFF_ROLE_MIDDLE, 1}, {1, 0, 1}, {2, 0, 1}, {3, STAFF_ROLE_MIDDLE, 1},  // middle relief keeps its usage
        {4, STAFF_ROLE_SETUP, 2},  {5, STAFF_ROLE_SETUP, 1},                          // the second setup man ranks 1
        {6, STAFF_ROLE_CLOSER, 2}, {7, STAFF_ROLE_CLOSER, 2},                         // both closers rank 2
    };
    for (const auto& e : expected) {
        EXPECT_EQ(primary_role(pitchers[size_t(e.index)]), e.role) << e.index;
        EXPECT_EQ(usage_option(pitchers[size_t(e.index)]), e.rank) << e.index;
    }

    // An all-star team's lists and a deleted team's lists are left alone;
    // both lose their reports.
    for (const bool allstar : {true, false}) {
        // The first round makes an all-star team that is not deleted, the second a deleted team
        // that is not all-star, so each condition is tried alone.
        TEAM* other = add_team();
        other->allstar_team = allstar;
        other->deleted = !allstar;
        PLAYER* closer = add_player(1);
        other->pitching_slots[16] = closer->id;
        other->scouting_reports.add(new SCOUTING_REPORT);
        convert_team_scouting_and_bullpen(*database);
        EXPECT_EQ(primary_role(closer), 0) << allstar;
        EXPECT_EQ(other->scouting_reports.count, 0) << allstar;
    }
}

// The jersey decides the cap. With jersey template -1 the cap goes to -1 too, although it held 4;
// with jersey template 3 a cap of -1 goes to 1. The deleted team is expected to end with cap 1 as
// well.
TEST_F(PreviousVersionImport, TheFirstCapFollowsTheFirstJersey)
{
    TEAM* own_file = add_team();
    own_file->home_jersey_template = -1;
    own_file->home_cap_template = 4;
    TEAM* template_jersey = add_team();
    template_jersey->home_jersey_template = 3;
    template_jersey->home_cap_template = -1;
    TEAM* gone = add_team();
    gone->deleted = 1;
    gone->home_jersey_template = 2;
    set_first_caps_and_count_teams(*database);
    EXPECT_EQ(own_file->home_cap_template, -1);
    EXPECT_EQ(template_jersey->home_cap_template, 1);
    EXPECT_EQ(gone->home_cap_template, 1);
}

TEST_F(PreviousVersionImport, PlayersHiddenGoAndRuleFivePicksKnowWhereTheyReturn)
{
    PLAYER* hidden = add_player();
    hidden->hidden = 1;
    // Looks like a Rule 5 pick with a former organisation of 7, but is deleted; the expected 0
    // shows that no return team is noted for him.
    PLAYER* already_deleted = add_player();
    already_deleted->deleted = 1;
    already_deleted->must_be_active = 1;
    already_deleted->last_organization_id = 7;

    // A return team is expected only when the player must be active, is neither retired nor a free
    // agent, and his last organisation differs from the present one: 3 now and 5 before gives 5,
    // while 3 and 3 gives 0.
    const struct {
        bool retired, free_agent, must_be_active;
        int32_t organization, last_organization;
        int32_t want;
    } cases[] = {
        {false, false, true, 3, 5, 5},   // a Rule 5 pick of another organisation
        {false, false, true, 3, 3, 0},   // his own organisation's
        {false, false, false, 3, 5, 0},  // no Rule 5 pick
        {true, false, true, 3, 5, 0},    // retired
        {false, true, true, 3, 5, 0},    // a free agent
    };
    std::vector<PLAYER*> players;
    for (const auto& c : cases) {
        PLAYER* player = add_player();
        player->retired = c.retired;
        player->free_agent = c.free_agent;
        player->must_be_active = c.must_be_active;
        player->organization_id = c.organization;
        player->last_organization_id = c.last_organization;
        players.push_back(player);
    }
    convert_players(*database);
    EXPECT_TRUE(hidden->deleted);
    EXPECT_EQ(already_deleted->rule_5_original_team_id, 0);
    for (size_t i = 0; i < players.size(); ++i)
        EXPECT_EQ(players[i]->rule_5_original_team_id, cases[i].want) << i;
}

// Floors by position number: 2 needs 41 in both catcher ratings, 5 needs 81 in infield arm, 6
// needs 81 in infield range and 9 needs 61 in outfield arm; 4 has none. A position counts when it
// is the player's own or when his experience there is above 150.
TEST_F(PreviousVersionImport, FieldersGetTheLeastRatingsOfTheirPositions)
{
    const struct {
        int position;
        int experienced_at;  // a position he has played above 150, 0 none
        FIELDING_RATINGS want;
    } cases[] = {
        //                 range arm  dp  of_r of_a c_arm c_ab  if_e of_e
        {2, 0, FIELDING_RATINGS{10, 10, 10, 10, 10, 41, 41, 10, 10}},
        {5, 0, FIELDING_RATINGS{10, 81, 10, 10, 10, 10, 10, 10, 10}},
        {6, 0, FIELDING_RATINGS{81, 10, 10, 10, 10, 10, 10, 10, 10}},
        {9, 0, FIELDING_RATINGS{10, 10, 10, 10, 61, 10, 10, 10, 10}},
        {4, 0, FIELDING_RATINGS{10, 10, 10, 10, 10, 10, 10, 10, 10}},
        {3, 2, FIELDING_RATINGS{10, 10, 10, 10, 10, 41, 41, 10, 10}},  // a first baseman who catches
        {7, 6, FIELDING_RATINGS{81, 10, 10, 10, 10, 10, 10, 10, 10}},
    };
    for (const auto& c : cases) {
        PLAYER* player = add_player(c.position);
        player->internal_fielding_ratings = FIELDING_RATINGS{10, 10, 10, 10, 10, 10, 10, 10, 10};
        if (c.experienced_at)
            player->fielding_experience[c.experienced_at] = 151;
        // 150 is not yet playing the position.
        player->fielding_experience[9] = c.position == 9 ? 0 : 150;
        // The 150 set at position 9 just above must not bring in the outfield arm floor: the
        // rating stays 10, not 61. The right fielder himself has 0 there, so his floor comes from
        // his position alone.
        raise_fielding_floors(*player);
        const FIELDING_RATINGS& got = player->internal_fielding_ratings;
        EXPECT_EQ(got.infield_range, c.want.infield_range) << c.position;
        EXPECT_EQ(got.infield_arm, c.want.infield_arm) << c.position;
        EXPECT_EQ(got.outfield_arm, c.want.outfield_arm) << c.position;
        EXPECT_EQ(got.catcher_arm, c.want.catcher_arm) << c.position;
        EXPECT_EQ(got.catcher_ability, c.want.catcher_ability) << c.position;
    }
    // A rating above its floor stays; a retired player is not touched.
    PLAYER* good = add_player(6);
    good->internal_fielding_ratings.infield_range = 95;
    PLAYER* retired = add_player(6);
    retired->retired = 1;
    // The retired shortstop is tested through convert_players, not raise_fielding_floors. His
    // infield range stays 0, where an active one would be raised to 81.
    convert_players(*database);
    EXPECT_EQ(good->internal_fielding_ratings.infield_range, 95);
    EXPECT_EQ(retired->internal_fielding_ratings.infield_range, 0);
}

TEST_F(PreviousVersionImport, TheNationsPoolsAreDeletedAndEmptied)
{
    auto* nation = new NATION;
    database->world->nations.add(nation);
    PLAYER* pooled = add_player();
    PLAYER* kept = add_player();
    // Besides one real player the pool holds the id 0 and an id past the end of the player list;
    // the call has to step over both and still clear the pool.
    nation->player_ids = {pooled->id, 0, database->players.count + 3};
    delete_nation_player_pools(*database);
    EXPECT_TRUE(pooled->deleted);
    EXPECT_FALSE(kept->deleted);
    EXPECT_TRUE(nation->player_ids.empty());
}

// A historical league gets no international free agency in season 2011; in 2012 its levels go to 2
// with a minor league below it and to 1 without. A foreigner share of 0 switches everything off,
// while -1 in a league that is not historical keeps the levels at 3 and still adds the event.
TEST_F(PreviousVersionImport, ATopLeagueGetsInternationalFreeAgencyByItsSeasonAndForeigners)
{
    const struct {
        const char* name;
        bool historical;
        int32_t season;
        int16_t foreigners;
        bool minors;
        int32_t want_level;  // the amateur, discoveries and independent levels
        int32_t want_established;
        bool event;
    } cases[] = {
        {"historical 2011", true, 2011, 30, true, 0, 0, false},
        {"historical 2012 with minors", true, 2012, 30, true, 2, 3, true},
        {"historical 2012 without minors", true, 2012, 30, false, 1, 3, true},
        {"no foreigners", false, 2013, 0, true, 0, 0, false},
        {"foreigners left alone", false, 2013, -1, true, 3, 3, true},
    };
    int32_t id = 10;
    for (const auto& c : cases) {
        LEAGUE* top = add_league(++id);
        top->historical_league = c.historical;
        top->season_year = c.season;
        top->foreigner_percentage = c.foreigners;
        top->intl_amateur_fa_amount = top->intl_discoveries_amount = top->intl_established_fa_amount = 3;
        top->independent_fa_amount = 3;
        if (c.minors)
            add_league(id + 100)->parent_league_id = id;
        convert_league(*database, *top);
        EXPECT_EQ(top->intl_amateur_fa_amount, c.want_level) << c.name;
        EXPECT_EQ(top->intl_discoveries_amount, c.want_level) << c.name;
        EXPECT_EQ(top->independent_fa_amount, c.want_level) << c.name;
        EXPECT_EQ(top->intl_established_fa_amount, c.want_established) << c.name;
        const std::vector<const LEAGUE_EVENT*> events = events_of(id);
        ASSERT_EQ(events.size(), c.event ? 1u : 0u) << c.name;
        if (c.event) {
            EXPECT_EQ(events[0]->type, LEAGUE_EVENT_INTL_SIGNING_PERIOD);
            EXPECT_STREQ(events[0]->name.c_str(), "International FA Signing Period Begins");
            EXPECT_EQ(events[0]->start_date.day, 1);
            EXPECT_EQ(events[0]->start_date.month, 7);
            EXPECT_EQ(events[0]->start_date.year, 2013);
            EXPECT_EQ(top->intl_fa_reveal_date.year, 2013);
        }
    }

    // After 1 July the period opens in the next year; a league fed by
    // another keeps its settings.
    database->world->current_date.set_date(7, 2013, 2);
    // On 2 July 2013 that year's 1 July is already past, so both the event and the reveal date
    // move on to July 2014.
    LEAGUE* late = add_league(++id);
    late->foreigner_percentage = 10;
    convert_league(*database, *late);
    ASSERT_EQ(events_of(id).size(), 1u);
    EXPECT_EQ(events_of(id)[0]->start_date.year, 2014);
    EXPECT_EQ(late->intl_fa_reveal_date.month, 7);
    EXPECT_EQ(late->intl_fa_reveal_date.year, 2014);
    LEAGUE* fed = add_league(++id);
    // With a feeding league set, the conversion has to leave the amount at 3 and add no event.
    fed->feeding_league_id = 1;
    fed->intl_amateur_fa_amount = 3;
    convert_league(*database, *fed);
    EXPECT_EQ(fed->intl_amateur_fa_amount, 3);
    EXPECT_TRUE(events_of(id).empty());
}

TEST_F(PreviousVersionImport, ATopLeaguesMoneyRulesAndPathGrowIntoThisVersion)
{
    // Only the version in the program's folder name moves from 13 to 14; the 13 in hist13 must
    // survive.
    league->historical_import_path.set("/data/duva13/hist13");
    // The odd last digits show that fractions are cut off: 25000003 times 1.25 is 31250003.75 and
    // is stored as 31250003, and 4000001 times 1.5 is 6000001.5 and is stored as 6000001.
    league->rules_average_national_media_contract = 25000003;
    league->average_scouting_budget = 4000001;
    league->slot_bonus_baseline = 1500000;
    league->intl_complex_limit = 120;
    league->foreigner_percentage = 25;
    LEAGUE* minor = add_league(2);
    minor->parent_league_id = 1;
    minor->rules_average_national_media_contract = 100;
    minor->intl_complex_limit = 120;

    convert_leagues(*database);
    EXPECT_STREQ(league->historical_import_path.c_str(), "/data/duva14/hist13");
    EXPECT_EQ(league->rules_average_national_media_contract, 31250003u);
    EXPECT_EQ(league->average_scouting_budget, 6000001u);
    EXPECT_EQ(league->intl_amateur_signing_cap, 3000000);
    EXPECT_EQ(league->intl_complex_limit, 50);
    // Without the built-in origins the share of random origin stays the
    // league's foreigners.
    EXPECT_DOUBLE_EQ(league->origin_default_random, 25.0);
    // A minor league is left as it is.
    EXPECT_EQ(minor->rules_average_national_media_contract, 100u);
    EXPECT_EQ(minor->intl_complex_limit, 120);

    // Huge amounts are held at the largest the fields take.
    league->rules_average_national_media_contract = 0xFFFFFFF0u;
    // The signing cap is twice this baseline. Twice 2000000000 is 4000000000, past the 2147483647
    // a signed 32-bit field can hold, and 1.25 times the media contract set above passes the
    // unsigned limit too.
    league->slot_bonus_baseline = 2000000000;
    convert_league(*database, *league);
    EXPECT_EQ(league->rules_average_national_media_contract, 0xFFFFFFFFu);
    EXPECT_EQ(league->intl_amateur_signing_cap, 2147483647);
}

TEST_F(PreviousVersionImport, TheWholeConversionNeedsALoadedGame)
{
    PLAYER* hidden = add_player();
    hidden->hidden = 1;
    // With is_open at 0 the conversion must refuse before it changes anything. The hidden player
    // shows this: he is deleted only by the second call.
    database->is_open = 0;
    EXPECT_EQ(convert_previous_version_world(*database), PREVIOUS_VERSION_NOT_LOADED);
    EXPECT_FALSE(hidden->deleted);
    EXPECT_FALSE(finish_previous_version_import(*database));
    database->is_open = 1;
    database->away_uniforms_enabled = 0;
    EXPECT_EQ(convert_previous_version_world(*database), PREVIOUS_VERSION_CONVERTED);
    EXPECT_TRUE(hidden->deleted);
    EXPECT_EQ(database->away_uniforms_enabled, 1);
}

}  // namespace
