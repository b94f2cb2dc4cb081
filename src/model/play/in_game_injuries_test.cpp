/*
 * Runs check_injury_on_play on scripted random draws and checks who is hurt, for how long, and
 * what reaches the player, the game and the status notice. The fixture sets up a game in which an
 * injury can happen, and the tests then vary settings, player and draws. A script lists its draws
 * in the order the call takes them: the chance test, the length band, the days within the band,
 * the pick of the injury, then what decides on holding back or day-to-day. One draw more or less
 * in the call shifts the meaning of all that follow it.
 */
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/injury_tables.h"
#include "model/database/status_notice.h"
#include "model/staff/human_manager.h"
#include "model/league/league.h"
#include "model/play/handler_test_support.h"
#include "model/world/world.h"

namespace {

constexpr int32_t FAIL = DUVA_RAND_MAX;  // every capped draw gives its top value
constexpr int32_t MARK = 12345;          // a draw left for the test to find

// The last raw value whose draw from 1 to n is at most k: a test against k
// holds with it and fails with the next one.
int32_t last_raw_at_most(int32_t k, int32_t n)
{
    // Stays -1 when even the raw value 0 draws more than k.
    int32_t last = -1;
    for (int32_t r = 0; r <= DUVA_RAND_MAX; ++r) {
        // Every step replaces the current script, so a test must call this before it sets its own.
        // Stopping at the first draw above k relies on draws that never fall as the raw value
        // rises.
        set_random_script(&r, 1);
        if (rand_1_to_n(n) > k)
            break;
        last = r;
    }
    set_random_script(nullptr, 0);
    return last;
}

// With one injury in the table the pick has a single outcome, so the scripts need to steer only
// chance, length and diagnosis. Both players get the same middling proneness and age, which the
// "base" chance of 130 is measured against.
class InGameInjuryTest : public HandlerTest {
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        // One injury of every kind that fits any length and may end a career.
        auto* injury = new INJURY;
        injury->id = 1;
        injury->min_days = 1;
        injury->max_days = 999;
        injury->career_ending_possible = 1;
        injury->while_throwing = injury->while_running = injury->in_collision = injury->hit_or_fight = 1;
        injury->body_part = INJURY_DEFAULT_BODY_PART;
        injury->diagnosis.set("Sore Elbow");
        injury->frequency = 1;
        database->injuries.add(injury);
        auto& settings = database->world->settings;
        settings.injuries_enabled = 1;
        // Off by default, so that days and injury id can be read straight after the call; tests of
        // a held-back diagnosis turn it on.
        settings.delayed_injury_diagnosis = 0;
        settings.development_disabled = 1;
        // The values expected in PitchingChanceValue hold for this frequency; the eleven pitchers
        // are its base case too.
        game->injury_frequency = 1.0;
        game->roster_pitchers[1] = 11;
        for (PLAYER* p : {game->pitcher, game->batter}) {
            p->prone_overall = p->prone_leg = p->prone_back = p->prone_arm = 50;
            p->age = 28;
            p->injury_left = 0;
            p->injury_is_injured = 0;
            p->no_history = 0;
            p->game_block.game_tired = 0;
        }
    }

    void TearDown() override
    {
        // The notice is shared by all tests, so a text left here would show up in the next one.
        status_notice.mode = 0;
        status_notice.text.set("");
        // A test may have pointed this at a manager on its own stack, who is gone by now.
        if (database)
            database->active_human_manager = nullptr;
        HandlerTest::TearDown();
    }

    // The draw after the call is the one left unmade.
    bool draw_untouched() { return duva_rand() == MARK; }
};

TEST_F(InGameInjuryTest, NoInjuryAndNoDrawWhereNoneCanHappen)
{
    struct CASE {
        const char* what;
        int16_t game_type;
        // As used in these tests: 0 is pitching, 4 a collision, 7 a throw, 8 being hit by a pitch,
        // 9 a fight.
        int32_t cause;
        bool injuries_on;
        bool no_history;
    };
    const CASE cases[] = {
        {"exhibition", GAME_TYPE_EXHIBITION, 8, true, false},
        {"all-star game", GAME_TYPE_ALL_STAR, 8, true, false},
        {"defensive play 3", GAME_TYPE_REGULAR_SEASON, 3, true, false},
        {"fight", GAME_TYPE_REGULAR_SEASON, 9, true, false},
        {"unknown cause", GAME_TYPE_REGULAR_SEASON, 42, true, false},
        {"negative cause", GAME_TYPE_REGULAR_SEASON, -1, true, false},
        {"injuries off", GAME_TYPE_REGULAR_SEASON, 8, false, false},
        {"no history", GAME_TYPE_REGULAR_SEASON, 8, true, true},
    };
    for (const CASE& c : cases) {
        // The framework has already run SetUp once, so tearing down first keeps the calls paired;
        // its own TearDown ends the last case. Pointers into the game must be fetched again after
        // each SetUp.
        TearDown();
        SetUp();
        scheduled->game_type = c.game_type;
        database->world->settings.injuries_enabled = c.injuries_on ? 1 : 0;
        game->batter->no_history = c.no_history ? 1 : 0;
        // MARK is the only draw on offer: a call that made its chance test before ruling the case
        // out would use it up, even if the player came away unhurt.
        script({MARK});
        EXPECT_FALSE(game->check_injury_on_play(game->batter, c.cause)) << c.what;
        EXPECT_TRUE(draw_untouched()) << c.what;
        EXPECT_EQ(game->batter->injury_is_injured, 0) << c.what;
    }
    EXPECT_FALSE(game->check_injury_on_play(nullptr, 8));
}

// The settings are those of the world the game was made in, whatever
// database is current when the play happens.
TEST_F(InGameInjuryTest, TheGamesOwnWorldDecidesWhetherInjuriesHappen)
{
    database->world->settings.injuries_enabled = 0;
    DATABASE other("Other.lg");
    other.world = new WORLD(&other);
    // The two worlds disagree on purpose. A call that read the current database would find
    // injuries on and take the draw.
    other.world->settings.injuries_enabled = 1;
    current_database = &other;
    script({MARK});
    const bool hurt = game->check_injury_on_play(game->batter, 8);
    // Put back before the checks and before the local database goes out of scope.
    current_database = database;
    EXPECT_FALSE(hurt);
    EXPECT_TRUE(draw_untouched());
}

// The chance value shows as the edge between the draws out of 105000 that
// hurt the pitcher and those that do not.
TEST_F(InGameInjuryTest, PitchingChanceValue)
{
    struct CASE {
        const char* what;
        int16_t pitchers;
        uint8_t prone;
        int16_t age;
        bool started;
        int32_t beyond_stamina;
        // The highest draw that still hurts. The starter's 65 is half the base of 130; the absurd
        // pitch count shows the cap of 10000.
        int32_t value;
    };
    const CASE cases[] = {
        {"base", 11, 50, 28, false, 0, 130},
        {"old", 11, 50, 40, false, 0, 305},
        {"starter", 11, 50, 28, true, 0, 65},
        {"starter 27 pitches beyond", 11, 50, 28, true, 27, 195},
        {"six pitchers", 6, 50, 40, true, 27, 30},
        {"six pitchers, prone 5", 6, 5, 28, false, 0, 7},
        {"six pitchers, prone 1", 6, 1, 28, false, 0, 10},
        {"prone 10", 11, 10, 28, false, 0, 30},
        {"absurd pitch count", 11, 50, 28, false, 1000000000, 10000},
    };
    for (const CASE& c : cases) {
        // Both sides of the edge are needed: a chance set too low fails the first pass, one set
        // too high the second.
        for (const bool hurt : {true, false}) {
            TearDown();
            SetUp();
            PLAYER* p = game->pitcher;
            game->roster_pitchers[1] = c.pitchers;
            p->prone_overall = c.prone;
            p->age = c.age;
            BASIC_PITCHING_STATS line;
            line.gs = c.started ? 1 : 0;
            p->game_block.game_pitching_line = &line;
            p->game_block.game_stamina = 90;
            // With 27 beyond, the count is 117 against a stamina of 90.
            p->game_block.game_pitch_count = 90 + c.beyond_stamina;
            // The test, then a one-day injury.
            const int32_t edge = last_raw_at_most(c.value, 105000);
            script({hurt ? edge : edge + 1, 0, 0, 0});
            EXPECT_EQ(game->check_injury_on_play(p, 0), hurt) << c.what;
            EXPECT_EQ(p->injury_is_injured, hurt ? 1 : 0) << c.what;
            // The stat line lives only for this pass, so the player must not keep its address into
            // the next TearDown.
            p->game_block.game_pitching_line = nullptr;
        }
    }
}

TEST_F(InGameInjuryTest, ForcedPitchingInjurySkipsTheTestOnce)
{
    game->force_injury = 1;
    script({0, 0, 0});  // the length and the pick only
    EXPECT_TRUE(game->check_injury_on_play(game->pitcher, 0));
    // The call uses up the flag, so a later pitch has to pass the chance test again.
    EXPECT_EQ(game->force_injury, 0);
    EXPECT_EQ(game->pitcher->injury_left, 1);
}

TEST_F(InGameInjuryTest, ANewInjuryMeetsTheOldOne)
{
    PLAYER* b = game->batter;
    // A shorter new injury adds the days still left.
    b->injury_is_injured = 1;
    b->injury_dtd_injury = 1;
    b->injury_left = 20;
    // Position 10 goes with the dh_injured flag expected below.
    b->game_block.game_position = 10;
    script({0, 0, 0, 0});
    EXPECT_TRUE(game->check_injury_on_play(b, 8));
    // One new day plus the 20 left makes 21, and the sum is no longer day-to-day although the old
    // injury was.
    EXPECT_EQ(b->injury_left, 21);
    EXPECT_EQ(b->injury_length, 21);
    EXPECT_EQ(b->injury_dtd_injury, 0);
    EXPECT_EQ(b->injury_id, 1);
    EXPECT_EQ(b->game_block.injury_marker, 1);
    EXPECT_EQ(game->dh_injured, 1);
    EXPECT_EQ(game->injury_on_play, 1);

    // A diagnosis still pending is never overwritten.
    b->injury_left = 1000;
    // 1000 days with injury id 0 is the state a held-back diagnosis leaves. The draws would pass
    // the chance test, so the refusal comes from that state alone.
    b->injury_id = 0;
    script({0, 0, 0, 0});
    EXPECT_FALSE(game->check_injury_on_play(b, 8));
    EXPECT_EQ(b->injury_left, 1000);
    EXPECT_EQ(b->injury_id, 0);
}

// A career-ending injury has a fixed length of 500 days, which is why the script goes from the
// band straight to the pick with no draw for days.
TEST_F(InGameInjuryTest, CareerEndingCollision)
{
    for (const bool real_transactions : {false, true}) {
        TearDown();
        SetUp();
        LEAGUE league;
        league.historical_league = 1;
        league.use_historical_transactions = real_transactions ? 1 : 0;
        game->league = &league;
        PLAYER* b = game->batter;
        // The test, the rarest length band, the pick.
        script({0, FAIL, 0});
        // With historical transactions in use the injury is dropped whole, not shortened: the call
        // returns false and the player keeps 0 days.
        EXPECT_EQ(game->check_injury_on_play(b, 4), !real_transactions);
        EXPECT_EQ(b->injury_career_ending, real_transactions ? 0 : 1);
        EXPECT_EQ(b->injury_left, real_transactions ? 0 : 500);
        game->league = nullptr;
    }
}

TEST_F(InGameInjuryTest, LongInjuriesAreAlwaysHeldBack)
{
    database->world->settings.delayed_injury_diagnosis = 1;
    PLAYER* p = game->pitcher;
    p->position = 1;
    // Role 12 gives the "MR" that opens the note checked below.
    p->role = 12;
    // The test; the top band: 120 + 1 days; the pick; every hold draw fails.
    script({0, FAIL, 0, 0, FAIL, FAIL, FAIL, FAIL});
    ASSERT_TRUE(game->check_injury_on_play(p, 0));
    // 1000 stands in for the unknown length, while the real 121 days and the injury's id wait in
    // the pending fields. The hold draws all fail, so the length alone must have caused the delay.
    EXPECT_EQ(p->injury_left, 1000);
    EXPECT_EQ(p->injury_pending_days, 121);
    EXPECT_EQ(p->injury_pending_id, 1);
    EXPECT_EQ(p->injury_id, 0);
    EXPECT_EQ(p->injury_length, 121);

    const std::string notes = game->game_notes.c_str();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(notes.rfind("MR ", 0), 0u) << notes;
    EXPECT_NE(notes.find(" was injured while pitching."), std::string::npos) << notes;
    EXPECT_STREQ(game->injury_cause_text.c_str(), "throwing a pitch");
    ASSERT_EQ(game->texts.size(), 1u);
    EXPECT_EQ(game->texts[0], "Pat Thrower leaves game with an injury.");
    EXPECT_EQ(game->sides[0], 1);
}

TEST_F(InGameInjuryTest, LengthAndDayToDay)
{
    struct CASE {
        const char* what;
        int32_t cause;
        std::vector<int32_t> draws;  // after the chance test
        // For the throw, the top band starts at 121 days: 60 stay whole and the other 61 are
        // halved to 30, giving 90.
        int16_t left;
        bool day_to_day;
        // The last draw is added to the entry's 10: the lowest makes 11, the highest 15. A player
        // who is out has no effect, 0.
        int16_t effect;
    };
    // The entry's day-to-day effect is 10.
    const CASE cases[] = {
        {"throw: above 60 days halved beyond", 7, {FAIL, 0, 0}, 90, false, 0},
        {"one day: day-to-day", 8, {0, 0, 0, 0}, 1, true, 11},
        {"eight days, coin fails: day-to-day", 8, {raw_draw(750, 1160), 0, 0, FAIL, FAIL}, 8, true, 15},
        {"eight days, coin holds: out", 8, {raw_draw(750, 1160), 0, 0, 0}, 8, false, 0},
        {"fifteen days: out", 8, {raw_draw(750, 1160), FAIL, 0}, 15, false, 0},
    };
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        static_cast<INJURY*>(database->injuries.get(0))->day_to_day_percent = 10;
        PLAYER* b = game->batter;
        b->game_block.game_position = 8;
        // The leading 0 passes the chance test, so each case's own draws start with the length
        // band.
        std::vector<int32_t> draws = {0};
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        script(draws);
        ASSERT_TRUE(game->check_injury_on_play(b, c.cause)) << c.what;
        EXPECT_EQ(b->injury_left, c.left) << c.what;
        EXPECT_EQ(b->injury_dtd_injury, c.day_to_day ? 1 : 0) << c.what;
        EXPECT_EQ(b->dtd_injury_effect, c.effect) << c.what;
    }
}

TEST_F(InGameInjuryTest, PendingDiagnosisNoticeForTheHumanManager)
{
    HUMAN_MANAGER manager;
    manager.team_id = game->teams[0]->team_id;
    manager.injury_threshold = 0;  // "No Injury Limit"
    database->active_human_manager = &manager;
    database->world->settings.delayed_injury_diagnosis = 1;
    // Cleared first, so that the mode found afterwards can only come from this call.
    status_notice.mode = 0;
    PLAYER* b = game->batter;
    // The test; 31 + 14 days; the pick; not the five-way draw, but the
    // first three-way one holds the diagnosis back.
    script({0, raw_draw(1000, 1160), FAIL, 0, FAIL, 0});
    ASSERT_TRUE(game->check_injury_on_play(b, 8));
    EXPECT_EQ(b->injury_left, 1000);
    EXPECT_EQ(status_notice.mode, 3);
    const std::string text = status_notice.text.c_str();
    // The text is matched in two pieces around the brackets, leaving what stands inside them open.
    EXPECT_NE(text.find("Abel Batter ("), std::string::npos) << text;
    EXPECT_NE(text.find(") suffered an injury, but the diagnosis is not yet complete. Expect results within the "
                        "next few days."),
              std::string::npos)
        << text;
}

TEST_F(InGameInjuryTest, APlayerWithoutAClubIsReportedSafely)
{
    PLAYER* b = game->batter;
    // Team id 0 names no club, yet the game text and the note must still come out.
    b->team_id = 0;
    script({0, 0, 0, 0});
    EXPECT_TRUE(game->check_injury_on_play(b, 8));
    ASSERT_EQ(game->texts.size(), 1u);
    EXPECT_EQ(game->texts[0], "Abel Batter leaves game with an injury.");
    EXPECT_NE(std::string(game->game_notes.c_str()).find(" was injured being hit by a pitch."), std::string::npos);
}

// An id found in the table wins over the player's own text. Id 7 finds nothing, because SetUp adds
// only the entry with id 1.
TEST_F(InGameInjuryTest, InjuryNameFromTheTableElseHisOwnText)
{
    PLAYER* b = game->batter;
    b->injury_id = 1;
    EXPECT_STREQ(b->get_injury_name(), "Sore Elbow");
    b->injury_id = 7;  // names no entry
    b->injury_text.set("Bruised Ego");
    EXPECT_STREQ(b->get_injury_name(), "Bruised Ego");
    b->injury_text.set("");
    EXPECT_STREQ(b->get_injury_name(), " ");
}

}  // namespace
