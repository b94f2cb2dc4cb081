// The news and letters as the installed english.xml makes them read: the
// code's own texts joined to the authored ones without a doubled blank,
// lists that are only announced when they name somebody, and season lines
// whose figures read right for a traded player.

#include <string>
#include <vector>

#include "model/contracts/trade.h"
#include "model/database/database_test_support.h"
#include "model/league/league_event.h"
#include "model/mail/league_news_test_support.h"
#include "model/mail/message_frame.h"
#include "model/mail/news.h"
#include "model/mail/roster_office_letters.h"
#include "model/mail/trade_news.h"
#include "model/transactions/draft.h"
#include "platform/game_random.h"

namespace {

// Adds the installed texts and a lower-level club to the league news fixture, so that the letters
// are checked with the wording a player of the game would read.
class NewsPhrases : public LeagueNewsTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the database used below is its work.
        LeagueNewsTest::SetUp();
        engine = new TEXT_ENGINE;
        FOLDER folder;
        // A missing text folder or a failed load stops the set-up here, before text_engine is
        // pointed at an engine without texts.
        ASSERT_TRUE(folder.set_path_if_exists((installed_data_path() + "/text").c_str()));
        ASSERT_TRUE(engine->load_from_folder(&folder));
        text_engine = engine;
        farm = new TEAM("Riverton", "RVF", "Minnows");
        database->add_team(farm);
        // Level 3 is what lets a player who comes from this club be described as a minor leaguer.
        farm->level = 3;
    }

    // Position 6 is the shortstop the expected texts name; the pitcher below passes 1 and role 11
    // instead.
    PLAYER* aged(const char* last, int16_t age, TEAM* club, int32_t position = 6, int32_t role = 0)
    {
        PLAYER* p = add_player("Ned", last, position, role, club);
        p->age = age;
        return p;
    }

    // A regular-season pitching line of this year for his old club.
    static void pitched(PLAYER* p, int32_t club_id, int32_t games, int32_t starts, int32_t strikeouts)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = 2015;
        line->league_id = 1;
        line->team_id = club_id;
        line->level_id = 1;
        line->split_id = 1;
        // Games and starts are stored in eight bits, so values above 255 would wrap.
        line->g = uint8_t(games);
        line->gs = uint8_t(starts);
        line->w = 9;
        line->l = 4;
        line->ip = 120;
        line->k = int16_t(strikeouts);
        line->er = 40;
        // The line is handed over to the player's list and not deleted here.
        p->pitching_lines.add(line);
    }

    TEAM* farm = nullptr;
};

// All the texts are composed first and compared afterwards in one table, so a failing phrase does
// not keep the remaining cases from being checked.
TEST_F(NewsPhrases, JoinedTextsReadRight)
{
    add_manager(team);
    add_manager(opponent, "Bea");

    PLAYER* prospect = aged("Orr", 20, team);
    // He plays for the trading club now, but his last team is the farm club, which makes him a
    // "minor league shortstop" in the trade news.
    prospect->last_team_id = farm->team_id;
    TRADE trade;
    trade.team_id[0] = team->team_id;
    trade.team_id[1] = opponent->team_id;
    trade.add_player(0, prospect->id);
    trade.add_player(1, aged("Quinn", 30, opponent)->id);
    // The send function returns the id of its message, which is looked up again to read the body.
    const std::string trade_news = body_of(database->get_message(send_trade_news(&trade)));

    // Traded to the Otters after twenty starts for the Herons; every text
    // of his category in turn.
    PLAYER* starter = aged("Pike", 29, opponent, 1, 11);
    // The starts belong to the old club while he already plays for the opponent: the season phrase
    // must not credit the new club with them.
    pitched(starter, team->team_id, 20, 20, 108);
    std::string season;
    // The phrase is drawn at random, so twelve fixed seeds are tried and their results joined. An
    // expected part needs to turn up in one of them, a forbidden part must be missing from all.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        duva_srand(seed);
        season += player_season_phrase(league, starter, false) + "\n";
    }

    PLAYER* waived = aged("Ray", 27, team);
    // Gives the "3 days left" that the claim notice is checked for.
    waived->days_on_waivers_left = 3;
    compose_waiver_claim_notice(team, opponent, waived);
    const std::string claim = body_of(last());

    auto* draft = new DRAFT;
    draft->league_id = league->league_id;
    // The old draft is freed before its pointer is replaced, or it would be lost.
    delete league->amateur_draft;
    league->amateur_draft = draft;
    // Gives the "9 days" expected in the announcement of the pool.
    league->draft_pool_reveal_days = 9;
    send_league_event_news(league, LEAGUE_EVENT_DRAFT_POOL_PUBLISHED);
    const std::string pool = body_of(last());
    auto* pick = new DRAFT_PICK;
    pick->round = 1;
    pick->pick_in_round = 1;
    pick->team_id = team->team_id;
    draft->picks.add(pick);
    // Nobody has been marked draft eligible yet, so this text must leave out the list of prospects
    // along with its heading.
    send_league_event_news(league, LEAGUE_EVENT_FIRST_YEAR_DRAFT);
    const std::string empty_draft = body_of(last());
    send_league_event_news(league, LEAGUE_EVENT_FREE_AGENCY_FILING);
    const std::string no_agents = body_of(last());
    // Created only after the two empty lists have been captured, so he cannot appear in them. His
    // eligibility then makes the same event type print the numbered list.
    PLAYER* prospect_of_note = aged("Sol", 18, nullptr);
    prospect_of_note->draft_eligible = 1;
    send_league_event_news(league, LEAGUE_EVENT_FIRST_YEAR_DRAFT);
    const std::string drafted = body_of(last());

    struct CASE {
        const char* what;
        // A reference, so the strings above must outlive the table; they are locals of the same
        // test.
        const std::string& text;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    const CASE cases[] = {
        {"a traded minor-leaguer", trade_news, {"20-year-old minor league shortstop "}, {}},
        {"a traded starter's season",
         season,
         {"Duvanelle League", "20 games started"},
         {"Otters", "striking out 108 strikeouts", "made 20 games started"}},
        {"a claim with three days left", claim, {". You have 3 days left to remove him"}, {}},
        {"an empty draft pool", pool, {"9 days", "You can find the draft pool"}, {"seem to be"}},
        {"a draft with no prospects", empty_draft, {"Duvanelle League"}, {"to watch"}},
        {"a filing with no free agents", no_agents, {"Duvanelle League"}, {"on the market", "available:"}},
        {"a draft with a prospect", drafted, {"Some of the prospects to watch:\n1. <Ned Sol:player#", ">, 18 year-old shortstop"}, {}},
    };
    for (const CASE& c : cases) {
        for (const char* part : c.present)
            EXPECT_NE(c.text.find(part), std::string::npos) << c.what << ": " << c.text;
        for (const char* part : c.absent)
            EXPECT_EQ(c.text.find(part), std::string::npos) << c.what << ": " << c.text;
        // Checked for each case: two blanks in a row mean that a code text and an authored text
        // both brought one at the join.
        EXPECT_EQ(c.text.find("  "), std::string::npos) << c.what << ": " << c.text;
    }
}

}  // namespace
