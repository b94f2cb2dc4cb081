// The pitch of each step: its class from the count tables, the intents'
// say over it, its location, type and speed; and the count it leaves.

#include "model/play/count_tables.h"

#include <algorithm>

#include "model/game/engine_settings.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// The fourth bound of the strikeout and walk rows. It takes all that the third bound leaves, since
// neither result can come from a ball put in play.
constexpr int32_t R = COUNT_TABLE_REST;

// Rows by count: balls 0..3 times strikes 0..2.
const COUNT_TABLE_ROW OUT_TABLE[12] = {
    {83581, {34753, 39037, 59607, 67791}}, {33036, {14365, 16650, 19497, 23836}}, {11503, {5665, 5665, 5665, 7699}},
    {34752, {10135, 12619, 19719, 24933}}, {29162, {9918, 12058, 14779, 19457}},  {19285, {6932, 6932, 6932, 11015}},
    {10135, {1725, 2281, 5164, 6795}},     {14988, {3176, 4319, 5664, 8613}},     {16338, {3996, 3996, 3996, 7968}},
    {0, {0, 25, 1413, 1493}},              {4669, {0, 271, 985, 1962}},           {8193, {0, 0, 0, 2235}},
};
// With two strikes the second and third classes can end the at-bat here. At three balls the first
// bound is 0, so a planned strikeout never passes through ball four.
const COUNT_TABLE_ROW STRIKEOUT_TABLE[12] = {
    {23491, {8181, 10986, 19930, R}}, {15275, {5716, 8751, 11529, R}}, {11165, {4893, 8143, 9412, R}},
    {8164, {2111, 3461, 6220, R}},    {11722, {3240, 5901, 8251, R}},  {16268, {5104, 11078, 13168, R}},
    {2105, {355, 664, 1573, R}},      {4977, {804, 2006, 2982, R}},    {11882, {2415, 7433, 9180, R}},
    {353, {0, 23, 327, R}},           {1151, {0, 261, 640, R}},        {4719, {0, 2555, 3536, R}},
};
// With three balls the first class is ball four: at 3-2 it takes 5438 draws of 7584. With two
// strikes the second and third bounds repeat the first, which leaves no room for strike three.
const COUNT_TABLE_ROW WALK_TABLE[12] = {
    {12362, {9239, 9633, 11586, R}}, {3122, {2422, 2602, 2820, R}}, {817, {700, 700, 700, R}},
    {9239, {6686, 7151, 8339, R}},   {4975, {3707, 4050, 4413, R}}, {2464, {1968, 1968, 1968, R}},
    {6680, {4663, 4924, 6011, R}},   {5718, {4035, 4391, 4807, R}}, {4863, {3641, 3641, 3641, R}},
    {4624, {2788, 2828, 4509, R}},   {5818, {3944, 4240, 4864, R}}, {7584, {5438, 5438, 5438, R}},
};
// A draw past the fourth bound is the pitch that hits the batter. At 3-0 a draw of 1 to 5 falls to
// the third class, 6 to the fourth, and 7 to 10 hit him.
const COUNT_TABLE_ROW HIT_BATTER_TABLE[12] = {
    {979, {282, 339, 632, 760}}, {478, {145, 198, 245, 323}}, {220, {65, 65, 65, 107}},
    {282, {65, 92, 164, 226}},   {306, {64, 104, 136, 202}},  {257, {55, 55, 55, 109}},
    {65, {10, 10, 32, 48}},      {102, {9, 23, 33, 75}},      {166, {24, 24, 24, 69}},
    {10, {0, 0, 5, 6}},          {15, {0, 0, 0, 5}},          {44, {0, 0, 0, 15}},
};
// As for the outs, the 3-0 row has n 0, which stands for a total that depends on the batter and
// comes from three_oh_range.
const COUNT_TABLE_ROW HIT_TABLE[12] = {
    {36533, {15615, 17458, 26469, 30023}}, {14408, {6485, 7430, 8610, 10517}}, {4894, {2447, 2447, 2447, 3309}},
    {15615, {4707, 5749, 8876, 11311}},    {13089, {4555, 5522, 6670, 8734}},  {8548, {3124, 3124, 3124, 5046}},
    {4707, {770, 1033, 2317, 3086}},       {6871, {1479, 1929, 2490, 3810}},   {7270, {1821, 1821, 1821, 3637}},
    {0, {0, 8, 619, 659}},                 {2138, {0, 119, 466, 917}},         {3820, {0, 0, 0, 1082}},
};
// Indexed by the group number, so the order here must be that of the COUNT_GROUP_ constants.
const COUNT_TABLE_ROW* const TABLES[COUNT_GROUPS] = {OUT_TABLE, STRIKEOUT_TABLE, WALK_TABLE, HIT_BATTER_TABLE,
                                                     HIT_TABLE};

// True at 2-0 and at every count with three balls, the full count included.
bool hitters_count(int32_t balls, int32_t strikes)
{
    return (balls == 2 && strikes == 0) || (balls == 3 && strikes <= 2);
}

// True at 0-2, 1-2 and 2-2. The full count is left to the hitter, so the two tests are never both
// true.
bool pitchers_count(int32_t balls, int32_t strikes)
{
    return strikes == 2 && balls <= 2;
}

// s mod k with the sign of s, as the speed rules read a pitcher's seed.
int32_t signed_mod(int32_t s, int32_t k)
{
    // C++ division rounds toward zero, so -7 mod 3 is -1; a negative seed therefore lowers a speed
    // share instead of raising it.
    return s % k;
}

// 1 + the whole part of (random / 32767 x n), at most n.
int32_t draw_out_of(int32_t n)
{
    return rand_1_to_n(n);
}

constexpr int REPERTOIRE_SIZE = 12;  // one entry per pitch kind at most

// The pitcher's repertoire in the order he prefers his pitches, each weighted
// by its rating; entry 0 is his primary pitch. Built from his internal
// pitch ratings, so it needs no list of its own.
struct REPERTOIRE {
    // Only the first count entries are set; the rest hold no usable value.
    int32_t kind[REPERTOIRE_SIZE];
    int32_t weight[REPERTOIRE_SIZE];
    int count = 0;
    // A pitch rated 0 is one he does not throw and takes no entry, so the first pitch added with a
    // rating becomes the primary one.
    void add(int32_t k, uint8_t rating)
    {
        if (rating != 0 && count < REPERTOIRE_SIZE) {
            kind[count] = k;
            weight[count] = rating;
            count++;
        }
    }
};

// The order of the calls is the order of preference. The sinker and the cutter each have two
// places but are added at only one of them, so no kind appears twice and twelve entries are
// enough.
void build_repertoire(const PLAYER& pitcher, REPERTOIRE& list)
{
    const PITCH_RATINGS& p = pitcher.internal_pitching_ratings_pitches;
    // From 60 up the sinker goes ahead of the fastball; below that it comes after the splitter.
    const bool sinkerballer = pitcher.internal_pitching_ratings_misc.ground_fly >= 60;
    list.add(9, p.knuckleball);
    if (sinkerballer)
        list.add(7, p.sinker);
    // Without a fastball the cutter takes its place near the top; with one it waits until almost
    // the end.
    if (p.fastball == 0)
        list.add(10, p.cutter);
    list.add(1, p.fastball);
    list.add(6, p.changeup);
    list.add(3, p.curveball);
    list.add(2, p.slider);
    list.add(8, p.splitter);
    if (!sinkerballer)
        list.add(7, p.sinker);
    list.add(4, p.screwball);
    list.add(11, p.circlechange);
    list.add(5, p.forkball);
    if (p.fastball != 0)
        list.add(10, p.cutter);
    list.add(12, p.knucklecurve);
}

int32_t pitch_budget(const PLAYER& pitcher)
{
    // A pitcher with no stamina left still has a budget of 10, so the tiredness sums start from a
    // positive number.
    return pitcher.game_block.game_stamina < 1 ? 10 : pitcher.game_block.game_stamina;
}

}  // namespace

// Catcher's interference shares the hit batter's table. A result outside the groups gives -1, for
// which count_table_row has no row.
int32_t count_table_group(int32_t play_result)
{
    switch (play_result) {
    case RESULT_GROUND_OUT:
    case RESULT_AIR_OUT:
    case RESULT_IN_PLAY_OUT:
        return COUNT_GROUP_OUT;
    case RESULT_STRIKEOUT:
        return COUNT_GROUP_STRIKEOUT;
    case RESULT_WALK:
        return COUNT_GROUP_WALK;
    case RESULT_HIT_BY_PITCH:
    case RESULT_CATCHER_INTERFERENCE:
        return COUNT_GROUP_HIT_BATTER;
    case RESULT_SINGLE:
    case RESULT_DOUBLE:
    case RESULT_TRIPLE:
    case RESULT_HOME_RUN:
        return COUNT_GROUP_HIT;
    default:
        return -1;
    }
}

// Returns null for a group or count outside the tables, which the caller must test. The index runs
// strikes fastest: 1-2 is row 5 and 3-2 is row 11.
const COUNT_TABLE_ROW* count_table_row(int32_t group, int32_t balls, int32_t strikes)
{
    if (group < 0 || group >= COUNT_GROUPS || balls < 0 || balls > 3 || strikes < 0 || strikes > 2)
        return nullptr;
    return &TABLES[group][balls * 3 + strikes];
}

// The bounds are running totals and inclusive, and the first one that holds d wins. In the first
// out row 36000 lies above 34753 but not above 39037, so it is class 1, while 70000 passes all
// four and is in play. Two equal bounds leave the later class empty, and as d starts at 1, so does
// a first bound of 0.
int32_t count_table_class(const COUNT_TABLE_ROW& row, int32_t d)
{
    for (int32_t c = 0; c < 4; c++)
        if (d <= row.bound[c])
            return c;
    return PITCH_IN_PLAY;
}

// The total decides how often a 3-0 pitch is put in play. For a weak hitter it equals the row's
// last bound, 1493 or 659, so he never does it. For an out, 1800 leaves 307 draws, about 17 in
// 100, and 2000 leaves 507, about 25. Power above 139 gets the highest total whatever the contact.
int32_t three_oh_range(int32_t group, int32_t power, int32_t contact)
{
    if (group == COUNT_GROUP_OUT) {
        if (power < 80 && contact < 130)
            return 1493;
        return power > 139 ? 2000 : 1800;
    }
    if (power < 100 && contact < 130)
        return 659;
    return power > 139 ? 870 : 770;
}

namespace {

// The batter's and pitcher's overall ratings the count reads; 0 without
// the player.
struct COUNT_RATINGS {
    // These start at 0 so that a game without batter or pitcher still gives defined sums.
    int32_t contact = 0;
    int32_t power = 0;
    int32_t strikeouts = 0;
    int32_t stuff = 0;
    int32_t control = 0;
};

COUNT_RATINGS count_ratings(const GAME& game)
{
    COUNT_RATINGS r;
    if (const PLAYER* batter = game.batter) {
        r.contact = batter->internal_batting_ratings_overall.contact;
        r.power = batter->internal_batting_ratings_overall.power;
        r.strikeouts = batter->internal_batting_ratings_overall.strikeouts;
    }
    if (const PLAYER* pitcher = game.pitcher) {
        r.stuff = pitcher->internal_pitching_ratings_overall.stuff;
        r.control = pitcher->internal_pitching_ratings_overall.control;
    }
    return r;
}

// The class from the table of the planned result and the count.
int32_t class_from_count_table(const GAME& game, int32_t b, int32_t s, const COUNT_RATINGS& r)
{
    const int32_t group = count_table_group(game.play_result);
    // A deliberate hit batter is hit by this very pitch, without waiting for the table to get
    // there.
    if (group == COUNT_GROUP_HIT_BATTER && game.defence_intent == DEFENCE_HIT_BATTER)
        return PITCH_IN_PLAY;
    const COUNT_TABLE_ROW* row = count_table_row(group, b, s);
    if (!row)
        return PITCH_IN_PLAY;
    int32_t n = row->n;
    // Only the 3-0 rows of outs and hits have n 0, so the two-way choice in three_oh_range covers
    // them.
    if (n == 0)
        n = three_oh_range(group, r.power, r.contact);
    // The totals run up to 83581, beyond the 32767 steps of a single random value, hence the
    // uncapped draw.
    return count_table_class(*row, rand_1_to_n_uncapped(n));
}

// The intents overrule the class; the first rule that matches. A hit and
// run may put the ball in play with a result of its own, a pitch out is a
// ball, a batter taking the pitch never swings.
int32_t apply_intents_to_class(GAME& game, int32_t cls, int32_t b, int32_t s, const COUNT_RATINGS& r)
{
    const int32_t offence = game.offence_intent;
    const int32_t defence = game.defence_intent;
    if (offence == OFFENCE_HIT_AND_RUN) {
        // With contact, strikeouts and stuff all 100 this is 200 + 100 - 100 + 150 = 350, and a
        // draw below it comes 349 times in 600. On a ball it falls to 150.
        int32_t v = 2 * r.contact + r.strikeouts - r.stuff + 150;
        if (cls == PITCH_BALL)
            v -= 200;
        // No draw is below 0, so against a pitch-out the batter never makes contact and ends in
        // the swinging strike further down.
        if (defence == DEFENCE_PITCH_OUT)
            v = 0;
        if (draw_out_of(600) < v) {
            cls = PITCH_IN_PLAY;
            // The planned result may be a strikeout or a walk, which no batted ball can give, so a
            // new one is drawn. A v of 350 makes a single 14 times in 100 before the setting's
            // percentage. A planned result that already has a ball in play stays.
            if (result_without_ball_in_play(game.play_result)) {
                const bool single = v > 0 && rand_check_scaled(v, 2500, engine_settings.percent[GAME_HIT_RUN_SUCCESS]);
                game.play_result = single ? RESULT_SINGLE : RESULT_IN_PLAY_OUT;
                // Comes after the new result is stored, because the batted ball is worked out from
                // it.
                game.resolve_ball_in_play();
            }
        } else if (defence == DEFENCE_PITCH_OUT) {
            cls = PITCH_SWINGING_STRIKE;
        } else {
            // With both ratings 100 he misses on 50 draws of 200 and then four times in five, so
            // 20 in 100; the rest are fouls. The second draw is made only when the first one
            // passes.
            cls = rand_1_to_n(r.strikeouts + r.contact) <= 50 && draw_out_of(5) != 1 ? PITCH_SWINGING_STRIKE
                                                                                      : PITCH_FOUL;
        }
        // A missed third strike ends the at-bat, so it replaces whatever was planned.
        if (cls == PITCH_SWINGING_STRIKE && s == 2)
            game.play_result = RESULT_STRIKEOUT;
    } else if (defence == DEFENCE_PITCH_OUT) {
        // Reached only without a hit and run, and ahead of the take, so a pitch-out is a ball for
        // any batter here.
        cls = PITCH_BALL;
        if (b == 3)
            game.play_result = RESULT_WALK;
    } else if ((offence == OFFENCE_TAKE_PITCH || (offence >= OFFENCE_STEAL_SECOND && offence <= OFFENCE_TAKE))
               && !(cls == PITCH_IN_PLAY && game.play_result == RESULT_HIT_BY_PITCH)) {
        // A pitch he would have hit has to become a ball or a called strike. Control 100 gives 600
        // of 1000 for the strike; from 300 up it would be certain. Balls stay balls.
        if (cls == PITCH_FOUL || cls == PITCH_IN_PLAY)
            cls = r.control * 2 + 400 >= draw_out_of(1000) ? PITCH_CALLED_STRIKE : PITCH_BALL;
        else if (cls == PITCH_SWINGING_STRIKE || cls == PITCH_CALLED_STRIKE)
            cls = PITCH_CALLED_STRIKE;
        // The plan is rewritten only when this pitch ends the at-bat. Otherwise a planned hit
        // stays in place for a later pitch.
        if (cls == PITCH_BALL && b == 3)
            game.play_result = RESULT_WALK;
        else if (cls == PITCH_CALLED_STRIKE && s == 2)
            game.play_result = RESULT_STRIKEOUT;
    }
    return cls;
}

// The kind of location (0..4, from far outside to the heart of the zone)
// of an ordinary pitch, from its class, the planned result and the count;
// e is the draw out of 100 already made.
int32_t location_kind(GAME& game, int32_t cls, int32_t s, int32_t e, int32_t control, bool hitter_ahead,
                      bool pitcher_ahead)
{
    const int32_t result = game.play_result;
    const bool to_contact = game.defence_intent == DEFENCE_PITCH_TO_CONTACT;
    // Pitching to contact keeps these strikes in the zone: two in three go to its heart.
    if (to_contact && cls >= PITCH_SWINGING_STRIKE && cls <= PITCH_FOUL)
        return draw_out_of(3) == 1 ? 3 : 4;
    if (cls == PITCH_IN_PLAY && result == RESULT_HIT_BY_PITCH)
        return 0;
    // Relies on single, double and triple having neighbouring values.
    if ((cls == PITCH_IN_PLAY && result >= RESULT_SINGLE && result <= RESULT_TRIPLE) || cls == PITCH_FOUL) {
        if (to_contact)
            return 4;
        if (e < 2)
            return 0;
        if (e <= 5)
            return 1;
        // Control moves the border between the zone and its heart: at 200 it is 90, at 60 it is
        // 70, so a wild pitcher leaves more of them in the middle.
        if (e >= 15)
            return e < 90 - (200 - control) / 7 ? 3 : 4;
        return 2;
    }
    // A home run never comes off kind 0. At control 100 the border is 50, so draws 50 to 100, just
    // over half, are in the heart.
    if (cls == PITCH_IN_PLAY && result == RESULT_HOME_RUN) {
        if (to_contact)
            return 4;
        if (e < 6)
            return 1;
        if (e > 14)
            return e < 60 - (200 - control) / 10 ? 3 : 4;
        return 2;
    }
    if (cls == PITCH_IN_PLAY || cls == PITCH_SWINGING_STRIKE)
        return e <= 3 ? 0 : e < 10 ? 1 : e <= 44 ? 2 : e < 80 ? 3 : 4;
    if (cls == PITCH_CALLED_STRIKE) {
        // Must come first, as it also covers the full count. The two-strike test below then only
        // sees 0-2, 1-2 and 2-2, where 19 in 20 of the remaining pitches stay out of the heart.
        if (hitter_ahead)
            return e < 60 ? 3 : 4;
        return e < 80 || (s == 2 && draw_out_of(20) != 1) ? 3 : 4;
    }
    // A ball: a tired pitcher misses by more.
    int32_t k = 0;
    if (const PLAYER* pitcher = game.pitcher) {
        const int32_t over = pitcher->game_block.game_pitch_count - pitch_budget(*pitcher);
        // Starts to grow four pitches before the budget is used up: with a budget of 100, the
        // count of 103 gives 3 + 5 = 8.
        k = over < -5 ? 0 : over + 5;
    }
    const int32_t i = 200 - control;
    // Ahead in the count he wastes more pitches. With control 100 and k 8 the limits are 38 and 78
    // here, against 22 and 66 in the other case.
    if (pitcher_ahead)
        return e < i / 10 + k + 20 ? 0 : e < i / 4 + k + 45 ? 1 : 2;
    return e < i / 10 + k + 4 ? 0 : e < i / 4 + 2 * k + 25 ? 1 : 2;
}

// The pitch's location, only where somebody sees or keeps it: a pitch out
// wide, a 3-0 strike down the middle, else by its kind.
void place_pitch(GAME& game, int32_t cls, int32_t b, int32_t s, int32_t control)
{
    // Returns before the first draw, so a game nobody watches uses fewer random values and its
    // pitches keep the zone of a fresh PITCH.
    if (game.auto_play && !game.screen_step && !game.keep_replay)
        return;
    PITCH& pitch = game.current_pitch;
    if (game.defence_intent == DEFENCE_PITCH_OUT) {
        pitch.zone_y = 7;
        pitch.zone_x = game.batter_bats_left ? 0 : 6;
        game.close_pitch = game.set_pitch_screen_position() ? 1 : 0;
    } else if (b == 3 && s == 0 && game.defence_intent != DEFENCE_PITCH_AROUND && cls != PITCH_BALL) {
        pitch.zone_y = 4;
        pitch.zone_x = 3;
        game.close_pitch = game.set_pitch_screen_position() ? 1 : 0;
    } else {
        // Drawn before location_kind is called, which may make further draws of its own.
        const int32_t e = draw_out_of(100);
        game.choose_pitch_location(
            location_kind(game, cls, s, e, control, hitters_count(b, s), pitchers_count(b, s)));
    }
}

// The pitch type from the pitcher's repertoire: his first pitch more
// often when he throws hard, is behind in the count or the pitch is high,
// else one of the others by their weights.
void choose_pitch_type(GAME& game, bool hitter_ahead, bool pitcher_ahead)
{
    const PLAYER* pitcher = game.pitcher;
    REPERTOIRE list;
    // On a pitch-out the list stays empty, so the function returns below and leaves the type as it
    // was reset.
    if (pitcher && game.defence_intent != DEFENCE_PITCH_OUT)
        build_repertoire(*pitcher, list);
    if (list.count == 1) {
        game.current_pitch.pitch_type = list.kind[0];
        return;
    }
    if (list.count <= 1)
        return;
    int32_t p;
    // A seed that leaves 1 when divided by 3 sends a knuckleballer to the velocity rule as well;
    // the others get a flat 75.
    if (pitcher->internal_pitching_ratings_pitches.knuckleball != 0 && signed_mod(pitcher->seed1, 3) != 1)
        p = 75;
    else
        p = round_to_int(pitcher->internal_pitching_ratings_misc.velocity * 1.2)
          + (pitcher->game_block.game_started ? 45 : 55);
    // A starter with velocity 10 has 12 + 45 = 57, which falls to 42 when he is ahead and rises to
    // 77 when the hitter is.
    if (pitcher_ahead)
        p -= 15;
    if (hitter_ahead)
        p += 20;
    int entry = 0;
    // The first test passes p times in 100. Only if it fails may a pitch in row 5 or above still
    // become the primary one, three times in four.
    if (p >= draw_out_of(100) || (game.current_pitch.zone_y > 4 && draw_out_of(4) != 1)) {
        entry = 0;
    } else if (list.count == 2) {
        entry = 1;
    } else {
        int32_t sum = 0;
        for (int i = 1; i < list.count; i++)
            sum += list.weight[i];
        // With weights 100, 60 and 40 the sum is 200; a pick of 130 passes 100 but not 160, so
        // entry 2 is taken. Entry 0 had its turn above and is left out.
        const int32_t pick = rand_1_to_n(sum);
        int32_t running = 0;
        entry = list.count - 1;
        for (int i = 1; i < list.count; i++) {
            running += list.weight[i];
            if (running >= pick) {
                entry = i;
                break;
            }
        }
    }
    game.current_pitch.pitch_type = list.kind[entry];
}

// The pitcher's fastball today: his velocity class, his grade as a
// starter or reliever, and how far past his budget he is.
int32_t fastball_speed(const PLAYER* pitcher)
{
    const int32_t velocity = pitcher ? pitcher->internal_pitching_ratings_misc.velocity : 0;
    int32_t f;
    if (velocity == 0)
        f = 70 + draw_out_of(5);
    else if (velocity == 1)
        f = 75 + draw_out_of(5);
    else if (velocity == 2)
        f = 79 + draw_out_of(4);
    else if (velocity == 9)
        f = std::min(89 + draw_out_of(2), 90);
    else if (velocity >= 3 && velocity <= 19)
        f = 79 + velocity + draw_out_of(3);
    else if (velocity == 20)
        f = 100 + draw_out_of(3);
    else
        f = 75;
    // Half of the speeds above 97 lose 2, which keeps the top speeds rare.
    if (f > 97 && rand_coin_flip())
        f -= 2;
    if (pitcher) {
        // Grade 4 is a starter's neutral point, where no factor is applied. Grade 2 gives 0.97 -
        // 0.04 = 0.93, so 95 becomes 88. A reliever gains instead, above grade 2: grade 4 gives
        // 1.04, so 95 becomes 99.
        const int32_t g = pitcher->game_block.game_starter_grade;
        if (pitcher->game_block.game_started && g != 4)
            f = round_to_int(f * (0.97 - (4 - g) * 0.02));
        else if (!pitcher->game_block.game_started && g > 2)
            f = round_to_int(f * (1 + (g - 2) * 0.02));
    }
    // Applied after the grade, so a reliever's bonus cannot get round it; one pitch in twenty
    // keeps its full speed.
    if (f > 100 && draw_out_of(20) != 1)
        f = 100;
    if (pitcher) {
        // He slows down from 85 in 100 of his budget on. With a budget of 100, pitch 86 costs 1
        // and pitch 100 costs 15 / 5 + 1 = 4.
        const int32_t q = round_to_int(pitch_budget(*pitcher) * 0.85);
        const int32_t count = pitcher->game_block.game_pitch_count;
        if (q < count)
            f -= (count - q) / 5 + 1;
    }
    return f;
}

// The speed of this pitch: its type's share of the fastball, by the
// pitcher's seed, and a little spread.
int32_t pitch_speed(const PLAYER* pitcher, int32_t type, int32_t f)
{
    const int32_t seed = pitcher ? pitcher->seed2 : 0;
    // Type 9 ignores the fastball and lies between 65 and 73. It returns before the coin, so it
    // uses one draw less than the others.
    if (type == 9)
        return 64 + draw_out_of(9);
    const bool heads = rand_coin_flip();
    switch (type) {
    case 1:
        // Heads gives f - 1 to f + 2, tails f - 2 to f - 1.
        return heads ? f + draw_out_of(4) - 2 : f + draw_out_of(2) - 3;
    case 7:
        return heads ? f + draw_out_of(2) - 3 : f + draw_out_of(2) - 4;
    case 10:
        return heads ? f - draw_out_of(2) - 1 : f - draw_out_of(2) - 2;
    default:
        break;
    }
    int32_t base;
    if (type == 2) {
        // The seed fixes the pitcher's share for good: with f 95 and a remainder of 3 it is 0.91,
        // so 86.
        base = round_to_int(f * (0.88 + signed_mod(seed, 6) / 100.0));
    } else if (type == 3 || type == 4) {
        base = round_to_int(f * (0.72 + signed_mod(seed, 8) / 100.0));
        if (base < 65)
            base = 65;
    } else if (type == 5 || type == 8) {
        base = round_to_int(f * (0.90 + signed_mod(seed, 4) / 100.0));
    } else {
        base = round_to_int(f * (0.76 + signed_mod(seed, 4) / 100.0));
        if (base < 62)
            base = 65;
    }
    // Heads spreads from base - 1 to base + 2, tails from base to base + 1.
    return heads ? base + draw_out_of(4) - 2 : base + draw_out_of(2) - 1;
}

}  // namespace

void GAME::resolve_pitch_by_count()
{
    // The tables have rows for 0 to 3 balls and 0 to 2 strikes only, and a count beyond that would
    // find none.
    const int32_t b = std::clamp<int32_t>(balls, 0, 3);
    const int32_t s = std::clamp<int32_t>(strikes, 0, 2);
    const COUNT_RATINGS ratings = count_ratings(*this);

    int32_t cls = class_from_count_table(*this, b, s, ratings);
    // May also change play_result, so it has to run before the location, which depends on the
    // final result as well as the class.
    cls = apply_intents_to_class(*this, cls, b, s, ratings);
    pitch_class = cls;

    // The pitch itself.
    current_pitch = PITCH{};
    // Set again after the reset, because choose_pitch_location reads the class from the pitch
    // itself.
    current_pitch.pitch_class = cls;
    // Marks the pitch as waiting for count_pitch, which does nothing without it.
    has_current_pitch = 1;
    close_pitch = 0;
    pitches_thrown++;

    // The location comes before the type, since a high pitch favours the primary one.
    place_pitch(*this, cls, b, s, ratings.control);
    choose_pitch_type(*this, hitters_count(b, s), pitchers_count(b, s));
    const int32_t f = fastball_speed(pitcher);
    // The clamp keeps the value within the byte it is stored in.
    current_pitch.speed = static_cast<uint8_t>(std::clamp(pitch_speed(pitcher, current_pitch.pitch_type, f), 0, 255));
    // A foul counts as a strike here, a ball put in play does not.
    current_pitch.strike_flag = cls >= PITCH_SWINGING_STRIKE && cls <= PITCH_FOUL ? 1 : 0;
}

void GAME::choose_pitch_location(int32_t type)
{
    // Both are drawn at once, even for types that do not use them, so moving them would change the
    // order of all later draws.
    const int32_t a = draw_out_of(100);
    const int32_t b = draw_out_of(100);
    int32_t row = 4;
    int32_t column = 3;
    int32_t low = 0;
    int32_t low_tired = 0;
    if (pitcher) {
        const PITCHING_MISC_RATINGS& misc = pitcher->internal_pitching_ratings_misc;
        // The chance of a low pitch. Ground_fly 50 and velocity 10 give 50 - 5 + 40 = 85; at 44 or
        // less only 30 is added. Without a pitcher it stays 0, so the choices resting on it all go
        // high.
        low = misc.ground_fly - misc.velocity / 2 + (misc.ground_fly > 44 ? 40 : 30);
        low_tired = low;
        // From nine pitches before the budget on, a tiring pitcher leaves more balls high: ten
        // pitches past it take 10 off the chance.
        const int32_t over = pitcher->game_block.game_pitch_count - pitch_budget(*pitcher);
        if (over >= -9)
            low_tired -= (over + 10) / 2;
    }
    // The cap leaves a few draws for a high pitch even with the most extreme ground ball pitcher.
    low = std::min(low, 95);
    low_tired = std::min(low_tired, 95);
    const int32_t cls = current_pitch.pitch_class;
    if (type == 0) {
        if (cls == PITCH_SWINGING_STRIKE) {
            row = b < 40 ? 0 : 7;
            column = 1 + draw_out_of(3);
        } else if (cls == PITCH_IN_PLAY && play_result == RESULT_HIT_BY_PITCH) {
            row = 1 + draw_out_of(3);
            // The inside column for the batter: 0 for a left-handed one, 6 for a right-handed one.
            column = batter_bats_left ? 0 : 6;
        } else if (a >= 80) {
            row = b < 40 ? 0 : b < 80 ? 1 : 7;
            column = draw_out_of(100) >= 50 ? 6 : 0;
        } else if (a >= 50) {
            row = 1 + draw_out_of(5);
            column = b < 50 ? 0 : 6;
        } else {
            column = 1 + draw_out_of(3);
            row = b < 40 ? 0 : b < low ? 1 : 7;
        }
    } else if (type == 1 || type == 2) {
        const int32_t e = draw_out_of(100);
        const int32_t f = draw_out_of(100);
        // Type 2 draws out of 70, so only a 70 reaches the corners, once in 70, while type 1 gets
        // there 31 times in 100. The value of e is drawn for both.
        const int32_t g = type == 1 ? e : draw_out_of(70);
        if (g < 40) {
            column = 1 + draw_out_of(3);
            row = f < low_tired ? 2 : 6;
        } else if (g >= 70) {
            row = f < low_tired ? 2 : 6;
            column = draw_out_of(100) >= 50 ? 5 : 1;
        } else {
            row = 2 + draw_out_of(3);
            column = f < 50 ? 1 : 5;
        }
    } else {
        const int32_t m = type == 4 ? draw_out_of(70) : draw_out_of(100);
        const int32_t l = draw_out_of(100);
        // The outside of the plate is favoured: o gives a right-handed batter column 2 on 69 draws
        // of 100, and r gives a left-handed one column 4 on 71.
        const int32_t o = l < 70 ? 2 : 4;
        const int32_t r = l < 30 ? 2 : 4;
        if (m < 40) {
            column = 3;
            // A third of the extra-base hits that reach this test come off a high pitch, whatever
            // the pitcher's tendency.
            if (play_result >= RESULT_DOUBLE && play_result <= RESULT_HOME_RUN && draw_out_of(3) == 1)
                row = 5;
            else
                row = l < low_tired ? 3 : 5;
            if (draw_out_of(20) == 1 || (type == 4 && draw_out_of(7) == 1))
                row = 4;
        } else if (m >= 70) {
            // The same l settles row and column, so the two go together: a right-handed batter
            // gets low pitches mostly on the outside.
            row = l < low_tired ? 3 : 5;
            column = batter_bats_left ? r : o;
        } else {
            row = 4;
            if (draw_out_of(20) == 1)
                column = 3;
            else
                column = batter_bats_left ? r : o;
            if (type == 4 && draw_out_of(7) == 1)
                column = 3;
        }
    }
    // The decisive pitch of a hit, and of half the other balls in play,
    // lines up with the field the ball went to: an inside pitch is pulled,
    // an outside one goes the other way.
    if (cls == PITCH_IN_PLAY
        && ((play_result >= RESULT_SINGLE && play_result <= RESULT_HOME_RUN) || rand_coin_flip())) {
        // Indexed by the old column. The outermost columns come back one step further in, so 0
        // turns into 5 and 6 into 1.
        static constexpr int32_t MIRRORED_COLUMN[7] = {5, 5, 4, 3, 2, 1, 1};
        // Sector 3 is the middle and belongs to neither side, so such a ball never moves the
        // pitch.
        const bool left_field = ball_sector >= 0 && ball_sector <= 2;
        const bool right_field = ball_sector >= 4 && ball_sector <= 6;
        bool mirror = false;
        if (batter_bats_left) {
            // For a left-handed batter low columns are inside, and inside pitches hit to left
            // field are moved six times in seven. The widest outside column is always moved for a
            // ball to right field, the next one a third of the time.
            if (left_field && column <= 2)
                mirror = draw_out_of(7) != 1;
            else if (right_field && column >= 5)
                mirror = column == 6 || draw_out_of(3) == 1;
        } else {
            if (right_field && column >= 4)
                mirror = draw_out_of(7) != 1;
            else if (left_field && column <= 1)
                mirror = column == 0 || draw_out_of(3) == 1;
        }
        if (mirror && column >= 0 && column <= 6)
            column = MIRRORED_COLUMN[column];
    }
    // A ground ball put in play on a high pitch came off a low one.
    if (cls == PITCH_IN_PLAY && ball_type == 0 && play_result <= RESULT_HOME_RUN) {
        // Runs after the mirroring and touches the row alone. Row 7 always goes down, row 6 all
        // but once in twenty.
        if (row == 7)
            row = 1;
        else if (row == 6 && draw_out_of(20) != 1)
            row = 2;
    }
    // Stored before set_pitch_screen_position is called, so that the picture is made from the
    // final row and column.
    current_pitch.zone_y = row;
    current_pitch.zone_x = column;
    // Its place in the picture is drawn only where somebody sees or keeps it.
    const bool seen = !auto_play || screen_step || keep_replay;
    const bool borderline = seen && set_pitch_screen_position();
    // With a runner on the move the pitch is not reported as close.
    close_pitch = borderline && !runner_going[0] && !runner_going[1] && !runner_going[2] ? 1 : 0;
}

void GAME::count_pitch()
{
    // keep_current_pitch clears this flag at the end, so a second call for the same pitch counts
    // nothing.
    if (!has_current_pitch)
        return;
    const bool regular = scheduled_game && scheduled_game->game_type == GAME_TYPE_REGULAR_SEASON;
    if (batter) {
        if (BASIC_BATTING_STATS* line = batter->game_block.game_batting_line)
            line->pitches_seen = static_cast<int16_t>(std::min(line->pitches_seen + 1, 32767));
        // The season line moves in regular season games only, the game's own line in every game.
        if (BASIC_BATTING_STATS* line = batter->game_block.game_season_batting_line; line && regular)
            line->pitches_seen = static_cast<int16_t>(std::min(line->pitches_seen + 1, 32767));
    }
    if (pitcher) {
        PLAYER_GAME_BLOCK& block = pitcher->game_block;
        if (BASIC_PITCHING_STATS* line = block.game_pitching_line)
            line->pi = static_cast<int16_t>(std::min(line->pi + 1, 32767));
        // The count that the tiredness rules for speed and location compare with the budget, so it
        // takes effect from the next pitch.
        block.game_pitch_count++;
        // Today's count is what his rest and readiness are reckoned from on
        // the days to come; it stops at its width rather than wrap to rested.
        uint16_t& today = pitcher->fatigue_pitches[PLAYER_FATIGUE_DAYS - 1];
        if (today != UINT16_MAX)
            ++today;
        // Everything but a ball counts as a strike thrown, balls in play included.
        if (pitch_class != PITCH_BALL)
            block.game_strikes_thrown++;
    }
    // A foul with two strikes changes nothing. The fourth ball and the third strike are counted
    // too, so the count can end at 4 or 3.
    if (pitch_class == PITCH_BALL)
        balls++;
    else if (pitch_class == PITCH_SWINGING_STRIKE || pitch_class == PITCH_CALLED_STRIKE
             || (pitch_class == PITCH_FOUL && strikes < 2))
        strikes++;
    keep_current_pitch();
}

void GAME::keep_current_pitch()
{
    if (!has_current_pitch)
        return;
    // The array stops filling when it is full, but the counter goes on, so it can exceed the
    // number of pitches kept.
    if (at_bat_pitch_count < GAME_AT_BAT_PITCHES)
        at_bat_pitches[at_bat_pitch_count] = current_pitch;
    at_bat_pitch_count++;
    has_current_pitch = 0;
}

void GAME::clear_at_bat_pitches()
{
    // The counter may lie beyond the array, so it is cut to its size first. After a very long
    // at-bat the speed is therefore that of the last pitch kept; with no pitch at all the old
    // speed stays.
    const int32_t kept = std::min(at_bat_pitch_count, GAME_AT_BAT_PITCHES);
    if (kept > 0)
        last_pitch_speed = at_bat_pitches[kept - 1].speed;
    at_bat_pitch_count = 0;
    has_current_pitch = 0;
}

void GAME::resolve_ball_in_play()
{
    // Walks, strikeouts and the like have no batted ball to work out. The result must therefore be
    // settled before the call, as the hit and run does.
    if (result_without_ball_in_play(play_result))
        return;
    // The kind of batted ball comes first, because the choice of fielder and the steps after it
    // build on it.
    decide_batted_ball();
    choose_fielder();
    decide_ball_hardness();
    set_fielding_difficulty();
    choose_support_fielders();
}
