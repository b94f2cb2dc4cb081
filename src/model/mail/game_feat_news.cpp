/*
 * Turns a feat in a finished game into a league news item and its side effects. Each public
 * function passes one constant FEAT row to send_feat_news, which fills the player's display totals
 * with the game's line, records the accomplishment if there is one, composes and posts the
 * message, and then adds the news line, the history line and the morale. The row's line kind
 * decides which statistics are read and which fifth object the texts receive. The player's game
 * lines and plate appearances must still be in place when a function is called, and his display
 * totals are overwritten and not restored.
 */
#include "model/mail/game_feat_news.h"

#include <algorithm>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "platform/clamp16.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"
#include "platform/text_tokens.h"

GAME_FEAT_NEWS_OBSERVER game_feat_news_observer = nullptr;

namespace {

// The kind picks the statistics and the text objects. Streak feats use the batting line like
// batting feats, but hand the texts the streak's length instead of the game's plays.
enum FEAT_LINE { PITCHING_FEAT, BATTING_FEAT, STREAK_FEAT };

// One feat's constants: its texts, the accomplishment it records (0 none),
// its team news and history lines (null none) and the morale it brings.
struct FEAT {
    // Passed to the observer, so a test can tell which composer ran.
    const char* name;
    FEAT_LINE line;
    uint8_t hype;
    // Category numbers in the text database. Neither order can be relied on: the shutout has
    // subject 23 and body 22, the no-hitter subject 373 and body 374.
    int32_t subject;
    int32_t body;
    uint8_t accomplishment;
    // Patterns filled by feat_line. A token used here must be in the table of the matching branch
    // there, as pitching and batting offer different ones.
    const char* news_line;
    const char* history_line;
    int16_t morale;
};

constexpr uint8_t ACCOMPLISHMENT_HOME_RUNS = 1;
constexpr uint8_t ACCOMPLISHMENT_HITS = 2;
constexpr uint8_t ACCOMPLISHMENT_CYCLE = 4;
// Shared by the no-hitter and the perfect game; the record tells them apart by a separate flag.
constexpr uint8_t ACCOMPLISHMENT_NO_HITTER = 5;

const FEAT SHUTOUT = {"send_shutout_news", PITCHING_FEAT, 2, 23, 22, 0,
                      "%n pitches a %h-hit shutout against the %ot with %k strikeouts and %bb BB allowed!",
                      "Pitches a %h-hit shutout against the %ot with %k strikeouts and %bb BB allowed!", 50};
const FEAT STRIKEOUTS = {"send_strikeout_news", PITCHING_FEAT, 2, 651, 650, 0,
                         "%n strikes out %k against the %ot.", "Strikes out %k against the %ot.", 40};
const FEAT NO_HITTER = {"send_no_hitter_news", PITCHING_FEAT, 3, 373, 374, ACCOMPLISHMENT_NO_HITTER,
                        "%n pitches a NO-HITTER against the %ot with %k strikeouts and %bb BB allowed!",
                        "Pitches a NO-HITTER against the %ot with %k strikeouts and %bb BB allowed!", 150};
const FEAT PERFECT_GAME = {"send_perfect_game_news", PITCHING_FEAT, 3, 375, 376, ACCOMPLISHMENT_NO_HITTER,
                           "%n pitches a PERFECT GAME against the %ot, striking out %k hitters!",
                           "Pitches a PERFECT GAME against the %ot, striking out %k hitters!", 200};
const FEAT FOUR_HOME_RUNS = {
    "send_home_run_game_news", BATTING_FEAT, 3, 380, 379, ACCOMPLISHMENT_HOME_RUNS,
    "%n hits %hr home runs against the %ot, going %h-%ab with %bi RBI and %r runs scored!",
    "Hits %hr home runs against the %ot, going %h-%ab with %bi RBI and %r runs scored!", 0};
const FEAT THREE_HOME_RUNS = {
    "send_three_home_runs_news", BATTING_FEAT, 2, 25, 24, ACCOMPLISHMENT_HOME_RUNS,
    "%n hits three home runs against the %ot, going %h-%ab with %bi RBI and %r runs scored!",
    "Hits three home runs against the %ot, going %h-%ab with %bi RBI and %r runs scored!", 0};
const FEAT CYCLE = {"send_cycle_news", BATTING_FEAT, 2, 381, 382, ACCOMPLISHMENT_CYCLE,
                    "%n hits for the CYCLE, going %h-%ab against the %ot, with %bi RBI and %r runs scored.",
                    "Hits for the CYCLE, going %h-%ab against the %ot, with %bi RBI and %r runs scored.", 0};
// The lines are the start; the tail of the game's extra-base hits follows.
const FEAT MULTI_HIT = {"send_multi_hit_news", BATTING_FEAT, 2, 378, 377, ACCOMPLISHMENT_HITS,
                        "%n goes %h-%ab against the %ot, with ", "Goes %h-%ab against the %ot, with ", 50};
const FEAT STREAK = {"send_hitting_streak_news", STREAK_FEAT, 2, 655, 654, 0, nullptr, nullptr, 0};
const FEAT STREAK_END = {"send_hitting_streak_end_news", STREAK_FEAT, 3, 657, 656, 0, nullptr, nullptr, 0};

// The display line the text tokens read holds this game's line alone.
void fill_display_line(PLAYER* player, FEAT_LINE line)
{
    if (line == PITCHING_FEAT) {
        PITCHING_STATS& totals = player->totals.write_pitching();
        totals.clear();
        if (const BASIC_PITCHING_STATS* game_line = player->game_block.game_pitching_line)
            totals.add_game_stats(*game_line);
    } else {
        BATTING_STATS& totals = player->totals.write_batting();
        totals.clear();
        if (const BASIC_BATTING_STATS* game_line = player->game_block.game_batting_line)
            totals.add_game_stats(*game_line);
    }
}

// Enters the feat in the league's records. Rows with accomplishment 0 and teams without a league
// are passed over, and an unknown opponent is stored as 0.
void record_accomplishment(const FEAT& feat, PLAYER* player, TEAM* team, TEAM* opponent, LEAGUE* league)
{
    // Only the hits accomplishment has this extra bar. Five hits still make the news but leave no
    // record, since 5 > 5 is false; the sixth hit is the first to be recorded.
    const bool hits_enough = feat.accomplishment != ACCOMPLISHMENT_HITS || player->batting_totals.h > 5;
    if (feat.accomplishment == 0 || league == nullptr || !hits_enough)
        return;
    const int16_t year = clamp16(league->season_year);
    const int16_t against = clamp16(opponent ? opponent->team_id : 0);
    if (feat.line == PITCHING_FEAT) {
        const PITCHING_STATS& p = player->pitching_totals;
        // The four figures depend on the kind: innings, walks, strikeouts and a perfect game flag
        // here, hits, at-bats, home runs and runs batted in below. The flag compares addresses, so
        // the row must be passed on by reference; a copy of PERFECT_GAME would be stored as an
        // ordinary no-hitter.
        league->record_career_milestone(player->id, feat.accomplishment, team->team_id, year, clamp16(p.ip),
                                        clamp16(p.bb), clamp16(p.k), &feat == &PERFECT_GAME ? 1 : 0, against);
    } else {
        const BATTING_STATS& b = player->batting_totals;
        league->record_career_milestone(player->id, feat.accomplishment, team->team_id, year, clamp16(b.h),
                                        clamp16(b.ab), clamp16(b.hr), clamp16(b.rbi), against);
    }
}

// The team news or history line of the feat with the game's figures; every
// token is filled once and a name holding a token stays as written.
std::string feat_line(const FEAT& feat, const char* pattern, PLAYER* player, TEAM* opponent)
{
    KELM_STRING text;
    const char* against = opponent ? opponent->get_html_link(true) : "";
    if (feat.line == PITCHING_FEAT) {
        // A missing line counts as zeros, so the sentence is still complete.
        const BASIC_PITCHING_STATS* line = player->game_block.game_pitching_line;
        // These strings are named locals because the token table keeps only pointers to their
        // text. They have to live until fill_text_tokens has returned.
        const KELM_STRING h(int_to_text(line ? line->ha : 0)), k(int_to_text(line ? line->k : 0)),
            bb(int_to_text(line ? line->bb : 0));
        const TEXT_TOKEN tokens[] = {
            {"n", player->get_html_link()}, {"ot", against}, {"h", h.c_str()}, {"k", k.c_str()}, {"bb", bb.c_str()}};
        fill_text_tokens(&text, pattern, tokens, 5);
        return text.c_str();
    }
    const BASIC_BATTING_STATS* line = player->game_block.game_batting_line;
    std::string full = pattern;
    // The extra-base pieces are added as tokens before the filling, each with its own comma, so
    // any of them can drop out. Two doubles, one home run, three RBI and two runs end as "with 2
    // 2B, 1 HR, 3 RBI and 2 R."
    if (&feat == &MULTI_HIT) {
        if (line && line->d > 0)
            full += "%d 2B, ";
        if (line && line->t > 0)
            full += "%t 3B, ";
        if (line && line->hr > 0)
            full += "%hr HR, ";
        full += "%bi RBI and %r R.";
    }
    const KELM_STRING hr(int_to_text(line ? line->hr : 0)), d(int_to_text(line ? line->d : 0)),
        t(int_to_text(line ? line->t : 0)), h(int_to_text(line ? line->h : 0)), ab(int_to_text(line ? line->ab : 0)),
        bi(int_to_text(line ? line->rbi : 0)), r(int_to_text(line ? line->r : 0));
    const TEXT_TOKEN tokens[] = {{"n", player->get_html_link()}, {"ot", against},      {"hr", hr.c_str()},
                                 {"d", d.c_str()},               {"t", t.c_str()},     {"h", h.c_str()},
                                 {"ab", ab.c_str()},             {"bi", bi.c_str()},   {"r", r.c_str()}};
    // The count must match the rows of the table above; a new token needs both changed.
    fill_text_tokens(&text, full.c_str(), tokens, 9);
    return text.c_str();
}

// The common path of all the feats. The message is created after the null checks, and from there
// on every path reaches post_message, so an early return added in between would leave it unposted.
void send_feat_news(const FEAT& feat, PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    // Runs before the database and team checks, so a test sees the call even when no news can be
    // written.
    if (game_feat_news_observer && player)
        game_feat_news_observer(feat.name, player, 0, 0);
    DATABASE* database = current_database;
    if (database == nullptr || player == nullptr || team == nullptr)
        return;
    // The league may be missing. The news is then still posted, but without a league id and
    // without a record.
    LEAGUE* league = database->get_league(team->league_id);
    LEAGUE* opponent_league = opponent ? database->get_league(opponent->league_id) : nullptr;
    MAIL_MESSAGE* message = new_message(NEWS_IMPORTANCE, MAIL_TYPE_GAME_PERFORMANCE, SENDER_NEWS, team->team_id, 0);
    message->hype = feat.hype;
    // Must come before the texts are composed, because their tokens read the display line. Streak
    // feats are mapped to the batting line here.
    fill_display_line(player, feat.line == PITCHING_FEAT ? PITCHING_FEAT : BATTING_FEAT);
    record_accomplishment(feat, player, team, opponent, league);

    // Holds the text handed over as the fifth object and must outlive both category_text calls,
    // which receive its address. It stays empty for pitching feats, which pass the league instead.
    KELM_STRING fifth;
    if (feat.line == BATTING_FEAT)
        fifth.set(get_game_plays_text(player).c_str());
    else if (feat.line == STREAK_FEAT)
        fifth.set(int_to_text(player->get_current_hitting_streak(player->league_id)));
    // The pointer is untyped, so each object and its kind must be chosen by the same condition.
    // Pitching passes the league to subject and body, batting the league to the subject and the
    // plays to the body, and a streak its length to both.
    void* body_object = feat.line == PITCHING_FEAT ? static_cast<void*>(league) : static_cast<void*>(&fifth);
    const int32_t body_kind = feat.line == PITCHING_FEAT ? OBJECT_KIND_LEAGUE : OBJECT_KIND_TEXT;
    void* subject_object = feat.line == STREAK_FEAT ? static_cast<void*>(&fifth) : static_cast<void*>(league);
    const int32_t subject_kind = feat.line == STREAK_FEAT ? OBJECT_KIND_TEXT : OBJECT_KIND_LEAGUE;
    const std::string subject = category_text(feat.subject, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM,
                                              opponent, OBJECT_KIND_TEAM, game, OBJECT_KIND_GAME, subject_object,
                                              subject_kind);
    std::string body = category_text(feat.body, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM, opponent,
                                     OBJECT_KIND_TEAM, game, OBJECT_KIND_GAME, body_object, body_kind);

    message->add_player_id(player->id);
    message->add_team_id(team->team_id);
    if (opponent)
        message->add_team_id(opponent->team_id);
    if (league)
        message->add_league_id(league->league_id);
    // Added without comparing it to the player's own league, so two teams of one league add the
    // same id twice.
    if (opponent_league)
        message->add_league_id(opponent_league->league_id);

    // A streak's body text got the length as its fifth object, so the plays are appended here. The
    // other kinds get just the break marks, which remain even if no season phrase follows.
    body += feat.line == STREAK_FEAT ? "(nl)" + get_game_plays_text(player) + "(nl)(nl)" : "(nl)(nl)";
    const std::string phrase = player_season_phrase(league, player, false);
    if (!phrase.empty())
        body += phrase;
    post_message(message, subject, body);

    // Streak rows have null patterns and skip both lines, which is why feat_line needs no case for
    // them.
    if (feat.news_line)
        team->add_news_line(feat_line(feat, feat.news_line, player, opponent).c_str(), true);
    if (feat.history_line)
        player->add_history_line(feat_line(feat, feat.history_line, player, opponent).c_str(), HISTORY_ACCOMPLISHMENT);
    // The addition is done in int and then clamped, so a high morale cannot wrap round to a
    // negative one. Rows with morale 0 change nothing but pass through the same step.
    player->morale_player_performance = clamp16(player->morale_player_performance + feat.morale);
}

// The phrase of one plate appearance's result; null adds none (an unknown
// code, or a hit with runs batted in outside its row).
const char* play_phrase(int32_t result, int32_t rbi)
{
    static const char* const SINGLES[] = {"singled", "hit an RBI single", "hit a two-run single",
                                          "hit a three-run single"};
    static const char* const DOUBLES[] = {"doubled", "hit an RBI double", "hit a two-run double",
                                          "hit a three-run double"};
    static const char* const TRIPLES[] = {"tripled", "hit an RBI triple", "hit a two-run triple",
                                          "hit a three-run triple"};
    // Index 1 is the solo home run, since the batter drives himself in; index 0 is the plain
    // wording for a home run stored without runs.
    static const char* const HOME_RUNS[] = {"homered", "hit a solo-shot", "hit a two-run home run",
                                            "hit a three-run home run", "hit a GRAND SLAM"};
    switch (result) {
    case PA_RESULT_STRIKEOUT: return "struck out";
    case PA_RESULT_WALK: return rbi > 0 ? "walked in a run" : "walked";
    case 4: return "grounded out";
    case 5: return "flied out";
    case PA_RESULT_SINGLE: return rbi >= 0 && rbi <= 3 ? SINGLES[rbi] : nullptr;
    case PA_RESULT_DOUBLE: return rbi >= 0 && rbi <= 3 ? DOUBLES[rbi] : nullptr;
    case PA_RESULT_TRIPLE: return rbi >= 0 && rbi <= 3 ? TRIPLES[rbi] : nullptr;
    case PA_RESULT_HOME_RUN: return rbi >= 0 && rbi <= 4 ? HOME_RUNS[rbi] : nullptr;
    case PA_RESULT_HIT_BY_PITCH: return "was hit by a pitch";
    case PA_RESULT_INTERFERENCE: return "reached via catchers interference";
    default: return nullptr;
    }
}

}  // namespace

std::string get_game_plays_text(const PLAYER* player)
{
    // A null player counts as no appearances and leaves by the blank below, before anything else
    // reads him.
    const int32_t count = player ? player->game_plate_appearances.count : 0;
    if (count == 0)
        return " ";
    std::string text = link_mark(player) + " ";
    for (int32_t i = 0; i < count; i++) {
        const auto* pa = static_cast<const SHORT_BATTING_STATS*>(player->game_plate_appearances.get(i));
        if (pa == nullptr)
            continue;
        if (const char* phrase = play_phrase(pa->result, pa->rbi)) {
            text += phrase;
            // Home runs alone name the pitcher, who is looked up by the id stored with the plate
            // appearance.
            if (pa->result == PA_RESULT_HOME_RUN) {
                const PLAYER* pitcher = current_database ? current_database->get_player(pa->opponent_player_id) : nullptr;
                text += " off " + link_mark(pitcher);
            }
        }
        text += " in the ";
        text += ordinal_text(pa->inning);
        // The separator follows from the position. With three appearances the first ends in a
        // comma, the second in " and " and the last in a full stop: "singled in the 1st, walked in
        // the 4th and struck out in the 7th."
        text += i == count - 1 ? "." : i == count - 2 ? " and " : ", ";
    }
    return text;
}

void send_shutout_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    send_feat_news(SHUTOUT, player, team, opponent, game);
}

void send_strikeout_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    send_feat_news(STRIKEOUTS, player, team, opponent, game);
}

void send_no_hitter_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    send_feat_news(NO_HITTER, player, team, opponent, game);
}

// Goes out instead of the no-hitter's news, not on top of it: both rows record the same
// accomplishment, so calling both for one game would enter it twice.
void send_perfect_game_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    send_feat_news(PERFECT_GAME, player, team, opponent, game);
}

// Nothing here counts the home runs; the caller decides that the feat took place. This row prints
// the number from the game line, while the one for three has it written out.
void send_home_run_game_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    send_feat_news(FOUR_HOME_RUNS, player, team, opponent, game);
}

void send_three_home_runs_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    send_feat_news(THREE_HOME_RUNS, player, team, opponent, game);
}

void send_cycle_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    send_feat_news(CYCLE, player, team, opponent, game);
}

// The caller decides when to report the hits. The stricter bar for the league's record is applied
// later, in record_accomplishment.
void send_multi_hit_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    send_feat_news(MULTI_HIT, player, team, opponent, game);
}

void send_hitting_streak_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    send_feat_news(STREAK, player, team, opponent, game);
}

// The length is read from the player during the call. A caller that ended the streak first would
// announce the new length and not the one that was lost.
void send_hitting_streak_end_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    send_feat_news(STREAK_END, player, team, opponent, game);
}
