// Players coming in: the batter stepping in with his line of colour, a
// pinch runner, the pitcher taking the mound with his season, and the short
// text that names a new fielder.

#include "model/game/game.h"
#include "model/league/league.h"
#include "model/narration/broadcast.h"
#include "model/narration/narration.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "platform/number_texts.h"

using broadcast::coin;
using broadcast::draw;
using broadcast::percent_below;
using broadcast::pick;
using broadcast::put;
using broadcast::put_int;

namespace {

// The leader ranks the narration reads, by leader_rank index.
constexpr int RANK_WINS = 0, RANK_SAVES = 1, RANK_ERA = 2, RANK_STRIKEOUTS = 3;
// Pitching ranks fill indexes 0 to 4 and batting ranks 5 to 9. The loops below walk five entries
// from each start, so these numbers must match the order of their category texts. A rank of 0
// means there is none to tell.
constexpr int RANK_AVERAGE = 5, RANK_HOME_RUNS = 6, RANK_RBI = 7;

// In this pool %h is hits, %a at-bats, %v the average, %t and %tn the team's name, and %n "the"
// with the nickname. The lines end bare because narrate_batter_up appends the dots. The count 11
// is repeated in its pick call and must change with the pool.
const char* const VERSUS_TEAM[11] = {
    "he is %h for %a -- %v, against %t this season",
    "he's batting %v against %n this season",
    "he's gone %h for %a against %t",
    "against %n he is hitting %v this season",
    "he is %h for %a against %tn",
    "he's batting %v in %a at-bats against %t",
    "he has %h hits in %a at-bats against %n",
    "against %t he is %h for %a",
    "he has hit %v against %n",
    "he is batting %v against %tn this season",
    "he's %h for %a against %n so far",
};
const char* const TWO_HOMERS[3] = {
    "he has put the ball in the seats twice already, driving in %rbi!",
    "he's gone deep twice already, going %h for %ab with %rbi_s!",
    "he has already homered two times in %ab_s, driving in %rbi today!",
};
// For a hit in each of two or more at-bats. Like HITS_TODAY, these lines end without a stop,
// because game_line may add extras before it closes the sentence.
const char* const PERFECT_DAY[4] = {"he is a flawless %h for %ab", "he's a perfect %h for %ab today",
                                    "he has %h_s in as many at-bats today", "he hasn't been retired yet, going %h for %ab"};
const char* const HITS_TODAY[4] = {"he is %h for %ab", "he's %h for %ab", "he's %h for %ab today", "he's gone %h for %ab"};
// Complete sentences that end in dots; game_line adds nothing to them. They are used from the
// second hitless at-bat on, so "trips" and "times" always follow a number above one.
const char* const HITLESS[16] = {
    "he's 0 for %ab today...",
    "he's wearing the collar so far...",
    "he has no hits in %ab trips to the plate...",
    "he is hitless in %ab_s today...",
    "he's still looking for his first hit...",
    "he's 0 for %ab so far...",
    "no hits for %n in %ab tries today...",
    "%n is hitless today...",
    "he has been retired %ab times today...",
    "he's looking for a hit after %ab_s...",
    "%n is 0 for %ab...",
    "nothing to show for %ab_s today...",
    "he's yet to reach on a hit today...",
    "he hasn't found a hole yet today...",
    "he's hitless in %ab trips...",
    "0 for %ab today for %n...",
};
const char* const ALL_STRIKEOUTS[5] = {
    "all of his at-bats have resulted in K's today...",
    "%k_s in %ab_s, not a good day for him at the plate...",
    "he has struck out every time up today...",
    "%n has %k_s in %ab_s today...",
    "he's fanned in all %ab of his at-bats...",
};
const char* const HITLESS_WITH_K[10] = {
    "he's 0 for %ab today, with %k_s...",
    "he is hitless so far, with %k_s...",
    "%n is 0 for %ab with %k_s...",
    "no hits in %ab_s, with %k_s...",
    "he's hitless in %ab_s, striking out %k...",
    "he has %k_s and no hits today...",
    "0 for %ab with %k_s for %n...",
    "he's still hitless, with %k_s...",
    "he has gone down on strikes %k times, 0 for %ab...",
    "%n is 0 for %ab today, with %k_s...",
};
// split_line picks among exactly three entries, so any pool handed to it needs that many.
const char* const SCORING_POSITION[3] = {"batting %v with runners in scoring position, %h for %a",
                                         "he is %h for %a -- %v, with runners in scoring position",
                                         "he's hitting %v with runners in scoring position"};
const char* const PINCH_HITTING[3] = {"batting %v as a pinch hitter, %h for %a",
                                      "he is %h for %a -- %v, as a pinch hitter", "he's hitting %v as a pinch hitter"};
// Here %n is the number of games and %p the player, unlike the other pools, where %n is a name.
const char* const STREAK[3] = {"%p has hit in %n straight games.", "%p has a hitting streak of %n games going.",
                               "%p is on a roll, hitting in %n straight games."};
// %tnn is "the" with the nickname and %tn the team's name. One token begins with the other, so the
// longer must be filled in first.
const char* const STARTERS[16] = {
    "%n takes the mound for %tnn.",
    "The starting pitcher for %tn is %n.",
    "Today's starting pitcher for %tnn is %n.",
    "%n gets the starting nod for %tn.",
    "On the mound for %tnn is %n.",
    "%n will start for %tn.",
    "Starting for %tnn: %n.",
    "%n gets the ball for %tn today.",
    "Pitching for %tnn today is %n.",
    "%tn send %n to the mound.",
    "%n is the starter for %tnn.",
    "The ball goes to %n for %tn.",
    "%n makes the start for %tnn.",
    "Taking the hill for %tn is %n.",
    "%n starts on the mound for %tnn.",
    "It's %n on the mound for %tn.",
};
// %g is the number of games the caller passes in, and %ip is written as innings, a point and the
// extra part.
const char* const SEASON_LINES[3] = {
    "He is %w-%l, with a %e ERA...(nl)striking out %k in %ip innings pitched.",
    "He has a record of %w-%l...(nl)with a %e ERA...(nl)and a %k/%bb K/BB ratio in %ip IP.",
    "In %g games he is %w-%l...(nl)with a %e ERA...(nl)and %k strikeouts in %ip IP.",
};
// %s is saves, %b blown saves and %o their sum, so 10 saves and 2 blown read "10 for 12".
const char* const SAVE_LINES[3] = {"In save situations, he is %s for %o this season.",
                                   "He has saved %s games and blown %b opportunities.",
                                   "He has collected %s saves this season."};

int32_t league_id_of(const GAME& game)
{
    return game.league ? game.league->league_id : 0;
}

bool playoff_phase(const GAME& game)
{
    return game.league && game.league->league_state == LEAGUE_STATE_PLAYOFFS;
}

// "one hit" for 1, else "N hits".
const char* count_words(int32_t n, const char* one, const char* many)
{
    // Eight buffers are used in turn, so a returned text holds until the eighth call after it. The
    // mask works because 8 is a power of two. Callers use the text at once or copy it.
    static KELM_STRING ring[8];
    static int next = 0;
    KELM_STRING& text = ring[next++ & 7];
    if (n == 1) {
        text.set(one);
    } else {
        text.set(int_to_text(n));
        text.append(many);
    }
    return text.c_str();
}

void put_average(KELM_STRING& text, const char* token, double value)
{
    put(text, token, average_text(value, 3).c_str());
}

// The home-run and RBI line after a split's figures.
void home_run_line(GAME& game, const BATTING_STATS& totals)
{
    // The template is chosen by the home runs alone, since "RBI" reads the same for one or many:
    // "with 1 home run and 3 RBI...".
    KELM_STRING text(totals.hr == 1 ? "with %h home run and %r RBI" : "with %h home runs and %r RBI");
    put_int(text, "%h", totals.hr);
    put_int(text, "%r", totals.rbi);
    text.append("...");
    game.add_text(text.c_str());
}

// The batter's line of this game (step 4's first branch).
void game_line(GAME& game, PLAYER* batter)
{
    // Without a line, or before his first plate appearance counts, there is nothing to tell about
    // today.
    const BASIC_BATTING_STATS* line = batter->game_block.game_batting_line;
    if (!line || line->pa == 0)
        return;
    KELM_STRING text;
    // Two homers win over everything else, even a perfect day.
    if (line->hr >= 2) {
        text.set(pick(TWO_HOMERS, 3));
    } else if (line->h > 0) {
        // One for one is not called perfect; it takes an ordinary line. The perfect pool needs at
        // least two hits.
        text.set(line->h == line->ab && line->h > 1 ? pick(PERFECT_DAY, 4) : pick(HITS_TODAY, 4));
        bool first = true;
        // Opens the list with "with" for the first item and puts a comma before later ones; zero
        // counts are skipped. Two for three with a double and two RBI becomes "he is 2 for
        // 3...(nl)with one double and 2 RBI.".
        auto extra = [&](int32_t n, const char* token) {
            if (n <= 0)
                return;
            text.append(first ? "...(nl)with " : ", ");
            text.append(token);
            first = false;
        };
        extra(line->d, "%d_s");
        extra(line->t, "%t_s");
        extra(line->hr, "%hr_s");
        // RBI close the list, so they are joined with "and" when something stands before them.
        if (line->rbi > 0) {
            text.append(first ? "...(nl)with " : " and ");
            text.append("%rbi_s");
            first = false;
        }
        // Walks are mentioned when there is no extra-base hit and no RBI to tell.
        if (first && line->bb > 0)
            text.append("...(nl)with %bb_s");
        text.append(".");
    } else if (line->ab > 1) {
        // Reached with no hits and at least two at-bats. The middle test needs each at-bat to be a
        // strikeout; the last pool is left with at least one strikeout but fewer than the at-bats.
        if (line->k == 0)
            text.set(pick(HITLESS, 16));
        else if (line->k == line->ab)
            text.set(pick(ALL_STRIKEOUTS, 5));
        else
            text.set(pick(HITLESS_WITH_K, 10));
    }
    // Hitless with fewer than two at-bats, for example after a walk, leaves the text empty, and no
    // blank line is added.
    if (text.length() == 0)
        return;
    // The word forms first: "%h_s" before "%h".
    put(text, "%h_s", count_words(line->h, "one hit", " hits"));
    put(text, "%ab_s", count_words(line->ab, "one at-bat", " at-bats"));
    put(text, "%ab_s", count_words(line->ab, "one at-bat", " at-bats"));
    put(text, "%d_s", count_words(line->d, "one double", " doubles"));
    put(text, "%t_s", count_words(line->t, "one triple", " triples"));
    put(text, "%hr_s", count_words(line->hr, "one home run", " home runs"));
    put(text, "%rbi_s", count_words(line->rbi, "one RBI", " RBI"));
    put(text, "%bb_s", count_words(line->bb, "one walk", " walks"));
    put(text, "%k_s", count_words(line->k, "one strikeout", " strikeouts"));
    put(text, "%k_s", count_words(line->k, "one strikeout", " strikeouts"));
    put(text, "%n", broadcast::last_name(batter));
    put_int(text, "%rbi", line->rbi);
    // This must come before "%h" is filled in, which would otherwise take the start of "%hr" and
    // leave a stray "r" behind the hits.
    put_int(text, "%hr", line->hr);
    put_int(text, "%ab", line->ab);
    put_int(text, "%ab", line->ab);
    put_int(text, "%bb", line->bb);
    put_int(text, "%h", line->h);
    put_int(text, "%d", line->d);
    put_int(text, "%t", line->t);
    put_int(text, "%k", line->k);
    game.add_text(text.c_str());
}

// The caller decides through homers whether the home-run line follows, as the two splits use
// different thresholds.
void split_line(GAME& game, const BATTING_STATS& totals, const char* const* pool, bool homers)
{
    KELM_STRING text(pick(pool, 3));
    put_average(text, "%v", totals.avg);
    put_int(text, "%h", totals.h);
    put_int(text, "%a", totals.ab);
    game.add_text(text.c_str());
    if (homers)
        home_run_line(game, totals);
}

}  // namespace

// Falls back from the sub-league's name to the league's abbreviation, and to an empty text without
// a league. The pointer is into the league's own strings, so it must not outlive them.
const char* GAME::sub_league_text(const TEAM* team) const
{
    if (league && team)
        if (const SUB_LEAGUE* sub = league->get_sub_league(team->sub_league_id))
            if (sub->name.length() > 0)
                return sub->name.c_str();
    return league ? league->abbr.c_str() : "";
}

void GAME::narrate_batter_up(int32_t argument)
{
    if (!narration_on)
        return;
    static const char* const BASES[3] = {"first base", "second base", "third base"};
    // Arguments 1 to 3 name the base of a pinch runner, and an empty base is passed over silently.
    // Argument 0 is the batter; other values do nothing.
    if (argument >= 1 && argument <= 3) {
        PLAYER* runner_player = runner[argument - 1];
        if (!runner_player)
            return;
        add_text("SUBSTITUTION");
        KELM_STRING text("We have a pinch runner on %b, %n...");
        put(text, "%b", BASES[argument - 1]);
        put(text, "%n", broadcast::full_name(runner_player));
        add_text(text.c_str());
        return;
    }
    if (argument != 0 || !batter)
        return;
    PLAYER* hitter = batter;
    const int32_t league_id = league_id_of(*this);
    // Position 11 in this game marks the pinch hitter here, and sends his first time up to step 5
    // instead of steps 2 and 3.
    const bool pinch = hitter->game_block.game_position == 11;
    const BASIC_BATTING_STATS* line = hitter->game_block.game_batting_line;
    // Judged from today's line, so it holds as long as this plate appearance has not yet been
    // added to it.
    const bool first_appearance = !line || line->pa == 0;
    // The mask keeps the index at 0 or 1 whatever the side holds; the team pointer may still be
    // null, and the code below tests for that before reading it.
    const TEAM* batting_team = teams[batting_side & 1];
    const TEAM* fielding_team = teams[fielding_side & 1];
    const char* sl = sub_league_text(batting_team);
    // 1.
    if (pinch && first_appearance)
        add_text("SUBSTITUTION");
    cue_player_name(hitter);
    hitter->calc_batting_stats(league_id, 0, 0, 1, -1);
    // A copy is needed: the later calc calls write their split into the same batting_totals, and a
    // reference would then show the split instead of the season.
    const BATTING_STATS season = hitter->batting_totals;
    const uint8_t* rank = hitter->game_block.leader_rank;
    // 2. The leaders.
    if (!pinch && first_appearance && coin()) {
        // With 20 at-bats or fewer the season is too short to quote, so just the plain line is
        // said.
        if (season.ab <= 20) {
            say_category(193);
        } else {
            // Counts in how many of the five batting categories he has a rank. Two or more give
            // the plain line; fewer give the line that takes the hitter.
            int set = 0;
            for (int i = RANK_AVERAGE; i < RANK_AVERAGE + 5; i++)
                set += rank[i] != 0;
            if (set >= 2)
                say_category(193);
            else
                say_category(364, hitter);
            // First in all three categories is told in one sentence, and the separate ranks are
            // then left out.
            if (rank[RANK_AVERAGE] == 1 && rank[RANK_HOME_RUNS] == 1 && rank[RANK_RBI] == 1) {
                KELM_STRING text(playoff_phase(*this) ? "%n has won the triple crown in the %sl this season!"
                                                      : "%n leads the %sl in all triple crown categories!");
                put(text, "%n", broadcast::last_name(hitter));
                put(text, "%sl", sl);
                add_text(text.c_str());
            } else if (season.ab > 50) {
                bool first = true;
                for (int i = 0; i < 5; i++) {
                    const int r = rank[RANK_AVERAGE + i];
                    if (!r)
                        continue;
                    // "he is" opens the first ranked category and the later ones follow as
                    // fragments. First in home runs with 30 and ranked in RBI gives two lines, of
                    // which just the home-run line has the opening.
                    KELM_STRING text(first ? "he is " : "");
                    first = false;
                    text.append(r == 1 ? (coin() ? "the leader" : "first") : ordinal_text(r));
                    text.append(" in the ");
                    text.append(sl);
                    switch (i) {
                    case 0:
                        text.append(" in batting average at ");
                        text.append(average_text(season.avg, 3).c_str());
                        break;
                    case 1: text.append(" in home runs with "); text.append(int_to_text(season.hr)); break;
                    case 2: text.append(" in RBI with "); text.append(int_to_text(season.rbi)); break;
                    case 3: text.append(" in runs scored with "); text.append(int_to_text(season.r)); break;
                    default: text.append(" in stolen bases with "); text.append(int_to_text(season.sb)); break;
                    }
                    text.append("...");
                    add_text(text.c_str());
                }
            }
        }
    } else if (!pinch && first_appearance) {
        // 3. His record against today's opponent.
        if (season.ab <= 20) {
            // This branch is reached when the coin toss for the leaders failed, so a first
            // appearance gets either the ranks or the record against the opponent, never both.
            say_category(193);
        } else {
            say_category(364, hitter);
            // Replaces the season in batting_totals with the figures against this opponent; a
            // missing schedule or team is passed as 0.
            hitter->calc_batting_stats_to_game(scheduled_game ? scheduled_game->game_id : 0, league_id,
                                               fielding_team ? fielding_team->team_id : 0);
            const BATTING_STATS versus = hitter->batting_totals;
            // Needs 11 at-bats against the team, and even then it is told about one time in three.
            if (versus.ab > 10 && draw(3) == 1) {
                KELM_STRING text(pick(VERSUS_TEAM, 11));
                KELM_STRING nick("the ");
                // Without a nickname the team's name goes after "the".
                nick.append(fielding_team && fielding_team->nickname.length() ? broadcast::team_nickname(fielding_team)
                                                                              : broadcast::team_name(fielding_team));
                put_int(text, "%h", versus.h);
                put_int(text, "%a", versus.ab);
                put_average(text, "%v", versus.avg);
                // Before "%t", which would otherwise match the start of "%tn" and leave an "n"
                // after the team's name.
                put(text, "%tn", broadcast::team_name(fielding_team));
                put(text, "%t", broadcast::team_name(fielding_team));
                put(text, "%n", nick.c_str());
                text.append("...");
                add_text(text.c_str());
                if (versus.hr > 0)
                    home_run_line(*this, versus);
            }
        }
    } else if (!first_appearance) {
        // 4. A later plate appearance.
        const bool scoring_position = runner[1] || runner[2];
        // The draw stands first, so it is spent even with nobody on second or third. The split is
        // told about one time in three with a runner there; otherwise the batter gets today's
        // line.
        if (draw(3) == 1 && scoring_position) {
            say_category(193);
            hitter->calc_batting_stats_by_period(42, league_id, 0, 0, 0);
            const BATTING_STATS split = hitter->batting_totals;
            // Without an at-bat in the split there is no average to quote, and the plain line
            // stands alone.
            if (split.ab >= 1) {
                // More than two home runs are needed before they are mentioned here; for a pinch
                // hitter one is enough.
                split_line(*this, split, SCORING_POSITION, split.hr > 2);
                add_text("...");
            }
        } else {
            say_category(193);
            game_line(*this, hitter);
        }
    } else {
        // 5. A pinch hitter's first time up.
        say_category(193);
        hitter->calc_batting_stats_by_period(33, league_id, 0, 0, 0);
        const BATTING_STATS split = hitter->batting_totals;
        // As above, a split without at-bats adds nothing after the plain line.
        if (split.ab >= 1) {
            split_line(*this, split, PINCH_HITTING, split.hr > 0);
            add_text("...");
        }
    }
    // 6. The hitting streak.
    if (first_appearance && (!scheduled_game || scheduled_game->game_type == GAME_TYPE_REGULAR_SEASON)) {
        // Asked once a game, at the first appearance, pinch hitters included. Other game types are
        // left out, while a game without a schedule entry counts as regular season.
        const int32_t streak = hitter->get_current_hitting_streak(league_id);
        // Below 10 nothing is said. Multiples of 5 are always told and other streaks about half
        // the time: 12 depends on the draw, 15 does not.
        if (streak >= 10 && (percent_below(50) || streak % 5 == 0)) {
            KELM_STRING text(pick(STREAK, 3));
            put(text, "%p", broadcast::full_name(hitter));
            put_int(text, "%n", streak);
            add_text(text.c_str());
        }
    }
}

namespace {

// The game count g comes from the caller and not from the totals, because starters count starts
// and relievers games, each less one.
void pitcher_season_line(GAME& game, const PITCHING_STATS& totals, int32_t g)
{
    KELM_STRING text(pick(SEASON_LINES, 3));
    put_int(text, "%g", g);
    put_int(text, "%w", totals.w);
    put_int(text, "%l", totals.l);
    put(text, "%e", decimal_to_text(2, totals.era).c_str());
    put_int(text, "%k", totals.k);
    put_int(text, "%bb", totals.bb);
    // 45 innings and 2 in ipf are written "45.2". The digit after the point is copied as it stands
    // and is no decimal fraction.
    KELM_STRING innings(int_to_text(totals.ip));
    innings.append(".");
    innings.append(int_to_text(totals.ipf));
    put(text, "%ip", innings.c_str());
    game.add_text(text.c_str());
}

}  // namespace

// Tells a starter and a reliever in different ways. The starter's path ends in its own return;
// everything after it is for relievers.
void GAME::narrate_pitching_change()
{
    if (!narration_on || !pitcher)
        return;
    PLAYER* mound = pitcher;
    const int side = fielding_side & 1;
    const TEAM* team = teams[side];
    const int32_t league_id = league_id_of(*this);
    const char* sl = sub_league_text(team);
    const uint8_t* rank = mound->game_block.leader_rank;
    // Fewer than two pitchers used by the fielding side means this is its starter.
    if (pitchers_used[side] < 2) {
        // A starter gets no introduction at all without a league or in league states up to 1.
        // Relievers are not held back by this test.
        if (!league || league->league_state <= 1)
            return;
        mound->calc_pitching_stats(league_id, 0, 0, 1, -1);
        const PITCHING_STATS season = mound->pitching_totals;
        KELM_STRING nick("the ");
        nick.append(team && team->nickname.length() ? broadcast::team_nickname(team) : broadcast::team_name(team));
        KELM_STRING text(pick(STARTERS, 16));
        // Longest token first: filling "%tn" before "%tnn" would leave an "n" behind the name, and
        // "%n" comes last with the pitcher.
        put(text, "%tnn", nick.c_str());
        put(text, "%tn", broadcast::team_name(team));
        put(text, "%n", broadcast::full_name(mound));
        add_text(text.c_str());
        // A first start has no season behind it to quote. With 6 starts in the totals the line is
        // given 5.
        if (season.gs > 1)
            pitcher_season_line(*this, season, season.gs - 1);
        // Ranks wait for the sixth start.
        if (season.gs >= 6) {
            // First in wins, ERA and strikeouts is told as the triple crown in place of the list
            // of ranks.
            if (rank[RANK_WINS] == 1 && rank[RANK_ERA] == 1 && rank[RANK_STRIKEOUTS] == 1) {
                KELM_STRING crown(playoff_phase(*this) ? "%n has won the pitching triple crown in the %sl this season!"
                                                       : "%n leads the %sl in all pitching triple crown categories!");
                put(crown, "%n", broadcast::last_name(mound));
                put(crown, "%sl", sl);
                add_text(crown.c_str());
            } else {
                // The texts stand in the order of leader_rank 0 to 4, and the same index reads
                // both.
                static const char* const CATEGORIES[5] = {" in wins", " in saves", " in ERA", " in K's", " in IP"};
                KELM_STRING ranks;
                for (int i = 0; i < 5; i++) {
                    if (!rank[i])
                        continue;
                    // The first rank found opens the sentence with his name and the sub-league;
                    // later ones add a comma, the rank and the category. Ranked in wins and ERA,
                    // he gets one sentence that names the sub-league once.
                    if (ranks.length() == 0) {
                        ranks.set(broadcast::last_name(mound));
                        ranks.append(" is ");
                        ranks.append(ordinal_text(rank[i]));
                        ranks.append(" in the ");
                        ranks.append(sl);
                    } else {
                        ranks.append(", ");
                        ranks.append(ordinal_text(rank[i]));
                    }
                    ranks.append(CATEGORIES[i]);
                }
                // With no rank in any category the text is still empty and no line is added.
                if (ranks.length() > 0) {
                    ranks.append("...");
                    add_text(ranks.c_str());
                }
            }
        }
        return;
    }
    // A reliever.
    add_text("SUBSTITUTION");
    cue_player_name(mound);
    // The first opening comes about half the time and the other two about a quarter each.
    KELM_STRING text(percent_below(50) ? "Now pitching for " : coin() ? "The new pitcher for " : "Taking the mound for ");
    text.append(broadcast::team_name(team));
    text.append(": ");
    text.append(bats_text(mound->throws, false));
    text.append("HP ");
    text.append(broadcast::full_name(mound));
    text.append(".");
    add_text(text.c_str());
    mound->calc_pitching_stats(league_id, 0, 0, 1, -1);
    const PITCHING_STATS season = mound->pitching_totals;
    // Needs six games, and again passes one less than the total.
    if (season.g > 5)
        pitcher_season_line(*this, season, season.g - 1);
    // Without a schedule entry the inning is 1 and the lead 0, so a save situation can then come
    // from the entered_as_closer flag alone.
    const int32_t inning = scheduled_game ? scheduled_game->innings : 1;
    // Counted from the fielding side, the reliever's own team, so a positive value means he is
    // protecting a lead.
    const int32_t lead = scheduled_game ? scheduled_game->runs[side] - scheduled_game->runs[1 - side] : 0;
    // Besides the flag, a pitcher in role 13 qualifies from the eighth inning on with a lead of 0
    // to 3, a tie included. At 5-3 in the ninth he does; at 5-1 he does not.
    const bool closing = mound->game_block.entered_as_closer
                         || (inning >= 8 && lead >= 0 && lead <= 3 && mound->role == 13);
    // Without a save this season none of the lines would have a figure worth telling, so nothing
    // is added.
    if (closing && season.s >= 1) {
        KELM_STRING saves(pick(SAVE_LINES, 3));
        put_int(saves, "%s", season.s);
        put_int(saves, "%b", season.bs);
        put_int(saves, "%o", season.s + season.bs);
        add_text(saves.c_str());
        // His standing follows when he is ranked in saves and has at least 11. It names the
        // league's abbreviation, while the starters' ranks go by the sub-league's name.
        if (rank[RANK_SAVES] && season.s > 10) {
            KELM_STRING standing("Currently he's ");
            standing.append(ordinal_text(rank[RANK_SAVES]));
            standing.append(" in the ");
            standing.append(league ? league->abbr.c_str() : "");
            standing.append(" in saves.");
            add_text(standing.c_str());
        }
    }
}

// Returns one static buffer that the next call overwrites, so a caller that keeps the text must
// copy it. A position outside 1 to 9 or an empty one gives an empty text, never null.
const char* GAME::describe_new_fielder(int32_t position)
{
    static KELM_STRING text;
    text.set("");
    if (position < 1 || position > 9)
        return text.c_str();
    const PLAYER* player = get_player_at_position(position);
    if (!player)
        return text.c_str();
    text.set("Now ");
    // Positions 7 to 9 are the outfield, which one plays "in"; the infield, pitcher and catcher
    // take "at".
    text.append(position >= 7 ? "in " : "at ");
    text.append(position_text(position));
    text.append(": ");
    text.append(broadcast::full_name(player));
    return text.c_str();
}
