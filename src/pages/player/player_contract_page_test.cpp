// The contract page: its link, the offer checks and words, the refusals,
// the commands on the working offer, the summary column, and offers made
// and answered on the skinned bench by mouse and keys.

#include "pages/player/player_contract_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/contracts/contract_offer_terms.h"
#include "model/text/text_engine_test_support.h"
#include "pages/player/player_page.h"
#include "platform/calendar_date.h"
#include "ui/app/app_framework.h"
#include "ui/app/page_history.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/text_box.h"
#include "ui/help/help_page.h"
#include "ui/ui_codes.h"
#include "ui/wm/check_box.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// ---- The offer checks and words, without a screen -------------------------------

CONTRACT_OFFER major_offer(std::initializer_list<int32_t> salaries)
{
    // One contract year per salary, so {5000000, 900000} is a two-year deal. Bonuses, options and
    // incentives keep their defaults. The list must fit the offer's salary array.
    CONTRACT_OFFER offer;
    offer.is_major = 1;
    offer.years = uint8_t(salaries.size());
    int32_t i = 0;
    for (int32_t salary : salaries)
        offer.salary[i++] = salary;
    return offer;
}

OFFER_CHECK_FACTS league_facts()
{
    // The thresholds that the salaries in the tables below are chosen around: 500,000 at least per
    // year, 2,000,000 typical, 5,000,000 above average. The other facts keep their defaults, so
    // the owner approves, there is no cap and the user is no commissioner.
    OFFER_CHECK_FACTS facts;
    facts.minimum_salary = 500000;
    facts.typical_salary = 2000000;
    facts.above_average_salary = 5000000;
    return facts;
}

TEST(OfferChecks, TheFirstFailingCheckGivesItsReason)
{
    // Each row changes as little as it can, so that a failure points to one check. reason_start is
    // the beginning of the expected message and is empty for an offer that passes.
    struct CASE {
        const char* why;
        CONTRACT_OFFER offer;
        OFFER_CHECK_FACTS facts;
        bool passes;
        std::string reason_start;
    };
    // The potential value of 6,600,000 is above twice the plain total of 3,000,000 and also above
    // the 5,000,000 threshold, so the check objects.
    CONTRACT_OFFER incentives = major_offer({1000000, 1000000, 1000000});
    incentives.minimum_pa_bonus = 600000;
    incentives.mvp_bonus = 600000;  // potential 3,000,000 + 3 x 1,200,000 = 6,600,000
    CONTRACT_OFFER plain_minor;
    plain_minor.is_major = 0;
    plain_minor.years = 2;
    plain_minor.salary[0] = 10;  // far below the minimum: minor deals pay what they like
    plain_minor.salary[1] = 90000000;
    // A minor deal without years but with a bonus: on its own harmless, it fails through
    // may_pay_bonus being false for an international amateur.
    CONTRACT_OFFER amateur_bonus;
    amateur_bonus.is_major = 0;
    amateur_bonus.signing_bonus = 300000;
    OFFER_CHECK_FACTS amateur = league_facts();
    amateur.international_amateur = true;
    amateur.may_pay_bonus = false;
    // 100,000 is far below the minimum of 500,000, so this offer passes just because active is
    // set: the structure of an offer already with the player is not tested again.
    CONTRACT_OFFER submitted = major_offer({100000});
    submitted.active = 1;
    // Moves the threshold to 7,000,000, above the potential value of 6,600,000. The same
    // incentives then pass although they still exceed twice the total.
    OFFER_CHECK_FACTS lower_bar = league_facts();
    lower_bar.above_average_salary = 7000000;
    // The two spread rows stand on either side of the limit: 5,000,000 to 1,000,000 is five to one
    // and allowed, 5,000,000 to 900,000 is about 5.6 to one and not.
    const CASE cases[] = {
        {"a plain minor-league deal", plain_minor, league_facts(), true, ""},
        {"incentives above twice the total", incentives, league_facts(), false, "The potential contract value"},
        {"the same under a higher bar", incentives, lower_bar, true, ""},
        {"5,000,000 then 900,000", major_offer({5000000, 900000}), league_facts(), false,
         "Your proposed deal is not properly structured! Your owner"},
        {"5,000,000 then 1,000,000", major_offer({5000000, 1000000}), league_facts(), true, ""},
        {"a year below the minimum", major_offer({400000, 600000}), league_facts(), false,
         "Your proposed deal is not properly structured! One year"},
        {"an offer already submitted is not structured again", submitted, league_facts(), true, ""},
        {"an amateur's bonus over the spending limit", amateur_bonus, amateur, false, "You may not offer"},
    };
    for (const CASE& c : cases) {
        std::string reason;
        EXPECT_EQ(check_offer_terms(c.offer, c.facts, &reason), c.passes) << c.why;
        // rfind with position 0 asks whether the text starts with reason_start. An empty start
        // matches any text, so for passing rows the result above is what counts.
        EXPECT_EQ(reason.rfind(c.reason_start, 0), 0u) << c.why << ": " << reason;
    }
}

TEST(OfferChecks, TheOwnersNoSaysWhyAndACommissionerStillPasses)
{
    // Each row has an owner who says no; what varies is the cause, and with it the end of the
    // message.
    struct CASE {
        const char* why;
        bool year_two_fits;
        int32_t excess;
        bool cap;
        const char* ending;
    };
    // The first two rows differ in the excess alone: 0 ends the sentence at once, 250,000 adds ",
    // by $250,000". In the third year two fits, and the cap supplies the reason instead.
    const CASE cases[] = {
        {"no excess: a bare full stop", false, 0, false, "higher than the projected budget."},
        {"an excess is named", false, 250000, false, "higher than the projected budget, by $250,000."},
        {"a capped league adds its reason", true, 0, true, "in one of the two future years."},
        {"a commissioner passes", false, 0, false, "higher than the projected budget."},
    };
    for (const CASE& c : cases) {
        OFFER_CHECK_FACTS facts = league_facts();
        facts.owner_approves = false;
        facts.year_two_fits = c.year_two_fits;
        facts.year_two_excess = c.excess;
        facts.has_salary_cap = c.cap;
        // The commissioner row is recognised by its label. Changing the label here or in the table
        // alone would quietly turn the row into a copy of the first.
        facts.commissioner = std::string(c.why) == "a commissioner passes";
        std::string reason;
        // The expected result is the commissioner flag itself: the owner's no stops everybody
        // else, while the reason is written in both cases.
        EXPECT_EQ(check_offer_terms(major_offer({1000000}), facts, &reason), facts.commissioner) << c.why;
        EXPECT_EQ(reason.rfind("Your owner does NOT approve this deal, you do not have enough money available!", 0), 0u)
            << c.why;
        // Must stop the test for a text that is too short: the subtraction below is unsigned and
        // would wrap to a huge position, on which substr throws.
        ASSERT_GE(reason.size(), std::string(c.ending).size()) << c.why;
        EXPECT_EQ(reason.substr(reason.size() - std::string(c.ending).size()), c.ending) << c.why;
    }
}

TEST(OfferWords, OneSentenceForEachKindOfContract)
{
    CONTRACT_OFFER one_year = major_offer({750000});
    // The odd dollar in the third year tells average and total apart: 3,000,001 over three years
    // is 1,000,000.33, shown as $1,000,000, while the total keeps its last digit.
    CONTRACT_OFFER three_years = major_offer({1000000, 1000000, 1000001});
    three_years.non_guaranteed = 1;
    // Here the years and the salary describe the major league contract he gets on promotion, which
    // is why a minor deal has them filled in.
    CONTRACT_OFFER with_option;
    with_option.is_major = 0;
    with_option.major_league_option = 1;
    with_option.years = 1;
    with_option.salary[0] = 500000;
    CONTRACT_OFFER bonus;
    bonus.is_major = 0;
    bonus.signing_bonus = 40000;
    // No bonus, option or years: the sentence must end after the kind of contract instead of
    // naming a $0 bonus.
    CONTRACT_OFFER bare;
    bare.is_major = 0;
    // The table points at the offers above, so they have to stay in scope until the loop is done.
    const std::pair<const CONTRACT_OFFER*, const char*> cases[] = {
        {&one_year, "A 1-year major league contract with a salary of $750,000."},
        {&three_years, "A non-guaranteed 3-year major league contract with an average annual salary of $1,000,000, "
                       "totaling $3,000,001."},
        {&with_option, "A minor league contract which becomes a guaranteed 1-year major league contract worth "
                       "$500,000 if promoted prior to day 30 of the season."},
        {&bonus, "A minor league contract with a signing bonus of $40,000."},
        {&bare, "A minor league contract."},
    };
    for (const auto& [offer, sentence] : cases) {
        // The text starts with words of its own to show that describe_offer appends and does not
        // replace them.
        std::string text = "Before. ";
        describe_offer(*offer, &text);
        EXPECT_EQ(text, std::string("Before. ") + sentence);
    }
}

TEST(OfferWords, TheMoodPictureOfEachBand)
{
    // The values come in pairs on either side of a limit: 91 and 90, 76 and 75, 56 and 55, 41 and
    // 40, 31 and 30, 16 and 15. A lower limit itself belongs to the worse mood. -3 shows that the
    // last band has no floor.
    const std::pair<int32_t, const char*> cases[] = {
        {91, "PLAYER_MOOD_GREAT"},         {90, "PLAYER_MOOD_VERY_GOOD"}, {76, "PLAYER_MOOD_VERY_GOOD"},
        {75, "PLAYER_MOOD_GOOD"},          {56, "PLAYER_MOOD_GOOD"},      {55, "PLAYER_MOOD_UNDECIDED"},
        {41, "PLAYER_MOOD_UNDECIDED"},     {40, "PLAYER_MOOD_UNHAPPY"},   {31, "PLAYER_MOOD_UNHAPPY"},
        {30, "PLAYER_MOOD_VERY_UNHAPPY"},  {16, "PLAYER_MOOD_VERY_UNHAPPY"}, {15, "PLAYER_MOOD_ANGRY"},
        {-3, "PLAYER_MOOD_ANGRY"},
    };
    for (const auto& [mood, picture] : cases)
        EXPECT_STREQ(negotiation_mood_picture(mood), picture) << mood;
}

TEST(OfferRefusals, TheFirstThatHoldsIsHisAnswer)
{
    // The refusals are tested in a fixed order and the first that holds is the answer, so a row
    // should set no more facts than its own refusal needs.
    struct CASE {
        const char* why;
        REFUSAL_FACTS facts;
        std::string start;
    };
    // The starting point of the extension rows: aged 30 with one year left. Loyalty and morale
    // stay 0, which matters once two years are left.
    REFUSAL_FACTS extension;
    extension.extension = true;
    extension.age = 30;
    extension.years_left = 1;
    // Changes a copy, so no row can leak its facts into the next.
    const auto with = [&](auto change) {
        REFUSAL_FACTS f = extension;
        change(f);
        return f;
    };
    // With the defaults he is neither a free agent nor asked about an extension, which is what
    // makes him a player who has already signed elsewhere or here.
    REFUSAL_FACTS signed_player;
    REFUSAL_FACTS free_agent;
    free_agent.free_agent = true;
    // With two years left he listens if he is 34, whatever his loyalty and morale, or if both are
    // at least 50 as in the row with 50 and 50. At 33 with loyalty 60 and morale 40 the morale
    // alone stops the talks. Three years are too early in the row that tests them.
    const CASE cases[] = {
        {"an offer to a signed player", signed_player, "I have already signed a contract!"},
        {"three years left", with([](REFUSAL_FACTS& f) { f.years_left = 3; }), "Sorry, but it is way too early"},
        {"an extension already signed", with([](REFUSAL_FACTS& f) { f.extension_signed = true; }),
         "Sorry, but it is way too early"},
        {"two years left, 33, loyal but unhappy",
         with([](REFUSAL_FACTS& f) {
             f.years_left = 2, f.age = 33, f.loyalty = 60, f.morale = 40;
         }),
         "Sorry, but I will not listen to any extension offers"},
        {"two years left at 34", with([](REFUSAL_FACTS& f) { f.years_left = 2, f.age = 34; }), ""},
        {"two years left, loyal and happy",
         with([](REFUSAL_FACTS& f) { f.years_left = 2, f.loyalty = 50, f.morale = 50; }), ""},
        {"an extension with the club's best offer", with([](REFUSAL_FACTS& f) { f.best_offer_is_ours = true; }), ""},
        {"a free agent holding the club's best offer",
         [&] {
             // Built by a lambda called on the spot, because the helper above starts from the
             // extension facts and not from a free agent.
             REFUSAL_FACTS f = free_agent;
             f.best_offer_is_ours = true;
             return f;
         }(),
         "Your offer is the best I have received so far."},
        {"the same online",
         [&] {
             REFUSAL_FACTS f = free_agent;
             // Online the same best offer is no reason to refuse, so he still negotiates with the
             // club that holds it.
             f.best_offer_is_ours = f.online = true;
             return f;
         }(),
         ""},
        {"waivers not cleared",
         [&] {
             REFUSAL_FACTS f = free_agent;
             f.on_waivers_not_cleared = true;
             return f;
         }(),
         "Sorry, you cannot offer a contract to a player who is on waivers."},
        {"a club without rights to him",
         [&] {
             // The base facts contain nothing else to object to, so the answer comes from the
             // missing rights.
             REFUSAL_FACTS f = extension;
             f.club_may_negotiate = false;
             return f;
         }(),
         "Sorry, but my contract is not yours to extend."},
        {"too far apart", with([](REFUSAL_FACTS& f) { f.refuses = true; }), "Sorry, but I will not negotiate"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(std::string(contract_refusal(c.facts)).rfind(c.start, 0), 0u) << c.why;
    // The prefix test accepts any text where the expected start is empty. This exact comparison
    // shows that two years left at 34 gives no refusal at all.
    EXPECT_STREQ(contract_refusal(with([](REFUSAL_FACTS& f) { f.years_left = 2, f.age = 34; })), "");
}

TEST(OfferRefusals, OptionYearsAtTheEndAreNotLeft)
{
    struct CASE {
        uint8_t years, current, second_to_last, last;
        int32_t left;
    };
    // Years minus current_year, minus the options at the end: 4 - 1 = 3, then 4 - 2 - 1 = 1, then
    // 5 - 1 - 2 = 2. In the last row the final year is no option, so the one before it is not
    // taken off and 4 - 2 = 2 remains.
    const CASE cases[] = {
        {4, 1, 0, 0, 3},  // three seasons to play
        {4, 2, 0, 2, 1},  // the last a team option: like one season left
        {5, 1, 1, 3, 2},  // both at the end optional
        {4, 2, 2, 0, 2},  // an option on the second-to-last year alone names no option year
    };
    for (const CASE& c : cases) {
        PLAYER_CONTRACT contract;
        contract.years = c.years;
        contract.current_year = c.current;
        // Slot 0 belongs to the second-to-last year and slot 1 to the last, whatever the length of
        // the contract.
        contract.option_type[0] = c.second_to_last;
        contract.option_type[1] = c.last;
        // The casts make the message show numbers; a uint8_t would be printed as a character.
        EXPECT_EQ(contract_years_left(contract), c.left) << int(c.years) << " " << int(c.current);
    }
}

TEST(OfferForm, StepsMoveTheShownAmountAndStayInRange)
{
    EXPECT_EQ(money_step_in_base_units(10000, 0.5), 20000);  // shown at half: 20,000 stored shows 10,000
    // 10,000 / 3 is 3,333.33, rounded to the nearest whole unit.
    EXPECT_EQ(money_step_in_base_units(10000, 3.0), 3333);
    EXPECT_EQ(money_step_in_base_units(10000, 0.0), 10000);
    // Sums are held at both ends: 5,000 - 10,000 stops at 0, and 2,147,000,000 + 1,000,000 would
    // pass the int32_t limit and stops at 2,147,483,647.
    EXPECT_EQ(add_money_held(5000, -10000), 0);
    EXPECT_EQ(add_money_held(2147000000, 1000000), 2147483647);
    bool negative = false;
    EXPECT_EQ(parse_count_text("-5", &negative), 0);
    EXPECT_TRUE(negative);
    // The flag is still true from the call before, so the check after this one also proves that
    // each call clears it.
    EXPECT_EQ(parse_count_text("99999999999999999999", &negative), 32767);
    EXPECT_FALSE(negative);
    EXPECT_EQ(parse_count_text("abc", &negative), 0);
}

TEST(OfferForm, TheContractTypesOnOffer)
{
    // Joins the choices as "text=value;", so one comparison covers their number, order, wording
    // and values. The arguments are extension, takes a minor deal, offer is major, and season for
    // the option.
    const auto texts = [](bool extension, bool minor, bool major, bool option_season) {
        std::string joined;
        for (const CONTRACT_TYPE_CHOICE& c : contract_type_choices(extension, minor, major, option_season))
            joined += std::string(c.text) + "=" + std::to_string(c.value) + ";";
        return joined;
    };
    EXPECT_EQ(texts(false, false, true, true),
              "Major League Contract=1;Minor League with Major League Option=2;");
    EXPECT_EQ(texts(false, true, true, false), "Major League Contract=1;Minor League Contract=0;");
    EXPECT_EQ(texts(true, true, true, true), "Major League Contract=1;") << "an extension is major or nothing";
    // An offer that is already a minor deal keeps that choice even in an extension, while the
    // major league option stays out although the season would allow it.
    EXPECT_EQ(texts(true, false, false, true), "Major League Contract=1;Minor League Contract=0;");
}

// ---- The page on the bench ------------------------------------------------------------

class ContractPage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // Runs first because it provides the database and the clubs that the lines below fill in.
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        league = database->get_league(1);
        league->league_level = 1;
        league->season_year = 2013;
        league->league_state = 0;
        league->pitcher_award_name.set("Cy Young Award");
        league->hitter_award_name.set("MVP Award");
        current_league_id = 1;
        database->world->current_date.set_date(2, 2013, 10);
        // A budget of 60,000,000 and some cash let the owner approve ordinary offers; the test
        // about his refusal overrides both.
        montreal->finances.budget = 60000000;
        montreal->finances.cash = 2000000;
        // Ids name their places in the list.
        free_agent = add_player(7, "Nick", "Vance", nullptr, 6);
        // A free agent without a club, aged 29 and a position player, so the tests of plate
        // appearances and of the type list can use him as he is.
        free_agent->free_agent = 1;
        free_agent->age = 29;
        free_agent->league_id = 1;
        free_agent->last_league_id = 1;
        own = add_player(8, "Roy", "Hale", montreal, 1);
        own->role = 11;
        own->age = 31;
        own->organization_id = montreal->team_id;
        // Signed in 2011 for three years at 2,500,000 each, and current_year 2 counts from 0: in
        // 2013 he plays his last season. That leaves one year, so it is not too early for an
        // extension.
        own->contract.is_major = 1;
        own->contract.years = 3;
        own->contract.current_year = 2;
        own->contract.season_year = 2011;
        own->contract.salary[0] = own->contract.salary[1] = own->contract.salary[2] = 2500000;
        other = add_player(9, "Ed", "Pike", denver, 3);
        other->organization_id = denver->team_id;
        // The same contract at another club, so what differs between him and the club's own player
        // is the organisation.
        other->contract = own->contract;
        manager = add_manager("Gil", "Hart", montreal, 0, 0);
        database->active_human_manager = manager;
        // Both registrations are needed, since several tests open pages through the factory by id
        // and not by constructor.
        register_player_pages();
        register_player_contract_page();
        // The player's opening words are drawn from these texts. The tests compare the bubble with
        // them literally, so a change of wording here must be made there too.
        add_test_text(&engine, 723, 1, "I have thought it over.");
        add_test_text(&engine, 724, 1, "Here is what I want.");
        add_test_text(&engine, 725, 1, "That is not enough.");
        add_test_text(&engine, 726, 1, "My last word.");
        add_test_text(&engine, 727, 1, "Beat the other offer.");
    }
    PLAYER_CONTRACT_PAGE* open(PLAYER* player, bool extension)
    {
        // Goes through the page's constructor and the bench's show, so the widgets and the working
        // offer can be examined on return.
        return show(new PLAYER_CONTRACT_PAGE(player->id, extension, CONTRACT_TAB_OFFER));
    }
    PLAYER_CONTRACT_PAGE* current()
    {
        // A command that opens a page leaves the switch pending. It has to be applied, and a frame
        // run, before the new page can be looked at.
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
        // Null when the content area holds another kind of page. After a switch tests should go on
        // with this result and not with the page pointer they had before.
        return dynamic_cast<PLAYER_CONTRACT_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    // The first widget under the object that the test accepts.
    template <class T, class ACCEPT>
    static T* find_where(WM_SCREEN_OBJECT* root, const ACCEPT& accept)
    {
        // Depth first: a child is tested, then all that lies under it, then the next child. A null
        // root finds nothing, so callers may pass a panel that was not built.
        for (int32_t i = 0; root && i < root->children.count(); ++i) {
            WM_SCREEN_OBJECT* child = root->children.at(i);
            if (auto* widget = dynamic_cast<T*>(child); widget && accept(widget))
                return widget;
            if (T* found = find_where<T>(child, accept))
                return found;
        }
        // A grid keeps its cells in its rows.
        auto* grid = dynamic_cast<WM_GRID*>(root);
        // Cells are reached by row and column because they are not found among the children. A
        // cell may hold no object, hence the null checks.
        for (int32_t r = 0; grid && r < grid->row_count; ++r)
            for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c) {
                WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r});
                if (auto* widget = dynamic_cast<T*>(cell); widget && accept(widget))
                    return widget;
                if (T* found = cell ? find_where<T>(cell, accept) : nullptr)
                    return found;
            }
        return nullptr;
    }
    // Every widget under the object whose text or caption is the text.
    template <class T>
    static T* find(WM_SCREEN_OBJECT* root, const std::string& text)
    {
        // An empty text accepts the first widget of the type. Otherwise the text must match
        // exactly, including trailing spaces.
        return find_where<T>(root, [&](T* widget) { return text.empty() || text_of(widget) == text; });
    }
    // Null when the page has no such list, which some tests use to show that a choice is not
    // offered.
    static WM_LIST_BOX* list_of(PLAYER_CONTRACT_PAGE* page, int32_t code)
    {
        // A page's list box carries its command as its user data.
        return find_where<WM_LIST_BOX>(page->panel_frame,
                                       [code](WM_LIST_BOX* box) { return intptr_t(box->list_user_data) == code; });
    }
    static std::string text_of(WM_SCREEN_OBJECT* object)
    {
        // Widgets other than these three kinds give "", so a search for a real text passes over
        // them.
        if (auto* button = dynamic_cast<WM_BUTTON*>(object))
            return button->get_text();
        if (auto* label = dynamic_cast<WM_SCRIPT*>(object))
            return label->get_text();
        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object))
            return edit->get_text();
        return "";
    }
    // The message boxes shown: "title|text".
    static std::vector<std::string> shown_boxes()
    {
        // Goes through the popups in their stored order and skips menus and other popups that are
        // no message boxes.
        std::vector<std::string> lines;
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i)))
                lines.push_back(std::string(box->get_title()) + "|" + (box->text_box ? box->text_box->get_text() : ""));
        return lines;
    }
    // The words of the bubble.
    static std::string bubble_text(PLAYER_CONTRACT_PAGE* page)
    {
        // Gives "" both for an empty bubble and for a bubble without a text view.
        auto* view = find<HYPER_TEXT>(page->mood_panel, "");
        return view ? view->text : "";
    }

    // Must be declared before scoped_engine, which takes its address: members are built in the
    // order of declaration and destroyed in reverse.
    TEXT_ENGINE engine;
    SCOPED_TEXT_ENGINE scoped_engine{&engine};
    LEAGUE* league = nullptr;
    PLAYER* free_agent = nullptr;
    PLAYER* own = nullptr;
    PLAYER* other = nullptr;
    HUMAN_MANAGER* manager = nullptr;
};

TEST_F(ContractPage, TheLinkStoresTheFirstTabAndKeepsTheRest)
{
    // Starts from the scouting tab with the switch on, so that a stored tab 1 cannot come from the
    // page's state and a stored switch of 1 cannot be a default.
    auto* first = new PLAYER_CONTRACT_PAGE(own->id, true, CONTRACT_TAB_SCOUTING);
    first->show_player_info = 1;
    PAGE_LINK link;
    ASSERT_TRUE(first->write_to_page_link(&link));  // the next page takes its place
    // Four bytes of id, one of flag, four of tab and one of switch.
    EXPECT_EQ(link.size(), 10);
    // Writing left the position at the end; the second page has to read from the start.
    link.seek(0, false);
    auto* second = new PLAYER_CONTRACT_PAGE(&link);
    EXPECT_EQ(second->player_id, own->id);
    EXPECT_EQ(second->is_extension, 1);
    EXPECT_EQ(second->tab_item_id, CONTRACT_TAB_OFFER) << "a bookmark reopens the negotiation";
    EXPECT_EQ(second->show_player_info, 1);
    EXPECT_TRUE(boxes.errors().empty());
}

TEST_F(ContractPage, ATabClickOpensANewPageOfTheSameKind)
{
    PLAYER_CONTRACT_PAGE* page = open(own, true);
    page->show_player_info = 1;
    // Reset, so that the value checked below can come from this click alone.
    last_selected_tab_id = 0;
    // Imitates the frame, which has changed its selection by the time it reports a click to the
    // page.
    page->panel_frame->selected_id = CONTRACT_TAB_SCOUTING;
    EXPECT_EQ(page->handle_page(page->panel_frame, CONTRACT_CODE_TAB, 0), WM_RESULT_SWITCH);
    EXPECT_EQ(last_selected_tab_id, CONTRACT_TAB_SCOUTING);
    PLAYER_CONTRACT_PAGE* next = current();
    ASSERT_NE(next, nullptr);
    // The old page is compared by address and not read again.
    EXPECT_NE(next, page);
    EXPECT_EQ(next->player_id, own->id);
    EXPECT_EQ(next->is_extension, 1);
    EXPECT_EQ(next->tab_item_id, CONTRACT_TAB_SCOUTING);
    EXPECT_EQ(next->show_player_info, 0) << "a new page starts on the club's money";
    EXPECT_EQ(next->working_offer, nullptr) << "no offer form on the scouting tab";
    EXPECT_NE(find<WM_SCRIPT>(next->panel_frame, "PERSONAL DETAILS"), nullptr);
    // Position 1 is a pitcher, whose reports carry another heading.
    EXPECT_NE(find<WM_SCRIPT>(next->panel_frame, own->position == 1 ? "Pitching Reports" : "Batting Reports"),
              nullptr)
        << "the scouting reports beside the summary";
}

TEST_F(ContractPage, ARightClickOnTheFrameStepsBackATabsOpensItsMenu)
{
    PLAYER_CONTRACT_PAGE* page = open(own, true);
    // Clears the counts of earlier tests, so that one step back reads as exactly 1.
    page_history_calls = {};
    // Press and release each get a frame of their own, because the frame's handler acts on the
    // release.
    const auto right_click = [](int32_t x, int32_t y) {
        WM_TEST_BENCH::move_mouse(x, y);
        WM_TEST_BENCH::button(SDL_BUTTON_RIGHT, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_RIGHT, false);
        WM_TEST_BENCH::frame();
    };
    // Stops the test if there are no tabs, since back() on an empty vector is undefined.
    ASSERT_FALSE(page->panel_frame->tab_buttons.empty());
    WM_BUTTON* tab = page->panel_frame->tab_buttons.back();
    right_click(tab->x + tab->width / 2, tab->y + tab->height / 2);
    EXPECT_EQ(page_history_calls.back, 0) << "a tab's right click is its own";
    EXPECT_TRUE(page->panel_frame->get_tab_menu()->is_in_popup_list());
    // The open menu has to go before the second click, which is meant for the frame and not for a
    // popup.
    wm_remove_popup(page->panel_frame, page->panel_frame->get_tab_menu(), false);
    WM_TEST_BENCH::frame();
    const WM_SCRIPT* strip = page->panel_frame->title_label;
    // A point just inside the title strip, where no button or tab takes the click first.
    right_click(strip->x + 4, strip->y + strip->height / 2);
    EXPECT_EQ(page_history_calls.back, 1) << "the frame's own: one step back";
}

TEST_F(ContractPage, ADamagedLinkGivesItsBoxAndAStoredDeletedPlayerNone)
{
    struct CASE {
        const char* why;
        std::vector<uint8_t> bytes;
        const char* error;
    };
    // The id fits in one byte, so {id, 0, 0, 0} is the whole four-byte number with its low byte
    // first.
    const uint8_t id = uint8_t(own->id);
    // The rows end after 0, 4, 5 and 9 bytes, each before another field. The first two lack the id
    // or the flag, the third the tab, and the last one the optional switch, which is no error.
    const CASE cases[] = {
        {"empty", {}, "PLAYER_CONTRACT_PAGE::PLAYER_CONTRACT_PAGE - unable to read user id from page link"},
        {"no extension flag", {id, 0, 0, 0}, "PLAYER_CONTRACT_PAGE::PLAYER_CONTRACT_PAGE - unable to read user id from page link"},
        {"no tab", {id, 0, 0, 0, 1}, "PLAYER_CONTRACT_PAGE::PLAYER_CONTRACT_PAGE - unable to read tab item id from page link"},
        {"no last byte: no box", {id, 0, 0, 0, 1, 2, 0, 0, 0}, nullptr},
    };
    for (const CASE& c : cases) {
        // Messages of the row before must not count for this one.
        boxes.boxes.clear();
        PAGE_LINK link;
        if (!c.bytes.empty())
            link.write(c.bytes.data(), int32_t(c.bytes.size()));
        link.seek(0, false);
        new PLAYER_CONTRACT_PAGE(&link);  // each takes the last one's place
        const std::vector<std::string> errors = boxes.errors();
        // A null error stands for a link that opens without a message; otherwise the list must
        // hold this one message and no other.
        if (c.error)
            EXPECT_EQ(errors, std::vector<std::string>{c.error}) << c.why;
        else
            EXPECT_TRUE(errors.empty()) << c.why;
    }
    // A stored page whose player was deleted since shows nothing, quietly.
    auto* gone = add_player(10, "Old", "Gone", montreal, 4);
    PAGE_LINK link;
    // A complete link, so that nothing but the deleted player can keep the page from being built.
    write_long(&link, gone->id);
    write_char(&link, uint8_t(0));
    write_long(&link, 1);
    write_char(&link, uint8_t(0));
    // Deleted after the link was written, as with a bookmark that outlived its player.
    gone->deleted = 1;
    link.seek(0, false);
    boxes.boxes.clear();
    PLAYER_CONTRACT_PAGE* page = show(new PLAYER_CONTRACT_PAGE(&link));
    // create_page gives up before it makes the frame when the player is not found.
    EXPECT_EQ(page->panel_frame, nullptr);
    EXPECT_TRUE(boxes.boxes.empty());
    // Here both the clicked object and panel_frame are null. That must not pass for a click on the
    // frame, and without a player the command ends with no result.
    EXPECT_EQ(page->handle_page(nullptr, CONTRACT_CODE_SUBMIT, 0), WM_RESULT_NONE);
}

TEST_F(ContractPage, TheOpenersReachThePageAndItsGatesHold)
{
    // The global link always asks for a free-agent offer: a player under
    // contract says so, and no offer can be made to him.
    ASSERT_EQ(APP_FRAMEWORK::global_handle_callback(nullptr, -1034, intptr_t(other->id)), WM_RESULT_SWITCH);
    PLAYER_CONTRACT_PAGE* page = current();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->player_id, other->id);
    EXPECT_EQ(page->is_extension, 0);
    EXPECT_EQ(bubble_text(page), "I have already signed a contract!");
    EXPECT_EQ(page->working_offer, nullptr);
    // The button exists, as the toolbar is built for each shown player; it just stays disabled.
    ASSERT_NE(page->submit_button, nullptr);
    EXPECT_FALSE(page->submit_button->enabled);
    // An extension of another organisation's player, as a stored link could
    // ask for it: refused, and the buttons' commands do nothing.
    const int32_t arguments[] = {other->id, 1, 1};
    ASSERT_EQ(create_page_from_arguments(PLAYER_CONTRACT_PAGE_ID, arguments, 3), PAGE_CREATED);
    page = current();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->is_extension, 1);
    EXPECT_EQ(bubble_text(page), "Sorry, but my contract is not yours to extend.");
    // Calls the commands directly, past the disabled buttons, so the refusal has to hold in the
    // handlers as well.
    for (int32_t code : {CONTRACT_CODE_ASK, CONTRACT_CODE_MEET_DEMAND, CONTRACT_CODE_SUBMIT})
        page->handle_page(nullptr, code, 0);
    EXPECT_EQ(other->contract_offers.count, 0);
    // The player action menu's "Offer Extension" for his own player.
    const int32_t own_arguments[] = {own->id, 1, 1};
    // The same arguments with the club's own player open the negotiation, so the refusal above
    // came from the organisation and not from the way in.
    ASSERT_EQ(create_page_from_arguments(PLAYER_CONTRACT_PAGE_ID, own_arguments, 3), PAGE_CREATED);
    page = current();
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->get_main_title(), "Roy Hale");
    EXPECT_NE(page->working_offer, nullptr);
}

TEST_F(ContractPage, CommandsChangeTheWorkingOfferAndKeepItSound)
{
    PLAYER_CONTRACT_PAGE* page = open(free_agent, false);
    CONTRACT_OFFER* offer = page->working_offer;
    ASSERT_NE(offer, nullptr);
    // The bubble holds the opening text, an empty line and the description of his demand. The
    // lambda builds that description with describe_offer, so the test follows any change of its
    // wording.
    EXPECT_EQ(bubble_text(page), "Here is what I want.\n\n" + [&] {
        std::string sentence;
        describe_offer(page->demand, &sentence);
        return sentence;
    }());
    // Fewer years drop the options that no longer fit.
    offer->years = 3;
    // Both option slots are filled on a three-year offer: slot 0 is year 2 and slot 1 is year 3.
    offer->option_type[0] = offer->option_type[1] = CONTRACT_OPTION_TEAM;
    offer->salary[2] = 900000;
    // With two years left slot 0 would be the first year, which cannot be an option, so it is
    // cleared while the last year keeps its own. The salary of the dropped third year goes to 0.
    page->handle_page(nullptr, CONTRACT_CODE_YEARS, 2);
    EXPECT_EQ(offer->option_type[0], CONTRACT_OPTION_NONE);
    EXPECT_EQ(offer->option_type[1], CONTRACT_OPTION_TEAM);
    EXPECT_EQ(offer->salary[2], 0);
    offer->option_type[0] = CONTRACT_OPTION_TEAM;
    // A single year is the first and the last at once, so neither slot may hold an option.
    page->handle_page(nullptr, CONTRACT_CODE_YEARS, 1);
    EXPECT_EQ(offer->option_type[0] + offer->option_type[1], 0);
    // Unchecking the last year's option takes the one before with it.
    offer->years = 3;
    offer->option_type[0] = offer->option_type[1] = CONTRACT_OPTION_PLAYER;
    // The value 1 names the slot of the last year. An option on the year before has no meaning
    // without it, as contract_years_left shows.
    page->handle_page(nullptr, CONTRACT_CODE_OPTIONAL, 1);
    EXPECT_EQ(offer->option_type[0] + offer->option_type[1], 0);
    EXPECT_EQ(page->is_changed, 1);
    // A vesting option of a position player counts plate appearances.
    offer->vesting_stat[1] = 4;
    // Slot 1 held 4 before, so the 0 below must come from this command, which picks the statistic
    // that suits the player.
    page->handle_page(nullptr, CONTRACT_CODE_OPTION_TYPE, 3);
    EXPECT_EQ(offer->option_type[1], CONTRACT_OPTION_VESTING);
    EXPECT_EQ(offer->vesting_stat[1], 0);

    // Steps move the shown amount by exactly the step, and never below 0.
    database->world->settings.financial_coefficient = 0.5;
    // At a rate of 0.5 this shows as $500,000. The 10k step is 20,000 stored, which makes
    // 1,020,000 and shows as $510,000.
    offer->salary[0] = 1000000;
    // The year is added to the code and counts from 1, so + 1 changes salary[0] and + 2 below
    // changes salary[1].
    page->handle_page(nullptr, CONTRACT_CODE_PLUS_10K + 1, 0);
    EXPECT_STREQ(DATABASE::format_money(database, offer->salary[0]), "$510,000");
    offer->salary[1] = 5000;
    // The step of a million shown is 2,000,000 stored, far more than the 5,000 there, so the
    // salary stops at 0.
    page->handle_page(nullptr, CONTRACT_CODE_MINUS_1M + 2, 0);
    EXPECT_EQ(offer->salary[1], 0);
    // Close to the int32_t limit, so that the step would overflow if the sum were not held.
    offer->signing_bonus = 2147000000;
    page->handle_page(nullptr, CONTRACT_CODE_BONUS_PLUS_1M, 0);
    EXPECT_EQ(offer->signing_bonus, 2147483647);
    // Back to 1, so that shown and stored amounts are equal for the rest of the test.
    database->world->settings.financial_coefficient = 1.0;

    // Typed amounts and counts: a negative one is 0, an absurd one held.
    auto* edit = new WM_TEXT_EDIT(nullptr, 0, 0, 80, 40, "-5", nullptr, nullptr, 0);
    // The handler reads the amount from the widget it is given, so an edit that stands on no page
    // is enough.
    page->handle_page(edit, CONTRACT_CODE_SALARY + 1, 0);
    EXPECT_EQ(offer->salary[0], 0);
    page->handle_page(edit, CONTRACT_CODE_MINIMUM_PA, 0);
    EXPECT_EQ(offer->minimum_pa, 0);
    // The currency sign and the commas are accepted as typed, and the amount is held at the
    // int32_t limit.
    edit->set_text("$99,999,999,999,999");
    page->handle_page(edit, CONTRACT_CODE_ALLSTAR_BONUS, 0);
    EXPECT_EQ(offer->allstar_bonus, 2147483647);
    edit->set_text("99999999999999999999");
    // The value selects the option slot; the count itself comes from the text and is held at
    // 32,767.
    page->handle_page(edit, CONTRACT_CODE_VESTING_NEEDED, 1);
    EXPECT_EQ(offer->vesting_needed[1], 32767);
    // The edit was made without a parent, so the test deletes it.
    delete edit;
    // The rebuild shows year 1 at the league minimum again.
    WM_TEST_BENCH::frame();
    EXPECT_EQ(offer->salary[0], int32_t(league->rules_minimum_salary));

    // A minor deal with a major-league option starts afresh from one year at
    // the minimum, keeping the offer's league and season.
    offer->signing_bonus = 70000;
    offer->minimum_pa_bonus = 5000;
    // Noted before the change, because the command resets the offer's terms in place and these two
    // must survive it.
    const int32_t season = offer->season_year;
    const int32_t league_id = offer->contract_league_id;
    page->handle_page(nullptr, CONTRACT_CODE_TYPE, 2);
    EXPECT_EQ(offer->is_major, 0);
    EXPECT_EQ(offer->major_league_option, 1);
    EXPECT_EQ(offer->years, 1);
    EXPECT_EQ(offer->salary[0], int32_t(league->rules_minimum_salary));
    EXPECT_EQ(offer->signing_bonus + offer->minimum_pa_bonus, 0);
    EXPECT_EQ(offer->season_year, season);
    EXPECT_EQ(offer->contract_league_id, league_id);
}

TEST_F(ContractPage, APitchersRolesAreTheRulesCodes)
{
    // A closer is promised in the contract rules' code, 13, and a demand
    // that promises it shows in the list.
    PLAYER_CONTRACT_PAGE* page = open(own, true);
    ASSERT_NE(page->working_offer, nullptr);
    // Set directly in the model, as a demand that promises the role would do it.
    page->working_offer->promised_role = 13;
    // The list takes its selection from the offer when it is built, so a refresh and a frame are
    // needed before it is read.
    page->request_refresh();
    WM_TEST_BENCH::frame();
    WM_LIST_BOX* roles = list_of(page, CONTRACT_CODE_PROMISED_ROLE);
    ASSERT_NE(roles, nullptr);
    EXPECT_STREQ(roles->get_text(), "Closer");
    // Picks another entry and sends the command as the list would. The stored value must be the
    // role's code, 11, and not the list index 1.
    roles->select_index(1, false);
    page->handle_page(roles, CONTRACT_CODE_PROMISED_ROLE, 0);
    EXPECT_EQ(page->working_offer->promised_role, 11) << "the starting rotation";

    // A vesting option counts what his role is judged by.
    struct CASE {
        uint8_t position, role, counted;
    };
    // Position, role and expected statistic. For a pitcher the role decides: 11 gives 2, 13 gives
    // 4 and 12 gives 3. A position player gives 0.
    const CASE cases[] = {{1, 11, 2}, {1, 13, 4}, {1, 12, 3}, {6, 0, 0}};
    for (const CASE& c : cases) {
        own->position = c.position;
        own->role = c.role;
        // A value that none of the rows expects, so a command that left it alone would fail each
        // of them.
        page->working_offer->vesting_stat[1] = 1;
        page->handle_page(nullptr, CONTRACT_CODE_OPTION_TYPE, 3);  // the last year's slot, "Vesting Option"
        EXPECT_EQ(page->working_offer->vesting_stat[1], c.counted) << int(c.position) << "/" << int(c.role);
    }
}

TEST_F(ContractPage, TheMajorLeagueOptionIsOfferedForThirtyDaysOfTheSeason)
{
    struct CASE {
        int32_t state;
        int32_t days_played;
        bool extension;
        bool offered;
    };
    // Day 29 of the season still offers the choice and day 30 no longer does. In state 4, the
    // offseason, the days do not count, and for an extension it is missing in any case.
    const CASE cases[] = {
        {2, 29, false, true}, {2, 30, false, false}, {4, 200, false, true}, {0, 0, true, false},
    };
    for (const CASE& c : cases) {
        league->league_state = c.state;
        // The season's start is moved back from today, while the clock stays where SetUp put it.
        league->start_date = database->world->current_date;
        league->start_date.subtract_days(c.days_played);
        PLAYER_CONTRACT_PAGE* page = open(c.extension ? own : free_agent, c.extension);
        ASSERT_NE(page->working_offer, nullptr);
        WM_LIST_BOX* types = list_of(page, CONTRACT_CODE_TYPE);
        ASSERT_NE(types, nullptr);
        // Looks for the entry by its text, so its place in the list does not matter.
        bool found = false;
        for (int32_t i = 0; i < types->item_count; ++i)
            found = found || std::string(types->popup->get_item(i)->get_text()) == "Minor League with Major League Option";
        EXPECT_EQ(found, c.offered) << c.state << " " << c.days_played << " " << c.extension;
    }
}

TEST_F(ContractPage, WaiversAndAmateursAsTheRulesHaveThem)
{
    struct CASE {
        const char* why;
        uint8_t on_waivers, days_left;
        int32_t claimed_by;
        uint8_t amateur;
        bool talks;
        bool type_list;
    };
    // Being on waivers blocks the talks while days are left or a club has claimed him. With
    // neither, the waivers are cleared and he negotiates like another free agent.
    const CASE cases[] = {
        {"a free agent", 0, 0, 0, 0, true, true},
        {"on waivers with days left", 1, 2, 0, 0, false, false},
        {"on waivers, claimed", 1, 0, 2, 0, false, false},
        {"waivers cleared", 1, 0, 0, 0, true, true},
        {"an international amateur: a bonus and no contract type", 0, 0, 0, 1, true, false},
    };
    for (const CASE& c : cases) {
        // All four fields are set for each row, because the rows share one player and would
        // otherwise inherit from the row before.
        free_agent->is_on_waivers = c.on_waivers;
        free_agent->days_on_waivers_left = c.days_left;
        free_agent->claimed_team_id = c.claimed_by;
        free_agent->intl_amateur_eligible = c.amateur;
        PLAYER_CONTRACT_PAGE* page = open(free_agent, false);
        // A working offer is made only when he is willing to talk, so its presence stands for the
        // talks; the bubble's words explain a failure.
        EXPECT_EQ(page->working_offer != nullptr, c.talks) << c.why << ": " << bubble_text(page);
        if (!c.talks) {
            EXPECT_EQ(bubble_text(page), "Sorry, you cannot offer a contract to a player who is on waivers.") << c.why;
        }
        // The list is missing for two reasons: no talks and so no form, or an amateur, who is
        // offered a bonus and not a type of contract.
        EXPECT_EQ(list_of(page, CONTRACT_CODE_TYPE) != nullptr, c.type_list) << c.why;
        if (c.amateur) {
            EXPECT_NE(find<WM_SCRIPT>(page->panel_frame, "Signing Bonus:"), nullptr) << c.why;
        }
    }
}

TEST_F(ContractPage, MinusButtonsOnlyWhileTheAmountHoldsTheirStep)
{
    PLAYER_CONTRACT_PAGE* page = open(free_agent, false);
    ASSERT_NE(page->working_offer, nullptr);
    page->handle_page(nullptr, CONTRACT_CODE_TYPE, 0);
    // Set after the change of type, which may start the terms afresh, and before the frame that
    // builds the buttons from it.
    page->working_offer->signing_bonus = 50000;
    WM_TEST_BENCH::frame();
    // 50,000 covers a step of 10,000 but not one of 100,000 or a million. The plus button does not
    // depend on the amount.
    const std::pair<const char*, bool> cases[] = {
        {"- 10k", true}, {"- 100k", false}, {"- 1m", false}, {"+ 1m", true}};
    for (const auto& [caption, enabled] : cases) {
        WM_BUTTON* button = find<WM_BUTTON>(page->panel_frame, caption);
        ASSERT_NE(button, nullptr) << caption;
        EXPECT_EQ(button->enabled, enabled) << caption;
    }
    EXPECT_EQ(find<WM_SCRIPT>(page->panel_frame, "Number of Years"), nullptr) << "a minor deal has no years";
}

TEST_F(ContractPage, TheSummaryColumnCapsAndNamesTheMoney)
{
    // A cap this low leaves the club no room, so the cap and not the budget limits the money and
    // the labels must say so.
    league->rules_salary_cap = 1000;  // far below any payroll
    PLAYER_CONTRACT_PAGE* page = open(free_agent, false);
    WM_SCRIPT* label = find<WM_SCRIPT>(page->panel_frame, "$ for Free Agents (Cap)");
    ASSERT_NE(label, nullptr);
    EXPECT_NE(find<WM_SCRIPT>(page->panel_frame, "$ for Free Agents, Year(s) 2+ (Cap)"), nullptr);
    EXPECT_NE(find<WM_SCRIPT>(page->panel_frame, "Money left for FA if signed:"), nullptr);

    // An extension: no cash row while the owner decides the budget, and
    // nothing to spend reads "None".
    league->rules_owner_decides_budget = 1;
    // The page is opened again after each change of the league's rules, because the column reads
    // them while it is built.
    page = open(own, true);
    EXPECT_EQ(find<WM_SCRIPT>(page->panel_frame, "Cash"), nullptr);
    EXPECT_NE(find<WM_SCRIPT>(page->panel_frame, "$ for Extensions (Cap)"), nullptr);
    EXPECT_NE(find<WM_SCRIPT>(page->panel_frame, "None"), nullptr);
    // The season is 2013, so before the offseason the projection names 2014.
    EXPECT_NE(find<WM_SCRIPT>(page->panel_frame, "Projected Budget 2014"), nullptr);
    league->rules_owner_decides_budget = 0;
    league->league_state = 4;  // the offseason, no free-agency filing ahead
    page = open(own, true);
    EXPECT_NE(find<WM_SCRIPT>(page->panel_frame, "Cash"), nullptr);
    EXPECT_NE(find<WM_SCRIPT>(page->panel_frame, "Projected Budget 2015"), nullptr);
    EXPECT_NE(find<WM_SCRIPT>(page->panel_frame, "Projected Payroll 2015"), nullptr);
    // Before the free-agency filing the payroll and expenses are still next
    // season's, while the budget already names the one after.
    CALENDAR_DATE filing = database->world->current_date;
    // The filing has to lie ahead of the current date; a date 20 days on makes the payroll row
    // fall back to 2014 while the budget row stays at 2015.
    filing.add_days(20);
    database->world->add_event(filing, 17, league->league_id, "Free Agent Filing");
    page = open(own, true);
    EXPECT_NE(find<WM_SCRIPT>(page->panel_frame, "Projected Budget 2015"), nullptr);
    EXPECT_NE(find<WM_SCRIPT>(page->panel_frame, "Projected Payroll 2014"), nullptr);
    EXPECT_NE(find<WM_SCRIPT>(page->panel_frame, "Proj. Misc. Expenses 2014"), nullptr);
    // The switch shows his contract instead.
    page->handle_page(nullptr, CONTRACT_CODE_SWITCH_INFO, 0);
    // The command changes the switch; the column itself changes with the rebuild in the next
    // frame.
    WM_TEST_BENCH::frame();
    EXPECT_NE(find<WM_SCRIPT>(page->panel_frame, "Current Contract Information"), nullptr);
    EXPECT_NE(find<WM_BUTTON>(page->panel_frame, "Show Team Info"), nullptr);
}

TEST_F(ContractPage, F1OpensTheHelpOnlyWithoutAPopup)
{
    open(free_agent, false);
    // Forgets the requests of earlier tests, so that the count below belongs to this key press.
    last_help_page_request = {};
    key(SDLK_F1);
    EXPECT_EQ(last_help_page_request.count, 1);
    // The request names the page and its tab, so the help can open at the part on the offer.
    EXPECT_EQ(last_help_page_request.topic, PLAYER_CONTRACT_PAGE_ID);
    EXPECT_EQ(last_help_page_request.value, CONTRACT_TAB_OFFER);
    show_message_box_with_help(PLAYER_CONTRACT_PAGE_ID, WM_AREA_CONTENT, "Attention!", "A box.");
    WM_TEST_BENCH::frame();
    // Proves that the box is really up. Without it, the missing help request below could have
    // another cause.
    ASSERT_GE(wm_count_shown_popups(), 1);
    last_help_page_request = {};
    key(SDLK_F1);
    EXPECT_EQ(last_help_page_request.count, 0);
}

TEST_F(ContractPage, MeetingTheDemandAndSubmittingByMouse)
{
    PLAYER_CONTRACT_PAGE* page = open(free_agent, false);
    ASSERT_NE(page->meet_demand_button, nullptr);
    click_centre(page->meet_demand_button);
    // The answer may have put a new page in place of the old one, so the page is fetched again
    // before its widgets are read.
    page = current();
    ASSERT_NE(page, nullptr);
    PTRARRAY offers;
    // Collects the offers this club has with him; the array receives the model's own offers, not
    // copies, so later changes show through it.
    free_agent->collect_team_offers(&offers, OFFER_KIND_FREE_AGENT, montreal->team_id);
    ASSERT_EQ(offers.count, 1) << bubble_text(page);
    auto* asked = static_cast<CONTRACT_OFFER*>(offers.get(0));
    // Meeting the demand sends an inquiry, which he answers at once and which does not bind the
    // club yet.
    EXPECT_EQ(asked->is_inquiry, 1);
    EXPECT_EQ(asked->answered, 1);
    const std::string words = bubble_text(page);
    EXPECT_EQ(words.rfind("I have thought it over.", 0), 0u) << words;
    EXPECT_NE(words.find("Please submit the offer to officially confirm it."), std::string::npos) << words;
    EXPECT_EQ(asked->response, 1);
    // Once he has agreed, submitting is the one step left, and the demand cannot be met a second
    // time.
    ASSERT_TRUE(page->submit_button->enabled);
    EXPECT_FALSE(page->meet_demand_button->enabled);
    // The acceptance confirmed: a binding offer of the same terms takes the
    // inquiry's place, and he thinks it over as on any day.
    const int32_t accepted_salary = asked->salary[0];
    click_centre(page->submit_button);
    page = current();
    ASSERT_NE(page, nullptr);
    // The inquiry is marked as withdrawn and not removed, so the pointer can still be read. The
    // next collection leaves it out.
    EXPECT_TRUE(asked->withdrawn);
    free_agent->collect_team_offers(&offers, OFFER_KIND_FREE_AGENT, montreal->team_id);
    ASSERT_EQ(offers.count, 1);
    const auto* bound = static_cast<const CONTRACT_OFFER*>(offers.get(0));
    EXPECT_EQ(bound->is_inquiry, 0);
    EXPECT_EQ(bound->salary[0], accepted_salary);
    EXPECT_EQ(bubble_text(page).rfind("You have recently submitted an offer", 0), 0u) << bubble_text(page);
    // Empties the list without touching the offers, which belong to the model.
    offers.remove_all();

    // On the day he answers it (as an inquiry here, so that he does now), a
    // change of the terms makes "Reset Changes" bring back the offer's.
    auto* answered = const_cast<CONTRACT_OFFER*>(bound);
    // Stands in for the daily update, which would otherwise have to run before he answers.
    answered->answered = 1;
    answered->response = 2;
    page->request_refresh();
    WM_TEST_BENCH::frame();
    ASSERT_NE(page->working_offer, nullptr);
    // The form works on an offer of its own, so changes on the page do not alter the one he has
    // answered.
    EXPECT_NE(page->working_offer, answered);
    EXPECT_EQ(page->working_offer->salary[0], page->demand.salary[0]) << "an answered offer shows his counter-demand";
    const int32_t before = page->working_offer->salary[0];
    page->handle_page(nullptr, CONTRACT_CODE_PLUS_100K + 1, 0);
    // The reset button is enabled when the page is rebuilt after a change, so a frame has to pass
    // first.
    WM_TEST_BENCH::frame();
    ASSERT_NE(page->reset_button, nullptr);
    EXPECT_TRUE(page->reset_button->enabled);
    EXPECT_EQ(page->working_offer->salary[0], before + 100000);
    // Brings back the terms the form started from, here those of his counter-demand.
    page->handle_page(nullptr, CONTRACT_CODE_RESET, 0);
    EXPECT_EQ(page->working_offer->salary[0], before);
}

TEST_F(ContractPage, AskingByMouseGetsAnAnswerInTheBubble)
{
    PLAYER_CONTRACT_PAGE* page = open(free_agent, false);
    ASSERT_NE(page->ask_response_button, nullptr);
    click_centre(page->ask_response_button);
    page = current();
    ASSERT_NE(page, nullptr);
    PTRARRAY offers;
    free_agent->collect_team_offers(&offers, OFFER_KIND_FREE_AGENT, montreal->team_id);
    ASSERT_EQ(offers.count, 1);
    const auto* asked = static_cast<const CONTRACT_OFFER*>(offers.get(0));
    EXPECT_EQ(asked->is_inquiry, 1);
    EXPECT_EQ(asked->answered, 1);
    const std::string words = bubble_text(page);
    // Which of the three he uses depends on how he judges the terms, so the test accepts each of
    // them and insists just on an answer.
    const char* openings[] = {"I have thought it over.", "That is not enough.", "My last word."};
    EXPECT_TRUE(std::any_of(std::begin(openings), std::end(openings),
                            [&](const char* opening) { return words.rfind(opening, 0) == 0; }))
        << words;
    offers.remove_all();
}

TEST_F(ContractPage, OnlineAFreeAgentIsNotAskedAndTheOfferGoesStraightIn)
{
    database->world->settings.online_league_mode = 1;
    PLAYER_CONTRACT_PAGE* page = open(free_agent, false);
    EXPECT_EQ(page->ask_response_button, nullptr);
    ASSERT_NE(page->submit_button, nullptr);
    // With nobody to ask, the offer can be submitted straight away without an inquiry first.
    EXPECT_TRUE(page->submit_button->enabled);
    page = open(own, true);
    EXPECT_NE(page->ask_response_button, nullptr) << "an extension is asked about online too";
    // Puts the world's setting back for whatever still runs on this database.
    database->world->settings.online_league_mode = 0;
}

TEST_F(ContractPage, AMetDemandTheOwnerRefusesStaysInTheOffer)
{
    // No budget and cash far below zero leave the owner no way to approve, whatever the demand is.
    montreal->finances.budget = 0;
    montreal->finances.cash = -50000000;
    PLAYER_CONTRACT_PAGE* page = open(free_agent, false);
    ASSERT_NE(page->working_offer, nullptr);
    // A salary that no demand would name, so the comparison below shows that the demand's terms
    // were really copied in.
    page->working_offer->salary[0] = 1;
    page->handle_page(nullptr, CONTRACT_CODE_MEET_DEMAND, 0);
    // Exactly one box: the owner's refusal, without a second message from the attempt to send the
    // offer.
    const std::vector<std::string> shown = shown_boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("Attention!|Your owner does NOT approve this deal", 0), 0u) << shown[0];
    // The refusal stops the sending and not the copying, so the user can go on from the demand and
    // lower it.
    EXPECT_EQ(page->working_offer->salary[0], page->demand.salary[0]);
    EXPECT_EQ(page->is_changed, 1);
    EXPECT_EQ(page->working_offer->active, 0) << "nothing went to the player";
    PTRARRAY offers;
    free_agent->collect_team_offers(&offers, OFFER_KIND_FREE_AGENT, montreal->team_id);
    // Looks at the player's side as well, where no offer and no inquiry may have arrived.
    EXPECT_EQ(offers.count, 0);
}

TEST_F(ContractPage, TheBubbleIsEmptyWithoutAnOfferAndScrollsALongAnswer)
{
    PLAYER_CONTRACT_PAGE* page = open(free_agent, false);
    // Stands for a player who does not talk: an empty text then has no state to describe.
    page->working_offer = nullptr;
    page->show_mood_panel("");
    EXPECT_EQ(bubble_text(page), "");
    // The mood line must be missing too. The spaces at the end belong to the label, since the
    // search compares the whole text.
    EXPECT_EQ(find<WM_SCRIPT>(page->mood_panel, "My current negotiation mood:       "), nullptr);
    std::string long_answer;
    // Forty lines are more than the bubble can show, which forces it to scroll.
    for (int32_t i = 0; i < 40; ++i)
        long_answer += "I have a great deal to say about this offer and every part of it.\n";
    page->show_mood_panel(long_answer.c_str());
    WM_TEST_BENCH::frame();
    // The whole answer has to be kept, not cut to the visible part.
    EXPECT_EQ(bubble_text(page), long_answer);
    EXPECT_NE(find<WM_GRID>(page->mood_panel, ""), nullptr) << "the answer scrolls in its bubble";
}

}  // namespace
