/*
 * Checks a manager's reminders, shortlists, recent visits and notes about players. The reminder
 * tests play out days: process_manager_reminders may raise one notice in the global status_notice,
 * the test reads it, and clearing it stands for the user's dismissal. Because that notice is
 * shared by the whole program, the fixture empties it before and after a test. The other tests
 * work on the manager's lists directly and check order, repeats and unknown ids.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/status_notice.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team_test_world.h"

namespace {

class ManagerNotes : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        status_notice = STATUS_NOTICE{};
        manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
    }
    void TearDown() override
    {
        status_notice = STATUS_NOTICE{};
        TeamTestWorld::TearDown();
    }

    // The defaults make an active one-time note; its interval of 7 has no effect until repeat is
    // set. The returned pointer lets a test watch the countdown after the note has joined the
    // list.
    MANAGER_NOTE* note(const char* text, int32_t countdown, uint8_t repeat = 0, int32_t interval = 7,
                       uint8_t active = 1)
    {
        auto* added = new MANAGER_NOTE;
        added->text.set(text);
        added->countdown = countdown;
        added->repeat = repeat;
        added->interval = interval;
        added->active = active;
        manager->notes.add(added);
        return added;
    }

    // Runs the days; each day the user reads the notice that came up. The
    // texts of the days that brought one, as "day: text".
    std::vector<std::string> run_days(int32_t days)
    {
        std::vector<std::string> shown;
        // Days count from 1, so a note with countdown 7 shows up as "7: ..." in the result.
        for (int32_t day = 1; day <= days; ++day) {
            process_manager_reminders(manager);
            if (status_notice.mode != 0)
                shown.push_back(std::to_string(day) + ": " + status_notice.text.c_str());
            // Without this the first notice would stay up and hold back each later reminder at
            // countdown 1.
            status_notice = STATUS_NOTICE{};
        }
        return shown;
    }

    HUMAN_MANAGER* manager = nullptr;
};

using TEXTS = std::vector<std::string>;

}  // namespace

TEST_F(ManagerNotes, RemindersFireWhenTheirCountdownRunsOut)
{
    // The last column tells apart the ways to end: a one-time note rests at 0, a repeating one
    // that has just fired is back at its full interval, and notes that are skipped keep the number
    // they started with.
    struct CASE {
        const char* what;
        int32_t countdown;
        uint8_t repeat, active;
        int32_t interval;
        int32_t days;
        TEXTS shown;
        int32_t countdown_after;
    } cases[] = {
        {"countdown 1: the next day", 1, 0, 1, 7, 3, {"1: Reminder: Call"}, 0},
        {"countdown 0: never", 0, 1, 1, 7, 10, {}, 0},
        {"negative: never", -2, 1, 1, 7, 10, {}, -2},
        {"not active", 2, 1, 0, 7, 10, {}, 2},
        {"every seventh day", 7, 1, 1, 7, 21, {"7: Reminder: Call", "14: Reminder: Call", "21: Reminder: Call"}, 7},
        {"repeating from a shorter start", 2, 1, 1, 3, 8, {"2: Reminder: Call", "5: Reminder: Call", "8: Reminder: Call"}, 3},
        {"repeating with interval 0 stops at 0", 1, 1, 1, 0, 5, {"1: Reminder: Call"}, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaves the case's own note as the sole one, so no reminder of an earlier case can appear
        // in the list of texts.
        manager->clear_notes();
        MANAGER_NOTE* n = note("Call", c.countdown, c.repeat, c.interval, c.active);
        EXPECT_EQ(run_days(c.days), c.shown);
        EXPECT_EQ(n->countdown, c.countdown_after);
        EXPECT_EQ(n->active, c.active);  // a one-time note stays active at 0
    }
}

TEST_F(ManagerNotes, ASecondReminderDueWhileANoticeWaitsComesTheNextDay)
{
    // Each comes a day after the one before it; the weekly one, held on
    // day 3 behind the second, then runs its interval from day 4.
    note("First", 2);
    // Day 2: First fires, Second is held at 1, and Weekly still drops from 2 to 1, since a waiting
    // notice stops just the notes at 1. Day 3: Second fires and Weekly is held. Ties go to the
    // note that stands earlier in the list.
    MANAGER_NOTE* second = note("Second", 2);
    MANAGER_NOTE* weekly = note("Weekly", 3, 1, 7);
    const TEXTS shown = run_days(12);
    EXPECT_EQ(shown, (TEXTS{"2: Reminder: First", "3: Reminder: Second", "4: Reminder: Weekly", "11: Reminder: Weekly"}));
    EXPECT_EQ(second->countdown, 0);
    // Weekly fires on day 11 and restarts at 7, so day 12 leaves 6.
    EXPECT_EQ(weekly->countdown, 6);

    // A notice of the game waiting before the day holds every due reminder.
    manager->clear_notes();
    MANAGER_NOTE* held = note("Held", 1);
    // A mode other than 0 is what marks a notice as waiting; the text alone would not hold the
    // reminder.
    status_notice.mode = 1;
    status_notice.text.set("The trade deadline");
    process_manager_reminders(manager);
    EXPECT_STREQ(status_notice.text.c_str(), "The trade deadline");
    EXPECT_EQ(held->countdown, 1);
    status_notice = STATUS_NOTICE{};
    process_manager_reminders(manager);
    EXPECT_STREQ(status_notice.text.c_str(), "Reminder: Held");
    // A null manager is allowed and does nothing.
    process_manager_reminders(nullptr);
}

TEST_F(ManagerNotes, ShortlistsHoldEachPersonOnceInTheOrderAdded)
{
    PLAYER* first = add_player();
    PLAYER* second = add_player();
    manager->add_scouted_player(first->id);
    manager->add_scouted_player(second->id);
    manager->add_scouted_player(first->id);
    manager->add_scouted_player(999);  // names no player
    ASSERT_EQ(manager->player_shortlist.count, 2);
    int32_t position = -1;
    EXPECT_TRUE(manager->find_shortlisted_player(second->id, &position));
    EXPECT_EQ(position, 1);
    // The position still holds 1 from the search before, so the -1 proves that a failed search
    // overwrites it.
    EXPECT_FALSE(manager->find_shortlisted_player(999, &position));
    EXPECT_EQ(position, -1);
    manager->remove_scouted_player(999);
    EXPECT_EQ(manager->player_shortlist.count, 2);
    manager->remove_scouted_player(first->id);
    ASSERT_EQ(manager->player_shortlist.count, 1);
    EXPECT_EQ(manager->player_shortlist.get(0), second);
    EXPECT_TRUE(manager->find_shortlisted_player(second->id, &position));
    // The list closes up after a removal: second moves from 1 to 0, so a position found earlier is
    // stale by then.
    EXPECT_EQ(position, 0);

    auto* coach = new COACH;
    database->set_coach(coach);
    auto* scout = new COACH;
    database->set_coach(scout);
    // The scout goes in first although the coach was registered first, which shows that the
    // shortlist follows the order of adding.
    manager->add_shortlisted_coach(scout->id);
    manager->add_shortlisted_coach(coach->id);
    manager->add_shortlisted_coach(scout->id);
    manager->add_shortlisted_coach(0);
    ASSERT_EQ(manager->coach_shortlist.count, 2);
    EXPECT_TRUE(manager->find_shortlisted_coach(coach->id, &position));
    EXPECT_EQ(position, 1);
    EXPECT_TRUE(manager->is_staff_shortlisted(coach));
    manager->remove_shortlisted_coach(scout->id);
    // Removing someone already gone must leave the other entry alone.
    manager->remove_shortlisted_coach(scout->id);
    ASSERT_EQ(manager->coach_shortlist.count, 1);
    EXPECT_EQ(manager->coach_shortlist.get(0), coach);
}

TEST_F(ManagerNotes, RecentlyVisitedKeepsTheLastTenNewestLast)
{
    // A revisit takes the old place out before the player is added at the end. That is why ten
    // players and a revisit of the oldest still make ten, with nobody dropped.
    struct CASE {
        const char* what;
        std::vector<int32_t> visits;
        std::vector<int32_t> kept;
    } cases[] = {
        {"eleven players: the first goes", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"a revisit moves to the newest place", {1, 2, 3, 2}, {1, 3, 2}},
        {"ten and a revisit of the oldest", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 1}},
        {"the same player again and again", {4, 4, 4}, {4}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        manager->clear_recently_visited();
        for (int32_t id : c.visits)
            manager->add_recently_visited_player(id);
        std::vector<int32_t> kept;
        for (int32_t i = 0; i < manager->recently_visited.count; ++i)
            kept.push_back(manager->get_recently_visited(i));
        EXPECT_EQ(kept, c.kept);
    }
    // A stored list longer than ten, with repeats, shrinks at the next visit.
    manager->clear_recently_visited();
    // Fills the list past its limit with twelve ids. The visit of 12 makes thirteen, and the three
    // oldest, 1, 2 and 1, are dropped from the front, leaving 3 to 12.
    for (int32_t id : {1, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11})
        manager->add_recently_visited(id);
    manager->add_recently_visited_player(12);
    EXPECT_EQ(manager->recently_visited.count, 10);
    EXPECT_EQ(manager->get_recently_visited(0), 3);
    EXPECT_EQ(manager->get_recently_visited(9), 12);
}

// The player pages ask whether a note concerns the shown player: the first
// note naming him, none for a player no note names or an id of nobody.
TEST_F(ManagerNotes, TheNoteAboutAPlayerIsTheFirstThatNamesHim)
{
    // The countdown of 0 keeps these notes from ever firing, yet they are found: the lookup
    // compares values[0] and ignores the countdown.
    MANAGER_NOTE* other = note("Call his agent", 0);
    other->values[0] = 4;
    MANAGER_NOTE* first = note("Watch his knee", 0);
    first->values[0] = 9;
    MANAGER_NOTE* second = note("Offer an extension", 0);
    second->values[0] = 9;
    EXPECT_EQ(find_note_about_player(*manager, 9), first);
    EXPECT_EQ(find_note_about_player(*manager, 4), other);
    EXPECT_EQ(find_note_about_player(*manager, 5), nullptr);
    // A note that names nobody (0) is no note about "player 0".
    note("Buy a glove", 0);
    // The glove note would match a plain comparison with 0, so ids of 0 or less are turned away
    // before the search.
    EXPECT_EQ(find_note_about_player(*manager, 0), nullptr);
}
