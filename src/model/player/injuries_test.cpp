#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/database/injury_tables.h"
#include "model/database/status_notice.h"
#include "model/player/player.h"
#include "model/player/stats_test_league.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "platform/date_texts.h"
#include "platform/game_random.h"
#include "platform/txt_file_cache.h"

namespace {

// The raw value whose draw from 1 to n is the largest at most v, or the
// smallest at least v: found through the real draw, so a test states the
// value it means even where the raw values skip some.
int32_t raw_for(int32_t v, int32_t n, bool at_most)
{
    int32_t low = 0;
    int32_t high = DUVA_RAND_MAX;
    // Smallest raw value whose draw is at least the target.
    const int32_t target = at_most ? v + 1 : v;
    while (low < high) {
        const int32_t mid = (low + high) / 2;
        set_random_script(&mid, 1);
        if (rand_1_to_n(n) >= target)
            high = mid;
        else
            low = mid + 1;
    }
    set_random_script(nullptr, 0);
    return at_most ? low - 1 : low;
}

// One scripted draw: v from 1 to n (the largest raw value giving at most v).
int32_t draw(int32_t v, int32_t n) { return raw_for(v, n, true); }
// The smallest raw value giving at least v.
int32_t draw_at_least(int32_t v, int32_t n) { return raw_for(v, n, false); }

constexpr int32_t COIN_TRUE = 0;
constexpr int32_t COIN_FALSE = DUVA_RAND_MAX;

enum : int32_t { SPRAIN = 1, FLU = 2, UNDISCLOSED = 3, ELBOW = 4 };

// A player of team 1 in the test league on 10 June 2013, and an injury
// table whose kinds draw nothing when picked (frequency 0). Complete
// coaching is off unless a test gives him a doctor.
class Injuries : public StatsTestLeague {
protected:
    void SetUp() override
    {
        StatsTestLeague::SetUp();
        database.world->current_date.set_date(6, 2013, 10);
        database.world->settings.complete_coaching = 0;
        database.world->settings.development_disabled = 1;
        add_injury("sprained ankle", "a sprained ankle", 2, 1, 20, 10, false);
        add_injury("flu", "the flu", 4, 1, 14, 0, true);
        add_injury("undisclosed injury", "an undisclosed injury", 4, 1, 400, 0, false);
        add_injury("sore elbow", "a sore elbow", 1, 1, 400, 0, false);
        player = new PLAYER;
        database.players.add(player);
        player->id = database.players.count;
        player->team_id = 1;
        player->league_id = LEAGUE_ID;
        player->organization_id = 1;
        player->position = 6;
        player->age = 28;
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
    }

    void TearDown() override
    {
        set_random_script(nullptr, 0);
        cache.used = -1;  // nothing is written anywhere
        gs_txt_file_cache = saved_cache;
        status_notice = STATUS_NOTICE{};
        database.active_human_manager = nullptr;
        StatsTestLeague::TearDown();
    }

    void add_injury(const char* name, const char* phrase, int32_t body, int32_t min, int32_t max, int32_t dtd,
                    bool illness)
    {
        auto* injury = new INJURY;
        database.injuries.add(injury);
        injury->id = database.injuries.count;
        injury->diagnosis.set(name);
        injury->phrase.set(phrase);
        injury->body_part = body;
        injury->min_days = min;
        injury->max_days = max;
        injury->day_to_day_percent = dtd;
        injury->illness = illness;
        injury->while_running = !illness;
    }

    void add_event(uint8_t type, const char* text)
    {
        auto* event = new OFF_FIELD_INJURY;
        event->type = type;
        event->event.set(text);
        database.off_field_injuries.add(event);
    }

    // A diagnosed injury of the kind, `left` of `length` days to go.
    void hurt(int32_t kind, int32_t length, int32_t left)
    {
        player->injury_is_injured = 1;
        player->injury_id = kind;
        player->injury_length = int16_t(length);
        player->injury_left = int16_t(left);
        player->injury_date = database.world->current_date;
        player->injury_date.subtract_days(length - left);
    }

    void script(std::vector<int32_t> values) { set_random_script(values.data(), int(values.size())); }

    // The queued lines of a kind.
    std::vector<std::string> lines(int kind)
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < cache.used; ++i) {
            if (cache.items[i].kind != kind)
                continue;
            const std::string buffer = cache.items[i].buffer;
            const size_t tab = buffer.find('\t');
            out.push_back(buffer.substr(tab + 1, buffer.size() - tab - 2));
        }
        return out;
    }

    PLAYER* player = nullptr;
    TXT_FILE_CACHE cache{32};
    TXT_FILE_CACHE* saved_cache = nullptr;
};

// ---- The daily illness and accident roll ----------------------------------------------

TEST_F(Injuries, IllnessChanceFollowsTheFrequencySetting)
{
    const struct {
        int32_t frequency;
        int32_t threshold;
    } cases[] = {{0, 6}, {-2, 2}, {2, 10}};
    for (const auto& c : cases) {
        database.world->settings.injury_frequency = c.frequency;
        for (bool at : {true, false}) {
            player->injury_is_injured = 0;
            player->injury_left = 0;
            const int32_t first = at ? draw(c.threshold, 25000) : draw_at_least(c.threshold + 1, 25000);
            // Ill: length 1..4 (draws 2 of 30, 2 of 15, 3 of 4); else the
            // accident draw misses.
            script({first, at ? draw(2, 30) : draw_at_least(3, 100000), draw(2, 15), draw(3, 4)});
            player->roll_daily_injury();
            EXPECT_EQ(player->injury_is_injured, at ? 1 : 0) << c.frequency << " " << at;
            if (at) {
                EXPECT_EQ(player->injury_id, FLU);
                EXPECT_EQ(player->injury_length, 3);
                EXPECT_EQ(player->injury_left, 3);
                EXPECT_EQ(player->injury_dtd_injury, 0);
            }
        }
    }
    EXPECT_EQ(database.injury_illness_count, 3);
}

TEST_F(Injuries, NoRollForAnInjuredPlayerOrOneWithoutAnExistingTeam)
{
    for (int32_t team : {0, 9}) {
        player->team_id = team;
        script({draw(1, 25000), draw(1, 30), draw(1, 4)});
        player->roll_daily_injury();
        EXPECT_EQ(player->injury_is_injured, 0) << team;
    }
    player->team_id = 1;
    hurt(SPRAIN, 10, 5);
    script({draw(1, 25000), draw(1, 30), draw(1, 4)});
    player->roll_daily_injury();
    EXPECT_EQ(player->injury_id, SPRAIN);
    EXPECT_EQ(player->injury_left, 5);
}

// An accident of 10 days is day-to-day when the coin says so; one of 15
// days never; a kind-6 event takes the undisclosed injury.
TEST_F(Injuries, OffFieldAccidentLengthsAndDayToDay)
{
    add_event(OFF_FIELD_RUNNING, "while playing catch with his son");
    const struct {
        int32_t length;
        int32_t coin;
        bool dtd;
    } cases[] = {{10, COIN_FALSE, true}, {10, COIN_TRUE, false}, {15, COIN_FALSE, false}, {15, COIN_TRUE, false}};
    for (const auto& c : cases) {
        player->injury_is_injured = 0;
        player->injury_dtd_injury = 0;
        player->dtd_injury_effect = 0;
        script({draw_at_least(7, 25000), draw(1, 100000), draw(100, 317), draw(c.length - 2, 13), draw(1, 1), c.coin,
                draw(4, 5)});
        player->roll_daily_injury();
        ASSERT_EQ(player->injury_is_injured, 1) << c.length;
        EXPECT_EQ(player->injury_id, SPRAIN);
        EXPECT_EQ(player->injury_length, c.length);
        EXPECT_EQ(player->injury_dtd_injury, c.dtd ? 1 : 0) << c.length << " " << c.coin;
        EXPECT_EQ(player->dtd_injury_effect, c.dtd ? 14 : 0);
        EXPECT_EQ(player->game_block.left_game, 1);
    }

    database.off_field_injuries.remove_at(0);
    add_event(OFF_FIELD_UNDISCLOSED, "in an incident");
    player->injury_is_injured = 0;
    player->injury_left = 0;
    script({draw_at_least(7, 25000), draw(1, 100000), draw(100, 317), draw(5, 13), draw(1, 1)});
    player->roll_daily_injury();
    EXPECT_EQ(player->injury_id, UNDISCLOSED);
    EXPECT_EQ(player->injury_left, 7);
    EXPECT_EQ(database.injury_illness_count, 0);

    // Days still left from an injury healed this day make a longer one.
    player->injury_is_injured = 0;
    player->injury_left = 9;
    script({draw_at_least(7, 25000), draw(1, 100000), draw(100, 317), draw(5, 13), draw(1, 1)});
    player->roll_daily_injury();
    EXPECT_EQ(player->injury_left, 19);
}

// The roster market trusts the count of injury flags to move with every
// injury and recovery: the day's roll that hurts him and the day he heals
// are counted; a day of an injury that goes on (his days left run down)
// and a roll that misses are not.
TEST_F(Injuries, AnInjuryAndARecoveryAreCountedAndADayOfOneGoingOnIsNot)
{
    database.world->settings.injury_frequency = 0;
    const uint64_t missed = INJURY_FLAG::changes();
    script({draw_at_least(7, 25000), draw_at_least(3, 100000)});
    player->roll_daily_injury();
    ASSERT_EQ(player->injury_is_injured, 0);
    EXPECT_EQ(INJURY_FLAG::changes(), missed) << "a roll that misses";

    const uint64_t healthy = INJURY_FLAG::changes();
    script({draw(1, 25000), draw(2, 30), draw(2, 15), draw(3, 4)});
    player->roll_daily_injury();
    ASSERT_EQ(player->injury_is_injured, 1);
    EXPECT_NE(INJURY_FLAG::changes(), healthy) << "an illness";

    hurt(SPRAIN, 4, 3);
    const uint64_t hurt_for_days = INJURY_FLAG::changes();
    player->progress_injury();
    ASSERT_EQ(player->injury_left, 2);
    EXPECT_EQ(INJURY_FLAG::changes(), hurt_for_days) << "a day of an injury going on";

    hurt(SPRAIN, 4, 1);
    const uint64_t last_day = INJURY_FLAG::changes();
    player->progress_injury();
    ASSERT_EQ(player->injury_is_injured, 0);
    EXPECT_NE(INJURY_FLAG::changes(), last_day) << "a recovery";
}

// ---- The daily injury step ---------------------------------------------------------

// A pending diagnosis: never on the day of the injury, from the next day by
// a draw of 1 to 5 within the days (a day-to-day one with a second chance).
TEST_F(Injuries, PendingDiagnosisComesByTheDays)
{
    const struct {
        int32_t days;
        bool dtd;
        std::vector<int32_t> draws;
        bool diagnosed;
    } cases[] = {
        {0, false, {draw(1, 5), draw(1, 3)}, false},
        {0, true, {draw(1, 5), draw(1, 3)}, false},
        {1, false, {draw(1, 5)}, true},
        {1, false, {draw(2, 5), draw(1, 3)}, false},
        {1, true, {draw(2, 5), draw(1, 3)}, true},
        {1, true, {draw(2, 5), draw(2, 3)}, false},
        {5, false, {DUVA_RAND_MAX}, true},
    };
    for (const auto& c : cases) {
        player->injury_is_injured = 1;
        player->injury_left = 1000;
        player->injury_id = 0;
        player->injury_length = 20;
        player->injury_pending_days = 20;
        player->injury_pending_id = SPRAIN;
        player->injury_pending_dtd = c.dtd;
        player->injury_pending_dtd_effect = c.dtd ? 12 : 0;
        player->injury_date = database.world->current_date;
        player->injury_date.subtract_days(c.days);
        script(c.draws);
        player->progress_injury();
        const char* label = c.dtd ? " dtd" : "";
        if (c.diagnosed) {
            // The pending length holds on the day of the diagnosis.
            EXPECT_EQ(player->injury_left, 20) << c.days << label;
            EXPECT_EQ(player->injury_id, SPRAIN);
            EXPECT_EQ(player->injury_dtd_injury, c.dtd ? 1 : 0);
            EXPECT_EQ(player->dtd_injury_effect, c.dtd ? 12 : 0);
            EXPECT_EQ(player->injury_pending_id, 0);
            EXPECT_EQ(player->injury_pending_days, 0);
        } else {
            EXPECT_EQ(player->injury_left, 1000) << c.days << label;
            EXPECT_EQ(player->injury_id, 0);
        }
    }
    player->progress_injury();
    EXPECT_EQ(player->injury_left, 19);
}

TEST_F(Injuries, DoctorSpeedsOrSlowsHealingByHisRating)
{
    database.world->settings.complete_coaching = 1;
    auto* doctor = new COACH;
    database.set_coach(doctor);
    database.get_team(1)->doctor = doctor->id;
    ASSERT_EQ(database.get_coach(doctor->id), doctor);
    const struct {
        int32_t rating;
        std::vector<int32_t> draws;
        int32_t left;
    } cases[] = {
        {160, {draw(59, 600)}, 7},
        {160, {draw_at_least(60, 600), draw(1, 600)}, 8},
        {100, {draw(1, 600), draw(1, 600)}, 8},
        {40, {draw(600, 600), draw(59, 600)}, 9},
        {40, {draw(600, 600), draw_at_least(60, 600)}, 8},
    };
    for (const auto& c : cases) {
        doctor->heal_legs = int16_t(c.rating);
        hurt(SPRAIN, 10, 9);
        script(c.draws);
        player->progress_injury();
        EXPECT_EQ(player->injury_left, c.left) << c.rating;
    }
    // The doctor reads the kind's body part.
    doctor->heal_legs = 100;
    doctor->heal_arms = 160;
    hurt(ELBOW, 10, 9);
    script({draw(59, 600)});
    player->progress_injury();
    EXPECT_EQ(player->injury_left, 7);
}

// Setbacks only on injuries of 7 days or more, from half the length left;
// a setback adds at least 3 days.
TEST_F(Injuries, SetbackWindowAndLeastExtraDays)
{
    const struct {
        int32_t length;
        int32_t left_before;
        bool setback;
        int32_t left_after;
    } cases[] = {
        {6, 2, false, 1}, {40, 22, false, 21}, {40, 21, true, 20 + 4}, {10, 5, true, 4 + 3},
    };
    for (const auto& c : cases) {
        hurt(SPRAIN, c.length, c.left_before);
        player->injury_setbacks = 0;
        // The setback draw 1, then extra = (1 + 20) x left / 100.
        script({draw(1, 100 + 20 * c.length), draw(1, 80)});
        player->progress_injury();
        EXPECT_EQ(player->injury_setbacks, c.setback ? 1 : 0) << c.length << " " << c.left_before;
        EXPECT_EQ(player->injury_left, c.left_after) << c.length << " " << c.left_before;
    }
    EXPECT_EQ(database.injury_setback_count, 2);
    EXPECT_EQ(lines(TXT_PLAYER_HISTORY).back(), "[I]Suffered setback in recovery from injury, will miss another One Week.");
}

// A second setback ends a career of 90 days or more with a draw of at most
// 40 of D; 89 days never.
TEST_F(Injuries, SecondSetbackEndsOnlyLongInjuries)
{
    const struct {
        int32_t length;
        int32_t career_draw;
        bool ended;
    } cases[] = {{90, 40, true}, {90, 41, false}, {89, 1, false}};
    for (const auto& c : cases) {
        hurt(SPRAIN, c.length, 31);
        player->injury_career_ending = 0;
        player->injury_setbacks = 1;
        script({draw(1, 100 + 20 * c.length), draw(1, 80), draw(c.career_draw, 100)});
        player->progress_injury();
        EXPECT_EQ(player->injury_career_ending, c.ended ? 1 : 0) << c.length << " " << c.career_draw;
        EXPECT_EQ(player->injury_setbacks, 2);
    }
    EXPECT_EQ(database.injury_setback_career_end_count, 1);
    // The ended career never heals.
    hurt(SPRAIN, 90, 1);
    player->injury_career_ending = 1;
    player->progress_injury();
    player->progress_injury();
    EXPECT_EQ(player->injury_left, 1);
    EXPECT_EQ(player->injury_is_injured, 1);
}

TEST_F(Injuries, RecoveryLeavesRustAndProneness)
{
    const struct {
        int32_t kind;
        int32_t length;
        uint8_t prone_before;
        int32_t rust;
        uint8_t prone_after;
    } cases[] = {
        {SPRAIN, 4, 10, 5, 10},
        {SPRAIN, 29, 10, 10, 10 + 10},   // round(round(0.75 x 25) x 0.5), half away from zero
        {SPRAIN, 120, 10, 40, 10 + 30},
        {SPRAIN, 120, 190, 40, 200},     // never above 200
    };
    for (const auto& c : cases) {
        hurt(c.kind, c.length, 1);
        player->injury_text.set("old");
        player->prone_leg = c.prone_before;
        player->prone_overall = c.prone_before;
        player->prone_arm = 0;
        player->progress_injury();
        EXPECT_EQ(player->injury_is_injured, 0) << c.length;
        EXPECT_EQ(player->rust, c.rust) << c.length;
        EXPECT_EQ(player->prone_leg, c.prone_after) << c.length;
        EXPECT_EQ(player->prone_overall, c.prone_after) << c.length;
        EXPECT_EQ(player->prone_arm, 0);
        EXPECT_EQ(player->injury_date.year, 1800);
        EXPECT_TRUE(player->injury_text.is_empty());
    }
    // A kind the table does not know heals without proneness.
    hurt(77, 120, 1);
    player->prone_overall = 0;
    player->progress_injury();
    EXPECT_EQ(player->injury_is_injured, 0);
    EXPECT_EQ(player->prone_overall, 0);
}

// A pitcher back from a long injury may lose stamina; what he returns to
// follows two coin flips.
TEST_F(Injuries, PitcherStaminaLossAndReturn)
{
    const struct {
        std::vector<int32_t> flips;
        uint8_t pending;
    } cases[] = {
        {{COIN_TRUE}, 100}, {{COIN_FALSE, COIN_TRUE}, 85}, {{COIN_FALSE, COIN_FALSE}, 70},
    };
    for (const auto& c : cases) {
        player->position = 1;
        player->internal_pitching_ratings_misc.stamina = 100;
        hurt(ELBOW, 80, 1);
        // Loss 10 + 20 = 30 percent.
        std::vector<int32_t> draws = {draw(1, 600), draw(20, 20)};
        draws.insert(draws.end(), c.flips.begin(), c.flips.end());
        script(draws);
        player->progress_injury();
        EXPECT_EQ(player->internal_pitching_ratings_misc.stamina, 70);
        EXPECT_EQ(player->internal_pitching_ratings_misc.pending_stamina, c.pending);
    }
}

// ---- Texts ----------------------------------------------------------------------

TEST_F(Injuries, InjuryTextsVerbatim)
{
    HUMAN_MANAGER manager;
    manager.team_id = 1;
    database.active_human_manager = &manager;
    const std::string link = player->get_html_link();
    const std::string date = get_date_string(database.world->current_date, 2).c_str();

    // A fresh accident: team line, history line and notice.
    hurt(SPRAIN, 10, 10);
    player->write_injury_news(false, "while playing catch with his son");
    EXPECT_EQ(lines(TXT_TEAM_INJURIES),
              (std::vector<std::string>{"SS " + link
                                        + " was injured while playing catch with his son. The Diagnosis: sprained "
                                          "ankle. He's expected to miss about 1-2 Weeks."}));
    EXPECT_EQ(lines(TXT_PLAYER_HISTORY),
              (std::vector<std::string>{"[I]Injured (sprained ankle), out for 1-2 Weeks."}));
    EXPECT_STREQ(status_notice.text.c_str(),
                 (std::string(player->get_full_name(false).c_str())
                  + " (City Nicks) suffered an injury. He is out for at least 1-2 Weeks.")
                     .c_str());
    EXPECT_EQ(status_notice.page_code, 5);

    // The three diagnosis history lines, and %i left in place for a kind
    // the table does not know.
    const struct {
        int32_t kind;
        uint8_t dtd;
        uint8_t career;
        std::string history;
        std::string team_line;
    } cases[] = {
        {SPRAIN, 0, 0, "Injured on " + date + ", diagnosed with a sprained ankle, will miss 1-2 Weeks.",
         " diagnosed with a sprained ankle, will miss 1-2 Weeks."},
        {SPRAIN, 1, 0, "Injured on " + date + ", diagnosed with a sprained ankle, is day-to-day.",
         " diagnosed with a sprained ankle, is day-to-day for 1-2 Weeks."},
        {SPRAIN, 0, 1, "Injured on " + date + ", diagnosed with a sprained ankle, in this case a career-ending injury.",
         " diagnosed with a sprained ankle, it's a career-ending injury."},
        {77, 0, 0, "Injured on " + date + ", diagnosed with %i, will miss 1-2 Weeks.",
         " diagnosed with %i, will miss 1-2 Weeks."},
    };
    for (const auto& c : cases) {
        cache.used = -1;
        player->injury_is_injured = 1;
        player->injury_left = 1000;
        player->injury_career_ending = 0;
        player->injury_pending_days = 10;
        player->injury_pending_id = c.kind;
        player->injury_pending_dtd = c.dtd;
        player->injury_pending_career_ending = c.career;
        player->injury_date = database.world->current_date;
        script({draw(1, 5)});
        database.world->current_date.add_days(1);
        player->progress_injury();
        database.world->current_date.subtract_days(1);
        EXPECT_EQ(lines(TXT_PLAYER_HISTORY), (std::vector<std::string>{"[I]" + c.history}));
        EXPECT_EQ(lines(TXT_TEAM_INJURIES), (std::vector<std::string>{link + c.team_line}));
    }
}

// ---- Drug tests ---------------------------------------------------------------------

TEST_F(Injuries, DrugSuspensionChanceAndLengths)
{
    const struct {
        int32_t work_ethic;
        int32_t leader;
        int32_t day_draw;
        int32_t test_draw;
        bool suspended;
    } chances[] = {
        {100, 50, draw(1, 20), draw(1, 200000), false},  {100, 49, draw(1, 20), draw(14, 200000), true},
        {100, 49, draw(1, 20), draw_at_least(15, 200000), false}, {0, 0, draw_at_least(2, 20), draw(1, 200000), false},
    };
    for (const auto& c : chances) {
        player->suspended = 0;
        player->suspension_count = 0;
        player->personality_work_ethic = uint8_t(c.work_ethic);
        player->personality_leader = uint8_t(c.leader);
        script({c.day_draw, c.test_draw});
        player->check_drug_suspension();
        EXPECT_EQ(player->suspended, c.suspended ? 1 : 0) << c.work_ethic + c.leader;
    }

    const struct {
        int16_t count_before;
        int16_t games;
    } lengths[] = {{0, 10}, {1, 50}, {2, 162}, {5, 162}};
    player->personality_work_ethic = 0;
    player->personality_leader = 10;
    for (const auto& c : lengths) {
        player->suspended = 0;
        player->suspension_count = c.count_before;
        player->morale_player_performance = 0;
        player->national_pop = 1;
        script({draw(1, 20), draw(1, 200000)});
        player->check_drug_suspension();
        EXPECT_EQ(player->suspension_games, c.games) << c.count_before;
        EXPECT_EQ(player->suspension_count, c.count_before + 1);
        EXPECT_EQ(player->morale_player_performance, -2 * c.games);
        EXPECT_EQ(player->national_pop, 7);
    }
    // Suspended already: no test at all.
    player->suspension_count = 0;
    script({draw(1, 20), draw(1, 200000)});
    player->check_drug_suspension();
    EXPECT_EQ(player->suspension_count, 0);
}

}  // namespace
