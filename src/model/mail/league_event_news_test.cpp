/*
 * Checks the announcements of league calendar events against stub texts that show the category
 * number and the two texts an event fills in, separated by a bar. The fixture loads these stubs
 * and fixes the random seed; the tests then give the league drafts, prospects or rules, send an
 * event and read the newest message. Drafts made by draft_with_picks become the league's amateur
 * draft, so they must be in place before the event is sent.
 */
#include "model/league/league_event.h"
#include "model/mail/league_news_test_support.h"
#include "model/mail/news.h"
#include "model/transactions/draft.h"
#include "platform/game_random.h"

namespace {

class LeagueEventNews : public LeagueNewsTest {
protected:
    void SetUp() override
    {
        LeagueNewsTest::SetUp();
        std::string texts = category(80, "[%league abbr] News: [%string]");
        // The bar lets body_before cut off the first text and check it without the second, which
        // may hold a random list.
        for (int32_t id : {62, 63, 64, 65, 66, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 142, 383, 384})
            texts += category(id, "c" + std::to_string(id) + " [%string]|[%string2]");
        load_texts(texts);
        // The prospect and free agent lists are drawn at random; a fixed seed makes a run
        // repeatable.
        duva_srand(7);
    }

    // Round 1 of a first-year draft, the picks of the given numbers made
    // by alternating clubs.
    DRAFT* draft_with_picks(std::initializer_list<int32_t> numbers)
    {
        auto* draft = new DRAFT;
        draft->league_id = league->league_id;
        for (int32_t number : numbers) {
            auto* pick = new DRAFT_PICK;
            pick->round = 1;
            pick->pick_in_round = number;
            // Odd picks go to the home club, even ones to the opponent, so the expected text can
            // be worked out from the numbers alone.
            pick->team_id = number % 2 ? team->team_id : opponent->team_id;
            draft->picks.add(pick);
        }
        // The league holds one amateur draft, so the previous one is deleted before its pointer is
        // overwritten.
        delete league->amateur_draft;
        league->amateur_draft = draft;
        return draft;
    }

    std::string body_before(const std::string& end) const
    {
        const std::string body = body_of(last());
        // When the end mark is absent, find gives npos and the whole body is returned, so a
        // missing bar shows up in the comparison.
        return body.substr(0, body.find(end));
    }
};

TEST_F(LeagueEventNews, PickSeparatorsGoByThePickNumber)
{
    // Pick 3 is left out: its comma must vanish with it, while pick 4 keeps its comma and pick 5
    // its "and".
    draft_with_picks({1, 2, 4, 5});
    send_league_event_news(league, LEAGUE_EVENT_FIRST_YEAR_DRAFT);
    const std::string herons = team->get_link_text(false, false);
    const std::string otters = opponent->get_link_text(false, false);
    EXPECT_EQ(body_before("|"), "c63 " + herons + ", " + otters + ", " + otters + " and " + herons);
    EXPECT_EQ(subject_of(last()), "DL News: First-Year Player Draft");
    EXPECT_EQ(last()->recipient_id, -1);
    EXPECT_EQ(last()->importance, 3);
    EXPECT_EQ(last()->sender_type, 3);
    EXPECT_EQ(last()->league_id[0], league->league_id);
}

TEST_F(LeagueEventNews, ProspectListDrawsTenOfFifteenPlaces)
{
    draft_with_picks({1});
    // Eight prospects in fifteen places leave seven empty, so ten draws can list between three and
    // eight of them.
    for (int i = 0; i < 8; i++) {
        PLAYER* prospect = add_player("Pat", "Young");
        prospect->draft_eligible = 1;
        prospect->age = 18;
        prospect->values.talent_value = int16_t(100 - i);
    }
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        duva_srand(seed);
        send_league_event_news(league, LEAGUE_EVENT_FIRST_YEAR_DRAFT);
        // The list follows the sentence that brings it in.
        const std::string body = body_of(last());
        const std::string intro = "|\n\nSome of the prospects to watch:";
        ASSERT_NE(body.find(intro), std::string::npos) << body;
        const std::string list = body.substr(body.find(intro) + intro.size());
        std::vector<int> numbers;
        // A line break precedes each entry, and stoi stops at the full stop, so "4. Pat Young"
        // yields 4.
        for (size_t at = list.find('\n'); at != std::string::npos; at = list.find('\n', at + 1))
            numbers.push_back(std::stoi(list.substr(at + 1)));
        EXPECT_LE(numbers.size(), 8u) << list;
        // Draw numbers must rise strictly, but may skip values where a draw hit an empty place.
        for (size_t i = 1; i < numbers.size(); i++)
            EXPECT_LT(numbers[i - 1], numbers[i]) << list;
        if (!numbers.empty()) {
            EXPECT_LE(numbers.back(), 10);
            EXPECT_NE(list.find(" year-old shortstop out of high-school."), std::string::npos) << list;
        }
    }
}

TEST_F(LeagueEventNews, OffseasonAddsTheArbitrationPeriodWithFinancials)
{
    // Financials, minimum years and expected messages: the arbitration item needs both settings,
    // so turning off either one leaves the offseason item alone.
    const struct {
        uint8_t financials;
        uint16_t years;
        int32_t messages;
    } cases[] = {{1, 3, 2}, {0, 3, 1}, {1, 0, 1}};
    for (const auto& c : cases) {
        const int32_t before = database->messages.count;
        league->rules_financials = c.financials;
        league->rules_salary_arbitration_minimum_years = c.years;
        send_league_event_news(league, LEAGUE_EVENT_OFFSEASON_STARTS);
        EXPECT_EQ(database->messages.count - before, c.messages) << int(c.financials) << " " << c.years;
    }
    // The first case sent two messages, so index 0 is its offseason item and index 1 its
    // arbitration item.
    EXPECT_EQ(subject_of(message(1)), "DL News: The Arbitration Period Begins");
    EXPECT_NE(body_of(message(0)).find("manually select the league award winners"), std::string::npos);
}

TEST_F(LeagueEventNews, EventTextsOfTheDay)
{
    // Without a waiver period the sentence about cleared waivers must be missing, so the body
    // starts straight with the normal trades.
    league->rules_waiver_period_length = 0;
    send_league_event_news(league, LEAGUE_EVENT_TRADING_DEADLINE);
    EXPECT_EQ(body_of(last()),
              "c66 Normal trades are allowed again once the playoffs are over and the offseason begins.| ");
    send_league_event_news(league, LEAGUE_EVENT_REGULAR_SEASON_BEGINS);
    EXPECT_EQ(body_before("|"), "c73 \n") << "no games today";
    const int32_t before = database->messages.count;
    // The signing deadline has no row in the event table, and the league has no all-star teams
    // here, so neither call may add a message.
    send_league_event_news(league, LEAGUE_EVENT_DRAFT_SIGNING_DEADLINE);
    send_league_event_news(league, LEAGUE_EVENT_ALL_STAR_TEAMS_ANNOUNCED);
    EXPECT_EQ(database->messages.count, before) << "not announced; no all-star teams";
    league->inaugural_draft = new DRAFT;
    league->inaugural_draft->league_id = league->league_id;
    league->inaugural_draft->draft_type = DRAFT_TYPE_INAUGURAL;
    send_league_event_news(league, LEAGUE_EVENT_INAUGURAL_DRAFT);
    EXPECT_EQ(last()->recipient_id, 0) << "the inaugural draft's own recipient";
}

}  // namespace
