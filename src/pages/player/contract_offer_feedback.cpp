// The offer checks, the sentence that describes a contract, and the speech
// bubble in which the player answers: his refusal, or his negotiation mood
// with his demand or his answer to the last offer.

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"
#include "pages/player/player_contract_page.h"
#include "pages/player/player_page.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/scrolling_hyper_text.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// These values are compared with the response of the last offer. A response that is none of the
// three counts as an answer still under negotiation, and the player then repeats his demand.
constexpr int16_t ANSWER_ACCEPTED = 1;
constexpr int16_t ANSWER_REFUSED = 3;
constexpr int16_t ANSWER_BROKEN_OFF = 11;
// The categories of the player's words in the text database.
constexpr int32_t TEXT_ANSWERED = 723;
// Opens the player's words while he has no offer from the user and no best offer from elsewhere is
// found.
constexpr int32_t TEXT_DEMAND = 724;
constexpr int32_t TEXT_REFUSED = 725;
constexpr int32_t TEXT_BROKEN_OFF = 726;
constexpr int32_t TEXT_BEST_OFFER_ELSEWHERE = 727;

// Swaps the first occurrence of a token for the given text and leaves the text alone if the token
// is absent. The length replaced is fixed at 2, so a token must be exactly two characters, such as
// "%y".
void replace_first(std::string* text, const char* token, const std::string& by)
{
    const size_t at = text->find(token);
    if (at != std::string::npos)
        text->replace(at, 2, by);
}

std::string money(int64_t amount)
{
    return DATABASE::format_money(current_database, amount);
}

}  // namespace

// Judges an offer from the facts handed in and returns whether it may go ahead. The tests run in
// order and the first refusal ends them, so the message names one reason. True does not imply an
// empty message: a commissioner gets true together with the owner's objection, so a caller must
// look at both.
bool check_offer_terms(const CONTRACT_OFFER& offer, const OFFER_CHECK_FACTS& facts, std::string* message)
{
    message->clear();
    // Stands before the early exit for minor league offers, since those can carry a signing bonus
    // too.
    if (facts.international_amateur && offer.signing_bonus > 0 && !facts.may_pay_bonus) {
        *message = "You may not offer such a high signing bonus because your spending on international FA last year "
                   "exceeded the limit!";
        return false;
    }
    const bool major_money = offer.is_major || offer.major_league_option;
    // A minor league offer without a bonus and without the major league option ends here with
    // true; neither its salaries nor the owner's approval are looked at.
    if (!major_money && offer.signing_bonus <= 0)
        return true;
    // Both limits keep the index inside the salary array. The years before the current one are
    // left out: with 3 years and current_year 1, only salary[1] and salary[2] are compared. If no
    // year is left, the loop does not run and low and high both stay at salary[first].
    const int32_t years = std::min<int32_t>(offer.years, PLAYER_CONTRACT_MAX_YEARS);
    const int32_t first = std::min<int32_t>(offer.current_year, PLAYER_CONTRACT_MAX_YEARS - 1);
    int64_t low = offer.salary[first];
    int64_t high = low;
    for (int32_t i = first; i < years; ++i) {
        low = std::min<int64_t>(low, offer.salary[i]);
        high = std::max<int64_t>(high, offer.salary[i]);
    }
    const int64_t total = offer.get_total_value();
    const int64_t potential = offer.get_maximum_value();
    // Both conditions must hold. With a total of 10 million, a potential value of 20 million
    // passes, while 20,000,001 is refused if it is also above the above average salary.
    if (potential > 2 * total && potential > facts.above_average_salary) {
        *message = "The potential contract value may not be more than twice as high as the total contract value if it "
                   "surpasses the typical above average player salary!";
        return false;
    }
    // The spread of the salaries is judged only for an offer that is not active; an active one
    // goes straight on to the owner's approval.
    if (!offer.active) {
        if (major_money && low < facts.minimum_salary) {
            *message = "Your proposed deal is not properly structured! One year has a salary below the minimum.";
            return false;
        }
        // The highest year may be up to five times the lowest: with a low of 1,000,000, a high of
        // 5,000,000 passes and 5,000,001 is refused. Salaries up to the typical one are exempt,
        // however uneven they are.
        if (high > facts.typical_salary && high > std::llround(5.0 * double(low))) {
            *message = "Your proposed deal is not properly structured! Your owner would not accept this. Make sure "
                       "you distribute the total salary more evenly over the duration of the contract.";
            return false;
        }
    }
    if (facts.owner_approves)
        return true;
    *message = "Your owner does NOT approve this deal, you do not have enough money available!";
    // The amount is named only when the excess is above zero; otherwise the sentence just gets its
    // full stop.
    if (!facts.year_two_fits) {
        *message += " Your projected payroll in year 2 of the contract is higher than the projected budget";
        *message += facts.year_two_excess > 0 ? ", by " + money(facts.year_two_excess) + "." : std::string(".");
    }
    // Added whenever the league has a cap. No cap is calculated here, so the sentence says only
    // "could be".
    if (facts.has_salary_cap)
        *message += " Another reason could be that your projected payroll exceeds the salary cap in one of the two "
                    "future years.";
    // A commissioner may offer above budget limits.
    return facts.commissioner;
}

// Appends one sentence to the text and keeps what is there, so callers can put the player's words
// in front. The sentence is chosen first, with tokens for the values, and filled in afterwards. A
// one-year major league contract gets its own wording without a total.
void describe_offer(const PLAYER_CONTRACT& contract, std::string* text)
{
    std::string sentence;
    if (contract.is_major)
        sentence = contract.years == 1
                       ? "A %g%y-year major league contract with a salary of %a."
                       : "A %g%y-year major league contract with an average annual salary of %a, totaling %t.";
    else if (contract.major_league_option)
        sentence = "A minor league contract which becomes a guaranteed 1-year major league contract worth %a if "
                   "promoted prior to day 30 of the season.";
    else
        sentence = std::string("A minor league contract") + (contract.signing_bonus > 0 ? " with a signing bonus of %b."
                                                                                        : ".");
    // All five replacements run on each sentence, as a token that is not in it changes nothing.
    // The word for a non-guaranteed contract brings its own trailing blank, giving "A
    // non-guaranteed 2-year major league contract" or, when empty, "A 2-year major league
    // contract". The minor league sentences have no %g and so do not mention it.
    replace_first(&sentence, "%g", contract.non_guaranteed ? "non-guaranteed " : "");
    replace_first(&sentence, "%y", std::to_string(contract.years));
    replace_first(&sentence, "%a", money(contract.get_average_salary()));
    replace_first(&sentence, "%t", money(contract.get_total_value()));
    replace_first(&sentence, "%b", money(contract.signing_bonus));
    *text += sentence;
}

// Turns a mood into the name of a skin picture. The tests go downwards, so each needs only its
// lower bound and their order matters: 91 is the first GREAT, 90 is still VERY_GOOD, 40 is
// UNHAPPY, and 15 or less, negative values included, is ANGRY.
const char* negotiation_mood_picture(int32_t mood)
{
    if (mood > 90)
        return "PLAYER_MOOD_GREAT";
    if (mood >= 76)
        return "PLAYER_MOOD_VERY_GOOD";
    if (mood >= 56)
        return "PLAYER_MOOD_GOOD";
    if (mood >= 41)
        return "PLAYER_MOOD_UNDECIDED";
    if (mood >= 31)
        return "PLAYER_MOOD_UNHAPPY";
    if (mood >= 16)
        return "PLAYER_MOOD_VERY_UNHAPPY";
    return "PLAYER_MOOD_ANGRY";
}

// Collects what check_offer_terms needs from the user's club, his league and the player, and
// passes its verdict on. Without one of the three there is nothing to judge by, and the offer is
// refused.
bool PLAYER_CONTRACT_PAGE::check_offer(const CONTRACT_OFFER& offer, std::string* message)
{
    TEAM* team = user_team();
    LEAGUE* league = user_league();
    PLAYER* player = shown_player();
    if (!team || !league || !player) {
        *message = "Your club cannot make this offer.";
        return false;
    }
    OFFER_CHECK_FACTS facts;
    facts.international_amateur = player->intl_amateur_eligible != 0;
    // Asked only under the condition in which check_offer_terms reads the answer: an international
    // amateur and a bonus above zero.
    if (facts.international_amateur && offer.signing_bonus > 0)
        facts.may_pay_bonus = team->may_pay_international_bonus(offer.signing_bonus, player->id);
    facts.minimum_salary = league->rules_minimum_salary;
    facts.typical_salary = league->rules_player_salary[2];
    facts.above_average_salary = league->rules_player_salary[4];
    facts.has_salary_cap = league->rules_salary_cap > 0;
    facts.owner_approves = team->owner_approves_offer(&offer);
    // The second year matters only for explaining the owner's refusal, so it is worked out only
    // then; the call also fills in the excess named in the message.
    if (!facts.owner_approves)
        facts.year_two_fits = team->second_year_fits_budget(&offer, &facts.year_two_excess);
    facts.commissioner = user_has_commissioner_rights();
    return check_offer_terms(offer, facts, message);
}

// Builds the bubble anew on each call. A text that is not empty is shown as it stands and leaves
// the buttons alone. With a null or empty text, a working offer and a player, the method composes
// his answer itself, shows his mood and sets the buttons to match the state of the talks.
void PLAYER_CONTRACT_PAGE::show_mood_panel(const char* text)
{
    if (!panel_frame)
        return;
    // The pointer is cleared together with the old bubble, so an early return below, when no new
    // one can be made, leaves no pointer to a removed widget.
    if (mood_panel) {
        panel_frame->remove_child(mood_panel, true, true);
        mood_panel = nullptr;
    }
    const int32_t width = panel_frame->get_content_width();
    const int32_t row_height = gs_grid_row_height;
    mood_panel_rows = 10;
    // The bubble starts at two fifths of the width: with 700 pixels it runs from 280 to 699.
    offer_column_x = int32_t(width / 2.5);
    // The bubble fills the panel's place; the see-through "BLANK" frame
    // around it would hide it with itself.
    auto* bubble = make_widget<WM_SCRIPT>(
        panel_frame, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(offer_column_x, 0, width - 1, mood_panel_rows * row_height),
                                   .style = STYLE_SPEECH_BUBBLE,
                                   .text = ""});
    if (!bubble)
        return;
    mood_panel = bubble;
    const int32_t w = bubble->width;
    const int32_t h = bubble->height;
    std::string words = text ? text : "";
    PLAYER* player = shown_player();
    const bool mood_line = words.empty() && working_offer && player;
    // With the mood line at the bubble's foot the words end above it: a
    // long demand would otherwise run under the line.
    const int32_t view_bottom = mood_line ? h - 33 : h - 16;
    // With a bubble 220 high, the text ends at 187 above a mood line that starts at 188; without
    // the mood line it may reach 204.
    auto* view = new (std::nothrow) HYPER_TEXT("BLACK", 36, 16, int16_t(w - 12), int16_t(view_bottom));
    // Without its text the bubble is left empty; the buttons still follow
    // the offer below.
    if (!view)
        log_failed_widget("HYPER_TEXT", "it could not be made");

    if (mood_line) {
        TEAM* team = user_team();
        const int32_t team_id = team ? team->team_id : 0;
        auto* mood_label = make_widget<WM_SCRIPT>(
            bubble, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(0, h - 32, w - 16, h - 12),
                                  .style = STYLE_VERDANA_BLACK_BOLD,
                                  .text = "My current negotiation mood:       "});
        // The label and the face share the right edge at w - 16. Right-justified, the blanks at
        // the end of the text come to lie under the face, which takes the last 24 pixels, and the
        // words stay to its left.
        if (mood_label)
            mood_label->label_flags = WM_SCRIPT_RIGHT_JUSTIFY;
        auto* face = make_widget<WM_SCRIPT>(bubble, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(w - 40, h - 32, w - 16, h - 12),
                                                                  .style = STYLE_VERDANA_BLACK_BOLD,
                                                                  .text = ""});
        // The face lies over the blanks that end the mood text, on purpose.
        if (face)
            face->floats = 1;
        int32_t cached = -1;
        if (const IMAGE* picture = get_skin_image(negotiation_mood_picture(player->get_negotiation_mood(team_id)), &cached);
            face && picture)
            face->set_image(picture);

        LEAGUE* league = user_league();
        // Fetches the player's words for a category. Another team adds a further object to the
        // call and shifts those after it, hence the two forms. The return type is spelled out so
        // that the characters are copied before the engine's string can go away; a plain pointer
        // might outlive it. Without a text engine the words are empty and only the described terms
        // remain.
        const auto category = [&](int32_t id, CONTRACT_OFFER* offer, TEAM* other_team) -> std::string {
            if (!text_engine)
                return "";
            if (other_team)
                return text_engine
                    ->get_category_text(id, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM, other_team,
                                        OBJECT_KIND_TEAM, league, OBJECT_KIND_LEAGUE, offer, OBJECT_KIND_CONTRACT,
                                        player->seed2)
                    .c_str();
            return text_engine
                ->get_category_text(id, player, OBJECT_KIND_PERSON, team, OBJECT_KIND_TEAM, league, OBJECT_KIND_LEAGUE,
                                    offer, OBJECT_KIND_CONTRACT, nullptr, OBJECT_KIND_EMPTY, player->seed2)
                .c_str();
        };
        // Switched on first for all cases; accepted() may switch it off again below, so this has
        // to stay ahead of it.
        if (ask_response_button)
            ask_response_button->set_enabled(true);
        // last_offer counts only while offers have been submitted; with a count of 0 the talks are
        // treated as not yet begun.
        CONTRACT_OFFER* last = submitted_offers.count > 0 ? last_offer : nullptr;
        const bool online = current_database->world && current_database->world->settings.online_league_mode;
        // An accepted offer that was not edited since can only be confirmed: asking again and
        // meeting the demand are switched off and submitting is switched on. After an edit the
        // acceptance no longer fits the terms, so the demand is shown again and the buttons keep
        // their state.
        const auto accepted = [&]() {
            if (!is_changed) {
                words = category(TEXT_ANSWERED, last, nullptr) + "\n\n\n Please submit the offer to officially confirm it.";
                if (ask_response_button)
                    ask_response_button->set_enabled(false);
                if (meet_demand_button)
                    meet_demand_button->set_enabled(false);
                if (submit_button)
                    submit_button->set_enabled(true);
            } else {
                words = "You changed your mind? Here are my demands again:\n\n";
                describe_offer(demand, &words);
            }
        };
        if (!is_extension) {
            // Sets the starting state for a contract that is not an extension: submitting is open
            // in an online league and closed otherwise. It must come before accepted(), which
            // opens it for an unchanged accepted offer.
            if (submit_button)
                submit_button->set_enabled(online);
            if (!last) {
                // An id of 0 means that the player has no best offer. An id whose offer is not
                // found is treated the same way, and he then simply states his demand.
                const CONTRACT_OFFER* best =
                    player->best_contract_offer_id != 0 ? DATABASE::get_contract_offer(player->best_contract_offer_id)
                                                        : nullptr;
                TEAM* best_team = best ? current_database->get_team(best->contract_team_id) : nullptr;
                // If the team behind the best offer is not found, the user's own team takes its
                // place. The contract given to the text is the demand in both cases, not the rival
                // offer.
                words = best ? category(TEXT_BEST_OFFER_ELSEWHERE, &demand, best_team ? best_team : team)
                             : category(TEXT_DEMAND, &demand, nullptr);
                words += "\n\n";
                describe_offer(demand, &words);
            } else if (last->response == ANSWER_ACCEPTED) {
                accepted();
            } else if (last->response == ANSWER_BROKEN_OFF || last->response == ANSWER_REFUSED) {
                // Refusal and breaking off differ only in the opening words; both then repeat the
                // demand and leave out the previous offer.
                words = category(last->response == ANSWER_BROKEN_OFF ? TEXT_BROKEN_OFF : TEXT_REFUSED, last, nullptr);
                words += "\n\n";
                describe_offer(demand, &words);
            } else {
                // Talks are still open here, so the demand and the user's last offer are set one
                // after the other for comparison.
                words = category(TEXT_ANSWERED, last, nullptr) + "\n\n";
                describe_offer(demand, &words);
                words += "\n\nYour previous offer was: ";
                describe_offer(*last, &words);
            }
        } else if (!last) {
            // A demand that is neither major league nor carries the major league option gets one
            // fixed sentence, with no terms and no call to the text engine.
            if (!demand.is_major && !demand.major_league_option) {
                words = "I would accept a minor league contract extension.";
            } else {
                words = category(TEXT_DEMAND, &demand, nullptr) + "\n\n";
                describe_offer(demand, &words);
            }
        } else if (last->response == ANSWER_ACCEPTED) {
            accepted();
        } else if (last->response == ANSWER_BROKEN_OFF || last->response == ANSWER_REFUSED) {
            words = category(last->response == ANSWER_BROKEN_OFF ? TEXT_BROKEN_OFF : TEXT_REFUSED, last, nullptr);
            words += "\n\n";
            describe_offer(demand, &words);
        } else {
            // Unlike the branch for a new contract, an extension still under negotiation shows the
            // demand without repeating the user's previous offer.
            words = category(TEXT_ANSWERED, last, nullptr) + "\n\n";
            describe_offer(demand, &words);
        }
    }
    if (!view)
        return;
    view->set_text(words.c_str());
    // A long answer scrolls inside the bubble.
    place_hyper_text(bubble, view,
                     HYPER_TEXT_ROOM{.left = 36,
                                     .top = 16,
                                     .fit_height = h - 28,
                                     .scroller = WM_RECT::from_corners(4, 24, w - 4, h - 4),
                                     .page_step = h - 28});
}
