// A player working through his offers day by day: when he is ready to
// answer, what he answers, which offer he keeps and when he signs, with the
// texts of each signing.

#include <string>

#include "model/contracts/contract_offer.h"
#include "model/league/league_trans.h"
#include "model/mail/mail_test_support.h"
#include "model/player/position_label.h"
#include "platform/txt_file_cache.h"

namespace {

constexpr int32_t GONE_LEAGUE = 77;  // a league no longer in the world

class PlayerOfferDay : public MailTest {
protected:
    void SetUp() override
    {
        MailTest::SetUp();
        std::string texts;
        for (int32_t id : {106, 107, 108, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 128, 129, 131})
            texts += category(id, "c" + std::to_string(id) + " [%personname l]");
        load_texts(texts);
        today().set_date_time(11, 2015, 20, 12, 0, 0);
        league->league_state = LEAGUE_STATE_OFFSEASON;
        league->rules_minimum_salary = 500000;
        league->rules_fa_minimum_years = 6;
        rival = add_club("Capital", "CAP", "Kings");
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
    }

    void TearDown() override
    {
        gs_txt_file_cache = saved_cache;
        MailTest::TearDown();
    }

    CALENDAR_DATE& today() { return database->world->current_date; }

    TEAM* add_club(const char* name, const char* abbr, const char* nick)
    {
        auto* club = new TEAM(name, abbr, nick);
        database->add_team(club);
        club->league_id = league->league_id;
        return club;
    }

    // A free agent no league judges any more: ability tier 3.
    PLAYER* free_agent()
    {
        PLAYER* p = add_player("Abel", "Batter");
        p->team_id = p->league_id = p->organization_id = 0;
        p->last_league_id = GONE_LEAGUE;
        p->free_agent = 1;
        p->contract.years = 0;
        return p;
    }

    // A player of the club under contract for two more seasons.
    PLAYER* under_contract()
    {
        PLAYER* p = add_player("Cy", "Hurler");
        p->last_league_id = GONE_LEAGUE;
        p->league_id = 0;
        p->contract.years = 3;
        p->contract.current_year = 1;
        p->contract.salary[1] = p->contract.salary[2] = 1000000;
        return p;
    }

    CONTRACT_OFFER* offer(PLAYER* p, const TEAM* from, int32_t days_ago, int32_t salary,
                          uint8_t kind = OFFER_KIND_FREE_AGENT, int32_t years = 1)
    {
        auto* o = new CONTRACT_OFFER;
        o->player_id = p->id;
        o->contract_team_id = from->team_id;
        o->contract_league_id = from->league_id;
        o->active = 1;
        o->offer_kind = kind;
        o->offer_round = 1;
        o->years = uint8_t(years);
        for (int32_t y = 0; y < years; ++y)
            o->salary[y] = salary;
        o->offer_date = today();
        o->offer_date.subtract_days(days_ago);
        DATABASE::add_contract_offer(o);
        p->contract_offers.add(o);
        return o;
    }

    // The offer he holds as his best, answered "acceptable".
    static CONTRACT_OFFER* make_best(PLAYER* p, CONTRACT_OFFER* o)
    {
        o->answered = 1;
        o->response = 1;
        p->best_contract_offer_id = o->offer_id;
        return o;
    }

    static bool listed(const PLAYER* p, const CONTRACT_OFFER* o)
    {
        for (int32_t i = 0; i < p->contract_offers.count; ++i)
            if (p->contract_offers.get(i) == o)
                return true;
        return false;
    }

    // The queued lines of the kind, one after the other.
    std::string lines_of(int kind) const
    {
        std::string found;
        for (int32_t i = 0; i <= cache.used; i++) {
            const TXT_FILE_CACHE_ITEM& item = cache.items[i];
            if (!item.free && item.kind == kind)
                found += std::string(item.buffer, size_t(item.length)) + "\n";
        }
        return found;
    }

    const LEAGUE_TRANS* last_league_transaction() const
    {
        const PTRARRAY& list = league->transactions;
        return list.count ? static_cast<const LEAGUE_TRANS*>(list.get(list.count - 1)) : nullptr;
    }

    static std::string money(int32_t amount) { return DATABASE::format_money(current_database, amount); }

    TEAM* rival = nullptr;
    TXT_FILE_CACHE cache{100};
    TXT_FILE_CACHE* saved_cache = nullptr;
};

// Offseason, one interested team: a player of tier 3 or more signs once
// his best offer is more than 30 days old; below tier 3 after 14 days.
TEST_F(PlayerOfferDay, FreeAgentSignsByTierAndTheBestOffersAge)
{
    struct CASE {
        bool weak;  // tier 1: a valueless player judged in the league
        int32_t days;
        bool signs;
    } cases[] = {{false, 31, true}, {false, 30, false}, {true, 15, true}, {true, 14, false}};
    for (const CASE& c : cases) {
        PLAYER* p = free_agent();
        if (c.weak)
            p->last_league_id = league->league_id;
        ASSERT_EQ(p->get_ability_tier(), c.weak ? 1 : 3);
        CONTRACT_OFFER* best = make_best(p, offer(p, team, c.days, 1000000));
        p->process_contract_offers(0);
        EXPECT_EQ(p->free_agent == 0, c.signs) << c.days << (c.weak ? " weak" : "");
        EXPECT_EQ(p->team_id, c.signs ? team->team_id : 0) << c.days;
        EXPECT_EQ(listed(p, best), !c.signs) << "a signing clears the list";
    }
}

// A new acceptable offer that day keeps him from signing: it becomes his
// best, the old best is answered "too low", and the computer teams' other
// offers go.
TEST_F(PlayerOfferDay, NewAcceptableOfferBlocksSigningThatDay)
{
    league->winter_meetings = 1;  // ready to answer at once
    PLAYER* p = free_agent();
    CONTRACT_OFFER* old_best = make_best(p, offer(p, team, 40, 1000000));
    CONTRACT_OFFER* better = offer(p, rival, 0, 3000000);
    p->process_contract_offers(0);
    ASSERT_EQ(better->response, 1);
    EXPECT_EQ(p->free_agent, 1);
    EXPECT_EQ(p->best_contract_offer_id, better->offer_id);
    EXPECT_EQ(old_best->response, 2);
    EXPECT_EQ(old_best->response_gap, -1);
    EXPECT_TRUE(old_best->withdrawn) << "a computer team's offer other than the best";
    EXPECT_TRUE(listed(p, better));
}

// A human-run club whose best offer is displaced hears it once, in the
// letter saying so, and gets no other letter that day.
TEST_F(PlayerOfferDay, DisplacedClubGetsOneLetter)
{
    league->winter_meetings = 1;
    HUMAN_MANAGER* manager = add_manager(team);
    PLAYER* p = free_agent();
    CONTRACT_OFFER* old_best = make_best(p, offer(p, team, 10, 1000000));
    CONTRACT_OFFER* better = offer(p, rival, 0, 3000000);
    p->process_contract_offers(0);
    ASSERT_EQ(p->best_contract_offer_id, better->offer_id);
    ASSERT_EQ(database->messages.count, 1);
    EXPECT_EQ(last()->recipient_id, manager->id);
    EXPECT_EQ(subject_of(last()), "c121 Batter");
    EXPECT_FALSE(old_best->withdrawn) << "a human club's offer stays";
}

// A lower extension while another extension is his best is answered 11,
// not 2; he does not sign before three days are over.
TEST_F(PlayerOfferDay, LowerExtensionWhileAnotherIsBestIsCode11)
{
    league->winter_meetings = 1;
    PLAYER* p = under_contract();
    CONTRACT_OFFER* best = make_best(p, offer(p, team, 1, 2000000, OFFER_KIND_EXTENSION, 3));
    CONTRACT_OFFER* lower = offer(p, team, 0, 600000, OFFER_KIND_EXTENSION, 1);
    p->personality_loyalty = 200;  // interested in his club: no code 8
    p->process_contract_offers(0);
    EXPECT_TRUE(lower->answered);
    EXPECT_EQ(lower->response, 11);
    EXPECT_EQ(p->best_contract_offer_id, best->offer_id);
    EXPECT_EQ(p->contract_extension.years, 0);
}

// A free-agent offer to a player under contract is gone the next day.
TEST_F(PlayerOfferDay, FreeAgentOfferToAPlayerUnderContractGoes)
{
    PLAYER* p = under_contract();
    CONTRACT_OFFER* o = offer(p, rival, 1, 2000000);
    p->process_contract_offers(0);
    EXPECT_TRUE(o->withdrawn);
    EXPECT_FALSE(listed(p, o));
}

// Two teams, tier 3, offseason: ready ten days after the newest pending
// offer, so a new offer restarts his wait.
TEST_F(PlayerOfferDay, WaitCountsFromTheNewestPendingOffer)
{
    struct CASE {
        int32_t older, newer;
        bool answered;
    } cases[] = {{12, 11, true}, {12, 2, false}};
    TEAM* third = add_club("Harbor", "HAR", "Gulls");
    for (const CASE& c : cases) {
        PLAYER* p = free_agent();
        CONTRACT_OFFER* a = offer(p, rival, c.older, 1000000);
        CONTRACT_OFFER* b = offer(p, third, c.newer, 1100000);
        p->process_contract_offers(0);
        EXPECT_EQ(bool(a->answered), c.answered) << c.newer;
        EXPECT_EQ(bool(b->answered), c.answered) << c.newer;
    }
}

// Two teams, offseason, the newest offer six days old: the lowest tier waits
// four days, tier 3 ten, so his tier decides. The tier worked out for the
// day serves that day only: judged in a league afterwards, he is judged
// afresh, whichever way the step ended.
TEST_F(PlayerOfferDay, TierDecidesTheWaitAndServesOnlyThatDay)
{
    struct CASE {
        bool weak;  // tier 1: a valueless player judged in the league
        int32_t newer;
        int32_t named;  // 0: the daily step; 1: the contract screen names an offer
        bool answered;
    } cases[] = {{true, 6, 0, true}, {false, 6, 0, false}, {false, 10, 0, true}, {false, 6, 1, true}};
    TEAM* third = add_club("Harbor", "HAR", "Gulls");
    for (const CASE& c : cases) {
        PLAYER* p = free_agent();
        if (c.weak)
            p->last_league_id = league->league_id;
        CONTRACT_OFFER* a = offer(p, rival, 12, 1000000);
        CONTRACT_OFFER* b = offer(p, third, c.newer, 1100000);
        p->process_contract_offers(c.named ? b->offer_id : 0);
        EXPECT_EQ(bool(a->answered), c.answered) << c.weak << " " << c.newer;
        EXPECT_EQ(bool(b->answered), c.answered) << c.weak << " " << c.newer;
        EXPECT_EQ(p->ability_tier_memo, 0);
        p->last_league_id = league->league_id;
        EXPECT_EQ(p->get_ability_tier(), 1) << "judged afresh after the step";
    }
    // A step with nothing to do ends its memo too.
    PLAYER* idle = free_agent();
    idle->process_contract_offers(0);
    EXPECT_EQ(idle->ability_tier_memo, 0);
}

// The contract screen's call answers every pending offer at once but keeps
// the best offer and signs nobody.
TEST_F(PlayerOfferDay, NamedOfferAnswersAllAndSignsNobody)
{
    PLAYER* p = free_agent();
    CONTRACT_OFFER* best = make_best(p, offer(p, team, 40, 1000000));
    TEAM* third = add_club("Harbor", "HAR", "Gulls");
    CONTRACT_OFFER* a = offer(p, rival, 0, 5000000);
    CONTRACT_OFFER* b = offer(p, third, 0, 6000000);
    p->process_contract_offers(a->offer_id);
    EXPECT_TRUE(a->answered);
    EXPECT_TRUE(b->answered);
    EXPECT_EQ(p->best_contract_offer_id, best->offer_id);
    EXPECT_EQ(p->free_agent, 1);
    EXPECT_TRUE(listed(p, best) && listed(p, a) && listed(p, b));
    EXPECT_EQ(best->response, 1);
}

// A computer team's offer to a free agent without a best offer is taken as
// fair without a look at its terms.
TEST_F(PlayerOfferDay, ComputerOfferWithoutABestIsAcceptable)
{
    league->winter_meetings = 1;
    PLAYER* p = free_agent();
    CONTRACT_OFFER* lowball = offer(p, rival, 0, 1);
    p->process_contract_offers(0);
    EXPECT_EQ(lowball->response, 1);
    EXPECT_EQ(lowball->response_gap, 0);
    EXPECT_EQ(p->best_contract_offer_id, lowball->offer_id);
    EXPECT_EQ(p->free_agent, 1) << "an acceptable offer today: no signing";
}

// The other teams hear of a signing only once it happened: a refused
// signing (no room on the roster list) tells nobody and signs nobody.
TEST_F(PlayerOfferDay, OthersAreToldOnlyAfterASuccessfulSigning)
{
    HUMAN_MANAGER* manager = add_manager(rival);
    for (bool room : {false, true}) {
        for (int32_t& slot : team->rosters.edit(ROSTER_ALL))
            slot = room ? 0 : 9999;
        PLAYER* p = free_agent();
        make_best(p, offer(p, team, 40, 1000000));
        CONTRACT_OFFER* other = offer(p, rival, 20, 900000);
        other->answered = 1;
        other->response = 2;
        const int32_t messages = database->messages.count;
        p->process_contract_offers(0);
        EXPECT_EQ(p->free_agent == 0, room);
        EXPECT_TRUE(other->withdrawn);
        EXPECT_EQ(p->contract_offers.count, 0);
        ASSERT_EQ(database->messages.count, messages + (room ? 1 : 0)) << room;
        if (room) {
            EXPECT_EQ(subject_of(last()), "Abel Batter signs with Duvanelle");
            EXPECT_EQ(last()->recipient_id, manager->id);
        }
    }
    EXPECT_EQ(league->transactions.count, 1) << "only the real signing is recorded";
}

// Each kind of free-agent signing writes its own lines.
TEST_F(PlayerOfferDay, FreeAgentSigningTexts)
{
    struct CASE {
        bool major;
        int32_t bonus;
        bool amateur;
        const char* team_text;
        const char* history_text;
    } cases[] = {
        {true, 0, false, "Signed free agent SS %p to a 1-year contract worth a total of %v.",
         "Signed a 1-year contract worth a total of %v with the %t organization."},
        {false, 0, false, "Signed free agent SS %p to a minor league contract.",
         "Signed a minor league contract with the %t organization."},
        {false, 50000, false, "Signed free agent SS %p to a minor league contract with a %b signing bonus.",
         "Signed a minor league contract (%b bonus) with the %t organization."},
        {false, 80000, true,
         "Signed international amateur SS %p out of %n to a minor league contract with a %b signing bonus.",
         "Signed a minor league contract (%b bonus) out of %n with the %t organization. Was discovered in %n."},
    };
    for (const CASE& c : cases) {
        PLAYER* p = free_agent();
        p->last_organization_id = rival->team_id;
        CONTRACT_OFFER* best = make_best(p, offer(p, team, 40, c.major ? 1000000 : 0));
        best->is_major = c.major;
        best->signing_bonus = c.bonus;
        if (c.amateur) {
            p->international_free_agent = 1;
            p->discovered_by_team_id = team->team_id;
            best->offer_date = today();  // a discovered player signs at once
        }
        const std::string total = money(best->get_total_value());
        p->process_contract_offers(0);
        ASSERT_EQ(p->free_agent, 0) << c.team_text;
        auto fill = [&](std::string text) {
            const std::pair<std::string, std::string> marks[] = {
                {"%p", p->get_html_link()},
                {"%v", total},
                {"%b", money(c.bonus)},
                {"%t", team->get_html_link(true)},
                {"%n", database->world->get_nation_name(p->nation_id).c_str()}};
            for (const auto& [mark, value] : marks)
                for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
                    text.replace(at, mark.size(), value);
            return text;
        };
        EXPECT_NE(lines_of(TXT_TEAM_ALL_TRANSACTIONS).find(fill(c.team_text)), std::string::npos)
            << lines_of(TXT_TEAM_ALL_TRANSACTIONS);
        EXPECT_NE(lines_of(TXT_PLAYER_HISTORY).find(fill(c.history_text)), std::string::npos)
            << lines_of(TXT_PLAYER_HISTORY);
        const LEAGUE_TRANS* line = last_league_transaction();
        if (c.major) {
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->type, 0);
            EXPECT_EQ(std::string(line->text.c_str()), total + ", 1 y");
            EXPECT_EQ(line->other_team_id, rival->team_id);
        } else if (c.amateur) {
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->type, 10);
            EXPECT_EQ(std::string(line->text.c_str()), total + " Bonus");
        }
        league->transactions.remove_all();
    }
}

// An extension is signed once more than three days have passed since the
// offer, the time of day counting; its texts and the league's line follow.
TEST_F(PlayerOfferDay, ExtensionSignsAfterThreeDays)
{
    for (int32_t hours_late : {0, 1}) {
        PLAYER* p = under_contract();
        CONTRACT_OFFER* best = make_best(p, offer(p, team, 3, 2000000, OFFER_KIND_EXTENSION, 2));
        best->offer_date.hour = uint8_t(12 - hours_late);
        p->process_contract_offers(0);
        EXPECT_EQ(p->contract_extension.years, hours_late ? 2 : 0) << hours_late;
        if (!hours_late)
            continue;
        EXPECT_EQ(p->extension_signed, 1);
        EXPECT_EQ(p->contract_offers.count, 0);
        const std::string total = money(4000000);
        EXPECT_NE(lines_of(TXT_TEAM_ALL_TRANSACTIONS)
                      .find("Signed " + std::string(player_position_text(*p)) + " " + p->get_html_link()
                            + " to a 2-year contract extension worth a total of " + total + "."),
                  std::string::npos);
        EXPECT_NE(lines_of(TXT_PLAYER_HISTORY)
                      .find("Signed a 2-year contract extension worth a total of " + total + " with the "
                            + team->get_html_link(true) + " organization."),
                  std::string::npos);
        const LEAGUE_TRANS* line = last_league_transaction();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->type, 9);
        EXPECT_EQ(std::string(line->text.c_str()), total + ", 2 y");
    }
}

// Offers naming no team, and answered refusals more than 31 days old, are
// dropped; a best offer id that names nothing of his is no best offer.
TEST_F(PlayerOfferDay, DamagedAndStaleOffersAreDropped)
{
    PLAYER* p = free_agent();
    CONTRACT_OFFER* orphan = offer(p, team, 1, 1000000);
    orphan->contract_team_id = 4242;
    CONTRACT_OFFER* refused = offer(p, rival, 32, 1000000);
    refused->answered = 1;
    refused->response = 3;
    CONTRACT_OFFER* recent_refusal = offer(p, rival, 31, 1000000);
    recent_refusal->answered = 1;
    recent_refusal->response = 3;
    p->best_contract_offer_id = 987654;
    p->process_contract_offers(0);
    EXPECT_TRUE(orphan->withdrawn);
    EXPECT_TRUE(refused->withdrawn);
    EXPECT_FALSE(recent_refusal->withdrawn);
    EXPECT_EQ(p->free_agent, 1);
}

}  // namespace
