// The trading block: a rebuilding computer club offers the players it will
// not be able to keep; and the small pickers the computer's trade proposals
// use to choose whom to ask for or to offer from a team's working list.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/contracts/ai_trade_context.h"
#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/game_random.h"
#include "platform/ptrarray.h"

namespace {

constexpr uint8_t TRADE_AVAILABLE = 0;
constexpr uint8_t TRADE_UNTOUCHABLE = 1;
constexpr uint8_t TRADE_ON_BLOCK = 2;
constexpr int32_t STARTER_GRADE = 3;
constexpr int32_t SMALL_MARKET = 4;
constexpr int32_t SALARY_TIER_STAR = 6;
constexpr int32_t DEPTH_AGE = 25;
constexpr int32_t PROSPECT_AGE = 25;
constexpr int32_t PITCHER_NOT_STARTER_PENALTY = 10;
constexpr int32_t LAST_BAND = PROSPECT_BANDS;

LEAGUE* league_of(const TEAM& team)
{
    return current_database ? current_database->get_league(team.league_id) : nullptr;
}

// "<text before %n><link><text after>".
std::string with_link(const char* text, const PLAYER& player)
{
    std::string line = text;
    const size_t at = line.find("%n");
    if (at != std::string::npos)
        line.replace(at, 2, player.get_html_link());
    return line;
}

int32_t starter_grade_of(const PLAYER& p, int32_t league_id, bool potential, TRADE_TALK_GRADES* kept)
{
    return kept ? kept->starter_grade(&p, league_id, potential) : p.rate_as_starting_pitcher(league_id, potential);
}

// The player matches the position code of the pickers: 2..9 a fielding
// position, 10 any non-pitcher, 11 a pitcher graded a starter, 12 and 13 a
// pitcher who is not; any other code his position, or a pitcher's role.
bool matches_code(const PLAYER& p, int32_t code, int32_t league_id, TRADE_TALK_GRADES* kept)
{
    switch (code) {
    case 10:
        return p.position != 1;
    case 11:
        return p.position == 1 && starter_grade_of(p, league_id, false, kept) >= STARTER_GRADE;
    case 12:
    case 13:
        return p.position == 1 && starter_grade_of(p, league_id, false, kept) < STARTER_GRADE;
    default:
        if (code >= 2 && code <= 9)
            return p.position == code;
        return p.position == 1 ? p.role == code : p.position == code;
    }
}

// The pickers' order of the working list: overall value, highest first;
// ties the higher id first. As one number, so that the sort compares
// numbers and reads no player: both halves shifted to unsigned, the
// larger number first. Ids are unique, so the order is total: any sort
// of the same players gives the same list.
uint64_t overall_key(const void* item)
{
    const auto* p = static_cast<const PLAYER*>(item);
    if (!p)
        return 0;
    return uint64_t(uint16_t(p->values.overall_value) ^ 0x8000u) << 32 | (uint32_t(p->id) ^ 0x80000000u);
}

// The working list in that order; the caller sees the new order. The trade
// talks ask one list many times between its rebuilds, so a list already in
// order is left as it stands.
void sort_by_overall(PTRARRAY& list)
{
    static std::vector<std::pair<uint64_t, void*>> keyed;
    keyed.resize(size_t(std::max(list.count, 0)));
    bool in_order = true;
    for (int32_t i = 0; i < list.count; ++i) {
        keyed[size_t(i)] = {overall_key(list.data[i]), list.data[i]};
        in_order = in_order && (i == 0 || keyed[size_t(i - 1)].first >= keyed[size_t(i)].first);
    }
    if (in_order)
        return;
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int32_t i = 0; i < list.count; ++i)
        list.data[i] = keyed[size_t(i)].second;
}

// The n-th (from 1) player of the sorted working list who matches the code
// and is old enough; none when fewer match. in_order: the caller knows the
// list stands in that order.
PLAYER* nth_at_position(TEAM& team, int32_t code, int32_t n, int32_t min_age, TRADE_TALK_GRADES* kept, bool in_order)
{
    if (!in_order)
        sort_by_overall(team.player_list);
    int32_t found = 0;
    for (int32_t i = 0; i < team.player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(team.player_list.get(i));
        if (!p || p->age < min_age || !matches_code(*p, code, team.league_id, kept))
            continue;
        if (++found == n)
            return p;
    }
    return nullptr;
}

// The league's reference overall value of a position, pitchers by role.
int32_t reference_value(const LEAGUE* league, const PLAYER& p)
{
    if (!league)
        return 0;
    int32_t code = p.position == 1 ? p.role : p.position;
    if (p.position == 1 && (code < 11 || code > 13))
        code = 11;
    if (code < 0 || code >= LEAGUE_POSITION_CLASSES)
        return 0;
    return league->position_value_avg[code];
}

bool in_band(int32_t grade, int32_t band)
{
    switch (band) {
    case 1:
        return grade >= 70;
    case 2:
        return grade >= 50 && grade <= 69;
    case 3:
        return grade >= 35 && grade <= 49;
    default:
        return grade >= 22 && grade <= 34;
    }
}

}  // namespace

void TEAM::ai_put_players_on_trading_block()
{
    LEAGUE* league = league_of(*this);
    build_roster_list();
    if (!league || parent_team_id != 0 || human_team || !league->rules_trading)
        return;
    for (int32_t i = 0; i < player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(player_list.get(i));
        if (!p || int32_t(p->contract.years) - int32_t(p->contract.current_year) != 1 ||
            p->contract_extension.years != 0 || !league->is_free_agent_eligible(p) ||
            p->trade_status == TRADE_ON_BLOCK)
            continue;
        CONTRACT_OFFER demand;
        p->get_contract_demand(team_id, &demand);
        const bool small_market_star = finances.market <= SMALL_MARKET &&
                                       int64_t(demand.salary[0]) >= int64_t(league->rules_player_salary[SALARY_TIER_STAR]);
        if (owner_approves_offer(&demand) && !small_market_star)
            continue;
        p->trade_status = TRADE_ON_BLOCK;
        add_news_line(with_link("Put %n on the trading block.", *p).c_str(), true);
    }
}

void TEAM::clear_trading_block()
{
    build_roster_list();
    if (parent_team_id != 0 || human_team)
        return;
    for (int32_t i = 0; i < player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(player_list.get(i));
        if (!p || p->trade_status != TRADE_ON_BLOCK)
            continue;
        p->trade_status = TRADE_AVAILABLE;
        add_news_line(with_link("Removed %n from the trading block.", *p).c_str(), true);
    }
}

int32_t pickers_draw(int32_t code, bool depth)
{
    if (code == 11 || code == 12)
        return depth ? 2 + rand_1_to_n(2) : rand_1_to_n(3);
    return depth ? 2 : 1;
}

PLAYER* pick_nth_at_position(TEAM& team, int32_t code, int32_t n, bool depth, TRADE_TALK_GRADES* kept, bool in_order)
{
    return nth_at_position(team, code, n, depth ? DEPTH_AGE : 0, kept, in_order);
}

PLAYER* pick_player_at_position(TEAM& team, int32_t code, TRADE_TALK_GRADES* kept, bool in_order)
{
    const int32_t n = pickers_draw(code, false);
    return pick_nth_at_position(team, code, n, false, kept, in_order);
}

PLAYER* pick_depth_player_at_position(TEAM& team, int32_t code, TRADE_TALK_GRADES* kept, bool in_order)
{
    const int32_t n = pickers_draw(code, true);
    return pick_nth_at_position(team, code, n, true, kept, in_order);
}

PLAYER* TEAM::pick_player_at_position(int32_t code)
{
    return ::pick_player_at_position(*this, code, nullptr, false);
}

PLAYER* TEAM::pick_depth_player_at_position(int32_t code)
{
    return ::pick_depth_player_at_position(*this, code, nullptr, false);
}

PLAYER* TEAM::pick_random_prospect_by_band(int32_t band)
{
    return ::pick_random_prospect_by_band(*this, band, nullptr);
}

namespace {

int32_t work_out_prospect_grade(PLAYER* p, int32_t league_id, TRADE_TALK_GRADES* kept)
{
    int32_t grade = p->get_rating_20_80(league_id, false);
    if (p->position == 1 && starter_grade_of(*p, league_id, true, kept) < STARTER_GRADE)
        grade -= PITCHER_NOT_STARTER_PENALTY;
    return grade;
}

}  // namespace

void TRADE_TALK_GRADES::open()
{
    by_player.assign(current_database ? size_t(std::max(current_database->players.count, 0)) + 1 : 0, KEPT());
}

TRADE_TALK_GRADES::KEPT* TRADE_TALK_GRADES::entry(const PLAYER* p, int32_t league_id)
{
    if (p->id <= 0 || size_t(p->id) >= by_player.size())
        return nullptr;
    KEPT& kept = by_player[size_t(p->id)];
    if (kept.grading_league_id != league_id || kept.team_id != p->team_id || kept.league_id != p->league_id ||
        kept.position != p->position || kept.role != p->role) {
        kept = KEPT();
        kept.grading_league_id = league_id;
        kept.team_id = p->team_id;
        kept.league_id = p->league_id;
        kept.position = p->position;
        kept.role = p->role;
    }
    return &kept;
}

int32_t TRADE_TALK_GRADES::starter_grade(const PLAYER* p, int32_t league_id, bool potential)
{
    KEPT* kept = entry(p, league_id);
    if (!kept)
        return p->rate_as_starting_pitcher(league_id, potential);
    const int which = potential ? 1 : 0;
    if (!kept->known[which]) {
        kept->grade[which] = p->rate_as_starting_pitcher(league_id, potential);
        kept->known[which] = true;
    }
    return kept->grade[which];
}

int32_t TRADE_TALK_GRADES::prospect_grade(PLAYER* p, int32_t league_id)
{
    KEPT* kept = entry(p, league_id);
    if (!kept)
        return work_out_prospect_grade(p, league_id, nullptr);
    if (!kept->known[2]) {
        kept->grade[2] = work_out_prospect_grade(p, league_id, this);
        kept->known[2] = true;
    }
    return kept->grade[2];
}

namespace {

// A young player who has not yet become what his talent promises (or who
// stands below the league's reference), and whom the club would trade.
bool graded_as_prospect(const PLAYER& p, const LEAGUE* league)
{
    if (p.age >= PROSPECT_AGE)
        return false;
    const int32_t t = int32_t(std::lround(p.values.talent_value * 0.6));
    if (p.values.overall_value >= t && p.values.overall_value >= 0.7 * reference_value(league, p))
        return false;
    return p.trade_status != TRADE_UNTOUCHABLE;
}

}  // namespace

void fill_prospect_sheet(const TEAM& team, TRADE_TALK_GRADES* kept, PROSPECT_SHEET* sheet)
{
    const LEAGUE* league = league_of(team);
    const PTRARRAY& player_list = team.player_list;
    sheet->list.assign(player_list.data, player_list.data + std::max(player_list.count, 0));
    sheet->graded.clear();
    sheet->grades.clear();
    for (std::vector<PLAYER*>& members : sheet->by_band)
        members.clear();
    for (int32_t i = 0; i < player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(player_list.get(i));
        if (!p || !graded_as_prospect(*p, league))
            continue;
        const int32_t grade =
            kept ? kept->prospect_grade(p, team.league_id) : work_out_prospect_grade(p, team.league_id, nullptr);
        sheet->graded.push_back(p);
        sheet->grades.push_back(grade);
        for (int32_t band = 1; band <= LAST_BAND; ++band)
            if (in_band(grade, band))
                sheet->by_band[band - 1].push_back(p);
    }
}

PLAYER* pick_prospect_from_sheet(const PROSPECT_SHEET& sheet, int32_t band)
{
    if (band > LAST_BAND)
        return nullptr;
    band = std::max(band, 1);
    for (size_t i = 0; i < sheet.graded.size(); ++i)
        sheet.graded[i]->rank_value = sheet.grades[i];
    while (band < LAST_BAND && sheet.by_band[band - 1].empty())
        ++band;
    const std::vector<PLAYER*>& chosen = sheet.by_band[band - 1];
    if (chosen.empty())
        return nullptr;
    return chosen[size_t(rand_1_to_n(int32_t(chosen.size())) - 1)];
}

PLAYER* pick_random_prospect_by_band(TEAM& team, int32_t band, TRADE_TALK_GRADES* kept)
{
    const LEAGUE* league = league_of(team);
    const PTRARRAY& player_list = team.player_list;
    const int32_t league_id = team.league_id;
    // No grade lies beyond the last band.
    if (band > LAST_BAND)
        return nullptr;
    band = std::max(band, 1);
    std::vector<PLAYER*> chosen;
    for (;; ++band) {
        chosen.clear();
        for (int32_t i = 0; i < player_list.count; ++i) {
            auto* p = static_cast<PLAYER*>(player_list.get(i));
            if (!p || !graded_as_prospect(*p, league))
                continue;
            const int32_t grade =
                kept ? kept->prospect_grade(p, league_id) : work_out_prospect_grade(p, league_id, nullptr);
            p->rank_value = grade;
            if (in_band(grade, band))
                chosen.push_back(p);
        }
        if (!chosen.empty() || band >= LAST_BAND)
            break;
    }
    if (chosen.empty())
        return nullptr;
    return chosen[size_t(rand_1_to_n(int32_t(chosen.size())) - 1)];
}

PLAYER* TEAM::pick_random_trading_block_player()
{
    std::vector<PLAYER*> block;
    for (int32_t i = 0; i < player_list.count; ++i)
        if (auto* p = static_cast<PLAYER*>(player_list.get(i)); p && p->trade_status == TRADE_ON_BLOCK)
            block.push_back(p);
    if (block.empty())
        return nullptr;
    return block[size_t(rand_1_to_n(int32_t(block.size())) - 1)];
}
