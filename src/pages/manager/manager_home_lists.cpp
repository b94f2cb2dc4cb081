// The status paragraphs of the manager's home that name players: the
// waiver wire and the trading block seen for his needs, his shortlist, his
// affiliates' candidates for a move, his own notes, the announced
// retirements and the players near the right to veto a trade.

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/promotion_advice.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_texts.h"
#include "platform/calendar_date.h"
#include "platform/label_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/ptrarray.h"

namespace {

// Builds the manager's home status paragraphs that name players, together with his private notes.
// Two entry points, add_market_paragraphs and add_notes_and_roster_paragraphs, append
// HOME_ROW_STATUS rows to the caller's vector, so the order of their calls is the order of the
// text. Helpers gather PLAYER pointers out of the database, the league or the manager's shortlist,
// and list_paragraph then sorts, cuts and words them. The pointers are borrowed throughout, and a
// group without players adds no row.
constexpr std::size_t LIST_MOST = 5;
constexpr int32_t YOUNG_UP_TO = 25;
constexpr double SHORTLIST_GOOD = 5.0;
constexpr double SHORTLIST_BAD = -5.0;
constexpr double PROMOTION_GOOD = 10.0;
constexpr double DEMOTION_BAD = -10.0;

// A player's place on a list: his position, a pitcher's role.
int32_t place_of(const PLAYER& player)
{
    // The role replaces the position only for position 1 with a role set: position 1 and role 12
    // give 12, position 1 and role 0 stay 1, and position 6 gives 6 whatever the role.
    return player.position == 1 && player.role != 0 ? int32_t(player.role) : int32_t(player.position);
}

bool in_organization(const PLAYER& player, const TEAM& team)
{
    // The second test catches a player whose own team is an affiliate but whose organization is
    // this club.
    return player.team_id == team.team_id || player.organization_id == team.team_id;
}

// The players of the page's lists come out in the list panels' order.
void sort_for_list(std::vector<PLAYER*>* players)
{
    PTRARRAY list;
    for (PLAYER* player : *players)
        list.add(player);
    // The comparator reads its direction through this pointer, so the variable has to live until
    // the sort returns.
    int32_t lowest_first = 1;
    list.sort(&compare_players_by_position, &lowest_first);
    players->clear();
    for (int32_t i = 0; i < list.count; ++i)
        players->push_back(static_cast<PLAYER*>(list.get(i)));
    // The list only borrowed the players, which the vector still points to, so it is emptied and
    // nothing is deleted.
    list.remove_all();
}

// A player worth the manager's look: his club needs one like him, or he is
// young and more talented than the league's usual at his place. The need
// is the same for every player of a place, and grading the roster is the
// costly part: it is asked once per place.
class LOOK {
public:
    // Holds references only: team and league must outlive the LOOK. The answers are never
    // refreshed, so a LOOK serves one pass over the players and a later pass needs a new one.
    LOOK(TEAM& team, const LEAGUE& league) : team(team), league(league)
    {
        std::fill(std::begin(needed), std::end(needed), int8_t(-1));  // not asked yet
    }
    bool worth_it(const PLAYER& player)
    {
        // The place indexes both the needed array and the league's reference values, so one range
        // check guards both. A player outside the range is never worth a look.
        const int32_t place = place_of(player);
        if (place < 0 || place >= LEAGUE_POSITION_CLASSES)
            return false;
        // The first player seen at a place gets the question asked, and his answer, 1 or 0, stands
        // for later players of that place.
        if (needed[place] < 0)
            needed[place] = team.player_fills_need(&player, 1, 0) ? 1 : 0;
        // Without a need, both youth and talent must hold. Age 25 still counts and 26 does not; a
        // talent equal to the reference is not enough, it has to be above it.
        return needed[place] == 1 ||
               (player.age <= YOUNG_UP_TO && player.values.talent_value > league.position_potential_ref[place]);
    }

private:
    TEAM& team;
    const LEAGUE& league;
    int8_t needed[LEAGUE_POSITION_CLASSES];
};

// Takes the vector by value, so sorting leaves the caller's order alone. The sort comes before the
// cut: of seven players with a limit of five, the first five in list order are named, whichever
// order they were found in.
std::string list_paragraph(const char* heading, std::vector<PLAYER*> players, bool with_team, std::size_t most,
                           const char* after_each = nullptr)
{
    sort_for_list(&players);
    std::string text = heading;
    for (std::size_t i = 0; i < players.size() && i < most; ++i) {
        if (i > 0)
            text += ", ";
        text += home_player_entry(*players[i], with_team);
        // The suffix goes through the token replacement once per player: with 12 days left, " ( in
        // %n days)" becomes " ( in 12 days)".
        if (after_each)
            text += replace_home_tokens(after_each,
                                        {{"%n", std::to_string(players[i]->days_to_ten_and_five_rights())}});
    }
    return text + ".";
}

// The empty check belongs here because list_paragraph would still return the heading and a full
// stop for an empty list.
void add_list(std::vector<HOME_ROW>& rows, const char* heading, const std::vector<PLAYER*>& players, bool with_team,
              std::size_t most = LIST_MOST)
{
    if (!players.empty())
        rows.push_back({HOME_ROW_STATUS, list_paragraph(heading, players, with_team, most)});
}

std::vector<PLAYER*> waiver_candidates(TEAM& team, const LEAGUE& league)
{
    std::vector<PLAYER*> kept;
    LOOK look(team, league);
    PTRARRAY on_waivers;
    league.get_players_on_waivers(&on_waivers);
    for (int32_t i = 0; i < on_waivers.count; ++i) {
        auto* player = static_cast<PLAYER*>(on_waivers.get(i));
        // The organization test comes first, so his own players never cause the roster to be
        // graded.
        if (player && !in_organization(*player, team) && look.worth_it(*player))
            kept.push_back(player);
    }
    on_waivers.remove_all();
    return kept;
}

// Looks one step up only: a league whose parent is this one counts, a league two steps below does
// not. An id the database does not know gives false.
bool in_league_or_below(const DATABASE& database, int32_t league_id, const LEAGUE& league)
{
    if (league_id == league.league_id)
        return true;
    const LEAGUE* own = database.get_league(league_id);
    return own && own->parent_league_id == league.league_id;
}

std::vector<PLAYER*> trading_block_candidates(const DATABASE& database, TEAM& team, const LEAGUE& league)
{
    std::vector<PLAYER*> kept;
    LOOK look(team, league);
    for (int32_t i = 0; i < database.players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database.players.get(i));
        // The cheap flags are tested first and worth_it last, since that call may grade the
        // roster. League id 0 is turned away before it reaches the league lookup.
        if (!player || player->retired || player->deleted || player->trade_status != ON_TRADING_BLOCK ||
            player->league_id == 0 || in_organization(*player, team) ||
            !in_league_or_below(database, player->league_id, league) || !look.worth_it(*player))
            continue;
        kept.push_back(player);
    }
    return kept;
}

void add_shortlist(std::vector<HOME_ROW>& rows, HUMAN_MANAGER& manager, const LEAGUE& league)
{
    std::vector<PLAYER*> good, bad;
    for (int32_t i = 0; i < manager.player_shortlist.count; ++i) {
        auto* player = static_cast<PLAYER*>(manager.player_shortlist.get(i));
        if (!player)
            continue;
        const double performance = player->calc_season_performance(league.season_year, 0);
        // Both limits are inclusive: 5.0 is good and -5.0 is bad, while a player between them, say
        // at 3.0, is named in neither paragraph.
        if (performance >= SHORTLIST_GOOD)
            good.push_back(player);
        else if (performance <= SHORTLIST_BAD)
            bad.push_back(player);
    }
    add_list(rows, "Shortlisted players performing well:\n", good, false);
    add_list(rows, "Shortlisted players struggling:\n", bad, false);
}

bool is_affiliate(const TEAM& team, int32_t team_id)
{
    // An empty slot holds 0, so without the test on team_id a player with no team would match it
    // and pass as an affiliate's.
    for (int32_t slot = 0; slot < TEAM_AFFILIATE_SLOTS; ++slot)
        if (team_id != 0 && team.affiliates[slot] == team_id)
            return true;
    return false;
}

void add_affiliates(std::vector<HOME_ROW>& rows, const DATABASE& database, const TEAM& team, const LEAGUE& league)
{
    bool any = false;
    // A club with no affiliates leaves here, before the pass over every player in the database.
    for (int32_t slot = 0; slot < TEAM_AFFILIATE_SLOTS; ++slot)
        any = any || team.affiliates[slot] != 0;
    if (!any)
        return;
    std::vector<PLAYER*> up, down;
    for (int32_t i = 0; i < database.players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database.players.get(i));
        if (!player || player->retired || player->deleted || !is_affiliate(team, player->team_id))
            continue;
        // Advice is asked first so that the season's performance is worked out only for players
        // with a move advised.
        const int32_t advice = get_promotion_advice(player);
        if (advice == PROMOTION_ADVICE_NONE)
            continue;
        const double performance = player->calc_season_performance(league.season_year, 0);
        // Advice and performance must agree: a player advised for promotion at 10.0 is listed, one
        // at 9.0 is not, and one advised for demotion needs -10.0 or lower.
        if (advice == PROMOTION_ADVICE_PROMOTE && performance >= PROMOTION_GOOD)
            up.push_back(player);
        else if (advice == PROMOTION_ADVICE_DEMOTE && performance <= DEMOTION_BAD)
            down.push_back(player);
    }
    // The team is shown because these players are spread over several affiliates.
    add_list(rows, "Minor league players who probably deserve to be promoted:\n", up, true);
    add_list(rows, "Minor league players who probably need to be demoted:\n", down, true);
}

}  // namespace

std::string home_player_entry(const PLAYER& player, bool with_team)
{
    const int32_t place = place_of(player);
    // Place 1 is left only for a pitcher without a role, who is written as plain "P".
    std::string text = place == 1 ? "P" : position_text(place);
    text += " ";
    text += player.get_link_tag(true).c_str();
    // The team stays null when it is not wanted, when no database is loaded or when the id finds
    // none; the entry then ends after the player's link.
    const TEAM* team = with_team && current_database ? current_database->get_team(player.team_id) : nullptr;
    if (team)
        text += std::string(" (") + team->name.c_str() + ", " + league_level_text(team->level, false) + ")";
    return text;
}

void add_market_paragraphs(std::vector<HOME_ROW>& rows, HUMAN_MANAGER& manager, TEAM* team, const LEAGUE& league)
{
    DATABASE* database = current_database;
    if (!database)
        return;
    // The waiver wire and the trading block are only for a club without a parent team, and only
    // while the league's rules use them.
    if (team && team->parent_team_id == 0 && league.rules_waiver_period_length != 0) {
        const std::vector<PLAYER*> waivers = waiver_candidates(*team, league);
        // The limit passed is the list's own size, so waiver players are all named, unlike the
        // other lists, which stop at five.
        if (!waivers.empty())
            rows.push_back({HOME_ROW_STATUS,
                            list_paragraph(replace_home_tokens("There are the following interesting players on the "
                                                               "<waiver wire:page#%ps> :\n",
                                                               {{"%ps", std::to_string(HOME_LINK_WAIVER_WIRE)}})
                                               .c_str(),
                                           waivers, false, waivers.size())});
    }
    if (team && team->parent_team_id == 0 && league.rules_trading) {
        // The heading is kept in a named string because add_list receives only a pointer to its
        // characters.
        const std::string heading = replace_home_tokens(
            "There are the following interesting players on the <trading block:page#%ps> :\n",
            {{"%ps", std::to_string(HOME_LINK_TRADING_BLOCK)}});
        add_list(rows, heading.c_str(), trading_block_candidates(*database, *team, league), false);
    }
    // The shortlist belongs to the manager, so it is shown even when he has no team.
    if (manager.player_shortlist.count > 0)
        add_shortlist(rows, manager, league);
    if (team)
        add_affiliates(rows, *database, *team, league);
}

void add_notes_and_roster_paragraphs(std::vector<HOME_ROW>& rows, HUMAN_MANAGER& manager, TEAM* team,
                                     const LEAGUE& league)
{
    // His own notes, the newest first.
    for (int32_t i = manager.notes.count - 1; i >= 0; --i) {
        const auto* note = static_cast<const MANAGER_NOTE*>(manager.notes.get(i));
        // Notes of any other recipient kind are skipped here.
        if (!note || note->recipient_kind() != NOTE_PRIVATE)
            continue;
        std::string text = std::string(get_date_text(note->date, 8)) + " " + note->text.c_str() + "\n\n" +
                           note->second_text.c_str();
        if (note->repeat)
            text += "\n(recurring reminder, every " + std::to_string(note->interval) + " days)";
        rows.push_back({HOME_ROW_STATUS, text});
    }
    // The notes are already added at this point, so a manager without a team still gets them; only
    // the roster paragraphs need a club.
    DATABASE* database = current_database;
    if (!team || !database)
        return;
    const bool veto_in_use = league.rules_trading && league.veteran_trade_veto;
    std::vector<PLAYER*> retiring, near_veto;
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        if (!player || player->retired || player->deleted || !player->is_active || !in_organization(*player, *team))
            continue;
        // The two tests are independent: a player who is retiring and close to the veto right
        // appears in both paragraphs.
        if (player->retirement_announced)
            retiring.push_back(player);
        // Players who already hold the right are left out, as the paragraph announces only those
        // about to reach it.
        if (veto_in_use && !player->has_ten_and_five_rights() && player->will_reach_ten_and_five_rights())
            near_veto.push_back(player);
    }
    add_list(rows, "The following players have announced their retirement after the season ends:\n", retiring, true);
    // Calls list_paragraph directly because add_list has no way to pass the text that follows each
    // name.
    if (!near_veto.empty())
        rows.push_back({HOME_ROW_STATUS,
                        list_paragraph("The following player(s) will reach 10/5 status (right to veto any trade) "
                                       "soon:\n",
                                       near_veto, false, LIST_MOST, " ( in %n days)")});
}
