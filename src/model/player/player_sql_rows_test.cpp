/*
 * Checks the rows a player and his small records put into a table object: column names, kinds and
 * order, derived values, raw texts and refusals. A recording table stores each setter call as a
 * cell, and the tests compare its cells with lists spelled out here. Small builders put those
 * lists together from words, a kind and number ranges. The fixture gives each of its tests a fresh
 * database with one player on a fixed world day and collects the error boxes. The current database
 * and the message box handler are global, so the fixture puts the first back and removes the
 * second afterwards.
 */
#include "model/player/player_sql_rows.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/exchange/sqldb_table.h"
#include "model/league/player_league_leader.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"
#include "model/exchange/sqldb_text_row_test_support.h"

namespace {

// One setter call: the column it named, the kind of setter used and the value as text. The kind is
// what lets a test notice a byte column that has become a short.
struct CELL {
    std::string column, kind, text;
};

// Keeps every cell as the dump's setters would format it. Dates go through
// the table object's own date setter, which writes NULL for an empty date.
class RECORDING_TABLE : public SQLDB_TEXT_SETTERS {
public:
    // A small unsigned value is widened to int on its way into snprintf, and "%hu" prints it
    // unsigned, so 200 stays "200".
    bool set_byte(const char* column, uint8_t value) override { return add(column, "byte", format("%hu", value)); }
    bool set_long(const char* column, int32_t value) override { return add(column, "long", format("%d", value)); }
    // Four decimals are kept, so expected texts need the same number: 0.3456 is compared as
    // "0.3456".
    bool set_double(const char* column, double value) override { return add(column, "double", format("%.4f", value)); }
    // The text is copied into the cell at once, so the pointer need not outlive the call.
    // Formatted dates arrive here as well, which is why the layouts list date columns as text.
    bool set_text(const char* column, const char* text) override { return add(column, "text", text); }
    bool set_short(const char* column, int16_t value) override { return add(column, "short", format("%hd", value)); }
    bool set_ushort(const char* column, uint16_t value) override
    {
        return add(column, "ushort", format("%hu", value));
    }
    // The value is widened with its sign, and "%hd" prints it signed. That is the visible
    // difference from set_byte: the same eight bits read as 200 there and as -56 here.
    bool set_char(const char* column, int8_t value) override { return add(column, "char", format("%hd", value)); }

    // "column kind" of every cell, in order; a date shows as text.
    std::vector<std::string> layout() const
    {
        std::vector<std::string> result;
        for (const CELL& cell : cells)
            result.push_back(cell.column + " " + cell.kind);
        return result;
    }
    // Searches from the front and gives the first match, so a table object used for a second row
    // must have its cells cleared first, or the old value would be found.
    std::string value_of(const std::string& column) const
    {
        for (const CELL& cell : cells)
            if (cell.column == column)
                return cell.text;
        // A word of its own keeps a column that was never set apart from one that was set to an
        // empty text.
        return "missing";
    }

    // Public, so that a test can clear it between two rows written to the same object.
    std::vector<CELL> cells;

private:
    // The pattern has to fit the type of the value, because the compiler cannot check a pattern
    // that arrives as a parameter. The 64 characters are ample for the numbers used here.
    template <typename T>
    static std::string format(const char* pattern, T value)
    {
        char text[64];
        std::snprintf(text, sizeof text, pattern, value);
        return text;
    }
    // Records in call order and keeps repeats, so a column set twice shows up as an extra entry in
    // the layout. It reports success, as a working setter would.
    bool add(const char* column, const char* kind, const std::string& text)
    {
        cells.push_back({column, kind, text});
        return true;
    }
};

// "a b c" with one kind: {"a kind", "b kind", "c kind"}.
std::vector<std::string> columns(const std::string& names, const std::string& kind)
{
    std::vector<std::string> result;
    std::istringstream words(names);
    std::string name;
    while (words >> name)
        result.push_back(name + " " + kind);
    return result;
}

// Puts the parts one after the other as given. The comparison goes entry by entry, so the order of
// the parts is part of what is tested.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> result;
    for (const std::vector<std::string>& part : parts)
        result.insert(result.end(), part.begin(), part.end());
    return result;
}

// Both ends are included: "salary" from 0 to 9 gives ten entries, and "fielding_rating_pos" from 1
// to 9 gives nine.
std::vector<std::string> numbered(const std::string& prefix, int first, int last, const std::string& kind)
{
    std::vector<std::string> result;
    for (int i = first; i <= last; ++i)
        result.push_back(prefix + std::to_string(i) + " " + kind);
    return result;
}

// Three lists are needed because power is a short in the middle of bytes. Folding it into the
// bytes would lose both its kind and its place before babip.
std::vector<std::string> batting_group(const std::string& group)
{
    return join({columns(group + "_contact " + group + "_gap " + group + "_eye " + group + "_strikeouts " + group +
                             "_hp",
                         "byte"),
                 columns(group + "_power", "short"), columns(group + "_babip", "byte")});
}

std::vector<std::string> batting_layout()
{
    return join({batting_group("batting_ratings_overall"), batting_group("batting_ratings_vsr"),
                 batting_group("batting_ratings_vsl"), batting_group("batting_ratings_talent"),
                 columns("batting_ratings_misc_bunt batting_ratings_misc_bunt_for_hit batting_ratings_misc_hitter_type "
                         "batting_ratings_misc_groundball_pct",
                         "byte")});
}

// Collects the names in one long text and splits it at the end, which works because all of them
// are bytes. The space left after the last name of a loop does no harm.
std::vector<std::string> pitching_layout()
{
    std::string names;
    // The group is the outer loop, so the six ratings of one group come together before the next
    // group starts, as in the row.
    for (const char* group : {"overall", "vsr", "vsl", "talent"})
        for (const char* rating : {"stuff", "control", "movement", "balk", "hp", "wild_pitch"})
            names += std::string("pitching_ratings_") + group + "_" + rating + " ";
    // These prefixes already end in an underscore, unlike the group words above, so the pitch name
    // is added to them directly.
    for (const char* block : {"pitching_ratings_pitches_", "pitching_ratings_pitches_talent_"})
        for (const char* pitch : {"fastball", "slider", "curveball", "screwball", "forkball", "changeup", "sinker",
                                  "splitter", "knuckleball", "cutter", "circlechange", "knucklecurve"})
            names += std::string(block) + pitch + " ";
    names += "pitching_ratings_misc_velocity pitching_ratings_misc_stamina pitching_ratings_misc_ground_fly "
             "pitching_ratings_misc_hold";
    return columns(names, "byte");
}

// Kept as plain text because the rows of table types 3 and 8 both use it, each through columns().
// The space at the end of the first two lines separates the names across the literals.
const char* FIELDING_RATING_NAMES =
    "fielding_ratings_infield_range fielding_ratings_infield_arm fielding_ratings_turn_doubleplay "
    "fielding_ratings_outfield_range fielding_ratings_outfield_arm fielding_ratings_catcher_arm "
    "fielding_ratings_catcher_ability fielding_ratings_infield_error fielding_ratings_outfield_error";

// The layout for both the contract and its extension. The salary range is written out as 0 to 9,
// so a change of PLAYER_CONTRACT_MAX_YEARS fails the test until this list follows.
std::vector<std::string> contract_layout()
{
    return join({columns("is_major no_trade", "byte"),
                 columns("last_year_team_option last_year_player_option last_year_vesting_option", "char"),
                 columns("contract_team_id contract_league_id season_year", "long"), numbered("salary", 0, 9, "long"),
                 columns("years current_year", "byte"), columns("minimum_pa", "short"),
                 columns("minimum_pa_bonus", "long"), columns("minimum_ip", "short"),
                 columns("minimum_ip_bonus mvp_bonus cyyoung_bonus allstar_bonus", "long")});
}

// The ids that open the player's own rows. The award, streak and leader rows do not use this list,
// as their id columns differ.
const std::vector<std::string> COMMON = columns("player_id team_id league_id", "long");

class PlayerSqlRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old pointer has to be read before the test database takes its place, or TearDown
        // would have nothing to go back to.
        saved = current_database;
        database = make_current_test_database("Rows.lg");
        // The arguments are month, year, day: this is 14 June 2010. The expected age below depends
        // on it.
        database->world->current_date.set_date(6, 2010, 14);
        player = new PLAYER;
        // The database holds the player from here on. TearDown deletes the database and not the
        // player, so a test must not delete him either.
        database->add_player(player);
        player->team_id = 4;
        player->league_id = 2;
        // The list is static and outlives a single fixture object, so what an earlier test left in
        // it must go before the handler is set.
        shown.clear();
        // The handler keeps the text of the box and answers 0 without showing anything. It
        // captures nothing, which works because the list it fills is static.
        set_game_message_box_handler([](const char*, const char* text, int, const char*, const char*, int) {
            shown.push_back(text);
            return 0;
        });
    }
    void TearDown() override
    {
        // The handler is removed and the old database made current again before the delete, so the
        // global pointer never leads to a deleted database.
        set_game_message_box_handler(nullptr);
        current_database = saved;
        delete database;
    }

    // Builds a row in a new recording table, so no cells are left over from an earlier one. A
    // failed expectation names the table type and the test goes on. Asking for type 0 also
    // refreshes the player's age.
    RECORDING_TABLE row(int32_t type, bool expect_ok = true)
    {
        RECORDING_TABLE table;
        EXPECT_EQ(player->sqldb_copy_values_into_table_object(&table, type), expect_ok) << type;
        return table;
    }

    static std::vector<std::string> shown;
    DATABASE* database = nullptr;
    DATABASE* saved = nullptr;
    PLAYER* player = nullptr;
};

std::vector<std::string> PlayerSqlRows::shown;

// Compares the whole layout of each of the nine table types. An added, lost, renamed or moved
// column fails it, and so does a changed setter, because the kind is part of each entry.
TEST_F(PlayerSqlRows, EachTableTypeHasItsColumnsInOrder)
{
    const std::vector<std::string> players = join({
        COMMON,
        columns("first_name last_name nick_name", "text"),
        columns("age", "short"),
        columns("date_of_birth", "text"),
        columns("city_of_birth_id nation_id second_nation_id", "long"),
        columns("weight height", "short"),
        columns("retired free_agent", "byte"),
        columns("last_league_id last_team_id organization_id last_organization_id language_ids0 language_ids1",
                "long"),
        columns("uniform_number", "byte"),
        columns("experience", "short"),
        columns("person_type", "byte"),
        columns("bats throws", "char"),
        columns("personality_greed personality_loyalty personality_play_for_winner personality_work_ethic "
                "personality_intelligence personality_leader",
                "byte"),
        columns("historical_id historical_team_id", "text"),
        columns("best_contract_offer_id", "long"),
        columns("injury_is_injured injury_dtd_injury injury_career_ending injury_dl_left", "byte"),
        columns("injury_left dtd_injury_effect", "short"),
        columns("injury_id", "long"),
        columns("prone_overall prone_leg prone_back prone_arm", "byte"),
        numbered("fatigue_pitches", 0, 5, "ushort"),
        columns("fatigue_points", "ushort"),
        columns("fatigue_played_today running_ratings_speed running_ratings_stealing running_ratings_baserunning "
                "position role college",
                "byte"),
        columns("draft_year", "ushort"),
        columns("draft_round draft_supplemental draft_pick", "byte"),
        columns("draft_overall_pick", "ushort"),
        columns("draft_eligible hidden", "byte"),
        columns("draft_league_id draft_team_id", "long"),
        columns("turned_coach hall_of_fame", "byte"),
        columns("rust inducted", "short"),
        columns("strategy_override_team", "byte"),
        columns("strategy_stealing strategy_running strategy_bunt_for_hit strategy_sac_bunt strategy_hit_run "
                "strategy_hook_start strategy_hook_relief strategy_pitch_count",
                "long"),
        columns("strategy_only_allow_single_inning_saves", "byte"),
        columns("strategy_pitch_around", "long"),
        columns("strategy_sticky_lineup strategy_sticky_position strategy_no_pinch_if_rested "
                "strategy_never_pinch_hit strategy_defensive_sub strategy_never_defensive_sub_for local_pop "
                "national_pop draft_protected",
                "byte"),
        columns("morale morale_player_performance morale_team_performance morale_team_transactions", "short"),
        columns("expectation", "byte"),
        columns("morale_player_role", "short"),
    });
    const std::vector<std::string> roster = join({
        COMMON,
        columns("uniform_number playing_level is_active is_on_secondary is_on_dl is_on_dl60 must_be_active "
                "just_signed was_on_active was_on_secondary was_on_dl mlb_service_years secondary_service_years "
                "pro_service_years",
                "byte"),
        columns("mlb_service_days secondary_service_days pro_service_days mlb_service_days_this_year "
                "secondary_service_days_this_year pro_service_days_this_year dl_days_this_year "
                "years_protected_from_rule_5",
                "short"),
        columns("is_on_waivers designated_for_assignment irrevocable_waivers days_on_waivers days_on_waivers_left "
                "days_on_dfa_left",
                "byte"),
        columns("claimed_team_id", "long"),
        columns("last_day_on_waivers options_used", "short"),
        columns("option_used_this_year has_received_arbitration was_traded trade_status", "byte"),
    });
    const std::vector<std::string> values = join({
        COMMON,
        columns("offensive_value offensive_value_talent offensive_value_vsl offensive_value_vsr pitching_value "
                "pitching_value_talent pitching_value_vsl pitching_value_vsr overall_value overall_value_vsl "
                "overall_value_vsr talent_value career_value leadoff_value_vsl leadoff_value_vsr running_value "
                "stealing_value",
                "short"),
        columns("season_performance", "double"),
        columns("stats_value stats_mod ratings_value", "short"),
    });
    // The index is the table type. Entries 5 and 6 are alike, since contract and extension share
    // their columns; entry 8 has the parts of several rows but no fielding_experience columns.
    const std::vector<std::string> expected[9] = {
        players,
        join({COMMON, batting_layout()}),
        join({COMMON, pitching_layout()}),
        join({COMMON, columns(FIELDING_RATING_NAMES, "byte"), numbered("fielding_experience", 0, 9, "byte"),
              numbered("fielding_rating_pos", 1, 9, "short")}),
        roster,
        join({COMMON, contract_layout()}),
        join({COMMON, contract_layout()}),
        values,
        join({COMMON,
              columns("running_ratings_speed running_ratings_stealing running_ratings_baserunning", "byte"),
              batting_layout(), pitching_layout(), columns(FIELDING_RATING_NAMES, "byte"),
              numbered("fielding_rating_pos", 1, 9, "short")}),
    };
    for (int32_t type = 0; type < 9; ++type)
        EXPECT_EQ(row(type).layout(), expected[type]) << "type " << type;
    // A known table type must not raise an error box, so the collected list is still empty after
    // all nine.
    EXPECT_TRUE(shown.empty());
}

// Covers the columns whose value is more than a copy: age, signed hands, money, option flags, and
// the ratings that have two sources or are calculated.
TEST_F(PlayerSqlRows, DerivedValues)
{
    // Age on the world's day, also kept in the person.
    player->date_of_birth.set_date(6, 1980, 15);
    // A plainly wrong age is stored first, so the 29 below can come only from the calculation. The
    // birthday falls one day after the world day, which makes it 29 and not 30.
    player->age = 5;
    RECORDING_TABLE players = row(0);
    EXPECT_EQ(players.value_of("age"), "29");
    EXPECT_EQ(player->age, 29);
    EXPECT_EQ(players.value_of("date_of_birth"), "1980-06-15");

    // The signed hand columns; other bytes unsigned.
    player->bats = 200;
    player->throws = 2;
    player->prone_arm = 200;
    player->uniform_number = 12;
    // The two uniform numbers differ on purpose of the check: table type 0 must show 12 and table
    // type 4 must show 34 under the same column name.
    player->roster_uniform_number = 34;
    players = row(0);
    EXPECT_EQ(players.value_of("bats"), "-56");
    EXPECT_EQ(players.value_of("throws"), "2");
    EXPECT_EQ(players.value_of("prone_arm"), "200");
    EXPECT_EQ(players.value_of("uniform_number"), "12");
    EXPECT_EQ(row(4).value_of("uniform_number"), "34");

    // Money in the world's currency, halves away from zero; the last-year
    // option kind in three flags.
    database->world->settings.financial_coefficient = 1.5;
    // 1000 times 1.5 is exactly 1500, a case without rounding.
    player->contract.salary[0] = 1000;
    player->contract.option_type[1] = CONTRACT_OPTION_VESTING;
    // 7 times 1.5 is 10.5, which goes up to 11. The last salary slot is used, so the check also
    // covers the end of the loop and shows that table type 6 reads the extension.
    player->contract_extension.salary[9] = 7;
    RECORDING_TABLE contract = row(5);
    EXPECT_EQ(contract.value_of("salary0"), "1500");
    EXPECT_EQ(contract.value_of("last_year_team_option"), "0");
    EXPECT_EQ(contract.value_of("last_year_player_option"), "0");
    EXPECT_EQ(contract.value_of("last_year_vesting_option"), "1");
    EXPECT_EQ(row(6).value_of("salary9"), "11");
    // With one half as the factor, 1 gives 0.5 and then 1, -1 gives -0.5 and then -1, and 3 gives
    // 1.5 and then 2. Rounding halves to the even number would turn the first two into 0.
    database->world->settings.financial_coefficient = 0.5;
    player->contract.salary[1] = 1;
    player->contract.salary[2] = -1;
    player->contract.mvp_bonus = 3;
    // Replaces the vesting kind from above, so the row must now raise the team flag and drop the
    // vesting one.
    player->contract.option_type[1] = CONTRACT_OPTION_TEAM;
    contract = row(5);
    EXPECT_EQ(contract.value_of("salary1"), "1");
    EXPECT_EQ(contract.value_of("salary2"), "-1");
    EXPECT_EQ(contract.value_of("mvp_bonus"), "2");
    EXPECT_EQ(contract.value_of("last_year_team_option"), "1");
    EXPECT_EQ(contract.value_of("last_year_vesting_option"), "0");

    // The players row holds the stored running ratings; the scouted row the
    // listed ones the dump filled.
    player->internal_running_ratings = {61, 62, 63};
    // No number appears in both records, so a row that reads the wrong one, or swaps two ratings,
    // cannot pass.
    player->running_ratings = {11, 12, 13};
    players = row(0);
    EXPECT_EQ(players.value_of("running_ratings_speed"), "61");
    EXPECT_EQ(players.value_of("running_ratings_stealing"), "62");
    EXPECT_EQ(players.value_of("running_ratings_baserunning"), "63");
    EXPECT_EQ(row(8).value_of("running_ratings_speed"), "11");

    // The position ratings of the scouted table are the experienced ones.
    player->internal_fielding_ratings = {150, 150, 150, 150, 150, 150, 150, 150, 150};
    // Index 6 is the position whose rating is checked below for not being 0; the value is also
    // large enough to need the unsigned byte reading.
    player->fielding_experience[6] = 200;
    player->fielding_experience[9] = 150;  // right field, the last of the ten
    RECORDING_TABLE scouted = row(8);
    // The expected number comes from the same calculation with the same arguments. This checks
    // which rating lands in which column, not the formula itself.
    for (int32_t p = 1; p <= 9; ++p)
        EXPECT_EQ(scouted.value_of("fielding_rating_pos" + std::to_string(p)),
                  std::to_string(player->calc_position_rating(false, true, p)))
            << p;
    // The loop above would also pass if each rating were 0, so one position with ratings and
    // experience must give something else.
    EXPECT_NE(scouted.value_of("fielding_rating_pos6"), "0");
    EXPECT_EQ(row(3).value_of("fielding_experience6"), "200");
    EXPECT_EQ(row(3).value_of("fielding_experience9"), "150");
}

TEST_F(PlayerSqlRows, TextsReachTheTableAsTheyAre)
{
    // Holds quotes, a semicolon and a comment mark. The row must carry them unchanged, because
    // quoting or binding comes later and doing it here as well would alter the text twice.
    const char* hostile = "O'Brien'; DROP TABLE players; --";
    player->set_first_name(database, hostile);
    player->set_last_name(database, "\"Smith\" \\ `x`");
    player->historical_id.set("id'); DELETE FROM players; --");
    player->historical_team_id.set("");
    RECORDING_TABLE players = row(0);
    EXPECT_EQ(players.value_of("first_name"), hostile);
    EXPECT_EQ(players.value_of("last_name"), "\"Smith\" \\ `x`");
    EXPECT_EQ(players.value_of("nick_name"), "");
    EXPECT_EQ(players.value_of("historical_id"), "id'); DELETE FROM players; --");
    EXPECT_EQ(players.value_of("historical_team_id"), "");
}

TEST_F(PlayerSqlRows, UnknownTypeAndMissingTables)
{
    // 9 is the first number after the known table types. The ids are set before the type is
    // examined, so exactly those three cells remain although the call gives false.
    RECORDING_TABLE unknown = row(9, false);
    EXPECT_EQ(unknown.layout(), COMMON);
    // An assertion and not an expectation, because the next line reads the first entry and needs
    // it to exist.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "PLAYER::sqldb_copy_values_into_table_object - unknown table type");

    shown.clear();
    const int16_t age = player->age;
    // Table type 0 is the one that refreshes the age, so it is used here to show that a null table
    // stops the method before that step.
    EXPECT_FALSE(player->sqldb_copy_values_into_table_object(nullptr, 0));
    EXPECT_EQ(player->age, age) << "nothing is done without a table";
    PLAYER_AWARD award;
    PLAYER_STREAK streak;
    PLAYER_LEAGUE_LEADER leader;
    // Empty records are enough for these calls, since the null table is refused before the record
    // is read.
    EXPECT_FALSE(sqldb_copy_values_into_table_object(1, nullptr, award));
    EXPECT_FALSE(sqldb_copy_values_into_table_object(1, nullptr, streak));
    EXPECT_FALSE(sqldb_copy_values_into_table_object(1, nullptr, leader, 2));
    const char* suffix = "::sqldb_copy_values_into_table_object - empty table object";
    std::vector<std::string> expected;
    // The names stand in the order of the calls above, and the whole list is compared, so a
    // missing, extra or misnamed box fails the test.
    for (const char* kind : {"PLAYER", "PLAYER_AWARD", "PLAYER_STREAK", "PLAYER_LEAGUE_LEADER"})
        expected.push_back(std::string(kind) + suffix);
    EXPECT_EQ(shown, expected);
}

TEST_F(PlayerSqlRows, AwardStreakAndLeaderRows)
{
    PLAYER_AWARD award;
    award.league_id = 2;
    award.team_id = 4;
    award.sub_league_id = 1;
    award.award_id = 9;
    award.year = 2010;
    // Year and season are given different numbers, so the check on season would notice if the year
    // were written there.
    award.season = 2009;
    award.position = 6;
    award.day = 14;
    award.month = 7;
    RECORDING_TABLE table;
    // Asserted, since the checks after it make no sense for a row that was refused.
    ASSERT_TRUE(sqldb_copy_values_into_table_object(77, &table, award));
    EXPECT_EQ(table.layout(), join({columns("player_id league_id team_id", "long"),
                                    columns("sub_league_id award_id", "byte"), columns("year season", "short"),
                                    columns("position day month", "byte")}));
    EXPECT_EQ(table.value_of("player_id"), "77");
    EXPECT_EQ(table.value_of("season"), "2009");
    EXPECT_EQ(table.value_of("award_id"), "9");

    PLAYER_STREAK streak;
    streak.league_id = 2;
    streak.value = 31;
    // The arguments are month, year, day again, so this is 2 May 2010. The end date is left unset
    // and has to come out as NULL.
    streak.started.set_date(5, 2010, 2);
    // The recording table appends, and value_of takes the first match, so the award's cells must
    // go before the streak's are written.
    table.cells.clear();
    ASSERT_TRUE(sqldb_copy_values_into_table_object(77, &table, streak));
    EXPECT_EQ(table.layout(), join({columns("player_id league_id", "long"),
                                    columns("streak_id value has_ended", "byte"), columns("started ended", "text")}));
    EXPECT_EQ(table.value_of("started"), "2010-05-02");
    EXPECT_EQ(table.value_of("ended"), "NULL");
    EXPECT_EQ(table.value_of("value"), "31");

    PLAYER_LEAGUE_LEADER leader;
    // Set apart from the league id 2 given in the call, so the row shows which of the two was
    // used.
    leader.league_id = 99;
    leader.sub_league_id = LEADER_WHOLE_LEAGUE;
    leader.year = 2009;
    leader.category = 12;
    leader.place = 3;
    leader.amount = 0.3456;
    table.cells.clear();
    ASSERT_TRUE(sqldb_copy_values_into_table_object(77, &table, leader, 2));
    EXPECT_EQ(table.layout(), join({columns("player_id league_id", "long"), columns("sub_league_id", "byte"),
                                    columns("year", "short"), columns("category place", "byte"),
                                    columns("amount", "double")}));
    EXPECT_EQ(table.value_of("league_id"), "2");
    EXPECT_EQ(table.value_of("sub_league_id"), "255");
    EXPECT_EQ(table.value_of("amount"), "0.3456");
}

// Needs no database, so it stands outside the fixture. The class leaves set_char to its base, and
// the test follows where that default sends a signed byte.
TEST(SqlRowSetters, SignedBytesWithoutTheirOwnSetter)
{
    // A table that only formats 32-bit columns still writes a signed byte
    // negative.
    class LONGS_ONLY : public SQLDB_TEXT_SETTERS {
    public:
        // Accepts the byte without storing it. If the signed value came this way, the member below
        // would stay 0 and the test would fail.
        bool set_byte(const char*, uint8_t) override { return true; }
        bool set_long(const char*, int32_t v) override
        {
            value = v;
            return true;
        }
        bool set_double(const char*, double) override { return true; }
        bool set_text(const char*, const char*) override { return true; }
        int32_t value = 0;
    } table;
    // The bits of 200 read as a signed byte are 200 - 256 = -56. The value has to reach set_long
    // with its sign kept, not as 200.
    table.set_char("bats", int8_t(200));
    EXPECT_EQ(table.value, -56);
}

}  // namespace
