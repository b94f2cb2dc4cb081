/*
 * Runs evolve_league against scripted random draws and checks which rule of the league moves, by
 * how much, and how many draws the decision took. The base fixture builds a small league with one
 * division, switches on a single kind of change and queues the draws with a marker behind them. A
 * test then runs the step and reads back both the rule and the year stored for that kind, since
 * that year holds the cooldown. A second fixture enlarges the league to six divisions of five
 * clubs for the one-time move of 2013, which needs no scripted roll.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league_history.h"
#include "model/team/team_test_world.h"
#include "platform/game_random.h"

namespace {

constexpr int32_t LOW = 0;       // a roll of 1 (the kind fires); a coin that holds
constexpr int32_t HIGH = 32767;  // a roll of n; a coin that fails
constexpr int32_t MARK = 4321;   // the draw after the scripted ones

// The league is set up to pass the general gate: evolution on, one past season, a year of 2016.
// Single tests then take away what they want to see refused. No kind is picked here, so a test
// calls only_kind before it runs the step.
class Evolution : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        league->season_year = 2016;
        league->evolution_enabled = 1;
        league->histories.add(new LEAGUE_HISTORY);
        league->sub_leagues.add(new SUB_LEAGUE);
        league->get_sub_league(0)->divisions.add(new DIVISION);
    }
    void TearDown() override
    {
        // Detach the script before the fixture goes, because the draws it was given live in a
        // member of this object.
        set_random_script(nullptr, 0);
        TeamTestWorld::TearDown();
    }

    // Clears the other kinds first, so that their rolls can't eat into the script. The state is
    // set along with the kind because a kind fires in one state of the league and draws nothing in
    // the other.
    void only_kind(int32_t kind, uint8_t state)
    {
        for (uint8_t& on : league->evolution_kinds)
            on = 0;
        league->evolution_kinds[kind] = 1;
        league->league_state = state;
    }

    // The draws, then MARK; true when exactly these draws were used.
    void script(std::vector<int32_t> values)
    {
        // The values are kept in a member, not in the parameter, so the pointer handed over below
        // stays valid until the next script or the end of the test.
        draws = std::move(values);
        draws.push_back(MARK);
        set_random_script(draws.data(), static_cast<int>(draws.size()));
    }
    // This takes a draw itself, so ask once for each script. Too few draws used leaves a scripted
    // 0 or 32767 here, and one too many has already taken MARK.
    bool used_exactly() { return duva_rand() == MARK; }

    // The club must also be listed in the division; belonging to the league by id alone would not
    // place it there.
    TEAM* club()
    {
        TEAM* team = add_team(league->league_id);
        league->get_division(0, 0)->add_team_id(team->team_id);
        return team;
    }

    std::vector<int32_t> draws;
};

// Each case breaks one condition and leaves the others met. Were the gate to let one through, the
// three LOW draws would shorten the season from 162 to 156 games, as the next test shows.
TEST_F(Evolution, OnlyATopLeagueWithAPastEvolves)
{
    const struct {
        const char* name;
        int32_t parent;
        int16_t feeding;
        bool history;
        uint8_t enabled;
    } cases[] = {{"minor league", 5, 0, true, 1},
                 {"feeder", 0, 3, true, 1},
                 {"first season", 0, 0, false, 1},
                 {"switched off", 0, 0, true, 0}};
    for (const auto& c : cases) {
        only_kind(3, LEAGUE_STATE_OFFSEASON);
        league->parent_league_id = c.parent;
        league->feeding_league_id = c.feeding;
        league->evolution_enabled = c.enabled;
        // The past season is taken away for this case and put back at the end of the loop, so that
        // the case after it is refused for its own reason.
        if (!c.history)
            league->histories.remove_all();
        league->rules_schedule_games_per_team = 162;
        script({LOW, LOW, LOW});
        league->evolve_league();
        EXPECT_EQ(league->rules_schedule_games_per_team, 162) << c.name;
        EXPECT_EQ(duva_rand(), LOW) << c.name << ": nothing drawn";
        set_random_script(nullptr, 0);
        if (!c.history)
            league->histories.add(new LEAGUE_HISTORY);
    }
}

// The first draw fires the kind, the second picks the size of the step and the third its sign.
// With the second failing the step is 4, so 162 becomes 166 or 158; with it holding the step is 6,
// giving 168 or 156.
TEST_F(Evolution, SeasonLengthMovesByAnEvenStep)
{
    const struct {
        std::vector<int32_t> coins;  // double, negate
        int32_t games;
    } cases[] = {{{HIGH, HIGH}, 166}, {{LOW, HIGH}, 168}, {{HIGH, LOW}, 158}, {{LOW, LOW}, 156}};
    for (const auto& c : cases) {
        only_kind(3, LEAGUE_STATE_OFFSEASON);
        // The case before stored 2016 here. Without this reset the cooldown would stop the kind
        // from its second case on.
        league->evolution_last_year[3] = 0;
        league->rules_schedule_games_per_team = 162;
        league->rules_average_ticket_price = 20.0;
        league->schedule_length_changed = 0;
        std::vector<int32_t> values = {LOW};
        values.insert(values.end(), c.coins.begin(), c.coins.end());
        script(values);
        league->evolve_league();
        EXPECT_TRUE(used_exactly()) << c.games;
        EXPECT_EQ(league->rules_schedule_games_per_team, c.games);
        EXPECT_EQ(league->schedule_length_changed, 1);
        EXPECT_EQ(league->evolution_last_year[3], 2016);
        // A shorter season raises the ticket price by a tenth, 20 to 22, whether 4 or 6 games were
        // cut. A longer one leaves the price alone.
        EXPECT_DOUBLE_EQ(league->rules_average_ticket_price, c.games < 162 ? 22.0 : 20.0);
    }

    // Within its cooldown, or in the other state, nothing is drawn.
    league->rules_schedule_games_per_team = 162;
    // 24 years after the change stored for 2016 is still too soon. The same script serves both
    // calls below, since neither may take a draw from it.
    league->season_year = 2040;
    script({LOW, LOW, LOW});
    league->evolve_league();
    league->league_state = LEAGUE_STATE_PRESEASON;
    league->season_year = 2050;
    league->evolve_league();
    EXPECT_EQ(league->rules_schedule_games_per_team, 162);
    EXPECT_EQ(duva_rand(), LOW);
}

// Kinds 0 and 3 are both due, yet once the expansion has happened the step goes no further: the
// season keeps its 162 games and kind 3 keeps a stored year of 0, so it remains due.
TEST_F(Evolution, AnExpansionEndsTheStep)
{
    club();
    only_kind(0, LEAGUE_STATE_OFFSEASON);
    league->evolution_kinds[3] = 1;
    league->rules_schedule_games_per_team = 162;
    const int32_t teams_before = league->count_teams(-1);
    // Just the roll that fires the expansion is scripted. The draws that making the clubs may take
    // are not counted in this test.
    script({LOW});
    league->evolve_league();
    EXPECT_EQ(league->count_teams(-1), teams_before + 2);
    EXPECT_EQ(league->evolution_last_year[0], 2016);
    EXPECT_EQ(league->rules_schedule_games_per_team, 162);
    EXPECT_EQ(league->evolution_last_year[3], 0);
}

// For kind 7 the draws after the first pick the size: a coin that holds gives 4 at once, else a
// second coin gives 7 or 2, and the last draw sets the sign. So LOW, HIGH, HIGH, LOW is minus 2,
// which takes 9 to an accepted 7 but 8 to a refused 6. Kinds 13 and 14 need one draw after the
// first, LOW for minus 1 and HIGH for plus 1, and the two limits may not meet.
TEST_F(Evolution, ChangesOutsideTheirBoundsAreDroppedAndStayDue)
{
    const struct {
        const char* name;
        int32_t kind;
        uint8_t state;
        int32_t before;
        int32_t other;  // the free-agency years for kind 14, arbitration for 13
        std::vector<int32_t> draws;
        int32_t after;
    } cases[] = {
        {"DL 8 - 2", 7, LEAGUE_STATE_OFFSEASON, 8, 0, {LOW, HIGH, HIGH, LOW}, 8},
        {"DL 28 + 4", 7, LEAGUE_STATE_OFFSEASON, 28, 0, {LOW, LOW, HIGH}, 28},
        {"DL 15 + 7", 7, LEAGUE_STATE_OFFSEASON, 15, 0, {LOW, HIGH, LOW, HIGH}, 22},
        {"DL 9 - 2 = 7", 7, LEAGUE_STATE_OFFSEASON, 9, 0, {LOW, HIGH, HIGH, LOW}, 7},
        {"FA 10 + 1", 13, LEAGUE_STATE_PRESEASON, 10, 3, {LOW, HIGH}, 10},
        {"FA 4 - 1 onto arbitration", 13, LEAGUE_STATE_PRESEASON, 4, 3, {LOW, LOW}, 4},
        {"FA 6 + 1", 13, LEAGUE_STATE_PRESEASON, 6, 3, {LOW, HIGH}, 7},
        {"arbitration 1 - 1", 14, LEAGUE_STATE_PRESEASON, 1, 6, {LOW, LOW}, 1},
        {"arbitration 5 + 1 onto FA", 14, LEAGUE_STATE_PRESEASON, 5, 6, {LOW, HIGH}, 5},
        {"arbitration 3 + 1", 14, LEAGUE_STATE_PRESEASON, 3, 6, {LOW, HIGH}, 4},
    };
    for (const auto& c : cases) {
        only_kind(c.kind, c.state);
        // Cases share kinds, so a year stored by an accepted change would block the following case
        // of the same kind.
        league->evolution_last_year[c.kind] = 0;
        if (c.kind == 7) {
            league->dl_minimum_days = static_cast<uint8_t>(c.before);
        } else if (c.kind == 13) {
            league->rules_fa_minimum_years = static_cast<uint16_t>(c.before);
            league->rules_salary_arbitration_minimum_years = static_cast<uint16_t>(c.other);
        } else {
            league->rules_salary_arbitration_minimum_years = static_cast<uint16_t>(c.before);
            league->rules_fa_minimum_years = static_cast<uint16_t>(c.other);
        }
        script(c.draws);
        league->evolve_league();
        // The draws are used up even when the change is dropped, because the bounds are tested on
        // the finished result.
        EXPECT_TRUE(used_exactly()) << c.name;
        const int32_t now = c.kind == 7    ? league->dl_minimum_days
                            : c.kind == 13 ? league->rules_fa_minimum_years
                                           : league->rules_salary_arbitration_minimum_years;
        EXPECT_EQ(now, c.after) << c.name;
        // A dropped change stores no year, so the kind can try again at the next step instead of
        // waiting out a cooldown.
        EXPECT_EQ(league->evolution_last_year[c.kind], c.after == c.before ? 0 : 2016) << c.name;
    }
}

TEST_F(Evolution, NoNewNicknameIn2013)
{
    TEAM* team = club();
    // A poor record, a small market and low interest make this club the one that takes a new name
    // in the 2014 half of the test.
    team->standing.pct = 0.3;
    team->finances.market = 3;
    team->finances.fan_interest = 20;
    only_kind(2, LEAGUE_STATE_PRESEASON);
    // The club and the draws would do for a change; the year alone holds it back, and the script
    // is left untouched.
    league->season_year = 2013;
    script({LOW, LOW});
    league->evolve_league();
    EXPECT_EQ(team->finances.fan_modifier, 0);
    EXPECT_EQ(duva_rand(), LOW);
    set_random_script(nullptr, 0);

    league->season_year = 2014;
    // The kind's two draws, then the club's new look: its colour and text
    // colour, the disc logo's rim, the uniform band and the away grey's
    // chance, the rim of the logo made again, and the storyline engine's
    // draw for the name change.
    script({LOW, LOW, LOW, LOW, LOW, LOW, LOW, LOW, LOW});
    league->evolve_league();
    EXPECT_TRUE(used_exactly());
    EXPECT_EQ(team->finances.fan_modifier, 10);
    EXPECT_EQ(league->evolution_last_year[2], 2014);
}

// The batting line stands at 250 hits in 1000 at-bats, an average of .250, which is low enough for
// kind 15 to act. Its year is stored for kind 16 too, so the opposite change can't follow at once.
TEST_F(Evolution, TheMoundKindsShareTheirCooldown)
{
    only_kind(15, LEAGUE_STATE_OFFSEASON);
    league->season_batting[0]->ab = 1000;
    league->season_batting[0]->h = 250;
    script({LOW});
    league->evolve_league();
    EXPECT_TRUE(used_exactly());
    EXPECT_DOUBLE_EQ(league->league_totals_mod_h, 1.02);
    EXPECT_EQ(league->evolution_last_year[15], 2016);
    EXPECT_EQ(league->evolution_last_year[16], 2016);

    // Without any at-bats there is no average to judge.
    league->evolution_last_year[15] = 0;
    // Zero at-bats would make the average a division by zero. The modifier has to stay at 1.02
    // even though the roll fires.
    league->season_batting[0]->ab = 0;
    script({LOW});
    league->evolve_league();
    EXPECT_DOUBLE_EQ(league->league_totals_mod_h, 1.02);
}

// The mound is raised at the new season, after the reset emptied the
// running line: the season the reset closed is judged.
TEST_F(Evolution, TheRaisedMoundJudgesTheSeasonTheResetClosed)
{
    only_kind(16, LEAGUE_STATE_PRESEASON);
    // Nine innings times 500 runs over 900 innings gives 5.00, above the limit of 4.50 that the
    // second half of the test stands on.
    league->season_pitching->ip = 900;
    league->season_pitching->er = 500;  // 5.00
    // Moves the season out of the running line, which must then read zero innings. From here on
    // the 5.00 can be found in the closed season alone.
    league->clear_season_totals();
    EXPECT_EQ(league->season_pitching->ip, 0);
    script({LOW});
    league->evolve_league();
    EXPECT_TRUE(used_exactly());
    EXPECT_DOUBLE_EQ(league->league_totals_mod_k, 1.1);
    EXPECT_EQ(league->evolution_last_year[16], 2016);
    EXPECT_EQ(league->evolution_last_year[15], 2016);

    // A closed season of 4.50 or less keeps the mound.
    league->evolution_last_year[16] = 0;
    // The closed season is replaced by one of exactly 4.50, 9 times 450 over 900. The limit itself
    // does not raise the mound.
    league->season_pitching->ip = 900;
    league->season_pitching->er = 450;
    league->clear_season_totals();
    script({LOW});
    league->evolve_league();
    // The roll is taken before the average is judged, so the draw is gone although nothing changed
    // and no year was stored.
    EXPECT_TRUE(used_exactly());
    EXPECT_DOUBLE_EQ(league->league_totals_mod_k, 1.1);
    EXPECT_EQ(league->evolution_last_year[16], 0);
}

// One call has to set the main switch and the switch of each kind.
TEST_F(Evolution, EnablingSwitchesEveryKindOn)
{
    league->evolution_enabled = 0;
    league->enable_league_evolution();
    EXPECT_EQ(league->evolution_enabled, 1);
    for (uint8_t on : league->evolution_kinds)
        EXPECT_EQ(on, 1);
}

}  // namespace

namespace {

// The league of 2013: two sub-leagues of five clubs in each division,
// "Houston Astros" in the second sub-league's second division. No club is
// struggling, so the ordinary relocation roll finds no candidate.
class Realignment : public Evolution {
protected:
    // Builds on the base league, which has one sub-league with one division, and fills both
    // sub-leagues up to three divisions. The schedule rules and the start date matter here because
    // the move ends in a newly generated schedule.
    void SetUp() override
    {
        Evolution::SetUp();
        league->season_year = 2013;
        league->sub_leagues.add(new SUB_LEAGUE);
        league->get_sub_league(1)->id = 1;
        for (int32_t s = 0; s < 2; ++s)
            while (league->get_sub_league(s)->divisions.count < 3)
                league->get_sub_league(s)->divisions.add(new DIVISION);
        league->rules_schedule_games_per_team = 20;
        league->rules_schedule_typical_series = 2;
        league->rules_schedule_balanced = 1;
        league->rules_schedule_inter_league = 0;
        league->start_date.set_date(4, 2013, 1);
        only_kind(1, LEAGUE_STATE_PRESEASON);
        for (int32_t s = 0; s < 2; ++s)
            for (int32_t d = 0; d < 3; ++d)
                for (int32_t i = 0; i < 5; ++i) {
                    TEAM* team = add_team(league->league_id);
                    team->sub_league_id = s;
                    // A market of 10, unlike the 3 of the nickname test, helps to keep these clubs
                    // out of the ordinary relocation.
                    team->finances.market = 10;
                    league->get_division(s, d)->add_team_id(team->team_id);
                    // Remembers the third club of that division. A later case takes entry 2 out of
                    // this list by index, so the position here and the index there must agree.
                    if (s == 1 && d == 1 && i == 2)
                        houston = team;
                }
        houston->name.set("Houston");
        houston->nickname.set("Astros");
    }

    // Goes by the division's own list, not by the club's sub_league_id, so the tests can check
    // both records of the move. A division that does not exist lists nobody, which the case with
    // two divisions relies on.
    bool lists(int32_t s, int32_t d, const TEAM* team) const
    {
        const DIVISION* division = league->get_division(s, d);
        for (int32_t i = 0; division && i < division->team_ids.count; ++i)
            if (division->get_team_id(i) == team->team_id)
                return true;
        return false;
    }

    TEAM* houston = nullptr;
};

// No draws are scripted: in 2013 the move must come about whatever the random source gives.
TEST_F(Realignment, HoustonMovesWhenBothDivisionsExistAndTheScheduleIsGenerated)
{
    league->schedule_file_1.set("kept.lsdl");
    league->evolve_league();
    EXPECT_FALSE(lists(1, 1, houston));
    // The lines below read the last entry of this list, so the test stops here if the club has not
    // arrived.
    ASSERT_TRUE(lists(0, 2, houston));
    const DIVISION* west = league->get_division(0, 2);
    EXPECT_EQ(west->get_team_id(west->team_ids.count - 1), houston->team_id) << "joins at the end";
    // The club's own record has to follow the lists, or the two would disagree about its
    // sub-league.
    EXPECT_EQ(houston->sub_league_id, 0);
    // No schedule file in the custom data folder: a generated schedule, and
    // the league's schedule files stay.
    EXPECT_TRUE(database->world->league_has_games(league->league_id));
    EXPECT_STREQ(league->schedule_file_1.c_str(), "kept.lsdl");
}

TEST_F(Realignment, NothingMovesWithoutBothDivisionsOrOutside2013)
{
    const char* const cases[] = {"the first sub-league has two divisions",
                                 "Houston is in the second sub-league's first division", "the season is 2014",
                                 "29 clubs"};
    for (int c = 0; c < 4; ++c) {
        // Every case needs an untouched league. The framework has already run SetUp once, so the
        // loop tears that world down first, and the framework's own TearDown then closes the last
        // one built here.
        TearDown();
        SetUp();
        switch (c) {
        case 0:
            // Leaves divisions 0 and 1, so the target, index 2, no longer exists.
            league->get_sub_league(0)->divisions.remove_at(2);
            break;
        case 1:
            league->get_division(1, 1)->team_ids.remove_at(2);
            league->get_division(1, 0)->add_team_id(houston->team_id);
            break;
        case 2:
            league->season_year = 2014;
            break;
        default:
            // Takes a club off its list while the team itself stays in the database, which leaves
            // 29 clubs listed.
            league->get_division(0, 0)->team_ids.remove_at(0);
            break;
        }
        // In the case that starts the club in the first division this is false, so the check
        // compares with the state before the step instead of expecting true.
        const bool was_in_second = lists(1, 1, houston);
        league->evolve_league();
        EXPECT_EQ(lists(1, 1, houston), was_in_second) << cases[c];
        EXPECT_FALSE(lists(0, 2, houston)) << cases[c];
        EXPECT_EQ(houston->sub_league_id, 1) << cases[c];
        // The new schedule belongs to the move. Where nothing moves, no games may appear.
        EXPECT_FALSE(database->world->league_has_games(league->league_id)) << cases[c];
    }
}

}  // namespace
