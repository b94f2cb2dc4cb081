// Moves between the levels of an organisation: the words of each line, who
// gets which line, the digests, promotions and the international complex.

#include <string>

#include "model/player/person_name.h"
#include "model/transactions/level_moves.h"
#include "model/transactions/organisation_test_world.h"
#include "platform/number_texts.h"

namespace {

// Fixture for the move texts: each test builds a small organisation with top as its highest club,
// moves a player or only writes his lines, then compares the clubs' text fields word for word. The
// helpers turn those fields into std::string so that comparisons go by content. The fields grow
// with every line written, which is why a test either empties a field before an exact comparison
// or searches it with has().
class LevelMoves : public OrganisationTestWorld {
protected:
    static std::string text(const KELM_STRING& s) { return s.c_str(); }
    static bool has(const KELM_STRING& s, const std::string& part)
    {
        return text(s).find(part) != std::string::npos;
    }
    // Builds the place as the news lines write it, level first and then the club's link, for
    // instance "Double A " and the link for level 3. It reads the team when called, so a test that
    // renames a club or changes its level must call it after the change. The digest lines use
    // get_link_text instead and don't match this form.
    static std::string at(const TEAM& team)
    {
        return std::string(league_level_text(team.level, true)) + " " + team.get_html_link(false);
    }
};

TEST_F(LevelMoves, ACallUpIsRecalledWhenHeWasOnTheFortyManRosterElsePurchased)
{
    const struct {
        uint8_t was_on_secondary;
        const char* verb;
    } cases[] = {{1, "Recalled "}, {0, "Purchased the contract of "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verb);
        TEAM* triple_a = add_affiliate(2);
        // Called for its effect: top serves both cases, and the exact comparison below would
        // otherwise still find the first case's line in front of the second. The affiliate is new
        // in each case and starts with no text.
        top->major_transactions_text.empty();
        PLAYER* player = player_of(triple_a, true);
        player->was_on_secondary = c.was_on_secondary;
        const std::string link = player->get_html_link();

        // The roster call itself moves him and writes the lines; nothing here calls
        // write_level_move_texts. The two clubs word the same move differently: the top club
        // recalls or purchases, the club he leaves reports a promotion.
        ASSERT_TRUE(top->place_on_active_roster(player));
        EXPECT_EQ(text(top->major_transactions_text),
                  std::string(c.verb) + "SS " + link + " from " + at(*triple_a) + ".\n");
        EXPECT_EQ(text(triple_a->major_transactions_text), "Promoted SS " + link + " to " + at(*top) + ".\n");
        // The league news isn't emptied between the cases, but the two verbs differ, so the second
        // search can't be satisfied by the first case's line.
        EXPECT_TRUE(has(top->league_news_text, c.verb));
    }
}

// A call-up written for a move from one club names the club the player
// stands at when that is another one.
TEST_F(LevelMoves, ACallUpNamesTheClubHeStandsAtWhereTheMoveIsWrittenFromAnother)
{
    TEAM* triple_a = add_affiliate(2);
    TEAM* double_a = add_affiliate(3);
    PLAYER* player = player_of(triple_a, true);
    const std::string link = player->get_html_link();

    // He stands at triple_a while the move is given as coming from double_a. The top club's line
    // follows where he stands, the "Promoted" line goes to the club passed in, and triple_a,
    // though named in the text, gets no line of its own.
    write_level_move_texts(top->team_id, player, double_a->team_id);
    EXPECT_EQ(text(top->major_transactions_text),
              "Purchased the contract of SS " + link + " from " + at(*triple_a) + ".\n");
    EXPECT_EQ(text(double_a->major_transactions_text), "Promoted SS " + link + " to " + at(*top) + ".\n");
    EXPECT_STREQ(triple_a->major_transactions_text.c_str(), "");
}

TEST_F(LevelMoves, TheVerbOfAMoveDown)
{
    struct CASE {
        const char* name;
        bool from_top;
        uint8_t options_rule;
        int16_t options_used;
        uint8_t used_this_year;
        uint8_t designated;
        const char* verb;
    };
    // From the top club the designation decides first: with 3 options used he would be "Demoted",
    // yet designated he is "Assigned". Next come the options: 1 used gives "Optioned", 3 used
    // gives "Demoted", but 3 used with one of them spent this year is still "Optioned". Without
    // the league's option rule it is "Demoted" even at 0 used. From an affiliate neither
    // designation nor options count.
    const CASE cases[] = {
        {"optioned", true, 1, 1, 0, 0, "Optioned "},
        {"out of options", true, 1, 3, 0, 0, "Demoted "},
        {"third option already used this year", true, 1, 3, 1, 0, "Optioned "},
        {"league without options", true, 0, 0, 0, 0, "Demoted "},
        {"designated player is assigned", true, 1, 3, 0, 1, "Assigned "},
        {"from an affiliate", false, 1, 0, 0, 1, "Demoted "},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // The rule is set on both leagues, so the expected verb doesn't depend on which of them is
        // read for a given pair of clubs.
        league->rules_minor_league_options = c.options_rule;
        minors->rules_minor_league_options = c.options_rule;
        TEAM* upper = c.from_top ? top : add_affiliate(2);
        TEAM* lower = add_affiliate(4);
        // Needed where upper is top, which several cases share; an affiliate made for the case has
        // nothing to empty.
        upper->major_transactions_text.empty();
        PLAYER* player = player_of(upper, true);
        player->options_used = c.options_used;
        player->option_used_this_year = c.used_this_year;
        player->designated_for_assignment = c.designated;
        const std::string link = player->get_html_link();

        write_level_move_texts(lower->team_id, player, upper->team_id);
        EXPECT_EQ(text(upper->major_transactions_text),
                  std::string(c.verb) + "SS " + link + " to " + at(*lower) + ".\n");
        EXPECT_EQ(text(lower->major_transactions_text), "Received SS " + link + " from " + at(*upper) + ".\n");
        EXPECT_EQ(player->team_id, upper->team_id);  // only texts
    }
}

TEST_F(LevelMoves, TwoDoubleAClubsSendWithAnOrganisationLineOutsideTheLeagueNews)
{
    TEAM* first = add_affiliate(3);
    TEAM* second = add_affiliate(3);
    PLAYER* player = player_of(first, true);
    const std::string link = player->get_html_link();
    const std::string tag = player->get_link_tag(true).c_str();

    // Both clubs are at level 3, so the move is neither up nor down and takes the neutral "Sent".
    // Unlike the texts-only tests this one really moves him, and the checks at the end confirm
    // that he changed team and left the first club's active roster.
    ASSERT_TRUE(second->place_on_active_roster(player));
    EXPECT_EQ(text(first->major_transactions_text), "Sent SS " + link + " to " + at(*second) + ".\n");
    EXPECT_EQ(text(second->major_transactions_text), "Received SS " + link + " from " + at(*first) + ".\n");
    EXPECT_TRUE(has(first->league_news_text, "Sent SS "));

    const std::string organisation_line =
        "Sent SS " + link + " from " + at(*first) + " to " + at(*second) + ".\n";
    // The parent's line names both ends of the move, since neither is the parent itself. It
    // belongs in transactions_text alone: the two checks after it keep it out of the parent's
    // major transactions and league news.
    EXPECT_EQ(text(top->transactions_text), organisation_line);
    EXPECT_STREQ(top->major_transactions_text.c_str(), "");
    EXPECT_STREQ(top->league_news_text.c_str(), "");

    EXPECT_EQ(text(second->players_received), "Received SS " + tag + " from Double A " +
                                                  first->get_link_text(false, false) + ".\n");
    EXPECT_EQ(text(first->players_lost),
              "Lost SS " + tag + " to Double A " + second->get_link_text(false, false) + ".\n");
    EXPECT_EQ(player->team_id, second->team_id);
    EXPECT_FALSE(first->is_on_active_roster(player->id));
}

TEST_F(LevelMoves, MovesUpAndDownBetweenAffiliatesNameTheOrganisationLine)
{
    TEAM* double_a = add_affiliate(3);
    TEAM* single_a = add_affiliate(4);
    PLAYER* player = player_of(single_a, true);
    write_level_move_texts(double_a->team_id, player, single_a->team_id);
    // No roster changes between the two calls, so he still stands at single_a when the second is
    // written as a move from double_a. Between affiliates the line takes its starting club from
    // the argument, unlike a call-up to the top club. The parent's text is not emptied, so both
    // lines are expected in the order of the calls.
    write_level_move_texts(single_a->team_id, player, double_a->team_id);
    const std::string link = player->get_html_link();
    EXPECT_EQ(text(top->transactions_text),
              "Promoted SS " + link + " from " + at(*single_a) + " to " + at(*double_a) + ".\n" + "Demoted SS " +
                  link + " from " + at(*double_a) + " to " + at(*single_a) + ".\n");
}

// The place of a team in a move line is kept between moves: a renamed team,
// one moved to another level, and a team of the same id in another world
// are written as they now stand, in the news line and the digest alike.
TEST_F(LevelMoves, APlaceInAMoveLineIsWrittenAsTheTeamNowStands)
{
    TEAM* double_a = add_affiliate(3);
    TEAM* single_a = add_affiliate(4);
    PLAYER* player = player_of(single_a, true);
    // This first move is made before any change so that a kept place for double_a already exists;
    // the cases below then show that it is not reused once the name or level differs.
    write_level_move_texts(double_a->team_id, player, single_a->team_id);

    // The changes build on each other, and both levels used, 3 and 2, stay above single_a's 4, so
    // the verb remains "Promoted" throughout.
    const struct {
        const char* what;
        const char* name;
        int32_t level;
    } changes[] = {{"renamed", "Rock & Roll", 3}, {"moved up a level", "Rock & Roll", 2}, {"unnamed", "", 2}};
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        double_a->name.set(c.name);
        double_a->level = c.level;
        double_a->major_transactions_text.empty();
        double_a->players_received.empty();
        write_level_move_texts(double_a->team_id, player, single_a->team_id);
        const std::string link = player->get_html_link();
        const std::string tag = player->get_link_tag(true).c_str();
        // The text of single_a is left to grow over the cases, so the comparison starts at the
        // last "Promoted " and covers only the line just written.
        EXPECT_EQ(text(single_a->major_transactions_text).substr(text(single_a->major_transactions_text).rfind("Promoted ")),
                  "Promoted SS " + link + " to " + at(*double_a) + ".\n");
        EXPECT_EQ(text(double_a->players_received), "Received SS " + tag + " from Single A " +
                                                        single_a->get_link_text(false, false) + ".\n");
        EXPECT_TRUE(has(single_a->players_lost, "Lost SS " + tag + " to " + league_level_text(c.level, true) +
                                                     std::string(" ") + double_a->get_link_text(false, false) +
                                                     ".\n"));
    }

    // Another world, whose team of the same id has another name and level.
    const int32_t id = double_a->team_id;
    // Builds a new world in the middle of the test. Only the id is carried over; the team and
    // player pointers from before are not used past this point.
    SetUp();
    TEAM* same_id = add_affiliate(3);
    TEAM* other_single_a = add_affiliate(4);
    // The rest proves something only if the ids match, since a different id would never meet the
    // place kept for the earlier team. That is why the affiliates are added in the same order as
    // above.
    ASSERT_EQ(same_id->team_id, id);
    same_id->name.set("Capital City");
    PLAYER* other = player_of(other_single_a, true);
    write_level_move_texts(same_id->team_id, other, other_single_a->team_id);
    const std::string link = other->get_html_link();
    const std::string tag = other->get_link_tag(true).c_str();
    EXPECT_EQ(text(other_single_a->major_transactions_text), "Promoted SS " + link + " to " + at(*same_id) + ".\n");
    EXPECT_EQ(text(other_single_a->players_lost),
              "Lost SS " + tag + " to Double A " + same_id->get_link_text(false, false) + ".\n");
    EXPECT_TRUE(has(other_single_a->major_transactions_text, "Capital City"));
}

// The player's link and digest tag are kept between his moves: a change of
// either name (to another record or in the record itself), of the kind of
// person, a missing record (which reads as an empty one) and a player of the
// same id in another world are written as he now stands; a nickname, which
// neither text reads, and a new position leave the kept texts standing, the
// lines as fresh ones.
TEST_F(LevelMoves, APlayersLinkInAMoveLineIsWrittenAsHeNowStands)
{
    TEAM* double_a = add_affiliate(3);
    TEAM* single_a = add_affiliate(4);
    PLAYER* player = player_of(single_a, true);
    player->set_first_name(database, "Ann");
    player->set_last_name(database, "Lee");
    // Each move is checked against the texts made afresh as it is written.
    auto move_is_fresh = [&] {
        // The move is written before the fresh link and tag are made, so the line comes from
        // whatever is kept at that moment and is then held against the player's present state.
        // Both of double_a's texts are emptied first because they are compared whole.
        double_a->major_transactions_text.empty();
        double_a->players_received.empty();
        write_level_move_texts(double_a->team_id, player, single_a->team_id);
        const std::string link = player->get_html_link();
        const std::string tag = player->get_link_tag(true).c_str();
        const std::string position = player->position == 6 ? "SS" : "2B";
        EXPECT_EQ(text(double_a->major_transactions_text),
                  "Received " + position + " " + link + " from " + at(*single_a) + ".\n");
        EXPECT_EQ(text(double_a->players_received), "Received " + position + " " + tag + " from Single A " +
                                                        single_a->get_link_text(false, false) + ".\n");
    };
    // Fills the kept texts before the first change, so that each case has something out of date to
    // catch.
    move_is_fresh();

    // The cases run in order on one player and their effects add up: the coach is turned back into
    // a player by the next case, while the new position stays to the end. Rewriting a record's
    // text leaves the player's pointer to it the same, so a check of the pointers alone would miss
    // those two cases.
    const struct {
        const char* what;
        void (*change)(PLAYER&, DATABASE*);
    } changes[] = {
        {"another first name", [](PLAYER& p, DATABASE* db) { p.set_first_name(db, "Bo"); }},
        {"another last name", [](PLAYER& p, DATABASE* db) { p.set_last_name(db, "Park"); }},
        {"first name record rewritten", [](PLAYER& p, DATABASE*) { p.first_name->text.set("Cy"); }},
        {"last name record rewritten", [](PLAYER& p, DATABASE*) { p.last_name->text.set("Roe"); }},
        {"a coach", [](PLAYER& p, DATABASE*) { p.person_type = PERSON_TYPE_COACH; }},
        {"a player again", [](PLAYER& p, DATABASE*) { p.person_type = PERSON_TYPE_PLAYER; }},
        {"a nickname", [](PLAYER& p, DATABASE*) { p.set_nick_name("Ace"); }},
        {"another position", [](PLAYER& p, DATABASE*) { p.position = 4; }},
        {"a last name record with no text", [](PLAYER& p, DATABASE*) { p.last_name->text.set(""); }},
        {"no last name record", [](PLAYER& p, DATABASE*) { p.last_name = nullptr; }},
        {"the record back", [](PLAYER& p, DATABASE* db) { p.set_last_name(db, "Lee"); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change(*player, database);
        move_is_fresh();
    }

    // Another world, whose player of the same id has another name.
    const int32_t id = player->id;
    SetUp();
    TEAM* same_double_a = add_affiliate(3);
    TEAM* same_single_a = add_affiliate(4);
    PLAYER* other = player_of(same_single_a, true);
    // As with the teams above, an equal id is what makes this player meet the texts kept for the
    // earlier one.
    ASSERT_EQ(other->id, id);
    other->set_first_name(database, "Dee");
    other->set_last_name(database, "Ng");
    write_level_move_texts(same_double_a->team_id, other, same_single_a->team_id);
    EXPECT_TRUE(has(same_double_a->major_transactions_text, other->get_html_link()));
    EXPECT_TRUE(has(same_double_a->players_received, other->get_link_tag(true).c_str()));
    // A literal name, so this check doesn't lean on the link functions that supply the expected
    // text in the two before it.
    EXPECT_TRUE(has(same_double_a->players_received, "Dee Ng"));
}

TEST_F(LevelMoves, PromotionMoraleOnlyBetweenLevels)
{
    TEAM* double_a = add_affiliate(3);
    TEAM* other_double_a = add_affiliate(3);
    TEAM* triple_a = add_affiliate(2);
    PLAYER* sideways = player_of(double_a, true);
    PLAYER* upwards = player_of(double_a, true);
    const std::string link = upwards->get_html_link();

    // Level 3 to level 3 succeeds as a move but leaves the morale at 0; the next call, from level
    // 3 to 2, raises it. Both are asked of the top club, although the players belong to its
    // affiliates.
    EXPECT_TRUE(top->promote_player(sideways, other_double_a->team_id));
    EXPECT_TRUE(top->promote_player(upwards, triple_a->team_id));
    EXPECT_EQ(sideways->morale_team_transactions, 0);
    EXPECT_GT(upwards->morale_team_transactions, 0);
    EXPECT_EQ(upwards->team_id, triple_a->team_id);
    EXPECT_TRUE(triple_a->is_on_active_roster(upwards->id));
    EXPECT_FALSE(double_a->is_on_active_roster(upwards->id));
    // Searched rather than compared whole, because double_a's text also holds the line of the
    // sideways move.
    EXPECT_TRUE(has(double_a->major_transactions_text, "Promoted SS " + link + " to " + at(*triple_a) + "."));
    EXPECT_TRUE(has(triple_a->major_transactions_text, "Received SS " + link + " from " + at(*double_a) + "."));

    EXPECT_FALSE(top->promote_player(upwards, 999));  // no such team
    EXPECT_EQ(upwards->team_id, triple_a->team_id);
}

TEST_F(LevelMoves, AFullTargetSendsThePlayerBackToHisTeam)
{
    TEAM* double_a = add_affiliate(3);
    TEAM* triple_a = add_affiliate(2);
    // Takes every slot of the target's full roster list, so there is no room for him and the
    // promotion has to fail with his team and active roster place as they were.
    fill(triple_a, ROSTER_ALL, TEAM_ROSTER_SLOTS);
    PLAYER* player = player_of(double_a, true);
    // A move that did not happen is reported as failed and told by no line.
    EXPECT_FALSE(top->promote_player(player, triple_a->team_id));
    EXPECT_EQ(player->team_id, double_a->team_id);
    EXPECT_TRUE(double_a->is_on_active_roster(player->id));
    EXPECT_FALSE(has(double_a->major_transactions_text, "Promoted "));
    EXPECT_FALSE(has(triple_a->major_transactions_text, "Received "));
}

TEST_F(LevelMoves, AComplexMemberGoesToTheLowestAffiliateOrTheReserve)
{
    PLAYER* alone = add_player(6);
    alone->set_team(top->team_id, 1, top->team_id);
    put(top, ROSTER_INTERNATIONAL, alone->id);
    const std::string link = alone->get_html_link();
    // Runs while the organisation has no affiliate, which is what sends him to the reserve roster;
    // this half must therefore come before the affiliates are added below.
    ASSERT_TRUE(top->promote_from_international_complex(alone, nullptr));
    EXPECT_FALSE(top->is_in_international_complex(alone->id));
    EXPECT_FALSE(top->is_on_active_roster(alone->id));
    // Counts his entries instead of only looking for him, so that a missing entry and a doubled
    // one both fail.
    EXPECT_EQ(int32_t(std::count(std::begin(top->rosters[ROSTER_ALL]), std::end(top->rosters[ROSTER_ALL]),
                                 alone->id)),
              1);
    EXPECT_EQ(text(top->major_transactions_text),
              "Promoted international complex member SS " + link + " to the reserve roster.\n");

    TEAM* triple_a = add_affiliate(2);
    TEAM* rookie = add_affiliate(6);
    PLAYER* member = add_player(6);
    member->set_team(top->team_id, 1, top->team_id);
    put(top, ROSTER_INTERNATIONAL, member->id);
    ASSERT_TRUE(top->promote_from_international_complex(member, nullptr));
    // A higher level number is a lower club, so of levels 2 and 6 the level 6 club is chosen.
    EXPECT_EQ(member->team_id, rookie->team_id);
    EXPECT_TRUE(rookie->is_on_active_roster(member->id));
    EXPECT_FALSE(top->is_in_international_complex(member->id));
    EXPECT_TRUE(has(rookie->major_transactions_text, " from the international complex."));
    EXPECT_EQ(top->get_lowest_affiliate(), rookie);
    // The lowest affiliate is looked for below the club asked; triple_a has none of its own, so
    // the answer is null, not a sister club.
    EXPECT_EQ(triple_a->get_lowest_affiliate(), nullptr);

    EXPECT_FALSE(top->promote_from_international_complex(member, nullptr));  // no longer in the complex
}

}  // namespace
