// Moves between the levels of an organisation: their texts, promotions and
// the players leaving the international complex.

#include "model/transactions/level_moves.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/team/affiliate_order.h"
#include "model/team/roster_slots.h"
#include "model/team/team.h"
#include "platform/growing_text.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

namespace {

constexpr int32_t MORALE_LEVEL_PROMOTION = 23;
// Sent down: from the top club the larger blow, between affiliates the
// smaller one that grows with his age.
constexpr int32_t MORALE_DOWN_FROM_TOP = 24;
constexpr int32_t MORALE_DOWN_A_LEVEL = 22;
// Three options used in earlier years and none this year: he is out of
// options and goes down outright.
constexpr int16_t OPTIONS_ALLOWED = 3;

TEAM* find_team(int32_t team_id)
{
    return team_id > 0 && current_database ? current_database->get_team(team_id) : nullptr;
}

// "<level name> <team link>" of a team, as the news lines and as the mail
// lines write it. The two are made only of the team's id, level and name,
// and the moves of a day's roster runs write the same few teams again and
// again, building the links being most of a move line's cost: they are kept
// for each team with what they were made of, and made again when any of it
// differs.
struct PLACE_TEXTS {
    int32_t team_id = 0;
    int32_t level = 0;
    std::string name;
    std::string link;
    std::string link_text;
    bool made = false;
};

const PLACE_TEXTS& place_texts(const TEAM& team)
{
    // By team id. A deque, so the texts of one team stay where they are
    // while the table grows for another: a move line holds the places of
    // up to three while it asks for more. An id beyond the table is kept in
    // a map, whose entries stay where they are as well.
    constexpr int32_t KEPT_TEAMS = 4096;
    static std::deque<PLACE_TEXTS> kept;
    static std::unordered_map<int32_t, PLACE_TEXTS> beyond;
    const bool in_table = team.team_id >= 0 && team.team_id < KEPT_TEAMS;
    if (in_table && kept.size() <= size_t(team.team_id))
        kept.resize(size_t(team.team_id) + 1);
    PLACE_TEXTS& texts = in_table ? kept[size_t(team.team_id)] : beyond[team.team_id];
    const char* name = team.name.c_str();
    if (texts.made && texts.team_id == team.team_id && texts.level == team.level && texts.name == name)
        return texts;
    texts.team_id = team.team_id;
    texts.level = team.level;
    texts.name = name;
    const std::string level = league_level_text(team.level, true);
    texts.link = level + " " + team.get_html_link(false);
    texts.link_text = level + " " + team.get_link_text(false, false);
    texts.made = true;
    return texts;
}

const std::string& level_and_link(const TEAM& team)
{
    return place_texts(team).link;
}

// A player's link and his digest tag, as the move lines write them. Both are
// made only of his id, his kind of person and his two name records' texts,
// and most moves of a season are of players moved before: they are kept for
// each player with what they were made of, and made again when any of it
// differs. A player missing a name record is not kept: the missing name
// reads as the empty text of a record, while his link and tag then leave out
// his name altogether, so his texts are made afresh every time.
struct PLAYER_TEXTS {
    uint8_t person_type = 0;
    std::string first_name;
    std::string last_name;
    std::string link;
    std::string tag;
    bool made = false;
};

// Null for a player the table does not keep.
const PLAYER_TEXTS* player_texts(const PLAYER& player)
{
    // By player id, so the id is the place; an id beyond the table is not
    // kept. A deque, so the texts of one player stay where they are while
    // the table grows.
    constexpr int32_t KEPT_PLAYERS = 1 << 18;
    static std::deque<PLAYER_TEXTS> kept;
    if (!player.first_name || !player.last_name || player.id < 0 || player.id >= KEPT_PLAYERS)
        return nullptr;
    if (kept.size() <= size_t(player.id))
        kept.resize(size_t(player.id) + 1);
    PLAYER_TEXTS& texts = kept[size_t(player.id)];
    const char* first = player.get_first_name().c_str();
    const char* last = player.get_last_name().c_str();
    if (texts.made && texts.person_type == player.person_type && texts.first_name == first &&
        texts.last_name == last)
        return &texts;
    texts.person_type = player.person_type;
    texts.first_name = first;
    texts.last_name = last;
    texts.link = player.get_html_link();
    texts.tag = player.get_link_tag(true).c_str();
    texts.made = true;
    return &texts;
}

}  // namespace

const std::string& player_move_link(const PLAYER& player)
{
    static std::string made;
    if (const PLAYER_TEXTS* kept = player_texts(player))
        return kept->link;
    return made = player.get_html_link();
}

const std::string& player_move_tag(const PLAYER& player)
{
    static std::string made;
    if (const PLAYER_TEXTS* kept = player_texts(player))
        return kept->tag;
    return made = player.get_link_tag(true).c_str();
}

namespace {

// "<verb><position> <player link>" in front of every move line.
std::string lead(const char* verb, const PLAYER& player)
{
    return std::string(verb) + player_position_text(player) + " " + player.get_html_link();
}

std::string received_line(const PLAYER& player, const TEAM& from)
{
    return lead("Received ", player) + " from " + level_and_link(from) + ".";
}

const char* down_verb(const TEAM& from, const PLAYER& player)
{
    if (from.parent_team_id != 0)
        return "Demoted ";
    if (player.designated_for_assignment)
        return "Assigned ";
    const LEAGUE* league = current_database ? current_database->get_league(from.league_id) : nullptr;
    if (league && league->rules_minor_league_options &&
        !(player.options_used >= OPTIONS_ALLOWED && !player.option_used_this_year))
        return "Optioned ";
    return "Demoted ";
}

void clear_id(int32_t (&slots)[TEAM_ROSTER_SLOTS], int32_t id)
{
    std::replace(std::begin(slots), std::end(slots), id, 0);
}

}  // namespace

void write_level_move_texts(int32_t to_team_id, PLAYER* player, int32_t from_team_id)
{
    TEAM* to = find_team(to_team_id);
    TEAM* from = find_team(from_team_id);
    if (!player || !to || !from)
        return;
    TEAM* organization =
        from->parent_team_id > 0 && from->parent_team_id == to->parent_team_id ? find_team(from->parent_team_id)
                                                                                 : nullptr;
    // The pieces the lines share are made once a move, the player's link and
    // tag served from those kept for him: the links and labels are most of
    // its cost, and writing a line changes neither the player nor the two
    // teams. Copied: they come from rings that later calls reuse.
    // Every line but the digests goes on with "<position> <player link>"
    // after its verb, and the digests with "<position> <player tag>": each
    // is put together once a move and copied in after the verb. Each line is
    // put together in one buffer kept between moves, so a move allocates
    // nothing once the buffers have grown.
    static std::string made_link, made_tag, after_verb, after_digest_verb, line;
    // The position comes from a ring that later calls reuse: both copies
    // are made at once.
    after_verb = player_position_text(*player);
    after_verb += ' ';
    after_digest_verb = after_verb;
    const PLAYER_TEXTS* kept = player_texts(*player);
    const std::string& player_link = kept ? kept->link : (made_link = player->get_html_link());
    after_verb += player_link;
    // Both places of each team, looked up once: nothing the lines do renames
    // a team or moves its level.
    const PLACE_TEXTS& from_texts = place_texts(*from);
    const PLACE_TEXTS& to_texts = place_texts(*to);
    const std::string& from_place = from_texts.link;
    const std::string& to_place = to_texts.link;
    auto lead_with = [&](std::string_view verb, const std::string& rest) -> std::string& {
        line.assign(verb);
        line += rest;
        return line;
    };
    auto lead = [&](std::string_view verb) -> std::string& { return lead_with(verb, after_verb); };
    auto write = [](TEAM* team, const std::string& text) { team->add_transaction_line(text.c_str(), true, true); };
    auto received = [&]() -> std::string& {
        lead("Received ") += " from ";
        line += from_place;
        line += '.';
        return line;
    };
    auto moved_to = [&](std::string_view verb) -> std::string& {
        lead(verb) += " to ";
        line += to_place;
        line += '.';
        return line;
    };
    std::string_view org_verb;
    if (from->level < to->level) {
        write(from, moved_to(down_verb(*from, *player)));
        write(to, received());
        org_verb = "Demoted ";
    } else if (from->level > to->level) {
        write(from, moved_to("Promoted "));
        if (to->parent_team_id != 0) {
            write(to, received());
        } else {
            const TEAM* current = find_team(player->team_id);
            const char* verb = player->was_on_secondary ? "Recalled " : "Purchased the contract of ";
            lead(verb) += " from ";
            line += current && current != from ? level_and_link(*current) : from_place;
            line += '.';
            write(to, line);
        }
        org_verb = "Promoted ";
    } else {
        write(from, moved_to("Sent "));
        write(to, received());
        org_verb = "Sent ";
    }

    const std::string& tag = kept ? kept->tag : (made_tag = player->get_link_tag(true).c_str());
    after_digest_verb += tag;
    auto digest = [&](std::string_view verb, std::string_view word, const PLACE_TEXTS& other) -> const std::string& {
        lead_with(verb, after_digest_verb) += word;
        line += other.link_text;
        line += '.';
        return line;
    };
    // The digests grow until a mail reads and empties them.
    const std::string& received_digest = digest("Received ", " from ", from_texts);
    append_growing_line(to->players_received, received_digest.c_str(), received_digest.size());
    const std::string& lost_digest = digest("Lost ", " to ", to_texts);
    append_growing_line(from->players_lost, lost_digest.c_str(), lost_digest.size());

    if (organization) {
        const bool moves_itself = organization == from || organization == to;
        lead(org_verb) += " from ";
        line += from_place;
        line += " to ";
        line += to_place;
        line += '.';
        organization->add_transaction_line(line.c_str(), false, moves_itself);
    }
}

TEAM* TEAM::get_lowest_affiliate() const
{
    TEAM* teams[TEAM_AFFILIATE_SLOTS];
    const int count = sorted_affiliates(*this, teams);
    return count > 0 ? teams[count - 1] : nullptr;
}

bool TEAM::promote_player(PLAYER* player, int32_t target_team_id)
{
    if (!player)
        return false;
    if (target_team_id == team_id)
        return place_on_active_roster(player);
    TEAM* his_team = find_team(player->team_id);
    TEAM* target = find_team(target_team_id);
    if (!his_team || !target)
        return false;
    // The move first: a club without room keeps him, and no line tells of a
    // move that did not happen.
    his_team->remove_player_from_roster_lists(true, player, true);
    if (!target->add_player_to_active_roster(player)) {
        his_team->add_player_to_active_roster(player);
        return false;
    }
    his_team->add_transaction_line((lead("Promoted ", *player) + " to " + level_and_link(*target) + ".").c_str(),
                                   true, true);
    target->add_transaction_line(received_line(*player, *his_team).c_str(), true, true);
    if (his_team->level != target->level)
        player->add_morale_event(MORALE_LEVEL_PROMOTION);
    return true;
}

bool demote_player_to_team(PLAYER* player, int32_t target_team_id)
{
    if (!player)
        return false;
    TEAM* his_team = find_team(player->team_id);
    TEAM* target = find_team(target_team_id);
    if (!his_team || !target)
        return false;
    if (player->is_on_dl)
        his_team->activate_from_disabled_list(player, true);
    if (his_team == target)
        return target->place_on_active_roster(player);
    // Without room on the target's roster list he stays, and no line tells
    // of a move that did not happen.
    if (!roster_list_has_room(target, ROSTER_ALL, player->id))
        return false;
    // The lines first: their verb reads the designation the move clears.
    const bool designated = player->designated_for_assignment != 0;
    write_level_move_texts(target->team_id, player, his_team->team_id);
    his_team->remove_player_from_roster_lists(true, player, false);
    if (!target->add_player_to_active_roster(player))
        his_team->add_player_to_active_roster(player);
    // A designated player had his blow when he was designated.
    if (his_team->level < target->level && !designated)
        player->add_morale_event(his_team->parent_team_id == 0 ? MORALE_DOWN_FROM_TOP : MORALE_DOWN_A_LEVEL);
    else if (his_team->level > target->level)
        player->add_morale_event(MORALE_LEVEL_PROMOTION);
    return true;
}

bool TEAM::promote_from_international_complex(PLAYER* player, TEAM* target)
{
    if (!player || player->id <= 0 || !is_in_international_complex(player->id))
        return false;
    if (has_affiliates()) {
        if (!target)
            target = get_lowest_affiliate();
        if (!target || !target->add_player_to_active_roster(player))
            return false;
        clear_id(rosters.edit(ROSTER_INTERNATIONAL), player->id);
        add_transaction_line((lead("Promoted international complex member ", *player) + " to " +
                              level_and_link(*target) + ".")
                                 .c_str(),
                             false, true);
        target->add_transaction_line((lead("Received ", *player) + " from the international complex.").c_str(), true,
                                     true);
        return true;
    }
    if (put_in_roster_list(this, ROSTER_ALL, player->id) < 0)
        return false;
    clear_id(rosters.edit(ROSTER_INTERNATIONAL), player->id);
    add_transaction_line(
        (lead("Promoted international complex member ", *player) + " to the reserve roster.").c_str(), true, true);
    return true;
}
