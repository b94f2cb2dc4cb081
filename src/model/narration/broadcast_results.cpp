// How a plate appearance ended when the batter reached base or struck out:
// the hit with the runs it drove in, walk-offs and tying hits, home runs,
// milestones, the cycle, streaks, the end of a no-hitter and the new score.

#include <algorithm>

#include "model/game/game.h"
#include "model/league/league.h"
#include "model/narration/broadcast.h"
#include "model/narration/narration.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "platform/number_texts.h"

using broadcast::coin;
using broadcast::draw;
using broadcast::percent_below;
using broadcast::pick;
using broadcast::put;
using broadcast::put_int;

namespace {

// %r takes the RBI word together with its trailing space, so "%rsingle" reads "RBI single", or
// plain "single" when the word is empty. Pool sizes are repeated as plain numbers in the pick
// calls below, so a line added to a pool needs its new count there too.
const char* const SINGLE_WALK_OFF[4] = {
    "And the game is over! %n wins it with a %rsingle!", "A walk-off %rsingle by %n! And the crowd is going crazy!",
    "%n delivers a walk-off %rsingle! Ballgame!", "And %n sends them home with a %rsingle!"};
const char* const DOUBLE_WALK_OFF[4] = {
    "And the game is over! %n wins it with a %rdouble!", "A walk-off %rdouble by %n! And the crowd is going crazy!",
    "%n delivers a walk-off %rdouble! Ballgame!", "And %n sends them home with a %rdouble!"};
const char* const TRIPLE_WALK_OFF[4] = {
    "And the game is over! %n wins it with a %rtriple!", "A walk-off %rtriple by %n! And the crowd is going crazy!",
    "%n delivers a walk-off %rtriple! Ballgame!", "And %n sends them home with a %rtriple!"};
// %t stands for the tied score in the tie pools, such as "4-4". In the RBI pools below, the same
// mark takes the batting team's nickname, so lines can't be moved between the two kinds of pool.
const char* const SINGLE_TIES[3] = {"%n ties the game with a %rsingle!", "It's tied up, thanks to the %rsingle by %n!",
                                    "The game is now tied at %t...(nl)as %n delivers a %rsingle!"};
const char* const DOUBLE_TIES[3] = {"%n ties the game with a %rdouble!", "It's tied up, thanks to the %rdouble by %n!",
                                    "The game is now tied at %t...(nl)as %n delivers a %rdouble!"};
const char* const TRIPLE_TIES[3] = {"%n ties the game with a %rtriple!", "It's tied up, thanks to the %rtriple by %n!",
                                    "The game is now tied at %t...(nl)as %n delivers a %rtriple!"};
// %i becomes the number of runs as digits, so two runs read "drives in 2 with a single". %l is the
// batter's last name here, and the %r lines carry the run count in the RBI word instead.
const char* const SINGLE_RBI[12] = {
    "%l brings home %i with a single.", "The %t score %i on the %l single.", "%n delivers a %rsingle...",
    "A %rsingle by %n.", "%n drives in %i with a single.", "%l singles, and the %t score %i.",
    "%n comes through with a %rsingle.", "That %rsingle by %l brings in %i.", "%l knocks in %i with a base hit.",
    "The %t get %i on a single by %l.", "%n lines a %rsingle.", "%l's single plates %i.",
};
const char* const DOUBLE_RBI[11] = {
    "%l brings home %i with a double.", "The %t score %i on the %n two-bagger.", "%n delivers a %rdouble...",
    "A %rdouble by %n.", "%n drives in %i with a double.", "%l doubles, and the %t score %i.",
    "%n comes through with a %rdouble.", "That %rdouble by %l brings in %i.", "%l knocks in %i with a two-base hit.",
    "The %t get %i on a double by %l.", "%l's double plates %i.",
};
const char* const TRIPLE_RBI[11] = {
    "%l brings home %i with a triple.", "The %t score %i on the %n three-bagger.", "%n delivers a %rtriple...",
    "A %rtriple by %n.", "%n drives in %i with a triple.", "%l triples, and the %t score %i.",
    "%n comes through with a %rtriple.", "That %rtriple by %l brings in %i.", "%l knocks in %i with a three-base hit.",
    "The %t get %i on a triple by %l.", "%l's triple plates %i.",
};
// In the single's pool "%n" is not used; in the double's it is the batter's
// full name, in the triple's his last name.
const char* const RBI_TOTALS[15] = {
    "That gives %n %h RBI this %ts.", "He has driven in %h runs so far this %ts.", "%n gets his %hnr RBI.",
    "That's RBI number %h this %ts for %n.", "%n now has %h runs batted in this %ts.",
    "His %hnr RBI of the %ts.", "%n is up to %h RBI this %ts.", "That makes %h RBI this %ts for %n.",
    "%n has knocked in %h runs this %ts.", "RBI number %h for %n.", "He now has %h RBI this %ts.",
    "%n collects his %hnr RBI of the %ts.", "That's %h runs batted in for %n this %ts.",
    "%n's RBI total climbs to %h.", "He has %h RBI on the %ts.",
};
// Despite the name, these lines are filled with the season count of all hits, not of singles:
// totals->h is the number passed in for them.
const char* const SINGLE_TOTALS[13] = {
    "%n reaches the %h hit plateau this %ts.", "That's hit number %h this %ts for %n.", "%n collects his %hnr hit.",
    "Hit number %h for %n this %ts.", "%n now has %h hits this %ts.", "That's the %hnr hit of the %ts for %n.",
    "%n is up to %h hits this %ts.", "A milestone: %h hits this %ts for %n.", "%n has %h base hits this %ts.",
    "%n records his %hnr hit of the %ts.", "That makes %h hits for %n this %ts.", "%h hits now for %n this %ts.",
    "The %hnr hit of the %ts for %n.",
};
const char* const DOUBLE_TOTALS[13] = {
    "Two-bagger number %h this %ts.", "That's double number %h for %n.", "%n has %h doubles this %ts.",
    "%n collects his %hnr double.", "Double number %h this %ts for %n.", "%n is up to %h doubles this %ts.",
    "That's the %hnr two-base hit for %n.", "%n now has %h doubles this %ts.", "%h doubles this %ts for %n.",
    "The %hnr double of the %ts for %n.", "%n records his %hnr double.", "That makes %h doubles for %n.",
    "Two-base hit number %h for %n.",
};
const char* const TRIPLE_TOTALS[13] = {
    "Three-bagger number %h this %ts.", "That's triple number %h for %n.", "%n has %h triples this %ts.",
    "%n collects his %hnr triple.", "Triple number %h this %ts for %n.", "%n is up to %h triples this %ts.",
    "That's the %hnr three-base hit for %n.", "%n now has %h triples this %ts.", "%h triples this %ts for %n.",
    "The %hnr triple of the %ts for %n.", "%n records his %hnr triple.", "That makes %h triples for %n.",
    "Three-base hit number %h for %n.",
};
// "home run" stands twice so that it comes up more often than the other words. The caller also
// uses it directly half the time before drawing from this pool.
const char* const HOME_RUN_WORDS[7] = {"home run", "shot", "bomb", "home run", "longball", "homer", "blast"};
// %hr stands for a whole noun phrase such as "solo blast". It begins with the same letters as %h,
// so these lines must not go through put_totals, which would fill in the number and leave a stray
// "r".
const char* const HOME_RUN_WALK_OFF[4] = {
    "%n delivers a walk-off %hr!(nl)Ballgame! That was clutch!", "And the game is over!(nl) %n wins it with a %hr!",
    "A walk-off %hr by %n!(nl)And the crowd is going crazy!", "And %n sends them home with a %hr! Amazing!"};
const char* const HOME_RUN_TIES[3] = {"%n ties the game with a %hr!", "It's tied up, thanks to the %hr by %n!",
                                      "The game is now tied at %t...(nl)as %n delivers a %hr!"};
const char* const HOME_RUN_PLAIN[4] = {"It's a %hr by %n.", "%n delivers a %hr...", "A %hr by %n...", "%n belts a %hr!"};
const char* const HOME_RUN_TOTALS[26] = {
    "%n hits his %hnr home run.", "Longball number %h this %ts.", "%n has now gone deep %h times this %ts.",
    "That's home run number %h for %n.", "%n is up to %h homers this %ts.", "Homer number %h this %ts for %n.",
    "%n collects his %hnr home run of the %ts.", "That makes %h home runs for %n.", "%h home runs now for %n.",
    "%n now has %h homers this %ts.", "The %hnr home run of the %ts for %n.", "%n launches his %hnr of the %ts.",
    "That's the %hnr longball for %n.", "%n has %h round-trippers this %ts.", "Round-tripper number %h for %n.",
    "%n records his %hnr homer.", "%n goes deep for the %hnr time.", "Home run %h of the %ts for %n.",
    "%n's home run total climbs to %h.", "That's %h homers on the %ts for %n.", "%n adds his %hnr home run.",
    "Number %h on the %ts for %n.", "%n has hit %h home runs this %ts.", "%n's %hnr blast of the %ts.",
    "That was home run %h for %n.", "%n now owns %h home runs this %ts.",
};
const char* const PITCHER_HOMERS[6] = {
    "Pitchers aren't supposed to do this...", "He helps his own cause.", "Pitchers are not paid to go deep!",
    "A pitcher with a home run!", "Look at the pitcher swing the bat!", "Not bad for a pitcher.",
};
// The order matters: the three middle lines need a nickname, while the last one uses neither a
// nickname nor %b. The caller falls back to that last entry by its index, 4, when the team has no
// nickname.
const char* const BACK_TO_BACK_LINES[5] = {
    "Incredible, %b home runs for %t!", "The %n blast %b home runs!", "The %n hit %b home runs!",
    "The %n flex their muscles with %b homers!", "Bombs away! %t goes deep back-to-back!",
};
const char* const HBP_WALK_OFF[4] = {
    "%n delivers a walk-off hit-by-pitch! Ballgame!", "And the game is over! %n wins it with a walk-off hit-by-pitch!",
    "A hit-by-pitch to end the game!", "And %n sends them home being hit with a pitch! Amazing!"};
const char* const HBP_TOTALS[3] = {"%n gets plunked for the %hnr time this %ts.", "%n is hit for the %hnr time this %ts.",
                                   "%n has been hit %h times this %ts."};
const char* const WALK_WALK_OFF[4] = {
    "And the game is over! %n wins it with a walk-off base on balls!", "A walk to end the ballgame!",
    "And %n sends them home by taking a base on balls!", "%n delivers a walk-off walk! Ballgame!"};
// %ln is the pitcher's last name and %n his full name. None of these lines may use %ts, because
// the caller fills them without a season word.
const char* const PITCHER_GAME_WALKS[19] = {
    "Walk number %h by %n.", "%ln has issued %h walks.", "That's the %hnr walk for %ln.",
    "%ln has now walked %h.", "%h walks now for %ln.", "%n issues his %hnr walk of the game.",
    "That's %h bases on balls for %ln today.", "%ln is struggling with his control: %h walks.",
    "Another walk, the %hnr by %ln.", "%ln walks his %hnr batter of the game.", "%h free passes for %ln today.",
    "That makes %h walks for %n.", "%ln has handed out %h walks.", "Walk %h for %ln.",
    "%n's %hnr walk of the day.", "%ln can't find the zone: walk number %h.", "%h walks by %ln so far.",
    "The %hnr base on balls by %ln.", "%ln has walked %h batters today.",
};
// %ip is filled with innings and their fraction here, as in "45.2". The strikeout pool below uses
// the same mark but gets whole innings.
const char* const PITCHER_SEASON_WALKS[9] = {
    "That walk puts his %ts total at %h.", "%n has walked %h in %ip innings this %ts.",
    "That's the %hnr walk this %ts for %n.", "%n is up to %h walks this %ts.", "%h walks in %ip innings for %n.",
    "%n has issued %h walks this %ts.", "Walk number %h of the %ts for %n.", "%n now has %h walks in %ip innings.",
    "That's %h bases on balls this %ts for %n.",
};
const char* const PITCHER_SEASON_STRIKEOUTS[21] = {
    "%n has now fanned %h in %ip innings.", "%n rings up his %hnr strikeout this %ts.",
    "That's strikeout number %h this %ts for %n.", "%n is up to %h strikeouts this %ts.",
    "%h strikeouts in %ip innings for %n.", "%n has %h Ks this %ts.", "%n collects his %hnr strikeout.",
    "Strikeout %h of the %ts for %n.", "%n now has %h strikeouts in %ip innings.", "%n's %hnr K of the %ts.",
    "That makes %h strikeouts this %ts for %n.", "%n has struck out %h this %ts.", "K number %h for %n.",
    "%n records his %hnr strikeout of the %ts.", "%h punchouts this %ts for %n.", "%n's strikeout total reaches %h.",
    "That's %h Ks in %ip innings for %n.", "%n notches the %hnr strikeout of his %ts.",
    "Strikeout number %h on the %ts for %n.", "%n has fanned %h batters this %ts.", "%n reaches %h strikeouts.",
};
const char* const PITCHER_GAME_STRIKEOUTS[26] = {
    "That's %h strikeouts now for %n.", "And %ln has %h Ks.", "%ln notches his %hnr strikeout.",
    "%n has %h strikeouts today.", "%ln is up to %h Ks.", "Strikeout number %h for %ln.", "%h Ks for %ln today.",
    "%ln records his %hnr strikeout.", "%ln has fanned %h.", "%n rings up number %h.", "That's %h for %ln.",
    "%ln collects his %hnr strikeout of the day.", "%n now has %h strikeouts.", "K number %h for %ln.",
    "%ln has struck out %h today.", "%h punchouts for %ln.", "That makes %h strikeouts for %n.",
    "%ln's %hnr K of the game.", "%ln is dealing: %h strikeouts.", "%ln has %h strikeouts so far.",
    "Another one for %ln, that's %h.", "%ln adds his %hnr strikeout.", "%n with his %hnr K today.",
    "%ln now has %h Ks in this game.", "The %hnr strikeout for %ln.", "%ln fans his %hnr batter.",
};
const char* const BATTER_SEASON_STRIKEOUTS[11] = {
    "%n has fanned %h times this %ts.", "That's strikeout number %h this %ts for %n.",
    "%n has struck out %h times this %ts.", "%n's %hnr strikeout of the %ts.", "%n is up to %h strikeouts this %ts.",
    "Strikeout %h this %ts for %n.", "%n now has %h strikeouts this %ts.", "That makes %h Ks for %n this %ts.",
    "%n goes down for the %hnr time this %ts.", "%h strikeouts this %ts for %n.", "%n has %h Ks this %ts.",
};
// The marks starting with %w name the leading team and those starting with %l the trailing one,
// ending in t for the team name and n for the nickname. %s is the score with the higher number
// first.
const char* const EXTEND_LEAD[7] = {
    "The %wn extend their lead to %s.", "%wt now leads it, %s.", "The %wn add to their lead -- it's %s.",
    "%wt pulls further ahead, %s.", "The lead grows to %s for the %wn.", "It's %s now, the %wn in front.",
    "%wt stretches the lead, %s.",
};
const char* const TAKE_LEAD[9] = {
    "The %wn now lead, %s.", "%lt falls behind %wt, %s.", "The %wn grab the lead, %s.", "%wt jumps out in front, %s.",
    "The score is %s, the %wn in front.", "%wt goes ahead, %s.", "The %wn take the lead, %s.",
    "And now the %wn lead it, %s.", "%wt moves in front of %lt, %s.",
};
// Chosen when the batting side scored but is still behind, so the %l team is the one that has just
// batted in the runs.
const char* const STILL_TRAILING[9] = {
    "The %ln inch closer -- the score is %s.", "%lt cuts the %wn lead to %s.", "The score is now %s, %wn still lead.",
    "The %ln close the gap, %s.", "%lt gets one back, it's %s.", "The %wn still lead, %s.",
    "It's %s, and the %ln are coming back.", "%wt still leads it, %s.", "The %ln get closer, %s.",
};

// Game types other than the regular season and the playoffs end in the last return, exhibition and
// all-star games included. Those two never show the word, because the lines that use it are chosen
// after a counted_type check.
const char* season_word(int32_t game_type)
{
    if (game_type == GAME_TYPE_REGULAR_SEASON)
        return "season";
    if (game_type == GAME_TYPE_PLAYOFF)
        return "postseason";
    return "spring training";
}

// "%hnr" before "%hr" and "%h", "%ts" before "%t", "%ln" before "%l".
void put_totals(KELM_STRING& text, int32_t total, const char* season)
{
    // The longer mark goes first since replacing %h first would also hit the front of "%hnr": a
    // total of 100 would leave "100nr" in the line. Callers fill in %n afterwards, as it overlaps
    // none of these marks.
    put(text, "%hnr", ordinal_text(total));
    put(text, "%h", int_to_text(total));
    put(text, "%ts", season);
}

}  // namespace

// The call has to come at a set moment in the play. Outs, the side's hits and the players' game
// lines must already count this result, while the score in scheduled_game and recent_results must
// not hold it yet. The kinds handled are 1 strikeout, 2 walk, 6 to 9 single to home run and 10 hit
// by pitch. Another kind skips those sections but can still reach the score line when runs came
// in.
void GAME::narrate_batting_result(int32_t kind)
{
    if (!narration_on)
        return;
    // Without a scheduled game the code falls back to a regular season game in the first inning at
    // 0-0. That rules out walk-offs, ties and the first-hit line, but a run still brings up the
    // score line.
    const SCHEDULED_GAME* scheduled = scheduled_game;
    const int32_t game_type = scheduled ? scheduled->game_type : int32_t(GAME_TYPE_REGULAR_SEASON);
    // Exhibition and all-star games get no season totals or milestone lines. Walk-offs, ties, the
    // cycle and the score line do not depend on this flag.
    const bool counted_type = game_type != GAME_TYPE_EXHIBITION && game_type != GAME_TYPE_ALL_STAR;
    const char* season = season_word(game_type);
    // Runs that scored on this play, the batter's own included on a home run: 1 is a solo shot and
    // 4 a grand slam.
    const int32_t s = scored_runner_count;
    const int32_t league_id = league ? league->league_id : 0;
    if (batter) {
        // The calculation comes before the season totals are read below. Outside the regular
        // season a period code is looked up from the game type instead: type 1 gives 20, 2 gives
        // 19, 3 gives 21 and the rest give 4. The pitcher's call further down repeats the same
        // mapping, so a change belongs in both.
        if (game_type == GAME_TYPE_REGULAR_SEASON)
            batter->calc_batting_stats(league_id, 0, 0, 1, -1);
        else
            batter->calc_batting_stats_by_period(game_type == 1 ? 20 : game_type == 2 ? 19 : game_type == 3 ? 21 : 4,
                                                 league_id, 0, 0, 0);
    }
    if (pitcher) {
        if (game_type == GAME_TYPE_REGULAR_SEASON)
            pitcher->calc_pitching_stats(league_id, 0, 0, 1, -1);
        else
            pitcher->calc_pitching_stats_by_period(game_type == 1 ? 20 : game_type == 2 ? 19 : game_type == 3 ? 21 : 4,
                                                   league_id, 0, 0, 0);
    }
    if (batter && !no_rbi_play)
        batter->totals.write_batting().rbi += s;
    // These three pointers can be null, when there is no batter or pitcher or no game line. The
    // sections below either test them or read a count of 0 in their place, and 0 is kept out of
    // the milestones for hits, walks and the batter's strikeouts.
    const BATTING_STATS* totals = batter ? &batter->batting_totals : nullptr;
    const BASIC_BATTING_STATS* game_line = batter ? batter->game_block.game_batting_line : nullptr;
    const BASIC_PITCHING_STATS* pitcher_line = pitcher ? pitcher->game_block.game_pitching_line : nullptr;
    const TEAM* batting_team = teams[batting_side & 1];
    const int32_t inning = scheduled ? scheduled->innings : 1;
    // Both scores are from before this play, so each test below adds s itself. With 4-4 in the
    // bottom of the ninth and s of 1, 4 < 4 + 1 makes it a walk-off; with s of 0 it does not. Side
    // 1 is the home team, the only one that can win this way.
    const int32_t away_runs = scheduled ? scheduled->runs[0] : 0;
    const int32_t home_runs = scheduled ? scheduled->runs[1] : 0;

    // 1. A walk-off.
    const bool walk_off = inning >= 9 && batting_side == 1 && away_runs < home_runs + s;
    // 2. The RBI word.
    const char* rbi_word = "";
    // After an error the word stays empty and the hit is announced without an RBI label. The same
    // happens with no runs. Each word ends in a space, as the pools write the mark directly
    // against the noun.
    if (!error_on_play) {
        if (s == 1) {
            rbi_word = draw(3) == 1 ? "run-scoring " : "RBI ";
        } else if (s == 2) {
            // Half the time this gives "2-RBI "; the second draw splits the other half evenly
            // between the two spellings of the run count.
            if (percent_below(50))
                rbi_word = "2-RBI ";
            else
                rbi_word = !percent_below(50) ? "2-run " : "two-run ";
        } else if (s == 3) {
            // The draws are nested, so the odds are uneven: "3-RBI " half the time, "three-run " a
            // quarter, and the last two share the remaining quarter.
            if (percent_below(50))
                rbi_word = "3-RBI ";
            else if (percent_below(50))
                rbi_word = "three-run ";
            else
                rbi_word = coin() ? "3-run " : "bases-clearing ";
        }
    }
    const int32_t batting_runs = batting_side == 1 ? home_runs : away_runs;
    const int32_t fielding_runs = batting_side == 1 ? away_runs : home_runs;
    // The play ties the game when the deficit equals the runs scored. Trailing 3 to 5 with s of 2
    // gives 5 - 3 == 2. The tied score is then the fielding team's runs twice, "5-5", since that
    // side's count doesn't change on the play.
    const bool ties = s >= 1 && fielding_runs - batting_runs == s;
    KELM_STRING tied_score(int_to_text(fielding_runs));
    tied_score.append("-");
    tied_score.append(int_to_text(fielding_runs));

    KELM_STRING text;
    // Shared by the walk-off and tie lines of singles, doubles and triples. It captures by
    // reference, so rbi_word and tied_score must be settled before it is called. Walk-off lines
    // have no %t, which is why filling in the score there changes nothing.
    auto put_batter = [&](KELM_STRING& line) {
        put(line, "%n", broadcast::full_name(batter));
        put(line, "%r", rbi_word);
        put(line, "%t", tied_score.c_str());
    };
    // 3. Singles, doubles and triples.
    if (kind >= 6 && kind <= 8) {
        const char* const* walk_offs = kind == 6 ? SINGLE_WALK_OFF : kind == 7 ? DOUBLE_WALK_OFF : TRIPLE_WALK_OFF;
        const char* const* tie_lines = kind == 6 ? SINGLE_TIES : kind == 7 ? DOUBLE_TIES : TRIPLE_TIES;
        // One branch at most speaks, in order of drama: walk-off, tie, runs driven in, then a
        // milestone. Hit totals are therefore mentioned only when nobody scored.
        if (walk_off) {
            text.set(pick(walk_offs, 4));
            put_batter(text);
            add_text(text.c_str());
        } else if (ties) {
            text.set(pick(tie_lines, 3));
            put_batter(text);
            add_text(text.c_str());
        } else if (s >= 1) {
            // The single's pool has twelve lines and the other two eleven, so the count passed to
            // pick has to follow the kind.
            text.set(kind == 6 ? pick(SINGLE_RBI, 12) : pick(kind == 7 ? DOUBLE_RBI : TRIPLE_RBI, 11));
            put(text, "%l", broadcast::last_name(batter));
            put(text, "%i", int_to_text(s));
            put(text, "%t", broadcast::team_nickname(batting_team));
            put(text, "%n", kind == 8 ? broadcast::last_name(batter) : broadcast::full_name(batter));
            put(text, "%r", rbi_word);
            add_text(text.c_str());
            const int32_t rbi = totals ? totals->rbi : 0;
            // Exactly 100 is announced every time; other totals from 16 up get one chance in
            // three. A batter who goes from 99 to 101 on one play misses the sure mention and is
            // left to that chance.
            if (counted_type && (rbi == 100 || (rbi >= 16 && draw(3) == 1))) {
                text.set(pick(RBI_TOTALS, 15));
                put_totals(text, rbi, season);
                put(text, "%n", kind == 8 ? broadcast::last_name(batter) : broadcast::full_name(batter));
                add_text(text.c_str());
            }
        } else if (counted_type && totals) {
            const char* line = nullptr;
            int32_t total = 0;
            // Hits are announced at 50, 100, 150 and so on; the lower bound keeps out 0, which is
            // also divisible by 50. Doubles go by tens. Triples are rarer, so they get a line at
            // multiples of 5 and otherwise one time in three.
            if (kind == 6 && totals->h >= 11 && totals->h % 50 == 0) {
                line = pick(SINGLE_TOTALS, 13);
                total = totals->h;
            } else if (kind == 7 && totals->d > 0 && totals->d % 10 == 0) {
                line = pick(DOUBLE_TOTALS, 13);
                total = totals->d;
            } else if (kind == 8 && totals->t >= 1 && (totals->t % 5 == 0 || draw(3) == 1)) {
                line = pick(TRIPLE_TOTALS, 13);
                total = totals->t;
            }
            if (line) {
                text.set(line);
                put_totals(text, total, season);
                put(text, "%n", broadcast::full_name(batter));
                add_text(text.c_str());
            }
        }
    }
    // 5. Home runs.
    if (kind == 9) {
        KELM_STRING noun;
        if (s == 4) {
            noun.set("GRAND SLAM");
        } else {
            // This builds a prefix for the number of runs and then a word, such as "two-run " and
            // "blast". One time in three a solo homer has no prefix. The prefix has to be set
            // first, as the word is appended to it.
            if (s == 1)
                noun.set(draw(3) == 1 ? "" : "solo ");
            else if (s == 2)
                noun.set(!percent_below(50) ? "2-run " : "two-run ");
            else if (s == 3)
                noun.set(percent_below(50) ? "three-run " : "3-run ");
            noun.append(percent_below(50) ? "home run" : pick(HOME_RUN_WORDS, 7));
        }
        const int32_t homers = totals ? totals->hr : 0;
        const char* line = nullptr;
        bool totals_line = false;
        if (walk_off) {
            line = pick(HOME_RUN_WALK_OFF, 4);
        } else if (ties) {
            line = pick(HOME_RUN_TIES, 3);
        } else if (percent_below(50) && homers % 10 != 0) {
            line = pick(HOME_RUN_PLAIN, 4);
        } else if (counted_type && homers > 1 && (homers % 5 == 0 || draw(3) == 1)) {
            line = pick(HOME_RUN_TOTALS, 26);
            totals_line = true;
        }
        if (line) {
            text.set(line);
            // Run for the totals pool alone. In the other pools %hr is still waiting to be filled,
            // and the %h replacement would break it.
            if (totals_line)
                put_totals(text, homers, season);
            put(text, "%n", broadcast::full_name(batter));
            put(text, "%hr", noun.c_str());
            put(text, "%t", tied_score.c_str());
            add_text(text.c_str());
        }
        if (batter && batter->position == 1 && percent_below(50))
            add_text(pick(PITCHER_HOMERS, 6));
        // This homer is not in the list yet, so the count starts at 1 and walks back from the last
        // entry, the previous batter. inning_batters includes the current one: with 3 batters up,
        // two entries are looked at, which keeps homers from an earlier inning out. Four steps
        // back limit the count to 5.
        const int32_t* recent = recent_results[batting_side & 1];
        int32_t in_a_row = 1;
        for (int back = 1; back <= 4 && back < inning_batters; back++) {
            if (recent[GAME_RECENT_RESULTS - back] != RESULT_HOME_RUN)
                break;
            in_a_row++;
        }
        if (in_a_row >= 2) {
            const char* word = in_a_row == 2   ? "back-to-back"
                               : in_a_row == 3 ? "BACK-TO-BACK-TO-BACK"
                               : in_a_row == 4 ? "BACK-TO-BACK-TO-BACK-TO-BACK"
                                               : "BACK-TO-BACK-TO-BACK-TO-BACK-TO-BACK";
            const bool nickname = batting_team && !batting_team->nickname.is_empty();
            // draw(5) counts from 1, hence the minus one. Without a nickname index 4 is used, the
            // line that manages with the team name.
            text.set(BACK_TO_BACK_LINES[nickname ? draw(5) - 1 : 4]);
            put(text, "%b", word);
            put(text, "%t", broadcast::team_name(batting_team));
            put(text, "%n", broadcast::team_nickname(batting_team));
            add_text(text.c_str());
        }
        // Three outcomes: 450 and up takes one category, 1 to 449 the other, and a distance of 0
        // or less says nothing.
        const int32_t category = home_run_distance >= 450 ? 279 : (home_run_distance >= 1 ? 280 : 0);
        if (category)
            say_category(category);
    }
    // 4. The first hit of the side.
    if (kind >= 6 && kind <= 9 && scheduled && scheduled->hits[batting_side & 1] == 1 && inning > 3) {
        // Reached from the fourth inning on, when the side's hit count, which already includes
        // this hit, is exactly 1. A nickname gets "the " in front; the team name used in its place
        // does not.
        KELM_STRING side_text;
        if (batting_team && !batting_team->nickname.is_empty()) {
            side_text.set("the ");
            side_text.append(batting_team->nickname.c_str());
        } else {
            side_text.set(broadcast::team_name(batting_team));
        }
        // From the seventh inning on the lost no-hitter is the story and the batter is named. In
        // innings four to six the line names the team instead.
        if (inning >= 7) {
            text.set("Gone is the no-hitter. %b breaks it up!");
            put(text, "%b", broadcast::last_name(batter));
        } else {
            text.set("That's the first hit of the ballgame for %n.");
            put(text, "%n", side_text.c_str());
        }
        add_text(text.c_str());
    }
    // 6. The cycle, 7. the hitting streak.
    if (kind >= 6 && kind <= 9 && game_line) {
        // h counts every hit, so the extra-base hits are taken off to get the singles: 4 hits with
        // one double, one triple and one homer leave 1 single. The array follows the order of
        // kinds 6 to 9, which lets kind - 6 index it.
        const int32_t singles = game_line->h - game_line->d - game_line->t - game_line->hr;
        const int32_t counts[4] = {singles, game_line->d, game_line->t, game_line->hr};
        // The current kind must stand at exactly 1, which means this hit supplied it. The line is
        // then spoken on the hit that completes the cycle; a second single after that makes its
        // count 2 and keeps the line from coming again.
        bool cycle = counts[kind - 6] == 1;
        for (int i = 0; i < 4; i++)
            cycle = cycle && counts[i] >= 1;
        if (cycle)
            add_text("HE HAS HIT FOR THE CYCLE!");
        // Testing for exactly one hit limits the streak line to the batter's first hit of the
        // game, so later hits don't repeat it.
        if (game_type == GAME_TYPE_REGULAR_SEASON && game_line->h == 1 && batter) {
            const int32_t streak = batter->get_current_hitting_streak(league_id);
            // The streak read here is taken not to include today, so 1 is added when it is spoken.
            // A value of 10 is announced as 11 straight games, while 9 brings no line.
            if (streak > 9) {
                static const char* const STREAK[3] = {"%p is on a roll, hitting in %n straight games now.",
                                                      "%p has now hit in %n straight games.",
                                                      "%p extends his hitting streak to %n games."};
                text.set(pick(STREAK, 3));
                put(text, "%p", broadcast::last_name(batter));
                put(text, "%n", int_to_text(streak + 1));
                add_text(text.c_str());
            }
        }
    }
    // 8. Hit batsmen, walks and strikeouts.
    if (kind == 10) {
        if (walk_off) {
            text.set(pick(HBP_WALK_OFF, 4));
            put(text, "%n", broadcast::full_name(batter));
            add_text(text.c_str());
        } else if (counted_type && totals && totals->hp >= 1 && (totals->hp % 5 == 0 || draw(20) == 1)) {
            text.set(pick(HBP_TOTALS, 3));
            put_totals(text, totals->hp, season);
            put(text, "%n", broadcast::full_name(batter));
            add_text(text.c_str());
        }
    } else if (kind == 2) {
        const int32_t game_walks = pitcher_line ? pitcher_line->bb : 0;
        const int32_t season_walks = pitcher ? pitcher->pitching_totals.bb : 0;
        if (walk_off) {
            text.set(pick(WALK_WALK_OFF, 4));
            put(text, "%n", broadcast::full_name(batter));
            add_text(text.c_str());
        } else if (counted_type) {
            // From the fifth walk of the game the line is certain; walks two to four get one
            // chance in three. When it doesn't come up, the pitcher's season total is tried, then
            // the batter's.
            if (game_walks > 1 && (draw(3) == 1 || game_walks > 4)) {
                text.set(pick(PITCHER_GAME_WALKS, 19));
                put(text, "%hnr", ordinal_text(game_walks));
                put(text, "%h", int_to_text(game_walks));
                put(text, "%ln", broadcast::last_name(pitcher));
                put(text, "%n", broadcast::full_name(pitcher));
                add_text(text.c_str());
            } else if (season_walks > 10 && season_walks % 20 == 0) {
                // season_walks is 0 without a pitcher and that branch asks for more than 10, so
                // the pointer can be used here. The parts are joined with a dot: ip 45 and ipf 2
                // read "45.2".
                KELM_STRING innings(int_to_text(pitcher->pitching_totals.ip));
                innings.append(".");
                innings.append(int_to_text(pitcher->pitching_totals.ipf));
                text.set(pick(PITCHER_SEASON_WALKS, 9));
                put_totals(text, season_walks, season);
                put(text, "%ip", innings.c_str());
                put(text, "%n", broadcast::full_name(pitcher));
                add_text(text.c_str());
            } else if (totals && totals->bb > 10) {
                coin();
                // One draw settles both whether to speak and how. With 14 walks a line comes only
                // for a draw of 1, in the "walks for the" wording. With 20 it always comes, and
                // the draw chooses among the three wordings.
                const int32_t k = draw(4);
                if (k == 1 || totals->bb % 10 == 0) {
                    text.set(k == 2 ? "Base on balls number %h this %ts for %n."
                             : k == 4 ? "That's walk number %h this %ts for %n."
                                      : "%n walks for the %hnr time this %ts.");
                    put_totals(text, totals->bb, season);
                    put(text, "%n", broadcast::full_name(batter));
                    add_text(text.c_str());
                }
            }
        }
    } else if (kind == 1) {
        const int32_t game_k = pitcher_line ? pitcher_line->k : 0;
        const int32_t* recent = recent_results[batting_side & 1];
        // This strikeout is the third out, and the two entries before it must be strikeouts as
        // well. Three batters in the inning make sure both entries belong to it. Others may have
        // reached base earlier, since just the last three results count.
        const bool side_struck_out = outs == 3 && inning_batters >= 3 && recent[GAME_RECENT_RESULTS - 1] == 1
                                     && recent[GAME_RECENT_RESULTS - 2] == 1;
        // More than two strikeouts are required of the current pitcher, so a reliever who has just
        // come in is not credited with striking out the side.
        if (side_struck_out && game_k > 2) {
            if (inning == 1)
                text.set("%n strikes out the side to start the game.");
            else
                text.set(coin() ? "%n retires the side on strikes!" : "%n strikes out the side !");
            put(text, "%n", broadcast::full_name(pitcher));
            add_text(text.c_str());
        } else if (percent_below(50) || game_k > 9) {
            const int32_t season_k = pitcher ? pitcher->pitching_totals.k : 0;
            // With fewer than 2 strikeouts today the season total is tried, with 10 or more the
            // game total is used, and between them a draw decides. When the season total is chosen
            // but isn't a multiple of 20, nothing is said; there is no fall back to the game count
            // or the batter.
            const bool season_line = game_k < 2 || (!percent_below(50) && game_k < 10);
            if (season_line) {
                if (season_k % 20 == 0 && counted_type && pitcher) {
                    text.set(pick(PITCHER_SEASON_STRIKEOUTS, 21));
                    put_totals(text, season_k, season);
                    put(text, "%ip", int_to_text(pitcher->pitching_totals.ip));
                    put(text, "%n", broadcast::full_name(pitcher));
                    add_text(text.c_str());
                }
            } else {
                text.set(pick(PITCHER_GAME_STRIKEOUTS, 26));
                put(text, "%hnr", ordinal_text(game_k));
                put(text, "%h", int_to_text(game_k));
                put(text, "%ln", broadcast::last_name(pitcher));
                put(text, "%n", broadcast::full_name(pitcher));
                add_text(text.c_str());
            }
        } else {
            const int32_t season_k = totals ? totals->k : 0;
            const int32_t today = game_line ? game_line->k : 0;
            // A season milestone takes precedence over today's count, so a third strikeout that is
            // also the 40th of the season gets the season line.
            if (counted_type && season_k % 20 == 0 && season_k > 0) {
                text.set(pick(BATTER_SEASON_STRIKEOUTS, 11));
                put_totals(text, season_k, season);
            } else if (today == 3) {
                text.set("Three strikeouts for %n...(nl)that's the hat-trick!");
            } else if (today == 4) {
                text.set("%n gets the golden sombrero...(nl)he strikes out for the 4th time today!");
            } else if (today == 5) {
                text.set("%n HAS STRUCK OUT 5 TIMES TODAY! BAD DAY!");
            } else {
                // empty() clears the string and is_empty() tests it. The cleared text is how this
                // branch says there is nothing to announce, as with one or two strikeouts today.
                text.empty();
            }
            if (!text.is_empty()) {
                put(text, "%n", broadcast::full_name(batter));
                add_text(text.c_str());
            }
        }
    }
    // 9. The score line.
    if (s < 1 || walk_off)
        return;
    // The score after the play, with the runs added to the batting side alone: away in a, home in
    // b. The leader's value, 0 or 1, doubles as the index into teams.
    const int32_t a = away_runs + (batting_side == 0 ? s : 0);
    const int32_t b = home_runs + (batting_side == 1 ? s : 0);
    if (a == b)
        return;
    const int leader = a < b ? 1 : 0;
    const int32_t lead = leader == 1 ? b - a : a - b;
    const char* line = nullptr;
    if (leader == batting_side)
        line = lead > s ? pick(EXTEND_LEAD, 7) : pick(TAKE_LEAD, 9);
    else
        line = pick(STILL_TRAILING, 9);
    // The higher number goes first whichever team is home, so the score reads from the leader's
    // point of view as the lines expect.
    KELM_STRING score(int_to_text(std::max(a, b)));
    score.append("-");
    score.append(int_to_text(std::min(a, b)));
    text.set(line);
    put(text, "%wt", broadcast::team_name(teams[leader]));
    put(text, "%wn", broadcast::team_nickname(teams[leader]));
    put(text, "%lt", broadcast::team_name(teams[1 - leader]));
    put(text, "%ln", broadcast::team_nickname(teams[1 - leader]));
    put(text, "%s", score.c_str());
    add_text(text.c_str());
}
