// The contract page's commands: each widget of the offer form asks the
// working offer (the model's) for its change, and the header-bar buttons
// check the offer and have the model put it to the player.

#include <string>

#include "model/contracts/contract_offer.h"
#include "model/contracts/contract_offer_terms.h"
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

// Turns what the user does on the offer form into changes of working_offer. apply_offer_command
// serves the page's buttons first, then makes one set or step call per widget, and its answered
// helper picks between a full refresh and the mood panel alone. Submitting, asking and meeting the
// demand first check that the club may negotiate and that check_offer accepts the terms, and only
// then bring in the player. is_changed marks edits the player has not yet answered; it and
// terms_initialised are cleared once asking or meeting the demand succeeds.
constexpr int32_t STEPS[] = {10000, 100000, 1000000};

// A null object fails the cast just as another kind of widget does, so both read as empty text and
// the parsers get a string to work on.
const char* text_of(const WM_SCREEN_OBJECT* object)
{
    const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object);
    return edit ? edit->get_text() : "";
}

// Null and widgets that are not check boxes count as unchecked.
bool is_checked(const WM_SCREEN_OBJECT* object)
{
    const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object);
    return box && box->is_checked();
}

// The year of a year code (200 + y and so on), 1..10; 0 for none.
int32_t year_of(int32_t code, int32_t base)
{
    // The result counts from 1, so base + 3 gives 3 while base + 0 and base + 11 give 0. Callers
    // use the 0 as "no such year" and subtract 1 for the salary index.
    const int32_t year = code - base;
    return year >= 1 && year <= PLAYER_CONTRACT_MAX_YEARS ? year : 0;
}

// Folds any nonzero value to 1, so the index handed to the option setters is 0 or 1 whatever the
// widget sent.
int32_t slot_of(int32_t value)
{
    return value == 0 ? 0 : 1;
}

// The factor between stored and shown money that the plus and minus buttons need; without a
// database or a world it is 1.0.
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

// Each path returns WM_RESULT_NONE; the outcome shows only in the offer, the flags and the redraw
// asked for.
int32_t PLAYER_CONTRACT_PAGE::apply_offer_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // These codes come before the test for a working offer because resetting, withdrawing and
    // switching the info panel do their work without one; the other three test for it themselves.
    switch (code) {
    case CONTRACT_CODE_RESET:
        if (working_offer)
            copy_offer_terms(*working_offer, reset_terms);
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
    // A change the offer refused: the form shows the offer as it stands.
    const auto answered = [this](OFFER_CHANGE change, bool redraw_all) {
        // The refresh puts the stored value back over what was typed or chosen, and is_changed
        // stays as it was.
        if (change != OFFER_CHANGED) {
            request_refresh();
            return WM_RESULT_NONE;
        }
        // Changes that can alter other widgets ask for the whole form; for the rest the widget
        // already shows its new state, so only the mood panel follows.
        is_changed = 1;
        if (redraw_all)
            request_refresh();
        else
            redraw_mood_panel();
        return WM_RESULT_NONE;
    };
    // A typed amount: negative becomes 0 and the edit shows it again.
    const auto typed_money = [&](OFFER_MONEY term, int32_t index) {
        // The amount goes to the offer with its sign. A typed -500 that the offer takes forces the
        // full refresh, since the edit would otherwise keep showing the minus.
        const int32_t amount = parse_money_text(text_of(object), current_database);
        return answered(set_offer_money(*offer, term, index, amount), amount < 0);
    };
    // The sign comes back in its own flag, which decides on the full refresh as the negative
    // amount does for money.
    const auto typed_count = [&](OFFER_COUNT term, int32_t index) {
        bool negative = false;
        const int16_t count = parse_count_text(text_of(object), &negative);
        return answered(set_offer_count(*offer, term, index, count), negative);
    };
    const auto step = [&](OFFER_MONEY term, int32_t index, int32_t shown_step, int32_t sign) {
        // The step is in money as shown and is converted before it is applied; the product is
        // taken in 64 bits. The full refresh is needed because the button, not the edit, changed
        // the amount.
        const int64_t delta = int64_t(sign) * money_step_in_base_units(shown_step, shown_rate());
        return answered(step_offer_money(*offer, term, index, delta), true);
    };
    // Both readings are taken up front for any widget; slot matters only to the option rows, where
    // value tells which of the two options is meant.
    const int32_t chosen = widget_choice(object, value);
    const int32_t slot = slot_of(value);
    switch (code) {
    case CONTRACT_CODE_USE_FOR_ALL: return answered(use_first_salary_for_all_years(*offer), true);
    case CONTRACT_CODE_YEARS: return answered(set_offer_years(*offer, chosen), true);
    case CONTRACT_CODE_TYPE: {
        // The user's league goes first; the main league stands in when he has none.
        const LEAGUE* league = user_league();
        if (!league)
            league = DATABASE::get_main_league(current_database);
        return answered(set_offer_contract_type(*offer, chosen, league), true);
    }
    case CONTRACT_CODE_NO_TRADE: return answered(set_offer_no_trade(*offer, chosen == 1), false);
    case CONTRACT_CODE_OPTIONAL: return answered(set_offer_optional(*offer, slot, is_checked(object)), true);
    case CONTRACT_CODE_OPTION_TYPE:
        return answered(set_offer_option_type(*offer, slot, chosen, shown_player()), true);
    case CONTRACT_CODE_VESTING_STAT: return answered(set_offer_vesting_stat(*offer, slot, chosen), true);
    case CONTRACT_CODE_VESTING_NEEDED: return typed_count(OFFER_COUNT::VESTING_NEEDED, slot);
    case CONTRACT_CODE_BUYOUT: return typed_money(OFFER_MONEY::BUYOUT, slot);
    case CONTRACT_CODE_PROMISED_ROLE: return answered(set_offer_promised_role(*offer, chosen), false);
    case CONTRACT_CODE_GUARANTEED: return answered(set_offer_guaranteed(*offer, is_checked(object)), true);
    case CONTRACT_CODE_MINIMUM_PA: return typed_count(OFFER_COUNT::MINIMUM_PA, 0);
    case CONTRACT_CODE_MINIMUM_PA_BONUS: return typed_money(OFFER_MONEY::MINIMUM_PA_BONUS, 0);
    case CONTRACT_CODE_MINIMUM_IP: return typed_count(OFFER_COUNT::MINIMUM_IP, 0);
    case CONTRACT_CODE_MINIMUM_IP_BONUS: return typed_money(OFFER_MONEY::MINIMUM_IP_BONUS, 0);
    case CONTRACT_CODE_PITCHER_AWARD_BONUS: return typed_money(OFFER_MONEY::PITCHER_AWARD_BONUS, 0);
    case CONTRACT_CODE_HITTER_AWARD_BONUS: return typed_money(OFFER_MONEY::HITTER_AWARD_BONUS, 0);
    case CONTRACT_CODE_ALLSTAR_BONUS: return typed_money(OFFER_MONEY::ALLSTAR_BONUS, 0);
    case CONTRACT_CODE_SIGNING_BONUS: return typed_money(OFFER_MONEY::SIGNING_BONUS, 0);
    default: break;
    }
    // The six buttons lie 100 codes apart, three up and then three down. Base + 400 gives kind 4,
    // so STEPS[1] with sign -1: the bonus falls by 100000.
    if (code >= CONTRACT_CODE_BONUS_PLUS_10K && code < CONTRACT_CODE_BONUS_MINUS_1M + 20) {
        const int32_t kind = (code - CONTRACT_CODE_BONUS_PLUS_10K) / 100;  // 0..5
        return step(OFFER_MONEY::SIGNING_BONUS, 0, STEPS[kind % 3], kind < 3 ? 1 : -1);
    }
    if (code >= CONTRACT_CODE_SALARY && code < CONTRACT_CODE_SALARY + 20) {
        if (const int32_t year = year_of(code, CONTRACT_CODE_SALARY))
            return typed_money(OFFER_MONEY::SALARY, year - 1);
        return WM_RESULT_NONE;
    }
    if (code >= CONTRACT_CODE_PLUS_10K && code < CONTRACT_CODE_MINUS_1M + 20) {
        const int32_t kind = (code - CONTRACT_CODE_PLUS_10K) / 100;  // 0..5
        // Taking off kind * 100 leaves the year: base + 203 is kind 2, year 3, so salary index 2
        // rises by 1000000; base + 304 is kind 3, year 4, so index 3 falls by 10000.
        if (const int32_t year = year_of(code, CONTRACT_CODE_PLUS_10K + kind * 100))
            return step(OFFER_MONEY::SALARY, year - 1, STEPS[kind % 3], kind < 3 ? 1 : -1);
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
    // A refused offer is left as it stands, without a refresh, so the user can mend it after
    // reading the message.
    if (!check_offer(*working_offer, &message)) {
        show_refused_offer(message);
        return;
    }
    submit_contract_offer(*player, *working_offer, is_extension);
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
    // The flags are cleared only if the player's answer was taken into the offer; otherwise the
    // edits still count as unanswered. The refresh follows either way.
    if (ask_contract_offer_response(*player, *working_offer, is_extension) == OFFER_CHANGED) {
        terms_initialised = 0;
        is_changed = 0;
    }
    request_refresh();
}

// Builds the demand in a separate offer, copies it over the working one, checks that and puts it
// to the player.
void PLAYER_CONTRACT_PAGE::meet_demand()
{
    PLAYER* player = shown_player();
    TEAM* team = user_team();
    if (!player || !working_offer || !team || !club_may_negotiate())
        return;
    CONTRACT_OFFER wanted;
    // An already loaded demand is used as it is, but kind, team and player are stamped anew so
    // that it belongs to this negotiation.
    if (offer_loaded) {
        wanted = demand;
        wanted.offer_kind = is_extension;
        wanted.contract_team_id = team->team_id;
        wanted.player_id = player->id;
    } else if (player->minor_league_deal_type(team->team_id, false) == 2) {
        // is_major is cleared after prepare, so the deal is a minor league one whatever prepare
        // has set.
        wanted.prepare(is_extension, team->team_id, player->id, false);
        wanted.is_major = 0;
    } else if (is_extension) {
        player->get_extension_demand_negotiated(team->team_id, &wanted);
    } else {
        player->get_contract_demand_negotiated(team->team_id, &wanted);
    }
    CONTRACT_OFFER* offer = working_offer;
    // The kind is set only after the terms were taken; if either is refused, the refresh shows
    // what the offer now holds.
    if (copy_offer_terms(*offer, wanted) != OFFER_CHANGED || set_offer_kind(*offer, is_extension) != OFFER_CHANGED) {
        request_refresh();
        return;
    }
    // Set before the check, so a demand that fails it stays marked; success below clears it again.
    is_changed = 1;
    std::string message;
    if (!check_offer(*offer, &message)) {
        // The demand stays in the offer, marked as changed.
        show_refused_offer(message);
        request_refresh();
        return;
    }
    if (put_demand_to_player(*player, *offer) == OFFER_CHANGED) {
        terms_initialised = 0;
        is_changed = 0;
    }
    request_refresh();
}

// Without a player or a team nothing is withdrawn, but the form is still refreshed.
void PLAYER_CONTRACT_PAGE::withdraw_all_offers()
{
    PLAYER* player = shown_player();
    TEAM* team = user_team();
    if (player && team)
        player->withdraw_team_offers(team->team_id);
    terms_initialised = 0;
    request_refresh();
}
