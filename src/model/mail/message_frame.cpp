/*
 * Gathers the steps that letters and news items share, from finding a recipient to filing the
 * finished text. The three recipient rules build on one another: the wider two first ask
 * team_manager_id and go further only when it gives 0. A message made by new_message belongs to
 * its caller until post_message hands it on or frees it. The two phrases first recalculate the
 * player's totals, then use those totals to choose a text category or a blank. They read the
 * global current_database, as do the recipient rules, and their wording comes from the global
 * text_engine.
 */
#include "model/mail/message_frame.h"

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/mail/news.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

int32_t team_manager_id(const TEAM* team)
{
    const HUMAN_MANAGER* manager = team_human_manager(current_database, team);
    return manager ? manager->id : 0;
}

int32_t team_manager_or_current_id(const TEAM* team)
{
    const int32_t id = team_manager_id(team);
    // A stored manager wins at once; the manager playing now is considered only for a team that
    // stores none.
    if (id != 0 || team == nullptr || current_database == nullptr)
        return id;
    const HUMAN_MANAGER* current = current_database->active_human_manager;
    // The match goes by the manager's own team_id, so it succeeds even when the team holds no
    // reference to him. A deleted manager counts as nobody.
    return current && !current->deleted && current->team_id == team->team_id ? current->id : 0;
}

int32_t team_manager_or_organization_id(const TEAM* team)
{
    const int32_t id = team_manager_id(team);
    // A parent_team_id of 0 or less means there is no parent to ask.
    if (id != 0 || team == nullptr || team->parent_team_id <= 0 || current_database == nullptr)
        return id;
    // One step up and by the plain rule: neither the parent's own parent nor the manager playing
    // now is considered.
    return team_manager_id(current_database->get_team(team->parent_team_id));
}

MAIL_MESSAGE* new_message(int32_t importance, int32_t message_type, int32_t sender_type, int32_t sender_id,
                          int32_t recipient_id)
{
    // Importance is the one field set here; the other values go through unchanged. The caller
    // holds the message until it is passed to post_message.
    MAIL_MESSAGE* message = new_personal_message(message_type, sender_type, sender_id, recipient_id);
    message->importance = importance;
    return message;
}

int32_t post_message(MAIL_MESSAGE* message, const std::string& subject, const std::string& body,
                     bool response_needed)
{
    // Both texts are in place before the message is filed, so the store receives it complete.
    message->set_subject(subject.c_str());
    message->set_body(body.c_str());
    if (current_database)
        return current_database->add_mail_message(message, response_needed ? 1 : 0);
    // With no store to take the message over it is freed here, so a caller must not touch the
    // pointer after this call in either case.
    delete message;
    return 0;
}

void replace_token(std::string* text, const char* token, const std::string& value)
{
    // The match is plain text, without regard to where a token ends: "%n" is also found at the
    // start of "%name". Longer tokens therefore have to be filled before shorter ones that begin
    // them. A missing token leaves the text unchanged.
    const size_t at = text->find(token);
    if (at != std::string::npos)
        text->replace(at, std::char_traits<char>::length(token), value);
}

const char* position_abbreviation(const PLAYER& player)
{
    // The role matters only at position 1. A pitcher with role 0 falls through to the position
    // text "P", while role 12 gives "MR".
    if (player.position == 1 && player.role >= 11 && player.role <= 13)
        return position_text(player.role);
    return player.position >= 1 && player.position <= 10 ? position_text(player.position) : "-";
}

LEAGUE* phrase_league(const TEAM* team)
{
    if (team == nullptr || current_database == nullptr)
        return nullptr;
    // One step up at most. A parent id that finds no league falls back to the team's own league,
    // and the result is null when that is not found either.
    LEAGUE* league = current_database->get_league(team->league_id);
    if (league && league->parent_league_id > 0)
        if (LEAGUE* parent = current_database->get_league(league->parent_league_id))
            return parent;
    return league;
}

std::string category_text(int32_t category, void* object1, int32_t kind1, void* object2, int32_t kind2,
                          void* object3, int32_t kind3, void* object4, int32_t kind4, void* object5, int32_t kind5)
{
    // The engine's characters are copied into the returned string, so the result does not depend
    // on the engine's own string.
    if (text_engine == nullptr)
        return std::string();
    return text_engine
        ->get_category_text(category, object1, kind1, object2, kind2, object3, kind3, object4, kind4, object5, kind5)
        .c_str();
}

std::string player_career_phrase(PLAYER* player, LEAGUE* league)
{
    DATABASE* database = current_database;
    if (player == nullptr || database == nullptr)
        return "";
    if (league == nullptr && player->league_id > 0)
        league = database->get_league(player->league_id);
    if (league == nullptr || player->team_id <= 0 || database->get_team(player->team_id) == nullptr)
        return "";
    // Category 124 stays for everyone not at position 1; pitchers take 126 for role 11, 125 for
    // role 13 and 127 for any other role.
    int32_t category = 124;
    if (player->position == 1) {
        // This fills pitching_totals, which the next line reads, so it has to come first. Whatever
        // totals the player held before are replaced.
        player->calc_career_pitching_stats(league->league_id, SPLIT_REGULAR_SEASON, 0, 0);
        if (player->pitching_totals.ip < 50)
            return "";
        category = player->role == 11 ? 126 : player->role == 13 ? 125 : 127;
    } else {
        player->calc_career_batting_stats(league->league_id, SPLIT_REGULAR_SEASON, 0, 0, 0);
        if (player->batting_totals.g < 100)
            return "";
    }
    return category_text(category, league, OBJECT_KIND_LEAGUE, player, OBJECT_KIND_PERSON);
}

std::string player_season_phrase(LEAGUE* league, PLAYER* player, bool fallback)
{
    DATABASE* database = current_database;
    if (player == nullptr || database == nullptr)
        return "";
    if (league == nullptr && player->league_id > 0)
        league = database->get_league(player->league_id);
    // The order of the checks decides between the two blanks: a missing league gives "" before the
    // missing team can give " ".
    if (league == nullptr)
        return "";
    TEAM* team = player->team_id > 0 ? database->get_team(player->team_id) : nullptr;
    if (team == nullptr)
        return " ";
    // Sub-league ids index the league's list from 0, so 0 is valid. An id outside the list gives
    // null, which is passed on to the text engine.
    SUB_LEAGUE* sub_league = team->sub_league_id >= 0 && team->sub_league_id < league->sub_leagues.count
                                 ? static_cast<SUB_LEAGUE*>(league->sub_leagues.get(team->sub_league_id))
                                 : nullptr;
    const bool pitcher = player->role >= 11 && player->role <= 13;
    int32_t games = 0;
    if (pitcher) {
        player->calc_pitching_stats(league->league_id, 0, 0, SPLIT_REGULAR_SEASON, -1);
        games = player->pitching_totals.g;
    } else {
        player->calc_batting_stats(league->league_id, 0, 0, SPLIT_REGULAR_SEASON, -1);
        games = player->batting_totals.g;
    }
    // The off-season leads to the career phrase whatever the number of games. That phrase has
    // limits of its own, so this can still end in "": 4 games with the fallback and 60 in the
    // career give nothing.
    if ((games < 5 && fallback) || league->league_state == LEAGUE_STATE_OFFSEASON)
        return player_career_phrase(player, league);
    // Reached with fewer than 5 games only when the fallback is off and the season is running.
    if (games < 5)
        return " ";
    const int32_t category = !pitcher ? 92 : player->role == 11 ? 93 : player->role == 13 ? 95 : 94;
    return category_text(category, league, OBJECT_KIND_LEAGUE, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM,
                         sub_league, OBJECT_KIND_SUB_LEAGUE);
}

std::string full_name(const PERSON* person)
{
    // The characters are copied within this statement, so the returned string stands on its own.
    return person ? person->get_full_name(false).c_str() : "";
}

std::string link_mark(const PERSON* person, bool long_name)
{
    return person ? person->get_link_tag(long_name).c_str() : "";
}

std::string team_name(const TEAM* team, bool with_nickname)
{
    // A null name is turned into "" because a std::string must not be built from a null pointer.
    // The link and money texts below follow the same rule.
    const char* name = team ? team->get_team_name(with_nickname) : nullptr;
    return name ? name : "";
}

std::string team_mark(const TEAM* team, bool with_nickname)
{
    const char* mark = team ? team->get_link_text(with_nickname, false) : nullptr;
    return mark ? mark : "";
}

std::string money_text(int32_t amount)
{
    const char* text = DATABASE::format_money(current_database, amount);
    return text ? text : "";
}
