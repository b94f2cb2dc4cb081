/*
 * Calls both row copiers with a table object that records each cell instead of sending it to a
 * dump, then compares column names, setter kinds, order and formatted text. The base fixture
 * builds a team in a test world and diverts error boxes into a list, so refused calls can be
 * checked by their message. A second fixture adds contract offers, whose states decide what the
 * offered payroll counts. The last test leaves the rows aside and checks the bonus sum behind that
 * column.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/team/team_sql_rows.h"

#include "model/contracts/contract_offer.h"
#include "model/exchange/sqldb_table.h"
#include "model/staff/team_history.h"
#include "model/team/team_test_world.h"
#include "platform/message_boxes.h"

namespace {

// Held outside the fixture because the message handler is a lambda without captures. It outlives
// each test, so SetUp empties it.
std::vector<std::string> shown;

// Keeps every cell as the dump's setters would format it.
class RECORDING_TABLE : public SQLDB_TABLE {
public:
    // The letter stored with each value names the setter used, so a column that moves from short
    // to long fails a layout check even when its text stays the same.
    bool set_byte(const char* column, uint8_t value) override { return add(column, "b", format("%hu", value)); }
    bool set_long(const char* column, int32_t value) override { return add(column, "l", format("%d", value)); }
    // Four decimals are kept, which is why expected values read "1.8750" or "3000.0000".
    bool set_double(const char* column, double value) override { return add(column, "d", format("%.4f", value)); }
    bool set_text(const char* column, const char* text) override { return add(column, "t", text); }
    bool set_short(const char* column, int16_t value) override { return add(column, "s", format("%hd", value)); }

    // Gives the text of the first cell with that name; a column written twice would show only its
    // first value. "missing" stands for no cell, so tests can also assert that a column is absent.
    std::string value_of(const std::string& column) const
    {
        for (const auto& cell : cells)
            if (cell[0] == column)
                return cell[2];
        return "missing";
    }
    // "column kind" of every cell, in order.
    std::vector<std::string> layout() const
    {
        std::vector<std::string> out;
        for (const auto& cell : cells)
            out.push_back(cell[0] + " " + cell[1]);
        return out;
    }
    // One entry per setter call, in call order: column name, kind letter, formatted value.
    std::vector<std::vector<std::string>> cells;

private:
    template <typename T>
    static std::string format(const char* pattern, T value)
    {
        char text[64];
        std::snprintf(text, sizeof text, pattern, value);
        return text;
    }
    // Reports success for each cell, so no test here covers a setter that fails.
    bool add(const char* column, const char* kind, const std::string& text)
    {
        cells.push_back({column, kind, text});
        return true;
    }
};

class TeamRows : public TeamTestWorld {
protected:
    void SetUp() override
    {
        // The base fixture has to run first, since add_team needs the world it sets up.
        TeamTestWorld::SetUp();
        team = add_team();
        shown.clear();
        // Collects the text and returns at once, so a refused call does not wait on a box.
        set_game_message_box_handler([](const char*, const char* text, int, const char*, const char*, int) {
            shown.push_back(text);
            return 0;
        });
    }
    void TearDown() override
    {
        // The handler is removed before the world goes, so it does not stay installed after the
        // test.
        set_game_message_box_handler(nullptr);
        TeamTestWorld::TearDown();
    }

    TEAM* team = nullptr;
};

TEST_F(TeamRows, TeamRowColumnsAndColoursOfTheLow24Bits)
{
    team->background_color_id = 0x7FFF0000u;  // red under any top byte
    // A value with leading zeros checks the padding to six digits.
    team->text_color_id = 0x000000FFu;
    RECORDING_TABLE row;
    ASSERT_TRUE(sqldb_copy_values_into_table_object(0, team, &row));
    EXPECT_EQ("#FF0000", row.value_of("background_color_id"));
    EXPECT_EQ("#0000FF", row.value_of("text_color_id"));
    EXPECT_EQ("Springfield", row.value_of("name"));
    const std::vector<std::string> layout = row.layout();
    // Stops the test before begin() + 5 could run past the end of a short layout.
    ASSERT_GE(layout.size(), 5u);
    EXPECT_EQ((std::vector<std::string>{"team_id l", "name t", "abbr t", "nickname t", "logo_file t"}),
              std::vector<std::string>(layout.begin(), layout.begin() + 5));
    EXPECT_EQ("historical_id t", layout.back());
    // team_id and the 25 columns of type 0, eight of them colours.
    EXPECT_EQ(26u, row.cells.size());
}

TEST_F(TeamRows, TeamMoneyAtTheDisplayRateHistoryMoneyAsStored)
{
    database->world->settings.financial_coefficient = 1.5;
    struct CASE {
        int32_t cash;
        const char* shown;
    };
    // 3 and -3 land on a half, 4.5 and -4.5, and must both move away from zero. 2 gives exactly
    // 3.0 and must not be raised; 0 must stay "0" without a sign.
    for (const CASE& c : {CASE{3, "5"}, CASE{-3, "-5"}, CASE{2, "3"}, CASE{0, "0"}}) {
        team->finances.cash = c.cash;
        // An attendance of 3 would come out as 5 if the rate were applied to it by mistake.
        team->finances.attendance = 3;
        team->finances.ticket_price = 1.25;
        RECORDING_TABLE row;
        ASSERT_TRUE(sqldb_copy_values_into_table_object(7, team, &row));
        EXPECT_EQ(c.shown, row.value_of("cash")) << c.cash;
        EXPECT_EQ("3", row.value_of("attendance"));
        EXPECT_EQ("1.8750", row.value_of("ticket_price"));
    }
    TEAM_HISTORY history(team->team_id);
    // The same 3 and 1.25 as above, with the world's rate still at 1.5, so an unchanged result
    // shows that history rows ignore the rate.
    history.finances.cash = 3;
    history.finances.ticket_price = 1.25;
    RECORDING_TABLE row;
    ASSERT_TRUE(sqldb_copy_values_into_table_object(5, &row, history));
    EXPECT_EQ("3", row.value_of("cash"));
    EXPECT_EQ("1.2500", row.value_of("ticket_price"));
    EXPECT_EQ("missing", row.value_of("development_budget"));
    EXPECT_EQ("missing", row.value_of("draft_budget"));
    EXPECT_EQ("scouting_international l", row.layout().back());
}

TEST_F(TeamRows, UnknownTypesAndMissingRowsAreRefused)
{
    TEAM_HISTORY history(team->team_id);
    struct CASE {
        int32_t type;
        bool history;
        bool no_row;
        const char* message;
    };
    const char* unknown = "TEAM::sqldb_copy_values_into_table_object - unknown table type";
    const char* empty = "TEAM::sqldb_copy_values_into_table_object - empty table object";
    // 9 and 10 lie inside the range of team types and are still refused; 12 and -1 lie just
    // outside it. Type 6 is valid for a team but past the end for a history. The last two use the
    // valid type 0, so only the null row can cause their message.
    const CASE cases[] = {{9, false, false, unknown},  {10, false, false, unknown}, {12, false, false, unknown},
                          {-1, false, false, unknown}, {6, true, false, unknown},   {0, false, true, empty},
                          {0, true, true, empty}};
    for (const CASE& c : cases) {
        // Emptied for each case, so the count of one below means exactly one box per call.
        shown.clear();
        RECORDING_TABLE row;
        // The recorder exists even when null is passed, so the check for an empty row can run in
        // each case.
        SQLDB_TABLE* target = c.no_row ? nullptr : &row;
        const bool ok = c.history ? sqldb_copy_values_into_table_object(c.type, target, history)
                                  : sqldb_copy_values_into_table_object(c.type, team, target);
        EXPECT_FALSE(ok) << c.type;
        ASSERT_EQ(1u, shown.size()) << c.type;
        EXPECT_EQ(c.message, shown[0]);
        EXPECT_TRUE(row.cells.empty()) << c.type;
    }
}

TEST_F(TeamRows, LinesRecordsAndStaff)
{
    team->season_stats.bullpen_pitching.year = 2014;
    team->season_stats.bullpen_pitching.league_id = 3;
    // The two lines get different hld values, so reading the wrong pitching line would show 99
    // instead of 12.
    team->season_stats.bullpen_pitching.hld = 12;
    team->season_stats.pitching.hld = 99;
    team->standing.w = 90;
    // The last of the five slots, to show that the loop over the scouts reaches the end.
    team->scouts[4] = 77;
    RECORDING_TABLE bullpen;
    ASSERT_TRUE(sqldb_copy_values_into_table_object(3, team, &bullpen));
    EXPECT_EQ("12", bullpen.value_of("hld"));
    EXPECT_EQ("3", bullpen.value_of("league_id"));
    const std::vector<std::string> bullpen_layout = bullpen.layout();
    ASSERT_GE(bullpen_layout.size(), 6u);
    EXPECT_EQ((std::vector<std::string>{"team_id l", "year s", "league_id l", "level_id b", "split_id b", "ab l"}),
              std::vector<std::string>(bullpen_layout.begin(), bullpen_layout.begin() + 6));
    EXPECT_EQ("vorp d", bullpen_layout.back());

    RECORDING_TABLE record;
    ASSERT_TRUE(sqldb_copy_values_into_table_object(6, team, &record));
    EXPECT_EQ("90", record.value_of("w"));
    EXPECT_EQ("magic_number s", record.layout().back());

    RECORDING_TABLE staff;
    ASSERT_TRUE(sqldb_copy_values_into_table_object(11, team, &staff));
    // team_id, the head scout, five scouts and seven further posts.
    EXPECT_EQ(14u, staff.cells.size());
    EXPECT_EQ("77", staff.value_of("scouts4"));

    TEAM_HISTORY history(team->team_id);
    history.year = 2013;
    history.fielding_stats.position = 6;
    RECORDING_TABLE fielding;
    ASSERT_TRUE(sqldb_copy_values_into_table_object(3, &fielding, history));
    const std::vector<std::string> fielding_layout = fielding.layout();
    ASSERT_GE(fielding_layout.size(), 8u);
    // The year is a long here and appears once, among the history's keys; the bullpen row above
    // has it as a short from the line itself.
    EXPECT_EQ((std::vector<std::string>{"team_id l", "year l", "league_id l", "sub_league_id l", "division_id l",
                                        "level_id b", "split_id b", "position s"}),
              std::vector<std::string>(fielding_layout.begin(), fielding_layout.begin() + 8));
    EXPECT_EQ("cera d", fielding_layout.back());
}

}  // namespace

namespace {

// Builds on the row fixture, so the team, the message list and the handler are in place here as
// well.
class TeamPayrollRows : public TeamRows {
protected:
    // A free agent with an offer of the team: one year, salary and bonus.
    CONTRACT_OFFER* offer_to(PLAYER* player, const TEAM* from, int32_t salary, int32_t bonus)
    {
        player->free_agent = 1;
        auto* offer = new CONTRACT_OFFER;
        offer->player_id = player->id;
        offer->contract_team_id = from->team_id;
        offer->active = 1;
        offer->years = 1;
        // The offer runs for one year, so only the first salary slot is filled.
        offer->salary[0] = salary;
        offer->signing_bonus = bonus;
        // The offer is registered before the tests adjust it: they set answered, withdrawn or
        // is_inquiry through the returned pointer afterwards.
        DATABASE::add_contract_offer(offer);
        return offer;
    }
};

// The next season's column holds the salaries already owed for it; the
// offered column the first-year salaries and bonuses of the offers that
// still bind the team: the player's best one, or one he has not answered
// while no other team's is his best.
TEST_F(TeamPayrollRows, NextSeasonAndOfferedPayrollAtTheDisplayRate)
{
    database->world->settings.financial_coefficient = 1.5;
    PLAYER* signed_player = add_player();
    signed_player->contract.is_major = 1;
    signed_player->contract.years = 3;
    // With current_year at 0, next season's salary is slot 1: 2000 at 1.5 gives the expected 3000.
    // The 1000 of the running year must not appear in it.
    signed_player->contract.current_year = 0;
    signed_player->contract.salary[0] = 1000;
    signed_player->contract.salary[1] = 2000;
    put(team, ROSTER_ALL, signed_player->id);

    TEAM* rival = add_team();
    PLAYER* courted = add_player();
    // Counts in full as the player's best offer: 500 salary and 100 bonus.
    CONTRACT_OFFER* best = offer_to(courted, team, 500, 100);
    courted->best_contract_offer_id = best->offer_id;
    PLAYER* waiting = add_player();
    offer_to(waiting, team, 70, 0);  // unanswered, nobody's is best
    PLAYER* lost = add_player();
    // Must not count: the player has answered and a rival's offer is his best. The 9000 is far
    // larger than the amounts that do count, so including it by mistake could not go unnoticed.
    offer_to(lost, team, 9000, 0)->answered = 1;
    lost->best_contract_offer_id = offer_to(lost, rival, 8000, 0)->offer_id;
    // A withdrawn offer and a mere inquiry are left out too, although no other team has bid for
    // these players.
    offer_to(add_player(), team, 9000, 0)->withdrawn = 1;
    offer_to(add_player(), team, 9000, 0)->is_inquiry = 1;

    RECORDING_TABLE row;
    ASSERT_TRUE(sqldb_copy_values_into_table_object(7, team, &row));
    EXPECT_EQ("3000.0000", row.value_of("player_payroll_next_season"));
    EXPECT_EQ("1005.0000", row.value_of("player_payroll_offered")) << "(500 + 70 + 100) x 1.5";
}

// International amateurs' bonuses beyond the league's cap count twice.
TEST_F(TeamPayrollRows, InternationalBonusesAboveTheCapAreTaxed)
{
    league->intl_amateur_signing_cap = 3000000;
    PLAYER* amateur = add_player();
    amateur->international_free_agent = 1;
    offer_to(amateur, team, 0, 3300000);
    offer_to(add_player(), team, 0, 200000);
    // The amateur's 3,300,000 is 300,000 over the cap, and that excess is added once more. The
    // 200,000 goes to a player who is not an international amateur and counts once, for 3,800,000
    // in all.
    EXPECT_EQ(team->compute_offered_bonuses(), 3300000 + 300000 + 200000);
}

}  // namespace
