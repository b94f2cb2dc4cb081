// A game's weather: drawn before the first pitch from the park's monthly
// climate and the game's date and hour, then rain or snow that may start,
// stop or halt the game for a while; and which way the wind pushes a ball.

#include <algorithm>

#include "model/game/game.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/world/park.h"
#include "platform/calendar_date.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"
#include "platform/text_tokens.h"

namespace {

constexpr int16_t PARK_DOME = 1;
constexpr int16_t PARK_RETRACTABLE_ROOF = 2;

constexpr int32_t SKY_NONE = 0;
constexpr int32_t SKY_CLEAR = 1;
constexpr int32_t SKY_PARTLY_CLOUDY = 2;
constexpr int32_t SKY_CLOUDY = 3;
constexpr int32_t SKY_RAIN = 4;

constexpr int32_t DOME_TEMPERATURE = 75;
constexpr int32_t NIGHT_FROM = 1900;
constexpr int32_t SNOW_BELOW = 34;
constexpr int32_t ROOF_CLOSES_BELOW = 55;
constexpr int32_t WIND_DIRECTIONS = 8;
// Beyond this many minutes a pitcher has nothing left to give.
constexpr int32_t FULL_REST_MINUTES = 100;

// Each call uses up one random draw, so where it stands in a condition with && or || decides
// whether that draw is made at all.
bool one_in(int32_t n) { return rand_1_to_n(n) == 1; }

void append_ordinal(KELM_STRING* text, int32_t n)
{
    const char* suffix = "th";
    const int32_t last_two = n % 100;
    // 11, 12 and 13 keep "th" in every hundred: 112 gives last_two 12 and stays "112th", while 22
    // goes on to the switch and becomes "22nd".
    if (last_two < 11 || last_two > 13) {
        switch (n % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    text->append_int(n);
    text->append(suffix);
}

}  // namespace

// The steps build on one another: the temperature needs the month and day, a clear sky then warms
// it, and the roof is decided last from the finished sky and temperature. A dome takes its fixed
// temperature and makes no draw.
void GAME::init_weather()
{
    // Without a park there is no climate to draw from: a clear, calm day.
    if (!park) {
        sky = SKY_CLEAR;
        return;
    }
    if (park->type == PARK_DOME) {
        temperature = DOME_TEMPERATURE;
        return;
    }
    const int32_t year = scheduled_game ? scheduled_game->year : 0;
    int32_t month = scheduled_game ? scheduled_game->month : 0;
    int32_t day = scheduled_game ? scheduled_game->day : 0;
    if (month < 1 || month > 12)
        month = 0;
    // The month is checked first, so get_days_in_month is asked only about months 1 to 12.
    if (day < 1 || month == 0 || day > get_days_in_month(year, month))
        day = 0;
    // A game without a month takes January's climate.
    const int index = month > 0 ? month - 1 : 0;
    // Adding 11 steps one month back without going negative: January's index 0 gives 11, December.
    const int previous = (index + 11) % 12;
    const int next = (index + 1) % 12;
    const int16_t* t = park->temperature;

    // An even swing of -5 to +5 degrees.
    const int32_t w = rand_1_to_n(11) - 6;
    // The first five days and the days from the 25th on blend with the neighbouring month, so the
    // climate doesn't jump at a month's end. Day 0, an unknown day, lands in this first branch
    // too.
    if (day <= 5)
        temperature = (t[previous] + t[index]) / 2 + w;
    else if (day <= 24)
        temperature = t[index] + w;
    else
        temperature = (t[index] + t[next]) / 2 + w;

    // This tests month and not index, so a game without a month takes January's climate but no
    // cold spell, and no draw is made for one.
    if ((month >= 1 && month <= 5) || month == 12) {
        if (one_in(3))
            temperature -= rand_1_to_n(5);
    }
    if (scheduled_game && scheduled_game->time >= NIGHT_FROM)
        temperature -= 5 + rand_1_to_n(3);

    // The park keeps its direction 1..8; a direction outside that range is
    // damaged data and counts as a calm day.
    const int32_t park_direction = park->wind_direction - 1;
    // The speed is the park's own give or take 1, and one time in four a gust adds 1 to 10. A park
    // wind of 1 can come out as 0, which the two wind methods treat as calm.
    if (park->wind > 0 && park_direction >= 0 && park_direction < WIND_DIRECTIONS) {
        wind_speed = park->wind + rand_1_to_n(3) - 2;
        if (one_in(4))
            wind_speed += rand_1_to_n(10);
        int32_t direction = park_direction;
        if (!one_in(3)) {
            if (rand_coin_flip())
                direction = park_direction + rand_1_to_n(3) - 2;
            else
                direction = rand_1_to_n(WIND_DIRECTIONS) - 1;
        }
        // Only the one-step turn can leave 0..7, and by one at most, so going to the opposite end
        // is the full wrap: -1 becomes 7 and 8 becomes 0.
        if (direction < 0)
            direction = WIND_DIRECTIONS - 1;
        else if (direction >= WIND_DIRECTIONS)
            direction = 0;
        wind_direction = direction;
    }

    // One draw settles rain and cloud together. With a rain chance of 10, 1 to 15 is rain and 16
    // to 40 cloudy; from a chance of 25 up, 4 * rain reaches 100 and no fair sky is left.
    const int32_t e = rand_1_to_n(100);
    const int32_t rain = park->rain[index];
    if (e <= round_to_int(rain * 1.5))
        sky = SKY_RAIN;
    else if (e <= 4 * rain)
        sky = SKY_CLOUDY;
    else
        sky = rand_coin_flip() ? SKY_PARTLY_CLOUDY : SKY_CLEAR;

    // This comes before the roof test, so a clear sky can keep the roof open: 50 degrees becomes
    // 55, which is no longer below the limit.
    if (sky == SKY_CLEAR)
        temperature += temperature / 10;

    roof_closed = 0;
    if (park->type == PARK_RETRACTABLE_ROOF && (sky == SKY_RAIN || temperature < ROOF_CLOSES_BELOW)) {
        // Moves the temperature two thirds of the way to 75: 54 becomes (54 + 150) / 3 = 68. With
        // the sky at SKY_NONE, update_weather never starts rain under the closed roof.
        temperature = (temperature + 150) / 3;
        roof_closed = 1;
        wind_speed = 0;
        wind_direction = 0;
        sky = SKY_NONE;
    }
}

// Returns true when this call reported something: rain or snow starting, stopping or causing a
// delay. The state between calls is in precipitating and delay_minutes.
bool GAME::update_weather()
{
    const bool retractable = park && park->type == PARK_RETRACTABLE_ROOF;
    // The sky may turn even in the first inning, since this stands before the innings test; the
    // rain itself waits for the second.
    if (sky == SKY_CLOUDY && !retractable && one_in(500))
        sky = SKY_RAIN;
    if (sky != SKY_RAIN || roof_closed || !scheduled_game || scheduled_game->innings < 2)
        return false;

    const bool snow = temperature < SNOW_BELOW;
    bool produced = false;
    if (!precipitating) {
        // After an earlier delay a second chance is needed, so new rain falls from 1 in 100 to 1
        // in 2000.
        if (!one_in(100) || (delay_minutes > 0 && !one_in(20)))
            return false;
        precipitating = 1;
        had_precipitation = 1;
        add_text(snow ? "Snow is beginning to fall..." : "Rain is beginning to fall...");
        produced = true;
    } else if (one_in(25)) {
        precipitating = 0;
        add_text(snow ? "The snow has stopped..." : "The rain has stopped...");
        return true;
    }

    // Rain that began in this very call gets here too, so one call can report both the start and
    // the delay.
    if (!one_in(50))
        return produced;

    add_text(snow ? "It's snowing heavily now..." : "The rain has become pretty heavy...");
    add_text(snow ? "and the umpires are calling a snow delay..." : "and the umpires are calling a rain delay...");
    // 16 to 70 minutes, with two rare extensions that can both apply: 70 + 20 + 50 = 140 at most.
    int32_t minutes = 15 + rand_1_to_n(55);
    if (one_in(10))
        minutes += rand_1_to_n(20);
    if (one_in(10))
        minutes += rand_1_to_n(50);
    // The delay passes minute by minute so that the clock and the warmups move along together; a
    // text comes at minute 0 and every fifth after it.
    for (int32_t i = 0; i < minutes; i++) {
        delay_minutes++;
        game_seconds += 60;
        sync_day_clock();
        if (i % 5 == 0)
            add_text(snow ? "still snowing..." : "still raining...");
        advance_warmups(0);
    }

    KELM_STRING count;
    count.append_int(minutes);
    const TEXT_TOKEN length[] = {{"n", count.c_str()}};
    KELM_STRING text;
    fill_text_tokens(&text,
                     snow ? "The snow has stopped. The delay lasted %n minutes..."
                          : "The rain has stopped. The delay lasted %n minutes...",
                     length, 1);
    add_text(text.c_str());

    KELM_STRING inning;
    append_ordinal(&inning, scheduled_game->innings);
    const TEXT_TOKEN note_tokens[] = {{"m", count.c_str()}, {"i", inning.c_str()}};
    KELM_STRING note;
    fill_text_tokens(&note, "Rain delay of %m minutes in the %i inning. ", note_tokens, 2);
    game_notes.append(note.c_str());

    // Each minute costs one percent of the stamina left: 40 minutes take 80 down to 48. Without
    // the cap a delay of 140 minutes would push it below zero.
    const int32_t rest = std::min(minutes, FULL_REST_MINUTES);
    for (PLAYER* mound : side_pitcher) {
        if (!mound)
            continue;
        int32_t& stamina = mound->game_block.game_stamina;
        stamina -= round_to_int(stamina * rest / 100.0);
    }
    precipitating = 0;
    delay_happened = 1;
    return true;
}

bool GAME::wind_blows_in() const
{
    // A calm day can hold direction 0, which would otherwise count as blowing out for sectors 0 to
    // 2.
    if (wind_speed == 0)
        return false;
    switch (ball_sector) {
    case 0: return wind_direction == 3 || wind_direction == 4;
    case 1: return wind_direction == 4;
    case 2: return wind_direction == 4 || wind_direction == 5;
    case 3: return wind_direction == 5;
    case 4: return wind_direction == 5 || wind_direction == 6;
    case 5: return wind_direction == 6;
    case 6: return wind_direction == 6 || wind_direction == 7;
    default: return false;
    }
}

// For each sector these directions lie opposite those of wind_blows_in, four steps round the
// eight: sector 0 has 3 and 4 there, 7 and 0 here. The two must change together, and a sector
// outside 0..6 gives false in both.
bool GAME::wind_blows_out() const
{
    if (wind_speed == 0)
        return false;
    switch (ball_sector) {
    case 0: return wind_direction == 0 || wind_direction == 7;
    case 1: return wind_direction == 0;
    case 2: return wind_direction == 0 || wind_direction == 1;
    case 3: return wind_direction == 1;
    case 4: return wind_direction == 1 || wind_direction == 2;
    case 5: return wind_direction == 2;
    case 6: return wind_direction == 2 || wind_direction == 3;
    default: return false;
    }
}
