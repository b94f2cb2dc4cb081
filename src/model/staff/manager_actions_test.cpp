// A human manager's own choices: the day's shop-around uses run out, a note
// shortlists its player once, acting as a club takes its league, and a
// manager whose club is outside every league is left without it.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/team/team.h"
#include "model/team/team_test_world.h"
#include "model/world/geography.h"
#include "model/world/world.h"

namespace {

// Fixture shared by the tests below. What it inherits supplies the database and the add_team,
// add_league and add_player helpers; it adds managers on top. Several tests run a table of cases
// against one world, so rows either reset what an earlier row changed or build on it on purpose.
class ManagerActions : public TeamTestWorld {
protected:
    // Fills in the manager's side of the bond alone: the club's human_team and human_id are not
    // touched, and no club or league with these ids has to exist. A test that needs the club to
    // know its manager calls set_human_manager or writes those two fields itself.
    HUMAN_MANAGER* add_manager(int32_t team_id, int32_t league_id)
    {
        auto* manager = new HUMAN_MANAGER();
        database->human_managers.add(manager);
        // Read after the add, so the count already includes him: in an empty list the first
        // manager gets id 1 at index 0. An id is therefore never 0, the value a club's human_id
        // holds when no human runs it.
        manager->id = database->human_managers.count;
        manager->team_id = team_id;
        manager->league_id = league_id;
        return manager;
    }
};

// The allowance is counted down by each successful use. From 2, two calls succeed and leave 0; the
// third must fail without taking it to -1.
TEST_F(ManagerActions, TheShopAroundUsesRunOut)
{
    HUMAN_MANAGER* manager = add_manager(0, 0);
    manager->shop_allowance = 2;
    EXPECT_TRUE(use_shop_allowance(*manager));
    EXPECT_TRUE(use_shop_allowance(*manager));
    EXPECT_FALSE(use_shop_allowance(*manager));
    EXPECT_EQ(manager->shop_allowance, 0) << "never below none";
}

// Adds two notes about one player, the second without a day or a name, to show that both arguments
// are optional and that the shortlist entry is tied to the player and not to the note.
TEST_F(ManagerActions, ANoteIsDatedNamedAndShortlistsItsPlayerOnce)
{
    HUMAN_MANAGER* manager = add_manager(0, 0);
    PLAYER* player = add_player();
    CALENDAR_DATE today;
    // The arguments are month, year, day: this is 10 June 2014.
    today.set_date(6, 2014, 10);
    MANAGER_NOTE* first = add_player_note(*manager, player->id, &today, "Sam Hill");
    MANAGER_NOTE* second = add_player_note(*manager, player->id, nullptr, nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(manager->notes.count, 2);
    EXPECT_EQ(manager->notes.get(1), second) << "appended";
    // For a player's note the first value holds the player's id, which is how the note stays tied
    // to him whatever its text says.
    EXPECT_EQ(first->values[0], player->id);
    EXPECT_EQ(first->date.year, 2014);
    EXPECT_EQ(std::string(first->text.c_str()), "Note about Sam Hill");
    // A null name adds nothing after the fixed words, so the text ends in the blank.
    EXPECT_EQ(std::string(second->text.c_str()), "Note about ");
    EXPECT_EQ(manager->player_shortlist.count, 1) << "a second note does not shortlist him twice";
}

// The manager starts with neither club nor league, so both ids must come from the club. Acting as
// no club has to clear the league as well; otherwise he would keep league 2 with team 0.
TEST_F(ManagerActions, ActingAsAClubTakesItsLeague)
{
    add_league(2);
    TEAM* club = add_team(2);
    HUMAN_MANAGER* manager = add_manager(0, 0);
    act_as_team(*manager, club);
    EXPECT_EQ(manager->team_id, club->team_id);
    EXPECT_EQ(manager->league_id, 2);
    act_as_team(*manager, nullptr);
    EXPECT_EQ(manager->team_id, 0);
    EXPECT_EQ(manager->league_id, 0);
}

TEST_F(ManagerActions, AClubOutsideEveryLeagueIsLeftUnlessTheManagerRetired)
{
    // The manager's ids before the call, and the club id expected after it.
    struct CASE {
        int32_t team_id;
        int32_t league_id;
        bool retired;
        int32_t team_after;
        const char* why;
    };
    // The test adds neither club 3 nor league 1, so the outcome has to follow from the ids and the
    // retired flag kept on the manager himself. The first and third rows differ in that flag
    // alone.
    const CASE cases[] = {
        {3, 0, false, 0, "a club outside every league is left"},
        {3, 1, false, 3, "a club in a league stays"},
        {3, 0, true, 3, "a retired manager's record stays as it is"},
        {0, 0, false, 0, "no club"},
    };
    // All managers are added first because one call then sweeps the whole list. Row order becomes
    // list order, which the check after the sweep uses to pair manager i with row i; a manager
    // added earlier would shift every pair.
    for (const CASE& c : cases) {
        HUMAN_MANAGER* manager = add_manager(c.team_id, c.league_id);
        manager->retired = c.retired ? 1 : 0;
    }
    drop_teams_outside_leagues(*database);
    for (int32_t i = 0; i < int32_t(std::size(cases)); ++i)
        EXPECT_EQ(static_cast<HUMAN_MANAGER*>(database->human_managers.get(i))->team_id, cases[i].team_after)
            << cases[i].why;
}

// A valid manager is set first so that the refused null has something to overwrite: the previous
// active manager must still be in place afterwards.
TEST_F(ManagerActions, NoManagerIsNoActiveManager)
{
    HUMAN_MANAGER* manager = add_manager(0, 0);
    ASSERT_TRUE(set_active_manager(*database, manager));
    EXPECT_FALSE(set_active_manager(*database, nullptr));
    EXPECT_EQ(database->active_human_manager, manager);
}

}  // namespace

// Checks permission and range together on one list of notes. The rows depend on their order, since
// each successful deletion moves the later notes down by one index.
TEST_F(ManagerActions, ANoteIsDeletedOnlyByItsAuthorOrACommissionerAndOnlyInRange)
{
    HUMAN_MANAGER* author = add_manager(0, 0);
    HUMAN_MANAGER* other = add_manager(0, 0);
    HUMAN_MANAGER* commissioner = add_manager(0, 0);
    // Set outright for both, so that the two differ in their rights whatever a new manager starts
    // with.
    other->set_commissioner_mode(false);
    commissioner->set_commissioner_mode(true);
    for (const char* text : {"first", "second", "third", "private"}) {
        auto* note = new MANAGER_NOTE();
        note->text.set(text);
        // values[3] is where a note keeps its kind. The first three notes are public and the last
        // is private, which is what separates the two commissioner rows.
        note->values[3] = std::string(text) == "private" ? NOTE_PRIVATE : NOTE_TO_EVERYBODY;
        author->notes.add(note);
    }
    // Joins what is left into one string, so a single comparison catches a wrong note removed, a
    // note missing and a changed order. It reads the list anew at each call.
    const auto texts = [&] {
        std::string joined;
        for (int32_t i = 0; i < author->notes.count; ++i)
            joined += std::string(static_cast<MANAGER_NOTE*>(author->notes.get(i))->text.c_str()) + ";";
        return joined;
    };
    struct CASE {
        const char* why;
        const HUMAN_MANAGER* acting;
        int32_t index;
        NOTE_DELETION result;
        const char* left;
    };
    // Index 4 is the first one past the four notes. The author then removes index 1, "second", and
    // the commissioner index 0, "first", which leaves "third" at 0 and "private" at 1. The last
    // two rows therefore aim at the same private note: refused to the commissioner, allowed to its
    // author. Moving or inserting a row changes what the later indexes mean.
    const CASE cases[] = {
        {"another manager", other, 0, NOTE_NOT_ALLOWED, "first;second;third;private;"},
        {"nobody", nullptr, 0, NOTE_NOT_ALLOWED, "first;second;third;private;"},
        {"past the end", author, 4, NOTE_NOT_FOUND, "first;second;third;private;"},
        {"negative", author, -1, NOTE_NOT_FOUND, "first;second;third;private;"},
        {"the author", author, 1, NOTE_DELETED, "first;third;private;"},
        {"a commissioner", commissioner, 0, NOTE_DELETED, "third;private;"},
        // Nobody else's home shows a private note: not even a commissioner's.
        {"a commissioner, a private note", commissioner, 1, NOTE_NOT_ALLOWED, "third;private;"},
        {"the author, his private note", author, 1, NOTE_DELETED, "third;"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(delete_manager_note(*author, c.index, c.acting), c.result);
        EXPECT_EQ(texts(), c.left);
    }
}

// Runs valid and refused kinds against one manager, so the list grows from row to row and a
// refused row must leave its length alone.
TEST_F(ManagerActions, ANewNoteIsNumberedDatedAndCarriesItsReaders)
{
    HUMAN_MANAGER* manager = add_manager(0, 0);
    CALENDAR_DATE today;
    today.set_date(6, 2014, 10);
    struct CASE {
        const char* why;
        int32_t kind, league_id;
        bool added;
        // The league the note should hold afterwards. It differs from the league passed in when
        // the note is for everybody: 7 goes in and 0 is kept.
        int32_t kept_league;
    };
    const CASE cases[] = {
        {"his own", NOTE_PRIVATE, 0, true, 0},
        {"to everybody: a league given is not kept", NOTE_TO_EVERYBODY, 7, true, 0},
        {"to a league", NOTE_TO_LEAGUE, 7, true, 7},
        {"to a league, but none named", NOTE_TO_LEAGUE, 0, false, 0},
        {"a kind nobody reads", 3, 7, false, 0},
        {"a negative kind", -1, 0, false, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Serves twice: it is the index an appended note must get, and one less than the number in
        // its title. In the third row it is 2, so the note sits at index 2 and is titled "Note 3".
        const int32_t before = manager->notes.count;
        MANAGER_NOTE* note = add_manager_note(*manager, today, c.kind, c.league_id);
        // Both checks stop the test on failure, because the code after them reads the note and
        // goes by the list's length.
        ASSERT_EQ(note != nullptr, c.added);
        ASSERT_EQ(manager->notes.count, before + (c.added ? 1 : 0));
        if (!note)
            continue;
        EXPECT_EQ(manager->notes.get(before), note) << "appended";
        // Despite the names, text holds the note's title and second_text its body.
        EXPECT_EQ(std::string(note->text.c_str()), "Note " + std::to_string(before + 1));
        EXPECT_EQ(std::string(note->second_text.c_str()), "Please enter text here...");
        EXPECT_TRUE(note->date.equals(today));
        EXPECT_EQ(note->recipient_kind(), c.kind);
        EXPECT_EQ(note->recipient_league_id(), c.kept_league);
        EXPECT_EQ(note->is_public(), c.kind != NOTE_PRIVATE);
    }
}

namespace {

// Covers the editor's setters on one manager: first indexes that name no note, then length limits,
// typed days and the reminder's count. All valid edits go to the same note, so the later steps
// start from what the earlier ones left.
TEST_F(ManagerActions, TheNoteEditorChangesOnlyANoteThatExistsWithinItsBounds)
{
    HUMAN_MANAGER* manager = add_manager(0, 0);
    CALENDAR_DATE today;
    today.set_date(5, 2026, 3);
    for (int32_t i = 0; i < 3; ++i)
        ASSERT_NE(add_manager_note(*manager, today), nullptr);
    // This check also adds the fourth note. The valid indexes are then 0 to 3, which makes 4 the
    // first refused one below.
    EXPECT_EQ(std::string(add_manager_note(*manager, today)->text.c_str()), "Note 4");
    auto* note = static_cast<MANAGER_NOTE*>(manager->notes.get(1));

    // One index below the list, the first one past its end and one far beyond it. The index is
    // streamed into each message because the five checks share these lines.
    for (int32_t index : {-1, 4, 1000}) {
        EXPECT_FALSE(set_note_subject(*manager, index, "x")) << index;
        EXPECT_FALSE(set_note_text(*manager, index, "x")) << index;
        EXPECT_FALSE(set_note_reminder(*manager, index, true)) << index;
        EXPECT_FALSE(set_note_recurring(*manager, index, true)) << index;
        EXPECT_FALSE(set_note_remind_days(*manager, index, "3")) << index;
    }

    // The 80 and 12000 characters have to exceed the limits for the cut to show: a limit raised
    // above them would make the length checks fail, and the inputs must grow with it. An overlong
    // text is shortened and accepted, not refused.
    EXPECT_TRUE(set_note_subject(*manager, 1, std::string(80, 's').c_str()));
    EXPECT_EQ(note->text.length(), NOTE_SUBJECT_MOST);
    EXPECT_TRUE(set_note_text(*manager, 1, std::string(12000, 't').c_str()));
    EXPECT_EQ(note->second_text.length(), NOTE_TEXT_MOST);
    // A null text is a valid edit that empties the note, so the call still returns true.
    EXPECT_TRUE(set_note_text(*manager, 1, nullptr));
    EXPECT_EQ(note->second_text.length(), 0);

    // The whole text must be a number: "7x" gives 0, not 7. The last entry is larger than an
    // int32_t can hold (2147483647) and also gives 0 instead of a wrapped value. "12" comes first
    // so that the next row has to replace a real number.
    struct DAYS {
        const char* typed;
        int32_t kept;
    } days[] = {{"12", 12}, {"", 0}, {"abc", 0}, {"7x", 0}, {"-4", 0}, {"99999999999", 0}};
    for (const DAYS& d : days) {
        // Text that gives no usable number still counts as a successful edit: false is kept for an
        // index without a note.
        EXPECT_TRUE(set_note_remind_days(*manager, 1, d.typed));
        EXPECT_EQ(note->interval, d.kept) << d.typed;
        EXPECT_EQ(note->countdown, d.kept) << d.typed << ": the count starts from the days typed";
    }

    // The reminder alone keeps the count; recurring ticked or unticked
    // starts it again.
    set_note_remind_days(*manager, 1, "10");
    // Moved away from the interval of 10, so that a restarted count (10) can be told from one left
    // alone (3).
    note->countdown = 3;
    EXPECT_TRUE(set_note_reminder(*manager, 1, true));
    EXPECT_EQ(note->countdown, 3);
    EXPECT_TRUE(set_note_recurring(*manager, 1, true));
    EXPECT_EQ(note->countdown, 10);
    // Moved away from 10 again; without this the count would already be 10 and the check after
    // switching off would prove nothing.
    note->countdown = 2;
    EXPECT_TRUE(set_note_recurring(*manager, 1, false));
    EXPECT_EQ(note->countdown, 10);
    // active is the reminder's flag and repeat the recurring one. Switching recurring off must not
    // switch the reminder off with it.
    EXPECT_EQ(note->active, 1);
    EXPECT_EQ(note->repeat, 0);
}

}  // namespace

// Applying for a job is checked whole before the manager leaves his club: a
// refusal leaves him, his club and the other club as they were.
TEST_F(ManagerActions, AJobIsRefusedBeforeTheManagerLeavesHisClub)
{
    TEAM* own = add_team();
    TEAM* other = add_team();
    TEAM* gone = add_team();
    gone->deleted = 1;
    TEAM* allstars = add_team();
    allstars->allstar_team = 1;
    // One application: the club asked for, the league mode, the manager's rights and the refusal
    // expected.
    struct CASE {
        const char* why;
        int32_t team_id;
        bool online;
        bool commissioner;
        MANAGER_JOB_RESULT result;
    };
    // The first four rows give him commissioner rights offline, so the club itself must be the
    // reason for refusal. The last two ask for the same valid club and differ in the online mode:
    // online the missing rights decide, offline the club's own choice does.
    const CASE cases[] = {
        {"no such club", 99, false, true, JOB_NO_TEAM},
        {"no club at all", 0, false, true, JOB_NO_TEAM},
        {"a deleted club", gone->team_id, false, true, JOB_NO_TEAM},
        {"an all-star club", allstars->team_id, false, true, JOB_NO_TEAM},
        {"an online league without commissioner rights", other->team_id, true, false, JOB_NOT_ALLOWED},
        {"a club that does not want him", other->team_id, false, false, JOB_NOT_OFFERED},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        HUMAN_MANAGER* manager = add_manager(0, 0);
        database->active_human_manager = manager;
        // Fills both sides of the bond, the manager's team_id and the club's human_id and
        // human_team. Each row brings a new manager who takes the club over from the one before,
        // and the checks after the call compare with him.
        own->set_human_manager(manager);
        manager->set_commissioner_mode(c.commissioner);
        manager->last_team_id = other->team_id;  // his old club never takes him back
        // Set for this row and cleared at its end, so that the next row and anything after the
        // loop start offline.
        database->world->settings.online_league_mode = c.online ? 1 : 0;
        EXPECT_EQ(take_manager_job(*database, *manager, c.team_id), c.result);
        EXPECT_EQ(manager->team_id, own->team_id);
        EXPECT_EQ(manager->free_agent, 0);
        EXPECT_EQ(own->human_id, manager->id);
        EXPECT_EQ(own->human_team, 1);
        EXPECT_EQ(other->human_team, 0);
        database->world->settings.online_league_mode = 0;
    }
}

// Taken, the job hands his club back to the computer with his post open,
// binds him to the new club and moves the pages' league and club with him.
TEST_F(ManagerActions, ATakenJobHandsTheOldClubBackAndMovesTheManager)
{
    add_league(2);
    TEAM* parent = add_team();
    // The parent id is what makes this club an affiliate, and so decides which of its posts falls
    // vacant when its human leaves.
    TEAM* farm = add_team();
    farm->parent_team_id = parent->team_id;
    TEAM* target = add_team(2);
    // These two are globals that outlive the test, so they are put back at the end for the tests
    // that run after it.
    const int32_t saved_team = current_team_id;
    const int32_t saved_league = current_league_id;
    struct CASE {
        const char* why;
        TEAM* old;
        bool manager_post;  // the field manager's post falls vacant, else the general manager's
    };
    const CASE cases[] = {
        {"a top-level club", parent, false},
        {"an affiliate", farm, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        HUMAN_MANAGER* manager = add_manager(0, 0);
        database->active_human_manager = manager;
        c.old->set_human_manager(manager);
        manager->set_commissioner_mode(true);
        c.old->general_manager = 0;
        c.old->manager = 0;
        // Cleared so that the flag found set afterwards must come from this row's departure.
        std::fill(std::begin(c.old->staff_change_flags), std::end(c.old->staff_change_flags), uint8_t(0));
        // The row before left the club with its own manager. Without this reset the second manager
        // would be asking for a club another human runs and would be refused.
        target->human_team = 0;
        target->human_id = 0;
        // Reset so that the second row shows the current club moving again, and not the value left
        // by the first.
        current_team_id = 0;

        EXPECT_EQ(take_manager_job(*database, *manager, target->team_id), JOB_TAKEN);
        EXPECT_EQ(c.old->human_team, 0);
        EXPECT_EQ(c.old->human_id, 0);
        // Flag 0 stands for the manager's post and flag 1 for the general manager's. For the
        // affiliate, flag 0 must be 1 and flag 1 must be 0; for the top-level club it is the other
        // way round.
        EXPECT_EQ(c.old->staff_change_flags[c.manager_post ? 0 : 1], 1);
        EXPECT_EQ(c.old->staff_change_flags[c.manager_post ? 1 : 0], 0);
        EXPECT_EQ(manager->last_team_id, c.old->team_id);
        EXPECT_EQ(manager->team_id, target->team_id);
        EXPECT_EQ(manager->league_id, 2);
        EXPECT_EQ(target->human_team, 1);
        EXPECT_EQ(target->human_id, manager->id);
        EXPECT_EQ(current_team_id, target->team_id);
        EXPECT_EQ(current_league_id, 2);
    }
    current_team_id = saved_team;
    current_league_id = saved_league;
}

// Turning the login password off forgets the password at once; turning it
// on keeps what he has until he sets one.
TEST_F(ManagerActions, PasswordLoginOffForgetsThePassword)
{
    HUMAN_MANAGER* manager = add_manager(0, 0);
    set_password_login(*manager, true);
    ASSERT_TRUE(manager->set_password("secret"));
    EXPECT_FALSE(manager->check_password("other"));
    // Switching on a second time must not disturb the stored password: the entry tried next is
    // refused here and accepted once the switch is off.
    set_password_login(*manager, true);
    EXPECT_FALSE(manager->check_password(""));
    set_password_login(*manager, false);
    EXPECT_EQ(manager->use_password, 0);
    EXPECT_TRUE(manager->password.is_empty());
    EXPECT_TRUE(manager->check_password(""));
}

// The sole commissioner of an online league keeps his rights; a second one,
// or any outside online mode, may drop them, and then the club he runs
// becomes his again (the box also moves his organisation; without a club
// the box makes him a free agent, the password route leaves him as he was).
TEST_F(ManagerActions, CommissionerRightsAreDroppedOnlyWhereAnotherKeepsTheLeague)
{
    TEAM* parent = add_team();
    TEAM* farm = add_team();
    farm->parent_team_id = parent->team_id;
    TEAM* gone = add_team();
    gone->deleted = 1;
    // The first four fields set the scene, the route picks what follows from the change, and the
    // rest is the manager's expected state.
    struct CASE {
        const char* why;
        bool online;
        bool second_commissioner;
        TEAM* runs;  // the club whose human manager he is
        COMMISSIONER_MODE_ROUTE route;
        COMMISSIONER_MODE_RESULT result;
        int32_t team_after;
        int32_t organization_after;
        bool free_agent_after;
    };
    // 77 is an id no club of this test is meant to have, so finding it afterwards means the field
    // was left alone. By the box, running the farm gives him the farm as club but its parent as
    // organisation; by password the organisation stays 77. The deleted club is passed over, which
    // by the box leaves him 0, 0 and a free agent.
    const CASE cases[] = {
        {"the only one online", true, false, parent, COMMISSIONER_BY_BOX, COMMISSIONER_MODE_SOLE_ONLINE, 77, 77, false},
        {"the only one by password", true, false, parent, COMMISSIONER_BY_PASSWORD, COMMISSIONER_MODE_SOLE_ONLINE, 77,
         77, false},
        {"a second one online", true, true, farm, COMMISSIONER_BY_BOX, COMMISSIONER_MODE_SET, farm->team_id,
         parent->team_id, false},
        {"offline", false, false, parent, COMMISSIONER_BY_BOX, COMMISSIONER_MODE_SET, parent->team_id,
         parent->team_id, false},
        {"offline by password keeps the organisation", false, false, farm, COMMISSIONER_BY_PASSWORD,
         COMMISSIONER_MODE_SET, farm->team_id, 77, false},
        {"a deleted club is no club", false, false, gone, COMMISSIONER_BY_BOX, COMMISSIONER_MODE_SET, 0, 0, true},
        {"no club by password", false, false, nullptr, COMMISSIONER_BY_PASSWORD, COMMISSIONER_MODE_SET, 77, 77,
         false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // A club still bound to an earlier row's manager is released, so that at most this row's
        // club has a human.
        for (TEAM* team : {parent, farm, gone}) {
            team->human_team = 0;
            team->human_id = 0;
        }
        HUMAN_MANAGER* manager = add_manager(77, 1);
        manager->organization_id = 77;
        manager->set_commissioner_mode(true);
        // Written again after the rights are given, so that every row starts from 77 whatever that
        // call does to these fields.
        manager->team_id = 77;
        manager->organization_id = 77;
        HUMAN_MANAGER* other = add_manager(0, 0);
        other->set_commissioner_mode(c.second_commissioner);
        if (c.runs) {
            // Only the club's side is bound while his own team_id stays 77. A changed team_id
            // therefore shows that the club was found through its human_id.
            c.runs->human_team = 1;
            c.runs->human_id = manager->id;
        }
        database->world->settings.online_league_mode = c.online ? 1 : 0;
        EXPECT_EQ(change_commissioner_mode(*database, *manager, false, c.route), c.result);
        const bool refused = c.result != COMMISSIONER_MODE_SET;
        // Refused means he still holds the rights, accepted means he has lost them, so one flag
        // gives the expected value for both.
        EXPECT_EQ(manager->has_commissioner_rights(), refused);
        EXPECT_EQ(manager->team_id, c.team_after);
        EXPECT_EQ(manager->organization_id, c.organization_after);
        EXPECT_EQ(manager->free_agent != 0, c.free_agent_after);
        other->retired = 1;  // out of the next case's count
        // A refused manager still holds his rights. If he were not retired, the first row's
        // manager would count as a second commissioner in the second row, and that request would
        // be granted.
        manager->retired = 1;
        database->world->settings.online_league_mode = 0;
    }
    // A retired commissioner is not counted: the one left is the sole one.
    HUMAN_MANAGER* last = add_manager(0, 0);
    last->set_commissioner_mode(true);
    // Every manager from the table is retired by now, including those who kept their rights, so
    // the count must be this one alone.
    EXPECT_EQ(count_commissioners(*database), 1);
    database->world->settings.online_league_mode = 1;
    EXPECT_EQ(change_commissioner_mode(*database, *last, false, COMMISSIONER_BY_BOX), COMMISSIONER_MODE_SOLE_ONLINE);
    // Giving the rights is never refused.
    HUMAN_MANAGER* newcomer = add_manager(0, 0);
    EXPECT_EQ(change_commissioner_mode(*database, *newcomer, true, COMMISSIONER_BY_BOX), COMMISSIONER_MODE_SET);
    EXPECT_TRUE(newcomer->has_commissioner_rights());
    database->world->settings.online_league_mode = 0;
}
namespace {

// The managers dialog's changes: a retired manager takes none of the three
// flags, acting as general manager only hands the four lineup settings to
// the computer, and deleting or retiring frees his club but never touches
// the manager the user plays.
TEST_F(ManagerActions, ARetiredManagerTakesNoneOfTheDialogsFlags)
{
    using SETTER = bool (*)(HUMAN_MANAGER&, bool);
    // The three setters share one signature, so one loop can put the same rule to each of them.
    const struct {
        SETTER set;
        const char* name;
    } setters[] = {
        {&set_manager_gm_only, "gm only"},
        {&set_manager_cannot_be_fired, "cannot be fired"},
        {&set_manager_commissioner, "commissioner"},
    };
    for (const auto& setter : setters) {
        SCOPED_TRACE(setter.name);
        // A new manager for each setter, so a flag switched on at the end of one pass cannot show
        // up in the next. In spite of the variable's name he is retired at once.
        HUMAN_MANAGER* active = add_manager(0, 0);
        active->retired = 1;
        EXPECT_FALSE(setter.set(*active, true));
        // All three flags are checked whichever setter ran, so a refused call that touched another
        // flag would show too.
        EXPECT_EQ(active->gm_only, 0);
        EXPECT_EQ(active->cannot_be_fired, 0);
        EXPECT_FALSE(active->is_commissioner());
        EXPECT_TRUE(setter.set(*active, false)) << "switching off is always allowed";
        active->retired = 0;
        // The same call succeeds once he is no longer retired, which shows that the retirement was
        // what caused the refusal.
        EXPECT_TRUE(setter.set(*active, true));
    }
    HUMAN_MANAGER* gm = add_manager(0, 0);
    ASSERT_TRUE(set_manager_gm_only(*gm, true));
    // Kinds 1 and 5, each in the everyday and the vacation array, make up the four settings handed
    // over.
    for (const int32_t kind : {1, 5}) {
        EXPECT_EQ(gm->computer_control[kind], 1) << kind;
        EXPECT_EQ(gm->vacation_computer_control[kind], 1) << kind;
    }
    EXPECT_EQ(gm->computer_control[0], 0) << "roster moves stay his";
    ASSERT_TRUE(set_manager_gm_only(*gm, false));
    // One sum covers the four settings: it is 0 when all are off, and a single one left on would
    // make it 1.
    EXPECT_EQ(gm->computer_control[1] + gm->computer_control[5] + gm->vacation_computer_control[1] +
                  gm->vacation_computer_control[5],
              0);
}

// Follows one manager through retiring, un-retiring and deletion. A second manager is the one the
// user plays, because both operations refuse that one.
TEST_F(ManagerActions, RetiringACommissionerFreesHisClubAndTakesHisRightsForGood)
{
    add_league(1);
    TEAM* team = add_team();
    HUMAN_MANAGER* playing = add_manager(0, 0);
    database->active_human_manager = playing;
    HUMAN_MANAGER* chief = add_manager(0, 0);
    // The bond is written by hand on both sides, so that the checks after retiring can see each
    // side released.
    chief->team_id = team->team_id;
    team->human_team = 1;
    team->human_id = chief->id;
    ASSERT_TRUE(set_manager_commissioner(*chief, true));
    ASSERT_TRUE(set_manager_gm_only(*chief, true));
    // The rights and both flags are asserted to be on before he retires; otherwise finding them
    // off later would prove nothing.
    ASSERT_TRUE(set_manager_cannot_be_fired(*chief, true));

    ASSERT_TRUE(toggle_manager_retirement(*database, *chief));
    EXPECT_TRUE(chief->retired);
    EXPECT_FALSE(chief->is_commissioner());
    EXPECT_EQ(chief->gm_only, 0);
    EXPECT_EQ(chief->cannot_be_fired, 0);
    EXPECT_EQ(chief->team_id, 0);
    EXPECT_EQ(team->human_id, 0);
    EXPECT_EQ(team->human_team, 0);

    // The same call now takes him out of retirement. The club stays lost as well: team_id remains
    // 0.
    ASSERT_TRUE(toggle_manager_retirement(*database, *chief));
    EXPECT_FALSE(chief->retired);
    EXPECT_FALSE(chief->is_commissioner()) << "un-retiring gives nothing back";
    EXPECT_EQ(chief->gm_only, 0);
    EXPECT_EQ(chief->team_id, 0);

    ASSERT_TRUE(delete_human_manager(*database, *chief));
    // Deletion marks him, and the object can still be read afterwards.
    EXPECT_TRUE(chief->deleted);
    // The manager the user plays stays as he is.
    EXPECT_FALSE(delete_human_manager(*database, *playing));
    EXPECT_FALSE(toggle_manager_retirement(*database, *playing));
    EXPECT_FALSE(playing->deleted);
    EXPECT_FALSE(playing->retired);
}

// A commissioner hands a manager a club: he leaves his own first (its post
// open for the computer), the club is his and the current club follows him;
// a retired manager, a club another runs and an unknown club change nothing.
TEST_F(ManagerActions, AnAssignedClubIsHisAfterHeLeftHisOwn)
{
    add_league(2);
    TEAM* old = add_team();
    TEAM* target = add_team(2);
    TEAM* taken = add_team(2);
    HUMAN_MANAGER* manager = add_manager(0, 0);
    HUMAN_MANAGER* other = add_manager(0, 0);
    taken->set_human_manager(other);
    old->set_human_manager(manager);
    database->active_human_manager = manager;
    const int32_t saved_team = current_team_id;
    const int32_t saved_league = current_league_id;

    struct REFUSED {
        const char* why;
        int32_t team_id;
        MANAGER_TEAM_RESULT result;
    };
    // One club is real but run by the other manager, the other does not exist. Both must be
    // refused while he still has his own club, which the checks in the loop confirm from both
    // sides.
    const REFUSED refusals[] = {
        {"a club another manager runs", taken->team_id, MANAGER_TEAM_NOT_FREE},
        {"no such club", 9999, MANAGER_TEAM_NO_TEAM},
    };
    for (const REFUSED& c : refusals) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(assign_manager_to_team(*database, *manager, c.team_id), c.result);
        EXPECT_EQ(manager->team_id, old->team_id) << "nothing changed";
        EXPECT_EQ(old->human_id, manager->id);
    }

    // Cleared first, so that the 1 found afterwards comes from his leaving.
    old->staff_change_flags[1] = 0;
    ASSERT_EQ(assign_manager_to_team(*database, *manager, target->team_id), MANAGER_TEAM_ASSIGNED);
    EXPECT_EQ(old->human_team, 0);
    EXPECT_EQ(old->human_id, 0);
    EXPECT_EQ(old->staff_change_flags[1], 1) << "the general manager's post is open";
    EXPECT_EQ(manager->team_id, target->team_id);
    EXPECT_EQ(manager->league_id, 2);
    EXPECT_EQ(target->human_id, manager->id);
    EXPECT_EQ(current_team_id, target->team_id) << "the manager the user plays: the current club follows";
    EXPECT_EQ(current_league_id, 2);

    // Team 0 is a request of its own, to leave without a new club, and has its own result. It
    // hands the club back, so the club is free again for the last check.
    ASSERT_EQ(assign_manager_to_team(*database, *manager, 0), MANAGER_TEAM_LEFT);
    EXPECT_EQ(manager->team_id, 0);
    EXPECT_EQ(target->human_team, 0);

    // Set directly, since he is the manager the user plays and toggle_manager_retirement would
    // refuse him. The club is free at this point, so retirement is the reason left for the
    // refusal.
    manager->retired = 1;
    EXPECT_EQ(assign_manager_to_team(*database, *manager, target->team_id), MANAGER_TEAM_RETIRED);
    EXPECT_EQ(manager->team_id, 0);
    EXPECT_EQ(target->human_team, 0);
    current_team_id = saved_team;
    current_league_id = saved_league;
}

}  // namespace

namespace {

// What the managers dialog's form types for a manager is checked before it
// is his: a nation of the world, a birth date not after today (his age
// follows it), a mail address without blanks or line breaks.
TEST_F(ManagerActions, TheFormsPersonalDetailsAreCheckedBeforeTheyAreHis)
{
    auto* nation = new NATION();
    nation->id = 206;
    ASSERT_TRUE(database->world->add_nation(nation));
    // Month, year, day: the world's date is 10 April 2015, and the ages and refusals in the table
    // are worked out from it.
    database->world->current_date.set_date(4, 2015, 10);
    HUMAN_MANAGER* manager = add_manager(0, 0);

    EXPECT_TRUE(set_manager_nation(*database, *manager, 206));
    EXPECT_FALSE(set_manager_nation(*database, *manager, 999)) << "no such nation";
    EXPECT_EQ(manager->nation_id, 206);

    const struct {
        int month, year, day;
        bool taken;
        // Compared only in the rows where the date is taken; a refused row expects the -1 set
        // before the call.
        int16_t age;
    } births[] = {
        {3, 1977, 15, true, 38},
        {4, 1977, 11, true, 37},  // his birthday is tomorrow
        {4, 2015, 10, true, 0},
        {4, 2015, 11, false, 0},  // not born yet
        {0, 0, 0, false, 0},      // no date
    };
    for (const auto& b : births) {
        // Gives a failing row a readable number: 15 March 1977 becomes 19770315.
        SCOPED_TRACE(b.year * 10000 + b.month * 100 + b.day);
        CALENDAR_DATE born;
        if (b.year)
            born.set_date(b.month, b.year, b.day);
        // A value no birth date can produce, so that an age of 0 just computed differs from an age
        // left untouched.
        manager->age = -1;
        EXPECT_EQ(set_manager_birth_date(*database, *manager, born), b.taken);
        if (b.taken)
            EXPECT_EQ(manager->age, b.age);
        else
            EXPECT_EQ(manager->age, -1) << "nothing changed";
    }

    // An empty address is accepted and stored, so it can be used to clear the old one. The last
    // two rows sit on either side of the limit of 100 characters.
    const struct {
        std::string address;
        bool taken;
    } mails[] = {
        {"jim@example.com", true},
        {"", true},
        {"jim@example.com\r\nBcc: x@example.com", false},
        {"jim smith@example.com", false},
        {std::string(100, 'a'), true},
        {std::string(101, 'a'), false},
    };
    for (const auto& m : mails) {
        SCOPED_TRACE(m.address);
        // Put back before each row, so a refused address is compared with a known value and not
        // with what the previous row stored.
        manager->email_address.set("kept@example.com");
        EXPECT_EQ(set_manager_email(*manager, m.address.c_str()), m.taken);
        EXPECT_STREQ(manager->email_address.c_str(), m.taken ? m.address.c_str() : "kept@example.com");
    }

    const struct {
        int32_t user_id;
        const char* user_name;
        bool taken;
    } accounts[] = {
        {31, "casey", true},
        {0, "casey", false},   // no account on the service
        {-4, "casey", false},
        {31, nullptr, false},
    };
    for (const auto& a : accounts) {
        SCOPED_TRACE(a.user_id);
        // Both fields get known values before each row: a refusal must leave the pair as it was,
        // neither the id nor the name alone being replaced.
        manager->online_user_id = 7;
        manager->online_user_name.set("kept");
        EXPECT_EQ(set_manager_online_account(*manager, a.user_id, a.user_name), a.taken);
        EXPECT_EQ(manager->online_user_id, a.taken ? a.user_id : 7);
        // The row's name is used only when the account is taken, so the row with the null name
        // compares against "kept".
        EXPECT_STREQ(manager->online_user_name.c_str(), a.taken ? a.user_name : "kept");
    }
}

}  // namespace
