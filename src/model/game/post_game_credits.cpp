// What a finished game means for its players: the pitching decisions, the
// feats with their sentences and articles, career milestones, the human
// managers' achievements, streaks, rust and morale, the player of the game
// and the closing ticker sentence.

#include "model/game/post_game_credits.h"

#include <algorithm>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/mail/game_feat_news.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/world/world.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/text_tokens.h"

namespace {

constexpr int32_t FIVE_INNINGS = 5;
// Morale moves by this much for a decision, up for the winner and down for the loser; reaching a
// streak mark or losing a long streak moves it by the larger amount below.
constexpr int32_t MORALE_DECISION = 20;
constexpr int32_t MORALE_STREAK = 50;
constexpr int32_t STREAK_NEWS_LENGTH = 20;
constexpr int32_t ACCOMPLISHMENT_STRIKEOUT_GAME = 3;
constexpr int32_t ACCOMPLISHMENT_STREAK_ENDED = 17;
constexpr int32_t ACHIEVEMENT_STRUCK_OUT_THE_SIDE = 19;
constexpr int32_t ACHIEVEMENT_PERFECTION = 22;
constexpr int32_t ACHIEVEMENT_DOMINATION = 21;
constexpr int32_t ACHIEVEMENT_ZEROS = 20;
constexpr int32_t ACHIEVEMENT_CYCLE = 18;
// Highest inning looked up in the line score; it bounds the index in award_achievements.
constexpr int32_t MAX_ACHIEVEMENT_INNING = 39;
// The record events of a win and a save.
constexpr int32_t RECORD_EVENT_WIN = -6;
constexpr int32_t RECORD_EVENT_SAVE = -7;

// The values index MILESTONES, so the order here and the order of the rows there must stay the
// same.
enum MILESTONE_KIND { MILESTONE_WINS, MILESTONE_SAVES, MILESTONE_STRIKEOUTS, MILESTONE_HITS, MILESTONE_HOME_RUNS,
                      MILESTONE_RBI, MILESTONE_RUNS };

// One row says which career totals are worth a mention and where the mention goes: the ticker and
// the league's record in each case, an article and a storyline where the row asks for them.
struct MILESTONE {
    // A total must be above this. With 199 and a step of 50 the first milestone is 200 and the
    // next 250.
    int32_t floor;
    int32_t step;
    const char* sentence;
    // Passed to the league's milestone record and, for rows with news, to the article.
    uint8_t record_kind;
    bool news;
    int32_t storyline;  // 0 none
    bool short_name;
};

const MILESTONE MILESTONES[] = {
    {199, 50, "%n earns career win number %w.", 14, true, TRIGGER_PLAYER_REACHES_EVERY_100TH_W_STARTING_AT_200, false},
    {299, 100, "%n earns career save number %w.", 16, true, TRIGGER_PLAYER_REACHES_EVERY_100TH_S_STARTING_AT_400, false},
    {1999, 500, "%n gets career strikeout number %w.", 15, false, TRIGGER_PLAYER_REACHES_EVERY_1000TH_K_STARTING_AT_2000, false},
    {1999, 500, "%n gets career hit number %w.", 10, true, TRIGGER_PLAYER_REACHES_EVERY_1000TH_HIT_STARTING_AT_2000, false},
    {299, 100, "%n hits career home run number %w.", 11, true, TRIGGER_PLAYER_REACHES_EVERY_100TH_HR_STARTING_AT_300, false},
    {999, 500, "%n gets career RBI number %w.", 12, false, TRIGGER_PLAYER_REACHES_EVERY_1000TH_RBI_STARTING_AT_1000, true},
    {999, 500, "%n scores career run number %w.", 13, false, 0, false},
};

// Stops at 255; a plain increment would wrap a full counter to 0.
void bump(uint8_t& value)
{
    if (value < UINT8_MAX)
        value++;
}

// Takes the season counter, which is null in games that do not count for the season, so callers
// need no test of their own.
void bump(uint8_t* value)
{
    if (value)
        bump(*value);
}

// The sum is formed in 32 bits and then held to the 16-bit range, so morale at its limit stays
// there and does not change sign.
void add_clamped(int16_t& value, int32_t amount)
{
    value = static_cast<int16_t>(std::clamp(value + amount, -32768, 32767));
}

// Rust goes down to 0 and no further: 3 less 5 gives 0. A negative amount counts as 0, so a call
// cannot raise rust.
void lower_rust(PLAYER* player, int32_t amount)
{
    if (player->rust > 0)
        player->rust = static_cast<int16_t>(std::max(0, player->rust - std::max(0, amount)));
}

// The career total of one counter over his regular-season (and unsplit)
// lines of the league, this game's season line included.
int32_t career_pitching_total(const PLAYER& player, int32_t league_id, uint8_t BASIC_PITCHING_STATS::*field)
{
    int32_t total = 0;
    for (int32_t i = 0; i < player.pitching_lines.count; i++) {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(player.pitching_lines.get(i));
        if (line && line->league_id == league_id && (line->split_id == 1 || line->split_id == 0))
            total += line->*field;
    }
    return total;
}

// The counter's type is a template parameter, so batting fields of different widths can share the
// sum.
template <typename FIELD>
int32_t career_batting_total(const PLAYER& player, int32_t league_id, FIELD BASIC_BATTING_STATS::*field)
{
    int32_t total = 0;
    for (int32_t i = 0; i < player.batting_lines.count; i++) {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(player.batting_lines.get(i));
        if (line && line->league_id == league_id && (line->split_id == 1 || line->split_id == 0))
            total += line->*field;
    }
    return total;
}

// Uses the same league and split filter as career_pitching_total, whose field pointer accepts only
// uint8_t counters.
int32_t career_strikeouts(const PLAYER& player, int32_t league_id)
{
    int32_t total = 0;
    for (int32_t i = 0; i < player.pitching_lines.count; i++) {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(player.pitching_lines.get(i));
        if (line && line->league_id == league_id && (line->split_id == 1 || line->split_id == 0))
            total += line->k;
    }
    return total;
}

// "F. Last".
KELM_STRING short_name(const PLAYER& player)
{
    KELM_STRING text;
    const KELM_STRING& first = player.get_first_name();
    // Without a first name the result is the last name alone, with no stray period in front.
    if (first.c_str()[0]) {
        const char initial[2] = {first.c_str()[0], 0};
        text.append(initial);
        text.append(". ");
    }
    text.append(player.get_last_name().c_str());
    return text;
}

KELM_STRING fill(const char* pattern, const TEXT_TOKEN* tokens, int count)
{
    KELM_STRING text;
    fill_text_tokens(&text, pattern, tokens, count);
    return text;
}

// The tokens of a batting sentence: %n his HTML link, %ot the opponent's,
// and the game line's counts.
struct BATTING_TOKENS {
    // The counts are kept as member strings because the tokens are filled from their c_str(); the
    // strings have to live as long as the tokens do. Callers whose pattern has no %g pass 0 for
    // the streak.
    BATTING_TOKENS(const PLAYER& player, const BASIC_BATTING_STATS& line, const TEAM* opponent, int32_t streak)
        : h(int_to_text(line.h)), ab(int_to_text(line.ab)), bi(int_to_text(line.rbi)), r(int_to_text(line.r)),
          hr(int_to_text(line.hr)), g(int_to_text(streak))
    {
        tokens[0] = {"n", player.get_html_link()};
        tokens[1] = {"ot", opponent ? opponent->get_html_link(false) : ""};
        tokens[2] = {"h", h.c_str()};
        tokens[3] = {"ab", ab.c_str()};
        tokens[4] = {"bi", bi.c_str()};
        tokens[5] = {"r", r.c_str()};
        tokens[6] = {"hr", hr.c_str()};
        tokens[7] = {"g", g.c_str()};
    }
    KELM_STRING h, ab, bi, r, hr, g;
    TEXT_TOKEN tokens[8];
    KELM_STRING text(const char* pattern) const { return fill(pattern, tokens, 8); }
};

// Without a team the event is raised for the player alone.
void trigger_player_story(int32_t event, LEAGUE* league, PLAYER* player, TEAM* team)
{
    if (team)
        trigger_storyline_event(event, current_database, league, player, DATA_OBJECT_PLAYER, team, DATA_OBJECT_TEAM);
    else
        trigger_storyline_event(event, current_database, league, player, DATA_OBJECT_PLAYER);
}

// Returns a pointer into the caller's text, good until that string changes again. The opponent
// must not be null; achieving_manager hands out no manager without one.
const char* team_effort_text(int32_t runs, const TEAM* opponent, int32_t inning, KELM_STRING* text)
{
    text->set(int_to_text(runs));
    text->append(" runs scored vs. ");
    text->append(opponent->get_link_text(false, false));
    text->append(" in ");
    text->append(ordinal_text(inning));
    text->append(" inning.");
    return text->c_str();
}

// 0 below the first band; otherwise first + the band (bands start at the
// given lower bounds, ascending).
int32_t banded(int32_t value, int32_t first_id, int32_t b1, int32_t b2, int32_t b3)
{
    // Tested from the highest bound down, so a value gets its best band alone. For bounds 6, 10
    // and 15 and a first id of 23, 12 runs give 24 and 5 runs give 0.
    if (value >= b3)
        return first_id + 2;
    if (value >= b2)
        return first_id + 1;
    return value >= b1 ? first_id : 0;
}

}  // namespace

// Tells whether this game carried a career total over a multiple of step, and returns that
// multiple or 0. The total must already include the game's own count, or the milestone would be
// noticed a game late.
int32_t career_milestone_reached(int32_t total, int32_t game_count, int32_t floor, int32_t step)
{
    // A step of 0 would make the remainder below undefined, and a game that added nothing cannot
    // have reached anything.
    if (step <= 0 || total <= floor || game_count <= 0)
        return 0;
    // The remainder is how far he is past the last multiple; if this game added more than that, he
    // crossed it today. A total of 301 after 2 home runs gives 1 - 2 < 0 and so 300; a total of
    // 302 gives 0, as he already stood at 300.
    return total % step - game_count < 0 ? total - total % step : 0;
}

// Names the rarest feat that fits, so the order of the tests matters: a perfect game is also a
// no-hitter and usually a shutout. The line alone does not show that he pitched the whole game;
// the caller has to know that. Fifteen strikeouts are reached here only by a pitcher who gave up
// both a hit and a run.
COMPLETE_GAME_FEAT complete_game_feat(const BASIC_PITCHING_STATS& line, int32_t innings, int32_t side_errors)
{
    // Exactly three batters an inning, 27 in nine or 30 in ten, so a runner who reached in some
    // other way also rules it out.
    if (line.ha == 0 && line.bf == 3 * innings && line.hp == 0 && line.bb == 0 && side_errors == 0)
        return FEAT_PERFECT_GAME;
    if (line.ha == 0)
        return FEAT_NO_HITTER;
    if (line.r == 0)
        return FEAT_SHUTOUT;
    return line.k >= 15 ? FEAT_STRIKEOUTS : FEAT_NONE;
}

// The numbers go in through one token pass, so a name holding "%h" stays
// as written.
KELM_STRING make_batting_line_text(const PLAYER* player, const TEAM* opponent)
{
    KELM_STRING text;
    if (!player)
        return text;
    text = player->get_link_tag(false);
    if (const BASIC_BATTING_STATS* line = player->game_block.game_batting_line) {
        KELM_STRING pattern(", %h for %ab");
        const struct {
            int32_t count;
            const char* part;
        } parts[] = {{line->d, ", %d 2B"},    {line->t, ", %t 3B"}, {line->hr, ", %hr HR"}, {line->rbi, ", %rbi RBI"},
                     {line->r, ", %r R"},     {line->sb, ", %sb SB"}, {line->bb, ", %bb BB"}};
        // Counts of zero are left out: two hits in four at bats with a double and three RBI read
        // "2 for 4, 1 2B, 3 RBI".
        for (const auto& part : parts)
            if (part.count > 0)
                pattern.append(part.part);
        // Named strings, so that the tokens below refer to text that still exists when fill runs.
        const KELM_STRING hr(int_to_text(line->hr)), h(int_to_text(line->h)), ab(int_to_text(line->ab)),
            d(int_to_text(line->d)), t(int_to_text(line->t)), rbi(int_to_text(line->rbi)), r(int_to_text(line->r)),
            sb(int_to_text(line->sb)), bb(int_to_text(line->bb));
        const TEXT_TOKEN tokens[] = {{"hr", hr.c_str()}, {"h", h.c_str()},     {"ab", ab.c_str()},
                                     {"d", d.c_str()},   {"t", t.c_str()},     {"rbi", rbi.c_str()},
                                     {"r", r.c_str()},   {"sb", sb.c_str()},   {"bb", bb.c_str()}};
        text.append(fill(pattern.c_str(), tokens, 9).c_str());
    }
    text.append(" versus ");
    if (opponent)
        text.append(opponent->get_link_text(false, false));
    return text;
}

KELM_STRING make_pitching_line_text(const PLAYER* player, const TEAM* opponent)
{
    KELM_STRING text;
    if (!player)
        return text;
    text = player->get_link_tag(false);
    if (const BASIC_PITCHING_STATS* line = player->game_block.game_pitching_line) {
        // Innings in baseball notation: 6 full innings and 2 outs become "6.2".
        KELM_STRING ip(int_to_text(line->ip));
        ip.append(".");
        ip.append_int(line->ipf);
        const KELM_STRING ha(int_to_text(line->ha)), bb(int_to_text(line->bb)), k(int_to_text(line->k)),
            pi(int_to_text(player->game_block.game_pitch_count));
        const TEXT_TOKEN tokens[] = {
            {"ip", ip.c_str()}, {"h", ha.c_str()}, {"bb", bb.c_str()}, {"k", k.c_str()}, {"pi", pi.c_str()}};
        text.append(fill(", %ip IP, %h HA, %bb BB, %k K, %pi pitches", tokens, 5).c_str());
    }
    text.append(" versus ");
    if (opponent)
        text.append(opponent->get_link_text(false, false));
    return text;
}

namespace {

// The state of one write_game_news run.
class POST_GAME_CREDITS {
public:
    // Works on the game in place and needs its scheduled_game, which write_game_news has checked.
    // Equal scores make side 1 the winner. The members are initialized in the order they are
    // declared, and type has to come before the two flags worked out from it.
    explicit POST_GAME_CREDITS(GAME& game)
        : game(game), scheduled(*game.scheduled_game), type(scheduled.game_type),
          season_counts(type == GAME_TYPE_REGULAR_SEASON || type == GAME_TYPE_PLAYOFF),
          regular(type == GAME_TYPE_REGULAR_SEASON), winner(scheduled.runs[0] <= scheduled.runs[1] ? 1 : 0)
    {
        const WORLD* world = current_database ? current_database->world : nullptr;
        // Sentences go out when the game is not auto-played, and also for auto-played games while
        // the world is running in real time.
        ticker = !game.auto_play || (world && world->rts_running);
        // A game without a league object falls back on the league id of its schedule entry, so
        // career totals can still be filtered.
        league_id = game.league ? game.league->league_id : scheduled.league_id;
        top_league_regular = regular && game.league && game.league->parent_league_id == 0;
    }

    void run();

private:
    // Null outside the regular season and the playoffs. Season counters go through this and the
    // pointer form of bump, which keeps exhibition and spring games out of the season.
    BASIC_PITCHING_STATS* season_line(PLAYER* player) const
    {
        return season_counts ? player->game_block.game_season_pitching_line : nullptr;
    }
    int pitcher_count(int side) const
    {
        // Held to the size of side_pitchers, because the count is used both as a loop bound and to
        // find the last pitcher.
        return std::clamp<int>(game.pitchers_used[side], 0, GAME_SIDE_PITCHERS);
    }
    void ticker_sentence(int side, const char* pattern, const TEXT_TOKEN* tokens, int count)
    {
        // The text is built only when it will be shown.
        if (ticker)
            game.add_ticker_event(side, fill(pattern, tokens, count).c_str());
    }
    TEAM* opponent_of(int side) const { return game.teams[1 - side]; }

    void credit_winner();
    void credit_loser();
    void test_milestone(PLAYER* player, MILESTONE_KIND kind, int side, int32_t total, int32_t game_count);
    void award_achievements(int side, HUMAN_MANAGER* manager);
    void settle_finishing_pitcher(int side);
    void close_pitchers(int side);
    void batting_feats(PLAYER* player, const BASIC_BATTING_STATS& line, int side);
    void feed_streaks(PLAYER* player, const BASIC_BATTING_STATS* batting, const BASIC_PITCHING_STATS* pitching,
                      int side);
    void closing_ticker();
    HUMAN_MANAGER* achieving_manager(int side) const;
    // His game score; his own credits, feats, milestones and streaks.
    double close_player(PLAYER* player, int side);

    GAME& game;
    SCHEDULED_GAME& scheduled;
    const int32_t type;
    const bool season_counts;  // the season lines take the pitcher counters
    const bool regular;
    const int winner;
    bool ticker = false;
    int32_t league_id = 0;
    // The league's season and career lists take wins and saves.
    bool top_league_regular = false;
};

// Settles the game in an order the later steps rely on. Wins and losses come first, then their ids
// go into the schedule, because the streaks read them there. For each side the save is settled
// before the holds, since a saver gets no hold, and the roster is walked last. The closing
// sentence comes at the end, when the season lines hold today's decisions.
void POST_GAME_CREDITS::run()
{
    game.save_pitcher = nullptr;
    scheduled.save_pitcher = 0;
    if (!game.winning_pitcher || !game.losing_pitcher) {
        // Only the missing decision is skipped: the rest of the game still
        // counts for its players.
        if (game.auto_play)
            silent_error_msg("No winning or losing pitcher!");
        else
            error_msgbox("No winning or losing pitcher!");
    }

    PLAYER* wp = game.winning_pitcher;
    const BASIC_PITCHING_STATS* wp_line = wp ? wp->game_block.game_pitching_line : nullptr;
    const bool wp_started = wp && pitcher_count(winner) > 0 && game.side_pitchers[winner][0] == wp;
    // A starter needs five full innings to win: with 4 and 2 outs the win passes to the second
    // pitcher of his side. If he pitched alone there is nobody to take it, and the winner becomes
    // null. Spring training games are exempt.
    if (wp_started && wp_line && wp_line->ip < FIVE_INNINGS && type != GAME_TYPE_SPRING_TRAINING)
        game.winning_pitcher = pitcher_count(winner) > 1 ? game.side_pitchers[winner][1] : nullptr;

    credit_winner();
    credit_loser();
    // The players' streaks read the decisions from the scheduled game.
    scheduled.winning_pitcher = game.winning_pitcher ? game.winning_pitcher->id : 0;
    scheduled.losing_pitcher = game.losing_pitcher ? game.losing_pitcher->id : 0;
    game.player_of_the_game = nullptr;

    double best_score = 0.0;
    for (int side = 0; side < 2; side++) {
        if (HUMAN_MANAGER* manager = achieving_manager(side))
            award_achievements(side, manager);
        settle_finishing_pitcher(side);
        // A second look after the save is settled, because save_pitcher is filled in there. The
        // achievement asks for a saver who faced three batters and struck out all three.
        if (HUMAN_MANAGER* manager = achieving_manager(side)) {
            PLAYER* saver = game.save_pitcher;
            const BASIC_PITCHING_STATS* line = saver ? saver->game_block.game_pitching_line : nullptr;
            // The winner test matters when side 0 has won: its saver is still set when side 1 is
            // handled, and the losing manager must not be rewarded for him.
            if (line && side == winner && line->bf == 3 && line->k == 3)
                manager->award_achievement(ACHIEVEMENT_STRUCK_OUT_THE_SIDE,
                                           make_pitching_line_text(saver, opponent_of(side)).c_str());
        }
        close_pitchers(side);
        TEAM* team = game.teams[side];
        for (int32_t i = 0; i < team->game_roster_list.count; i++) {
            PLAYER* player = static_cast<PLAYER*>(team->game_roster_list.get(i));
            if (!player)
                continue;
            const double score = close_player(player, side);
            // The first player is taken whatever his score, so a negative one can stand until it
            // is beaten. A tie keeps the earlier man, which favors side 0 and then roster order.
            if (!game.player_of_the_game || score > best_score) {
                game.player_of_the_game = player;
                best_score = score;
            }
        }
    }

    closing_ticker();
}

// Achievements are for a human team's manager in a regular-season or playoff game that was not
// auto-played. Null means nothing to award, and run tests for it both times.
HUMAN_MANAGER* POST_GAME_CREDITS::achieving_manager(int side) const
{
    const TEAM* team = game.teams[side];
    if (game.auto_play || !team->human_team || !current_database
        || (type != GAME_TYPE_REGULAR_SEASON && type != GAME_TYPE_PLAYOFF) || !opponent_of(side))
        return nullptr;
    return current_database->get_human_manager(team->human_id);
}

// Credits the win on the game and season lines, then looks for feats if he pitched alone. A null
// winner, or one without a pitching line, is passed over.
void POST_GAME_CREDITS::credit_winner()
{
    PLAYER* wp = game.winning_pitcher;
    BASIC_PITCHING_STATS* line = wp ? wp->game_block.game_pitching_line : nullptr;
    if (!line)
        return;
    BASIC_PITCHING_STATS* season = season_line(wp);
    bump(line->w);
    bump(season ? &season->w : nullptr);
    add_clamped(wp->morale_player_performance, MORALE_DECISION);
    if (top_league_regular)
        game.check_season_records(wp, RECORD_EVENT_WIN);
    // Comes after the season counter is raised, because the career total is summed from the season
    // lines. The count of 1 is this win.
    if (regular && !wp->is_ghost_player)
        test_milestone(wp, MILESTONE_WINS, winner,
                       career_pitching_total(*wp, league_id, &BASIC_PITCHING_STATS::w), 1);

    TEAM* team = game.teams[winner];
    TEAM* opponent = opponent_of(winner);
    // Complete games, shutouts and the feats below need a lone pitcher. A winner who had help can
    // still earn the article for 15 strikeouts.
    if (pitcher_count(winner) != 1) {
        if (line->k >= 15 && type != GAME_TYPE_EXHIBITION)
            send_strikeout_news(wp, team, opponent, &game);
        return;
    }
    bump(line->cg);
    bump(season ? &season->cg : nullptr);
    // Runs decide a shutout, earned or not.
    if (line->r == 0) {
        bump(line->sho);
        bump(season ? &season->sho : nullptr);
    }
    // The counters above are kept for these games and players too; the sentences and articles are
    // not.
    if (type == GAME_TYPE_EXHIBITION || type == GAME_TYPE_SPRING_TRAINING || wp->is_ghost_player)
        return;
    const KELM_STRING ha(int_to_text(line->ha)), k(int_to_text(line->k));
    const TEXT_TOKEN tokens[] = {{"n", wp->get_full_name(false).c_str()}, {"h", ha.c_str()}, {"k", k.c_str()}};
    switch (complete_game_feat(*line, scheduled.innings, scheduled.errors[winner])) {
    case FEAT_PERFECT_GAME:
        ticker_sentence(winner, "%n has pitched a PERFECT GAME.", tokens, 3);
        send_perfect_game_news(wp, team, opponent, &game);
        break;
    case FEAT_NO_HITTER:
        ticker_sentence(winner, "%n has pitched a NO-HITTER.", tokens, 3);
        send_no_hitter_news(wp, team, opponent, &game);
        break;
    case FEAT_SHUTOUT:
        ticker_sentence(winner, "%n has pitched a %h-hit shutout.", tokens, 3);
        // The ticker mentions each shutout that gets here, while the article is kept for six hits
        // or fewer.
        if (line->ha <= 6)
            send_shutout_news(wp, team, opponent, &game);
        break;
    case FEAT_STRIKEOUTS:
        ticker_sentence(winner, "%n strikes out %k hitters.", tokens, 3);
        send_strikeout_news(wp, team, opponent, &game);
        break;
    case FEAT_NONE:
        break;
    }
}

// Mirrors credit_winner without milestones or records: the loss, the drop in morale and, for a
// lone pitcher, the complete game.
void POST_GAME_CREDITS::credit_loser()
{
    PLAYER* lp = game.losing_pitcher;
    BASIC_PITCHING_STATS* line = lp ? lp->game_block.game_pitching_line : nullptr;
    if (!line)
        return;
    const int loser = 1 - winner;
    BASIC_PITCHING_STATS* season = season_line(lp);
    bump(line->l);
    bump(season ? &season->l : nullptr);
    add_clamped(lp->morale_player_performance, -MORALE_DECISION);
    if (pitcher_count(loser) != 1)
        return;
    bump(line->cg);
    bump(season ? &season->cg : nullptr);
    // A side can lose without giving up a hit, through walks and errors for instance, and a lone
    // loser still gets the no-hitter article.
    if (season_counts && line->ha == 0)
        send_no_hitter_news(lp, game.teams[loser], opponent_of(loser), &game);
}

// Compares the career total with the row for its kind and, when a milestone was passed, sends it
// to the places the row names. The number announced is the milestone itself, not the total: 301
// home runs after a two-homer game are announced as 300.
void POST_GAME_CREDITS::test_milestone(PLAYER* player, MILESTONE_KIND kind, int side, int32_t total,
                                       int32_t game_count)
{
    const MILESTONE& milestone = MILESTONES[kind];
    const int32_t number = career_milestone_reached(total, game_count, milestone.floor, milestone.step);
    if (number == 0)
        return;
    TEAM* team = game.teams[side];
    TEAM* opponent = opponent_of(side);
    // The name and number are made up only for a ticker that will show them.
    if (ticker) {
        const KELM_STRING name = milestone.short_name ? short_name(*player) : player->get_full_name(false);
        const KELM_STRING value(int_to_text(number));
        const TEXT_TOKEN tokens[] = {{"n", name.c_str()}, {"w", value.c_str()}};
        ticker_sentence(side, milestone.sentence, tokens, 2);
    }
    // The record stores the number in 16 bits, so a larger one is capped at 32767.
    if (game.league)
        game.league->record_career_milestone(player->id, milestone.record_kind, team ? team->team_id : 0,
                                             static_cast<int16_t>(game.league->season_year),
                                             static_cast<int16_t>(std::min<int32_t>(number, INT16_MAX)));
    if (milestone.news)
        send_career_milestone_news(milestone.record_kind, player, team, opponent, &game, number);
    if (milestone.storyline)
        trigger_player_story(milestone.storyline, game.league, player, team);
}

// Goes from team to player: big innings, then the final score, then each man's batting and
// pitching. The bands are independent, so one player can earn several in a game. The caller passes
// a manager that is not null.
void POST_GAME_CREDITS::award_achievements(int side, HUMAN_MANAGER* manager)
{
    const TEAM* opponent = opponent_of(side);
    const int32_t runs = scheduled.runs[side];
    const int32_t allowed = scheduled.runs[1 - side];
    KELM_STRING text;
    // An extra-long game is cut off here, so the line score below is indexed from 0 to 38 at most.
    const int32_t innings = std::clamp<int32_t>(scheduled.innings, 0, MAX_ACHIEVEMENT_INNING);
    for (int32_t inning = 1; inning <= innings; inning++) {
        const int32_t inning_runs = scheduled.line_score[side][inning - 1];
        // Six, ten and fifteen runs in an inning give ids 23, 24 and 25.
        if (const int32_t id = banded(inning_runs, 23, 6, 10, 15))
            manager->award_achievement(id, team_effort_text(inning_runs, opponent, inning, &text));
    }
    // A shutout has lower bounds and takes precedence over the plain win: 16-0 gives id 30, while
    // 16-2 falls through to the bands below and gives 26.
    int32_t id = allowed == 0 ? banded(runs, 29, 10, 15, 20) : 0;
    const char* ending = " runs scored in shutout vs. ";
    if (id == 0 && side == winner) {
        id = banded(runs, 26, 15, 20, 30);
        ending = " runs scored in win vs. ";
    }
    if (id) {
        text.set(int_to_text(runs));
        text.append(ending);
        text.append(opponent->get_link_text(false, false));
        text.append(".");
        manager->award_achievement(id, text.c_str());
    }

    const TEAM* team = game.teams[side];
    for (int32_t i = 0; i < team->game_roster_list.count; i++) {
        const PLAYER* player = static_cast<const PLAYER*>(team->game_roster_list.get(i));
        if (!player)
            continue;
        if (const BASIC_BATTING_STATS* line = player->game_block.game_batting_line) {
            // Hits include the extra-base hits, so singles are what is left: 4 hits with a double,
            // a triple and a homer leave one, which completes the cycle.
            const int32_t singles = line->h - line->d - line->t - line->hr;
            // Each call covers three ids in a row: 1 to 3 for hits, 4 to 6 for home runs, 7 to 9
            // for runs and 10 to 12 for RBI. Five hits with two homers give both 2 and 4.
            const int32_t ids[] = {banded(line->h, 1, 4, 5, 6), banded(line->hr, 4, 2, 3, 4),
                                   banded(line->r, 7, 4, 5, 6), banded(line->rbi, 10, 5, 8, 10),
                                   singles > 0 && line->d > 0 && line->t > 0 && line->hr > 0 ? ACHIEVEMENT_CYCLE : 0};
            for (const int32_t batting_id : ids)
                if (batting_id)
                    manager->award_achievement(batting_id, make_batting_line_text(player, opponent).c_str());
        }
        if (const BASIC_PITCHING_STATS* line = player->game_block.game_pitching_line) {
            if (const int32_t k_id = banded(line->k, 13, 10, 15, 18))
                manager->award_achievement(k_id, make_pitching_line_text(player, opponent).c_str());
            // complete_game_feat takes the whole game for granted, so it is asked only about the
            // one pitcher of a side that used no other.
            if (pitcher_count(side) == 1 && game.side_pitchers[side][0] == player) {
                const COMPLETE_GAME_FEAT feat = complete_game_feat(*line, scheduled.innings, scheduled.errors[side]);
                const int32_t cg_id = feat == FEAT_PERFECT_GAME ? ACHIEVEMENT_PERFECTION
                                      : feat == FEAT_NO_HITTER  ? ACHIEVEMENT_DOMINATION
                                      : feat == FEAT_SHUTOUT    ? ACHIEVEMENT_ZEROS
                                                                : 0;
                // A strikeout feat has no id here, as the band above has already covered his
                // strikeouts.
                if (cg_id)
                    manager->award_achievement(cg_id, make_pitching_line_text(player, opponent).c_str());
            }
        }
    }
}

// Gives the last pitcher his game finished and, on the winning side, decides the save. A side that
// used one pitcher leaves at once, because a complete game is neither.
void POST_GAME_CREDITS::settle_finishing_pitcher(int side)
{
    const int count = pitcher_count(side);
    if (count < 2)
        return;
    PLAYER* last = game.side_pitchers[side][count - 1];
    BASIC_PITCHING_STATS* line = last ? last->game_block.game_pitching_line : nullptr;
    if (!line)
        return;
    BASIC_PITCHING_STATS* season = season_line(last);
    bump(line->gf);
    bump(season ? &season->gf : nullptr);
    // The winning pitcher finishing his own win is no save opportunity.
    if (side != winner || last == game.winning_pitcher)
        return;
    // There are two ways to a save: he came in with the save situation flagged, or he pitched at
    // least three full innings to the end of the win.
    if (last->game_block.save_situation) {
        game.save_pitcher = last;
    } else if (line->ip > 2) {
        game.save_pitcher = last;
        // The long save may have had no opportunity counted when he came in. Adding one keeps
        // saves from exceeding opportunities.
        if (line->svo == 0) {
            bump(line->svo);
            bump(season ? &season->svo : nullptr);
        }
    }
    // run cleared save_pitcher beforehand, so it equals this man only if one of the branches above
    // chose him.
    if (game.save_pitcher != last)
        return;
    bump(line->s);
    bump(season ? &season->s : nullptr);
    if (top_league_regular)
        game.check_season_records(last, RECORD_EVENT_SAVE);
    // As with wins, the season's save is counted first so that the career total includes it.
    if (regular && !last->is_ghost_player)
        test_milestone(last, MILESTONE_SAVES, side, career_pitching_total(*last, league_id, &BASIC_PITCHING_STATS::s),
                       1);
    scheduled.save_pitcher = last->id;
}

// Closes the books on the pitchers a side used, in the order they appeared, with index 0 the
// starter. Needs the decisions and the save settled, because holds and the team totals depend on
// them.
void POST_GAME_CREDITS::close_pitchers(int side)
{
    TEAM* team = game.teams[side];
    for (int i = 0; i < pitcher_count(side); i++) {
        PLAYER* player = game.side_pitchers[side][i];
        if (!player)
            continue;
        PLAYER_GAME_BLOCK& block = player->game_block;
        BASIC_PITCHING_STATS* line = block.game_pitching_line;
        BASIC_PITCHING_STATS* season = season_line(player);
        if (line && line->bb >= 10)
            trigger_storyline_event(TRIGGER_PLAYER_ISSUES_OVER_5_WALKS_IN_GAME, current_database, game.league, player, DATA_OBJECT_PLAYER);
        // A quality start takes six full innings and at most three earned runs; 5 innings and 2
        // outs fall short.
        if (i == 0 && line && line->ip > 5 && line->er < 4) {
            bump(line->qs);
            bump(season ? &season->qs : nullptr);
        }
        // A starter works off a third of the batters he faced, a reliever all of them: 27 batters
        // take 9 off a starter, 6 take 6 off a reliever. A pitcher without a line gets a flat 5.
        lower_rust(player, line ? (i == 0 ? line->bf / 3 : line->bf) : 5);
        // A hold goes to a man who did not get the save and who threw a pitch or recorded an out,
        // so being announced is not enough.
        if (line && block.hold_situation && player != game.save_pitcher
            && (block.game_pitch_count > 0 || line->ip + line->ipf > 0)) {
            bump(line->hld);
            bump(season ? &season->hld : nullptr);
        }
        // The game line counted each pitch as it was thrown.
        if (season)
            add_clamped(season->pi, block.game_pitch_count);
        // Comes last in the loop, so the line handed to the team already carries the quality start
        // or hold just given, as well as the decisions.
        if (season_counts && line)
            (i == 0 ? team->season_stats.starting_pitching : team->season_stats.bullpen_pitching).add_game_stats(*line);
    }
}

// Runs once for each man on the roster, whether he played or not, and returns the mark that
// decides the player of the game. A man with neither a pitching nor a batting line scores 0.
double POST_GAME_CREDITS::close_player(PLAYER* player, int side)
{
    PLAYER_GAME_BLOCK& block = player->game_block;
    TEAM* team = game.teams[side];
    TEAM* opponent = opponent_of(side);
    // Career milestones and streaks are for regular-season games and real players.
    const bool counts = regular && !player->is_ghost_player;
    double score = 0.0;
    if (block.game_fielding_record && block.game_fielding_record->e >= 3)
        trigger_storyline_event(TRIGGER_PLAYER_COMMITS_MULTIPLE_ERRORS_IN_GAME, current_database, game.league, player, DATA_OBJECT_PLAYER);

    const BASIC_PITCHING_STATS* pitching = block.game_pitching_line;
    const BASIC_BATTING_STATS* batting = block.game_batting_line;
    if (pitching) {
        // Outs beyond the last full inning add nothing. A winner with 9 innings, 1 run, 5 hits and
        // 10 strikeouts gets 9 - 1.2 - 1.0 + 1.0 + 1.0 = 8.8.
        score = pitching->ip - 1.2 * pitching->r - 0.2 * pitching->ha + 0.1 * pitching->k
                + (player == game.winning_pitcher ? 1.0 : 0.0);
        if (pitching->k > 0 && counts) {
            test_milestone(player, MILESTONE_STRIKEOUTS, side, career_strikeouts(*player, league_id), pitching->k);
            if (pitching->k >= 15 && game.league)
                game.league->record_career_milestone(
                    player->id, ACCOMPLISHMENT_STRIKEOUT_GAME, team->team_id,
                    static_cast<int16_t>(game.league->season_year), pitching->ip, pitching->bb, pitching->k,
                    pitching->ipf, static_cast<int16_t>(opponent ? opponent->team_id : 0));
        }
    } else if (batting) {
        // Applies to men who did not pitch; a pitcher is marked on his pitching alone. Three hits,
        // 4 RBI, 2 runs and a homer give 3 + 4 + 1 + 0.7 = 8.7.
        score = batting->h + batting->rbi + 0.5 * batting->r + 0.7 * batting->hr;
    }
    // Tested apart from the score above, so a pitcher who batted also gets his rust lowered and
    // his batting feats noted.
    if (batting) {
        lower_rust(player, batting->pa);
        if (season_counts && !player->is_ghost_player)
            batting_feats(player, *batting, side);
    }
    if (counts && batting && batting->pa > 0) {
        const struct {
            MILESTONE_KIND kind;
            int32_t count;
        } tests[] = {{MILESTONE_HITS, batting->h},
                     {MILESTONE_HOME_RUNS, batting->hr},
                     {MILESTONE_RBI, batting->rbi},
                     {MILESTONE_RUNS, batting->r}};
        for (const auto& test : tests) {
            // Saves walking all his career lines for a counter this game did not change.
            if (test.count <= 0)
                continue;
            int32_t total = 0;
            switch (test.kind) {
            case MILESTONE_HITS: total = career_batting_total(*player, league_id, &BASIC_BATTING_STATS::h); break;
            case MILESTONE_HOME_RUNS:
                total = career_batting_total(*player, league_id, &BASIC_BATTING_STATS::hr);
                break;
            case MILESTONE_RBI: total = career_batting_total(*player, league_id, &BASIC_BATTING_STATS::rbi); break;
            default: total = career_batting_total(*player, league_id, &BASIC_BATTING_STATS::r); break;
            }
            test_milestone(player, test.kind, side, total, test.count);
        }
    }
    if (counts)
        feed_streaks(player, batting, pitching, side);
    return score;
}

// Writes up a big day at the plate as an article or a team news line. The home run tests ask for
// exact counts, so one of them applies at most; the cycle and the hit counts are judged separately
// and can add a second item.
void POST_GAME_CREDITS::batting_feats(PLAYER* player, const BASIC_BATTING_STATS& line, int side)
{
    TEAM* team = game.teams[side];
    TEAM* opponent = opponent_of(side);
    // Few games bring a sentence: the tokens (his link, the counts as text)
    // are made only for one that is written.
    auto sentence = [&](const char* pattern) { return BATTING_TOKENS(*player, line, opponent, 0).text(pattern); };
    if (line.hr == 4)
        send_home_run_game_news(player, team, opponent, &game);
    if (line.hr == 3)
        send_three_home_runs_news(player, team, opponent, &game);
    if (line.hr == 2)
        team->add_news_line(
            sentence("%n hits 2 home runs against the %ot, going %h-%ab with %bi RBI and %r runs scored.").c_str(),
            false);
    if (line.h - line.d - line.t - line.hr > 0 && line.d > 0 && line.t > 0 && line.hr > 0)
        send_cycle_news(player, team, opponent, &game);
    if (line.h >= 5)
        send_multi_hit_news(player, team, opponent, &game);
    if (line.h == 4)
        team->add_news_line(sentence("%n goes %h-%ab against the %ot, with %bi RBI and %r runs scored.").c_str(),
                            false);
    // Held back when four hits or two homers have already brought an item, so the same day is not
    // told twice. The last argument becomes true from eight RBI up.
    if (line.h < 4 && line.hr < 2 && line.rbi > 5)
        team->add_news_line(sentence("%n drives in %bi runs against the %ot, going %h-%ab with %hr HR.").c_str(),
                            line.rbi > 7);
}

// The streaks follow the player's own rules; around them the hitting
// streak's sentences, news and morale, from its length before and after.
void POST_GAME_CREDITS::feed_streaks(PLAYER* player, const BASIC_BATTING_STATS* batting,
                                     const BASIC_PITCHING_STATS* pitching, int side)
{
    TEAM* team = game.teams[side];
    TEAM* opponent = opponent_of(side);
    const bool batted = batting && batting->pa > 0;
    // Has to be read before feed_game_streaks, which may reset the streak that the news below is
    // about.
    const int32_t before = batted ? player->get_current_hitting_streak(player->league_id) : 0;
    // A hitless day ends a streak only with an at bat: a man who just walked has plate appearances
    // but no at bats, and no end is announced. Streaks shorter than 20 end without notice.
    if (batted && batting->h == 0 && batting->ab > 0 && before >= STREAK_NEWS_LENGTH) {
        const KELM_STRING length(int_to_text(before));
        const TEXT_TOKEN sentence[] = {{"n", player->get_full_name(false).c_str()}, {"w", length.c_str()}};
        ticker_sentence(side, "%n: Hitting streak ends at %w games.", sentence, 2);
        send_hitting_streak_end_news(player, team, opponent, &game);
        const BATTING_TOKENS tokens(*player, *batting, opponent, before);
        team->add_news_line(
            tokens.text("%n goes %h-%ab against the %ot, ending his hitting streak at %g games.").c_str(), false);
        player->add_history_line(
            tokens.text("Goes %h-%ab against the %ot, ending his hitting streak at %g games.").c_str(),
            HISTORY_GENERAL);
        if (game.league)
            game.league->record_career_milestone(player->id, ACCOMPLISHMENT_STREAK_ENDED, team->team_id,
                                                 static_cast<int16_t>(game.league->season_year),
                                                 static_cast<int16_t>(std::min<int32_t>(before, INT16_MAX)));
        add_clamped(player->morale_player_performance, -MORALE_STREAK);
    }
    // Runs for pitchers and for men who did not bat as well, so it has to stand before the early
    // return.
    player->feed_game_streaks(&scheduled, batting, pitching);
    if (!batted || batting->h <= 0)
        return;
    // Read again, because the length now includes today's hit.
    const int32_t after = player->get_current_hitting_streak(player->league_id);
    if (after < STREAK_NEWS_LENGTH)
        return;
    const KELM_STRING length(int_to_text(after));
    const TEXT_TOKEN sentence[] = {{"n", player->get_full_name(false).c_str()}, {"w", length.c_str()}};
    ticker_sentence(side, "%n extends hitting streak to %w games.", sentence, 2);
    // Articles come at 20, 25 and 30 and then for each game from 31 on. The team's news line and
    // the morale gain below keep to multiples of five, while the ticker reports each game from 20.
    if (after % 5 == 0 || after > 30)
        send_hitting_streak_news(player, team, opponent, &game);
    if (after % 5 == 0) {
        const BATTING_TOKENS tokens(*player, *batting, opponent, after);
        team->add_news_line(
            tokens.text("%n goes %h-%ab against the %ot, extending his hitting streak to %g games!").c_str(), false);
        add_clamped(player->morale_player_performance, MORALE_STREAK);
    }
}

// Names both pitchers with their records, so it is left out when either decision is missing, as
// when a short starter had nobody to pass his win to.
void POST_GAME_CREDITS::closing_ticker()
{
    PLAYER* wp = game.winning_pitcher;
    PLAYER* lp = game.losing_pitcher;
    if (!ticker || !wp || !lp)
        return;
    const int32_t split = type == GAME_TYPE_PLAYOFF ? 21 : 1;
    auto record = [&](PLAYER* player) {
        const TEAM* team = current_database ? current_database->get_team(player->team_id) : nullptr;
        // Recalculates his totals for his own team's league, or for this game's league if he has
        // no team, and the lines below read the result from pitching_totals. In season games
        // today's decision is already in the season lines.
        player->calc_pitching_stats(team ? team->league_id : league_id, 0, 0, split, -1);
        KELM_STRING text(int_to_text(player->pitching_totals.w));
        text.append("-");
        text.append_int(player->pitching_totals.l);
        return text;
    };
    const KELM_STRING wp_record = record(wp), lp_record = record(lp);
    const TEXT_TOKEN tokens[] = {{"w", wp->get_full_name(false).c_str()},
                                 {"rw", wp_record.c_str()},
                                 {"l", lp->get_full_name(false).c_str()},
                                 {"rl", lp_record.c_str()}};
    ticker_sentence(winner, "Game over. WP: %w (%rw), LP: %l (%rl)", tokens, 4);
}

}  // namespace

// Entry point for a finished game. The schedule entry and both teams are tested here because
// POST_GAME_CREDITS uses them without asking again. Calling it twice for one game would credit the
// decisions twice, as the counters are raised in place.
void GAME::write_game_news()
{
    if (!scheduled_game || !teams[0] || !teams[1])
        return;
    POST_GAME_CREDITS(*this).run();
    // The lines are complete only once the decisions are credited.
    add_season_totals();
}
