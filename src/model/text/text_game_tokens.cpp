// The game-situation tokens of the broadcast commentary: the count, the
// score, the runners, the pitch and where it crossed the plate, where a
// batted ball went and who fielded it.

#include <cstring>

#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/park.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// Indexed directly by position number: 1 gives "pitcher", 6 "shortstop", 10 "designated hitter".
// The blank at 0 keeps the numbers aligned.
const char* const POSITION_NAMES[11] = {"",          "pitcher",       "catcher",       "first baseman",
                                        "second baseman", "third baseman", "shortstop",  "left fielder",
                                        "center fielder", "right fielder", "designated hitter"};
// Indexed by pitch type, 1 to 12, with a blank at 0 for the same reason. A new type needs its word
// here, a wider range check in "game pitch" and a case in description_category.
const char* const PITCH_NAMES[13] = {"",         "fastball", "slider",   "curveball",  "screwball",     "forkball",
                                     "changeup", "sinker",   "splitter", "knuckleball", "cutter", "circle change",
                                     "knuckle curve"};
// Starts at zero, unlike the tables around it. The plain counts pass a limit of 4 and so stop at
// "three"; "four" is reached through the plus-one forms, as when three balls become four.
const char* const COUNT_WORDS[5] = {"no", "one", "two", "three", "four"};
const char* const ORDER_WORDS[11] = {"",      "first",  "second",  "third", "fourth", "fifth",
                                     "sixth", "seventh", "eighth", "ninth", "tenth"};

// Compares case and all, so the key has to arrive in lower case.
bool is(const char* name, const char* a)
{
    return std::strcmp(name, a) == 0;
}

// An empty base or an unfilled position gives an empty text instead of a null. The pointer refers
// to the player's own string, and the callers copy it into out at once.
const char* last_name(const PLAYER* player)
{
    return player ? player->get_last_name().c_str() : "";
}

// Side 0 is the away team and side 1 the home team, the numbering that the batting side uses too.
// A game without a schedule entry counts as 0 runs.
int32_t runs_of(const GAME& game, int side)
{
    return game.scheduled_game ? game.scheduled_game->runs[side] : 0;
}

int32_t inning_of(const GAME& game)
{
    return game.scheduled_game ? game.scheduled_game->innings : 0;
}

// "k": 1 to 3 from one draw.
int32_t draw_k()
{
    return rand_1_to_n(3);
}

// The count is the caller's limit and may be smaller than the table: with 4, index 3 is the last
// word found, and 4 or -1 gives an empty text.
const char* word_of(const char* const* words, int32_t count, int32_t index)
{
    return index >= 0 && index < count ? words[index] : "";
}

// The singular goes with exactly 1, so 0 reads "0 balls" and a negative number takes the plural as
// well.
void number_and_word(int32_t n, const char* one, const char* many, KELM_STRING* out)
{
    out->set_int(n);
    out->append(n == 1 ? one : many);
}

const char* low_away()
{
    return rand_coin_flip() ? "low and outside" : "low and away";
}
const char* away2()
{
    return rand_coin_flip() ? "outside" : "away";
}
// The first flip settles on "outside"; otherwise a second one chooses between "wide" and "away",
// so each of those comes up half as often as "outside" when the flips are even.
const char* away3()
{
    if (rand_coin_flip())
        return "outside";
    return rand_coin_flip() ? "wide" : "away";
}
const char* high_away()
{
    return rand_coin_flip() ? "high and outside" : "high and away";
}
const char* very_high_away()
{
    return rand_coin_flip() ? "very high and outside" : "high and away";
}

// The location phrase of the pitch by its row (0 lowest) and column; left
// is the batter's side flag. Zones outside the grid have no phrase.
const char* pitch_location(int32_t row, int32_t column, bool left)
{
    if (row < 0 || row > 7 || column < 0 || column > 6)
        return "";
    // A ball in the dirt gets the same words in every column, so the batter's side plays no part.
    if (row == 0)
        return "in the dirt";
    // Columns 5 and 6 of rows 1, 2, 6 and 7 say the same.
    const int32_t c = (row == 1 || row == 2 || row == 6 || row == 7) && column == 6 ? 5 : column;
    switch (row) {
    case 1:
    case 2:
        // Low columns are inside for a batter with the left flag and outside for the others; the
        // high columns are the reverse. Row 1, column 0 is "low and inside" with the flag set and
        // one of the low_away() phrases without it.
        if (c <= 1)
            return left ? "low and inside" : low_away();
        if (c <= 4)
            return row == 1 ? "very low" : "low";
        return left ? "low and outside" : "low and inside";
    case 3:
    case 4:
    case 5:
        // Rows 3 to 5 share one layout: columns 0 and 6 are far off the plate, 1 and 5 just off
        // it, 2 and 4 the corners and 3 the middle. The row sets the height: 3 at the knees, 4 in
        // between, 5 at the letters. A changed phrase usually has a mirrored partner in column 6
        // minus c, with the sides swapped.
        if (c == 0)
            return left ? "way inside" : "way outside";
        if (c == 1) {
            if (row == 3)
                return left ? "inside" : away3();
            return left ? "inside" : away2();
        }
        if (c == 2) {
            if (row == 3)
                return left ? "knee high on the inside corner" : "knee high on the outside corner";
            if (row == 4)
                return left ? "on the inside corner" : "on the outside corner";
            return left ? "letter high on the inside corner" : "letter high on the outside corner";
        }
        if (c == 3) {
            if (row == 3)
                return "at the knees";
            if (row == 4) {
                // The flip and the draw of three stack up: with even odds "down the middle" comes
                // in 1/2 + 1/6 = 2/3 of the cases and the other two phrases in 1/6 each.
                if (rand_coin_flip())
                    return "down the middle";
                const int32_t k = draw_k();
                return k == 1 ? "down the middle" : k == 2 ? "right over the plate" : "right down the middle";
            }
            return rand_coin_flip() ? "at the letters" : "down the middle, belt-high";
        }
        if (c == 4) {
            if (row == 3)
                return left ? "knee high on the outside corner" : "knee high on the inside corner";
            if (row == 4)
                return left ? "on the outside corner" : "on the inside corner";
            return left ? "letter high on the outside corner" : "letter high on the inside corner";
        }
        if (c == 5)
            return left ? away2() : "inside";
        return left ? "way outside" : "way inside";
    case 6:
        if (c <= 1)
            return left ? "high and tight" : high_away();
        if (c <= 4)
            return "high";
        return left ? high_away() : "high and tight";
    // Row 7 alone arrives here, since the check at the top has turned away everything beyond the
    // grid.
    default:
        if (c <= 1)
            return left ? "very high and tight" : very_high_away();
        if (c <= 4)
            return "very high";
        return left ? very_high_away() : "very high and tight";
    }
}

// Depth 2, like a value outside 0 to 4, has no word. The trailing blank lets the word be put
// straight in front of a field name without leaving a double space when it is empty.
const char* depth_word(int32_t depth, bool with_blank)
{
    switch (depth) {
    case 0: return with_blank ? "short " : "short";
    case 1:
        if (rand_coin_flip())
            return with_blank ? "shallow " : "shallow";
        return with_blank ? "short " : "short";
    case 3:
    case 4: return with_blank ? "deep " : "deep";
    default: return "";
    }
}

void flyball_location(const GAME& game, KELM_STRING* out)
{
    // Chosen before the phrase, so depth 1 uses up a random draw even along the foul lines, where
    // the word is then dropped. Moving this call would shift the random sequence.
    const char* depth = depth_word(game.ball_depth, true);
    const char* phrase = "";
    switch (game.ball_sector) {
    case 0: phrase = "down the left field line"; break;
    case 1: phrase = "to xleft field"; break;
    case 2:
        // The depth is tested first, so the coin is flipped just for balls of depth 3 or more.
        // Reordering the conditions would change how many random numbers a call consumes.
        phrase = game.ball_depth >= 3 && rand_coin_flip() && game.play_result != 9 ? "to the gap in left"
                                                                                   : "to xleft-center field";
        break;
    case 3: phrase = "to xcenter field"; break;
    case 4:
        phrase = game.ball_depth >= 3 && rand_coin_flip() && game.play_result != 9 ? "to the gap in right"
                                                                                   : "to xright-center field";
        break;
    case 5: phrase = "to xright field"; break;
    // Along the right-field line: the mirror of the left-field line.
    case 6: phrase = "down the right field line"; break;
    default: break;
    }
    out->set(phrase);
    // The "x" in a phrase marks where the depth word goes. With sector 1 and depth 3, "to xleft
    // field" has it at index 3 and becomes "to deep left field"; with depth 2 it becomes "to left
    // field". The foul-line and gap phrases have no "x" and stay as they are, so a new phrase must
    // not contain that letter by accident.
    const int32_t x = out->find("x");
    if (x >= 0) {
        out->remove_range(x, x);
        out->insert_text(depth, x);
    }
}

const char* groundball_location(const GAME& game)
{
    // Locations 0 to 11 settle the phrase by themselves; with any other value the infield sector
    // decides below.
    switch (game.ball_location) {
    case 0: return "to the right side of the mound";
    case 1:
    case 3: return "toward the mound";
    case 2: return "to the left side of the mound";
    case 4:
    case 5: return "down the first base line";
    case 6:
    case 7: return "down the third base line";
    case 8:
    case 9:
    case 10:
    case 11: return "in front of the plate";
    default: break;
    }
    // The "hole" and "between" phrases need an infielder to have been passed; without one, sectors
    // 3 and 7 fall back to naming the side.
    const bool hole = game.infielder_passed != 0;
    switch (game.infield_sector) {
    case 1: return rand_coin_flip() ? "down the third base line" : "toward the bag at third";
    case 2: return rand_coin_flip() ? "toward third" : "to the left side";
    case 3:
        // The flip stands first and is therefore drawn even when there is no hole. With a hole and
        // even flips, "to the left side" comes half the time and the two hole phrases a quarter
        // each.
        if (rand_coin_flip() || !hole)
            return "to the left side";
        return rand_coin_flip() ? "toward the hole on the left side" : "between third and short";
    case 4: return draw_k() == 1 ? "toward short" : "to the left side";
    case 5: {
        const int32_t k = draw_k();
        return k == 1 ? "up the middle" : k == 2 ? "straight up the middle" : "back up the middle";
    }
    case 6: return draw_k() == 1 ? "toward second" : "to the right side";
    case 7:
        if (rand_coin_flip() || !hole)
            return "to the right side";
        return rand_coin_flip() ? "toward the hole on the right side" : "between first and second";
    case 8: return rand_coin_flip() ? "toward first" : "to the right side";
    // Takes every sector outside 1 to 8, and mirrors the phrases of sector 1 on the other side of
    // the field.
    default: return rand_coin_flip() ? "down the first base line" : "toward the bag at first";
    }
}

const char* ball_direction(const GAME& game)
{
    const int32_t d = game.ball_sector;
    const int32_t f = game.fielder_position;
    if (d == 0 || d == 1)
        return "left";
    if (d == 5 || d == 6)
        return "right";
    // Between two outfielders the fielder's position decides. In sector 2, positions up to 7 give
    // "left" and higher ones "center". In sector 4, position 9 and those below 7 give "right", so
    // a ball there taken by position 8 is "center".
    if (d == 2)
        return f <= 7 ? "left" : "center";
    if (d == 4)
        return f == 9 || f < 7 ? "right" : "center";
    return "center";
}

const char* runners_text(const GAME& game)
{
    // Index 0 of the runner array is first base, 1 second and 2 third; a null entry is an empty
    // base.
    const bool a = game.runner[0], b = game.runner[1], c = game.runner[2];
    if (!a && !b && !c)
        return "bases empty";
    if (a && b && c)
        return "bases loaded";
    if (a && b)
        return "runner on 1st and 2nd";
    if (a && c)
        return "runner on 1st and 3rd";
    if (b && c)
        return "runner on 2nd and 3rd";
    // The pairs and the full bases have been dealt with by now, so exactly one runner is left and
    // the last case needs no test.
    return a ? "runner on 1st" : b ? "runner on 2nd" : "runner on 3rd";
}

int32_t description_category(const PITCH& pitch)
{
    // The results are text category numbers, with 0 for a type that has none. Type 1 splits by
    // speed: 95 still asks for 314, 96 for 315. Types 5 and 8, "forkball" and "splitter" in
    // PITCH_NAMES, share 320.
    switch (pitch.pitch_type) {
    case 1: return pitch.speed > 95 ? 315 : 314;
    case 2: return 318;
    case 3: return 316;
    case 4: return 321;
    case 5:
    case 8: return 320;
    case 6: return 317;
    case 7: return 319;
    case 9: return 322;
    case 10: return 323;
    case 11: return 324;
    case 12: return 325;
    default: return 0;
    }
}

// The fielder at a position 2..9 by the token's name.
int32_t fielder_slot(const char* key)
{
    // The index is the position number. Entries 0 and 1 are null and must not reach strcmp, which
    // is why the loop starts at 2; the pitcher has a branch of his own in expand_game.
    static const char* const NAMES[10] = {nullptr,          nullptr,          "game catcher",  "game firstbase",
                                          "game secondbase", "game thirdbase", "game shortstop", "game leftfield",
                                          "game centerfield", "game rightfield"};
    for (int32_t i = 2; i < 10; ++i)
        if (is(key, NAMES[i]))
            return i;
    // No position has the number 0, so the caller can use the result as its test for a match.
    return 0;
}

// Counts plus one and two: the name's count, its offset, and the form
// after it ("", " order", " long", " order long", " long word").
bool plus_form(const char* key, const GAME& game, int32_t* value, const char** form)
{
    // Each row ties a token prefix to a counter of the game through a member pointer, so another
    // plus form on a 16-bit counter needs just a new row.
    struct PLUS {
        const char* prefix;
        int32_t offset;
        int16_t GAME::*count;
    };
    static const PLUS FORMS[] = {
        {"game outs+1", 1, &GAME::outs},
        {"game outs+2", 2, &GAME::outs},
        {"game balls+1", 1, &GAME::balls},
        {"game strikes+1", 1, &GAME::strikes},
    };
    for (const PLUS& entry : FORMS) {
        const size_t length = std::strlen(entry.prefix);
        // The prefix must be followed by the end or a blank, so that a longer number such as "game
        // outs+12" is not taken for "game outs+1". For "game outs+1 long" with one out, value
        // becomes 2 and form points at " long" inside key, valid as long as key is.
        if (std::strncmp(key, entry.prefix, length) == 0 && (key[length] == '\0' || key[length] == ' ')) {
            *value = game.*entry.count + entry.offset;
            *form = key + length;
            return true;
        }
    }
    // Value and form are left untouched here, so the caller may read them after a true result
    // alone.
    return false;
}

void expand_plus(const char* key, int32_t n, const char* form, KELM_STRING* out)
{
    // Outs have narrower limits than balls and strikes, because an inning ends at three.
    const bool outs = std::strncmp(key, "game outs", 9) == 0;
    if (is(form, "")) {
        out->set_int(n);
    } else if (is(form, " order")) {
        out->set(ordinal_to_text(n));
    } else if (is(form, " long")) {
        // An out count outside 1 to 3 is turned into -1, which word_of answers with an empty text.
        // Two outs plus two give 4 and so nothing, while three balls plus one give "four".
        out->set(word_of(COUNT_WORDS, 5, outs ? (n >= 1 && n <= 3 ? n : -1) : n));
    } else if (is(form, " order long")) {
        // The limits 4 and 5 include the blank at index 0: outs go up to "third", balls and
        // strikes up to "fourth".
        out->set(word_of(ORDER_WORDS, outs ? 4 : 5, n));
    } else if (is(form, " long word") && outs && n >= 1 && n <= 3) {
        out->set(COUNT_WORDS[n]);
        out->append(n == 1 ? " out" : " outs");
    } else {
        out->set(key);
    }
}

}  // namespace

namespace text_tokens {

void expand_game(TEXT_CATEGORY* category, const char* key, KELM_STRING* out)
{
    // Without a game among the request's objects out stays as it came. Several branches below do
    // the same when their player, team, park or award is absent, so the caller should pass in an
    // empty out.
    GAME* game = category->get_game();
    if (!game)
        return;
    const GAME& g = *game;
    // Reduces the flag to 0 or 1, so that side and 1 - side are both valid indices into the two
    // teams.
    const int side = g.batting_side == 1 ? 1 : 0;
    const TEAM* batting = g.teams[side];
    const TEAM* fielding = g.teams[1 - side];
    int32_t plus = 0;
    const char* plus_suffix = nullptr;
    // Tried first; the assignment inside the condition lets a slot of 0 fall through to the other
    // names.
    if (const int32_t slot = fielder_slot(key)) {
        out->set(last_name(g.get_player_at_position(slot)));
    } else if (is(key, "game ballpark")) {
        if (g.park)
            out->set(g.park->name.c_str());
    } else if (is(key, "game batter position")) {
        if (!g.batter)
            return;
        const int32_t position = g.batter->game_block.game_position;
        // A batter whose position lies outside 1 to 10 has no place in the field and is called a
        // pinch hitter.
        out->set(position >= 1 && position <= 10 ? POSITION_NAMES[position] : "pinch hitter");
    } else if (is(key, "game pitcher")) {
        out->set(last_name(g.pitcher));
    } else if (is(key, "game batter")) {
        out->set(last_name(g.batter));
    } else if (is(key, "game batter first name")) {
        if (g.batter)
            out->set(g.batter->get_first_name().c_str());
    } else if (is(key, "game batter full name")) {
        if (g.batter) {
            out->set(g.batter->get_first_name().c_str());
            out->append(" ");
            out->append(g.batter->get_last_name().c_str());
        }
    } else if (is(key, "game base1") || is(key, "game base2") || is(key, "game base3")) {
        // Character 9 is the digit after "game base": '1' gives index 0, '3' gives index 2.
        out->set(last_name(g.runner[key[9] - '1']));
    } else if (is(key, "game fielder")) {
        out->set(last_name(g.get_player_at_position(g.fielder_position)));
    } else if (is(key, "game fielder position")) {
        const int32_t f = g.fielder_position;
        // The position is named just when a player actually stands there, so it stays in step with
        // "game fielder", which then has a name to show.
        if (f >= 1 && f <= 10 && g.get_player_at_position(f))
            out->set(POSITION_NAMES[f]);
    } else if (is(key, "game fielder of")) {
        out->set(last_name(g.get_player_at_position(g.outfielder_on_hit)));
    } else if (is(key, "game fielder2")) {
        out->set(last_name(g.get_player_at_position(g.second_fielder)));
    } else if (is(key, "game teamab") || is(key, "game teamdef")) {
        // Character 9 is the first letter after "game team", 'a' for the side at bat and 'd' for
        // the side in the field. Another team token sharing this branch would have to differ at
        // that place.
        const TEAM* team = key[9] == 'a' ? batting : fielding;
        if (team)
            out->set(team->name.c_str());
    } else if (is(key, "game teamab nick") || is(key, "game teamdef nick")) {
        const TEAM* team = key[9] == 'a' ? batting : fielding;
        if (team)
            out->set(team->nickname.c_str());
    } else if (is(key, "game score")) {
        // The larger number is written first whichever side holds it: 3 for the home team and 5
        // for the away team read "5-3", so the token does not tell who leads.
        const int32_t home = runs_of(g, 1), away = runs_of(g, 0);
        out->set_int(home >= away ? home : away);
        out->append("-");
        out->append_int(home >= away ? away : home);
    } else if (is(key, "game strikes")) {
        out->set_int(g.strikes);
    } else if (is(key, "game balls")) {
        out->set_int(g.balls);
    } else if (is(key, "game outs")) {
        out->set_int(g.outs);
    } else if (is(key, "game balls word")) {
        if (g.balls >= 0 && g.balls <= 3)
            number_and_word(g.balls, " ball", " balls", out);
    } else if (is(key, "game balls long") || is(key, "game strikes long")) {
        // Character 5 is the first letter after "game ", 'b' for balls and 's' for strikes.
        const int32_t n = key[5] == 'b' ? g.balls : g.strikes;
        out->set(word_of(COUNT_WORDS, 4, n));
    } else if (is(key, "game balls long word")) {
        if (g.balls >= 0 && g.balls <= 3) {
            out->set(COUNT_WORDS[g.balls]);
            out->append(g.balls == 1 ? " ball" : " balls");
        }
    } else if (is(key, "game strikes word")) {
        if (g.strikes >= 0 && g.strikes <= 3)
            number_and_word(g.strikes, " strike", " strikes", out);
    } else if (is(key, "game strikes long word")) {
        if (g.strikes >= 0 && g.strikes <= 3) {
            out->set(COUNT_WORDS[g.strikes]);
            out->append(g.strikes == 1 ? " strike" : " strikes");
        }
    } else if (is(key, "game outs word")) {
        number_and_word(g.outs, " out", " outs", out);
    } else if (is(key, "game outs long")) {
        // Zero reads "no one" here, while the "long word" form below makes "no outs" of it.
        out->set(g.outs == 0 ? "no one" : word_of(COUNT_WORDS, 4, g.outs));
    } else if (is(key, "game outs long word")) {
        if (g.outs >= 0 && g.outs <= 3) {
            out->set(COUNT_WORDS[g.outs]);
            out->append(g.outs == 1 ? " out" : " outs");
        }
    } else if (is(key, "game outs order long")) {
        if (g.outs >= 1 && g.outs <= 3)
            out->set(ORDER_WORDS[g.outs]);
    } else if (plus_form(key, g, &plus, &plus_suffix)) {
        // Plus and plus_suffix were filled by the condition just passed, so this call must remain
        // inside the branch.
        expand_plus(key, plus, plus_suffix, out);
    } else if (is(key, "game run differential lead") || is(key, "game run differential trail")) {
        // Seen from the side at bat. Character 22 is the first letter of "lead" or "trail", and
        // "trail" turns the sign: 2 runs against 5 give -3, written "3 runs". The sign is not
        // removed otherwise, so "lead" fits when the side at bat is ahead and "trail" when it is
        // behind.
        int32_t difference = runs_of(g, side) - runs_of(g, 1 - side);
        if (key[22] == 't')
            difference = -difference;
        number_and_word(difference, " run", " runs", out);
    } else if (is(key, "game inning order") || is(key, "game inning order long")) {
        const int32_t inning = inning_of(g);
        out->set(side == 0 ? "top of the " : "bottom of the ");
        // ORDER_WORDS ends at "tenth", so the long form of inning 11 falls back to the ordinal
        // that the short form uses. With side 1 and inning 7 the long form reads "bottom of the
        // seventh".
        if (is(key, "game inning order long") && inning >= 1 && inning <= 10)
            out->append(ORDER_WORDS[inning]);
        else
            out->append(ordinal_text(inning));
    } else if (is(key, "game homerun distance")) {
        out->set_int(g.home_run_distance);
        out->append(" feet");
    } else if (is(key, "game defenseaward")) {
        // Falls back to a fixed name when there is no league or its award has no name; "game
        // fielding award" below has no such fallback.
        out->set(g.league && !g.league->defense_award_name.is_empty() ? g.league->defense_award_name.c_str()
                                                                         : "Gold Glove Award");
    } else if (is(key, "game fielding award")) {
        if (g.league)
            out->set(g.league->defense_award_name.c_str());
    } else if (is(key, "game runners")) {
        out->set(runners_text(g));
    } else if (is(key, "game pitch")) {
        const int32_t type = g.current_pitch.pitch_type;
        // The range check comes before the lookup because the type is used as a direct index into
        // PITCH_NAMES.
        out->set(type >= 1 && type <= 12 ? PITCH_NAMES[type] : "");
    } else if (is(key, "game pitch speed")) {
        out->set_int(g.current_pitch.speed);
        out->append(" mph");
    } else if (is(key, "game pitch description")) {
        // A type without a category, or no global engine, leaves out as it was.
        const int32_t asked = description_category(g.current_pitch);
        if (!asked || !text_engine)
            return;
        // The nested request fills the engine's table: the rest of this
        // text still speaks of the objects it was asked about.
        const TEXT_ACTOR_TABLE saved = text_engine->actors;
        // The reference points into the engine's ring of results, which later requests overwrite,
        // so the text is copied into out before the branch ends.
        const KELM_STRING& text = text_engine->get_category_text(asked, game, OBJECT_KIND_GAME);
        text_engine->actors = saved;
        out->set(text.c_str());
    } else if (is(key, "game pitch location")) {
        // The row comes from zone_y and the column from zone_x, in that order; both are integers,
        // so swapping them would go unnoticed by the compiler.
        out->set(pitch_location(g.current_pitch.zone_y, g.current_pitch.zone_x, g.batter_bats_left != 0));
    } else if (is(key, "game flyball depth")) {
        // The word stands alone here and is asked for without its trailing blank.
        out->set(depth_word(g.ball_depth, false));
    } else if (is(key, "game flyball location")) {
        flyball_location(g, out);
    } else if (is(key, "game ball direction")) {
        out->set(ball_direction(g));
    } else if (is(key, "game groundball location")) {
        out->set(groundball_location(g));
    } else {
        // A name that matches no branch is written out as it stands, so an unknown token stays
        // visible in the text instead of vanishing.
        out->set(key);
    }
}

}  // namespace text_tokens
