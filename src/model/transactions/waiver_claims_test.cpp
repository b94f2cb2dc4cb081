// Claims on players on waivers: which claim stands, which are refused, and
// who hears of them.

#include <string>

#include "model/mail/mail_message.h"
#include "model/transactions/organisation_test_world.h"

namespace {

// The fixture gives each test a player of the top team who is already on waivers with three days
// left. The tests add the claiming teams themselves, so every record that matters is written in
// the test.
class WaiverClaims : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        owner = top;
        player = player_of(owner, false);
        player->is_on_waivers = 1;
        player->days_on_waivers_left = 3;
    }

    // Adds a team whose current winning percentage is pct. claim_record turns it into thousandths,
    // so .450 counts as 450 when two claims are compared. The league id matters where a test needs
    // a rival from another top league.
    TEAM* claimant_at(double pct, int32_t league_id = 1)
    {
        TEAM* team = add_team(league_id);
        team->standing.pct = pct;
        return team;
    }

    // The index counts from 0 in the order the letters were added. The cast is unchecked, so
    // callers first assert how many messages there are.
    std::string subject(int32_t index)
    {
        KELM_STRING text;
        static_cast<MAIL_MESSAGE*>(database->messages.get(index))->get_subject(&text);
        return text.c_str();
    }

    // The same index rule as for subject. The text is copied into the returned std::string,
    // because the local it comes from ends with the call.
    std::string body(int32_t index)
    {
        KELM_STRING text;
        static_cast<MAIL_MESSAGE*>(database->messages.get(index))->get_body(&text);
        return text.c_str();
    }

    TEAM* owner = nullptr;
    PLAYER* player = nullptr;
};

// A new claim is refused when the earlier record is lower or equal. In thousandths, 500 <= 450
// fails and the second team takes over, while 450 <= 500 and 450 <= 450 both keep the first.
TEST_F(WaiverClaims, TheWorseRecordClaimsFirstAndATieKeepsTheEarlierClaim)
{
    struct CASE {
        double first;
        double second;
        bool second_stands;
    };
    const CASE cases[] = {
        {.500, .450, true},
        {.450, .500, false},
        {.450, .450, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        TEAM* first = claimant_at(c.first);
        TEAM* second = claimant_at(c.second);
        // The player is reused by every case, so the claim of the previous round is wiped;
        // otherwise the first team would have to beat it.
        player->claimed_team_id = 0;
        ASSERT_TRUE(first->claim_player_off_waivers(player));
        EXPECT_EQ(second->claim_player_off_waivers(player), c.second_stands);
        EXPECT_EQ(player->claimed_team_id, c.second_stands ? second->team_id : first->team_id);
    }
}

// A repeated claim returns true as soon as the claimant turns out to be the same team, which is
// before any letter is written. The owner needs both the human flag and a human id above 0 to get
// mail.
TEST_F(WaiverClaims, ClaimingAgainStandsWithoutMail)
{
    owner->human_team = 1;
    owner->human_id = 1;
    TEAM* claimant = claimant_at(.400);
    claimant->human_team = 1;
    ASSERT_TRUE(claimant->claim_player_off_waivers(player));
    // The claimant is human too, so a count of one also shows that the claiming team gets no
    // letter about its own claim.
    const int32_t messages = database->messages.count;
    EXPECT_EQ(messages, 1);  // the owner hears of the claim
    EXPECT_TRUE(claimant->claim_player_off_waivers(player));
    EXPECT_EQ(database->messages.count, messages);
    EXPECT_EQ(player->claimed_team_id, claimant->team_id);
}

// The team from league 3 has by far the lower record, 100 against 500, so the refusal can come
// only from the comparison of the two parent leagues.
TEST_F(WaiverClaims, AClaimFromAnotherTopLeagueIsRefused)
{
    add_league(3);
    TEAM* first = claimant_at(.500);
    TEAM* elsewhere = claimant_at(.100, 3);
    ASSERT_TRUE(first->claim_player_off_waivers(player));
    EXPECT_FALSE(elsewhere->claim_player_off_waivers(player));
    EXPECT_EQ(player->claimed_team_id, first->team_id);
}

// The outside team would win on records, 300 against 600, so its refusal shows that the sub-league
// rule is applied before the records are compared.
TEST_F(WaiverClaims, AClaimFromHisOwnSubLeagueIsNotDisplacedFromOutside)
{
    owner->sub_league_id = 1;
    TEAM* same = claimant_at(.600);
    same->sub_league_id = 1;
    TEAM* outside = claimant_at(.300);
    outside->sub_league_id = 2;
    ASSERT_TRUE(same->claim_player_off_waivers(player));
    EXPECT_FALSE(outside->claim_player_off_waivers(player));
    // A rival from the same sub-league passes that rule and is judged on records again: 550 is
    // lower than 600, so it displaces the claim.
    TEAM* worse_inside = claimant_at(.550);
    worse_inside->sub_league_id = 1;
    EXPECT_TRUE(worse_inside->claim_player_off_waivers(player));
}

// The two ordinary teams have current and past records that point in opposite directions, so the
// order in which claims displace each other tells which season was used.
TEST_F(WaiverClaims, EarlyInTheSeasonLastSeasonDecidesAndAFormerExpansionClubComesFirst)
{
    database->world->current_date.set_date(4, 2014, 20);  // 19 days after opening day
    TEAM* weak_now = claimant_at(.200);
    auto* last = new TEAM_HISTORY;
    last->pct = .600;
    weak_now->history.add(last);
    TEAM* weak_before = claimant_at(.700);
    auto* before = new TEAM_HISTORY;
    before->pct = .400;
    weak_before->history.add(before);
    TEAM* expansion = claimant_at(.900);
    auto* strong = new TEAM_HISTORY;
    strong->pct = .900;
    expansion->history.add(strong);
    // The mark makes last season's record count as 0 instead of 900, which is lower than the 400
    // of the claim it displaces.
    expansion->draft_mark = 1;

    ASSERT_TRUE(weak_now->claim_player_off_waivers(player));
    EXPECT_TRUE(weak_before->claim_player_off_waivers(player));  // .400 last season beats .600
    EXPECT_TRUE(expansion->claim_player_off_waivers(player));
    EXPECT_EQ(player->claimed_team_id, expansion->team_id);

    // This is 49 days after opening day, past the limit of 30, so the current standings count.
    database->world->current_date.set_date(5, 2014, 20);  // this season's records now
    // A new player is used because the first one still carries the expansion club's claim.
    PLAYER* later = player_of(owner, false);
    later->is_on_waivers = 1;
    ASSERT_TRUE(weak_before->claim_player_off_waivers(later));
    EXPECT_TRUE(weak_now->claim_player_off_waivers(later));  // .200 beats .700
}

// With team id 0 no owner is found, and the claim ends in a reset before waivers or records are
// looked at. The fields are given non-zero values first, so that the zeros checked below prove the
// reset.
TEST_F(WaiverClaims, APlayerWithoutATeamLeavesWaiversAndDesignation)
{
    player->team_id = 0;
    player->designated_for_assignment = 1;
    player->days_on_dfa_left = 4;
    player->irrevocable_waivers = 1;
    player->rehab_interrupted = 1;
    player->claimed_team_id = owner->team_id;
    player->days_on_waivers = 2;
    TEAM* claimant = claimant_at(.300);
    // The call returns false although it changes the player: he is freed, but nobody holds a claim
    // on him.
    EXPECT_FALSE(claimant->claim_player_off_waivers(player));
    EXPECT_EQ(player->just_signed, 1);
    EXPECT_EQ(player->is_on_waivers, 0);
    EXPECT_EQ(player->designated_for_assignment, 0);
    EXPECT_EQ(player->irrevocable_waivers, 0);
    EXPECT_EQ(player->rehab_interrupted, 0);
    EXPECT_EQ(player->claimed_team_id, 0);
    EXPECT_EQ(player->days_on_waivers, 0);
    EXPECT_EQ(player->days_on_waivers_left, 0);
    EXPECT_EQ(player->days_on_dfa_left, 0);
}

TEST_F(WaiverClaims, AManagersRevocableWaiverIsPulledBackByAClaim)
{
    player->extra_flag_b = 1;  // put on waivers by his manager
    // The designation is set to show that a pull-back leaves it alone, unlike the reset of a
    // player without a team.
    player->designated_for_assignment = 1;
    TEAM* claimant = claimant_at(.300);
    EXPECT_FALSE(claimant->claim_player_off_waivers(player));
    EXPECT_EQ(player->is_on_waivers, 0);
    EXPECT_EQ(player->extra_flag_b, 0);
    EXPECT_EQ(player->waiver_revoked_today, 1);
    EXPECT_EQ(player->claimed_team_id, 0);
    EXPECT_EQ(player->days_on_waivers_left, 0);
    EXPECT_EQ(player->designated_for_assignment, 1);

    // The same mark has no effect once the waivers are irrevocable: the claim takes the normal
    // path and stands.
    PLAYER* irrevocable = player_of(owner, false);
    irrevocable->is_on_waivers = 1;
    irrevocable->irrevocable_waivers = 1;
    irrevocable->extra_flag_b = 1;
    EXPECT_TRUE(claimant->claim_player_off_waivers(irrevocable));
    EXPECT_EQ(irrevocable->claimed_team_id, claimant->team_id);
}

// The pull-back mark is the manager's choice for a revocable waiver only;
// the claim that pulls him back takes it away.
TEST_F(WaiverClaims, ThePullBackMarkHoldsOnlyOnRevocableWaivers)
{
    const struct {
        uint8_t on_waivers, irrevocable;
        bool marked;
    } cases[] = {{1, 0, true}, {1, 1, false}, {0, 0, false}};
    // Each case takes another player, so a mark set in one case cannot carry over into the next.
    for (const auto& c : cases) {
        PLAYER* waived = player_of(owner, false);
        waived->is_on_waivers = c.on_waivers;
        waived->irrevocable_waivers = c.irrevocable;
        // The flags are cast to int because a uint8_t would be printed as a character in the
        // failure message.
        EXPECT_EQ(waived->mark_pull_back_if_claimed(), c.marked) << int(c.on_waivers) << int(c.irrevocable);
        EXPECT_EQ(waived->extra_flag_b != 0, c.marked);
        EXPECT_EQ(waived->will_be_pulled_back_if_claimed(), c.marked);
    }
    // Here the mark is set through the player's own method, and the claim that pulls him back must
    // clear it again.
    ASSERT_TRUE(player->mark_pull_back_if_claimed());
    EXPECT_FALSE(claimant_at(.300)->claim_player_off_waivers(player));
    EXPECT_FALSE(player->will_be_pulled_back_if_claimed());
}

// The check for being on waivers comes before the claim is stored, so a refused claim leaves the
// claimed team at 0. A null player is turned away at the start.
TEST_F(WaiverClaims, OnlyAPlayerOnWaiversCanBeClaimed)
{
    player->is_on_waivers = 0;
    TEAM* claimant = claimant_at(.300);
    EXPECT_FALSE(claimant->claim_player_off_waivers(player));
    EXPECT_EQ(player->claimed_team_id, 0);
    EXPECT_FALSE(claimant->claim_player_off_waivers(nullptr));
}

TEST_F(WaiverClaims, TheDisplacedClaimantAndTheOwnerHearOfIt)
{
    // The player belongs to an affiliate, so the notice has to climb to the parent team, whose
    // manager is the human one.
    TEAM* affiliate = add_affiliate(2);
    PLAYER* minor_leaguer = player_of(affiliate, false);
    minor_leaguer->is_on_waivers = 1;
    minor_leaguer->days_on_waivers_left = 1;
    owner->human_team = 1;
    owner->human_id = 1;
    TEAM* first = claimant_at(.500);
    // The letter to a displaced claimant asks only for the human flag; no human id is set here.
    first->human_team = 1;
    TEAM* second = claimant_at(.400);

    ASSERT_TRUE(first->claim_player_off_waivers(minor_leaguer));
    ASSERT_EQ(database->messages.count, 1);
    EXPECT_NE(subject(0).find(" has claimed "), std::string::npos);  // to the top team of his organisation

    // One claim adds two letters. The displaced team's is written before the new claim is stored
    // and the owner's after it, hence indexes 1 and 2.
    ASSERT_TRUE(second->claim_player_off_waivers(minor_leaguer));
    ASSERT_EQ(database->messages.count, 3);
    EXPECT_NE(subject(1).find(" waiver claim invalid"), std::string::npos);
    EXPECT_NE(body(1).find(" is no longer valid. A different team with a higher priority has claimed the player."),
              std::string::npos);
    EXPECT_NE(subject(2).find(" has claimed "), std::string::npos);
}

// The irrevocable case also has three days left, so its sentence shows that the flag is looked at
// before the days.
TEST_F(WaiverClaims, TheOwnerIsToldHowLongHeCanStillPullHimBack)
{
    owner->human_team = 1;
    owner->human_id = 1;
    struct CASE {
        uint8_t irrevocable;
        uint8_t days_left;
        const char* sentence;
    };
    const CASE cases[] = {
        {1, 3, "You cannot take the player off waivers anymore because he is on irrevocable waivers. "},
        {0, 1, "Today is the last chance to remove him from waivers and avoid losing him."},
        {0, 3, "You have 3 days left to remove him from waivers and avoid losing him."},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.sentence);
        PLAYER* waived = player_of(owner, false);
        waived->is_on_waivers = 1;
        waived->irrevocable_waivers = c.irrevocable;
        waived->days_on_waivers_left = c.days_left;
        // Letters pile up over the cases, so the count before the claim is the index of the letter
        // it will add.
        const int32_t index = database->messages.count;
        ASSERT_TRUE(claimant_at(.400)->claim_player_off_waivers(waived));
        ASSERT_EQ(database->messages.count, index + 1);
        // Position 0 means that the body starts with this text, not merely that it contains it.
        EXPECT_EQ(body(index).find("The Office of the Commissioner has informed you that the "), 0u);
        EXPECT_NE(body(index).find(std::string(" have claimed ") + waived->get_link_tag(true).c_str() + ". " +
                                   c.sentence),
                  std::string::npos);
    }
}

}  // namespace
