// Disabled lists: the dated-back short list, the 60-day list and the
// transfer between them, what a refused placement leaves alone, activation
// with a rehab assignment, injury-replacement spots, and who decides.

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "model/league/league_event.h"
#include "model/league/league_historical_transaction.h"
#include "platform/game_random.h"
#include "model/staff/human_manager.h"
#include "model/transactions/organisation_test_world.h"
#include "model/transactions/team_transactions.h"
#include "platform/date_texts.h"

namespace {

// Fixes the rules the expectations are counted from. Derived fixtures call this SetUp first and
// then change what they need, so a value altered here moves the numbers in their tables too.
class DisabledList : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        // Both the days left and the words "15-day" in the expected transaction lines come from
        // this value.
        league->dl_minimum_days = 15;
        // Postseason rules start switched off, so a placement in an ordinary test is not mixed up
        // with injury-replacement spots; the tests about those spots switch them on themselves.
        league->postseason_roster_rules = 0;
    }

    // An injured player of the team's active and (top team) 40-man roster,
    // hurt days_ago days before today and out for out_days.
    PLAYER* injured_of(TEAM* team, int32_t days_ago, int16_t out_days = 20, int32_t position = 6)
    {
        PLAYER* player = player_of(team, true);
        player->position = uint8_t(position);
        // A pitcher also needs a role; 11 is the starter, as in the tables of the replacement
        // tests below.
        if (position == 1)
            player->role = 11;
        // A player of an affiliate gets no 40-man place here, so tests that use one start with him
        // off every 40-man list this helper fills.
        if (team->parent_team_id == 0) {
            put(team, ROSTER_40_MAN, player->id);
            player->is_on_secondary = 1;
        }
        player->injury_is_injured = 1;
        // The days left are the whole length, whatever days_ago says. A player hurt 20 days ago
        // with the default 20 days is therefore still injured when he is placed.
        player->injury_left = out_days;
        player->injury_length = out_days;
        player->injury_date = today();
        player->injury_date.subtract_days(days_ago);
        return player;
    }

    // Returns a copy, so callers can move the date forwards or back without touching the world's
    // clock.
    CALENDAR_DATE today() const { return database->world->current_date; }

    void add_event(int32_t type, int32_t days_ahead, int32_t league_id = 1)
    {
        CALENDAR_DATE date = today();
        date.add_days(days_ahead);
        database->world->add_event(date, type, league_id, "");
    }

    // Gives the newest entry of the log: one closing newline is dropped, then everything after the
    // last remaining newline is kept. "A.\nB.\n" gives "B.", a log of one line gives that line,
    // and an empty log gives an empty string.
    static std::string last_line(const TEAM& team)
    {
        std::string text = team.transactions_text.c_str();
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        return text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
    }
};

// The days already missed count towards the minimum, but at least one day remains: 15 - 4 = 11, 15
// - 0 = 15, and 15 - 20 is raised to 1. The text names the injury date only when it lies before
// today.
TEST_F(DisabledList, TheShortListIsDatedBackToTheInjury)
{
    struct CASE {
        int32_t days_ago;
        uint8_t days_left;
        bool retroactive;
    };
    const CASE cases[] = {{4, 11, true}, {0, 15, false}, {20, 1, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.days_ago);
        PLAYER* player = injured_of(top, c.days_ago);
        // The log is emptied for each case because all three players are placed by the same club,
        // so the line checked below comes from this placement.
        top->transactions_text.set("");
        ASSERT_TRUE(top->place_on_disabled_list(player, false));

        EXPECT_EQ(player->injury_dl_left, c.days_left);
        EXPECT_TRUE(player->is_on_dl);
        EXPECT_FALSE(player->is_on_dl60);
        EXPECT_TRUE(top->is_on_disabled_list(player->id, true));
        EXPECT_FALSE(top->is_on_active_roster(player->id));
        EXPECT_TRUE(top->is_on_40_man_roster(player->id));  // the short list keeps his place
        EXPECT_TRUE(player->is_on_secondary);
        // SS is the default position 6 of injured_of; another position would change the start of
        // the expected line.
        std::string expected = "Placed SS " + std::string(player->get_html_link()) + " on the 15-day disabled list";
        if (c.retroactive)
            expected += ", retroactive to " + std::string(get_date_string(player->injury_date, 2).c_str());
        // The full stop is added last because the retroactive clause, when there is one, stands
        // before it.
        EXPECT_EQ(last_line(*top), expected + ".");
    }
}

// The 60-day list uses the same dating back as the short one but from 60 days, and it gives up the
// 40-man place that the short list keeps.
TEST_F(DisabledList, TheSixtyDayListAndTheTransferCountFromSixty)
{
    PLAYER* long_out = injured_of(top, 70, 120);
    ASSERT_TRUE(top->place_on_disabled_list(long_out, true));
    // 60 - 70 would be negative, so the floor of one day applies again.
    EXPECT_EQ(long_out->injury_dl_left, 1);
    EXPECT_TRUE(long_out->is_on_dl60);
    EXPECT_FALSE(top->is_on_40_man_roster(long_out->id));
    EXPECT_FALSE(long_out->is_on_secondary);
    // The line has no retroactive clause although the injury is 70 days old; that clause belongs
    // to the short list's text.
    EXPECT_EQ(last_line(*top), "Placed SS " + std::string(long_out->get_html_link()) + " on the 60-day disabled list.");

    PLAYER* moved = injured_of(top, 6);
    ASSERT_TRUE(top->place_on_disabled_list(moved, false));
    // 15 - 6 = 9 days are left before the transfer. Afterwards 54 are expected, which is 60 - 6:
    // the count restarts from 60 and still credits the six days since the injury.
    ASSERT_EQ(moved->injury_dl_left, 9);
    top->transfer_to_60_day_dl(moved);
    EXPECT_EQ(moved->injury_dl_left, 54);
    EXPECT_TRUE(moved->is_on_dl60);
    EXPECT_TRUE(top->is_on_disabled_list(moved->id, true));
    // He was already listed before the transfer, so the move must change his status without
    // entering his id a second time.
    EXPECT_EQ(slots_holding(*top, ROSTER_DL60, moved->id), 1);
    EXPECT_FALSE(top->is_on_40_man_roster(moved->id));
    EXPECT_EQ(last_line(*top), "Transferred SS " + std::string(moved->get_html_link()) + " to the 60-day DL.");
}

// A placement that returns false must have no side effects. Each case therefore compares all
// roster lists, the log and the player's flags with a snapshot taken just before the call.
TEST_F(DisabledList, ARefusedPlacementLeavesHimWhereHeWas)
{
    struct CASE {
        const char* name;
        bool fill_disabled_list;
        bool already_listed;
        bool off_a_full_40_man;
        bool sixty_day;
    };
    const CASE cases[] = {
        {"disabled list full, short", true, false, false, false},
        {"disabled list full, 60-day", true, false, false, true},
        {"listed already", false, true, false, false},
        {"not on a full 40-man roster, short", false, false, true, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own team, so a list filled for one case cannot cause the refusal in
        // the next.
        TEAM* team = add_team(1);
        team->level = 1;
        PLAYER* player = injured_of(team, 3);
        // Filling this one list blocks both kinds of placement, as the first two cases show: short
        // and 60-day listings compete for the same slots.
        if (c.fill_disabled_list)
            fill(team, ROSTER_DL60, TEAM_ROSTER_SLOTS);
        // The first placement has to succeed, so that the refusal checked below is caused by his
        // being listed already.
        if (c.already_listed) {
            ASSERT_TRUE(team->place_on_disabled_list(player, false));
        }
        if (c.off_a_full_40_man) {
            // His own place is emptied before 40 others are put in. Otherwise he would still be on
            // the list and the short placement, which needs a 40-man place, would have no reason
            // to fail.
            std::ranges::replace(team->rosters.edit(ROSTER_40_MAN), player->id, 0);
            fill(team, ROSTER_40_MAN, 40);
        }
        // Copies the whole table as one run of values, which relies on the rows lying directly
        // behind each other. The comparison below walks it the same way, so a change in any list
        // is noticed, not just in the expected one.
        int32_t before[TEAM_ROSTER_LISTS][TEAM_ROSTER_SLOTS];
        std::copy(&team->rosters[0][0], &team->rosters[0][0] + TEAM_ROSTER_LISTS * TEAM_ROSTER_SLOTS, &before[0][0]);
        // Held as a string of its own; a pointer into the log would follow later changes and the
        // comparison would prove nothing.
        const std::string text = team->transactions_text.c_str();
        const uint8_t active = player->is_active, secondary = player->is_on_secondary;

        EXPECT_FALSE(team->place_on_disabled_list(player, c.sixty_day));
        EXPECT_TRUE(std::equal(&team->rosters[0][0], &team->rosters[0][0] + TEAM_ROSTER_LISTS * TEAM_ROSTER_SLOTS,
                               &before[0][0]));
        EXPECT_EQ(team->transactions_text.c_str(), text);
        EXPECT_EQ(player->is_active, active);
        EXPECT_EQ(player->is_on_secondary, secondary);
    }

    // A transfer the 60-day list cannot take keeps him on the 40-man roster.
    TEAM* team = add_team(1);
    team->level = 1;
    PLAYER* player = injured_of(team, 3);
    player->is_on_dl = 1;  // listed elsewhere by the data, not on this full list
    fill(team, ROSTER_DL60, TEAM_ROSTER_SLOTS);
    team->transfer_to_60_day_dl(player);
    // The 40-man place may be given up only once the 60-day list has taken him. If the place went
    // first, a full list would leave him on neither.
    EXPECT_TRUE(team->is_on_40_man_roster(player->id));
    EXPECT_FALSE(player->is_on_dl60);
}

// One placement writes two log lines. The affiliate's own line leaves the league out, while the
// parent's names it so that readers can tell a farm club's list from the parent's own.
TEST_F(DisabledList, AnAffiliatesPlacementIsToldToTheOrganisationWithItsLeague)
{
    minors->name.set("Eastern League");
    TEAM* affiliate = add_affiliate(2);
    // Hurt today, so neither expected line carries a retroactive clause.
    PLAYER* player = injured_of(affiliate, 0);
    // The parent's call passes to the club he plays for.
    ASSERT_TRUE(top->place_on_disabled_list(player, false));
    EXPECT_TRUE(affiliate->is_on_disabled_list(player->id, true));
    // With false the parent also answers for a player listed at its affiliate; the check with true
    // above asks the club that really holds him.
    EXPECT_TRUE(top->is_on_disabled_list(player->id, false));
    const std::string lead = "Placed SS " + std::string(player->get_html_link());
    EXPECT_EQ(last_line(*affiliate), lead + " on the 15-day disabled list.");
    EXPECT_EQ(last_line(*top), lead + " on the Eastern League 15-day disabled list.");
}

// Builds an organisation in which the nearest choices for a rehab are ruled out one after the
// other, so reaching double_a proves that both the season and the room were looked at.
class Rehab : public DisabledList {
protected:
    void SetUp() override
    {
        DisabledList::SetUp();
        LEAGUE* resting = add_league(3);
        resting->parent_league_id = 1;
        resting->league_state = LEAGUE_STATE_OFFSEASON;
        minors->league_state = LEAGUE_STATE_REGULAR_SEASON;
        minors->rules_active_roster_limit = 25;
        // Triple A is out of season, the first Double A club full, the
        // second has room.
        triple_a = add_affiliate(2);
        // Moved into the resting league after it was created; that league's offseason state is
        // what rules this club out, since its roster has room.
        triple_a->league_id = 3;
        double_a = add_affiliate(3);
        full_double_a = add_affiliate(3);  // the higher id comes first at a level
        // 25 players equal the limit set above. This club is looked at before double_a, so a
        // search that stopped at the first club of the level would fail here.
        fill(full_double_a, ROSTER_ACTIVE, 25);
    }

    TEAM* triple_a = nullptr;
    TEAM* full_double_a = nullptr;
    TEAM* double_a = nullptr;
};

// When the computer decides, the days depend on the length of the injury and are capped at 30 for
// a pitcher and 20 for a fielder; 30 days out earns none. When the user decides, 45 days out
// already gives the full 30 or 20.
TEST_F(Rehab, ALongInjuryEndsWithARehabAtTheHighestAffiliateInSeasonWithRoom)
{
    struct CASE {
        const char* name;
        int32_t position;
        int16_t length;
        bool user_decides;
        bool sent_on_activation;
        int16_t rehab_days;
    };
    const CASE cases[] = {
        {"computer, pitcher out 45 days", 1, 45, false, true, 6},
        {"computer, pitcher out 400 days: the most", 1, 400, false, true, 30},
        {"computer, fielder out 400 days", 6, 400, false, true, 20},
        {"computer, out 30 days: no rehab", 1, 30, false, false, 0},
        {"user, pitcher out 45 days", 1, 45, true, false, 30},
        {"user, fielder out 45 days", 6, 45, true, false, 20},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Preventing moves takes the decision from the computer, so activation alone must leave
        // the player with the top club.
        top->prevent_any_moves = c.user_decides;
        PLAYER* player = injured_of(top, 0, c.length, c.position);
        ASSERT_TRUE(top->place_on_disabled_list(player, false));
        // He is healed and his days are used up by hand, so activation finds him ready without the
        // test having to play through the days.
        player->injury_is_injured = 0;
        player->injury_dl_left = 0;

        ASSERT_TRUE(top->activate_from_disabled_list(player, false));
        EXPECT_FALSE(top->is_on_disabled_list(player->id, true));
        EXPECT_FALSE(player->is_on_dl);
        EXPECT_TRUE(player->was_on_dl);
        EXPECT_TRUE(player->just_signed);
        // Computer cases expect the assignment as part of the activation itself; in user cases he
        // must not have moved yet.
        EXPECT_EQ(double_a->is_on_active_roster(player->id), c.sent_on_activation);
        if (c.user_decides) {
            // The roster screen sends him itself.
            ASSERT_TRUE(top->send_on_rehab_assignment(player));
        }
        EXPECT_EQ(player->rehab_days_left, c.rehab_days);
        if (c.rehab_days > 0) {
            EXPECT_TRUE(double_a->is_on_active_roster(player->id));
            EXPECT_EQ(player->team_id, double_a->team_id);
            // He leaves the parent's general list but keeps his 40-man place there, because a
            // rehab is a loan within the organisation and not a demotion off that list.
            EXPECT_EQ(slots_holding(*top, ROSTER_ALL, player->id), 0);
            EXPECT_TRUE(top->is_on_40_man_roster(player->id));  // the organisation keeps his place
            EXPECT_NE(std::string(top->transactions_text.c_str()).find(" for injury rehab."), std::string::npos);
        }
        EXPECT_FALSE(triple_a->is_on_active_roster(player->id));
        EXPECT_FALSE(full_double_a->is_on_active_roster(player->id));
    }
}

// With the minors' league resting as well, no club is left: Triple A already stands in an
// offseason league. The refused call must leave his days and his club as they were.
TEST_F(Rehab, NoAffiliateInSeasonNoRehab)
{
    minors->league_state = LEAGUE_STATE_OFFSEASON;
    PLAYER* player = injured_of(top, 0, 45, 1);
    EXPECT_FALSE(top->send_on_rehab_assignment(player));
    EXPECT_EQ(player->rehab_days_left, 0);
    EXPECT_EQ(player->team_id, top->team_id);
}

// In the regular season a spot is given when rosters are expanded and the listing outlasts the
// season. All players are hurt today, so a short listing runs 15 days: a season ending in 40 days
// gives none, one ending in 14 gives a spot, and a 60-day listing also outlasts 40 days. In the
// playoffs the short list is enough, provided playoff rosters are in use.
TEST_F(DisabledList, LatePlacementsGiveAnInjuryReplacementSpot)
{
    struct CASE {
        const char* name;
        uint8_t state;
        bool expanded;
        bool playoff_rosters;
        bool sixty_day;
        int32_t season_ends_in;
        int32_t spots;
    };
    const CASE cases[] = {
        {"expanded rosters, 60-day list", LEAGUE_STATE_REGULAR_SEASON, true, true, true, 40, 1},
        {"expanded rosters, short list, season ends later", LEAGUE_STATE_REGULAR_SEASON, true, true, false, 40, 0},
        {"expanded rosters, short list, season ends sooner", LEAGUE_STATE_REGULAR_SEASON, true, true, false, 14, 1},
        {"rosters not expanded", LEAGUE_STATE_REGULAR_SEASON, false, true, true, 40, 0},
        {"playoffs, short list", LEAGUE_STATE_PLAYOFFS, true, true, false, 0, 1},
        {"no playoff rosters", LEAGUE_STATE_PLAYOFFS, true, false, false, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        league->league_state = c.state;
        league->rosters_expanded = c.expanded;
        league->postseason_roster_rules = c.playoff_rosters;
        // Without this the season's end left by an earlier case would still be found and decide
        // the later ones.
        database->world->league_events.remove_all();  // owned: freed
        if (c.season_ends_in > 0)
            add_event(LEAGUE_EVENT_REGULAR_SEASON_ENDS, c.season_ends_in);
        // A new team per case keeps spots from adding up across the table.
        TEAM* team = add_team(1);
        team->level = 1;
        PLAYER* player = injured_of(team, 0, 80);
        ASSERT_TRUE(team->place_on_disabled_list(player, c.sixty_day));
        EXPECT_EQ(team->playoff_additions, c.spots);  // nobody could use it yet
    }
}

// Activation with true leaves the player without a club until return_from_dl_to_team places him,
// so the two calls belong together. Going back to the parent logs an activation; going to an
// affiliate logs a demotion at one club and an arrival at the other.
TEST_F(DisabledList, AfterActivationTheScreensPutHimWithAClubOfTheOrganisation)
{
    TEAM* affiliate = add_affiliate(2);
    PLAYER* stays = injured_of(top, 0);
    ASSERT_TRUE(top->place_on_disabled_list(stays, false));
    ASSERT_TRUE(top->activate_from_disabled_list(stays, true));
    ASSERT_TRUE(TEAM::return_from_dl_to_team(stays, top->team_id));
    EXPECT_TRUE(top->is_on_active_roster(stays->id));
    EXPECT_EQ(last_line(*top), "Activated SS " + std::string(stays->get_html_link()) + " from the DL.");

    PLAYER* sent_down = injured_of(top, 0);
    ASSERT_TRUE(top->place_on_disabled_list(sent_down, false));
    ASSERT_TRUE(top->activate_from_disabled_list(sent_down, true));
    ASSERT_TRUE(TEAM::return_from_dl_to_team(sent_down, affiliate->team_id));
    EXPECT_TRUE(affiliate->is_on_active_roster(sent_down->id));
    EXPECT_EQ(sent_down->team_id, affiliate->team_id);
    EXPECT_EQ(slots_holding(*top, ROSTER_ALL, sent_down->id), 0);
    EXPECT_TRUE(top->is_on_40_man_roster(sent_down->id));
    // rfind with position 0 can match only at the start, so this checks how the line begins and
    // leaves the rest of its wording open.
    EXPECT_EQ(last_line(*top).rfind("Demoted SS ", 0), 0u);
    EXPECT_EQ(last_line(*affiliate).rfind("Received SS ", 0), 0u);

    // An id that belongs to no team and a missing player are both refused with false, so the
    // screens can pass on what they have.
    EXPECT_FALSE(TEAM::return_from_dl_to_team(sent_down, 999));
    EXPECT_FALSE(TEAM::return_from_dl_to_team(nullptr, top->team_id));
}

// Starts in the playoffs with one spot to give, so each test can see whether a replacement used it
// up.
class InjuryReplacement : public DisabledList {
protected:
    void SetUp() override
    {
        DisabledList::SetUp();
        league->postseason_roster_rules = 1;
        league->league_state = LEAGUE_STATE_PLAYOFFS;
        top->playoff_additions = 1;
    }

    // Makes an active player who may be used as a replacement; playoff_reserve is the permission,
    // and a test clears it to shut someone out. The ratings of 180 and the experience at index 5,
    // third base, lift his rating there above the 10 that the second look asks for.
    PLAYER* candidate(TEAM* team, int32_t position, int32_t role, int16_t value, bool good_third_baseman = false)
    {
        PLAYER* player = player_of(team, true);
        player->position = uint8_t(position);
        player->role = uint8_t(role);
        player->values.overall_value = value;
        player->playoff_reserve = 1;
        if (good_third_baseman) {
            FIELDING_RATINGS& f = player->internal_fielding_ratings;
            f.infield_range = f.infield_arm = f.turn_doubleplay = f.infield_error = 180;
            player->fielding_experience[5] = 200;
        }
        return player;
    }
};

// Codes up to 10 are fielding positions and the designated hitter; 11, 12 and 13 ask for a pitcher
// by role. No candidate has role 12, so the second look takes the starter. For third base the
// catcher has the higher value, 80 against 70, but cannot play there, so the first baseman is
// chosen.
TEST_F(InjuryReplacement, TheFirstLookWantsTheSamePositionTheSecondAnyoneWhoFits)
{
    struct CASE {
        const char* name;
        int32_t position;
        int32_t expected;  // index of the candidate made eligible, -1 none
    };
    // 0: starter of value 60; 1: first baseman of value 70 who can play
    // third; 2: catcher of value 80 who cannot; 3: injured closer of 90.
    const CASE cases[] = {
        {"middle reliever: any pitcher in the second look", 12, 0},
        {"starter: the starter in the first look", 11, 0},
        {"third base: the fielder rated above 10 there", 5, 1},
        {"first base: the first baseman", 3, 1},
        {"designated hitter: only the first look, nobody", 10, -1},
        {"closer: the injured closer is passed over for a pitcher", 13, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TEAM* team = add_team(1);
        team->level = 1;
        team->playoff_additions = 1;
        PLAYER* players[] = {candidate(team, 1, 11, 60), candidate(team, 3, 0, 70, true), candidate(team, 2, 0, 80),
                             candidate(team, 1, 13, 90)};
        players[3]->injury_is_injured = 1;
        // These two checks guard the setup: if the rating formula changed, the third base case
        // could otherwise give its answer for the wrong reason.
        ASSERT_GT(players[1]->calc_position_rating(false, true, 5), 10);
        ASSERT_LE(players[2]->calc_position_rating(false, true, 5), 10);

        team->add_injury_replacement(c.position);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(players[i]->playoff_eligible, i == c.expected ? 1 : 0) << i;
        // The spot is spent only when somebody was made eligible; the designated hitter case finds
        // nobody and keeps it.
        EXPECT_EQ(team->playoff_additions, c.expected < 0 ? 1 : 0);
    }
}

// The search reaches into the affiliates. A player found there must be entered on both of the
// parent's lists before he can count, and the higher-valued man on the parent's own roster is
// passed over for want of permission.
TEST_F(InjuryReplacement, AnAffiliatesPlayerJoinsThe40ManAndActiveRosters)
{
    TEAM* affiliate = add_affiliate(2);
    PLAYER* listed = candidate(top, 3, 0, 50);
    listed->playoff_reserve = 0;  // not allowed to replace anyone
    PLAYER* farmhand = candidate(affiliate, 6, 0, 40);

    top->add_injury_replacement(6);
    EXPECT_FALSE(listed->playoff_eligible);
    EXPECT_TRUE(farmhand->playoff_eligible);
    EXPECT_TRUE(top->is_on_active_roster(farmhand->id));
    EXPECT_TRUE(top->is_on_40_man_roster(farmhand->id));
    EXPECT_EQ(top->playoff_additions, 0);
}

// The active roster is full at 25 with rosters not expanded, so the farmhand cannot be added.
// Everything must then be as before: no 40-man place, no eligibility, and the spot still open for
// a later try.
TEST_F(InjuryReplacement, AFarmhandTheActiveRosterRefusesGivesBackHis40ManPlace)
{
    league->rosters_expanded = 0;
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    fill(top, ROSTER_ACTIVE, 25);
    TEAM* affiliate = add_affiliate(2);
    PLAYER* farmhand = candidate(affiliate, 6, 0, 40);

    top->add_injury_replacement(6);
    EXPECT_FALSE(farmhand->playoff_eligible);
    EXPECT_FALSE(top->is_on_40_man_roster(farmhand->id));
    EXPECT_EQ(top->playoff_additions, 1);  // the spot stays
}

class WhoDecides : public DisabledList {
protected:
    HUMAN_MANAGER* add_manager(TEAM* team)
    {
        // A fixed seed makes the drawn key the same on every run.
        duva_srand(11);  // the manager's key is drawn
        auto* manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
        team->human_team = 1;
        team->human_id = manager->id;
        return manager;
    }
};

// Each row sets every switch anew, so no row depends on the one before. Prevented moves outrank
// the manager's control flags, and a raised override outranks the prevention. On vacation the
// second set of flags is read instead of the first.
TEST_F(WhoDecides, TheCasesOfTheComputersRights)
{
    TEAM* affiliate = add_affiliate(2);
    TEAM* computer_team = add_team(1);
    computer_team->level = 1;
    HUMAN_MANAGER* manager = add_manager(top);
    using KINDS = std::array<uint8_t, HUMAN_MANAGER_DECISION_KINDS>;
    struct CASE {
        const char* name;
        TEAM* team;
        bool prevent;
        bool override_raised;
        bool on_vacation;
        bool replays_history;
        KINDS control;
        KINDS vacation;
        KINDS may;                // kinds 0..6
        KINDS may_skipping_history;
        bool handles_dl_moves;
    };
    const CASE cases[] = {
        {"moves prevented", top, true, false, false, false, {1, 1, 1, 1, 1, 1, 1}, {}, {}, {}, false},
        {"moves prevented, the team page's action", top, true, true, false, false, {1, 1, 1, 1, 1, 1, 1}, {},
         {1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1}, true},
        {"he keeps roster moves", top, false, false, false, false, {0, 1, 0, 0, 0, 0, 0}, {},
         {0, 1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0}, false},
        {"on vacation, roster moves handed over", top, false, false, true, false, {}, {1, 0, 0, 0, 0, 0, 0},
         {1, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}, true},
        {"affiliate: promotions handed over, signings kept", affiliate, false, false, false, false,
         {0, 0, 0, 0, 0, 1, 1}, {}, {1, 1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0}, true},
        {"historical league replaying its transactions", computer_team, false, false, false, true, {}, {},
         {1, 1, 1, 0, 0, 1, 1}, {1, 1, 1, 1, 1, 1, 1}, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        top->prevent_any_moves = c.prevent;
        manager->on_vacation = c.on_vacation;
        std::copy(c.control.begin(), c.control.end(), manager->computer_control);
        std::copy(c.vacation.begin(), c.vacation.end(), manager->vacation_computer_control);
        league->historical_league = c.replays_history;
        league->use_historical_transactions = c.replays_history;
        // The replay needs a stored transaction to count as running; the list is filled once and
        // the flags above switch it per row.
        if (c.replays_history && league->historical_transactions.count == 0)
            league->historical_transactions.add(new LEAGUE_HISTORICAL_TRANSACTION);
        // The optional raises the override for this pass only; it is destroyed at the end of the
        // loop body, and the check after the loop confirms that it came down.
        std::optional<USER_MOVE_OVERRIDE> action;
        if (c.override_raised)
            action.emplace();
        for (int32_t kind = 0; kind < HUMAN_MANAGER_DECISION_KINDS; ++kind) {
            EXPECT_EQ(c.team->ai_may_manage(kind), c.may[kind] != 0) << "kind " << kind;
            EXPECT_EQ(c.team->ai_may_manage(kind, true), c.may_skipping_history[kind] != 0) << "kind " << kind;
        }
        EXPECT_EQ(c.team->computer_handles_dl_moves(), c.handles_dl_moves);
    }
    EXPECT_FALSE(user_move_override_raised());
}

// The override is tied to the lifetime of an object, so it must come down on an early return as
// well as at the end of the scope. With moves prevented, ai_may_manage is true only while it is
// raised, which makes it a probe for the state.
TEST_F(WhoDecides, TheOverrideIsLoweredOnEveryWayOut)
{
    top->prevent_any_moves = 1;
    auto action = [this](bool leave_early) {
        USER_MOVE_OVERRIDE raised;
        EXPECT_TRUE(top->ai_may_manage(AI_KIND_ROSTER_MOVES));
        if (leave_early)
            return false;
        {
            USER_MOVE_OVERRIDE nested;  // an inner action leaves it raised for the outer one
        }
        // Asked after the nested object is gone: destroying it must not lower the override that
        // the outer one still holds.
        return top->ai_may_manage(AI_KIND_ROSTER_MOVES);
    };
    // The false here is the lambda's own early return value; whether the override came down is
    // what the next line tests.
    EXPECT_FALSE(action(true));
    EXPECT_FALSE(user_move_override_raised());
    EXPECT_TRUE(action(false));
    EXPECT_FALSE(user_move_override_raised());
    EXPECT_FALSE(top->ai_may_manage(AI_KIND_ROSTER_MOVES));
}

}  // namespace
