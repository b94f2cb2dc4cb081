// Tab 1 of the contract page: whether the player talks at all, the working
// offer and his demand as the talks stand, and the offer form.

#include <algorithm>
#include <new>
#include <string>

#include "model/codes.h"
#include "model/contracts/contract_offer.h"
#include "model/contracts/contract_offer_terms.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/player/player_contract_page.h"
#include "pages/player/player_page.h"
#include "platform/calendar_date.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

namespace {

// Days are counted from the league's start date and compared with less-than, so day 29 of the
// season still offers the option contract and day 30 no longer does. Outside the regular season
// the count is not looked at.
constexpr int32_t MINOR_OPTION_DAYS = 30;
// The one result of minor_league_deal_type that counts as taking a minor league deal. The test is
// for equality, so other nonzero results do not open that choice.
constexpr int32_t MINOR_DEAL_ONLY = 2;
// Shared by every text field of the form, so it has to hold formatted money as well as plain
// counts.
constexpr int16_t EDIT_LENGTH = 14;

// Column weights of the form's rows.
constexpr int16_t ONE[] = {1};
constexpr int16_t PAIR[] = {1, 1};
// Label, amount and the six step buttons. step_buttons starting at column 2 ends at column 7, the
// last one here, so the two must change together.
constexpr int16_t BONUS_ROW[] = {5, 5, 2, 2, 2, 2, 2, 2};
// The first eight columns match BONUS_ROW. Column 8 stays empty, and column 9 takes "Use for all"
// in the first year or the "Optional" box in a later one.
constexpr int16_t YEAR_ROW[] = {4, 4, 2, 2, 2, 2, 2, 2, -4, -88};
constexpr int16_t OPTION_ROW[] = {2, 3, 2, 3, -80};
// One column more than OPTION_ROW, because a vesting option needs a count and a statistic where
// the other types need only a buyout.
constexpr int16_t VESTING_ROW[] = {2, 3, 2, 1, 3, -80};
constexpr int16_t INCENTIVE_ROW[] = {3, 1, 1, 1};

// The grid being filled, a row at a time, each row with its own columns.
class OFFER_FORM {
public:
    // Both pointers are borrowed: the class has no destructor and frees neither, so the grid must
    // outlive the form object.
    OFFER_FORM(WM_GRID* form_grid, PLAYER_CONTRACT_PAGE* page) : grid(form_grid), owner(page) {}

    // Has to be called before any cell is added, since the cell methods all write to the current
    // row. The weights array needs at least as many entries as the column count passed with it.
    void next_row(int16_t columns, const int16_t* weights)
    {
        ++row;
        grid->set_columns(columns, weights);
    }
    void header(const char* text)
    {
        next_row(1, ONE);
        grid->add_text_cell(0, row, skin_style(STYLE_GRID_TITLE_LEFT), text);
    }
    void explanation(const char* text)
    {
        next_row(1, ONE);
        grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY_LEFT), text);
    }
    void label(int32_t column, const char* text, const char* style = STYLE_PANEL_PROFILE_LABEL)
    {
        grid->add_text_cell(column, row, skin_style(style), text);
    }
    WM_TEXT_EDIT* edit(int32_t column, const std::string& text, int32_t code, int32_t value = 0)
    {
        // The layout carries a bare pointer into the caller's string. A temporary, such as the one
        // money_edit passes, lives until this call has returned.
        auto* made = make_cell_widget<WM_TEXT_EDIT>(
            grid, GRID_COLUMN{column}, GRID_ROW{row},
            WM_TEXT_EDIT_LAYOUT{.text = text.c_str(), .maximum_length = EDIT_LENGTH, .code = code, .value = value});
        // A widget that could not be made comes back as null. The cell is then left out and the
        // rest of the form is still built.
        if (made)
            made->report_changes = 1;
        return made;
    }
    WM_TEXT_EDIT* money_edit(int32_t column, int32_t amount, int32_t code, int32_t value = 0)
    {
        return edit(column, DATABASE::format_money(current_database, amount), code, value);
    }
    WM_LIST_BOX* list(int32_t column, const std::vector<WM_LIST_ITEM>& items, int32_t selected, int32_t code,
                      int32_t value = 0)
    {
        // The entries are passed as a pointer and a count into the caller's vector, which must
        // live through this call; a braced list at the call site does. The selection goes by an
        // entry's value, not by its position in the list.
        return make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                             WM_LIST_BOX_LAYOUT{.item_style = STYLE_DIALOG_LIST_BOX_ITEM,
                                                              .popup_style = STYLE_DIALOG_LIST_BOX_POPUP,
                                                              .readout_style = STYLE_DIALOG_LIST_BOX_READOUT,
                                                              .alternate_item_style = STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE,
                                                              .items = items.data(),
                                                              .item_count = int32_t(items.size()),
                                                              .selected_value = selected,
                                                              .code = code,
                                                              .value = value});
    }
    WM_CHECK_BOX* check_box(int32_t column, const char* caption, bool checked, int32_t code, int32_t value = 0)
    {
        return make_cell_widget<WM_CHECK_BOX>(
            grid, GRID_COLUMN{column}, GRID_ROW{row},
            WM_CHECK_BOX_LAYOUT{.caption = caption, .code = code, .value = value, .checked = checked});
    }
    WM_BUTTON* button(int32_t column, const char* caption, int32_t code, bool enabled = true)
    {
        auto* made = make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                                 WM_BUTTON_LAYOUT{.style = STYLE_CONTRACT_BUTTON, .caption = caption, .code = code});
        if (made)
            made->set_enabled(enabled);
        return made;
    }
    // "+ 1m" .. "- 1m" from the column on; the minus buttons only while
    // the amount holds their step.
    void step_buttons(int32_t column, int32_t amount, int32_t plus_10k, int32_t plus_100k, int32_t plus_1m,
                      int32_t minus_10k, int32_t minus_100k, int32_t minus_1m, double rate)
    {
        // The codes arrive smallest step first, but the plus buttons stand largest first, so the
        // order of arguments is not the order on screen. Swapping two codes would compile and make
        // a button change the wrong amount.
        button(column, "+ 1m", plus_1m);
        button(column + 1, "+ 100k", plus_100k);
        button(column + 2, "+ 10k", plus_10k);
        // Amounts are kept in base units, so the step is converted at the given rate before the
        // comparison. If the steps convert to their face value, an amount of 250000 enables "-
        // 10k" and "- 100k" but not "- 1m". An amount equal to the step still enables its button,
        // which allows going down to exactly zero.
        button(column + 3, "- 10k", minus_10k, amount >= money_step_in_base_units(10000, rate));
        button(column + 4, "- 100k", minus_100k, amount >= money_step_in_base_units(100000, rate));
        button(column + 5, "- 1m", minus_1m, amount >= money_step_in_base_units(1000000, rate));
    }

    WM_GRID* grid;
    PLAYER_CONTRACT_PAGE* owner;
    // Starts one before the grid's first row, because next_row counts up before anything is
    // placed.
    int32_t row = -1;
};

}  // namespace

// Counts only the years that are not options. Five years with current_year 2 and options on the
// last two give 5 - 2 - 2 = 1; with an option on the last year alone the result is 2. Nothing
// clamps the result, so it can reach zero or below.
int32_t contract_years_left(const PLAYER_CONTRACT& contract)
{
    int32_t option_years = 0;
    // Slot 1 is the last year and slot 0 the one before it. Slot 0 counts only when slot 1 is set,
    // the same rule the form follows when it offers the boxes.
    if (contract.is_major && contract.years > 0 && contract.option_type[1] != CONTRACT_OPTION_NONE)
        option_years = contract.option_type[0] != CONTRACT_OPTION_NONE ? 2 : 1;
    return int32_t(contract.years) - int32_t(contract.current_year) - option_years;
}

// Returns the first reason that applies, so the order of the tests decides what the player says
// when several hold. The result is never null: an empty string means he will talk, and callers
// test its first character. It reads nothing but the facts, so they must be filled in beforehand.
const char* contract_refusal(const REFUSAL_FACTS& f)
{
    if (!f.extension && !f.free_agent)
        return "I have already signed a contract!";
    if (!f.club_may_negotiate)
        return f.extension ? "Sorry, but my contract is not yours to extend."
                           : "Sorry, but the rules of your league do not allow your club to sign me.";
    // More than two years left ends the matter here, so the next test has to deal only with
    // exactly two.
    if (f.extension && (f.years_left > 2 || f.extension_signed))
        return "Sorry, but it is way too early to talk about an extension. Let's talk next year.";
    // Loyalty and morale must both be above 49 to open talks a year early. At age 30, loyalty 50
    // with morale 49 is still refused, while a player of 34 or older gets past this test whatever
    // the two values are.
    if (f.extension && f.years_left == 2 && f.age < 34 && !(f.loyalty > 49 && f.morale > 49))
        return "Sorry, but I will not listen to any extension offers until I am in my last contract year.";
    if (f.career_over)
        return "Sorry, but I won't be able to play baseball anymore because of my injury.";
    if (f.on_waivers_not_cleared)
        return "Sorry, you cannot offer a contract to a player who is on waivers.";
    if (f.open_offer)
        return "You have recently submitted an offer, I am still thinking about it at the moment. I will let you "
               "know my decision soon.";
    // Applies to free agents only, and an online league skips it, so there a club can go on
    // bidding while its own offer is the best.
    if (!f.extension && f.best_offer_is_ours && !f.online)
        return "Your offer is the best I have received so far. Expect to hear from me if I decide to sign or if "
               "another team puts a better offer on the table.";
    if (f.discovered_elsewhere)
        return "I have no right to negotiate with teams different from the one which discovered me.";
    if (f.international_amateur && f.complex_full)
        return "You can not offer this player a contract, your international complex is full.";
    // Kept last so that the caller can work out this fact separately, after the other reasons have
    // been ruled out.
    if (f.refuses)
        return "Sorry, but I will not negotiate with you any further. We seem to be too far apart.";
    return "";
}

// The values 1 and 0 match is_major, and 2 stands for the major league option, which is a separate
// flag on the offer.
std::vector<CONTRACT_TYPE_CHOICE> contract_type_choices(bool extension, bool takes_minor_deal, bool offer_is_major,
                                                        bool minor_option_season)
{
    std::vector<CONTRACT_TYPE_CHOICE> choices = {{"Major League Contract", 1}};
    // An offer that is not a major league one keeps this entry even if the player would not
    // otherwise be offered it, so that the list can still show the offer's present type.
    if ((!extension && takes_minor_deal) || !offer_is_major)
        choices.push_back({"Minor League Contract", 0});
    if (!extension && minor_option_season)
        choices.push_back({"Minor League with Major League Option", 2});
    return choices;
}

// Runs in three stages: gather the facts and stop at a refusal, settle the demand and the working
// offer from the talks so far, then draw the form from that offer. It is written to be run again
// after an edit, which is why the flags terms_initialised and is_changed guard the user's terms
// from being filled over.
void PLAYER_CONTRACT_PAGE::build_offer_panel()
{
    TEAM* team = user_team();
    PLAYER* player = shown_player();
    if (!team || !player || !panel_frame)
        return;
    // Cleared first, so that a refusal or an early return leaves no offer from an earlier build
    // behind.
    working_offer = nullptr;
    const int32_t width = panel_frame->get_content_width();
    const int32_t height = panel_frame->get_content_height();
    const int32_t row_height = gs_grid_row_height;
    // The form starts at two fifths of the width: 1000 gives 396 + 4 = 400 and leaves 600 for the
    // offer column.
    offer_column_x = int32_t(width / 2.5 - 4) + 4;
    offer_column_width = width - offer_column_x;
    mood_panel_rows = 10;
    // Also the top edge of the form's grid further down, so a taller mood panel moves the form
    // down with it. Rows of 20 make it 204.
    mood_panel_height = row_height * 10 + 4;
    LEAGUE* league = user_league();
    if (!league)
        return;
    // Off until the refusal tests are passed; a player who will not talk leaves it off.
    if (meet_demand_button)
        meet_demand_button->set_enabled(false);
    WORLD* world = current_database->world;
    const bool online = world && world->settings.online_league_mode;

    REFUSAL_FACTS facts;
    facts.extension = is_extension != 0;
    facts.free_agent = player->free_agent != 0;
    facts.years_left = contract_years_left(player->contract);
    facts.extension_signed = player->contract_extension.years != 0;
    facts.age = player->age;
    facts.club_may_negotiate = club_may_negotiate();
    facts.career_over = player->injury_is_injured && player->injury_career_ending;
    facts.on_waivers_not_cleared = player->is_on_waivers && !player->has_cleared_waivers();
    facts.open_offer = player->has_open_offer_from_team(is_extension, team->team_id);
    // An id of 0 means there is no best offer, and the lookup may also come back null. Later uses
    // therefore check the pointer as well.
    const CONTRACT_OFFER* best =
        player->best_contract_offer_id != 0 ? DATABASE::get_contract_offer(player->best_contract_offer_id) : nullptr;
    // A mere inquiry does not count as a bid, so it does not block a new offer.
    facts.best_offer_is_ours = best && player->best_offer_is_from_team(team->team_id) && !best->is_inquiry;
    facts.online = online;
    // Another club's claim holds only while discovery days remain; at zero days the player may
    // talk to anyone.
    facts.discovered_elsewhere = player->discovered_by_team_id != 0 && player->discovered_by_team_id != team->team_id &&
                                 player->discovery_days_left > 0;
    facts.international_amateur = player->intl_amateur_eligible != 0;
    facts.complex_full = team->count_international_complex() >= league->intl_complex_limit;
    // The rest asks of him only what a refusal above has not settled.
    if (facts.extension && facts.years_left == 2) {
        // contract_refusal reads these two only for an extension with exactly two years left, so
        // they are worked out for that case alone.
        facts.loyalty = player->calc_team_loyalty(team->team_id);
        facts.morale = player->compute_morale();
    }
    const char* refusal = contract_refusal(facts);
    // The two questions are put to the player only when nothing else has refused. A mood of 9
    // refuses and 10 still talks. The second call then falls through to the last reason, since the
    // others have just been passed.
    if (!*refusal && (player->refuses_team(team->team_id) || player->get_negotiation_mood(team->team_id) < 10)) {
        facts.refuses = true;
        refusal = contract_refusal(facts);
    }
    if (*refusal) {
        show_mood_panel(refusal);
        add_contract_page_summary_column(this);
        return;
    }

    // The working offer and the demand as the talks stand.
    if (meet_demand_button)
        meet_demand_button->set_enabled(true);
    // The number of offers this club has already submitted picks the branch below: none means
    // opening from his demand, otherwise the talks go on from the last one.
    player->collect_team_offers(&submitted_offers, is_extension, team->team_id);
    bool created = false;
    CONTRACT_OFFER* offer = player->find_or_create_offer(is_extension, team->team_id, &created);
    last_offer = nullptr;
    const bool holds_best = player->best_contract_offer_id != 0 && best != nullptr;
    if (!is_extension) {
        if (submitted_offers.count == 0) {
            player->get_contract_demand_negotiated(team->team_id, &demand);
            // With a best offer on the table, the negotiated demand is reworked against his plain
            // demand before it reaches the form.
            if (holds_best) {
                CONTRACT_OFFER base;
                player->get_contract_demand(team->team_id, &base);
                player->calc_counter_offer(&demand, &base, false);
            }
            // The demand is copied in once only. A rebuild after an edit finds one of the flags
            // set and keeps what the user typed.
            if (!terms_initialised && !is_changed) {
                copy_offer_terms(*offer, demand);
                terms_initialised = 1;
            }
        } else {
            // The list is not empty in this branch, so the index is valid. The final entry is
            // taken as the latest offer.
            last_offer = static_cast<CONTRACT_OFFER*>(submitted_offers.get(submitted_offers.count - 1));
            player->calc_counter_offer(&demand, last_offer, false);
            // An offer still waiting for an answer is not a no. It is treated like an accepted
            // one, and its own terms are shown again.
            const bool answered_no = last_offer->answered && last_offer->response != 1;
            // After an edit the working offer and reset_terms are both left alone, so the reset
            // button can still bring back the terms from before the edit.
            if (is_changed) {
                if (reset_button)
                    reset_button->set_enabled(true);
                if (answered_no && !last_offer->is_inquiry && holds_best)
                    last_offer = nullptr;
            } else if (!answered_no) {
                copy_offer_terms(*offer, *last_offer);
                // Taken after the copy, so that a reset returns to the terms the form opened with.
                reset_terms = *offer;
            } else {
                // After a no, the club's own best offer replaces the counter demand as the
                // starting point. This must come before the copy below, which reads the demand.
                if (holds_best && best->contract_team_id == team->team_id)
                    demand = *best;
                else if (holds_best && !last_offer->is_inquiry)
                    last_offer = nullptr;
                copy_offer_terms(*offer, demand);
                terms_initialised = 1;
                reset_terms = *offer;
            }
        }
    } else if (submitted_offers.count == 0) {
        player->get_extension_demand_negotiated(team->team_id, &demand);
        if (!terms_initialised) {
            copy_offer_terms(*offer, demand);
            terms_initialised = 1;
        }
    } else {
        last_offer = static_cast<CONTRACT_OFFER*>(submitted_offers.get(submitted_offers.count - 1));
        player->calc_counter_offer(&demand, last_offer, true);
        if (is_changed) {
            if (reset_button)
                reset_button->set_enabled(true);
        } else if (last_offer->answered && last_offer->response != 1) {
            // A rejected extension offer reopens from his counter demand. Unlike the free agent
            // branch, no best offer comes into it.
            copy_offer_terms(*offer, demand);
            terms_initialised = 1;
            reset_terms = *offer;
        } else {
            copy_offer_terms(*offer, *last_offer);
            reset_terms = *offer;
        }
    }
    // The offer in the form is always of this page's kind, whatever the
    // demand it was filled from.
    set_offer_kind(*offer, is_extension);
    offer_loaded = 1;
    working_offer = offer;
    // The empty text is the same "no refusal" value that contract_refusal returns.
    show_mood_panel("");

    // The form.
    auto* grid = create_grid_with_background(panel_frame, int16_t(offer_column_x), int16_t(mood_panel_height),
                                             int16_t(width - 1), int16_t(height - 1), int16_t(row_height), 1, ONE,
                                             skin_style(STYLE_GRID_DEFAULT_FIXED_TOP), skin_style(STYLE_TABLE_SCROLLBAR));
    // Without a grid there is no form, but the mood panel and the summary column still appear.
    if (!grid) {
        add_contract_page_summary_column(this);
        return;
    }
    OFFER_FORM form(grid, this);
    // Without a world the steps are converted at a rate of 1.0.
    const double rate = world ? world->settings.financial_coefficient : 1.0;
    const bool pitcher = player->position == POSITION_PITCHER;
    const bool amateur = facts.international_amateur;
    form.header("Contract Offer");
    if (!amateur) {
        form.next_row(2, PAIR);
        form.label(0, "Contract Type");
        const bool takes_minor = !is_extension && player->minor_league_deal_type(team->team_id, false) == MINOR_DEAL_ONLY;
        const bool minor_option_season =
            league->league_state != LEAGUE_STATE_REGULAR_SEASON ||
            (world && world->current_date.days_since(league->start_date) < MINOR_OPTION_DAYS);
        // The entries keep only text pointers. These point to string literals, so they stay valid
        // after the temporary list of choices is gone.
        std::vector<WM_LIST_ITEM> items;
        for (const CONTRACT_TYPE_CHOICE& choice :
             contract_type_choices(is_extension, takes_minor, offer->is_major != 0, minor_option_season))
            items.push_back({choice.text, choice.value});
        // The option flag is looked at first, as its value 2 has no counterpart in is_major, which
        // supplies 1 or 0 otherwise.
        form.list(1, items, offer->major_league_option ? 2 : offer->is_major, CONTRACT_CODE_TYPE);
    }
    const LEAGUE* minimum_league = league;
    // An amateur gets the bonus form whatever flags his offer carries. For others the offer's two
    // flags choose between this form, the full major league form and the single salary form at the
    // end.
    if (amateur || (!offer->is_major && !offer->major_league_option)) {
        form.explanation("The player will receive a minor league contract and an optional signing bonus.");
        // A row without cells, which leaves a gap above the bonus.
        form.next_row(1, ONE);
        form.next_row(8, BONUS_ROW);
        form.label(0, "Signing Bonus:");
        form.money_edit(1, offer->signing_bonus, CONTRACT_CODE_SIGNING_BONUS);
        form.step_buttons(2, offer->signing_bonus, CONTRACT_CODE_BONUS_PLUS_10K, CONTRACT_CODE_BONUS_PLUS_100K,
                          CONTRACT_CODE_BONUS_PLUS_1M, CONTRACT_CODE_BONUS_MINUS_10K, CONTRACT_CODE_BONUS_MINUS_100K,
                          CONTRACT_CODE_BONUS_MINUS_1M, rate);
    } else if (offer->is_major) {
        // This and the salary fill come before any row is drawn, because the rows below read the
        // years and salaries straight from the offer.
        hold_offer_years(*offer);
        fill_empty_offer_salaries(*offer, minimum_league);
        form.next_row(2, PAIR);
        form.label(0, "Number of Years");
        std::vector<std::string> year_texts;
        std::vector<WM_LIST_ITEM> years;
        for (int32_t y = 1; y <= PLAYER_CONTRACT_MAX_YEARS; ++y)
            year_texts.push_back(y == 1 ? "1 Year" : std::to_string(y) + " Years");
        // A second loop is needed: the list keeps pointers into year_texts, and a push_back that
        // grew the vector would move the strings and leave earlier pointers dangling.
        for (int32_t y = 1; y <= PLAYER_CONTRACT_MAX_YEARS; ++y)
            years.push_back({year_texts[size_t(y - 1)].c_str(), y});
        form.list(1, years, offer->years, CONTRACT_CODE_YEARS);
        if (league->reserve_clause_era) {
            form.next_row(2, PAIR);
            // The box shows the opposite of the stored flag: ticked means non_guaranteed is not
            // set.
            form.check_box(0, "Guaranteed Contract", !offer->non_guaranteed, CONTRACT_CODE_GUARANTEED);
        }
        form.next_row(2, PAIR);
        form.label(0, "Year-by-Year Salary:");
        // Years count from 1 and salaries from 0, and the year is added to the base code so that
        // each row's widgets can be told apart. With season_year 2025, the third row reads "2027
        // Season:", uses salary[2] and sends codes ending in + 3.
        for (int32_t y = 1; y <= offer->years; ++y) {
            const int32_t salary = offer->salary[y - 1];
            form.next_row(10, YEAR_ROW);
            form.label(0, (std::to_string(offer->season_year + y - 1) + " Season:").c_str());
            form.money_edit(1, salary, CONTRACT_CODE_SALARY + y);
            form.step_buttons(2, salary, CONTRACT_CODE_PLUS_10K + y, CONTRACT_CODE_PLUS_100K + y,
                              CONTRACT_CODE_PLUS_1M + y, CONTRACT_CODE_MINUS_10K + y, CONTRACT_CODE_MINUS_100K + y,
                              CONTRACT_CODE_MINUS_1M + y, rate);
            if (y == 1 && offer->years > 1)
                form.button(9, "Use for all", CONTRACT_CODE_USE_FOR_ALL);
            const bool last_year = y == offer->years;
            // The year before the last can be made optional only once the last year is. In a
            // five-year offer, year 5 has the box from the start and year 4 gains it when slot 1
            // is set.
            const bool second_to_last = y == offer->years - 1 && offer->option_type[1] != CONTRACT_OPTION_NONE;
            // The first year never gets an option box, not even in a two-year offer where it is
            // second to last. This also keeps column 9 free for "Use for all".
            if (y == 1 || !(last_year || second_to_last))
                continue;
            const int32_t slot = last_year ? 1 : 0;
            const uint8_t type = offer->option_type[slot];
            form.check_box(9, "Optional", type != CONTRACT_OPTION_NONE, CONTRACT_CODE_OPTIONAL, slot);
            if (type == CONTRACT_OPTION_NONE)
                continue;
            const bool vesting = type == CONTRACT_OPTION_VESTING;
            form.next_row(vesting ? 6 : 5, vesting ? VESTING_ROW : OPTION_ROW);
            form.label(0, "Option Type: ", STYLE_GRID_ENTRY_RIGHT);
            // There is no entry for "none", since this row exists only while the box above is
            // ticked.
            form.list(1, {{"Team Option", 2}, {"Player Option", 1}, {"Vesting Option", 3}}, type,
                      CONTRACT_CODE_OPTION_TYPE, slot);
            if (vesting) {
                form.label(2, "Needed: ", STYLE_GRID_ENTRY_RIGHT);
                form.edit(3, std::to_string(offer->vesting_needed[slot]), CONTRACT_CODE_VESTING_NEEDED, slot);
                // Pitchers and hitters share one numbering without overlap, so a stored statistic
                // means the same thing whichever list is shown.
                const std::vector<WM_LIST_ITEM> stats =
                    pitcher ? std::vector<WM_LIST_ITEM>{{"Games Started", 2}, {"Innings Pitched", 3}, {"Games Finished", 4}}
                            : std::vector<WM_LIST_ITEM>{{"Plate Appearances", 0}, {"Games Played", 1}};
                form.list(4, stats, offer->vesting_stat[slot], CONTRACT_CODE_VESTING_STAT, slot);
            } else {
                form.label(2, "Buyout: ", STYLE_GRID_ENTRY_RIGHT);
                form.money_edit(3, offer->option_buyout[slot], CONTRACT_CODE_BUYOUT, slot);
            }
        }
        form.header("Additional Clauses");
        form.next_row(2, PAIR);
        form.label(0, "No-Trade Clause");
        form.list(1, {{"Not included", 0}, {"Include No-Trade Clause", 1}}, offer->no_trade, CONTRACT_CODE_NO_TRADE);
        form.next_row(2, PAIR);
        // A promised role is stored in the role codes of the contract rules
        // (a closer is 13 there): the list only names them.
        form.label(0, pitcher ? "Promised Role" : "Promised Role on Team");
        // Both lists write the same field, so a value has to be read together with the player's
        // position: 1 is offered to hitters only, as the starting lineup.
        form.list(1,
                  pitcher ? std::vector<WM_LIST_ITEM>{{"None specified", 0},
                                                      {"Starting Rotation", ROLE_STARTER},
                                                      {"Closer", ROLE_CLOSER}}
                          : std::vector<WM_LIST_ITEM>{{"None specified", 0}, {"Starting Lineup", 1}},
                  offer->promised_role, CONTRACT_CODE_PROMISED_ROLE);
    } else {
        form.explanation("The player will get a guaranteed 1-year contract if promoted to the active roster.");
        form.explanation("If he is not promoted 30 days into the season, the player is granted free agency.");
        fill_empty_offer_salaries(*offer, minimum_league);
        form.next_row(8, BONUS_ROW);
        form.label(0, "Salary if promoted:");
        // Only one season is at stake, so this row reuses the first year's salary slot and its
        // codes, the base plus 1.
        form.money_edit(1, offer->salary[0], CONTRACT_CODE_SALARY + 1);
        form.step_buttons(2, offer->salary[0], CONTRACT_CODE_PLUS_10K + 1, CONTRACT_CODE_PLUS_100K + 1,
                          CONTRACT_CODE_PLUS_1M + 1, CONTRACT_CODE_MINUS_10K + 1, CONTRACT_CODE_MINUS_100K + 1,
                          CONTRACT_CODE_MINUS_1M + 1, rate);
    }
    // Left out for the bonus-only form, where the contract is a minor league one.
    if (!amateur && (offer->is_major || offer->major_league_option)) {
        form.header("Incentives");
        form.next_row(4, INCENTIVE_ROW);
        // Pitchers earn the playing time bonus by innings and everyone else by plate appearances.
        // The threshold is edited as a plain count and the bonus as money.
        if (pitcher) {
            form.label(0, "Minimum Innings for Bonus:");
            form.edit(1, std::to_string(offer->minimum_ip), CONTRACT_CODE_MINIMUM_IP);
            form.label(2, "Bonus:");
            form.money_edit(3, offer->minimum_ip_bonus, CONTRACT_CODE_MINIMUM_IP_BONUS);
            form.next_row(2, PAIR);
            form.label(0, (std::string("Bonus for ") + league->pitcher_award_name.c_str() + ":").c_str());
            form.money_edit(1, offer->cyyoung_bonus, CONTRACT_CODE_PITCHER_AWARD_BONUS);
        } else {
            form.label(0, "Minimum Plate Appearances for Bonus:");
            form.edit(1, std::to_string(offer->minimum_pa), CONTRACT_CODE_MINIMUM_PA);
            form.label(2, "Bonus:");
            form.money_edit(3, offer->minimum_pa_bonus, CONTRACT_CODE_MINIMUM_PA_BONUS);
            form.next_row(2, PAIR);
            form.label(0, (std::string("Bonus for ") + league->hitter_award_name.c_str() + ":").c_str());
            form.money_edit(1, offer->mvp_bonus, CONTRACT_CODE_HITTER_AWARD_BONUS);
        }
        form.next_row(2, PAIR);
        form.label(0, "Bonus for All-Star Selection:");
        form.money_edit(1, offer->allstar_bonus, CONTRACT_CODE_ALLSTAR_BONUS);
    }
    // Attached to the panel only when all its rows are filled.
    panel_frame->add_child(grid, true);
    add_contract_page_summary_column(this);
}
