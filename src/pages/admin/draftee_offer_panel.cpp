// The lower part of the draft negotiation page: the talks with one drafted
// player (who he is, what he says, the offer form) and the page's commands
// on the offer, each a model operation (model/team/draftee_offers.h).

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/draftee_offers.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/admin/draft_negotiation_page.h"
#include "pages/admin/draft_view_widgets.h"
#include "platform/calendar_date.h"
#include "platform/label_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/message_box.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/text_edit.h"

using namespace draft_views;

namespace {

// Passed to the bonus and the salary edit alike as their length limit.
constexpr int32_t MONEY_EDIT_LENGTH = 50;
// The panel's three columns: details, his words, the offer form.
constexpr int32_t DETAILS_SHARE = 3;
// The words column starts where the details end, and the form takes what the two leave over, so
// rounding never opens a gap. With a width of 1005 the first two get 1005 * 3 / 10 = 301 each and
// the form gets 403.
constexpr int32_t WORDS_SHARE = 3;
constexpr int32_t FORM_SHARE = 4;
constexpr int32_t HEADING_HEIGHT = 24;
constexpr int32_t SHARES = DETAILS_SHARE + WORDS_SHARE + FORM_SHARE;
// Caption and value column of the details and of the form stand 2 to 3.
constexpr int16_t PAIR_WEIGHTS[2] = {2, 3};

std::string money(int64_t amount) { return DATABASE::format_money(current_database, amount); }

// Puts value in place of every occurrence of the two-character mark. The search resumes behind the
// inserted value, so a value that contains the mark itself is not replaced again and the loop
// ends. A mark of another length would not fit the fixed 2 in the replace.
void fill(std::string* text, const char* mark, const std::string& value)
{
    for (size_t at = text->find(mark); at != std::string::npos; at = text->find(mark, at + value.size()))
        text->replace(at, 2, value);
}

// The phrases start with a space because draftee_negotiation_text appends them straight after
// "your last offer,".
const char* turn_down_text(DRAFTEE_TURN_DOWN reason)
{
    switch (reason) {
    case DRAFTEE_TURN_DOWN_BONUS: return " you will need to increase the signing bonus.";
    case DRAFTEE_TURN_DOWN_NEEDS_CONTRACT: return " you will need to include a major league contract.";
    case DRAFTEE_TURN_DOWN_SALARY: return " you will need to increase the annual salary of the major league contract.";
    case DRAFTEE_TURN_DOWN_MORE_YEARS:
        return " you will need to increase the number of years of the major league contract.";
    case DRAFTEE_TURN_DOWN_FEWER_YEARS:
        return " you will need to reduce the number of years of the major league contract.";
    case DRAFTEE_TURN_DOWN_NONE: break;
    }
    return "";
}

// What he has let the club know, by his signability for it (1 hardest).
constexpr const char* SIGNABILITY_WORDS[5] = {
    "that it will be extremely hard to convince him to sign with your team, you will have to at least meet the demand",
    "that you will have to match his demand in order to convince him to sign",
    "that negotiations with him should not be too complicated if your offer is close to his demand",
    "that he is looking forward to playing professional baseball in your system",
    "he is delighted that he was drafted by your team. Negotiations should be very easy",
};

// Items for the contract length list. The value of an item is the number of years itself, which
// run_action stores unchanged in the terms; 0 is the prompt and also what the terms hold without a
// contract.
std::vector<WM_LIST_ITEM> year_items()
{
    // Static because the items keep only the c_str pointers, which must outlive this call. The
    // seven captions belong to a maximum of 6 years: a larger DRAFTEE_MAX_YEARS would show empty
    // entries at the end, a smaller one would not compile.
    static const std::string captions[DRAFTEE_MAX_YEARS + 1] = {"Select Years", "1 Years", "2 Years", "3 Years",
                                                                 "4 Years",      "5 Years", "6 Years"};
    std::vector<WM_LIST_ITEM> items;
    for (int32_t years = 0; years <= DRAFTEE_MAX_YEARS; ++years)
        items.push_back({captions[years].c_str(), years});
    return items;
}

}  // namespace

// Builds the words column from the state of the talks. Pending and broken-off talks end in one
// fixed sentence; only while an offer is awaited do the demand, the budget, his reaction and
// perhaps a patience warning follow.
std::string draftee_negotiation_text(const TEAM& team, const PLAYER& player)
{
    // The text is shown as a hyper-text: a "<" of the name would start a
    // link there and swallow the rest of the text.
    const std::string name = plain_hyper_text(player.get_full_name(false).c_str());
    std::string text;
    switch (draftee_talks(player, team.team_id)) {
    case DRAFTEE_PENDING:
        text = "%n is currently thinking about your offer.";
        fill(&text, "%n", name);
        return text;
    case DRAFTEE_BROKEN_OFF:
        text = "%n has broken off negotiations. He will not sign, you will get an adequate compensation pick in the "
               "draft next year.";
        fill(&text, "%n", name);
        return text;
    case DRAFTEE_AWAITING_OFFER: break;
    }
    const DRAFTEE_OFFER_FACTS facts = draftee_offer_facts(team, player);
    text = "You are negotiating with %n. His bonus demand is %b, the recommended slot bonus is %s.";
    std::string demand = money(facts.demand);
    // The addition goes into the demand before it is filled in, so it lands in the middle of the
    // sentence, right behind the amount.
    if (facts.demands_contract)
        demand += " as an adequate guaranteed major league contract";
    fill(&text, "%n", name);
    fill(&text, "%b", demand);
    fill(&text, "%s", money(facts.slot_bonus));
    // A room of exactly 0 still counts as room and is shown as an amount; only a negative one
    // brings the owner's refusal.
    if (facts.budget_room < 0) {
        text += " You have no draft budget room left for signing bonuses / contracts, the owner will not approve "
                "over-slot bonuses.";
    } else {
        std::string room = " You have a budget room of %m left for signing bonuses / contracts.";
        fill(&room, "%m", money(facts.budget_room));
        text += room;
    }
    text += "\n\n";
    // Once he has turned down an offer the reason replaces the general hint on his signability, so
    // the text never carries both.
    if (draftee_turned_down(player)) {
        text += "The player was not convinced by your last offer,";
        text += turn_down_text(draftee_turn_down_reason(player));
    } else {
        // The clamp keeps the index within the five phrases: 1 or less picks the first, 5 or more
        // the last.
        const int32_t signability = std::clamp(player.get_signability_for_team(team.team_id), 1, 5);
        text += std::string("The player has indicated ") + SIGNABILITY_WORDS[signability - 1] + ".";
    }
    // Warns from one step before the limit: with a patience of 4 the warning shows from a counter
    // of 3 on.
    if (player.signing_bonus_counter >= player.get_draft_signing_patience(team.team_id) - 1)
        text += "\n\nThe patience of the player is running very low, this probably is your last shot at signing him.";
    return text;
}

// Lays out everything below top: a heading across the full width, then details, words and form
// side by side. Without a selected player a single prompt takes the whole area. With one, team
// must not be null, since the words and the state of the talks read it.
void DRAFT_NEGOTIATION_PAGE::build_offer_panel(TEAM* team, int32_t top)
{
    const int32_t width = std::max<int32_t>(frame->get_content_width(), 1);
    // Width and height are kept at 1 or more, so a frame too small for the panel yields no zero or
    // negative rectangle.
    int32_t height = std::max<int32_t>(frame->get_content_height() - top, 1);
    PLAYER* player = negotiation_player();
    if (!player) {
        if (WM_GRID* grid = background_grid(frame, WM_RECT{0, top, width, height}, 1))
            text_cell(grid, 0, 0, "Please select a player to negotiate with!", STYLE_GRID_TITLE_LEFT);
        return;
    }
    const std::string heading = "Negotiation with " + std::string(player->get_full_name(false).c_str());
    if (WM_GRID* title = background_grid(frame, WM_RECT{0, top, width, HEADING_HEIGHT}, 1))
        text_cell(title, 0, 0, capitals(heading.c_str()).c_str(), STYLE_GRID_TITLE_LEFT);
    top += HEADING_HEIGHT;
    // The heading's height goes from both values, so the columns still end at the frame's lower
    // edge: a top of 200 and a height of 300 become 224 and 276.
    height = std::max(height - HEADING_HEIGHT, 1);
    const int32_t details_width = width * DETAILS_SHARE / SHARES;
    const int32_t words_width = width * WORDS_SHARE / SHARES;
    WM_GRID* details = background_grid(frame, WM_RECT{0, top, details_width, height}, 2, PAIR_WEIGHTS);
    if (details) {
        int32_t row = 0;
        text_cell(details, 0, row, "Name", STYLE_GRID_TITLE_SMALL_LEFT);
        link_cell(details, 1, row++, player->get_full_name(true).c_str(), LINK_PLAYER, player->id);
        caption_row(details, row++, "Date of Birth", get_date_text(player->date_of_birth, 2));
        caption_row(details, row++, "Age", std::to_string(player->age));
        caption_row(details, row++, "Bats", bats_text(player->bats, true));
        caption_row(details, row++, "Throws", throws_text(player->throws, true));
        // For position 1 the role is shown instead, as the more exact information.
        const int32_t shown_position = player->position == 1 ? player->role : player->position;
        caption_row(details, row++, "Position", position_text(shown_position, true, true));
        fit_cells(details);
    }
    words_grid = background_grid(frame, WM_RECT{details_width, top, words_width, height}, 1);
    if (words_grid)
        paragraph_row(words_grid, 0, draftee_negotiation_text(*team, *player).c_str());
    // While an offer is pending or the talks are broken off there is no form, and the third column
    // stays empty.
    if (draftee_talks(*player, team->team_id) == DRAFTEE_AWAITING_OFFER)
        build_offer_form(team, player, details_width + words_width, top, width - details_width - words_width,
                         height);
}

// Fills the form from the stored terms, not from what an edit held before. Anything typed must
// therefore be stored before a refresh, or the rebuilt form would show the old amounts.
void DRAFT_NEGOTIATION_PAGE::build_offer_form(TEAM*, PLAYER* player, int32_t left, int32_t top, int32_t width,
                                              int32_t height)
{
    WM_GRID* form = background_grid(frame, WM_RECT{left, top, std::max(width, 1), height}, 2, PAIR_WEIGHTS);
    form_grid = form;
    if (!form)
        return;
    const DRAFTEE_TERMS terms = draftee_terms(*player);
    int32_t row = 0;
    text_cell(form, 0, row++, capitals("Enter Offer").c_str(), STYLE_GRID_TITLE_LEFT);
    text_cell(form, 0, row, "Signing Bonus", STYLE_GRID_TITLE_SMALL_LEFT);
    // The edit is kept in a member so that take_typed_terms can read it later, even when the edit
    // itself has sent no command.
    bonus_edit = edit_cell(form, 1, row++, money(terms.bonus).c_str(), MONEY_EDIT_LENGTH, NEGOTIATION_ACTION_BONUS, 0);
    const LEAGUE* league = negotiating_league();
    // Under the 2012 labor rules a drafted player signs no major-league
    // contract.
    if (league && !league->cba_2012_rules) {
        text_cell(form, 0, row, "ML Contract", STYLE_GRID_TITLE_SMALL_LEFT);
        make_cell_widget<WM_CHECK_BOX>(form, GRID_COLUMN{1}, GRID_ROW{row++},
                                       WM_CHECK_BOX_LAYOUT{.caption = "Include major league contract",
                                                           .code = NEGOTIATION_ACTION_INCLUDE_CONTRACT,
                                                           .checked = terms.include_contract});
        // Salary and length have rows only with the contract included, which is why ticking the
        // box must refresh the page. The buttons follow in the next free row: 2 without contract
        // rows, 3 with the box unticked, 5 with it ticked.
        if (terms.include_contract) {
            text_cell(form, 0, row, "Annual ML salary", STYLE_GRID_TITLE_SMALL_LEFT);
            salary_edit = edit_cell(form, 1, row++, money(terms.salary).c_str(), MONEY_EDIT_LENGTH,
                                    NEGOTIATION_ACTION_SALARY, 0);
            text_cell(form, 0, row, "Contract Length", STYLE_GRID_TITLE_SMALL_LEFT);
            list_cell(form, 1, row++, year_items(), terms.years, NEGOTIATION_ACTION_YEARS);
        }
    }
    page_button_cell(form, 0, row, "Meet Demand", NEGOTIATION_ACTION_MEET_DEMAND, 0);
    page_button_cell(form, 1, row, "Submit Offer", NEGOTIATION_ACTION_SUBMIT, 0);
    fit_cells(form);
}

int32_t DRAFT_NEGOTIATION_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    run_action(object, code, value);
    return WM_RESULT_NONE;
}

// Starts from the stored terms and overwrites only what has an edit, so the years and the contract
// choice are kept. The salary is read only while a contract is included; otherwise the stored one
// stays.
void DRAFT_NEGOTIATION_PAGE::take_typed_terms(TEAM* team, PLAYER* player)
{
    DRAFTEE_TERMS terms = draftee_terms(*player);
    if (bonus_edit)
        terms.bonus = parse_money_text(bonus_edit->get_text(), current_database);
    if (salary_edit && terms.include_contract)
        terms.salary = parse_money_text(salary_edit->get_text(), current_database);
    set_draftee_offer_terms(*team, *player, terms);
}

// Carries out one command of the page. Commands that change what the form has to show ask for a
// refresh; typed amounts and the chosen years are only stored, as the widgets already show them.
int32_t DRAFT_NEGOTIATION_PAGE::run_action(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    TEAM* team = user_team();
    PLAYER* player = negotiation_player();
    // Comes before the check for a player because this command is what selects one; value is his
    // id.
    if (code == NEGOTIATION_ACTION_NEGOTIATE) {
        player_id = value;
        request_refresh();
        return 0;
    }
    if (!team || !player) {
        if (code == NEGOTIATION_ACTION_INCLUDE_CONTRACT || code == NEGOTIATION_ACTION_SUBMIT)
            request_refresh();
        return 0;
    }
    DRAFTEE_TERMS terms = draftee_terms(*player);
    switch (code) {
    case NEGOTIATION_ACTION_BONUS:
    case NEGOTIATION_ACTION_SALARY:
        take_typed_terms(team, player);
        break;
    case NEGOTIATION_ACTION_INCLUDE_CONTRACT: {
        const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object);
        take_typed_terms(team, player);
        // The terms read above are older than the typed amounts. Saving them would undo the
        // typing: with 500,000 stored and 600,000 typed, ticking the box would bring back 500,000.
        terms = draftee_terms(*player);
        // The box's own state decides; a command from any other object flips the stored choice.
        terms.include_contract = box ? box->is_checked() : !terms.include_contract;
        // Without a contract no years or salary may linger in the terms, so including one again
        // starts from zero.
        if (!terms.include_contract) {
            terms.years = 0;
            terms.salary = 0;
        }
        set_draftee_offer_terms(*team, *player, terms);
        request_refresh();
        break;
    }
    case NEGOTIATION_ACTION_YEARS:
        terms.years = value;
        set_draftee_offer_terms(*team, *player, terms);
        break;
    case NEGOTIATION_ACTION_MEET_DEMAND:
        // Replaces all terms at once, amounts typed but not yet stored included; the refresh then
        // shows the demand in the form.
        set_draftee_offer_terms(*team, *player, draftee_demand_terms(*team, *player));
        request_refresh();
        break;
    case NEGOTIATION_ACTION_SUBMIT:
        submit_offer(team, player);
        // The offer may have changed the state of the talks, and with it the words and whether
        // there is a form at all.
        request_refresh();
        break;
    default: break;
    }
    return 0;
}

void DRAFT_NEGOTIATION_PAGE::submit_offer(TEAM* team, PLAYER* player)
{
    // What is typed counts even when Enter was not pressed.
    take_typed_terms(team, player);
    // The outcome is reported in a box whatever it is, a refusal as well as an accepted offer.
    const DRAFTEE_OFFER_CHECK check = submit_draftee_offer(*team, *player);
    show_message_box_with_help(0, -1, "Information", draftee_offer_check_text(check));
}
