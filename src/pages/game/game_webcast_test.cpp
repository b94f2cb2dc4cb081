// The webcast view's places by the frame's size, its weather lines and the
// pitcher's status: the texts every webcast screen shares.

#include "pages/game/game_page.h"
#include "pages/game/game_webcast.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/game/game.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/world/park.h"
#include "model/world/park_fence_labels.h"
#include "platform/image.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/wm/colour_contrast.h"
#include "ui/wm/script.h"

namespace {

TEST(WebcastGeometry, ThePanelTheOverlayBottomAndTheOtherGamesFollowTheFrame)
{
    struct CASE {
        int32_t width, height;
        int32_t panel, bottom, right_width;
        bool out_of_town;
    };
    const CASE cases[] = {
        // The overlay ends two pixels above the controls box under it.
        {1024, 768, 421, 598, 2, false},
        {1600, 1200, 460, 598, 539, true},
        {1560, 1200, 460, 598, 499, false},
        {1561, 1200, 460, 598, 500, true},
        {1024, 700, 421, 538, 2, false},
        {1024, 761, 421, 598, 2, false},
        // Narrower than the field column: no panel, nothing to the right.
        {500, 400, 0, 238, 0, false},
        {603, 768, 0, 598, 2, false},
    };
    for (const CASE& c : cases) {
        const GAME_WEBCAST_GEOMETRY g = game_webcast_geometry(c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(g.panel_width, c.panel);
        EXPECT_EQ(g.overlay_bottom, c.bottom);
        EXPECT_LT(g.overlay_bottom, game_controls_geometry(c.width, c.height).top) << "not under the controls";
        EXPECT_EQ(g.right_width, c.right_width);
        EXPECT_EQ(g.right_left, c.panel + 601);
        EXPECT_EQ(g.out_of_town, c.out_of_town);
    }
}

TEST(WebcastWeather, TheSkyTheTemperatureAndTheWind)
{
    struct CASE {
        int32_t sky, temperature, wind_speed, wind_direction;
        bool roof;
        const char* first;
        const char* second;
        const char* icon;
    };
    const CASE cases[] = {
        {1, 75, 12, 0, false, "Clear skies, 75 \xB0"
                              "F",
         "Wind out to left at 12 mph", "WEATHER_SUNNY"},
        {2, 60, 0, 0, false, "Partly Cloudy, 60 \xB0"
                             "F",
         "No wind", "WEATHER_PARTLY_CLOUDY"},
        {3, 50, 5, 7, false, "Cloudy, 50 \xB0"
                             "F",
         "Wind right to left at 5 mph", "WEATHER_CLOUDY"},
        {4, 33, 0, 0, false, "Snow, 33 \xB0"
                             "F",
         "No wind", "WEATHER_SNOW"},
        {4, 34, 0, 0, false, "Rain, 34 \xB0"
                             "F",
         "No wind", "WEATHER_RAIN"},
        // An unknown sky code reads as falling weather, never as a clear day.
        {0, 20, 3, 5, false, "Snow, 20 \xB0"
                             "F",
         "Wind in from center at 3 mph", "WEATHER_SNOW"},
        {1, 72, 12, 0, true, "Weather: Roof closed, 72 degrees", "", nullptr},
    };
    for (const CASE& c : cases) {
        GAME game;
        game.sky = c.sky;
        game.temperature = c.temperature;
        game.wind_speed = c.wind_speed;
        game.wind_direction = c.wind_direction;
        game.roof_closed = c.roof ? 1 : 0;
        KELM_STRING first, second;
        const char* icon = "unset";
        game_webcast_weather(game, &first, &second, &icon);
        SCOPED_TRACE(c.first);
        EXPECT_STREQ(first.c_str(), c.first);
        EXPECT_STREQ(second.c_str(), c.second);
        if (c.icon)
            EXPECT_STREQ(icon, c.icon);
        else
            EXPECT_EQ(icon, nullptr);
    }
    // The degree sign is the one Latin-1 byte, not its UTF-8 pair.
    GAME game;
    game.sky = 1;
    game.temperature = 70;
    KELM_STRING first, second;
    const char* icon = nullptr;
    game_webcast_weather(game, &first, &second, &icon);
    const std::string text = first.c_str();
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(text[text.size() - 2]), 0xB0);
}

TEST(WebcastPitcherStatus, TheWordFollowsThePitchLimitAndAFifthOverIt)
{
    struct CASE {
        int32_t limit, pitches;
        const char* text;
    };
    const CASE cases[] = {
        {100, 100, "OK (100 Pitches)"},   {100, 101, "Tired(101 Pitches)"}, {100, 120, "Tired(120 Pitches)"},
        {100, 121, "Exhausted(121 Pitches)"},
        // 97 x 1.2 = 116.4 rounds to 116.
        {97, 116, "Tired(116 Pitches)"},   {97, 117, "Exhausted(117 Pitches)"},
        // 95 x 1.2 = 114 exactly; 45 x 1.2 = 54; 5 x 1.2 = 6.
        {95, 114, "Tired(114 Pitches)"},   {45, 55, "Exhausted(55 Pitches)"},
        {0, 0, "OK (0 Pitches)"},          {0, 1, "Exhausted(1 Pitches)"},
    };
    char text[48];
    for (const CASE& c : cases) {
        game_pitcher_status_text(c.limit, c.pitches, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.limit << " / " << c.pitches;
    }
    // A short buffer is cut, never overrun.
    char small[6] = "xxxxx";
    game_pitcher_status_text(100, 101, small, sizeof small);
    EXPECT_STREQ(small, "Tired");
}

TEST(WebcastMatchup, ThePeriodRowFollowsTheSeasonPhase)
{
    struct CASE {
        int32_t state;
        const char* label;
        int32_t period;
    };
    const CASE cases[] = {{3, "Playoffs", 21}, {1, "Spring", 19}, {2, "Season", 0}, {0, "Season", 0}, {4, "Season", 0},
                          {-7, "Season", 0}};
    for (const CASE& c : cases) {
        const GAME_MATCHUP_PERIOD period = game_matchup_period(c.state);
        EXPECT_STREQ(period.label, c.label) << c.state;
        EXPECT_EQ(period.period, c.period) << c.state;
    }
}

TEST(WebcastScoringPlays, TheColumnsOfTheFirstPanelAreKeptForTheRun)
{
    // Another test may have built the overlay first in this run: its width
    // then stands, whatever this one asks.
    const int16_t* first = game_scoring_plays_columns(421);
    ASSERT_NE(first, nullptr);
    const int16_t text_column = first[2];
    EXPECT_EQ(first[0], 1);
    EXPECT_EQ(first[1], -36);
    EXPECT_LE(text_column, 0) << "60 less the first panel's width";
    EXPECT_EQ(first[3], 1);
    // A wider window later keeps the text column of the first build.
    const int16_t* wider = game_scoring_plays_columns(460);
    EXPECT_EQ(wider[2], text_column);
}

TEST(WebcastBallpark, AFenceIsItsDistanceAndItsWall)
{
    char text[32];
    game_park_fence_text(330, 37, text, sizeof text);
    EXPECT_STREQ(text, "330 ft, 37 ft");
    game_park_fence_text(0, 0, text, sizeof text);
    EXPECT_STREQ(text, "0 ft, 0 ft");
}

// The statistics tables at the panel's width: the weights while every
// column holds its texts; else each figure whole and the labels (or the
// names) taking what is left, in dots where it is too little.
TEST(WebcastStatistics, TheFiguresKeepTheirWidthsAndTheLabelsGiveWay)
{
    const std::vector<int16_t> weights = {3, 1, 1, 1};
    const int32_t overhead = 7;
    const auto sum = [](const std::vector<int32_t>& shares) {
        int32_t total = 0;
        for (int32_t share : shares)
            total += share;
        return total;
    };
    // Every column holds its texts under the weights: nothing to change.
    EXPECT_TRUE(game_stat_table_shares(300, overhead, weights, {80, 20, 20, 20}).empty());
    // A figure wider than its share: it gets its want and a pixel, the
    // label its own want, and the room over both goes by the weights.
    {
        const std::vector<int32_t> shares = game_stat_table_shares(240, overhead, weights, {60, 40, 20, 20});
        ASSERT_EQ(shares.size(), 4u);
        EXPECT_EQ(sum(shares), 240);
        EXPECT_GE(shares[1] - overhead, 40);
        EXPECT_GE(shares[0] - overhead, 60);
        EXPECT_GT(shares[0], shares[2]) << "the surplus by the weights";
    }
    // Too little room for every label: the figures whole, the labels the
    // rest, short of their want.
    {
        const std::vector<int32_t> shares = game_stat_table_shares(200, overhead, weights, {107, 30, 30, 30});
        ASSERT_EQ(shares.size(), 4u);
        EXPECT_EQ(sum(shares), 200);
        for (size_t i = 1; i < 4; ++i)
            EXPECT_EQ(shares[i], 30 + overhead + 1) << i;
        EXPECT_EQ(shares[0], 200 - 3 * 38);
    }
    // The column that gives way need not be the first (a box score's names).
    {
        const std::vector<int32_t> shares =
            game_stat_table_shares(150, overhead, {1, 6, 1}, {14, 115, 34}, 1);
        ASSERT_EQ(shares.size(), 3u);
        EXPECT_EQ(shares[0], 14 + overhead + 1);
        EXPECT_EQ(shares[2], 34 + overhead + 1);
        EXPECT_EQ(shares[1], 150 - shares[0] - shares[2]);
    }
    // Not even the figures fit, or nothing to lay out: the weights stand.
    EXPECT_TRUE(game_stat_table_shares(100, overhead, weights, {50, 30, 30, 30}).empty());
    EXPECT_TRUE(game_stat_table_shares(0, overhead, weights, {50, 30, 30, 30}).empty());
    EXPECT_TRUE(game_stat_table_shares(200, overhead, weights, {50, 30, 30, 30}, 4).empty());
}

TEST(WebcastStatistics, TheThirdRowTheBasesAndTheCountPickTheirSplits)
{
    struct THIRD {
        int32_t game_type;
        bool historical;
        int32_t year;
        const char* label;
    };
    const THIRD thirds[] = {
        {GAME_TYPE_REGULAR_SEASON, true, 2012, "Real Stats"}, {GAME_TYPE_REGULAR_SEASON, true, 2013, "Last Season"},
        {GAME_TYPE_REGULAR_SEASON, false, 1990, "Last Season"}, {GAME_TYPE_PLAYOFF, true, 2012, "Season"},
        {GAME_TYPE_SPRING_TRAINING, true, 1950, "Real Stats"},
    };
    for (const THIRD& c : thirds)
        EXPECT_STREQ(game_stats_third_row(c.game_type, c.historical, c.year).label, c.label) << c.year;

    struct BASES {
        bool first, second, third;
        int32_t code;
        const char* label;
    };
    const BASES bases[] = {
        {false, false, false, 43, "Bases Empty"}, {true, false, false, 44, "Runner on 1st"},
        {true, false, true, 42, "Scoring Pos."},  {false, true, false, 42, "Scoring Pos."},
        {true, true, true, 50, "Bases loaded"},
    };
    for (const BASES& c : bases) {
        const GAME_STATS_ROW row = game_base_split(c.first, c.second, c.third);
        EXPECT_EQ(row.code, c.code);
        EXPECT_STREQ(row.label, c.label);
    }

    struct COUNT {
        int32_t balls, strikes, code;
        const char* batter;
        const char* pitcher;
    };
    const COUNT counts[] = {
        {0, 0, 52, "First Pitch", "First Pitch"},         {0, 2, 64, "Behind in Count", "Ahead in Count"},
        {1, 2, 64, "Behind in Count", "Ahead in Count"},   {3, 1, 65, "Ahead in Count", "Behind in Count"},
        {1, 0, 65, "Ahead in Count", "Behind in Count"},   {3, 2, 63, "Full Count", "Full Count"},
        {2, 2, 60, "Count 2-2", "Count 2-2"},             {1, 1, 56, "Count 1-1", "Count 1-1"},
    };
    for (const COUNT& c : counts) {
        const GAME_STATS_ROW batter = game_count_split(c.balls, c.strikes, false);
        const GAME_STATS_ROW pitcher = game_count_split(c.balls, c.strikes, true);
        EXPECT_EQ(batter.code, c.code) << c.balls << "-" << c.strikes;
        EXPECT_EQ(pitcher.code, c.code);
        EXPECT_STREQ(batter.label, c.batter);
        EXPECT_STREQ(pitcher.label, c.pitcher);
    }
}

TEST(WebcastStatistics, TheOpponentsRecordsAreCopiedAndTheStoredOnesKeepTheirPitcher)
{
    constexpr int32_t PITCHER = 77;
    PLAYER first, second;
    first.id = 10;
    second.id = 11;
    const auto record = [](int32_t opponent, uint8_t balls) {
        auto* pa = new SHORT_BATTING_STATS;
        pa->opponent_player_id = opponent;
        pa->balls = balls;
        return pa;
    };
    first.plate_appearances.add(record(PITCHER, 1));
    first.plate_appearances.add(record(5, 2));
    second.plate_appearances.add(record(PITCHER, 3));
    PTRARRAY players;
    players.add(&first);
    players.add(nullptr);
    players.add(&second);
    std::vector<SHORT_BATTING_STATS> copies = {SHORT_BATTING_STATS{}};
    game_opponent_plate_appearances(players, PITCHER, &copies);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].opponent_player_id, 10) << "stamped with the batter";
    EXPECT_EQ(copies[0].balls, 1);
    EXPECT_EQ(copies[1].opponent_player_id, 11);
    EXPECT_EQ(static_cast<SHORT_BATTING_STATS*>(first.plate_appearances.get(0))->opponent_player_id, PITCHER);
    EXPECT_EQ(static_cast<SHORT_BATTING_STATS*>(second.plate_appearances.get(0))->opponent_player_id, PITCHER);
    game_opponent_plate_appearances(players, 0, &copies);
    EXPECT_TRUE(copies.empty()) << "no pitcher, no records";
}

TEST(WebcastStatistics, TheLineAgainstThePitcherIsTheLastThatNamesHim)
{
    PTRARRAY lines(10, 0);
    INDIVIDUAL_BATTING_STATS first, other, last;
    first.opponent_id = 9;
    first.ab = 10;
    first.h = 1;
    other.opponent_id = 4;
    other.ab = 3;
    other.h = 3;
    last.opponent_id = 9;
    last.ab = 8;
    last.h = 2;
    last.hr = 1;
    for (INDIVIDUAL_BATTING_STATS* line : {&first, &other, &last})
        lines.add(line);
    const GAME_VERSUS_LINE found = game_versus_line(lines, 9);
    EXPECT_EQ(found.ab, 8);
    EXPECT_EQ(found.h, 2);
    EXPECT_EQ(found.hr, 1);
    EXPECT_DOUBLE_EQ(found.avg, 0.25);
    // Never faced: zeros and .000, no division by nothing.
    const GAME_VERSUS_LINE none = game_versus_line(lines, 5);
    EXPECT_EQ(none.ab, 0);
    EXPECT_DOUBLE_EQ(none.avg, 0.0);
    INDIVIDUAL_BATTING_STATS hitless;
    hitless.opponent_id = 6;
    lines.add(&hitless);
    EXPECT_DOUBLE_EQ(game_versus_line(lines, 6).avg, 0.0);
}

// The fence distances are read on the park's picture under them: over a
// pale lawn (our own diagram's), a white ground or a dark one, and on a
// picture whose halves differ, each number against its own half.
class WebcastFence : public dialog_test::SKINNED_BENCH {};

TEST_F(WebcastFence, TheDistancesStandOutFromThePictureUnderThem)
{
    constexpr uint32_t PALE_LAWN = 0xFFDFEEDFu, DARK_LAWN = 0xFF1E3A1Eu;
    const struct {
        const char* why;
        uint32_t left, right;  // the picture's halves
    } cases[] = {
        {"pale lawn", PALE_LAWN, PALE_LAWN},
        {"white ground", 0xFFFFFFFFu, 0xFFFFFFFFu},
        {"dark lawn", DARK_LAWN, DARK_LAWN},
        {"dark left half, pale right half", DARK_LAWN, PALE_LAWN},
    };
    const int16_t feet[PARK_FENCE_LABELS] = {329, 369, 404, 431, 402, 363, 325};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        PARK park;
        std::copy(std::begin(feet), std::end(feet), park.distances);
        park.diagram_image = std::make_unique<IMAGE>();
        IMAGE& picture = *park.diagram_image;
        picture.set_size(480, 580);
        const int32_t middle = picture.width / 2;
        for (int32_t y = 0; y < picture.height; ++y)
            for (int32_t x = 0; x < picture.width; ++x)
                *picture.pixel_at(x, y) = x < middle ? c.left : c.right;
        GAME game;
        game.park = &park;
        WM_SCRIPT field(static_cast<const WM_STYLE_SET*>(nullptr), 0, 0, 599, 599, "");
        WM_SCREEN_OBJECT* labels[PARK_FENCE_LABELS] = {};
        game_webcast_fence_distances(game, &field, labels);
        const PARK_FENCE_POINT* points = park_diagram_fence_label_points(&park);
        int32_t read[2] = {0, 0};  // numbers wholly on each half
        for (int32_t k = 0; k < PARK_FENCE_LABELS; ++k) {
            const auto* label = dynamic_cast<const WM_SCRIPT*>(labels[k]);
            ASSERT_NE(label, nullptr) << k;
            EXPECT_EQ(label->get_text(), std::to_string(feet[k]));
            const int32_t left = points[k].x, right = left + label->width * picture.width / 600;
            if (left < middle && right >= middle)
                continue;
            const bool on_right = left >= middle;
            ++read[on_right];
            EXPECT_GE(wm_contrast_ratio(label->text_colour, on_right ? c.right : c.left), 4.5) << k << " at " << left;
        }
        EXPECT_GT(read[0], 0);
        EXPECT_GT(read[1], 0);
    }
}

}  // namespace
