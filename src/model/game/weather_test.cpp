/*
 * Checks the weather code by replacing its random numbers with a fixed list, so that each branch
 * is reached on purpose and the number of draws is checked along with the result. The fixture
 * links a park, a scheduled game and two pitchers to a game that records its texts. A typical test
 * fills in the climate or the game state, scripts the draws in the exact order the code makes
 * them, makes one call, and then asks whether the script was used up. Adding, dropping or
 * reordering a draw in the weather code therefore breaks these tests even where the odds stay the
 * same.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/game/game.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/world/park.h"
#include "platform/game_random.h"

namespace {

constexpr int32_t LOSE = DUVA_RAND_MAX;  // the top of every draw, and a coin flip lost
constexpr int32_t WIN = 0;               // 1 in every draw, and a coin flip won

// The raw value whose draw from 1 to n is k.
int32_t draw(int32_t k, int32_t n)
{
    // Tries raw values from 0 up through the real rand_1_to_n, so the tests need no copy of its
    // formula. Every try replaces the random script, so draw has to run before script() sets the
    // final one; as an argument of script() it does.
    for (int32_t r = 0; r <= DUVA_RAND_MAX; ++r) {
        set_random_script(&r, 1);
        if (rand_1_to_n(n) == k)
            return r;
    }
    set_random_script(nullptr, 0);
    return -1;
}

// Stands in for the game's text output, so a test can compare the texts and their order.
class TEXT_GAME : public GAME {
public:
    // Stores a copy, because update_weather passes some texts from local strings that are gone
    // when it returns.
    void add_text(const char* text) override { texts.emplace_back(text); }
    int count(const std::string& text) const
    {
        int n = 0;
        for (const std::string& t : texts)
            n += t == text;
        return n;
    }
    std::vector<std::string> texts;
};

// Every test gets a fresh fixture, but the rows of a table inside one test share it. Loops
// therefore reset the fields that an earlier row may have changed.
class GameWeather : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int m = 0; m < 12; ++m)
            park.temperature[m] = static_cast<int16_t>(40 + 5 * m);
        // The tenth of July at 13:05 is the plainest case: no blending with a neighbouring month,
        // no cold spell draw and no night draw. The third inning lets rain fall.
        scheduled.day = 10;
        scheduled.month = 7;
        scheduled.year = 2024;
        scheduled.time = 1305;
        scheduled.innings = 3;
        game.park = &park;
        game.scheduled_game = &scheduled;
        game.side_pitcher[0] = &away_pitcher;
        game.side_pitcher[1] = &home_pitcher;
    }

    // The random script is shared by the whole program, so it is taken away before the next test.
    void TearDown() override { set_random_script(nullptr, 0); }

    // The draws, then a last 1 that shows whether more was drawn.
    void script(std::vector<int32_t> raw)
    {
        raw.push_back(WIN);
        set_random_script(raw.data(), static_cast<int>(raw.size()));
    }

    // Every scripted draw was used, and nothing more.
    static bool script_untouched() { return rand_1_to_n(1000) == 1; }

    PARK park;
    SCHEDULED_GAME scheduled;
    TEXT_GAME game;
    PLAYER away_pitcher, home_pitcher;
};

TEST_F(GameWeather, TheTemperatureFollowsTheDayOfTheMonthAndTheHour)
{
    // January 40 .. December 95, five degrees a month; no rain, no wind:
    // after the temperature the sky draw and its coin (won: partly cloudy).
    const int32_t even = draw(6, 11);
    struct CASE {
        int day, month, time;
        std::vector<int32_t> draws;
        int32_t temperature;
    };
    // Draws stand in the order init_weather makes them: the swing, the cold spell in December to
    // May, the night, the sky, the coin. The swing draw of 6 means no change. Averages drop the
    // half, so 65 and 70 give 67, and the rows on both sides of day 24 and of 19:00 pin those
    // limits.
    const CASE cases[] = {
        {3, 7, 1305, {even, WIN, WIN}, (65 + 70) / 2},
        {10, 7, 1305, {even, WIN, WIN}, 70},
        {24, 7, 1305, {even, WIN, WIN}, 70},
        {25, 7, 1305, {even, WIN, WIN}, (70 + 75) / 2},
        {31, 7, 1305, {draw(1, 11), WIN, WIN}, (70 + 75) / 2 - 5},
        {10, 7, 1305, {draw(11, 11), WIN, WIN}, 75},
        // A day the month does not have counts as the start of the month.
        {31, 6, 1305, {even, WIN, WIN}, (60 + 65) / 2},
        // December wraps to January, January back to December; both may
        // turn cold (lost here).
        {28, 12, 1305, {even, LOSE, WIN, WIN}, (95 + 40) / 2},
        {2, 1, 1305, {even, LOSE, WIN, WIN}, (95 + 40) / 2},
        // A cold spell in March takes 1..5 off.
        {10, 3, 1305, {even, WIN, draw(4, 5), WIN, WIN}, 50 - 4},
        // A night game is 5 + 1..3 cooler.
        {10, 7, 1900, {even, draw(3, 3), WIN, WIN}, 70 - 8},
        {10, 7, 1859, {even, WIN, WIN}, 70},
        // No month at all: January's climate, no cold spell.
        {10, 13, 1305, {even, WIN, WIN}, (95 + 40) / 2},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << " at " << c.time);
        scheduled.day = static_cast<uint8_t>(c.day);
        scheduled.month = static_cast<uint8_t>(c.month);
        scheduled.time = static_cast<uint16_t>(c.time);
        script(c.draws);
        game.init_weather();
        EXPECT_EQ(game.temperature, c.temperature);
        // Partly cloudy matters to the temperature as well: a clear sky would add a tenth to every
        // expected value.
        EXPECT_EQ(game.sky, 2);
        EXPECT_TRUE(script_untouched());
    }
}

TEST_F(GameWeather, TheSkyComesFromTheMonthsRainChance)
{
    // July 70 degrees, rain chance 10: up to 15 rain, up to 40 cloudy; a
    // clear sky warms by a tenth.
    park.rain[6] = 10;
    const int32_t even = draw(6, 11);
    struct CASE {
        std::vector<int32_t> draws;
        int32_t sky, temperature;
    };
    // The limits are 1.5 * 10 = 15 and 4 * 10 = 40, each tested on its last value and the one
    // after. Only a draw above 40 goes on to the coin, so the first three rows script none.
    const CASE cases[] = {
        {{even, draw(15, 100)}, 4, 70}, {{even, draw(16, 100)}, 3, 70}, {{even, draw(40, 100)}, 3, 70},
        {{even, draw(41, 100), WIN}, 2, 70}, {{even, draw(41, 100), LOSE}, 1, 77},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.sky);
        script(c.draws);
        game.init_weather();
        EXPECT_EQ(game.sky, c.sky);
        EXPECT_EQ(game.temperature, c.temperature);
        EXPECT_TRUE(script_untouched());
    }
}

TEST_F(GameWeather, TheWindTurnsAroundTheCompass)
{
    // The park keeps its direction 1..8, the game 0..7.
    park.wind = 10;
    const int32_t even = draw(6, 11);
    struct CASE {
        int16_t park_direction;
        std::vector<int32_t> wind_draws;
        int32_t speed, direction;
    };
    // The wind draws are the speed, the gust chance with its size if won, the chance to keep the
    // park's direction, and if that is lost the coin and the new direction. In the last row 10 + 7
    // makes 17, and the draw of 8 becomes direction 7.
    const CASE cases[] = {
        {3, {draw(2, 3), LOSE, WIN}, 10, 2},                          // the park's own
        {1, {draw(1, 3), LOSE, LOSE, WIN, draw(1, 3)}, 9, 7},         // 0 - 1 wraps to 7
        {8, {draw(3, 3), LOSE, LOSE, WIN, draw(3, 3)}, 11, 0},        // 7 + 1 wraps to 0
        {5, {draw(2, 3), WIN, draw(7, 10), LOSE, LOSE, draw(8, 8)}, 17, 7},  // a gust, any direction
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.park_direction);
        park.wind_direction = c.park_direction;
        // Cleared so that a result left by the row before can't pass for this one.
        game.wind_speed = 0;
        game.wind_direction = 0;
        std::vector<int32_t> draws = {even};
        draws.insert(draws.end(), c.wind_draws.begin(), c.wind_draws.end());
        // The sky draw of 100 is above 4 * 0, and the won coin makes it partly cloudy.
        draws.insert(draws.end(), {LOSE, WIN});
        script(draws);
        game.init_weather();
        EXPECT_EQ(game.wind_speed, c.speed);
        EXPECT_EQ(game.wind_direction, c.direction);
        EXPECT_EQ(game.sky, 2);
        EXPECT_TRUE(script_untouched());
    }
}

TEST_F(GameWeather, ADamagedWindDirectionOrNoWindLeavesTheDayCalm)
{
    const int32_t even = draw(6, 11);
    struct CASE {
        int16_t wind, direction;
    };
    // Directions 0, 9 and -3 become -1, 8 and -4 once 1 is taken off, all outside 0..7. The last
    // two rows have a good direction but no wind above 0.
    const CASE cases[] = {{10, 0}, {10, 9}, {10, -3}, {0, 3}, {-5, 3}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wind << " from " << c.direction);
        park.wind = c.wind;
        park.wind_direction = c.direction;
        game.wind_speed = 0;
        // Only the swing, the sky and the coin are scripted, so a wind draw made by mistake would
        // use up the closing 1.
        script({even, LOSE, WIN});
        game.init_weather();
        EXPECT_EQ(game.wind_speed, 0);
        EXPECT_EQ(game.sky, 2);
        EXPECT_TRUE(script_untouched());
    }
}

TEST_F(GameWeather, ADomeIsSeventyFiveAndNeverRains)
{
    park.type = 1;
    // In an open park this rain chance would turn any sky draw into rain.
    park.rain[6] = 100;
    script({WIN});
    game.init_weather();
    EXPECT_EQ(game.temperature, 75);
    EXPECT_EQ(game.sky, 0);
    EXPECT_TRUE(script_untouched());
    // The fifth inning is past the innings test, so it is the sky alone that keeps the rain away.
    // With sky 0 update_weather returns before it draws, so the loop's result doesn't depend on
    // chance.
    scheduled.innings = 5;
    for (int i = 0; i < 2000; ++i)
        EXPECT_FALSE(game.update_weather());
    EXPECT_TRUE(game.texts.empty());
}

TEST_F(GameWeather, ARetractableRoofClosesOnRainOrCold)
{
    park.type = 2;
    park.wind = 10;
    park.wind_direction = 2;
    const int32_t even = draw(6, 11);
    // Speed unchanged at 10, no gust, the park's direction kept.
    const std::vector<int32_t> calm_wind = {draw(2, 3), LOSE, WIN};
    struct CASE {
        int16_t july, rain;
        int32_t sky_draw;
        bool closed;
        int32_t temperature;
    };
    // 54 and 55 stand on either side of the limit for cold. In the first row the rain closes the
    // roof at 70 degrees, and (70 + 150) / 3 gives 73.
    const CASE cases[] = {
        {70, 50, draw(1, 100), true, (70 + 150) / 3},  // rain
        {54, 0, LOSE, true, (54 + 150) / 3},           // cold under a cloudy sky
        {55, 0, LOSE, false, 55},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.july);
        park.temperature[6] = c.july;
        park.rain[6] = c.rain;
        std::vector<int32_t> draws = {even};
        draws.insert(draws.end(), calm_wind.begin(), calm_wind.end());
        draws.push_back(c.sky_draw);
        // With a rain chance of 0 the sky draw falls through to the coin; in the rain row no coin
        // is drawn.
        if (c.rain == 0)
            draws.push_back(WIN);  // partly cloudy
        script(draws);
        game.init_weather();
        EXPECT_EQ(game.roof_closed, c.closed ? 1 : 0);
        EXPECT_EQ(game.temperature, c.temperature);
        // The wind is drawn before the roof is decided, so a closed roof still needs the wind
        // draws in its script and then sets the speed back to 0.
        EXPECT_EQ(game.wind_speed, c.closed ? 0 : 10);
        EXPECT_EQ(game.sky, c.closed ? 0 : 2);
        EXPECT_TRUE(script_untouched());
    }
    // Closed for the whole game: not a drop, whatever the draws.
    park.temperature[6] = 40;
    // The rain chance is still 0 from the last row, so it is the 40 degrees that close the roof.
    script({even, draw(2, 3), LOSE, WIN, LOSE, WIN});
    game.init_weather();
    ASSERT_EQ(game.roof_closed, 1);
    scheduled.innings = 5;
    for (int i = 0; i < 2000; ++i)
        game.update_weather();
    EXPECT_TRUE(game.texts.empty());
    EXPECT_EQ(game.had_precipitation, 0);
}

TEST_F(GameWeather, ACloudySkyTurnsToRainOneTimeInFiveHundredButNotUnderARoof)
{
    struct CASE {
        int16_t type;
        int32_t sky;
    };
    // The same winning draw meets two parks: the open one goes from cloudy 3 to rain 4, the one
    // with a roof stays at 3.
    const CASE cases[] = {{0, 4}, {2, 3}};
    for (const CASE& c : cases) {
        park.type = c.type;
        game.sky = 3;
        // In the first inning the call ends right after the sky may have turned, so one draw is
        // enough and the result is false in both rows.
        scheduled.innings = 1;
        script({WIN});
        EXPECT_FALSE(game.update_weather());
        EXPECT_EQ(game.sky, c.sky);
    }
}

TEST_F(GameWeather, NothingFallsInTheFirstInning)
{
    game.sky = 4;
    scheduled.innings = 1;
    // These draws would start the rain and call a delay at once if the innings test did not come
    // before them.
    script({WIN, WIN, WIN, WIN, WIN, WIN});
    EXPECT_FALSE(game.update_weather());
    EXPECT_TRUE(game.texts.empty());
    EXPECT_EQ(game.precipitating, 0);
    EXPECT_TRUE(script_untouched());
}

TEST_F(GameWeather, RainStartsAndStopsWithItsTexts)
{
    game.sky = 4;
    game.temperature = 60;
    struct CASE {
        const char* name;
        uint8_t falling;
        int32_t delay_before;
        std::vector<int32_t> draws;
        bool result;
        uint8_t falling_after;
        std::vector<std::string> texts;
    };
    // Dry rows draw the chance to start, a second one if there was a delay before, and then the
    // chance of a delay, which is lost here. Wet rows draw the chance to stop first; a stop
    // returns at once, so that row has a single draw.
    const CASE cases[] = {
        {"starts", 0, 0, {WIN, LOSE}, true, 1, {"Rain is beginning to fall..."}},
        {"holds off", 0, 0, {LOSE}, false, 0, {}},
        {"after a delay it needs a second chance", 0, 10, {WIN, LOSE}, false, 0, {}},
        {"after a delay with both chances", 0, 10, {WIN, WIN, LOSE}, true, 1, {"Rain is beginning to fall..."}},
        {"stops", 1, 0, {WIN}, true, 0, {"The rain has stopped..."}},
        {"keeps falling", 1, 0, {LOSE, LOSE}, false, 1, {}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        game.texts.clear();
        game.precipitating = c.falling;
        game.had_precipitation = 0;
        game.delay_minutes = c.delay_before;
        script(c.draws);
        EXPECT_EQ(game.update_weather(), c.result);
        EXPECT_EQ(game.precipitating, c.falling_after);
        EXPECT_EQ(game.texts, c.texts);
        // The flag is cleared before each call, so it is set again only in the rows where rain
        // begins; the row that stops returns true but leaves it at 0.
        EXPECT_EQ(game.had_precipitation, c.result && c.falling_after ? 1 : 0);
        EXPECT_EQ(game.delay_minutes, c.delay_before);
        EXPECT_TRUE(script_untouched());
    }
}

TEST_F(GameWeather, ADelayStopsTheClockForItsMinutesAndTiresThePitchers)
{
    struct CASE {
        int32_t temperature;
        std::vector<int32_t> length_draws;
        int32_t minutes;
        int32_t stamina_left;  // of 80
        const char* word;
        const char* heavy;
        const char* calling;
        const char* still;
        const char* over;
    };
    // 34 degrees is still rain and 33 is snow. The lengths are 15 + 25 = 40, 15 + 1 = 16 and 15 +
    // 55 + 20 + 50 = 140. Of 80 stamina, 16 minutes take 12.8, rounded to 13, which leaves 67; 140
    // minutes count as 100 and leave nothing.
    const CASE cases[] = {
        {34, {draw(25, 55), LOSE, LOSE}, 40, 48, "rain", "The rain has become pretty heavy...",
         "and the umpires are calling a rain delay...", "still raining...",
         "The rain has stopped. The delay lasted 40 minutes..."},
        {33, {draw(1, 55), LOSE, LOSE}, 16, 67, "snow", "It's snowing heavily now...",
         "and the umpires are calling a snow delay...", "still snowing...",
         "The snow has stopped. The delay lasted 16 minutes..."},
        {33, {draw(55, 55), WIN, draw(20, 20), WIN, draw(50, 50)}, 140, 0, "snow", "It's snowing heavily now...",
         "and the umpires are calling a snow delay...", "still snowing...",
         "The snow has stopped. The delay lasted 140 minutes..."},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.minutes);
        game.texts.clear();
        game.game_notes.empty();
        game.sky = 4;
        game.temperature = c.temperature;
        // Starting with rain already falling skips the opening text, so the heavy rain text comes
        // first in the list.
        game.precipitating = 1;
        game.delay_minutes = 0;
        game.delay_happened = 0;
        game.game_seconds = 1000;
        away_pitcher.game_block.game_stamina = 80;
        home_pitcher.game_block.game_stamina = 80;
        std::vector<int32_t> draws = {LOSE, WIN};  // not stopping; the delay
        draws.insert(draws.end(), c.length_draws.begin(), c.length_draws.end());
        script(draws);
        EXPECT_TRUE(game.update_weather());
        EXPECT_TRUE(script_untouched());
        EXPECT_EQ(game.game_seconds, 1000 + 60 * c.minutes);
        EXPECT_EQ(game.delay_minutes, c.minutes);
        // A text comes at minutes 0, 5, 10 and so on, which is the length over five rounded up: 16
        // minutes give 4 texts, 40 give 8.
        EXPECT_EQ(game.count(c.still), (c.minutes + 4) / 5);
        ASSERT_GE(game.texts.size(), 3u);
        EXPECT_EQ(game.texts[0], c.heavy);
        EXPECT_EQ(game.texts[1], c.calling);
        EXPECT_EQ(game.texts.back(), c.over);
        // The three besides the repeated ones are the heavy fall, the umpires' call and the end.
        EXPECT_EQ(game.texts.size(), 3u + static_cast<size_t>((c.minutes + 4) / 5));
        EXPECT_EQ(std::string(game.game_notes.c_str()),
                  "Rain delay of " + std::to_string(c.minutes) + " minutes in the 3rd inning. ");
        EXPECT_EQ(away_pitcher.game_block.game_stamina, c.stamina_left);
        EXPECT_EQ(home_pitcher.game_block.game_stamina, c.stamina_left);
        EXPECT_EQ(game.precipitating, 0);
        EXPECT_EQ(game.delay_happened, 1);
    }
}

TEST_F(GameWeather, TheWindBlowsInOrOutByTheSectorOfTheBall)
{
    // Directions: 0 out to left, 1 out to center, 2 out to right, 3 left to
    // right, 4 in from left, 5 in from center, 6 in from right, 7 right to
    // left. Each row: the directions blowing in, then out, as bit masks.
    const int in_masks[7] = {0x18, 0x10, 0x30, 0x20, 0x60, 0x40, 0xC0};
    // Bit n stands for direction n: 0x81 for sector 0 has bits 0 and 7, out to left and right to
    // left.
    const int out_masks[7] = {0x81, 0x01, 0x03, 0x02, 0x06, 0x04, 0x0C};
    game.wind_speed = 12;
    // Both loops run one step past each end, to show that an unknown sector or direction blows
    // neither in nor out.
    for (int sector = -1; sector <= 7; ++sector) {
        for (int direction = -1; direction <= 8; ++direction) {
            game.ball_sector = sector;
            game.wind_direction = direction;
            // Tested first in the && below, so no mask is read outside its array and no shift is
            // by a negative count.
            const bool known = sector >= 0 && sector < 7 && direction >= 0 && direction < 8;
            EXPECT_EQ(game.wind_blows_in(), known && (in_masks[sector] >> direction & 1))
                << sector << " " << direction;
            EXPECT_EQ(game.wind_blows_out(), known && (out_masks[sector] >> direction & 1))
                << sector << " " << direction;
        }
    }
    // Sector 3 with direction 5 blows in and with direction 1 out when there is wind, so a false
    // here can come only from the speed of 0.
    game.wind_speed = 0;
    game.ball_sector = 3;
    game.wind_direction = 5;
    EXPECT_FALSE(game.wind_blows_in());
    game.wind_direction = 1;
    EXPECT_FALSE(game.wind_blows_out());
}

}  // namespace
