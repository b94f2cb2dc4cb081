// The roster moves of the player menu over a small organisation: the
// questions they ask and the answers' second runs, the refusals, the
// playoff gate, and a failed activation that leaves the 40-man roster as
// it was.

#include <gtest/gtest.h>

#include <string>

#include "model/database/frame_requests.h"
#include "model/season/playoff_series.h"
#include "ui/menus/person_actions_test_world.h"

namespace {

using person_actions_test::PERSON_ACTION_WORLD;

class RosterMoveActions : public PERSON_ACTION_WORLD {
protected:
    void SetUp() override
    {
        PERSON_ACTION_WORLD::SetUp();
        clear_frame_requests();
    }
    bool move(PLAYER* player, int32_t action, bool quiet)
    {
        PLAYER_ACTION_BASE base = base_of(player);
        return perform_roster_move(&base, action, 0, quiet);
    }
    // The answer "Yes" (or the button naming the number) to the stored
    // question.
    bool answer(int32_t action)
    {
        PLAYER_ACTION_BASE base;
        base.team_id = frame_requests.action_team_id;
        base.player_id = frame_requests.action_person_id;
        return base.run(action, frame_requests.action_value);
    }
    // The organisation plays a playoff series it has begun.
    void in_a_playoff_series()
    {
        league->league_state = LEAGUE_STATE_PLAYOFFS;
        auto* series = new PLAYOFF_SERIES;
        series->team_id0 = top->team_id;
        series->team_id1 = montreal->team_id;
        series->round = league->playoff_round;
        series->result0 = 1;
        league->playoff_series.add(series);
    }
};

// Releasing from the menu asks first; the answer releases him.
TEST_F(RosterMoveActions, ReleaseAsksThenReleases)
{
    PLAYER* player = player_on(top, true, "Cut");
    EXPECT_FALSE(move(player, 177, false));
    EXPECT_EQ(frame_requests.action_id, 177);
    EXPECT_EQ(frame_requests.action_person_id, player->id);
    EXPECT_EQ(frame_requests.question, 177);
    EXPECT_EQ(std::string(frame_requests.question_text.c_str()), "Do you really want to release John Cut?");
    EXPECT_EQ(player->team_id, top->team_id);
    EXPECT_TRUE(answer(177));
    EXPECT_EQ(player->team_id, 0);
    EXPECT_TRUE(player->transaction_flag_a);
}

// Waivers: a 40-man player goes on irrevocable waivers, the prompt says so
// and no pull-back question follows; another is asked about pulling him
// back, and each answer runs its own move.
TEST_F(RosterMoveActions, WaiversAskTheRightQuestion)
{
    PLAYER* forty = player_on(top, true, "Forty");
    on_40_man(forty);
    EXPECT_FALSE(move(forty, 136, false));
    EXPECT_EQ(frame_requests.action_id, 136);
    EXPECT_EQ(std::string(frame_requests.question_text.c_str()),
              "Do you really want to place John Forty on  irrevocable waivers?");
    EXPECT_TRUE(answer(136));
    EXPECT_TRUE(forty->is_on_waivers);
    EXPECT_TRUE(forty->irrevocable_waivers);

    const struct {
        const char* what;
        int32_t answer;
        bool pull_back;
    } cases[] = {{"NO", 136, false}, {"Yes, pull back", 139, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER* player = player_on(top, true, "Spare");
        EXPECT_FALSE(move(player, 136, false));
        EXPECT_EQ(frame_requests.action_id, 138);
        EXPECT_TRUE(answer(c.answer));
        EXPECT_TRUE(player->is_on_waivers);
        EXPECT_FALSE(player->irrevocable_waivers);
        EXPECT_EQ(player->extra_flag_b != 0, c.pull_back);
    }
    // The second-step numbers are refused outside an answer.
    PLAYER* other = player_on(top, true, "Other");
    EXPECT_FALSE(move(other, 139, false));
    EXPECT_FALSE(other->is_on_waivers);
    EXPECT_EQ(shown.back().text, "Invalid transaction!");
}

// A player once waived and designated irrevocably stays tied to the 40-man
// roster: off it, he may not be sent to an affiliate before he clears, and a
// later designation is irrevocable again. A revocable designation leaves the
// usual waiver rule.
TEST_F(RosterMoveActions, OnceIrrevocablyWaivedHeNeedsThe40ManRoster)
{
    constexpr int32_t TO_PORTLAND = 156;  // the organisation's first affiliate slot
    PLAYER* forty = player_on(top, true, "Forty");
    on_40_man(forty);
    PLAYER* spare = player_on(top, true, "Spare");
    ASSERT_TRUE(move(forty, 140, true));
    ASSERT_TRUE(move(spare, 140, true));
    ASSERT_TRUE(forty->irrevocable_waivers);
    ASSERT_FALSE(spare->irrevocable_waivers);
    ASSERT_FALSE(top->is_on_40_man_roster(forty->id)) << "designation takes him off the 40-man roster";

    const struct {
        PLAYER* player;
        const char* text;
    } cases[] = {
        {forty, "This player has to be on the 40-man roster!"},
        {spare, "This player has to clear waivers first!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        shown.clear();
        EXPECT_FALSE(move(c.player, TO_PORTLAND, false));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].title, "Information");
        EXPECT_EQ(shown[0].topic, 30000067);
        EXPECT_EQ(c.player->team_id, top->team_id);
    }

    // Cleared, he goes.
    forty->days_on_waivers_left = 0;
    shown.clear();
    EXPECT_TRUE(move(forty, TO_PORTLAND, false));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(forty->team_id, triple_a->team_id);

    // Designated again off the 40-man roster, with no option rule: still
    // irrevocable.
    PLAYER* again = player_on(top, true, "Again");
    again->prior_irrevocable_waivers = 1;
    ASSERT_TRUE(move(again, 140, true));
    EXPECT_TRUE(again->irrevocable_waivers);
}

// Refusals that need no question: removing from waivers never asks, the
// DL needs an injury, an unknown number is invalid.
TEST_F(RosterMoveActions, RefusalsExplainThemselves)
{
    PLAYER* player = player_on(top, true, "Plain");
    const struct {
        int32_t action;
        bool quiet;
        const char* text;
        const char* title;
        int32_t topic;
    } cases[] = {
        {137, false, "The player is not on waivers!", "Information", 30000052},
        {149, false, "This player is not injured, he cannot be put on the DL!", "Attention", 30000056},
        {176 + 2, false, "Invalid transaction!", "Information", 30000070},
        {150, false, "Invalid transaction!", "Information", 30000070},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        shown.clear();
        clear_frame_requests();
        EXPECT_FALSE(move(player, c.action, c.quiet));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].title, c.title);
        EXPECT_EQ(shown[0].topic, c.topic);
        EXPECT_EQ(frame_requests.question, 0);
    }
    // On waivers, revocably: off them at once.
    player->is_on_waivers = 1;
    player->days_on_waivers_left = 2;
    shown.clear();
    EXPECT_TRUE(move(player, 137, false));
    EXPECT_FALSE(player->is_on_waivers);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(frame_requests.question, 0);
}

// During a playoff series: without playoff rosters only a release and the
// affiliate moves go on; with them every move but the playoff roster's own.
// A designated player whose days have run out may always be moved.
TEST_F(RosterMoveActions, ThePlayoffGate)
{
    in_a_playoff_series();
    const char* gate = "Roster moves are not allowed in the middle of a playoff series!";
    const struct {
        uint8_t playoff_rosters;
        int32_t action;
        bool gated;
    } cases[] = {
        {0, 135, true}, {0, 177, false}, {0, 157, false}, {0, 143, true},
        {1, 135, false}, {1, 143, false}, {1, 147, true}, {1, 148, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.playoff_rosters) + " " + std::to_string(c.action));
        league->postseason_roster_rules = c.playoff_rosters;
        shown.clear();
        PLAYER* player = player_on(top, false, "Bench");
        move(player, c.action, false);
        const bool gated = !shown.empty() && shown[0].text == gate;
        EXPECT_EQ(gated, c.gated);
        if (gated) {
            EXPECT_EQ(shown[0].title, "Attention!");
        }
        // The gate speaks also to a quiet run.
        shown.clear();
        move(player, c.action, true);
        EXPECT_EQ(!shown.empty() && shown[0].text == gate, c.gated);
    }
    league->postseason_roster_rules = 0;
    PLAYER* designated = player_on(top, false, "Designated");
    designated->designated_for_assignment = 1;
    designated->days_on_dfa_left = 0;
    shown.clear();
    EXPECT_TRUE(move(designated, 143, true));
    EXPECT_TRUE(top->is_on_40_man_roster(designated->id));
}

// A designated player refused by a full active roster keeps the 40-man place
// he had before; one the move put there is taken off again.
TEST_F(RosterMoveActions, AFailedActivationLeavesThe40ManRosterAsItWas)
{
    for (int i = 0; i < league->rules_active_roster_limit; ++i)
        player_on(top, true, "Regular");
    const struct {
        const char* what;
        bool on_40_man_before;
    } cases[] = {{"already on the 40-man roster", true}, {"not on it", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        PLAYER* player = player_on(top, false, "Designated");
        player->designated_for_assignment = 1;
        if (c.on_40_man_before)
            on_40_man(player);
        EXPECT_FALSE(move(player, 146, false));
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().text, "An error occurred, the active roster is full.");
        EXPECT_EQ(top->is_on_40_man_roster(player->id), c.on_40_man_before);
        EXPECT_FALSE(top->is_on_active_roster(player->id));
    }
}

// A rehab assignment or a promotion out of the complex that cannot be done
// says so also when quiet, and is a failure.
TEST_F(RosterMoveActions, FailedRehabAndComplexPromotionsAreFailures)
{
    PLAYER* injured = player_on(top, false, "Hurt");
    injured->is_on_dl = 1;
    EXPECT_FALSE(move(injured, 154, true));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Information");

    shown.clear();
    PLAYER* prospect = player_on(top, false, "Prospect");
    EXPECT_FALSE(move(prospect, 155, true));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "The player could not be promoted, the destination roster is full!");
}

// The DL question as the page shows it: the short list's days, the 60-day
// list for a top club's player, the injury date when it lies back.
TEST_F(RosterMoveActions, TheDisabledListQuestion)
{
    PLAYER* injured = player_on(top, true, "Sore");
    injured->injury_is_injured = 1;
    injured->injury_date.set_date(6, 2014, 7);
    league->dl_minimum_days = 15;
    EXPECT_FALSE(move(injured, 149, false));
    EXPECT_EQ(frame_requests.action_id, 149);
    KELM_STRING text;
    int32_t days = 0;
    bool sixty_day = false;
    ASSERT_TRUE(disabled_list_question(injured->id, top->team_id, &text, &days, &sixty_day));
    EXPECT_EQ(days, 15);
    EXPECT_TRUE(sixty_day);
    EXPECT_EQ(std::string(text.c_str()).rfind("Please select the disabled list to which this player will be "
                                              "assigned, retroactive to ",
                                              0),
              0u);
    EXPECT_EQ(text.c_str()[text.length() - 1], ':');
    EXPECT_FALSE(disabled_list_question(4242, top->team_id, &text, &days, &sixty_day));
}

// A listed player whose days are over, sent from the menu to an affiliate:
// off the list, demoted and received as the model returns him from the
// list, his 40-man place kept; moved up the levels, he is promoted.
TEST_F(RosterMoveActions, AnAffiliateMoveOffTheDisabledListIsADemotionWithItsLines)
{
    auto listed_on = [this](TEAM* team, const char* name) {
        PLAYER* player = player_on(team, false, name);
        put(team, ROSTER_DL60, player->id);
        player->is_on_dl = 1;
        player->injury_dl_left = 0;
        on_40_man(player);
        return player;
    };
    auto last_line = [](const TEAM* team) {
        std::string text = team->transactions_text.c_str();
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        const size_t at = text.rfind('\n');
        return at == std::string::npos ? text : text.substr(at + 1);
    };

    PLAYER* mended = listed_on(top, "Mended");
    mended->age = 30;
    mended->roster_days_spare = 0;
    const auto morale = mended->morale_team_transactions;
    ASSERT_TRUE(move(mended, 156, true)) << (shown.empty() ? "" : shown.back().text);
    EXPECT_EQ(mended->team_id, triple_a->team_id);
    EXPECT_TRUE(triple_a->is_on_active_roster(mended->id));
    EXPECT_FALSE(top->is_on_disabled_list(mended->id, true));
    EXPECT_FALSE(mended->is_on_dl);
    EXPECT_TRUE(top->is_on_40_man_roster(mended->id));
    const std::string link = mended->get_html_link();
    EXPECT_NE(std::string(top->transactions_text.c_str()).find(link + " from the disabled list."),
              std::string::npos);
    // On the 40-man roster with no option used, he is optioned down.
    EXPECT_EQ(last_line(top).rfind("Optioned ", 0), 0u) << last_line(top);
    EXPECT_NE(last_line(top).find(link + " to "), std::string::npos);
    EXPECT_EQ(last_line(triple_a).rfind("Received ", 0), 0u) << last_line(triple_a);
    EXPECT_LT(mended->morale_team_transactions, morale);  // sent down from the top club

    PLAYER* climbing = listed_on(salem, "Climbing");
    ASSERT_TRUE(move(climbing, 156, true)) << (shown.empty() ? "" : shown.back().text);
    EXPECT_EQ(climbing->team_id, triple_a->team_id);
    EXPECT_FALSE(climbing->is_on_dl);
    EXPECT_EQ(last_line(salem).rfind("Promoted ", 0), 0u) << last_line(salem);
}

// Moves to an affiliate from the menu, down and up: the line of the club he
// leaves with the verb of its level, the receipt at the target, and the
// morale of the move, told apart by its size (loyalty 100, age 30: down
// from the top club -450, down a level -225, up a level +150).
TEST_F(RosterMoveActions, AffiliateMovesWriteTheirLevelsVerbAndMorale)
{
    auto last_line = [](const TEAM* team) {
        std::string text = team->transactions_text.c_str();
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        const size_t at = text.rfind('\n');
        return at == std::string::npos ? text : text.substr(at + 1);
    };
    struct CASE {
        const char* why;
        TEAM* from;
        bool active;
        int32_t action;  // 156 Portland (Triple A), 157 Salem
        TEAM* to;
        const char* verb;
        int32_t morale_change;
    };
    const CASE cases[] = {
        {"a major leaguer to Triple A is optioned", top, true, 156, triple_a, "Optioned ", -450},
        {"an active minor leaguer down is demoted", triple_a, true, 157, salem, "Demoted ", -225},
        {"a reserve minor leaguer down is demoted", triple_a, false, 157, salem, "Demoted ", -225},
        {"a minor leaguer up is promoted", salem, true, 156, triple_a, "Promoted ", 150},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        PLAYER* player = player_on(c.from, c.active, "Mover");
        on_40_man(player);
        player->age = 30;
        player->personality_loyalty = 100;
        player->roster_days_spare = 0;
        const auto morale = player->morale_team_transactions;
        ASSERT_TRUE(move(player, c.action, true)) << (shown.empty() ? "" : shown.back().text);
        EXPECT_EQ(player->team_id, c.to->team_id);
        EXPECT_TRUE(c.to->is_on_active_roster(player->id));
        EXPECT_TRUE(top->is_on_40_man_roster(player->id));
        const std::string left = last_line(c.from);
        const std::string link = player->get_html_link();
        EXPECT_EQ(left.rfind(c.verb, 0), 0u) << left;
        EXPECT_NE(left.find(link + " to "), std::string::npos) << left;
        EXPECT_TRUE(left.ends_with(std::string(c.to->get_html_link(false)) + ".")) << left;
        const std::string received = last_line(c.to);
        EXPECT_EQ(received.rfind("Received ", 0), 0u) << received;
        EXPECT_NE(received.find(link + " from "), std::string::npos) << received;
        EXPECT_EQ(player->morale_team_transactions - morale, c.morale_change);
    }
}

}  // namespace
