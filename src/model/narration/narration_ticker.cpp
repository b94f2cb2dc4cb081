// The short play texts of a game played while the world runs its day in
// real time: each finished plate appearance or base-running play gets a
// one-line text, scoring plays and feats go to the world's score ticker,
// and the watched game keeps the other games of the day at its clock.

#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/narration/narration.h"
#include "model/play/play_codes.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/score_update.h"
#include "model/world/world.h"

namespace {

// Builds one-line play texts while the world runs its day in real time and posts scoring plays and
// feats as score updates. GAME::get_play_text picks a template with play_text, fills the name
// tokens, stores the result in the narration state and passes scoring plays to add_scoring_update;
// hits go on to add_hit_feats, which posts through add_ticker_event. Texts and updates depend on
// live_world, which gives null unless the current world's real-time day is running, so outside
// such a day they do nothing. start_live_simulation starts that day and sets its clock, and
// sync_live_simulation moves it on with the game.
WORLD* live_world()
{
    WORLD* world = current_database ? current_database->world : nullptr;
    return world && world->rts_running ? world : nullptr;
}

// Changes the first occurrence only and leaves a text without the token as it is, so a caller may
// try a token the text lacks, such as "%w" in the cycle text below.
void replace_first(std::string& text, const char* token, const std::string& value)
{
    const size_t at = text.find(token);
    if (at != std::string::npos)
        text.replace(at, std::char_traits<char>::length(token), value);
}

std::string name_of(const PLAYER* player, bool last_only)
{
    if (!player)
        return "";
    return last_only ? player->get_last_name().c_str() : player->get_full_name(false).c_str();
}

const char* steal_text(const GAME& game, int32_t variant, int32_t flag)
{
    switch (variant) {
    case 3: return flag == 1 ? "%b3 is caught stealing at home." : "%b3 steals home.";
    case 2:
        if (flag == 1)
            return "%b2 is caught stealing at third.";
        // With the runner on first also going, the play is told as one double steal. That text has
        // no token, so no name is filled in.
        if (game.runner[0] && game.runner_going[0] && game.outs < 3)
            return "Double steal.";
        return "%b2 steals third base.";
    case 1: return flag == 1 ? "%b1 is caught stealing at second." : "%b1 steals second base.";
    default: return "";
    }
}

const char* play_text(const GAME& game, int32_t kind, int32_t variant, int32_t flag, int32_t extra)
{
    switch (kind) {
    case RESULT_STRIKEOUT:
        if (variant == 1)
            return "%b strikes out, reaches on WP.";
        if (variant == 2)
            return "%b strikes out, reaches on PB.";
        if (variant == 3)
            return "%b strikes out, 2-3";
        return game.pitch_class == PITCH_SWINGING_STRIKE ? "%b strikes out swinging." : "%b strikes out looking.";
    case RESULT_WALK: return variant == 1 ? "%b walks intentionally." : "%b walks.";
    case RESULT_GROUND_OUT:
        if (extra == 1)
            return "%b sacrifices.";
        // The first matching test wins, so a sacrifice hides a fielder's choice and that hides a
        // double play. The batter standing on first also marks a fielder's choice; the null test
        // keeps a missing batter from matching an empty first base.
        if ((game.batter && game.runner[0] == game.batter) || flag == 1)
            return "%b grounds into fielders choice.";
        if (variant == 1)
            return "%b grounds into a double play.";
        if (variant == 2)
            return "%b grounds into a triple play.";
        return "%b grounds out.";
    case RESULT_AIR_OUT:
        if (flag == 1)
            return "%b hits a sacrifice fly.";
        if (variant == 1)
            return "%b lines into a double play.";
        if (variant == 2)
            return "%b lines into a triple play.";
        if (game.ball_type == BALL_FLYBALL)
            return "%b flies out.";
        if (game.ball_type == BALL_LINE_DRIVE)
            return "%b lines out.";
        if (game.ball_type == BALL_POPUP)
            return "%b pops out.";
        return "";
    case RESULT_SINGLE:
        if (variant == 1)
            return "%b singles, out at second.";
        if (variant == 2)
            return "%b singles, runner hit by batted ball.";
        return "%b singles.";
    case RESULT_DOUBLE: return variant == 1 ? "%b doubles, out at third." : "%b doubles.";
    case RESULT_TRIPLE: return "%b triples.";
    case RESULT_HOME_RUN:
        // The count includes the batter himself: 1 is a solo home run, 3 means two runners were
        // on.
        switch (game.scored_runner_count) {
        case 1: return "%b hits a solo HR.";
        case 2: return "%b hits a 2-run HR.";
        case 3: return "%b hits a 3-run HR.";
        default: return "%b hits a GRAND SLAM.";
        }
    case RESULT_HIT_BY_PITCH: return "%b is hit by the pitch.";
    case RESULT_CATCHER_INTERFERENCE: return "%b reaches on catcher interference";
    case 1017: return variant != 0 ? "%b reaches on fielders choice." : "%b reaches on an error.";
    case 1021: return steal_text(game, variant, flag);
    case 1022: return "Runner(s) advance on balk.";
    case 1023: return "Runner(s) advance on wild pitch.";
    case 1024: return "Runner(s) advance on passed ball.";
    case 1025:
        if (variant == 1)
            return "Runners advance on error on pick off throw.";
        // The base of the pickoff: the runner already gone from it.
        if (!game.runner[0])
            return "Runner picked off at first.";
        if (!game.runner[1])
            return "Runner picked off at second.";
        return "Runner picked off at third.";
    case 1026: return variant == 1 ? "Runner(s) advance on error on pick off throw." : "Runner picked off by catcher.";
    case 1036:
        if (variant == 0)
            return "%b singles but misses first base.";
        return flag != 0 ? "%b singles." : "%b singles but is thrown out at second.";
    default: return "";
    }
}

// The feats of a hit, from the batter's line of this game before it.
void add_hit_feats(GAME& game, int32_t kind)
{
    const PLAYER* batter = game.batter;
    const BASIC_BATTING_STATS* line = batter ? batter->game_block.game_batting_line : nullptr;
    if (!line)
        return;
    const std::string name = name_of(batter, false);
    const int side = game.batting_side & 1;
    // The line does not count this home run yet, so hr > 0 means it is at least the second one,
    // and the text shows hr + 1. A first home run posts nothing here.
    if (kind == RESULT_HOME_RUN && line->hr > 0) {
        std::string text = "%n has hit %w home runs in the game.";
        replace_first(text, "%n", name);
        replace_first(text, "%w", std::to_string(line->hr + 1));
        game.add_ticker_event(side, text.c_str());
    }
    // Three hits before this one make it at least the fourth, the least a cycle needs and also the
    // least the hit-count text reports.
    if (line->h < 3)
        return;
    const int32_t singles = line->h - line->d - line->t - line->hr;
    // This hit must supply the one kind still lacking. With h = 3, d = 1, t = 1 and hr = 0,
    // singles is 1, so a home run completes the cycle, while another single gives "4 hits in the
    // game".
    const bool cycle = (kind == RESULT_SINGLE && singles == 0 && line->d > 0 && line->t > 0 && line->hr > 0)
                       || (kind == RESULT_DOUBLE && line->d == 0 && line->t > 0 && line->hr > 0 && singles > 0)
                       || (kind == RESULT_TRIPLE && line->t == 0 && line->d > 0 && line->hr > 0 && singles > 0)
                       || (kind == RESULT_HOME_RUN && line->hr == 0 && line->d > 0 && line->t > 0 && singles > 0);
    std::string text = cycle ? "%n has hit for the cycle." : "%n has %w hits in the game.";
    replace_first(text, "%n", name);
    replace_first(text, "%w", std::to_string(line->h + 1));
    game.add_ticker_event(side, text.c_str());
}

}  // namespace

void season_kind_text(KELM_STRING* text, const SCHEDULED_GAME* game)
{
    // No game at all reads as regular season, without the extra-inning part.
    text->set(game && game->game_type != GAME_TYPE_REGULAR_SEASON ? " playoff" : " regular season");
    if (game && game->innings > 9)
        text->append(" extra-inning");
}

void GAME::get_play_text(int32_t kind, int32_t variant, int32_t flag, int32_t extra)
{
    if (!live_world())
        return;
    std::string text = play_text(*this, kind, variant, flag, extra);
    // The steal texts name the runners on the bases by their full names,
    // and only "%b" followed by no digit is the batter.
    const char* bases[] = {"%b1", "%b2", "%b3"};
    // This has to run before the batter's token is sought, because "%b1" also contains "%b" and
    // the batter's name would land in front of a stray digit.
    if (kind == 1021)
        for (int base = 0; base < 3; base++)
            replace_first(text, bases[base], name_of(runner[base], false));
    const size_t batter_at = text.find("%b");
    if (batter_at != std::string::npos)
        text.replace(batter_at, 2, name_of(batter, false));
    const int32_t scored = scored_runner_count;
    // The scorers' tokens are appended after the batter's name is in, so the search for "%b"
    // cannot hit "%b1". A home run text already tells the runs, so it lists no scorers.
    if (kind != RESULT_HOME_RUN && scored > 0) {
        text += scored == 1 ? " %b1 scores." : scored == 2 ? " %b1 and %b2 score." : " %b1, %b2 and %b3 score.";
        const char* tokens[] = {"%b1", "%b2", "%b3"};
        for (int i = 0; i < 3 && i < scored; i++)
            replace_first(text, tokens[i], name_of(scored_runners[i], true));
    }
    if (text.empty())
        return;
    const TEAM* team = teams[batting_side & 1];
    std::string stored = std::string(team ? team->get_team_name(false) : "") + ": " + text;
    GAME_NARRATION& state = narration_state();
    // The short forms go into the stored text only. The ticker gets the full wording, and without
    // the team name, since add_scoring_update puts that in front itself.
    replace_first(stored, "double play", "DP");
    replace_first(stored, "fielders choice", "FC");
    replace_first(stored, "triple play", "TP");
    state.last_play_text.set(stored.c_str());
    state.last_play_scored = scored > 0 ? 1 : 0;
    if (scored > 0)
        add_scoring_update(batting_side & 1, text.c_str(), 1);
    if (kind >= RESULT_SINGLE && kind <= RESULT_HOME_RUN)
        add_hit_feats(*this, kind);
}

void GAME::add_ticker_event(int side, const char* text)
{
    add_scoring_update(side, text, 0);
}

void GAME::add_scoring_update(int side, const char* text, int scoring_play)
{
    WORLD* world = live_world();
    if (!world || !text)
        return;
    side &= 1;
    auto* update = new SCORE_UPDATE;
    // rfind from position 0 is a test for the start of the text. A text that begins with "Game
    // over" speaks for the game, so it gets no team name in front.
    if (std::string(text).rfind("Game over", 0) == 0) {
        update->text.set(text);
    } else {
        const TEAM* team = teams[side];
        update->text.set(team ? team->get_team_name(false) : "");
        update->text.append(": ");
        update->text.append(text);
    }
    if (scheduled_game) {
        update->runs[0] = scheduled_game->runs[0];
        update->runs[1] = scheduled_game->runs[1];
        // The runners scored on the current play are added to the scheduled game's runs for the
        // side at bat: 3-2 with side 1 batting and two scored becomes 3-4. The side at bat is used
        // even when the text belongs to the other side.
        update->runs[batting_side & 1] = static_cast<int16_t>(update->runs[batting_side & 1] + scored_runner_count);
        update->inning = scheduled_game->innings;
        update->league_id = scheduled_game->league_id;
    }
    update->side = static_cast<int16_t>(side);
    // A missing team is recorded as id 0.
    for (int i = 0; i < 2; i++)
        update->team_ids[i] = teams[i] ? teams[i]->team_id : 0;
    update->kind = static_cast<uint8_t>(scoring_play ? 1 : 0);
    world->score_updates.add(update);
}

void GAME::start_live_simulation()
{
    if (!scheduled_game || scheduled_game->game_type == GAME_TYPE_ALL_STAR || !current_database
        || !current_database->world)
        return;
    WORLD* world = current_database->world;
    if (!world->rts_running)
        world->start_real_time_day(scheduled_game);
    const int32_t time = scheduled_game->get_universal_start_time(0);
    // The start time is a number in hours and minutes, hhmm, and the clock counts seconds: 1905
    // gives 19 * 3600 + 5 * 60 = 68700. The clock is set even when the day was already running.
    world->rts_clock = time / 100 * 3600 + time % 100 * 60;
}

void GAME::sync_live_simulation()
{
    // Only a game someone watches moves the day's clock.
    if (!narration_on || !scheduled_game || scheduled_game->game_type == GAME_TYPE_ALL_STAR)
        return;
    WORLD* world = live_world();
    if (!world)
        return;
    // A game that plays itself moves the clock only if it is the one the world marks as watched.
    if (auto_play && world->rts_watched_game != scheduled_game)
        return;
    world->advance_real_time_games_to(start_seconds + game_seconds);
}

void GAME::sync_day_clock()
{
    sync_live_simulation();
}
