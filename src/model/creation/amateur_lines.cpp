/*
 * Builds one season of amateur statistics for a player from his talent ratings and adds it to his
 * stat lines. A school strength of 1 to 5 is settled first and feeds both the pitching and the
 * batting formulas, so the two lines of a two-way player share it. Ratings are converted to rates
 * per 550 at bats, scaled to a rolled amount of playing time and varied by random draws. Later
 * counts build on earlier ones, and the draws come from the game's random source, so reordering
 * steps changes the results.
 */
#include "model/creation/amateur_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/codes.h"
#include "model/creation/creation_context.h"
#include "model/player/player.h"
#include "model/player/rates.h"
#include "model/player/stat_records.h"
#include "model/world/school.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// Base of the rates from both conversions; the batting formulas divide by a literal 550.0, which
// must change along with this.
constexpr double AMATEUR_AT_BATS = 550.0;
constexpr double AMATEUR_LEAGUE_BABIP = 0.298;

// a..b, a value from a to b.
int32_t draw(int32_t a, int32_t b)
{
    // Both ends are included: draw(11, 15) is 10 plus a roll of 1 to 5.
    return a - 1 + rand_1_to_n(b - a + 1);
}

int32_t nearest(double x)
{
    return round_to_int(x);
}

// x / y, or 0 when y is 0: a conversion that gives no innings must not turn
// every count into garbage.
double share(double x, double y)
{
    return y > 0.0 ? x / y : 0.0;
}

// A counter kept within its field: never negative, never wrapped.
template <typename T>
T counter(int64_t v)
{
    return T(std::clamp<int64_t>(v, 0, std::numeric_limits<T>::max()));
}

// Without a world the lines are stamped with year 0.
int16_t world_year()
{
    const WORLD* world = get_game_world();
    return world != nullptr ? world->current_date.year : int16_t(0);
}

// The stored line with the games and starts as rolled, before they are clamped into the line's
// counters; the batting line of a high-school pitcher may take his at bats from them.
struct AMATEUR_PITCHING {
    BASIC_PITCHING_STATS* line;
    int32_t g;
    int32_t gs;
};

// College goes by stamina alone, while high school also accepts the starter role. In both, a
// starter with stamina below 100 has his first roll replaced by fewer starts plus some relief
// games: in college 11 to 15 starts and 1 to 5 games more, instead of 14 to 20 starts.
void roll_games(bool college, int32_t stamina, int32_t role, int32_t& g, int32_t& gs)
{
    if (college) {
        if (stamina > 49) {
            gs = 13 + draw(1, 7);
            g = gs;
            if (stamina < 100) {
                gs = 10 + draw(1, 5);
                g = gs + draw(1, 5);
            }
        } else {
            g = 15 + draw(1, 10);
            gs = stamina > 40 ? draw(1, 3) : 0;
        }
        return;
    }
    if (role == ROLE_STARTER || stamina > 50) {
        gs = 11 + draw(1, 5);
        g = gs;
        if (stamina < 100) {
            gs = 5 + draw(1, 5);
            g = gs + 3 + draw(1, 5);
        }
    } else {
        gs = draw(1, 4) - 1;
        g = 12 + draw(1, 8);
    }
}

// Percentage of decisions that are wins, from the estimated earned run average e. The first row
// whose bound lies above e applies, so rows must stay in ascending order; a negative e takes the
// first. An e of 2.1 gives 71 to 85 in college and 61 to 90 in high school.
int32_t winning_share(bool college, double e)
{
    struct ROW {
        double below;
        int32_t college_base, college_spread, school_base, school_spread;
    };
    static constexpr ROW rows[] = {
        {1.0, 90, 10, 98, 2},  {1.5, 85, 10, 75, 25}, {2.0, 75, 20, 65, 30}, {2.5, 70, 15, 60, 30},
        {3.0, 65, 15, 65, 15}, {3.5, 60, 10, 60, 10}, {4.0, 55, 10, 55, 10}, {4.5, 45, 10, 45, 10},
    };
    for (const ROW& row : rows) {
        if (e < row.below)
            return college ? row.college_base + draw(1, row.college_spread)
                           : row.school_base + draw(1, row.school_spread);
    }
    return 30 + draw(1, 10);
}

AMATEUR_PITCHING make_pitching_line(PLAYER& player, bool college, int32_t s, int16_t year)
{
    PITCHING_RATES rates;
    pitching_ratings_to_rates(player.internal_pitching_ratings_talent, rates, player, AMATEUR_AT_BATS, true, false,
                              AMATEUR_LEAGUE_BABIP);
    const double innings = rates.innings;
    const int32_t t = player.internal_pitching_ratings_misc.stamina;

    int32_t g = 0;
    int32_t gs = 0;
    roll_games(college, t, player.role, g, gs);

    int32_t ip;
    if (college) {
        const double relief = draw(1, 10) == 10 ? 2.5 : 1.5;
        const double k = t > 49 ? 6.0 : 5.5;
        // Innings per relief game times relief games, plus innings per start times starts: with
        // stamina 100, 16 starts and no relief this is 6.5 * 16 = 104.
        ip = nearest(relief * (g - gs) + (t / 200.0 + k) * gs);
    } else {
        ip = nearest((1.5 + draw(1, 10) / 10.0) * (g - gs) + (t / 60.0 + 5.0) * gs);
    }
    const int32_t ipf = draw(1, 3);

    int32_t c = draw(1, 2);
    // A stronger school means more walks here and fewer strikeouts below: strength 5 adds 15 walks
    // to the rate before scaling, strength 1 only 3.
    const int32_t bb = college ? nearest((c / 10.0 + 0.7) * (3 * s + rates.walks) * share(ip, innings))
                               : nearest((3 * s + rates.walks) * (c / 10.0 + 0.4) * share(ip, innings));
    c = draw(1, 2);
    int32_t k;
    if (college) {
        k = nearest(ip * (c / 10.0 + 1.1) * share(rates.strikeouts + 15 - 3 * s, innings));
    } else {
        const int32_t extra = draw(1, 20);
        k = nearest(ip * share(rates.strikeouts + 40 + extra - 7 * s, innings) * (c / 10.0 + 1.3));
    }
    const int32_t hra = nearest(ip * rates.home_runs * (college ? 0.7 : 0.2) * share(1.0, innings));

    // At bats against him, scaled from the 550 the rates stand for to the innings he pitched.
    const int32_t n = nearest(ip * share(AMATEUR_AT_BATS, innings));
    const int32_t bf = n + bb;
    int32_t hp = draw(1, 4) - 1;
    const int32_t ab = bf - hp - bb;
    int32_t ha;
    if (college) {
        const int32_t x = draw(1, 40);
        // Only balls in play, without strikeouts and home runs, are multiplied by the hit average
        // of .281 to .320; the home runs are then added back as hits.
        ha = nearest((x / 1000.0 + 0.28) * (n - k - hra)) + hra;
        hp = draw(1, 4) - 1;
    } else {
        const int32_t x = draw(1, 50);
        ha = nearest((x / 1000.0 + 0.24) * (n - k - hra)) + hra;
    }

    const int32_t w9 = bb + hp;
    // Component ERA: runs are estimated from the baserunners and total bases allowed. For 80 hits,
    // 5 of them home runs, 30 walks and hit batters, 430 batters faced and 100 innings, e comes to
    // about 2.11, which makes 23 earned runs.
    const double allowed = (w9 + ha) * (0.475 * w9 + 0.89 * (4 * hra + 1.255 * (ha - hra)));
    const double e = share(share(allowed, bf) * 9.0, ip) - 0.56;
    // The estimate drops to -0.56 when no innings were pitched, hence the floor at 0.
    const int32_t er = std::max(0, nearest(ip * e / 9.0));
    const int32_t r = er + draw(1, 4);
    const int32_t p = winning_share(college, e);

    int32_t wins;
    int32_t losses;
    int32_t saves;
    // With few starts, d is the percentage of games that end in a decision, 11 to 20. Saves are
    // then a large part of the games neither started nor decided: 20 games, 2 starts, d of 20 and
    // p of 65 give 3 wins and 1 loss, and a closer saves 94 percent of the other 14, so 13.
    if (gs < 6) {
        const int32_t d = 10 + draw(1, 10);
        wins = nearest(double(d) * g * p / 100.0 / 100.0);
        losses = nearest((100 - p) / 100.0 * g * d / 100.0);
        const double f = player.role == ROLE_CLOSER ? d * 0.3 : (draw(1, 2) / 10.0 + 0.5) * d;
        saves = nearest(nearest(100.0 - f) * double(g - losses - wins - gs) / 100.0);
    } else {
        // Starters get decisions in 55 percent of starts plus an eighth of stamina in whole
        // numbers: stamina 100 gives 67, so 15 starts at p of 75 make 8 wins and 3 losses.
        const int32_t d = t / 8 + 55;
        wins = nearest(double(d) * gs * p / 100.0 / 100.0);
        losses = nearest((100 - p) / 100.0 * gs * d / 100.0);
        saves = gs < g ? rand_1_to_n(g - wins - losses - gs - 2) : 0;
    }

    auto* line = new BASIC_PITCHING_STATS;
    line->year = year;
    line->level_id = uint8_t(college ? AMATEUR_COLLEGE_LEVEL : AMATEUR_HIGH_SCHOOL_LEVEL);
    line->split_id = 1;
    line->g = counter<uint8_t>(g);
    line->gs = counter<uint8_t>(gs);
    line->ip = counter<int16_t>(ip);
    line->ipf = counter<uint8_t>(ipf);
    line->bb = counter<int16_t>(bb);
    line->k = counter<int16_t>(k);
    line->hra = counter<uint8_t>(hra);
    line->bf = counter<int16_t>(bf);
    line->hp = counter<uint8_t>(hp);
    line->ab = counter<int16_t>(ab);
    line->ha = counter<int16_t>(ha);
    line->er = counter<int16_t>(er);
    line->r = counter<int16_t>(r);
    line->w = counter<uint8_t>(wins);
    line->l = counter<uint8_t>(losses);
    line->s = counter<uint8_t>(saves);
    player.pitching_lines.add(line);
    return {line, g, gs};
}

// Batting average for the contact step m, clamped to the table's eleven rows. The spread is in
// thousandths: m of 5 gives .301 to .330 in college and .461 to .495 in high school.
double average_base(bool college, int32_t m)
{
    struct ROW {
        int32_t college_spread;
        double college_base;
        int32_t school_spread;
        double school_base;
    };
    // Rows for m of 0 (and below) to 10 (and above).
    static constexpr ROW rows[] = {
        {30, 0.25, 40, 0.37}, {30, 0.25, 30, 0.38}, {30, 0.25, 30, 0.39}, {30, 0.27, 35, 0.41},
        {30, 0.28, 35, 0.43}, {30, 0.30, 35, 0.46}, {30, 0.31, 50, 0.48}, {40, 0.32, 50, 0.51},
        {60, 0.34, 50, 0.54}, {60, 0.36, 60, 0.57}, {60, 0.40, 60, 0.60},
    };
    const ROW& row = rows[std::clamp(m, 0, 10)];
    const int32_t x = draw(1, college ? row.college_spread : row.school_spread);
    return x / 1000.0 + (college ? row.college_base : row.school_base);
}

// Bounds are exclusive and differ by level: a speed of 80 gives 21 to 30 steals in college but 1
// to 10 in high school.
int32_t stolen_bases(bool college, int32_t v)
{
    if (college) {
        if (v < 21)
            return draw(1, 5);
        if (v < 41)
            return draw(2, 11);
        if (v < 61)
            return draw(11, 15);
        if (v < 71)
            return draw(11, 25);
        if (v < 81)
            return draw(21, 30);
        return draw(31, 40);
    }
    if (v < 81)
        return draw(1, 10);
    if (v < 121)
        return draw(11, 20);
    if (v < 141)
        return draw(11, 25);
    if (v < 161)
        return draw(11, 30);
    return draw(31, 35);
}

// pitching: the pitching line of a high-school pitcher who is not two-way,
// else null.
void make_batting_line(PLAYER& player, bool college, int32_t s, int16_t year, const AMATEUR_PITCHING* pitching)
{
    BATTING_RATES b;
    // The conversion may fill in the group's missing babip: work on a copy
    // so that the player's talent stays as rolled.
    BATTING_RATINGS talent = player.internal_batting_ratings_talent;
    batting_ratings_to_rates(player, b, talent, AMATEUR_AT_BATS, false);
    const int32_t contact = player.internal_batting_ratings_talent.contact;
    const int32_t power = player.internal_batting_ratings_talent.power;

    // Contact raises the step and school strength lowers it: contact 100 at strength 3 gives 35 /
    // 10, cut to 3, plus 2, so 5. A high-school pitcher bats one step lower.
    int32_t m = int32_t(std::trunc((contact * 0.5 - 5 * s) / 10.0)) + 2;
    if (pitching != nullptr)
        m -= 1;
    const double a = average_base(college, m);

    int32_t ab;
    if (college) {
        ab = draw(1, 110) - nearest(b.walks * 0.5) + 200;
    } else {
        ab = draw(1, 30) - nearest(b.walks * 0.25) + 100;
        // Half the time a pitcher's at bats follow his appearances instead: 12 games, all starts,
        // give 36. The coin is flipped only when a pitching line was passed.
        if (pitching != nullptr && rand_coin_flip())
            ab = pitching->g + 2 * pitching->gs;
    }
    const int32_t h = nearest(ab * a);
    // The constant outweighs the largest draw, so the random part adds 1 to 3 doubles in college
    // and 1 to 6 in high school.
    const int32_t d = college ? nearest(ab * b.doubles * 0.7 / 550.0) - draw(1, 3) + 4
                              : nearest(ab * b.doubles * 1.7 / 550.0) - draw(1, 6) + 7;
    int32_t t = b.triples > 4 ? draw(1, 2) + nearest(ab * b.triples * 1.8 / 550.0)
                              : nearest(ab * b.triples * 1.1 / 550.0);
    if (!college)
        t += draw(1, 3) - 1;

    int32_t hr = nearest(b.home_runs * 0.8 * ab / 550.0);
    // The power steps must be tested from the highest down, since the first match ends the chain.
    // High school asks for more power before it adds home runs.
    if (college) {
        if (power >= 85)
            hr += 2 + draw(1, 3);
        else if (power >= 65)
            hr += 1 + draw(1, 2);
        else if (power >= 50)
            hr += draw(1, 2);
    } else {
        if (power >= 160)
            hr += 4 + draw(1, 2);
        else if (power >= 130)
            hr += 3 + draw(1, 2);
        else if (power >= 100)
            hr += draw(1, 3);
    }
    // The chance of 1 to 3 extra home runs is 4 in s + 5, so it falls from two in three at
    // strength 1 to two in five at strength 5.
    if (rand_1_to_n(s + 5) < 5)
        hr += draw(1, 3);

    const int32_t bb = nearest(b.walks * (college ? 1.1 : 1.3) * ab / 550.0);
    int32_t k;
    if (college) {
        k = nearest((0.8 - 0.05 * draw(1, 3)) * b.strikeouts * ab / 550.0);
    } else {
        k = draw(1, 5);
        k += nearest((0.3 - 0.05 * draw(1, 3)) * b.strikeouts * ab / 550.0);
    }
    const int32_t rbi = college ? int32_t(std::trunc(h * 0.6 + hr + 5 - draw(1, 15)))
                                : hr + nearest(h * 0.5) - draw(1, 7) + 7;
    const int32_t r = nearest((draw(1, 3) / 10.0 + (college ? 0.5 : 0.6)) * h) + hr;

    const int32_t sb = stolen_bases(college, player.internal_running_ratings.speed);
    const int32_t stealing = player.internal_running_ratings.stealing;
    // Caught stealing is a percentage of the steals, and at least 1: stealing 110 gives 21 to 30
    // percent, so 20 steals bring 4 to 6.
    const int32_t cs = std::max(1, nearest(((210 - stealing) / 5.0 + draw(1, 10)) * sb / 100.0));
    const int32_t hp = int32_t(std::trunc(b.hit_by_pitch * 0.5));
    const int32_t sf = draw(1, 4) - 1;
    const int32_t sh = power < 120 ? draw(1, 4) - 1 : 0;

    auto* line = new BASIC_BATTING_STATS;
    line->year = year;
    line->level_id = uint8_t(college ? AMATEUR_COLLEGE_LEVEL : AMATEUR_HIGH_SCHOOL_LEVEL);
    line->split_id = 1;
    line->ab = counter<int16_t>(ab);
    line->h = counter<int16_t>(h);
    line->d = counter<uint8_t>(d);
    line->t = counter<uint8_t>(t);
    line->hr = counter<uint8_t>(hr);
    line->bb = counter<int16_t>(bb);
    line->k = counter<int16_t>(k);
    line->rbi = counter<int16_t>(rbi);
    line->r = counter<int16_t>(r);
    line->sb = counter<int16_t>(sb);
    line->cs = counter<uint8_t>(cs);
    line->hp = counter<uint8_t>(hp);
    line->sf = counter<uint8_t>(sf);
    line->sh = counter<uint8_t>(sh);
    // From the stored counters, so the line adds up as shown.
    line->pa = counter<int16_t>(int64_t(line->sh) + line->hp + line->sf + line->ab + line->bb);
    // One game for every five plate appearances, rounded down, each counted as a start; pa must be
    // set first.
    line->g = int16_t(line->pa / 5);
    line->gs = line->g;
    player.batting_lines.add(line);
}

}  // namespace

// The second roll favours strong schools: half the time it replaces the even 1 to 5 with 3 to 5.
// Both rolls are made even when the player's school then overrides them, so the sequence of random
// draws does not depend on the school.
int32_t roll_school_strength(const PLAYER& player)
{
    int32_t s = draw(1, 5);
    if (percent_chance(50))
        s = 2 + draw(1, 3);
    if (player.school_id != 0) {
        const WORLD* world = get_game_world();
        const SCHOOL* school = world != nullptr ? world->get_school(player.school_id) : nullptr;
        // A school whose level lies outside 1..5 (damaged or edited data)
        // keeps the roll, so the formulas stay within their tables.
        if (school != nullptr && school->competition_level >= 1 && school->competition_level <= 5)
            s = school->competition_level;
    }
    return s;
}

void create_amateur_stat_lines(PLAYER& player, const CREATION_CONTEXT& context)
{
    const bool college = player.college != 0;
    const int32_t s = roll_school_strength(player);
    // This field receives the school strength of 1 to 5, not a calendar year; the year goes into
    // the stat lines.
    player.amateur_year = uint8_t(s);
    const int16_t year = world_year();

    if (player.position == 1 || context.two_way) {
        const AMATEUR_PITCHING pitching = make_pitching_line(player, college, s, year);
        if (!context.two_way) {
            // A college pitcher who is not two-way gets no batting line, and a high-school one
            // goes without in one case of four.
            if (college)
                return;
            if (rand_1_to_n(4) == 1)
                return;
            make_batting_line(player, college, s, year, &pitching);
            return;
        }
    }
    // Reached by position players and two-way players; the null keeps the pitcher's lower average
    // and reduced at bats from a two-way player.
    make_batting_line(player, college, s, year, nullptr);
}
