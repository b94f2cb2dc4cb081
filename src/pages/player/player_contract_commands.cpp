// The contract page's commands: each widget of the offer form changes the
// working offer (which is the model's), and the header-bar buttons check the
// offer and put it to the player.

#include <algorithm>
#include <limits>
#include <string>

#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/player/player_contract_page.h"
#include "ui/framework/message_box.h"
#include "ui/framework/widget_choice.h"
#include "ui/ui_codes.h"
#include "ui/wm/check_box.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"

namespace {

constexpr uint8_t PITCHER = 1;
constexpr uint8_t ROLE_STARTER = 11;
constexpr uint8_t ROLE_CLOSER = 13;
constexpr uint8_t VESTING_PLATE_APPEARANCES = 0;
constexpr uint8_t VESTING_GAMES_STARTED = 2;
constexpr uint8_t VESTING_INNINGS = 3;
constexpr uint8_t VESTING_GAMES_FINISHED = 4;
constexpr int32_t CONTRACT_TYPE_MINOR_WITH_OPTION = 2;
constexpr int32_t STEPS[] = {10000, 100000, 1000000};

const char* text_of(const WM_SCREEN_OBJECT* object)
{
    const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object);
    return edit ? edit->get_text() : "";
}

bool is_checked(const WM_SCREEN_OBJECT* object)
{
    const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object);
    return box && box->is_checked();
}

// The year of a year code (200 + y and so on), 1..10; 0 for none.
int32_t year_of(int32_t code, int32_t base)
{
    const int32_t year = code - base;
    return year >= 1 && year <= PLAYER_CONTRACT_MAX_YEARS ? year : 0;
}

int32_t slot_of(int32_t value)
{
    return value == 0 ? 0 : 1;
}

double shown_rate()
{
    return current_database && current_database->world ? current_database->world->settings.financial_coefficient
                                                        : 1.0;
}

}  // namespace

void PLAYER_CONTRACT_PAGE::redraw_mood_panel()
{
    show_mood_panel("");
}

int32_t PLAYER_CONTRACT_PAGE::apply_offer_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    switch (code) {
    case CONTRACT_CODE_RESET:
        if (working_offer) {
            const CONTRACT_OFFER saved = reset_terms;
            const int32_t team = working_offer->contract_team_id;
            const int32_t player = working_offer->player_id;
            static_cast<PLAYER_CONTRACT&>(*working_offer) = saved;
            working_offer->contract_team_id = team;
            working_offer->player_id = player;
        }
        terms_initialised = 0;
        request_refresh();
        return WM_RESULT_NONE;
    case CONTRACT_CODE_WITHDRAW_ALL: withdraw_all_offers(); return WM_RESULT_NONE;
    case CONTRACT_CODE_SWITCH_INFO:
        show_player_info = show_player_info ? 0 : 1;
        request_refresh();
        return WM_RESULT_NONE;
    case CONTRACT_CODE_ASK: ask_for_response(); return WM_RESULT_NONE;
    case CONTRACT_CODE_MEET_DEMAND: meet_demand(); return WM_RESULT_NONE;
    case CONTRACT_CODE_SUBMIT: submit_offer(); return WM_RESULT_NONE;
    default: break;
    }
    CONTRACT_OFFER* offer = working_offer;
    if (!offer)
        return WM_RESULT_NONE;
    // A typed amount: negative becomes 0 and the edit shows it again.
    const auto typed_money = [this, object](int32_t* field) {
        const int32_t amount = parse_money_text(text_of(object), current_database);
        *field = std::max(amount, 0);
        is_changed = 1;
        if (amount < 0)
            request_refresh();
        else
            redraw_mood_panel();
    };
    const auto typed_count = [this, object](int16_t* field) {
        bool negative = false;
        *field = parse_count_text(text_of(object), &negative);
        is_changed = 1;
        if (negative)
            request_refresh();
        else
            redraw_mood_panel();
    };
    const auto step = [this](int32_t* field, int32_t shown_step, int32_t sign) {
        *field = add_money_held(*field, int64_t(sign) * money_step_in_base_units(shown_step, shown_rate()));
        is_changed = 1;
        request_refresh();
    };
    const auto changed = [this]() {
        is_changed = 1;
        request_refresh();
    };
    const int32_t chosen = widget_choice(object, value);
    switch (code) {
    case CONTRACT_CODE_USE_FOR_ALL:
        for (int32_t i = 1; i < std::min<int32_t>(offer->years, PLAYER_CONTRACT_MAX_YEARS); ++i)
            offer->salary[i] = offer->salary[0];
        changed();
        return WM_RESULT_NONE;
    case CONTRACT_CODE_YEARS: {
        const int32_t years = std::clamp(chosen, 1, PLAYER_CONTRACT_MAX_YEARS);
        offer->years = uint8_t(years);
        for (int32_t i = years; i < PLAYER_CONTRACT_MAX_YEARS; ++i)
            offer->salary[i] = 0;
        // An option names the last or second-to-last year: what no longer
        // fits goes.
        if (years == 1)
            offer->option_type[0] = offer->option_type[1] = CONTRACT_OPTION_NONE;
        else if (years == 2)
            offer->option_type[0] = CONTRACT_OPTION_NONE;
        changed();
        return WM_RESULT_NONE;
    }
    case CONTRACT_CODE_TYPE:
        if (chosen == 1) {
            offer->is_major = 1;
            offer->major_league_option = 0;
        } else {
            // The offer keeps its league and season, so that a switch back to
            // a major-league contract still names the right seasons.
            const int32_t league_id = offer->contract_league_id;
            const int32_t season = offer->season_year;
            offer->reset_terms();
            offer->contract_league_id = league_id;
            offer->season_year = season;
            offer->is_major = 0;
            if (chosen == CONTRACT_TYPE_MINOR_WITH_OPTION) {
                offer->years = 1;
                offer->major_league_option = 1;
                const LEAGUE* league = user_league();
                if (!league)
                    league = DATABASE::get_main_league(current_database);
                offer->salary[0] =
                    league ? int32_t(std::min<uint32_t>(league->rules_minimum_salary, INT32_MAX)) : 0;
            }
        }
        changed();
        return WM_RESULT_NONE;
    case CONTRACT_CODE_NO_TRADE:
        offer->no_trade = chosen == 1 ? 1 : 0;
        is_changed = 1;
        redraw_mood_panel();
        return WM_RESULT_NONE;
    case CONTRACT_CODE_OPTIONAL: {
        const int32_t slot = slot_of(value);
        if (is_checked(object)) {
            offer->option_type[slot] = CONTRACT_OPTION_TEAM;
        } else {
            offer->option_type[slot] = CONTRACT_OPTION_NONE;
            // The second-to-last year's option stands only beside the last's.
            if (slot == 1)
                offer->option_type[0] = CONTRACT_OPTION_NONE;
        }
        changed();
        return WM_RESULT_NONE;
    }
    case CONTRACT_CODE_OPTION_TYPE: {
        const int32_t slot = slot_of(value);
        const int32_t type = chosen;
        if (type < CONTRACT_OPTION_NONE || type > CONTRACT_OPTION_VESTING)
            return WM_RESULT_NONE;
        offer->option_type[slot] = uint8_t(type);
        if (type == CONTRACT_OPTION_VESTING) {
            const PLAYER* player = shown_player();
            uint8_t stat = VESTING_PLATE_APPEARANCES;
            if (player && player->position == PITCHER)
                stat = player->role == ROLE_STARTER ? VESTING_GAMES_STARTED
                       : player->role == ROLE_CLOSER ? VESTING_GAMES_FINISHED
                                                     : VESTING_INNINGS;
            offer->vesting_stat[slot] = stat;
        }
        changed();
        return WM_RESULT_NONE;
    }
    case CONTRACT_CODE_VESTING_STAT:
        if (chosen >= 0 && chosen <= VESTING_GAMES_FINISHED)
            offer->vesting_stat[slot_of(value)] = uint8_t(chosen);
        changed();
        return WM_RESULT_NONE;
    case CONTRACT_CODE_VESTING_NEEDED: typed_count(&offer->vesting_needed[slot_of(value)]); return WM_RESULT_NONE;
    case CONTRACT_CODE_BUYOUT: typed_money(&offer->option_buyout[slot_of(value)]); return WM_RESULT_NONE;
    case CONTRACT_CODE_PROMISED_ROLE:
        offer->promised_role = uint8_t(std::clamp(chosen, 0, 255));
        is_changed = 1;
        redraw_mood_panel();
        return WM_RESULT_NONE;
    case CONTRACT_CODE_GUARANTEED:
        offer->non_guaranteed = is_checked(object) ? 0 : 1;
        changed();
        return WM_RESULT_NONE;
    case CONTRACT_CODE_MINIMUM_PA: typed_count(&offer->minimum_pa); return WM_RESULT_NONE;
    case CONTRACT_CODE_MINIMUM_PA_BONUS: typed_money(&offer->minimum_pa_bonus); return WM_RESULT_NONE;
    case CONTRACT_CODE_MINIMUM_IP: typed_count(&offer->minimum_ip); return WM_RESULT_NONE;
    case CONTRACT_CODE_MINIMUM_IP_BONUS: typed_money(&offer->minimum_ip_bonus); return WM_RESULT_NONE;
    case CONTRACT_CODE_PITCHER_AWARD_BONUS: typed_money(&offer->cyyoung_bonus); return WM_RESULT_NONE;
    case CONTRACT_CODE_HITTER_AWARD_BONUS: typed_money(&offer->mvp_bonus); return WM_RESULT_NONE;
    case CONTRACT_CODE_ALLSTAR_BONUS: typed_money(&offer->allstar_bonus); return WM_RESULT_NONE;
    case CONTRACT_CODE_SIGNING_BONUS: typed_money(&offer->signing_bonus); return WM_RESULT_NONE;
    default: break;
    }
    if (code >= CONTRACT_CODE_BONUS_PLUS_10K && code < CONTRACT_CODE_BONUS_MINUS_1M + 20) {
        const int32_t kind = (code - CONTRACT_CODE_BONUS_PLUS_10K) / 100;  // 0..5
        step(&offer->signing_bonus, STEPS[kind % 3], kind < 3 ? 1 : -1);
        return WM_RESULT_NONE;
    }
    if (code >= CONTRACT_CODE_SALARY && code < CONTRACT_CODE_SALARY + 20) {
        if (const int32_t year = year_of(code, CONTRACT_CODE_SALARY))
            typed_money(&offer->salary[year - 1]);
        return WM_RESULT_NONE;
    }
    if (code >= CONTRACT_CODE_PLUS_10K && code < CONTRACT_CODE_MINUS_1M + 20) {
        const int32_t kind = (code - CONTRACT_CODE_PLUS_10K) / 100;  // 0..5
        if (const int32_t year = year_of(code, CONTRACT_CODE_PLUS_10K + kind * 100))
            step(&offer->salary[year - 1], STEPS[kind % 3], kind < 3 ? 1 : -1);
        return WM_RESULT_NONE;
    }
    return WM_RESULT_NONE;
}

void PLAYER_CONTRACT_PAGE::show_refused_offer(const std::string& message)
{
    show_message_box_with_help(PLAYER_CONTRACT_PAGE_ID, WM_AREA_CONTENT, "Attention!", message.c_str());
}

void PLAYER_CONTRACT_PAGE::submit_offer()
{
    PLAYER* player = shown_player();
    if (!player || !working_offer)
        return;
    // The buttons are enabled only where he talks; a stored link or a stale
    // click must not get past the club's rights.
    if (!club_may_negotiate())
        return;
    std::string message;
    if (!check_offer(*working_offer, &message)) {
        show_refused_offer(message);
        return;
    }
    CONTRACT_OFFER* offer = working_offer;
    offer->offer_kind = is_extension;
    player->submit_offer(offer);
    offer->is_inquiry = 0;
    const bool online = current_database->world && current_database->world->settings.online_league_mode;
    if (player->free_agent && !online)
        player->process_contract_offers(0);
    request_refresh();
}

void PLAYER_CONTRACT_PAGE::ask_for_response()
{
    PLAYER* player = shown_player();
    if (!player || !working_offer || !club_may_negotiate())
        return;
    std::string message;
    if (!check_offer(*working_offer, &message)) {
        show_refused_offer(message);
        return;
    }
    CONTRACT_OFFER* offer = working_offer;
    offer->offer_kind = is_extension;
    offer->is_inquiry = 1;
    player->submit_offer(offer);
    const bool online = current_database->world && current_database->world->settings.online_league_mode;
    if (!(player->free_agent && online))
        player->process_contract_offers(offer->offer_id);
    terms_initialised = 0;
    is_changed = 0;
    request_refresh();
}

void PLAYER_CONTRACT_PAGE::meet_demand()
{
    PLAYER* player = shown_player();
    TEAM* team = user_team();
    if (!player || !working_offer || !team || !club_may_negotiate())
        return;
    CONTRACT_OFFER wanted;
    if (offer_loaded) {
        wanted = demand;
        wanted.offer_kind = is_extension;
        wanted.contract_team_id = team->team_id;
        wanted.player_id = player->id;
    } else if (player->minor_league_deal_type(team->team_id, false) == 2) {
        wanted.prepare(is_extension, team->team_id, player->id, false);
        wanted.is_major = 0;
    } else if (is_extension) {
        player->get_extension_demand_negotiated(team->team_id, &wanted);
    } else {
        player->get_contract_demand_negotiated(team->team_id, &wanted);
    }
    CONTRACT_OFFER* offer = working_offer;
    const int32_t team_id = offer->contract_team_id;
    const int32_t player_id = offer->player_id;
    static_cast<PLAYER_CONTRACT&>(*offer) = static_cast<const PLAYER_CONTRACT&>(wanted);
    offer->contract_team_id = team_id;
    offer->player_id = player_id;
    offer->offer_kind = is_extension;
    is_changed = 1;
    std::string message;
    if (!check_offer(*offer, &message)) {
        // The demand stays in the offer, marked as changed.
        show_refused_offer(message);
        request_refresh();
        return;
    }
    player->submit_offer(offer);
    const bool online = current_database->world && current_database->world->settings.online_league_mode;
    if (!online) {
        offer->is_inquiry = 1;
        player->process_contract_offers(offer->offer_id);
    }
    terms_initialised = 0;
    is_changed = 0;
    request_refresh();
}

void PLAYER_CONTRACT_PAGE::withdraw_all_offers()
{
    PLAYER* player = shown_player();
    TEAM* team = user_team();
    if (player && team)
        player->withdraw_team_offers(team->team_id);
    terms_initialised = 0;
    request_refresh();
}
