// A human manager set up from the set-up dialog's choices: made and added,
// given a team only one human may run, and a password only while new;
// every refusal leaves the manager (and the game) as they were.

#include "model/staff/new_human_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "model/staff/human_manager.h"
#include "model/team/team_test_world.h"

namespace {

class NewHumanManager : public TeamTestWorld {
protected:
    // Goes through create_human_manager itself, so each manager made here is new, has an id and
    // belongs to the database. The EXPECT does not stop a test, so a failed creation reaches the
    // caller as null.
    HUMAN_MANAGER* make(const char* first = "Ansel", const char* last = "Marrow")
    {
        NEW_MANAGER_CHOICES choices;
        choices.first_name = first;
        choices.last_name = last;
        choices.date_of_birth.set_date(3, 1977, 15);
        choices.nation_id = 206;
        HUMAN_MANAGER* made = nullptr;
        EXPECT_EQ(create_human_manager(database, choices, &made), NEW_MANAGER_DONE);
        return made;
    }
};

TEST_F(NewHumanManager, IsMadeFromTheChoicesNewAndInTheGame)
{
    HUMAN_MANAGER* made = make();
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->get_full_name(false).c_str(), "Ansel Marrow");
    EXPECT_EQ(made->nation_id, 206);
    EXPECT_EQ(made->date_of_birth.year, 1977);
    EXPECT_EQ(made->new_manager, 1);
    EXPECT_EQ(database->human_managers.count, 1);
    // The lookup gives back the same address, so the database keeps this very object and not a
    // copy of it.
    EXPECT_EQ(database->get_human_manager(made->id), made);
}

TEST_F(NewHumanManager, AManagerWithoutANameIsNotMade)
{
    const std::pair<const char*, const char*> names[] = {{"", "Marrow"}, {"Ansel", ""}, {nullptr, "Marrow"}};
    for (const auto& [first, last] : names) {
        NEW_MANAGER_CHOICES choices;
        choices.first_name = first;
        choices.last_name = last;
        // A non-null dummy address that is never dereferenced. Starting from null, the check below
        // could not tell whether the refusal wrote null or left the pointer alone.
        HUMAN_MANAGER* made = reinterpret_cast<HUMAN_MANAGER*>(this);
        EXPECT_EQ(create_human_manager(database, choices, &made), NEW_MANAGER_NAME_MISSING);
        EXPECT_EQ(made, nullptr);
    }
    EXPECT_EQ(database->human_managers.count, 0);
    NEW_MANAGER_CHOICES named;
    named.first_name = named.last_name = "A";
    // Both names are filled so that the name check passes and the missing database is what
    // refuses. The null last argument shows that the out pointer may be left out.
    EXPECT_EQ(create_human_manager(nullptr, named, nullptr), NEW_MANAGER_NOT_MADE);
}

TEST_F(NewHumanManager, ATeamIsRunByOneHumanOnly)
{
    TEAM* free_team = add_team();
    TEAM* human_run = add_team();
    TEAM* chosen_by_other = add_team();
    TEAM* all_stars = add_team();
    TEAM* deleted = add_team();
    all_stars->allstar_team = 1;
    deleted->deleted = 1;
    HUMAN_MANAGER* manager = make();
    HUMAN_MANAGER* other = make("Dana", "Whitley");
    // The two ways a team can be taken are set up apart: human_run is blocked by its own flag and
    // id, chosen_by_other only by the team_id of the other manager.
    human_run->human_team = 1;
    human_run->human_id = other->id;
    other->team_id = chosen_by_other->team_id;
    // He starts with a valid team, so that finding it unchanged after each refusal shows that
    // nothing was written.
    manager->team_id = free_team->team_id;

    struct CASE {
        const char* why;
        const TEAM* team;
        NEW_MANAGER_RESULT expected;
    };
    const CASE cases[] = {
        {"run by another human", human_run, NEW_MANAGER_TEAM_TAKEN},
        {"another manager's choice", chosen_by_other, NEW_MANAGER_TEAM_TAKEN},
        {"an all-star team", all_stars, NEW_MANAGER_TEAM_TAKEN},
        {"a deleted team", deleted, NEW_MANAGER_TEAM_TAKEN},
    };
    for (const CASE& c : cases) {
        // The rule is asked directly and then through choose_manager_team, so a setter that
        // skipped the check would fail here as well.
        EXPECT_FALSE(team_is_free_for_manager(database, c.team, manager)) << c.why;
        EXPECT_EQ(choose_manager_team(database, *manager, c.team->team_id), c.expected) << c.why;
        EXPECT_EQ(manager->team_id, free_team->team_id) << c.why;
    }
    // The team he runs is free for him, and for nobody else.
    human_run->human_id = manager->id;
    // The human flag is still set, but human_id now names him, so the team no longer counts as
    // taken.
    EXPECT_EQ(choose_manager_team(database, *manager, human_run->team_id), NEW_MANAGER_DONE);
    EXPECT_EQ(manager->team_id, human_run->team_id);
    // The team goes back to the other human while the manager's team_id still points at it. That
    // leaves free_team chosen by nobody, so it is free for him and the other manager can then move
    // to it.
    human_run->human_id = other->id;
    EXPECT_TRUE(team_is_free_for_manager(database, free_team, manager));
    EXPECT_EQ(choose_manager_team(database, *other, free_team->team_id), NEW_MANAGER_DONE);

    // An id naming no team leaves him unemployed.
    EXPECT_EQ(choose_manager_team(database, *manager, 999), NEW_MANAGER_DONE);
    EXPECT_EQ(manager->team_id, 0);

    // A retired manager takes no team.
    manager->retired = true;
    // By now free_team is the other manager's choice, yet the answer is RETIRED and not
    // TEAM_TAKEN, because the retired check comes before the team is looked up.
    EXPECT_EQ(choose_manager_team(database, *manager, free_team->team_id), NEW_MANAGER_RETIRED);
    EXPECT_EQ(manager->team_id, 0);
}

TEST_F(NewHumanManager, OnlyANewManagerTypesHisPassword)
{
    HUMAN_MANAGER* manager = make();
    EXPECT_EQ(set_new_manager_uses_password(*manager, true), NEW_MANAGER_DONE);
    EXPECT_EQ(type_new_manager_password(*manager, false, "s3cret"), NEW_MANAGER_DONE);
    // The two texts differ by one character and both calls succeed: typing stores each text as it
    // is and does not compare them.
    EXPECT_EQ(type_new_manager_password(*manager, true, "s3cret!"), NEW_MANAGER_DONE);
    EXPECT_EQ(manager->use_password, 1);
    EXPECT_STREQ(manager->password.c_str(), "s3cret");
    EXPECT_STREQ(manager->password_confirmation.c_str(), "s3cret!");

    ASSERT_EQ(confirm_new_manager(*manager), NEW_MANAGER_DONE);
    EXPECT_EQ(manager->new_manager, 0);
    EXPECT_TRUE(manager->password.is_empty());
    EXPECT_TRUE(manager->password_confirmation.is_empty());

    // Confirmed, his password (a hash by now) is not typed here.
    manager->password.set("hash");
    // The refused calls pass values that would show if they were written: use_password is 1 and
    // false is passed, the password is "hash" and "other" is passed. The old values must still be
    // there afterwards.
    EXPECT_EQ(set_new_manager_uses_password(*manager, false), NEW_MANAGER_NOT_NEW);
    EXPECT_EQ(type_new_manager_password(*manager, false, "other"), NEW_MANAGER_NOT_NEW);
    EXPECT_EQ(type_new_manager_password(*manager, true, "other"), NEW_MANAGER_NOT_NEW);
    EXPECT_EQ(confirm_new_manager(*manager), NEW_MANAGER_NOT_NEW);
    EXPECT_EQ(manager->use_password, 1);
    EXPECT_STREQ(manager->password.c_str(), "hash");
    EXPECT_TRUE(manager->password_confirmation.is_empty());
}

}  // namespace

// Managers made in a running game's dialog join the game only through the
// dialog's OK, all of them or none; a refusal leaves the game and them as
// they were.
TEST_F(NewHumanManager, WaitingManagersJoinTogetherOnlyNamedAndWithFreeTeams)
{
    TEAM* free_team = add_team();
    TEAM* taken = add_team();
    HUMAN_MANAGER* other = make("Dana", "Whitley");
    other->team_id = taken->team_id;
    // Storing a manager's name adds to this list, so an unchanged count shows that the refusal
    // came before any name was set.
    const int32_t names_before = database->names.count;

    struct CASE {
        const char* why;
        const char* second_first;
        const char* second_last;
        const TEAM* second_team;
        NEW_MANAGER_RESULT expected;
    };
    const CASE refused[] = {
        {"no first name", "", "Marrow", nullptr, NEW_MANAGER_NAME_MISSING},
        {"no last name", "Ansel", nullptr, nullptr, NEW_MANAGER_NAME_MISSING},
        {"his team was taken while he waited", "Ansel", "Marrow", taken, NEW_MANAGER_TEAM_TAKEN},
        {"the one before him chose the same team", "Ansel", "Marrow", free_team, NEW_MANAGER_TEAM_TAKEN},
    };
    for (const CASE& c : refused) {
        // Locals are enough here, as a refused batch stays with the caller: the database must not
        // hold either address when the round ends.
        HUMAN_MANAGER first, second;
        first.team_id = free_team->team_id;
        second.team_id = c.second_team ? c.second_team->team_id : 0;
        // The first entry is valid in each case, so the refused place must be 1. Code that joined
        // managers while still checking would already have added the first one.
        const WAITING_MANAGER waiting[] = {{&first, "Cora", "Lind"}, {&second, c.second_first, c.second_last}};
        int32_t at = -1;
        EXPECT_EQ(add_waiting_human_managers(database, waiting, 2, &at), c.expected) << c.why;
        EXPECT_EQ(at, 1) << c.why;
        EXPECT_EQ(database->human_managers.count, 1) << c.why << ": the first did not join alone";
        EXPECT_EQ(database->names.count, names_before) << c.why << ": no name was stored";
        // He gets his id on joining, so 0 means that he was never added.
        EXPECT_EQ(first.id, 0) << c.why;
    }
    // A null list is accepted for a count of 0, so it is the missing database that refuses even an
    // empty batch.
    EXPECT_EQ(add_waiting_human_managers(nullptr, nullptr, 0), NEW_MANAGER_NOT_MADE);

    // These two are on the heap because an accepted batch hands them to the database, so the test
    // must not delete them.
    auto* joining = new HUMAN_MANAGER();
    joining->new_manager = 1;
    joining->team_id = free_team->team_id;
    auto* unemployed = new HUMAN_MANAGER();
    const WAITING_MANAGER waiting[] = {{joining, "Ansel", "Marrow"}, {unemployed, "Cora", "Lind"}};
    ASSERT_EQ(add_waiting_human_managers(database, waiting, 2), NEW_MANAGER_DONE);
    // The manager made at the start and the two who joined make 3.
    EXPECT_EQ(database->human_managers.count, 3);
    EXPECT_EQ(database->get_human_manager(joining->id), joining) << "the game owns him now";
    EXPECT_EQ(database->get_human_manager(unemployed->id), unemployed);
    EXPECT_STREQ(joining->get_full_name(false).c_str(), "Ansel Marrow");
    EXPECT_STREQ(unemployed->get_full_name(false).c_str(), "Cora Lind");
    EXPECT_EQ(joining->team_id, free_team->team_id);
    EXPECT_EQ(joining->new_manager, 1) << "his password is still the opener's to apply";
}
