// The team screen's roster lists on the skinned bench: which players each
// choice lists, the choices a team is offered, and the "Action" commands
// with the minor-league extension offers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/team/team_page.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/text_box.h"
#include "ui/panels/player_list_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

// Three players share one team and differ only in the lists they are on, so the names a view shows
// tell which list it was built from. The team starts without a farm; a test that needs one adds
// it. Selections and list settings live outside the bench, which is why they are saved and put
// back around each test.
class TeamRosterViews : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        // Both copies are taken before a test can change anything. The base set-up has to run
        // first, as the database and the teams used below come from it.
        saved_selections = team_screen_selections;
        saved_list_settings = player_list_state().list_settings;
        league = database->get_league(1);
        league->league_level = 1;
        league->rules_secondary_roster_limit = 40;
        // With a minimum of 6, the 7 professional years given by make_minor_league_free_agent()
        // are enough; tests that switch the rule off set this to 0.
        league->rules_minor_league_fa_minimum_years = 6;
        current_league_id = 1;
        register_team_pages();
        manager = add_manager("Dana", "Whitley", montreal, 0, 0);
        database->active_human_manager = manager;
        // Ids name their slot of the player table.
        active = signed_player("Al", "Active", {ROSTER_ALL, ROSTER_ACTIVE, ROSTER_40_MAN});
        // Forty is on the 40-man list but not the active one, and Reserve is on neither, so the
        // reserve roster, everybody who is not active, comes out as these two.
        forty = signed_player("Fay", "Forty", {ROSTER_ALL, ROSTER_40_MAN});
        reserve = signed_player("Rex", "Reserve", {ROSTER_ALL});
    }
    void TearDown() override
    {
        // Restored while the bench still stands. The keep flag is cleared as well, because the
        // filter commands leave it at 1 and the next test would inherit that.
        team_screen_selections = saved_selections;
        player_list_state().list_settings = saved_list_settings;
        player_list_state().keep_list_settings = 0;
        CONTENT_PAGE_BENCH::TearDown();
    }
    PLAYER* signed_player(const char* first, const char* last, std::initializer_list<int> lists)
    {
        // The new id is the present count plus one, so players have to be added one after another
        // through this helper for ids and slots to agree.
        PLAYER* player = add_player(database->players.count + 1, first, last, montreal, 6);
        // A zero marks a free slot. The id goes into the first one of each list and the break ends
        // the search, so a player stands once in a list; a list without a free slot is left as it
        // is.
        for (int list : lists)
            for (int32_t& slot : montreal->rosters.edit(list))
                if (slot == 0) {
                    slot = player->id;
                    break;
                }
        return player;
    }
    void give_montreal_a_farm()
    {
        // The link is made from both sides: the farm names its parent, and the parent takes the
        // farm as an affiliate, which is what turns has_affiliates() true for it.
        TEAM* farm = add_team("Ashby", "Cubs", 2);
        farm->parent_team_id = montreal->team_id;
        montreal->add_affiliate(farm->team_id, false);
    }
    TEAM_PAGE* open(int32_t tab)
    {
        // Each call builds a new page. The menus and lists are made while the page is built, so a
        // test changes the league or the manager first and then opens the tab again.
        auto* page = new TEAM_PAGE(montreal->team_id, tab, 0);
        return show(page);
    }
    static std::vector<std::string> header_captions(const TEAM_PAGE* page)
    {
        std::vector<std::string> captions;
        for (const WM_SCREEN_OBJECT* object : page->frame->header_objects)
            if (const auto* menu = dynamic_cast<const WM_MENU*>(object))
                captions.push_back(menu->get_text());
        return captions;
    }
    static std::vector<std::string> items_of(const WM_MENU* menu)
    {
        std::vector<std::string> items;
        // A null menu gives an empty list, so a comparison with the expected items fails with a
        // readable message instead of a crash.
        for (int32_t i = 0; menu && i < menu->popup->item_count; ++i)
            if (const WM_BUTTON* item = menu->popup->get_item(i))
                items.push_back(item->get_text());
        return items;
    }
    // The whole caption has to match. Null means the page has no such menu, which several tests
    // expect.
    const WM_MENU* menu_captioned(const TEAM_PAGE* page, const std::string& caption)
    {
        for (const WM_SCREEN_OBJECT* object : page->frame->header_objects)
            if (const auto* menu = dynamic_cast<const WM_MENU*>(object))
                if (caption == menu->get_text())
                    return menu;
        return nullptr;
    }
    static std::vector<std::string> names_in(const PTRARRAY& list)
    {
        std::vector<std::string> names;
        // The list's own order is kept and empty entries are passed over; a test that does not
        // care about the order sorts the names itself.
        for (int32_t i = 0; i < list.count; ++i)
            if (const auto* player = static_cast<const PLAYER*>(list.get(i)))
                names.push_back(player->get_last_name().c_str());
        return names;
    }
    static std::string take_boxes()
    {
        std::string lines;
        // The texts are gathered first, as "title|text" with one line for each box, and only then
        // are the boxes removed. Called before a command it clears what is left over, so that the
        // next call returns that command's boxes alone.
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i)))
                lines += std::string(lines.empty() ? "" : "\n") + box->get_title() + "|" +
                         (box->text_box ? box->text_box->get_text() : "");
        // Removal works from the top and stops at the first popup that is not a message box, so a
        // box beneath another kind of popup would stay.
        while (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
            wm_remove_popup(nullptr, box, true);
        return lines;
    }
    int32_t extension_offers_to(const PLAYER* player) const
    {
        // Each matching offer adds 1, so a result of 2 would show a doubled offer. Offers of other
        // kinds or from other teams do not count.
        int32_t count = 0;
        for (int32_t i = 0; i < player->contract_offers.count; ++i)
            if (const auto* offer = static_cast<const CONTRACT_OFFER*>(player->contract_offers.get(i)))
                count += offer->offer_kind == OFFER_KIND_EXTENSION && offer->contract_team_id == montreal->team_id;
        return count;
    }
    // A minor leaguer whose professional years reach the minimum.
    static void make_minor_league_free_agent(PLAYER* player)
    {
        // All three values matter: a major-league contract would rule the player out, and 7 - 0 =
        // 7 reaches the fixture's minimum of 6 whatever his major-league years are.
        player->contract.is_major = 0;
        player->pro_service_years = 7;
        player->secondary_service_years = 0;
    }

    LEAGUE* league = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    PLAYER* active = nullptr;
    PLAYER* forty = nullptr;
    PLAYER* reserve = nullptr;
    TEAM_SCREEN_SELECTIONS saved_selections;
    PLAYER_LIST_SETTINGS saved_list_settings;
};

TEST_F(TeamRosterViews, EachChoiceListsItsPlayersByTheTeamsOrganisation)
{
    struct CASE {
        const char* why;
        bool farm;
        int32_t filter;
        std::string caption;
        std::vector<std::string> players;
    };
    // The cases without a farm have to come first: a farm once added stays for the rest of the
    // test. Filter 1 appears in both halves because its meaning depends on the farm.
    const CASE cases[] = {
        {"no farm, active", false, 0, "Listed Players: Active Roster    ", {"Active"}},
        {"no farm, filter 1 is the reserve", false, 1, "Listed Players: Reserve Roster    ", {"Forty", "Reserve"}},
        {"no farm, everybody", false, 2, "Listed Players: Entire Organization    ", {"Active", "Forty", "Reserve"}},
        {"farm, filter 1 is the 40-man roster", true, 1, "Listed Players: 40-Man Roster    ", {"Active", "Forty"}},
        {"farm, the organisation", true, 2, "Listed Players: Entire Organization    ", {"Active", "Forty", "Reserve"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.farm && !montreal->has_affiliates())
            give_montreal_a_farm();
        team_screen_selections.team_roster_filter = c.filter;
        TEAM_PAGE* page = open(TEAM_TAB_ROSTER);
        // The assertion ends the test here, as the next line reads the menu's text and could not
        // do so through null.
        ASSERT_NE(page->roster_filter_menu, nullptr);
        EXPECT_EQ(std::string(page->roster_filter_menu->get_text()), c.caption);
        // The view leaves its result in the team's own list, so that list is read instead of the
        // panel. Sorting makes the comparison one of membership and not of order.
        std::vector<std::string> listed = names_in(montreal->player_list);
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, c.players);
    }
}

TEST_F(TeamRosterViews, TheChoicesFitTheLeagueAndThePlayoffs)
{
    give_montreal_a_farm();
    TEAM_PAGE* page = open(TEAM_TAB_ROSTER);
    EXPECT_EQ(items_of(page->roster_filter_menu),
              (std::vector<std::string>{"Active Roster", "40-Man Roster", "All Players in Organization"}));

    // A limit of 0 takes the 40-man choice away although the team still has its farm; the other
    // two choices stay.
    league->rules_secondary_roster_limit = 0;
    page = open(TEAM_TAB_ROSTER);
    EXPECT_EQ(items_of(page->roster_filter_menu),
              (std::vector<std::string>{"Active Roster", "All Players in Organization"}));

    // Playoff roster rules alone, or the playoffs alone, change nothing.
    league->postseason_roster_rules = 1;
    page = open(TEAM_TAB_ROSTER);
    EXPECT_EQ(std::string(page->roster_filter_menu->get_text()), "Listed Players: Active Roster    ");
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    // The series is what puts the team into the playoffs. Together with the rule flag and the
    // league state set before it, the last of the three conditions is now met and the caption
    // changes.
    league->create_playoff_series(montreal->team_id, denver->team_id);
    page = open(TEAM_TAB_ROSTER);
    EXPECT_EQ(std::string(page->roster_filter_menu->get_text()), "Listed Players: Playoff Roster");
    EXPECT_EQ(items_of(page->roster_filter_menu).front(), "Playoff Roster");
}

TEST_F(TeamRosterViews, TheActionMenuIsOnlyForWhoControlsTheTeamAndFictionalPlayersOnlyForTheCommissioner)
{
    give_montreal_a_farm();
    TEAM_PAGE* page = open(TEAM_TAB_ROSTER);
    EXPECT_EQ(items_of(menu_captioned(page, "Action")),
              (std::vector<std::string>{"Ask AI to set up complete Organization, Lineups etc.",
                                        "Ask AI to set up complete Minor League System"}));
    // The manager still controls the team here; the menu is absent because this tab is not among
    // those that carry it.
    page = open(TEAM_TAB_TRADE_STATUS);
    EXPECT_EQ(menu_captioned(page, "Action"), nullptr);

    // The commissioner's item is added last, so back() finds it whatever the items before it.
    manager->set_commissioner_mode(true);
    ASSERT_TRUE(manager->is_commissioner());
    page = open(TEAM_TAB_WAIVERS);
    EXPECT_EQ(items_of(menu_captioned(page, "Action")).back(), "Fill team with fictional players");

    manager->set_commissioner_mode(false);
    // Moving the manager to another club takes away his control of this one, and with commissioner
    // mode off nothing else gives it back.
    manager->team_id = denver->team_id;
    page = open(TEAM_TAB_ROSTER);
    EXPECT_EQ(menu_captioned(page, "Action"), nullptr);
    // A command that arrives anyway is refused and changes nothing.
    take_boxes();
    // Reserve is made eligible on purpose: without a player who could receive an offer, an
    // unchanged offer count would prove nothing about the refusal.
    make_minor_league_free_agent(reserve);
    const int32_t offers_before = database->contract_offers.count;
    for (int32_t code : {TEAM_CODE_AI_SET_UP_TEAM, TEAM_CODE_AI_SET_UP_MINOR_LEAGUES,
                         TEAM_CODE_FILL_WITH_FICTIONAL_PLAYERS, TEAM_CODE_OFFER_MINOR_LEAGUE_EXTENSIONS}) {
        SCOPED_TRACE(code);
        // Filling the team could add players to the database, so their number is compared around
        // each command and not only at the end.
        const int32_t players_before = database->players.count;
        EXPECT_EQ(page->handle_page(nullptr, code, 0), WM_RESULT_NONE);
        EXPECT_EQ(database->players.count, players_before);
    }
    EXPECT_EQ(database->contract_offers.count, offers_before);
    EXPECT_EQ(extension_offers_to(reserve), 0);
}

// Forty and Reserve have the same years and differ only in the 40-man roster, which the list takes
// into account and the offers do not.
TEST_F(TeamRosterViews, PossibleFreeAgentsLeaveOutTheFortyManRosterButTheOffersReachIt)
{
    give_montreal_a_farm();
    make_minor_league_free_agent(forty);    // on the 40-man roster
    make_minor_league_free_agent(reserve);
    // Extended has the years too and is off the 40-man roster, so the signed extension alone keeps
    // him from the list and from an offer.
    PLAYER* extended = signed_player("Ed", "Extended", {ROSTER_ALL});
    make_minor_league_free_agent(extended);
    extended->extension_signed = 1;
    TEAM_PAGE* page = open(TEAM_TAB_POSSIBLE_FREE_AGENTS);
    EXPECT_EQ(names_in(page->candidate_players), (std::vector<std::string>{"Reserve"}));
    ASSERT_NE(menu_captioned(page, "Action"), nullptr);

    take_boxes();
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_OFFER_MINOR_LEAGUE_EXTENSIONS, 0), WM_RESULT_REBUILD_PAGE);
    // The two are Forty and Reserve, one more than the page lists.
    EXPECT_EQ(take_boxes(), "Information|2 players have received a minor league contract extension offer.");
    EXPECT_EQ(extension_offers_to(forty), 1);
    EXPECT_EQ(extension_offers_to(reserve), 1);
    EXPECT_EQ(extension_offers_to(extended), 0);
    EXPECT_EQ(extension_offers_to(active), 0);

    // An open offer is not made twice.
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_OFFER_MINOR_LEAGUE_EXTENSIONS, 0), WM_RESULT_REBUILD_PAGE);
    // The players stay eligible after the first round, so the 0 comes from their open offers; the
    // counts below confirm one offer each.
    EXPECT_EQ(take_boxes(), "Information|0 players have received a minor league contract extension offer.");
    EXPECT_EQ(extension_offers_to(forty), 1);
    EXPECT_EQ(extension_offers_to(reserve), 1);
}

TEST_F(TeamRosterViews, ALeagueWithoutMinorLeagueFreeAgencyListsOnlyExpiringContractsAndOffersNothing)
{
    give_montreal_a_farm();
    // Reserve's 7 years would easily reach a minimum of 0, so this shows that 0 switches the rule
    // off instead of letting everybody through.
    league->rules_minor_league_fa_minimum_years = 0;
    make_minor_league_free_agent(reserve);
    TEAM_PAGE* page = open(TEAM_TAB_POSSIBLE_FREE_AGENTS);
    EXPECT_TRUE(names_in(page->candidate_players).empty());
    EXPECT_EQ(menu_captioned(page, "Action"), nullptr);
    take_boxes();
    // The command is sent although its menu is missing; the manager controls the team, so it is
    // carried out and reports 0 instead of being refused.
    page->handle_page(nullptr, TEAM_CODE_OFFER_MINOR_LEAGUE_EXTENSIONS, 0);
    EXPECT_EQ(take_boxes(), "Information|0 players have received a minor league contract extension offer.");
    EXPECT_EQ(extension_offers_to(reserve), 0);
}

TEST_F(TeamRosterViews, AChoiceKeepsItsFilterAndRebuildsThePage)
{
    TEAM_PAGE* page = open(TEAM_TAB_ROSTER);
    struct CASE {
        int32_t code;
        int32_t filter;
    };
    // The order makes each command change the stored value: the active roster comes last, so its 0
    // has to replace the 1 left by the case before.
    for (const CASE& c : {CASE{TEAM_CODE_ROSTER_ORGANISATION, 2}, CASE{TEAM_CODE_ROSTER_SECONDARY, 1},
                          CASE{TEAM_CODE_ROSTER_ACTIVE, 0}}) {
        // Cleared in each round, so the 1 expected below must come from this command and not from
        // an earlier one.
        player_list_state().keep_list_settings = 0;
        EXPECT_EQ(page->handle_page(nullptr, c.code, 0), WM_RESULT_REBUILD_PAGE);
        EXPECT_EQ(team_screen_selections.team_roster_filter, c.filter);
        EXPECT_EQ(player_list_state().keep_list_settings, 1);
    }
}

}  // namespace
