// The end of a half inning (the closing phrase, what the batting side did
// and the score), the end of the game (the final in words, shutouts,
// no-hitters and perfect games) and the state of a playoff series.

#include <algorithm>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/narration/broadcast.h"
#include "model/narration/narration.h"
#include "model/player/player.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

using broadcast::coin;
using broadcast::draw;
using broadcast::percent_below;
using broadcast::pick;
using broadcast::put;

namespace {

constexpr int32_t SOUND_CHEER_LIGHT_END = 5;

// Indexed by the number of runners left on, 0 to 3. The one-run summary cuts the last character
// off these lines, so each has to end in a single full stop.
const char* const LEFT_ON_LINES[4] = {"nobody left on.", "a runner left on.", "two runners left on.",
                                      "they leave the bases loaded."};
// For innings of two to four runs. The two lines ending in %h have no full stop of their own,
// because the hits text brings one.
const char* const RUNS_FEW[6] = {
    "%t scores %r times in the inning.", "but not before %t scores %r runs.", "The %n push %r runs across.",
    "The %on give up %r runs in the frame.", "The %n score %r runs on %h", "%t scores %r runs on %h",
};
// Rows of the big innings: R from 5 to 9, then R of 10 or more.
const char* const RUNS_MANY[9][2] = {
    {"%t puts up a crooked number...(nl)scoring %r times in the inning.",
     "The %n put up double digits...(nl)scoring %r runs in the inning."},
    {"but not before %t scores %r runs.", "but not before %t scores %r runs."},
    {"but the %n score %r times...(nl)when all is said and done.",
     "The %n bludgeon %ot pitching...(nl)scoring %r runs in the inning."},
    {"The %n erupt for %r runs!", "%t knocks around %ot pitching...(nl)scoring %r times in the frame."},
    {"%t with a big %r-run inning.", "The %n shock the %on by putting up double digits."},
    {"The %n break it open with %r runs.", "The %n pile on %r runs in the inning!"},
    {"%t sends %r runners home in the inning.", "%t scores %r times, a huge inning."},
    {"The %on can't stop the %n, %r runs score.", "The %on are battered for %r runs."},
    {"A %r-run inning for %t.", "%t bats around and then some, %r runs in."},
};
// For a half inning without runs when one side leads. %wt and %wn are the leader's name and
// nickname, %lt and %ln the other team's, and %s is the score with the higher number first.
const char* const STILL_AHEAD[12] = {
    "The score is still %s, %wn.", "%wt is still ahead, %s.", "The score is %s, %wn over the %ln.",
    "Still %s in favor of the %wn.", "The %wn still lead, %s.", "%wt keeps its lead, %s.",
    "No change: %s, %wn.", "It stays %s, the %wn in front.", "The %ln still trail, %s.",
    "%lt still trails %wt, %s.", "We're still at %s, %wn.", "The %wn hold on to their lead, %s.",
};
// In a tie the %w and %l placeholders just stand for sides 0 and 1. %i is the number of runs each
// side has.
const char* const STILL_TIED[7] = {
    "The score is still tied, %s.", "This game is still deadlocked, %s.", "The %wn and the %ln are still tied, %s.",
    "This game is still tied at %i.", "Still even, %s.", "Nobody leads yet, %s.", "%wt and %lt remain tied, %s.",
};
const char* const EXTEND_LEAD[7] = {
    "The %wn extend their lead to %s.", "%wt now leads it, %s.", "The %wn add to their lead -- it's %s.",
    "%wt pulls further ahead, %s.", "The lead grows to %s for the %wn.", "It's %s now, the %wn in front.",
    "%wt stretches the lead, %s.",
};
const char* const TAKE_LEAD[9] = {
    "The %wn now lead, %s.", "%wt jumps out in front, %s.", "The %wn grab the lead, %s.",
    "The score is %s, the %wn in front.", "%wt goes ahead, %s.", "The %wn take the lead, %s.",
    "And now the %wn lead it, %s.", "%wt moves in front of %lt, %s.", "The %ln fall behind, %s.",
};
// Fourteen phrasings; draws 9 and 15 give the same one.
const char* const GAME_OVER[15] = {
    "This one is over...", "Game over...", "And that's the ballgame...", "Close the books on this one...",
    "That's your ballgame...", "That's the final out...", "And this one is in the books...", "It's all over...",
    "That'll do it...", "The final out is made...", "And that ends it...", "There's the last out...",
    "We have a final...", "And the game is over...", "That'll do it...",
};
// Twelve phrasings; draws 3 and 5 give the same one.
const char* const MARGIN_ONE[13] = {
    "as %wt edges %lt, %s.", "The %wn nip the %ln, %s.", "as %wt squeaks by %lt, %s.",
    "The %ln drop a close one to %wt, %s.", "as %wt squeaks by %lt, %s.", "The %wn win it by a run, %s over %lt.",
    "as %wt holds off %lt, %s.", "The %wn hang on, %s.", "A one-run win for %wt, %s.",
    "The %ln fall just short, %s.", "as %wt slips past %lt, %s.", "The %wn survive, %s.",
    "%wt wins a tight one, %s.",
};
// For margins of two to seven runs. Lines that start with "as" read on from the closing phrase
// said just before, as in "Game over... as ...".
const char* const MARGIN_MIDDLE[16] = {
    "as %wt tops %lt, %s.", "The %wn take this one, %s.", "%wt defeats %lt by the score of %s.",
    "The %ln fall %s to %wt.", "as %wt beats %lt, %s.", "The %wn win it, %s.", "as %wt gets past %lt, %s.",
    "The %wn down the %ln, %s.", "%wt takes it, %s over %lt.", "The %ln lose to %wt, %s.",
    "as the %wn handle the %ln, %s.", "%wt comes out on top, %s.", "The %wn prevail, %s.",
    "as %wt defeats %lt, %s.", "The %ln come up short, %s.", "A %s win for the %wn.",
};
// Twenty-eight phrasings; draws 1 and 8 give the same one.
const char* const MARGIN_BIG[29] = {
    "as %wt thumps %lt, %s.", "as %wt routs %lt, %s.", "%wt wallops %lt by the score of %s.",
    "The %wn put a whuppin' on %lt, %s.", "The %ln take it on the chin, losing %s to %wt.",
    "as %wt crushes %lt, %s.", "The %wn rout the %ln, %s.", "as %wt thumps %lt, %s.",
    "as %wt pounds %lt, %s.", "The %wn romp, %s.", "%wt blows out %lt, %s.", "The %ln are blown away, %s.",
    "as %wt hammers %lt, %s.", "A laugher for the %wn, %s.", "The %wn cruise, %s.", "%wt runs away with it, %s.",
    "The %ln get buried, %s.", "as %wt buries %lt, %s.", "The %wn pile it on, %s.", "%wt trounces %lt, %s.",
    "The %ln are routed, %s.", "as %wt trounces %lt, %s.", "A blowout win for %wt, %s.",
    "The %wn roll over the %ln, %s.", "as %wt overwhelms %lt, %s.", "%wt demolishes %lt, %s.",
    "The %ln never had a chance, %s.", "as %wt batters %lt, %s.", "The %wn win in a walk, %s.",
};

// Keeps the order it is given: 5 and 3 make "5-3". Game scores are passed with the higher number
// first, but a series score starts with the winner of this game and can read "1-2".
KELM_STRING score_text(int32_t first, int32_t second)
{
    KELM_STRING s(int_to_text(first));
    s.append("-");
    s.append(int_to_text(second));
    return s;
}

// Fills the placeholders shared by the score lines. A line may use just some of them, so new
// phrases can be added without changing this code.
void put_teams(KELM_STRING& text, const TEAM* winner, const TEAM* loser, const char* score)
{
    put(text, "%wt", broadcast::team_name(winner));
    put(text, "%wn", broadcast::team_nickname(winner));
    put(text, "%lt", broadcast::team_name(loser));
    put(text, "%ln", broadcast::team_nickname(loser));
    put(text, "%s", score);
}

// The series of the two teams: the association's when the league belongs
// to one that runs playoffs, else the league's.
struct SERIES_FACTS {
    // Stays null when the two teams have no series, and callers have to test it.
    PLAYOFF_SERIES* series = nullptr;
    // Set only when the association's playoffs apply. It then also decides where the round names
    // and the number of rounds come from.
    const ASSOCIATION* association = nullptr;
};

// Returns empty facts when the game has no league or lacks a team. An association with playoffs
// settles the matter: if it has no series for the pair, the league is not asked.
SERIES_FACTS find_series(const GAME& game)
{
    SERIES_FACTS facts;
    if (!game.league || !game.teams[0] || !game.teams[1])
        return facts;
    // Association ids start at 1 and the list at 0, so id 3 is found at index 2. An id of 0 or
    // less means the league stands alone.
    if (game.league->association_id > 0 && current_database && current_database->world) {
        const WORLD* world = current_database->world;
        const auto* association = static_cast<const ASSOCIATION*>(world->associations.get(game.league->association_id - 1));
        if (association && !association->disable_playoffs) {
            facts.association = association;
            facts.series = association->find_playoff_series(game.teams[0]->team_id, game.teams[1]->team_id);
            return facts;
        }
    }
    facts.series = game.league->find_playoff_series(game.teams[0]->team_id, game.teams[1]->team_id);
    return facts;
}

// Rounds count from 0. A round below 0 or past the end of the name array gives an empty text, so
// asking for the round after the current one stays within bounds. The pointer leads into the
// league's or association's own string and is good only while that string is unchanged.
const char* round_name(const SERIES_FACTS& facts, const LEAGUE* league, int32_t round)
{
    if (round < 0)
        return "";
    if (facts.association)
        return round < ASSOCIATION_PLAYOFF_ROUNDS ? facts.association->round_names[round].c_str() : "";
    return league && round < LEAGUE_PLAYOFF_ROUNDS ? league->round_names[round].c_str() : "";
}

}  // namespace

// Adds up to three pieces in a fixed order: a closing phrase, a summary of what the batting side
// did, and the score. Runs in the inning steer the last two. No runs may skip the summary, and a
// game still at 0-0 gets no score line.
void GAME::narrate_end_of_half_inning()
{
    if (!narration_on || !scheduled_game)
        return;
    const TEAM* batting_team = teams[batting_side & 1];
    const TEAM* fielding_team = teams[fielding_side & 1];
    const int32_t inning = scheduled_game->innings;
    // Step 1: the closing phrase.
    KELM_STRING text;
    if (percent_below(50)) {
        text.set("That's three down...");
    } else if (percent_below(50)) {
        text.set("That retires the side...");
    } else if (batting_side == 0) {
        // The toss is kept because it decides both the start and the end of the sentence. A second
        // toss could join "Middle of the" to "is over...".
        const bool top = coin();
        text.set(top ? "The top of the " : "Middle of the ");
        text.append(ordinal_text(inning));
        text.append(top ? " is over..." : "...");
    } else if (coin()) {
        text.set("The inning is over...");
    } else if (draw(3) == 1) {
        text.set("End of inning number ");
        text.append(broadcast::number_word(inning));
        text.append("...");
    } else {
        text.set("End of the ");
        text.append(ordinal_text(inning));
        text.append("...");
    }
    add_text(text.c_str());

    // Step 2: the half inning's summary. The dispatcher has already added
    // the last play's runners to R.
    const int32_t r = inning_runs;
    const int32_t h = inning_hits;
    const int32_t e = inning_error_count;
    // Clamped because it is used as an index into the four LEFT_ON_LINES.
    const int32_t left = std::clamp<int32_t>(inning_left_on_base, 0, 3);
    // Unlike the inning's runs, the stored game score lacks the runners who came in on the last
    // play, so they are added for the side at bat. With 3 stored for side 0 and one such runner, a
    // is 4 while side 0 bats.
    const int32_t a = scheduled_game->runs[0] + (batting_side == 0 ? scored_runner_count : 0);
    const int32_t b = scheduled_game->runs[1] + (batting_side == 1 ? scored_runner_count : 0);
    if (r == 0) {
        // A scoreless half inning gets its line of runs, hits and errors only on some draws.
        // Otherwise the closing phrase is followed directly by the score.
        if (percent_below(50)) {
            text.set("No runs, ");
            if (h == 0)
                text.append("no hits");
            else if (h == 1)
                text.append("one hit");
            else {
                text.append(int_to_text(h));
                text.append(" hits");
            }
            text.append(", ");
            if (e == 0)
                text.append("no errors...");
            else if (e == 1)
                text.append("one error...");
            else {
                text.append(int_to_text(e));
                text.append(" errors...");
            }
            add_text(text.c_str());
            add_text(LEFT_ON_LINES[left]);
        }
    } else if (r == 1) {
        text.set(LEFT_ON_LINES[left]);
        // Swaps the full stop for three dots, as the sentence about the run follows: "a runner
        // left on." becomes "a runner left on...".
        text.remove_range(text.length() - 1, text.length() - 1);
        text.append("...");
        add_text(text.c_str());
        const char* name = broadcast::team_name(batting_team);
        // One run in this half inning and one in the whole game means that it was the first.
        if (a + b == 1) {
            text.set(name);
            text.append(coin() ? " scores the first run of this game." : " gets on the board first.");
        } else {
            switch (draw(4)) {
            case 1: text.set("but "); text.append(name); text.append(" gets a run."); break;
            case 2: text.set(name); text.append(" pushes a run across."); break;
            case 3: text.set(name); text.append(" puts a run on the scoreboard."); break;
            default:
                text.set("The ");
                text.append(broadcast::team_nickname(batting_team));
                text.append(" score a run.");
                break;
            }
        }
        add_text(text.c_str());
    } else {
        // The text carries its own full stop: "one hit." for a single hit, otherwise the number
        // with " hits." added, such as "4 hits.".
        KELM_STRING hits(h == 1 ? "one hit." : int_to_text(h));
        if (h != 1)
            hits.append(" hits.");
        // Two to four runs use the short list. Above that the draw picks a row and the run count a
        // column: with 12 runs a draw of 4 gives row 3, column 1, the line about knocking the
        // pitching around.
        if (r <= 4)
            text.set(pick(RUNS_FEW, 6));
        else
            text.set(RUNS_MANY[draw(9) - 1][r >= 10 ? 1 : 0]);
        put(text, "%t", broadcast::team_name(batting_team));
        put(text, "%n", broadcast::team_nickname(batting_team));
        // %ot and %on do not contain %t or %n, since the "o" stands between the percent sign and
        // the letter. The order of these calls therefore does not matter.
        put(text, "%ot", broadcast::team_name(fielding_team));
        put(text, "%on", broadcast::team_nickname(fielding_team));
        put(text, "%r", int_to_text(r));
        put(text, "%h", hits.c_str());
        add_text(text.c_str());
    }

    // Step 3: the score.
    const int leader = a < b ? 1 : 0;
    // The higher number comes first whichever side holds it: with a at 2 and b at 5 the leader is
    // side 1 and the text is "5-2".
    const KELM_STRING score = score_text(std::max(a, b), std::min(a, b));
    // No run came in, so the score is told as unchanged, with the "still" phrases.
    if (r == 0) {
        if (a + b == 0)
            return;
        if (a != b) {
            text.set(pick(STILL_AHEAD, 12));
            put_teams(text, teams[leader], teams[1 - leader], score.c_str());
        } else {
            text.set(pick(STILL_TIED, 7));
            put_teams(text, teams[0], teams[1], score.c_str());
            put(text, "%i", int_to_text(a));
        }
        add_text(text.c_str());
        return;
    }
    const int32_t batting_score = batting_side == 1 ? b : a;
    const int32_t other_score = batting_side == 1 ? a : b;
    // The batting side scored and the score is level, so it has just caught up.
    if (a == b) {
        const bool nickname = batting_team && !batting_team->nickname.is_empty();
        switch (draw(5)) {
        case 1: text.set("The %n tie the game at %r."); break;
        case 2: text.set("The %n manage to tie the score at %r."); break;
        case 3:
            // The number is each side's total, so 1 needs the singular "run".
            text.set(a < 2 ? "And the game is now tied at %r run apiece." : "And the game is now tied at %r runs apiece.");
            break;
        case 4: text.set("The game is all tied up, %r-%r."); break;
        default: text.set("The %n have tied it up, %r-%r."); break;
        }
        // "The" would read badly before a plain team name, so without a nickname the drawn phrase
        // is replaced, whichever it was.
        if (!nickname)
            text.set("%n tie the game at %r");
        put(text, "%n", nickname ? broadcast::team_nickname(batting_team) : broadcast::team_name(batting_team));
        put(text, "%r", int_to_text(batting_score));
        // Two of the phrases hold %r twice, as in "%r-%r", hence the second call with the same
        // value.
        put(text, "%r", int_to_text(batting_score));
        add_text(text.c_str());
        return;
    }
    if (batting_score > other_score) {
        // Taking this inning's runs off the lead gives the lead before it. At 6-3 with two runs
        // in, 3 is more than 2, so the side already led and extends it. At 5-3 with two runs in
        // the game had been tied, so the side takes the lead.
        text.set(batting_score - other_score > r ? pick(EXTEND_LEAD, 7) : pick(TAKE_LEAD, 9));
        put_teams(text, batting_team, fielding_team, score.c_str());
        add_text(text.c_str());
        return;
    }
    const TEAM* leading_team = teams[leader];
    const bool leader_nickname = leading_team && !leading_team->nickname.is_empty();
    // The side at bat scored but still trails. Without a nickname for the leading team only the
    // third phrase will do, because it uses the team name.
    const int32_t k = leader_nickname ? draw(3) : 3;
    text.set(k == 1 ? "The %n lead this game, %r." : k == 2 ? "The score is %r in favor of the %n." : "%c is in front, %r.");
    put(text, "%n", broadcast::team_nickname(leading_team));
    put(text, "%c", broadcast::team_name(leading_team));
    // %r is the whole score here, such as "5-2", and not a number of runs as in the lines above.
    put(text, "%r", score.c_str());
    add_text(text.c_str());
}

// Cues the crowd, says a closing phrase and then gives the final score. A shutout takes its own
// path: the result in words, then the pitcher's feat if one man pitched the whole game. Other
// games get one line chosen by the margin.
void GAME::narrate_game_over()
{
    if (!narration_on || !scheduled_game)
        return;
    const int32_t runs0 = scheduled_game->runs[0], runs1 = scheduled_game->runs[1];
    const int w = runs0 > runs1 ? 0 : 1;
    const int l = 1 - w;
    // The stored runs lack those of the last play, so they are added for the side at bat. A stored
    // 3-3 with side 1 batting and one runner in makes 4 for side 1.
    const int32_t final_runs[2] = {runs0 + (batting_side == 0 ? scored_runner_count : 0),
                                   runs1 + (batting_side == 1 ? scored_runner_count : 0)};
    const int32_t sw = final_runs[w], sl = final_runs[l];
    const int32_t margin = sw - sl;
    const int32_t hits_l = scheduled_game->hits[l];
    const TEAM* winner = teams[w];
    const TEAM* loser = teams[l];

    const char* closing = pick(GAME_OVER, 15);
    const int32_t crowd = crowd_mood + (narration ? narration->excitement : 0);
    // Side 1 bats in the bottom halves. When it is ahead in the stored runs the cheer is the heavy
    // one and 10 higher: a crowd value of 40 gives 60 against 50. The clamp holds both between 30
    // and 80.
    if (runs1 > runs0)
        add_sound_cue(SOUND_CHEER_HEAVY, std::clamp(crowd + 20, 30, 80));
    else
        add_sound_cue(SOUND_CHEER_LIGHT_END, std::clamp(crowd + 10, 30, 80));
    add_text(closing);

    KELM_STRING text;
    if (sl == 0) {
        // Builds "winner verb loser, 5 to 0." in the shared text, overwriting what was there. The
        // verb has to bring its own spaces on both sides.
        auto blowout_line = [&](const char* verb) {
            text.set(broadcast::team_name(winner));
            text.append(verb);
            text.append(broadcast::team_name(loser));
            text.append(", ");
            text.append(int_to_text(sw));
            text.append(" to ");
            text.append(int_to_text(sl));
            text.append(".");
            add_text(text.c_str());
        };
        // With more than one pitcher the shutout belongs to no single man, so the story ends with
        // the result.
        if (pitchers_used[w] > 1) {
            blowout_line(margin < 8 ? " shuts out " : " destroys ");
            return;
        }
        if (margin < 8) {
            if (coin()) {
                text.set(broadcast::team_name(winner));
                text.append(" wins it, ");
                text.append(int_to_text(sw));
                text.append(" to ");
                text.append(int_to_text(sl));
                text.append(".");
                add_text(text.c_str());
            } else {
                blowout_line(" blanks ");
            }
        } else {
            blowout_line(" destroys ");
        }
        // Falls back on the starting pitcher when the side's pitcher list has no first entry. With
        // no pitcher, or no pitching line for him, the result already told is all there is.
        PLAYER* p = side_pitchers[w][0] ? side_pitchers[w][0] : side_starting_pitcher[w];
        const BASIC_PITCHING_STATS* line = p ? p->game_block.game_pitching_line : nullptr;
        if (!line)
            return;
        const char* name = broadcast::full_name(p);
        if (hits_l == 0) {
            add_sound_cue(SOUND_CHEER_HEAVY, std::clamp(crowd + 15, 30, 80));
            // The losers have no hits by now. A perfect game also needs no walks, no hit batsmen,
            // no errors by the winners and exactly 27 batters faced. A hitless ten innings with 30
            // batters is therefore told as a no-hitter.
            const bool perfect = line->bb == 0 && line->bf == 27 && line->hp == 0 && scheduled_game->errors[w] == 0;
            text.set(name);
            if (perfect) {
                text.append(" HAS PITCHED A PERFECT GAME!");
                add_text(text.c_str());
                add_text("UNBELIEVABLE!");
                add_text("His teammates jump around...");
                add_text("now they carry him off the field...");
                add_text("but not before he waived to the crowd!");
                add_text("WHAT A GAME!");
            } else {
                text.append(" HAS PITCHED A NO-HITTER!");
                add_text(text.c_str());
                add_text("I DON'T BELIEVE IT!");
                add_text("He was really untouchable today...");
            }
            return;
        }
        text.set(name);
        // Up to five hits are put as "has a 3-hit shutout,", more as "shuts out" the loser "on 7
        // hits,". Both end in a comma because the strikeout line finishes the sentence.
        if (hits_l <= 5) {
            text.append(" has a ");
            text.append(int_to_text(hits_l));
            text.append("-hit shutout,");
        } else {
            text.append(" shuts out ");
            text.append(broadcast::team_name(loser));
            text.append(" on ");
            text.append(int_to_text(hits_l));
            text.append(" hits,");
        }
        add_text(text.c_str());
        text.set("striking out ");
        text.append(int_to_text(line->k));
        text.append("!");
        add_text(text.c_str());
        if (line->k >= 10)
            add_text(coin() ? "What a game he's had!" : "What a game for him!");
        return;
    }
    const KELM_STRING score = score_text(sw, sl);
    // One run, two to seven, and eight or more each have their own list: 9-2 is still a middle
    // margin, 10-2 a big one. Eight is also where a shutout turns from "shuts out" to "destroys".
    if (margin == 1)
        text.set(pick(MARGIN_ONE, 13));
    else if (margin <= 7)
        text.set(pick(MARGIN_MIDDLE, 16));
    else
        text.set(pick(MARGIN_BIG, 29));
    put_teams(text, winner, loser, score.c_str());
    add_text(text.c_str());
}

// Tells what this playoff game did to the series: it goes on, the winner advances, or the title is
// won. It says nothing outside the playoffs or when no series is found.
void GAME::narrate_championship()
{
    if (!narration_on || !scheduled_game || scheduled_game->game_type != GAME_TYPE_PLAYOFF)
        return;
    const SERIES_FACTS facts = find_series(*this);
    const PLAYOFF_SERIES* series = facts.series;
    if (!series)
        return;
    const int w = scheduled_game->runs[1] > scheduled_game->runs[0] ? 1 : 0;
    const TEAM* winner = teams[w];
    const TEAM* loser = teams[1 - w];
    if (!winner || !loser)
        return;
    // The series keeps its results by its own order of teams, which need not match the sides of
    // this game, so the winner is matched by team id.
    const bool winner_first = series->team_id0 == winner->team_id;
    // Adds the game just played, which the stored result does not count yet. The loser's number
    // needs no change.
    const int32_t wn = (winner_first ? series->result0 : series->result1) + 1;
    const int32_t ln = winner_first ? series->result1 : series->result0;
    // The majority of the games: 4 in a best of seven, 3 in a best of five.
    const int32_t needed = series->best_of / 2 + 1;
    const char* round = round_name(facts, league, series->round);
    KELM_STRING text;
    // The series goes on. With one win stored for the winner and two for the loser, this game
    // makes it 2-2 and the tie phrase is used. With none stored it becomes "1-2" and the winner
    // still trails.
    if (wn < needed) {
        text.set(wn == ln ? "%n ties up the %c, it's %r now!"
                 : wn < ln ? "%n is still trailing in the %c, %r!"
                           : "%n is now leading the %c, %r!");
        put(text, "%n", broadcast::team_name(winner));
        put(text, "%c", round);
        put(text, "%r", score_text(wn, ln).c_str());
        add_text(text.c_str());
        return;
    }
    const int32_t rounds = facts.association ? facts.association->playoff_rounds : (league ? league->playoff_rounds : 0);
    // Rounds count from 0, so with four rounds the final is round 3. The number of rounds comes
    // from the same body as the series.
    if (series->round + 1 >= rounds) {
        text.set("%n wins the %c!");
        put(text, "%n", broadcast::team_name(winner));
        put(text, "%c", round);
        // Upper case has to wait until the names are in. Before that it would turn %n into %N, and
        // the calls above would no longer find it.
        text.to_upper();
        // The title line is added three times in a row, ahead of the congratulations.
        for (int i = 0; i < 3; i++)
            add_text(text.c_str());
        text.set(facts.association
                     ? "Another association championship in the books!(nl)And this year %n is the winner!(nl)Congratulations!"
                     : "Another DUVA season in the books.(nl)And this year %n is the winner!(nl)Congratulations and enjoy "
                       "the Champagne!");
        put(text, "%n", broadcast::team_name(winner));
        add_text(text.c_str());
        return;
    }
    text.set("So %n wins the %c and advances to the %d!");
    put(text, "%n", broadcast::team_name(winner));
    put(text, "%c", round);
    // The next round is named by the same source as the current one. If that source has no such
    // round, the placeholder is filled with an empty text.
    put(text, "%d", round_name(facts, league, series->round + 1));
    add_text(text.c_str());
    add_text("Congratulations!");
}
