// Refilling a league's free-agent pools with newly made players: ordinary
// free agents in the offseason, established players from abroad after the
// contract renewals, and international amateurs when the signing period
// opens.

#include "model/league/league_free_agent_creation.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/creation/player_creation.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/staff_letters.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/staff/scouted_ratings.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"
#include "platform/progress_dialog.h"

namespace {

// Limits only the list in the letter, not the number of amateurs created.
constexpr int32_t AMATEUR_LIST_LENGTH = 10;
// The limit is inclusive: a player of 19 keeps his amateur eligibility and one of 20 loses it.
constexpr int32_t LAST_AMATEUR_AGE = 19;
constexpr int32_t ROOKIE_PROTECTION_YEARS = 4;
// Exclusive end: a season of 2009 still falls under the farm club rule, 2010 does not.
constexpr int16_t GHOSTLESS_HISTORY_END = 2010;

// Creation arguments of the kinds of ordinary free agents.
FREE_AGENT_REQUEST ordinary_request()
{
    FREE_AGENT_REQUEST request;
    request.kind = 1;
    return request;
}

FREE_AGENT_REQUEST feeder_request()
{
    FREE_AGENT_REQUEST request;
    request.kind = 1;
    // An even chance between a fixed tier and a rolled one. The call uses up one random draw,
    // which ordinary_request does not.
    request.quality_tier = rand_1_to_n(2) != 1 ? 1 : 0;
    return request;
}

// The kind stays at its default of 0, unlike in the two requests above.
FREE_AGENT_REQUEST veteran_request(int32_t age_band, int32_t talent)
{
    FREE_AGENT_REQUEST request;
    request.age_band = age_band;
    request.talent = talent;
    return request;
}

// Least version: player creation takes only a position and a level so far;
// the kind, age band, talent and quality tier reach it once it takes them.
// The request's kind, age band, talent option and quality tier are the
// creation routine's player type, age band, development stage and quality.
PLAYER* create_pool_player(const LEAGUE& league, const FREE_AGENT_REQUEST& request)
{
    // The const_cast is there because the creation routine wants a changeable league while the
    // callers here hold a const one. The result can be null, and every caller skips such a player.
    return create_random_player(0, current_database, const_cast<LEAGUE*>(&league), request.kind, request.age_band,
                                request.talent, request.quality_tier, false, false);
}

// The fields every new free agent gets before he joins the database, then
// the agency's report on him.
void add_free_agent(PLAYER* player)
{
    // The status is cleared before the free-agent mark is set, so the mark is the last word. The
    // report is looked up by id and therefore comes after the player has joined the database.
    player->clear_roster_status();
    player->free_agent = 1;
    player->draft_eligible = 0;
    current_database->add_player(player);
    SCOUTING_REPORT::make_general_report(player->id);
}

void mark_international(PLAYER* player, const LEAGUE& league)
{
    player->draft_league_id = league.league_id;
    player->hidden = 0;
    player->years_protected_from_rule_5 = ROOKIE_PROTECTION_YEARS;
}

KELM_STRING nation_name(int32_t nation_id)
{
    // Without a database or a world the name is empty, so the texts built from it still work.
    WORLD* world = current_database ? current_database->world : nullptr;
    return world ? KELM_STRING(world->get_nation_name(nation_id).c_str()) : KELM_STRING("");
}

// "%l" becomes the league's name and "%n" the nation's, each once.
void add_entry_history(PLAYER* player, const char* pattern, const LEAGUE& league)
{
    std::string text = pattern;
    const std::string nation = nation_name(player->nation_id).c_str();
    size_t at = text.find("%l");
    if (at != std::string::npos)
        text.replace(at, 2, league.name.c_str());
    // The search goes on behind the inserted league name, so a "%n" inside that name is left
    // alone. In "Entered the %l" the mark is at 12; a name of five letters moves the start to 17.
    // Without a "%l" the search starts at 0.
    at = text.find("%n", at == std::string::npos ? 0 : at + std::string(league.name.c_str()).size());
    if (at != std::string::npos)
        text.replace(at, 2, nation);
    player->add_history_line(text.c_str(), HISTORY_GENERAL);
}

// Builds one line such as "LHP", the player's link, "out of" and his nation. The line break at the
// end lets the callers append player after player to one text.
void append_list_line(KELM_STRING* list, const char* position, PLAYER* player)
{
    list->append(position);
    list->append(" ");
    list->append(player->get_link_tag(true).c_str());
    list->append(" out of ");
    list->append(nation_name(player->nation_id).c_str());
    list->append("\n");
}

void join_feeder_team(PLAYER* player, TEAM* team)
{
    // If the signing fails, neither the team's transactions nor the player's history may claim
    // that he joined.
    if (!team->sign_player(player))
        return;
    KELM_STRING line(free_agent_position_text(*player));
    line.append(" ");
    line.append(player->get_html_link());
    line.append(" joins the team.");
    team->add_transaction_line(line.c_str(), true, true);
    KELM_STRING history("Joined the ");
    history.append(team->get_html_link(true));
    history.append(".");
    player->add_history_line(history.c_str(), HISTORY_GENERAL);
}

}  // namespace

// A league with feeding_league_id set makes feeder players only. Otherwise half are ordinary; the
// other half are feeder players if the league feeds into another. If it does not, a quarter more
// are ordinary and the last quarter splits evenly between the two veteran requests, an eighth
// each.
FREE_AGENT_REQUEST roll_free_agent_request(const LEAGUE& league)
{
    if (league.feeding_league_id)
        return feeder_request();
    if (rand_coin_flip())
        return ordinary_request();
    const bool feeds = league.feeding_into_league_id != 0;
    // This coin is tossed even when the league feeds another and both sides lead to the same
    // request. Dropping it would shift the random draws that follow.
    if (rand_coin_flip())
        return feeds ? feeder_request() : ordinary_request();
    if (feeds)
        return feeder_request();
    return rand_coin_flip() ? veteran_request(3, 2) : veteran_request(4, 3);
}

int32_t free_agents_per_team(const LEAGUE& league)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    int32_t children = 0;
    for (int32_t i = 0; world && i < world->leagues.count; ++i) {
        auto* other = static_cast<const LEAGUE*>(world->leagues.get(i));
        // Deleted leagues stay in the list and must not count as children.
        if (other && !other->deleted && other->parent_league_id == league.league_id)
            ++children;
    }
    // No child league gives 2 per team, one gives 10 and three give 20. The historical rule below
    // replaces this number whatever the children.
    int32_t per_team = children == 0 ? 2 : 5 * (1 + children);
    const LEAGUE* parent = world && league.parent_league_id ? world->get_league(league.parent_league_id) : nullptr;
    // Farm clubs of a real season without made-up players need enough men
    // of their own.
    if (parent && parent->historical_league && parent->historical_year < GHOSTLESS_HISTORY_END
        && !parent->allow_ghost_players)
        per_team = 6;
    return per_team;
}

// With a base of 30 the choices 1 to 4 give 15, 30, 60 and 120 before the draw. Halving cuts, so a
// base of 7 becomes 3.
int32_t international_free_agent_count(int32_t base, uint8_t amount)
{
    int32_t count = base;
    switch (amount) {
    case 1: count /= 2; break;
    case 2: break;
    case 3: count *= 2; break;
    case 4: count *= 4; break;
    default: return 0;  // none, or a setting outside the five choices
    }
    // Small counts are left as they are and use no draw. The smallest count that varies is 4,
    // which ends between 2 and 6, so the result never becomes negative.
    if (count > 3)
        count += rand_1_to_n(5) - 3;
    return count;
}

const char* free_agent_position_text(const PLAYER& player)
{
    // Position 1 is the pitcher. His role is looked up in the same text table as the positions of
    // the others.
    return position_text(player.position == 1 ? player.role : player.position);
}

KELM_STRING amateur_position_text(const PLAYER& player)
{
    if (player.position != 1)
        return KELM_STRING(free_agent_position_text(player));
    KELM_STRING text(throws_text(player.throws, false));
    text.append("HP");
    return text;
}

// Makes per_team players in each of as many passes as the league has teams, so 30 teams without
// child leagues get 60 players at most. A player who could not be created is not replaced.
void LEAGUE::create_free_agents()
{
    if (deleted || !current_database)
        return;
    const int32_t per_team = free_agents_per_team(*this);
    PTRARRAY teams;
    get_teams(&teams, true);
    const int32_t passes = count_teams(-1);
    open_progress_bar_dialog("Please wait...", "Creating Free Agents", passes, false);
    int32_t next_team = 0;
    for (int32_t pass = 0; pass < passes; ++pass) {
        for (int32_t i = 0; i < per_team; ++i) {
            PLAYER* player = create_pool_player(*this, roll_free_agent_request(*this));
            if (!player)
                continue;
            add_free_agent(player);
            // A feeder's players belong to its clubs at once, dealt out in
            // turn.
            if (feeding_league_id && teams.count > 0) {
                join_feeder_team(player, static_cast<TEAM*>(teams.get(next_team)));
                // The turn carries over from pass to pass, so seven players among three clubs go
                // out 3, 2, 2. It moves on only after a player was created, but also when his
                // signing failed.
                next_team = (next_team + 1) % teams.count;
            }
        }
        step_progress_bar();
    }
    close_progress_bar_dialog();
    // Holes are filled only after the whole deal, when each club has received its share.
    if (feeding_league_id)
        for (int32_t i = 0; i < teams.count; ++i)
            static_cast<TEAM*>(teams.get(i))->fill_roster_holes(0);
}

void LEAGUE::create_international_free_agents()
{
    // Child leagues make no players from abroad of their own, and an amount of 0 switches the
    // whole step off before any draw or dialog.
    if (deleted || parent_league_id || intl_established_fa_amount == 0 || !current_database)
        return;
    // Dividing by 3.0 keeps the fraction for the rounding: 20 teams give 7, where whole-number
    // division would give 6.
    const int32_t count = international_free_agent_count(round_to_int(count_teams(-1) / 3.0), intl_established_fa_amount);
    open_progress_bar_dialog("Please wait...", "Creating International Free Agents", count, false);
    PTRARRAY created;
    KELM_STRING list;
    for (int32_t i = 0; i < count; ++i) {
        FREE_AGENT_REQUEST request;
        request.kind = 3;
        // One player in four gets the fixed age band 3 with talent 2; for the others the age band
        // is rolled and the talent is 3.
        if (rand_1_to_n(4) == 1) {
            request.age_band = 3;
            request.talent = 2;
        } else {
            request.talent = 3;
        }
        PLAYER* player = create_pool_player(*this, request);
        if (!player)
            continue;
        add_free_agent(player);
        mark_international(player, *this);
        created.add(player);
        // The history names the player's nation, so it is written once he exists and has been
        // marked for this league.
        add_entry_history(player, "Entered the %l as a free agent from %n.", *this);
        append_list_line(&list, free_agent_position_text(*player), player);
        step_progress_bar();
    }
    close_progress_bar_dialog();
    // All new players are scouted in one batch, before the letters go out.
    if (current_database->world)
        current_database->world->scout_players(created);
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        // Only human teams get the letter, and each gets the same list.
        if (team->human_team)
            compose_international_free_agents(team, list.c_str());
    }
}

void LEAGUE::create_international_amateur_free_agents()
{
    if (deleted || parent_league_id || intl_amateur_fa_amount == 0 || !current_database)
        return;
    const int32_t count = international_free_agent_count(count_teams(-1), intl_amateur_fa_amount);
    open_progress_bar_dialog("Please wait...", "Creating International Free Agents", count, false);
    // Last period's amateurs who are too old to sign as amateurs now.
    PTRARRAY pool;
    // The pool is read before this period's players are made, so the age check touches earlier
    // amateurs only.
    get_international_free_agents(&pool);
    for (int32_t i = 0; i < pool.count; ++i) {
        auto* player = static_cast<PLAYER*>(pool.get(i));
        if (player->age > LAST_AMATEUR_AGE)
            player->intl_amateur_eligible = 0;
    }
    std::vector<PLAYER*> created;
    PTRARRAY scouted;
    for (int32_t i = 0; i < count; ++i) {
        FREE_AGENT_REQUEST request;
        request.kind = 2;
        PLAYER* player = create_pool_player(*this, request);
        if (!player)
            continue;
        add_free_agent(player);
        mark_international(player, *this);
        // The signing pools list international amateurs by this mark.
        player->international_free_agent = 1;
        player->intl_amateur_eligible = 1;
        player->intl_amateur_year = static_cast<int16_t>(season_year);
        // The same players are kept twice: the vector is what the sort works on, the other list is
        // what the scouting call takes.
        created.push_back(player);
        scouted.add(player);
        add_entry_history(player, "Entered the %l as an international amateur free agent from %n.", *this);
        step_progress_bar();
    }
    close_progress_bar_dialog();
    if (current_database->world)
        current_database->world->scout_players(scouted);
    for (PLAYER* player : created) {
        // The order matters: the scouting above comes first, then its ratings are loaded, the
        // values are calculated from them, and only then is the sort value read. The sort below
        // depends on this value being set for each player.
        load_scouted_ratings(player->id, -1);
        player->calc_values();
        player->sort_value = player->get_rating_20_80(league_id, false);
    }
    sort_amateurs_for_listing(&created);
    KELM_STRING list;
    // Ten at most, or fewer if fewer were made. The type is spelled out because the two arguments
    // differ in type.
    const size_t listed = std::min<size_t>(created.size(), AMATEUR_LIST_LENGTH);
    for (size_t i = 0; i < listed; ++i) {
        PLAYER* player = created[i];
        load_scouted_ratings(player->id, -1);
        append_list_line(&list, amateur_position_text(*player).c_str(), player);
    }
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        // Every team passes through here; the human check covers only the letter, so computer
        // teams get their complex managed and their spending reset as well.
        team->manage_international_complex(true);
        if (team->human_team)
            compose_international_signing_period(team, list.c_str());
        // The spending is copied before it is cleared; the other way round last period's figure
        // would always be 0.
        team->intl_signing_spent_last = team->intl_signing_spent;
        team->intl_signing_spent = 0;
    }
}

// Expects sort_value to be set already and changes the caller's list in place. Two players with
// equal value and name are ordered by id, so of 12 and 40 the 40 comes first.
void sort_amateurs_for_listing(std::vector<PLAYER*>* players)
{
    // Equal potentials go by the player comparator's further keys (the
    // names, then the higher id), so the best ten are always the same ten.
    std::sort(players->begin(), players->end(), [](const PLAYER* a, const PLAYER* b) {
        if (a->sort_value != b->sort_value)
            return a->sort_value > b->sort_value;
        const int by_name = compare_persons_by_name(a, b, 0);
        return by_name != 0 ? by_name < 0 : a->id > b->id;
    });
}

// Clears the compensation class of free agents tied to this league or to one of its direct
// children.
void LEAGUE::clear_free_agent_compensation()
{
    WORLD* world = current_database ? current_database->world : nullptr;
    // This league, or a league whose parent is this one; a grandchild's
    // players keep their class.
    auto belongs = [&](int32_t id) {
        if (id == league_id)
            return true;
        // Ids of 0 or below are not looked up. Without a world only the direct match above can
        // succeed.
        const LEAGUE* other = world && id > 0 ? world->get_league(id) : nullptr;
        if (!other)
            return false;
        if (other == this)
            return true;
        // Looks up one level only. If league 4 has this league as parent and league 9 has league
        // 4, then 4 belongs and 9 does not.
        return other->parent_league_id > 0 && world->get_league(other->parent_league_id) == this;
    };
    PTRARRAY pool;
    get_free_agents(&pool);
    for (int32_t i = 0; i < pool.count; ++i) {
        auto* player = static_cast<PLAYER*>(pool.get(i));
        // Either link is enough: the league he last played in or the one he is assigned to now.
        if (belongs(player->last_league_id) || belongs(player->league_id))
            player->fa_compensation_class = 0;
    }
}
