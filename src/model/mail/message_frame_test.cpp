/*
 * Checks the shared message helpers against a small test world with its own set of phrase texts.
 * The fixture loads the texts after the base set-up, and each begins with its category number, so
 * a returned phrase shows which category was chosen. Tables of cases sit on both sides of the
 * limits for games, innings, positions and roles. The season test changes one player and one
 * league step by step, so its checks depend on their order.
 */
#include "model/mail/message_frame.h"

#include "model/mail/mail_test_support.h"

namespace {

class MessageFrame : public MailTest {
protected:
    void SetUp() override
    {
        MailTest::SetUp();
        // The bracketed tokens put the calculated totals and the league into the phrase, so "c124
        // 100 DL" proves both the category and the 100 games behind it.
        load_texts(category(92, "c92 [%batting g]") + category(93, "c93") + category(94, "c94") + category(95, "c95")
                   + category(124, "c124 [%batting g] [%leagueabbr]") + category(125, "c125")
                   + category(126, "c126 [%pitching ip]") + category(127, "c127"));
    }
};

TEST_F(MessageFrame, TokensAreFilledOnceAndLineBreaksAreStoredByTheirRules)
{
    // The same token stands twice, which shows that one call fills the first and leaves the
    // second.
    std::string text = "%n and %n";
    replace_token(&text, "%n", "Ada");
    EXPECT_EQ(text, "Ada and %n");

    // Subject and body get the same text: two (nl) marks become a single line break in the subject
    // but stay two in the body.
    post_message(new_message(0, 0, SENDER_TEAM, team->team_id, 0), "One(nl)(nl)Two", "One(nl)(nl)Two");
    EXPECT_EQ(subject_of(last()), "One\nTwo");
    EXPECT_EQ(body_of(last()), "One\n\nTwo");
}

TEST_F(MessageFrame, RecipientRules)
{
    // A computer-run team: nobody under the plain rule, even while the
    // manager playing now runs it.
    auto* other = new TEAM("Capital", "CAP", "Kings");
    database->add_team(other);
    HUMAN_MANAGER* current = add_manager(other);
    // Clearing both fields takes the manager away from this team, and his team_id is then pointed
    // at the fixture's team. That team itself stores no manager, so he can be found only as the
    // one playing now.
    other->human_team = 0;
    other->human_id = 0;
    current->team_id = team->team_id;
    database->active_human_manager = current;
    EXPECT_EQ(team_manager_id(team), 0);
    EXPECT_EQ(team_manager_or_current_id(team), current->id);
    EXPECT_EQ(team_manager_or_organization_id(team), 0);

    // An affiliate without a manager of its own: its parent's.
    HUMAN_MANAGER* parent_manager = add_manager(other, "Bo");
    // The other team has a manager again by now, so the parent step finds him while the plain rule
    // still gives 0 for the affiliate.
    team->parent_team_id = other->team_id;
    EXPECT_EQ(team_manager_or_organization_id(team), parent_manager->id);
    EXPECT_EQ(team_manager_id(team), 0);

    post_message(new_message(0, 0, SENDER_TEAM, team->team_id, team_manager_id(team)), "s", "b");
    EXPECT_EQ(last()->recipient_id, 0);  // filed all the same
}

TEST_F(MessageFrame, PositionAbbreviationTakesThePitchersRole)
{
    // Positions 1 and 10 are the ends of the accepted range, with 0 and 11 just outside it. Role 0
    // at position 1 shows a pitcher without a listed role.
    const struct {
        int32_t position, role;
        const char* text;
    } cases[] = {{1, 11, "SP"}, {1, 12, "MR"}, {1, 13, "CL"}, {1, 0, "P"}, {2, 0, "C"}, {10, 0, "DH"}, {0, 0, "-"},
                 {11, 0, "-"}};
    for (const auto& c : cases) {
        PLAYER player;
        player.position = uint8_t(c.position);
        player.role = uint8_t(c.role);
        EXPECT_STREQ(position_abbreviation(player), c.text) << c.position << "/" << c.role;
    }
}

TEST_F(MessageFrame, CareerPhraseNeedsAHundredGamesOrFiftyInnings)
{
    const struct {
        int32_t position, role, games, innings;
        const char* phrase;
    } cases[] = {
        {6, 0, 99, 0, ""},          {6, 0, 100, 0, "c124 100 DL"}, {1, 11, 20, 49, ""},
        {1, 11, 20, 50, "c126 50"}, {1, 13, 60, 50, "c125"},       {1, 12, 60, 50, "c127"},
    };
    for (const auto& c : cases) {
        PLAYER* player = add_player("Abel", "Batter", c.position, c.role);
        // The totals are split over two seasons, so a limit is reached only by adding them up: 99
        // games become 49 and 50, and 50 innings become 25 and 25.
        add_line(player, 2013, c.games / 2, c.innings / 2);
        add_line(player, 2014, c.games - c.games / 2, c.innings - c.innings / 2);
        EXPECT_EQ(player_career_phrase(player, league), c.phrase) << c.position << " " << c.games << " " << c.innings;
    }
    PLAYER* free_agent = add_player("Cy", "Free");
    // With 150 games he is well over the limit, so the missing team alone makes the phrase empty.
    add_line(free_agent, 2014, 150);
    free_agent->team_id = 0;
    EXPECT_EQ(player_career_phrase(free_agent, league), "");
}

TEST_F(MessageFrame, SeasonPhraseFallsBackToTheCareerOrABlank)
{
    PLAYER* veteran = add_player("Abel", "Batter");
    // 140 games in 2014 and 4 in 2015 leave the season below its limit of 5 while the career, at
    // 144, is over its limit of 100.
    add_line(veteran, 2014, 140);
    add_line(veteran, 2015, 4);
    EXPECT_EQ(player_season_phrase(league, veteran, false), " ");
    EXPECT_EQ(player_season_phrase(league, veteran, true), "c124 144 DL");
    league->league_state = 4;  // the off-season tells the career even with many games
    // The season now stands at 4 + 60 = 64 games and the career at 204. The next two checks tell
    // the two phrases apart by these numbers.
    add_line(veteran, 2015, 60);
    EXPECT_EQ(player_season_phrase(league, veteran, false), "c124 204 DL");
    league->league_state = 2;
    EXPECT_EQ(player_season_phrase(league, veteran, false), "c92 64");

    const struct {
        int32_t role;
        const char* phrase;
    } pitchers[] = {{11, "c93"}, {12, "c94"}, {13, "c95"}};
    for (const auto& p : pitchers) {
        PLAYER* pitcher = add_player("Pat", "Arm", 1, p.role);
        // Five games is the lowest number that earns a season phrase, so this also checks the
        // limit itself.
        add_line(pitcher, 2015, 5, 10);
        EXPECT_EQ(player_season_phrase(league, pitcher, false), p.phrase) << p.role;
    }
    veteran->team_id = 0;
    // The league is given and only the team is missing, hence the single blank; without any league
    // the result below is empty.
    EXPECT_EQ(player_season_phrase(league, veteran, false), " ");
    veteran->league_id = 0;
    EXPECT_EQ(player_season_phrase(nullptr, veteran, false), "");
}

}  // namespace
