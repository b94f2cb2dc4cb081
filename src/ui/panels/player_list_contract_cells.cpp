// The player list's contract and service cells (ids 801-814): salary,
// contract and extension, service time, options, the draft demand and the
// free-agent compensation type, right-aligned.

#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "ui/panels/player_list_cells.h"

namespace {

// Compensation types of the free-agency rules.
constexpr int32_t FA_TYPE_B = 2;
constexpr int32_t FA_TYPE_A = 3;
constexpr int32_t FA_TYPE_COMPENSATION = 4;

// Zero counts as no amount, so a contract, extension or demand worth 0 reads "-" and not a money
// text.
const char* money_or_dash(int32_t amount)
{
    return amount != 0 ? DATABASE::format_money(current_database, amount) : "-";
}

// Salary comes first: a player with a nonzero major-league salary shows that amount even if
// free_agent is set. A contract that is not major counts as 0 and falls through, to "-" for a
// player under control or to "Free agent" with his type. Class 3 gives "Free agent (Type A)";
// class 4 adds no suffix.
std::string salary_text(const PLAYER& p)
{
    const int32_t salary = p.contract.is_major ? p.get_current_salary() : 0;
    if (salary != 0)
        return DATABASE::format_money(current_database, salary);
    if (!p.free_agent)
        return "-";
    std::string text = "Free agent";
    if (p.fa_compensation_class == FA_TYPE_A)
        text += " (Type A)";
    else if (p.fa_compensation_class == FA_TYPE_B)
        text += " (Type B)";
    return text;
}

std::string years_left_text(const PLAYER& p)
{
    // A negative count is the "no contract" case; 0 is still printed as a number.
    const int32_t years = p.get_contract_years_left();
    if (years < 0)
        return "-";
    std::string text = int_to_text(years);
    // Only a player with exactly one year left gets a suffix, such as "1 (auto.)". The database is
    // tested here because the league lookup below needs it.
    if (years != 1 || current_database == nullptr)
        return text;
    const LEAGUE* league = get_parent_league(p.league_id, current_database);
    if (league == nullptr)
        return text;
    // The pre-arbitration test runs first, so it decides the suffix if both tests would hold.
    if (league->is_pre_arbitration(&p))
        text += " (auto.)";
    else if (league->is_arbitration_eligible(&p))
        text += " (arbitr.)";
    return text;
}

// Gives 0 when there is no database, no world or no active manager, so the caller needs no null
// checks of its own.
int32_t user_team_id()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    const HUMAN_MANAGER* manager = world ? current_database->get_human_manager(world->settings.active_manager_id)
                                         : nullptr;
    return manager ? manager->team_id : 0;
}

std::string draft_demand_text(const PLAYER& p)
{
    // "Slot" replaces the amount only when every test holds: a draft league, the eligible flag,
    // next_draft_type 0 in that league and eligibility for the user's team. If one fails, the
    // demand itself is shown.
    if (p.draft_league_id > 0 && p.draft_eligible && current_database) {
        const LEAGUE* league = current_database->get_league(p.draft_league_id);
        if (league && league->next_draft_type == 0 && p.is_draft_eligible(user_team_id()))
            return "Slot";
    }
    return money_or_dash(p.draft_demand);
}

const char* compensation_text(int32_t type)
{
    // 0 reads "-", while a value without a case, such as 1, leaves the cell blank.
    switch (type) {
    case 0: return "-";
    case FA_TYPE_A: return "A";
    case FA_TYPE_B: return "B";
    case FA_TYPE_COMPENSATION: return "Comp";
    default: return "";
    }
}

}  // namespace

WM_SCREEN_OBJECT* make_contract_cell(const PLAYER& p, int16_t id, const PLAYER_LIST_CELL_STYLES& styles, bool* known)
{
    *known = true;
    // The helpers return either std::string or const char*; assigning to this string copies the
    // characters, so the text stays valid until the cell is made.
    std::string text;
    switch (id) {
    case 801: text = salary_text(p); break;
    case 802: text = years_left_text(p); break;
    case 803: text = money_or_dash(p.contract.get_total_value()); break;
    case 804: text = int_to_text(p.contract.years); break;
    case 805: text = money_or_dash(p.contract_extension.get_total_value()); break;
    case 806: text = int_to_text(p.contract_extension.years); break;
    case 807: text = int_to_text(p.mlb_service_years); break;
    case 808: text = int_to_text(p.mlb_service_days); break;
    case 809: text = int_to_text(p.secondary_service_days); break;
    case 810: text = int_to_text(p.secondary_service_years); break;
    case 811: text = int_to_text(p.pro_service_years); break;
    case 812: text = int_to_text(p.options_used); break;
    case 813: text = draft_demand_text(p); break;
    case 814: text = compensation_text(p.fa_compensation_class); break;
    // Clearing known tells the caller that the id belongs to no contract column, apart from
    // whatever pointer a handled id returns.
    default: *known = false; return nullptr;
    }
    return make_text_cell(styles.label, text.c_str(), true);
}
