// The news of a career milestone reached and of a league record broken in a
// game.

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/mail/game_feat_news.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"
#include "platform/text_tokens.h"

namespace {

// One row per kind of career milestone. kind is matched against the caller's argument, pitching
// picks which totals are refilled, and subject and body are text categories.
struct MILESTONE_NEWS {
    int32_t kind;
    bool pitching;
    int32_t subject;
    int32_t body;
    // A template: %n becomes the player's link and %m the ordinal of the number reached, so 500
    // with kind 11 reads "launches his 500th career home run!".
    const char* news_line;
};

// A kind without a row here sends nothing. The kinds are distinct, so the search, which runs to
// the end, finds at most one row.
const MILESTONE_NEWS MILESTONES[] = {
    {10, false, 428, 429, "%n gets his %m career hit!"},
    {11, false, 433, 432, "%n launches his %m career home run!"},
    {14, true, 431, 430, "%n records his %m career win!"},
    {16, true, 675, 674, "%n notches his %m career save!"},
};

// The value each record shows is read from the display line the caller
// filled; the batting records carry the plays text of the game.
struct RECORD_NEWS {
    int32_t code;
    int32_t subject;
    int32_t body;
    // Picks the figure out of the player's totals as they stand; nothing is calculated here.
    int32_t (*value)(const PLAYER& player);
    bool plays;
};

int32_t hits(const PLAYER& p) { return p.batting_totals.h; }
int32_t home_runs(const PLAYER& p) { return p.batting_totals.hr; }
int32_t wins(const PLAYER& p) { return p.pitching_totals.w; }
int32_t strikeouts(const PLAYER& p) { return p.pitching_totals.k; }

// Two codes share each reader: 0 and 11 hits, 3 and 14 home runs, 8 and 19 wins, 9 and 20
// strikeouts. Their text categories differ.
const RECORD_NEWS RECORDS[] = {
    {0, 741, 740, hits, true},      {3, 743, 742, home_runs, true},  {8, 745, 744, wins, false},
    {9, 747, 746, strikeouts, false}, {11, 733, 732, hits, true},    {14, 735, 734, home_runs, true},
    {19, 739, 738, wins, false},    {20, 737, 736, strikeouts, false},
};

}  // namespace

// Sends the message and adds a line to the team's own news. As a side effect the player's batting
// or pitching totals are overwritten. opponent may be null; player and team may not.
void send_career_milestone_news(int32_t kind, PLAYER* player, TEAM* team, TEAM* opponent, GAME* game,
                                int32_t number)
{
    // The observer is told before the checks below, so it also hears of calls that send nothing,
    // such as one with an unknown kind.
    if (game_feat_news_observer && player)
        game_feat_news_observer("send_career_milestone_news", player, kind, number);
    const MILESTONE_NEWS* milestone = nullptr;
    for (const MILESTONE_NEWS& m : MILESTONES)
        if (m.kind == kind)
            milestone = &m;
    DATABASE* database = current_database;
    if (milestone == nullptr || database == nullptr || player == nullptr || team == nullptr)
        return;
    LEAGUE* league = database->get_league(team->league_id);
    MAIL_MESSAGE* message = new_message(NEWS_IMPORTANCE, MAIL_TYPE_ACCOMPLISHMENT, SENDER_NEWS, team->team_id, 0);
    message->hype = 3;
    KELM_STRING number_text(int_to_text(number));
    // The totals are refilled from this game's line before the texts are made, so a text that
    // reads them from the player finds the game's figures and not an older span's. Without a game
    // line they stay cleared, and the previous contents are not put back.
    if (milestone->pitching) {
        PITCHING_STATS& totals = player->totals.write_pitching();
        totals.clear();
        if (player->game_block.game_pitching_line)
            totals.add_game_stats(*player->game_block.game_pitching_line);
    } else {
        BATTING_STATS& totals = player->totals.write_batting();
        totals.clear();
        if (player->game_block.game_batting_line)
            totals.add_game_stats(*player->game_block.game_batting_line);
    }
    // Each object is followed by its kind, and the order is player, team, opponent, number, game.
    // The body below passes the same list, so both texts count their objects alike.
    const std::string subject = category_text(milestone->subject, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM,
                                              opponent, OBJECT_KIND_TEAM, &number_text, OBJECT_KIND_TEXT, game,
                                              OBJECT_KIND_GAME);
    std::string body = category_text(milestone->body, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM, opponent,
                                     OBJECT_KIND_TEAM, &number_text, OBJECT_KIND_TEXT, game, OBJECT_KIND_GAME);

    KELM_STRING line;
    const TEXT_TOKEN tokens[] = {{"n", player->get_html_link()}, {"m", ordinal_text(number)}};
    // The last argument is the number of tokens and must follow the size of the array above.
    fill_text_tokens(&line, milestone->news_line, tokens, 2);
    team->add_news_line(line.c_str(), true);

    body += "(nl)(nl)";
    const std::string phrase = player_career_phrase(player, league);
    if (!phrase.empty())
        body += phrase;
    message->add_player_id(player->id);
    message->add_team_id(team->team_id);
    if (opponent)
        message->add_team_id(opponent->team_id);
    if (league)
        message->add_league_id(league->league_id);
    // Posted last, once the player, team and league links are attached.
    post_message(message, subject, body);
}

// Takes the figure from totals the caller has already filled and leaves them alone, unlike the
// milestone news. The team and league come from the player himself.
void send_record_broken_news(PLAYER* player, GAME* game, int32_t code, int32_t previous_holder_id)
{
    if (game_feat_news_observer && player)
        game_feat_news_observer("send_record_broken_news", player, code, previous_holder_id);
    const RECORD_NEWS* record = nullptr;
    for (const RECORD_NEWS& r : RECORDS)
        if (r.code == code)
            record = &r;
    DATABASE* database = current_database;
    // A code outside the table has no texts: nothing is sent rather than an
    // empty item.
    if (record == nullptr || database == nullptr || player == nullptr)
        return;
    // A player without a team leaves both team and league null: the message is then created with
    // team id 0 and gets no team or league link.
    TEAM* team = player->team_id > 0 ? database->get_team(player->team_id) : nullptr;
    LEAGUE* league = team ? database->get_league(team->league_id) : nullptr;
    // An id of 0 or less means there is no previous holder to name; the texts then receive null in
    // his place.
    PLAYER* previous = previous_holder_id > 0 ? database->get_player(previous_holder_id) : nullptr;
    MAIL_MESSAGE* message =
        new_message(NEWS_IMPORTANCE, MAIL_TYPE_GENERAL, SENDER_NEWS, team ? team->team_id : 0, 0);
    message->hype = 3;
    KELM_STRING value(int_to_text(record->value(*player)));
    // The previous holder stands second here, ahead of the team, so these categories number their
    // objects differently from the milestone ones.
    const std::string subject = category_text(record->subject, player, OBJECT_KIND_PERSON, previous,
                                              OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM, &value, OBJECT_KIND_TEXT,
                                              game, OBJECT_KIND_GAME);
    std::string body = category_text(record->body, player, OBJECT_KIND_PERSON, previous, OBJECT_KIND_PERSON, team,
                                     OBJECT_KIND_TEAM, &value, OBJECT_KIND_TEXT, game, OBJECT_KIND_GAME);
    // True for the hits and home run rows, false for wins and strikeouts.
    if (record->plays)
        body += "(nl)(nl)" + get_game_plays_text(player);
    message->add_player_id(player->id);
    if (team)
        message->add_team_id(team->team_id);
    if (league)
        message->add_league_id(league->league_id);
    body += "(nl)(nl)";
    const std::string phrase = player_season_phrase(league, player, false);
    if (!phrase.empty())
        body += phrase;
    post_message(message, subject, body);
}
