// The foul ball: most are told plainly, the rest are chased by a fielder
// into foul territory. The batted-ball fields are only borrowed for the
// foul; a ball already decided for the plate appearance is drawn anew, so
// every foul gives the coming ball in play a fresh type, place and fielder.

#include "model/codes.h"
#include "model/game/game.h"
#include "model/play/foul_balls.h"
#include "platform/encoders.h"
#include "platform/game_random.h"

namespace {

constexpr int32_t NARRATE_FOUL = 1003;
constexpr int32_t FOUL_BEHIND_PLATE = 86;
constexpr int32_t CHASED_FIELDING_DIFFICULTY = 3;

// The foul squares around the infield, by a draw 1..10 (11 counts as 10).
constexpr int32_t INFIELD_FOUL_SQUARES[10] = {5, 7, 9, 11, 17, 18, 21, 33, 34, 37};
// Along the foul lines, deep to short, by a draw 1..3 (4 counts as 3).
constexpr int32_t LEFT_LINE_SQUARES[3] = {50, 52, 54};
constexpr int32_t RIGHT_LINE_SQUARES[3] = {71, 73, 75};

enum FOUL_WORD : int { SEEN_FIRST = 1, SEEN_THIRD = 2, SEEN_LEFT = 4, SEEN_RIGHT = 8, SEEN_LINE = 16, SEEN_FIELD = 32 };

int foul_words_in(const char* text)
{
    static const struct {
        const char* word;
        int flag;
    } words[] = {{"first", SEEN_FIRST}, {"third", SEEN_THIRD}, {"left", SEEN_LEFT},
                 {"right", SEEN_RIGHT}, {"line", SEEN_LINE},   {"field", SEEN_FIELD}};
    int seen = 0;
    if (!text || !*text)
        return seen;
    for (const auto& w : words)
        if (stristr(text, w.word))
            seen |= w.flag;
    return seen;
}

int32_t foul_location_from_seen(int seen)
{
    static const struct {
        int needs;
        int32_t location;
    } rows[] = {{SEEN_LEFT | SEEN_LINE, 54},   {SEEN_RIGHT | SEEN_LINE, 75}, {SEEN_LEFT | SEEN_FIELD, 52},
                {SEEN_RIGHT | SEEN_FIELD, 73}, {SEEN_THIRD | SEEN_LINE, 34}, {SEEN_FIRST | SEEN_LINE, 18},
                {SEEN_THIRD, 34},              {SEEN_FIRST, 18},             {SEEN_LEFT, 7},
                {SEEN_RIGHT, 5}};
    for (const auto& row : rows)
        if ((seen & row.needs) == row.needs)
            return row.location;
    return FOUL_BEHIND_PLATE;
}

}  // namespace

int32_t foul_location_from_words(const char* const* lines, int count)
{
    int seen = 0;
    for (int i = 0; lines && i < count; ++i)
        seen |= foul_words_in(lines[i]);
    return foul_location_from_seen(seen);
}

void GAME::play_foul_ball()
{
    const int32_t saved_location = ball_location;
    const int32_t saved_type = ball_type;
    const int32_t saved_difficulty = fielding_difficulty;
    fielding_difficulty = CHASED_FIELDING_DIFFICULTY;
    ball_in_foul_territory = 1;

    // A game nobody watches on the screen never shows a chased foul, nor
    // looks for where the narration put a plain one.
    const bool background = auto_play && !screen_step;
    const int32_t draw = rand_1_to_n_uncapped(100);
    if (draw < 80 || background) {
        ball_type = BALL_GROUNDBALL;
        ball_location = FOUL_BEHIND_PLATE;
        narrate_play(NARRATE_FOUL, 0, 0, 0, 0, 0);
        int32_t location = FOUL_BEHIND_PLATE;
        if (!background) {
            int seen = 0;
            for (int i = 0; i < play_line_count(); ++i)
                seen |= foul_words_in(play_line_text(i));
            location = foul_location_from_seen(seen);
        }
        decide_batted_ball(location, false);
        get_location_data(1, location);
    } else {
        const bool left_side = batter_bats_left ? current_pitch.zone_x <= 3 : current_pitch.zone_x < 3;
        int32_t location = 0;
        if (rand_1_to_n_uncapped(100) >= 60) {
            ball_type = BALL_GROUNDBALL;
            const int32_t square = rand_1_to_n_uncapped(10);
            location = INFIELD_FOUL_SQUARES[(square > 10 ? 10 : square) - 1];
        } else {
            if (percent_chance(50))
                ball_type = BALL_POPUP;
            else
                ball_type = rand_coin_flip() ? BALL_FLYBALL : BALL_LINE_DRIVE;
            const int32_t depth = rand_1_to_n_uncapped(3);
            const int32_t index = (depth > 3 ? 3 : depth) - 1;
            location = left_side ? LEFT_LINE_SQUARES[index] : RIGHT_LINE_SQUARES[index];
        }
        decide_batted_ball(location, false);
        get_location_data(1, location);
        choose_fielder();
        decide_ball_hardness();
        set_fielding_difficulty();
        choose_support_fielders();
        narrate_play(NARRATE_FOUL, 0, 1, 0, 0, 0);
    }

    ball_location = saved_location;
    ball_type = saved_type;
    fielding_difficulty = saved_difficulty;
    recompute_ball_path = 1;

    if (saved_location != -1) {
        decide_batted_ball(0, true);
        choose_fielder();
        decide_ball_hardness();
        set_fielding_difficulty();
        choose_support_fielders();
    }
}
