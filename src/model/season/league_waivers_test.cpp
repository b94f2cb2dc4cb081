// The daily waiver step: claims carried out when the waiver days run out,
// waiver trades cancelled by a claim, and the trade deadline's nearness.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/contracts/trade.h"
#include "model/league/league_trans.h"
#include "model/mail/mail_message.h"
#include "model/season/daily_passes_test_world.h"
#include "model/staff/human_manager.h"
#include "platform/txt_file_cache.h"

namespace {

class Waivers : public DailyPassesWorld {
protected:
    void SetUp() override
    {
        DailyPassesWorld::SetUp();
        owner = add_league_team();
        claimer = add_league_team();
        player = add_player();
        sign(owner, player);
        player->is_on_waivers = 1;
        // Irrevocable: the owner's computer may not pull him back.
        player->irrevocable_waivers = 1;
        player->claimed_team_id = claimer->team_id;
        // Leaves the team draws of the review to chance.
        static const int32_t draws[] = {0, 0};
        set_random_script(draws, 2);
    }

    TRADE* waiver_trade(PLAYER* given)
    {
        auto* trade = new TRADE;
        trade->team_id[0] = owner->team_id;
        trade->team_id[1] = claimer->team_id;
        trade->player_id[0][0] = given->id;
        trade->waiting_for_waivers = 1;
        database->trades.add(trade);
        return trade;
    }

    TEAM* owner = nullptr;
    TEAM* claimer = nullptr;
    PLAYER* player = nullptr;
};

TEST_F(Waivers, AClaimIsCarriedOutOnlyWhenTheWaiverDaysAreUp)
{
    player->days_on_waivers_left = 2;
    league->process_waiver_claims();
    EXPECT_EQ(player->team_id, owner->team_id);
    ASSERT_EQ(league->waiver_players.count, 1);
    EXPECT_EQ(league->waiver_players.get(0), player);

    player->days_on_waivers_left = 0;
    league->process_waiver_claims();
    EXPECT_EQ(player->team_id, claimer->team_id);
    EXPECT_EQ(player->organization_id, claimer->team_id);
    EXPECT_EQ(player->is_on_waivers, 0);
    EXPECT_EQ(player->designated_for_assignment, 1);
    EXPECT_FALSE(owner->is_on_active_roster(player->id));
    // Under the league's DFA rules a top club's unforced signing waits on
    // its roster list, designated, until the club finds him a place.
    const int32_t* roster = claimer->rosters[ROSTER_ALL];
    EXPECT_NE(std::find(roster, roster + TEAM_ROSTER_SLOTS, player->id), roster + TEAM_ROSTER_SLOTS);
    EXPECT_FALSE(claimer->is_on_active_roster(player->id));
    EXPECT_EQ(league->waiver_players.count, 0);
}

// The claiming club takes over a major-league contract with the player; a
// minor-league contract still names the club that signed him.
TEST_F(Waivers, AClaimedMajorLeagueContractPassesToTheClaimingClub)
{
    const struct {
        uint8_t is_major;
        bool taken_over;
    } cases[] = {{1, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.is_major));
        PLAYER* claimed = add_player();
        sign(owner, claimed);
        claimed->contract.is_major = c.is_major;
        claimed->contract.years = 3;
        claimed->contract.salary[0] = 2000000;
        claimed->contract.contract_team_id = owner->team_id;
        claimed->is_on_waivers = 1;
        claimed->irrevocable_waivers = 1;
        claimed->days_on_waivers_left = 0;
        claimed->claimed_team_id = claimer->team_id;
        league->process_waiver_claims();
        ASSERT_EQ(claimed->team_id, claimer->team_id);
        EXPECT_EQ(claimed->contract.contract_team_id, c.taken_over ? claimer->team_id : owner->team_id);
        EXPECT_EQ(claimed->contract.salary[0], 2000000);
    }
}

// On revocable waivers the owner's computer takes back a claimed player its
// roster still wants before the claim is carried out.
TEST_F(Waivers, AComputerOwnerPullsBackARevocableClaimItsRosterWants)
{
    player->irrevocable_waivers = 0;
    player->days_on_waivers_left = 0;
    league->process_waiver_claims();
    EXPECT_EQ(player->team_id, owner->team_id);
    EXPECT_EQ(player->is_on_waivers, 0);
    EXPECT_EQ(player->claimed_team_id, 0);
    EXPECT_EQ(league->waiver_players.count, 0);
}

// On the same day each club is asked about its own claimed players alone:
// whoever else's players are on the list, and in whatever state, a club
// with a revocable claim on one of its own takes him back and the others'
// players keep their claims.
TEST_F(Waivers, EachOwnerPullsBackOnlyItsOwnRevocableClaims)
{
    struct CASE {
        const char* name;
        bool claimed;
        bool irrevocable;
        bool pulled_back;
    };
    const CASE cases[] = {
        {"revocable claim", true, false, true},
        {"irrevocable claim", true, true, false},
        {"no claim", false, false, false},
    };
    // Every state of every other club's player on the list alongside.
    for (const CASE& mine : cases) {
        for (const CASE& theirs : cases) {
            SCOPED_TRACE(std::string(mine.name) + " beside another club's " + theirs.name);
            SetUp();
            TEAM* other = add_league_team();
            PLAYER* their_player = add_player();
            sign(other, their_player);
            static const int32_t draws[] = {0, 0, 0};
            set_random_script(draws, 3);
            const std::pair<PLAYER*, const CASE*> players[] = {{player, &mine}, {their_player, &theirs}};
            for (const auto& [p, c] : players) {
                p->is_on_waivers = 1;
                p->days_on_waivers_left = 2;
                p->irrevocable_waivers = c->irrevocable ? 1 : 0;
                p->claimed_team_id = c->claimed ? claimer->team_id : 0;
            }
            league->process_waiver_claims();
            for (const auto& [p, c] : players) {
                EXPECT_EQ(p->is_on_waivers, c->pulled_back ? 0 : 1) << p->id;
                EXPECT_EQ(p->claimed_team_id, c->claimed && !c->pulled_back ? claimer->team_id : 0) << p->id;
            }
        }
    }
}

// Tomorrow's list holds the organisations' players with waiver days left,
// whether or not a claim was carried out or pulled back today, and every
// club's working list is its organisation list, as both are drawn afresh.
TEST_F(Waivers, TomorrowsListAndTheClubsWorkingListsAreAsDrawnAfresh)
{
    struct STATE {
        int16_t on_waivers;
        int16_t days_left;
        int32_t claimed;  // 0, or 1 for a claim by the claimer
        int16_t irrevocable;
    };
    struct CASE {
        const char* name;
        STATE fixture;  // the fixture's player, the owner's
    };
    // The other players stay the same in every case: on waivers with days
    // left and without, unclaimed or irrevocably claimed, and off waivers.
    const STATE others[] = {{1, 3, 0, 0}, {1, 0, 0, 0}, {1, 2, 1, 1}, {0, 0, 0, 0}, {1, 1, 0, 0}};
    const CASE cases[] = {
        {"no claim due", {1, 2, 1, 1}},
        {"a claim due", {1, 0, 1, 1}},
        {"a claim to pull back", {1, 2, 1, 0}},
        {"a claim the owner lets go", {1, 0, 1, 0}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        TEAM* other = add_league_team();
        TEAM* affiliate = add_team();
        affiliate->parent_team_id = owner->team_id;
        owner->affiliates[0] = affiliate->team_id;
        TEAM* homes[] = {owner, other, affiliate, claimer, other};
        std::vector<std::pair<PLAYER*, STATE>> players = {{player, c.fixture}};
        for (size_t i = 0; i < std::size(others); ++i) {
            PLAYER* p = add_player();
            sign(homes[i], p);
            if (homes[i] == affiliate)
                p->organization_id = owner->team_id;
            players.emplace_back(p, others[i]);
        }
        for (auto& [p, state] : players) {
            p->is_on_waivers = state.on_waivers;
            p->days_on_waivers_left = state.days_left;
            p->claimed_team_id = state.claimed ? claimer->team_id : 0;
            p->irrevocable_waivers = state.irrevocable;
        }
        static const int32_t draws[] = {0, 0, 0, 0};
        set_random_script(draws, 4);
        league->process_waiver_claims();

        PTRARRAY fresh;
        league->get_players_on_waivers(&fresh);
        ASSERT_EQ(league->waiver_players.count, fresh.count);
        for (int32_t i = 0; i < fresh.count; ++i)
            EXPECT_EQ(league->waiver_players.get(i), fresh.get(i)) << i;
        EXPECT_GE(fresh.count, 3);
        for (TEAM* team : {owner, other, claimer}) {
            std::vector<void*> kept(team->player_list.data, team->player_list.data + team->player_list.count);
            team->build_organization_list();
            EXPECT_EQ(kept, std::vector<void*>(team->player_list.data, team->player_list.data + team->player_list.count))
                << team->team_id;
        }
    }
}

// A club with no room on its roster list cannot take him: he stays with his
// organisation, still on waivers and still claimed, for the next day.
TEST_F(Waivers, AClaimTheClaimerHasNoRoomForLeavesHimOnWaiversAtHome)
{
    int32_t* roster = claimer->rosters.edit(ROSTER_ALL);
    for (int32_t i = 0; i < TEAM_ROSTER_SLOTS; ++i)
        if (roster[i] == 0)
            roster[i] = 900000 + i;
    player->days_on_waivers_left = 0;
    player->irrevocable_waivers = 1;
    league->process_waiver_claims();
    EXPECT_EQ(player->team_id, owner->team_id);
    EXPECT_EQ(player->is_on_waivers, 1);
    EXPECT_EQ(player->irrevocable_waivers, 1);
    EXPECT_EQ(player->claimed_team_id, claimer->team_id);
    EXPECT_EQ(std::find(roster, roster + TEAM_ROSTER_SLOTS, player->id), roster + TEAM_ROSTER_SLOTS);
}

TEST_F(Waivers, NoWaiverPeriodMeansNothingHappens)
{
    league->rules_waiver_period_length = 0;
    league->waiver_players.add(player);
    league->process_waiver_claims();
    EXPECT_EQ(league->waiver_players.count, 0);
    EXPECT_EQ(player->team_id, owner->team_id);
    PTRARRAY untouched;
    untouched.add(player);
    league->get_players_on_waivers(&untouched);
    EXPECT_EQ(untouched.count, 1);
}

TEST_F(Waivers, AClaimedPlayerCancelsTheWaiverTrade)
{
    player->days_on_waivers_left = 1;
    PLAYER* cleared = add_player();
    sign(owner, cleared);
    TRADE* trade = waiver_trade(player);
    trade->player_id[0][1] = cleared->id;
    league->process_waiver_trades();
    EXPECT_EQ(trade->closed, 1);
    EXPECT_EQ(player->is_on_waivers, 0);
    EXPECT_EQ(player->claimed_team_id, 0);
}

TEST_F(Waivers, AnUnclaimedPlayerOnTheSecondaryRosterKeepsTheTradeWaiting)
{
    player->claimed_team_id = 0;
    player->days_on_waivers_left = 2;
    player->is_on_secondary = 1;
    TRADE* trade = waiver_trade(player);
    league->process_waiver_trades();
    EXPECT_EQ(trade->closed, 0);
    EXPECT_EQ(player->is_on_waivers, 1);
}

TEST_F(Waivers, AnExecutedClaimReachesTheLeaguesFilesAndLog)
{
    // The league's transactions file only for a player of the top team
    // itself; the all-transactions file always.
    struct CASE {
        bool from_affiliate;
        std::vector<int> kinds;
    };
    const CASE cases[] = {{false, {TXT_LEAGUE_TRANSACTIONS, TXT_LEAGUE_ALL_TRANSACTIONS}},
                          {true, {TXT_LEAGUE_ALL_TRANSACTIONS}}};
    player->claimed_team_id = 0;
    for (const CASE& c : cases) {
        PLAYER* claimed = add_player();
        if (c.from_affiliate) {
            TEAM* affiliate = add_team(2);
            affiliate->parent_team_id = owner->team_id;
            owner->affiliates[0] = affiliate->team_id;
            put(affiliate, ROSTER_ALL, claimed->id);
            claimed->set_team(affiliate->team_id, 2, owner->team_id);
        } else {
            sign(owner, claimed);
        }
        claimed->is_on_waivers = 1;
        claimed->irrevocable_waivers = 1;
        claimed->claimed_team_id = claimer->team_id;
        league->transactions.remove_all();
        TXT_FILE_CACHE cache(32);
        TXT_FILE_CACHE* saved = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
        league->process_waiver_claims();
        std::vector<int> league_kinds;
        std::string league_line;
        for (int32_t i = 0; i < cache.used; ++i) {
            const TXT_FILE_CACHE_ITEM& item = cache.items[i];
            if (item.owner != league->league_id
                || (item.kind != TXT_LEAGUE_TRANSACTIONS && item.kind != TXT_LEAGUE_ALL_TRANSACTIONS))
                continue;
            const std::string text = item.buffer;
            if (text.find(": Claimed ") == std::string::npos)
                continue;
            league_kinds.push_back(item.kind);
            league_line = text.substr(text.find('\t') + 1);
        }
        cache.used = -1;
        gs_txt_file_cache = saved;
        EXPECT_EQ(league_kinds, c.kinds) << c.from_affiliate;
        EXPECT_EQ(league_line, std::string(claimer->get_html_link(false)) + ": Claimed 1B " + claimed->get_html_link()
                                   + " off waivers from " + owner->get_html_link(false) + ".\n");
        ASSERT_EQ(league->transactions.count, 1);
        const auto* logged = static_cast<const LEAGUE_TRANS*>(league->transactions.get(0));
        EXPECT_EQ(logged->type, 2);
        EXPECT_EQ(logged->player_id, claimed->id);
        EXPECT_EQ(logged->team_id, claimer->team_id);
        EXPECT_EQ(logged->other_team_id, owner->team_id);
        EXPECT_EQ(claimed->organization_id, claimer->team_id);
        set_random_script(nullptr, 0);
    }
}

TEST_F(Waivers, HumanRunSidesHearOfTheClaimAndOfTheWaiverTrade)
{
    HUMAN_MANAGER* managers[2] = {new HUMAN_MANAGER, new HUMAN_MANAGER};
    TEAM* teams[2] = {owner, claimer};
    for (int i = 0; i < 2; ++i) {
        database->add_human_manager(managers[i]);
        teams[i]->human_team = 1;
        teams[i]->human_id = managers[i]->id;
        managers[i]->team_id = teams[i]->team_id;
    }
    player->set_first_name(database, "Al");
    player->set_last_name(database, "Moss");
    league->process_waiver_claims();
    ASSERT_EQ(database->messages.count, 2);
    auto* executed = static_cast<MAIL_MESSAGE*>(database->messages.get(0));
    auto* approved = static_cast<MAIL_MESSAGE*>(database->messages.get(1));
    EXPECT_EQ(executed->recipient_id, managers[0]->id);
    EXPECT_STREQ(executed->subject_text()->c_str(), "Springfield claim of Al Moss executed");
    EXPECT_EQ(approved->recipient_id, managers[1]->id);
    EXPECT_EQ(approved->sender_id, owner->team_id);
    EXPECT_STREQ(approved->subject_text()->c_str(), "Al Moss waiver claim finished and executed successfully");
    const std::string body = approved->body_text()->c_str();
    EXPECT_NE(body.find("The player is now a member of your organization. He has been designated for assignment."),
              std::string::npos);

    // A claimed player cancels the waiver trade: both sides are told.
    PLAYER* given = add_player();
    sign(owner, given);
    given->is_on_waivers = 1;
    given->days_on_waivers_left = 1;
    given->claimed_team_id = claimer->team_id;
    waiver_trade(given);
    league->process_waiver_trades();
    ASSERT_EQ(database->messages.count, 4);
    auto* cancelled = static_cast<MAIL_MESSAGE*>(database->messages.get(2));
    EXPECT_EQ(cancelled->recipient_id, managers[0]->id);
    EXPECT_EQ(cancelled->sender_id, claimer->team_id);
    EXPECT_STREQ(cancelled->subject_text()->c_str(), "Waiver Trade with Springfield Cancelled!");
    EXPECT_NE(std::string(cancelled->body_text()->c_str())
                  .find(" got cancelled because at least one player did not clear waivers."),
              std::string::npos);
    EXPECT_EQ(static_cast<MAIL_MESSAGE*>(database->messages.get(3))->recipient_id, managers[1]->id);
}

TEST_F(Waivers, TradeDeadlineIsNearWithinAWeek)
{
    struct CASE {
        int32_t days;
        bool near;
    };
    const CASE cases[] = {{8, false}, {7, true}, {1, true}, {0, true}, {-1, false}};
    for (const CASE& c : cases) {
        league->trade_deadline_date = database->world->current_date;
        league->trade_deadline_date.add_days(c.days >= 0 ? c.days : 0);
        if (c.days < 0)
            league->trade_deadline_date.subtract_days(-c.days);
        EXPECT_EQ(league->trade_deadline_is_near(), c.near) << c.days;
    }
    league->trade_deadline_date = database->world->current_date;
    league->trading_deadline = 1;
    EXPECT_FALSE(league->trade_deadline_is_near());
    league->trading_deadline = 0;
    league->rules_trading = 0;
    EXPECT_FALSE(league->trade_deadline_is_near());
}

}  // namespace

namespace {

// A computer-run club fills the place of a player claimed from it at once,
// as after a trade; a human-run club's roster waits for its manager.
TEST_F(Waivers, AComputerClubFillsTheClaimedPlayersPlaceAtOnce)
{
    for (const bool human : {false, true}) {
        SCOPED_TRACE(human ? "human-run" : "computer-run");
        TEAM* club = add_league_team();
        club->human_team = human ? 1 : 0;
        PLAYER* claimed = add_player();
        sign(club, claimed);
        claimed->is_on_waivers = 1;
        claimed->irrevocable_waivers = 1;
        claimed->days_on_waivers_left = 0;
        claimed->claimed_team_id = claimer->team_id;
        // On the club's roster list, not active.
        PLAYER* spare = add_player();
        put(club, ROSTER_ALL, spare->id);
        spare->set_team(club->team_id, club->league_id, club->team_id);
        ASSERT_FALSE(club->is_on_active_roster(spare->id));
        league->process_waiver_claims();
        ASSERT_EQ(claimed->team_id, claimer->team_id);
        EXPECT_EQ(club->is_on_active_roster(spare->id), !human);
    }
}

}  // namespace
