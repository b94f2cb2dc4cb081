// The trade talks by letter and the trade news: what the general manager
// says, the description of both sides, the players that would turn a
// refusal, and which news texts a trade gets.

#include "model/mail/trade_letters.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/contracts/trade.h"
#include "model/mail/mail_test_support.h"
#include "model/mail/message_frame.h"
#include "model/mail/trade_news.h"

namespace {

// Two clubs face each other in every test: team is side 0 with the human manager who gets the
// letters, partner is side 1. The trade starts with the two team ids and an id of 4 but no items,
// so each test adds just the players, picks or cash it needs.
class TradeLetters : public MailTest {
protected:
    void SetUp() override
    {
        MailTest::SetUp();
        std::string texts;
        // Each of these texts reads as its own number, so that a subject of "c412" proves which
        // category the news code chose.
        for (int32_t id : {138, 412, 434, 435})
            texts += category(id, "c" + std::to_string(id));
        // The body texts also print the two side lists with a bar between them, which lets a test
        // tell side 0's list from side 1's.
        for (int32_t id : {139, 411})
            texts += category(id, "c" + std::to_string(id) + " [%string1] | [%string2]");
        load_texts(texts);
        partner = new TEAM("Riverton", "RIV", "Otters");
        database->add_team(partner);
        partner->league_id = 1;
        human = add_manager(team);
        trade.team_id[0] = team->team_id;
        trade.team_id[1] = partner->team_id;
        trade.trade_id = 4;
    }

    // The 6 makes him the shortstop whom the expected texts name; the age is set afterwards
    // because add_player() takes none.
    PLAYER* aged(const char* first, const char* last, int16_t age, TEAM* club)
    {
        PLAYER* p = add_player(first, last, 6, 0, club);
        p->age = age;
        return p;
    }

    TEAM* partner = nullptr;
    HUMAN_MANAGER* human = nullptr;
    TRADE trade;
};

}  // namespace

// One row for each tone of reply: an acceptance, a refusal with a quote of its own, and a refusal
// that goes straight to the suggestions. Since team has no players here, the -7 row must end in
// the sentence that nobody on the roster would do.
TEST_F(TradeLetters, TheReactionQuotesTheGeneralManager)
{
    struct CASE {
        int32_t code;
        const char* said;
        bool controls;
    } cases[] = {
        {2, " that he accepts your trade proposal. He said: \"OK, that doesn't sound too bad.", true},
        {-4, " He said: \"That's a bad deal for us, I don't bother discussing this! However, ", false},
        {-7, " He said: \" However, you do not have a player on your roster who alone would make this deal work!\"",
         false},
    };
    trade.draft_round[1][0] = 2;
    for (const CASE& c : cases) {
        compose_trade_reaction(team, partner, &trade, c.code);
        MAIL_MESSAGE* m = last();
        const std::string body = body_of(m);
        EXPECT_NE(body.find(c.said), std::string::npos) << c.code << ": " << body;
        // rfind() with a start of 0 can match only at the very beginning, so this checks how the
        // letter opens and not just that the words occur.
        EXPECT_EQ(body.rfind("You have just been informed by the general manager of the ", 0), 0u) << body;
        EXPECT_EQ(body.find("You have 14 days") != std::string::npos, c.controls) << c.code;
        EXPECT_NE(subject_of(m).find(c.code < 0 ? ": NO WAY!" : ": ACCEPTED!"), std::string::npos);
        EXPECT_EQ(m->trade_id, 4);
        EXPECT_EQ(m->recipient_id, human->id);
        EXPECT_NE(body.find(c.code < 0 ? " would have sent " : " would send "), std::string::npos);
    }
}

// The proposer is partner, who sits on side 1, so side 0's items are what the receiving team would
// send and side 1's picks are what it gets in return.
TEST_F(TradeLetters, TheDescriptionNamesEveryItem)
{
    PLAYER* ann = aged("Ann", "Bell", 29, team);
    trade.add_player(0, ann->id);
    trade.cash[0] = 1500000;
    trade.draft_round[1][0] = 1;
    trade.draft_round[1][1] = 3;
    compose_trade_proposal(partner, team, &trade);
    const std::string body = body_of(last());
    // Built with money_text() so that the check follows the money format; the amount's own commas
    // must survive when the list's last comma becomes " and".
    const std::string cash = money_text(1500000) + " in cash";
    EXPECT_NE(body.find("29-year-old shortstop " + link(ann) + " and " + cash + " to the "), std::string::npos)
        << body;
    // Both picks are named, not just the first.
    EXPECT_NE(body.find(", getting a 1st round draft pick and a 3rd round draft pick in return."), std::string::npos)
        << body;
    EXPECT_EQ(body.rfind("The general manager of ", 0), 0u);
    EXPECT_EQ(subject_of(last()), "Trade Proposal from " + team_name(partner, false));

    // clear() drops the items but has to leave the team ids, since the next letter still tells of
    // the same two teams.
    trade.clear();
    compose_trade_proposal(partner, team, &trade);
    EXPECT_NE(body_of(last()).find(" would send nothing to the "), std::string::npos);
}

// With five players given, no sixth can join the side, so the refusal must name nobody although
// Eve is at hand.
TEST_F(TradeLetters, ASideAlreadyFullGetsNoSuggestion)
{
    for (int i = 0; i < 5; ++i)
        trade.add_player(0, aged("Cal", "Dunn", 25, team)->id);
    aged("Eve", "Frost", 22, team);  // on the roster list too, but no slot is left
    // Comes after the last player is made, so that Eve is a possible name and her absence from the
    // letter is due to the full side.
    team->build_organization_list();
    compose_trade_reaction(team, partner, &trade, -3);
    EXPECT_NE(body_of(last()).find("you do not have a player on your roster who alone would make this deal work!"),
              std::string::npos);
}

// A blockbuster needs a centrepiece of tier 6 or more on both sides. The rows try a missing
// centrepiece, the lowest pair that passes and a side one tier short.
TEST_F(TradeLetters, TradeNewsPicksItsTexts)
{
    struct CASE {
        int32_t tier0;
        int32_t tier1;  // 0: side 1 gives picks only
        const char* subject;
        const char* why;
    } cases[] = {
        {7, 0, "c138", "a star for picks has one centrepiece: no blockbuster"},
        {6, 7, "c412", "two stars of tiers 6 and 7: a blockbuster"},
        {5, 7, "c138", "a tier-5 player is no star"},
    };
    for (const CASE& c : cases) {
        trade.clear();
        PLAYER* star = aged("Gus", "Hale", 30, team);
        // Writing the memo fixes the tier by hand, so the row does not depend on how a tier is
        // worked out from ratings.
        star->ability_tier_memo = uint8_t(c.tier0);
        trade.add_player(0, star->id);
        if (c.tier1) {
            PLAYER* other = aged("Ivy", "Jones", 28, partner);
            other->ability_tier_memo = uint8_t(c.tier1);
            trade.add_player(1, other->id);
        } else {
            trade.draft_round[1][0] = 1;
        }
        const int32_t id = send_trade_news(&trade);
        ASSERT_GT(id, 0) << c.why;
        MAIL_MESSAGE* m = database->get_message(id);
        EXPECT_EQ(subject_of(m), c.subject) << c.why;
        EXPECT_EQ(m->importance, 3);
        EXPECT_EQ(m->message_type, 1);
        EXPECT_EQ(m->team_id[1], partner->team_id);
    }
    // Checks the last row's ordinary body: the words after the bar are side 1's list, hence the
    // 28-year-old partner player and not the star of 30.
    EXPECT_NE(body_of(last()).find(" | 28-year-old shortstop "), std::string::npos) << body_of(last());
    // No team has the id 99, so the news is dropped and the result is 0 instead of a message id.
    trade.team_id[1] = 99;
    EXPECT_EQ(send_trade_news(&trade), 0);
}

// Three players a side give six in all. The message's first five links must follow the order of
// telling: side 0's three, then the first two of side 1.
TEST_F(TradeLetters, TradeNewsLinksTheFirstFivePlayers)
{
    int32_t ids[6] = {};
    for (int i = 0; i < 6; ++i) {
        PLAYER* p = aged("Kim", "Lee", 24, i < 3 ? team : partner);
        ids[i] = p->id;
        trade.add_player(i < 3 ? 0 : 1, p->id);
    }
    MAIL_MESSAGE* m = database->get_message(send_trade_news(&trade));
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(m->player_id[i], ids[i]);
    const std::string body = body_of(m);
    // Three items on a side show both joints of a list: a comma after the first and " and" before
    // the third.
    EXPECT_NE(body.find(", 24-year-old shortstop "), std::string::npos);
    EXPECT_NE(body.find(" and 24-year-old shortstop "), std::string::npos);
}

TEST_F(TradeLetters, AMinorLeaguerInTheNewsReadsWithOneBlankBeforeHisPosition)
{
    TEAM* farm = new TEAM("Riverton", "RVF", "Minnows");
    database->add_team(farm);
    // Level 3 lies inside the 2 to 6 that count as minor league.
    farm->level = 3;
    PLAYER* prospect = aged("Ned", "Orr", 20, team);
    // He belongs to team now and only his last team is the farm club. The news must go by the last
    // team, or the words "minor league" would be missing.
    prospect->last_team_id = farm->team_id;
    trade.add_player(0, prospect->id);
    trade.add_player(1, aged("Pat", "Quinn", 30, partner)->id);
    const std::string body = body_of(database->get_message(send_trade_news(&trade)));
    EXPECT_NE(body.find("20-year-old minor league shortstop "), std::string::npos) << body;
    // The minor-league text brings its own trailing blank; a second one added before the position
    // would show up here.
    EXPECT_EQ(body.find("  "), std::string::npos) << body;
}

TEST_F(TradeLetters, ATradeDemandIsNews)
{
    PLAYER* p = aged("Max", "Nye", 31, team);
    send_trade_demand_news(p, team);
    MAIL_MESSAGE* m = last();
    EXPECT_EQ(subject_of(m), "c434");
    EXPECT_EQ(body_of(m), "c435");
    EXPECT_EQ(m->player_id[0], p->id);
    EXPECT_EQ(m->message_type, 3);
    EXPECT_EQ(m->hype, 1);
}

TEST_F(TradeLetters, AtMostTenSuggestionsCheapestFirst)
{
    // Out for the season, none of our players changes the partner's
    // strength: each alone leaves it the slight gain of our first-round pick
    // against its fifth-rounder, so all twelve are valid suggestions and only
    // ten may be named.
    trade.draft_round[0][0] = 1;
    trade.draft_round[1][0] = 5;
    // Birch and Drake share the value 20, which brings the tie rule into play.
    const struct {
        const char* last;
        int32_t value;
    } roster[] = {{"Abel", 70}, {"Birch", 20}, {"Cole", 55}, {"Drake", 20}, {"Ennis", 90}, {"Ford", 10},
                  {"Grant", 40}, {"Hayes", 80}, {"Irwin", 30}, {"Joyce", 60}, {"Keane", 5}, {"Lowe", 50}};
    std::vector<PLAYER*> players;
    for (const auto& r : roster) {
        PLAYER* p = aged("Gus", r.last, 27, team);
        p->values.career_value = r.value;
        p->injury_left = 120;
        // players.size() is the next free roster index, 0 for the first man, so this has to run
        // before the push_back below.
        team->rosters.set(ROSTER_ALL, players.size(), p->id);
        players.push_back(p);
    }
    // The pick base that makes the partner's gain slight: accepted, not
    // eagerly.
    TRADE probe = trade;
    probe.add_player(0, players[0]->id);
    league->position_value_avg[5] = 0;
    int32_t code = -1;
    // Raises the base step by step until the partner's answer lands in 1 to 3. If no value below
    // 2000 does it, the assertion after the loop stops the test with the last code.
    for (int16_t all = 1; all < 2000 && (code < 1 || code > 3); ++all) {
        league->position_value_avg[0] = all;
        code = probe.evaluate_trade(1);
    }
    ASSERT_TRUE(code >= 1 && code <= 3) << code;
    std::vector<PLAYER*> expected = players;
    // Cheapest first, the lower id first on a tie: Keane 5, Ford 10, Birch 20, Drake 20, and so on
    // up to Abel 70 in tenth place. Hayes 80 and Ennis 90 must stay out.
    std::sort(expected.begin(), expected.end(), [](const PLAYER* a, const PLAYER* b) {
        return a->values.career_value != b->values.career_value ? a->values.career_value < b->values.career_value
                                                                : a->id < b->id;
    });
    compose_trade_reaction(team, partner, &trade, -3);
    const std::string body = body_of(last());
    const std::string opening = " However, if you'd add any of the following players, we'd have a deal: ";
    const size_t at = body.find(opening);
    ASSERT_NE(at, std::string::npos) << body;
    // Cuts out just the names, from the end of the opening words to the full stop and quotation
    // mark that close the quote.
    const std::string list = body.substr(at + opening.size(), body.find(".\"", at) - at - opening.size());
    size_t from = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        const size_t found = list.find(link(expected[i]));
        if (i < 10) {
            ASSERT_NE(found, std::string::npos) << "suggestion " << i << " missing: " << list;
            EXPECT_GE(found, from) << "suggestion " << i << " out of order: " << list;
            // Each link must stand no earlier than the one before it, which turns the search for
            // names into a check of their order.
            from = found;
        } else {
            EXPECT_EQ(found, std::string::npos) << "an eleventh suggestion: " << list;
        }
    }
}
