/*
 * Checks how COACH stores, reads, remaps, prices and dumps itself. The record tests fill one coach
 * with telltale values, write him to a MEMORY_DEVICE and read the bytes back whole, cut, damaged
 * or in older layouts. Offsets into that record start from the size of its PERSON part, so these
 * tests must follow a change of the format. The database tests use a parent team with an affiliate
 * and expect money and rules to come from the top. Versions, the random script and
 * current_database are globals, so whatever changes them also puts them back.
 */
#include "model/staff/coach.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/exchange/id_change_map.h"
#include "model/exchange/sqldb_table.h"
#include "model/league/league.h"
#include "model/player/stat_records.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/message_boxes.h"

namespace {

using BYTES = std::vector<uint8_t>;

// Copies the bytes out because the device ends with this call. The result also serves as a
// measure: its size() tells the layout test how long a season is without a fixed number.
template <typename RECORD>
BYTES bytes_of(RECORD& record)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(record.put_to_data_device(&device));
    return BYTES(device.data(), device.data() + device.size());
}

// The qualified call runs the PERSON version even where COACH overrides it, so the bytes stop
// where the coach's own fields begin. Their number is the base for the offsets used in the tests.
BYTES person_part_of(COACH& coach)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(coach.PERSON::put_to_data_device(&device));
    return BYTES(device.data(), device.data() + device.size());
}

// Offsets in a record can be odd, and memcpy reads a long from them without needing alignment. The
// range is not checked, so the caller must keep at + 4 within the bytes.
int32_t long_at(const BYTES& bytes, size_t at)
{
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

// A stored task takes 14 bytes and its type starts 2 bytes in. The offsets in the layout tests
// depend on both numbers.
COACH_TASK* make_task(int32_t type, int32_t data, int32_t days_left)
{
    COACH_TASK* task = new COACH_TASK;
    task->task_flag = 1;
    task->type = type;
    task->data = data;
    task->days_left = days_left;
    return task;
}

// Each season starts with history id 44, so an id that a test adds later lands at index 1. The
// remap test counts on 44 having no entry in its map.
TEAM_HISTORY* make_history(int32_t team_id, int32_t year)
{
    TEAM_HISTORY* history = new TEAM_HISTORY;
    history->team_id = team_id;
    history->year = year;
    history->w = 90;
    history->batting_stats.pa = 10;  // a line read back with pa 0 derives it
    history->name.set("Harbor City");
    history->add_history_id(44);
    history->person_role = STAFF_JOB_MANAGER;
    return history;
}

// A coach with every stored field away from its default: two queued tasks,
// two seasons and one offer.
void populate(COACH& c)
{
    c.first_name_id = 11;
    c.last_name_id = 12;
    c.date_of_birth.set_date(5, 1968, 17);
    c.team_id = 3;
    c.league_id = 100;
    c.organization_id = 3;
    c.nation_id = 1;
    c.height = 185;
    c.weight = 200;
    c.contract_salary = 450000;
    c.contract_years = 3;
    c.contract_extension_salary = 500000;
    c.contract_extension_years = 2;
    // Each ability gets its own number, from 1 for handle_players to 19 for owner_value_2, so a
    // value read into the wrong member shows. Add a new ability at the end of the list, or the 19
    // expected in the round trip no longer holds.
    int16_t value = 1;
    for (int16_t* ability :
         {&c.handle_players, &c.handle_rookies, &c.handle_veterans, &c.heal_arms, &c.heal_back,
          &c.heal_legs, &c.heal_other, &c.heal_rest, &c.scout_amateur_preference, &c.scout_major,
          &c.scout_minor, &c.scout_amateur, &c.scout_international, &c.strategy_knowledge,
          &c.teach_fielding, &c.teach_hitting, &c.teach_pitching, &c.owner_value_1, &c.owner_value_2})
        *ability = value++;
    // The 28 tendencies run from -11 for bunt to 16 for favor_pitching_to_hitting; stealing is the
    // 23rd and gets -11 + 22 = 11. The range crosses zero so that a lost sign would show.
    int32_t tendency = -11;
    for (int32_t* t : {&c.bunt, &c.bunt_hit, &c.closer, &c.corners_in, &c.guard_lines, &c.hit_run,
                       &c.run_hit, &c.hold_runner, &c.hook_relief, &c.hook_start, &c.infield_in,
                       &c.intentional_walk, &c.lr_matchup, &c.outfield_in, &c.pinchhit_pitch,
                       &c.pinchhit_pos, &c.pinchrun, &c.pitch_around, &c.running, &c.shift_if,
                       &c.shift_of, &c.squeeze, &c.stealing, &c.favor_avg_to_obp,
                       &c.favor_defense_to_offense, &c.favor_speed_to_power,
                       &c.favor_veterans_to_prospects, &c.favor_pitching_to_hitting})
        *t = tendency++;
    c.num_hitters = 13;
    c.num_pitchers = 12;
    c.doctor_value = 80;
    c.hitting_coach_value = 90;
    c.manager_value = 150;
    c.pitching_coach_value = 70;
    c.scout_value = 60;
    c.current_task.busy = 1;
    c.current_task.task_flag = 1;
    c.current_task.type = COACH_TASK_SCOUT_LEAGUE;
    c.current_task.data = 100;
    c.current_task.days_left = 9;
    c.position = COACH_ROLE_MANAGER;
    c.experience = 14;
    c.occupation = STAFF_JOB_MANAGER;
    c.hidden_value_1 = 1234;
    c.hidden_value_2 = 5678;
    c.quick_left = 4;
    c.former_player_id = 812;
    c.task_list.add(make_task(COACH_TASK_SCOUT_PLAYER, 812, 3));
    c.task_list.add(make_task(COACH_TASK_SCOUT_NATION, 7, 30));
    c.standing_task.type = COACH_TASK_SCOUT_DRAFT_CLASS;
    c.standing_task.data = 100;
    c.repeat_task_list = 0;
    c.task_list_index = 1;
    c.team_histories.add(make_history(3, 2030));
    c.team_histories.add(make_history(5, 2031));
    COACH_CONTRACT* offer = new COACH_CONTRACT;
    offer->salary = 600000;
    offer->years = 2;
    offer->is_extension = 0;
    offer->offering_team_id = 9;
    offer->coach_id = 4;
    offer->considered = 1;
    offer->declined = -1;
    offer->times_considered = 3;
    offer->days_pending = 6;
    offer->offer_date.set_date(11, 2031, 2);
    offer->job = STAFF_JOB_MANAGER;
    offer->job_team_id = 10;
    c.offer_list.add(offer);
    // A new coach has both switches at 1, so 0 is the value that tells a switch read from the
    // record from one left at its default.
    c.send_opponent_reports = 0;
    c.opponent_report_mail = 0;
    c.coach_text.set("Former catcher");
    // 1000 to 1009 form a block that is easy to recognise: the test of older versions takes a
    // value in this range as read from a record instead of drawn.
    for (int i = 0; i < COACH_RANDOM_VALUES; ++i)
        c.coach_random_values[i] = 1000 + i;
}

// Holds a populated coach, his bytes in the current format and the size of his PERSON part. Tests
// patch or cut copies of the bytes and leave current itself alone, because it is the reference for
// comparisons.
class CoachRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The versions are set before anything is serialised, so that current and person_size
        // describe one known layout whatever ran before.
        person_record_version = PERSON_RECORD_VERSION;
        fielding_stats_record_version = FIELDING_STATS_RECORD_VERSION;
        teams_file_version = 33;
        coaches_file_version = COACHES_FILE_VERSION;
        populate(original);
        current = bytes_of(original);
        person_size = person_part_of(original).size();
    }
    void TearDown() override
    {
        person_record_version = saved[0];
        fielding_stats_record_version = saved[1];
        teams_file_version = saved[2];
        coaches_file_version = saved[3];
        // Ends the script a test may have installed, so that the next test does not draw from it.
        set_random_script(nullptr, 0);
    }

    // From the end of a version-5 record: the ten random values, the text
    // (length and bytes), the two switches.
    size_t random_values_bytes() const { return 40; }
    // The text is stored as a four-byte length and 14 characters without a terminator, 18 bytes in
    // all.
    size_t text_bytes() const { return 4 + std::strlen("Former catcher"); }

    // This initialiser runs when the fixture is constructed, before SetUp overwrites the globals,
    // and so catches their former values. TearDown restores them by index, which ties the order
    // here to the order there.
    int32_t saved[4] = {person_record_version, fielding_stats_record_version, teams_file_version,
                        coaches_file_version};
    COACH original;
    BYTES current;
    size_t person_size = 0;
};

TEST_F(CoachRecord, PopulatedRoundTripIsByteIdentical)
{
    MEMORY_DEVICE device(current.data(), int32_t(current.size()));
    COACH copy;
    ASSERT_TRUE(copy.get_from_data_device(&device));
    EXPECT_EQ(device.remaining(), 0);
    // Equal bytes would not reveal a field that both writing and reading leave out. The checks by
    // name that follow cover this for a sample of fields.
    EXPECT_EQ(bytes_of(copy), current);

    EXPECT_EQ(copy.contract_years, 3);
    EXPECT_EQ(copy.owner_value_2, 19);
    EXPECT_EQ(copy.stealing, 11);
    EXPECT_EQ(copy.favor_pitching_to_hitting, 16);
    EXPECT_EQ(copy.task_list.count, 2);
    EXPECT_EQ(copy.get_task(1)->days_left, 30);
    EXPECT_EQ(copy.team_histories.count, 2);
    EXPECT_EQ(copy.get_team_history(1)->year, 2031);
    ASSERT_EQ(copy.offer_list.count, 1);
    EXPECT_EQ(copy.get_offer(0)->declined, -1);
    EXPECT_EQ(copy.get_offer(0)->job_team_id, 10);
    EXPECT_STREQ(copy.coach_text.c_str(), "Former catcher");
    EXPECT_EQ(copy.coach_random_values[9], 1009);
    EXPECT_EQ(copy.person_type, PERSON_TYPE_COACH);
}

TEST_F(CoachRecord, ListsAreWrittenInOrderWithTheirCounts)
{
    // Person part, then 198 bytes of contract, abilities, tendencies,
    // values, the current task and the scalar block.
    size_t at = person_size + 198;
    // From here each step adds the size of what was just checked: 4 bytes of count, then 14 for
    // each task. The second task's type is therefore at 4 + 14 + 2 = 20 bytes after the start of
    // the count.
    EXPECT_EQ(long_at(current, at), 2);
    EXPECT_EQ(long_at(current, at + 4 + 2), COACH_TASK_SCOUT_PLAYER);
    EXPECT_EQ(long_at(current, at + 4 + 14 + 2), COACH_TASK_SCOUT_NATION);
    at += 4 + 2 * 14;
    EXPECT_EQ(long_at(current, at + 2), COACH_TASK_SCOUT_DRAFT_CLASS);  // the standing task
    // Three bytes of scalars separate the standing task's 14 bytes from the number of seasons.
    at += 14 + 1 + 2;
    EXPECT_EQ(long_at(current, at), 2);
    // The seasons are measured by writing them on their own, which keeps this test independent of
    // the TEAM_HISTORY layout.
    at += 4 + bytes_of(*original.get_team_history(0)).size() + bytes_of(*original.get_team_history(1)).size();
    EXPECT_EQ(long_at(current, at), 1);
    EXPECT_EQ(long_at(current, at + 4), 600000);
    // The count and the one offer of 36 bytes end here, and the reserved block begins; it has to
    // be written as zeros.
    at += 4 + 36;
    for (size_t i = at; i < at + COACH_RESERVED_BYTES; ++i)
        EXPECT_EQ(current[i], 0) << i;
    // The total closes the gap that the single offsets leave: an item added at the end without
    // being counted here would make the record longer than expected.
    EXPECT_EQ(current.size(), at + COACH_RESERVED_BYTES + 2 + text_bytes() + random_values_bytes());
}

TEST_F(CoachRecord, ReservedBytesAreIgnoredOnReading)
{
    BYTES dirty = current;
    // The reserved block is found from the back. Behind it lie 2 bytes of switches, 18 of text and
    // 40 of random values, so it ends 60 bytes before the end of the record.
    const size_t end = current.size() - random_values_bytes() - text_bytes() - 2;
    for (size_t i = end - COACH_RESERVED_BYTES; i < end; ++i)
        dirty[i] = 0xAA;
    MEMORY_DEVICE device(dirty.data(), int32_t(dirty.size()));
    COACH copy;
    ASSERT_TRUE(copy.get_from_data_device(&device));
    // Writing the copy yields zeros again, so the filler was not kept, and the fields behind the
    // block were read from their right places.
    EXPECT_EQ(bytes_of(copy), current);
}

TEST_F(CoachRecord, OlderVersionsKeepTheDefaultsOfMissingItems)
{
    // Items that an older version lacks sit at the end, so its record is a prefix of the current
    // one. Version 2 lacks 2 + 4 + 14 + 40 = 60 bytes, version 3 lacks 58 and version 4 just the
    // 40 of the random values.
    struct CASE {
        int32_t version;
        size_t missing;  // bytes cut from the end of a version-5 record
        bool has_switches;
        bool has_text;
    } cases[] = {
        {2, 2 + 4 + 14 + 40, false, false},
        {3, 4 + 14 + 40, true, false},
        {4, 40, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.version);
        BYTES old(current.begin(), current.end() - long(c.missing));
        // The reader goes by this global, so it has to match the cut. The bytes in current were
        // written during SetUp and are not affected by the change.
        coaches_file_version = c.version;
        MEMORY_DEVICE device(old.data(), int32_t(old.size()));
        COACH copy;
        ASSERT_TRUE(copy.get_from_data_device(&device));
        EXPECT_EQ(device.remaining(), 0);
        EXPECT_EQ(copy.send_opponent_reports, c.has_switches ? 0 : 1);
        EXPECT_EQ(copy.opponent_report_mail, c.has_switches ? 0 : 1);
        EXPECT_STREQ(copy.coach_text.c_str(), c.has_text ? "Former catcher" : "");
        // All three versions lack the random values, so the coach must keep the ten drawn when he
        // was constructed, each from 1 to COACH_RANDOM_VALUE_MAX.
        for (int32_t value : copy.coach_random_values) {
            EXPECT_GE(value, 1);
            EXPECT_LE(value, COACH_RANDOM_VALUE_MAX);
            EXPECT_FALSE(value >= 1000 && value <= 1009);
        }
    }
}

TEST_F(CoachRecord, NonPositiveRandomValuesAreDrawnAnew)
{
    original.coach_random_values[0] = 0;
    original.coach_random_values[3] = -7;
    BYTES bytes = bytes_of(original);

    // Ten draws for the new coach, then one for each value to replace.
    int32_t script[12] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, DUVA_RAND_MAX};
    // The script must be in place before copy is constructed, since its constructor uses up the
    // ten 5s. The reader then draws in index order: 0 gives element 0 the lowest value, 1, and
    // DUVA_RAND_MAX gives element 3 the highest.
    set_random_script(script, 12);
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    COACH copy;
    ASSERT_TRUE(copy.get_from_data_device(&device));
    EXPECT_EQ(copy.coach_random_values[0], 1);
    EXPECT_EQ(copy.coach_random_values[3], COACH_RANDOM_VALUE_MAX);
    // Positive neighbours keep what was stored: the redraw goes by element and does not replace
    // the whole array.
    EXPECT_EQ(copy.coach_random_values[1], 1001);
    EXPECT_EQ(copy.coach_random_values[9], 1009);
}

TEST_F(CoachRecord, TruncatedOrDamagedInputFailsCleanly)
{
    // A value cut inside its last bytes still counts as read, so the cut
    // takes at least the last whole value.
    for (size_t n = 0; n + 4 <= current.size(); ++n) {
        MEMORY_DEVICE device(current.data(), int32_t(n));
        COACH copy;
        EXPECT_FALSE(copy.get_from_data_device(&device)) << n;
        // Failure has to show twice, as the false result and as the flag on the device.
        EXPECT_EQ(device.error, 1) << n;
    }

    // The first list count, that of the queued tasks, lies 198 bytes behind the person part. A
    // negative count, or one far beyond what the bytes can hold, such as 1 << 27 = 134,217,728,
    // has to fail and leave the list empty.
    const size_t count_at = person_size + 198;
    for (int32_t bad : {-1, 1 << 27, INT32_MAX}) {
        BYTES damaged = current;
        std::memcpy(damaged.data() + count_at, &bad, 4);
        MEMORY_DEVICE device(damaged.data(), int32_t(damaged.size()));
        COACH copy;
        EXPECT_FALSE(copy.get_from_data_device(&device)) << bad;
        EXPECT_EQ(copy.task_list.count, 0);
    }
}

TEST_F(CoachRecord, TeamFileSectionReplacesTheTaskList)
{
    BYTES section = [&] {
        MEMORY_DEVICE device;
        EXPECT_TRUE(original.write_team_file_data(&device));
        return BYTES(device.data(), device.data() + device.size());
    }();
    // Six ids, the contract, two tasks, the list, the switches, 18 reserved
    // bytes and the changed flag.
    EXPECT_EQ(section.size(), 24u + 1 + 10 + 14 + 3 + 4 + 28 + 14 + 2 + 2 + 18 + 1);

    // The receiver starts with three tasks of its own and must end with the two from the section.
    // A reader that appended would leave five.
    COACH other;
    for (int i = 0; i < 3; ++i)
        other.task_list.add(make_task(COACH_TASK_SCOUT_TEAM, i, 1));
    MEMORY_DEVICE device(section.data(), int32_t(section.size()));
    ASSERT_TRUE(other.read_team_file_data(&device));
    EXPECT_EQ(device.remaining(), 0);
    ASSERT_EQ(other.task_list.count, 2);
    EXPECT_EQ(other.get_task(0)->data, 812);
    EXPECT_EQ(other.contract_extension_years, 2);
    EXPECT_EQ(other.standing_task.type, COACH_TASK_SCOUT_DRAFT_CLASS);
    EXPECT_EQ(other.task_list_index, 1);

    // Writing the receiver again must give the same bytes, which also covers fields of the section
    // that are not checked by name.
    MEMORY_DEVICE again;
    ASSERT_TRUE(other.write_team_file_data(&again));
    EXPECT_EQ(BYTES(again.data(), again.data() + again.size()), section);

    // The section ends in a single-byte flag, so losing one byte already loses a whole value. This
    // loop can therefore go up to size() - 1, while the one for the full record stops four bytes
    // before the end.
    for (size_t n = 0; n < section.size(); ++n) {
        MEMORY_DEVICE cut(section.data(), int32_t(n));
        COACH copy;
        EXPECT_FALSE(copy.read_team_file_data(&cut)) << n;
    }
}

TEST(CoachLists, ClearingAndFindingOffers)
{
    COACH coach;
    for (int32_t team : {4, 9, 4}) {
        COACH_CONTRACT* offer = new COACH_CONTRACT;
        offer->offering_team_id = team;
        // The count is read before the offer is added, which makes the salaries 4000, 9001 and
        // 4002. Team 4 has two offers, and finding 4000 shows that the search returns the earlier
        // one.
        offer->salary = team * 1000 + coach.offer_list.count;
        coach.offer_list.add(offer);
    }
    ASSERT_NE(coach.find_offer_from_team(4), nullptr);
    EXPECT_EQ(coach.find_offer_from_team(4)->salary, 4000);
    EXPECT_EQ(coach.find_offer_from_team(7), nullptr);
    coach.clear_offers();
    EXPECT_EQ(coach.offer_list.count, 0);
    EXPECT_EQ(coach.find_offer_from_team(4), nullptr);

    coach.task_list.add(make_task(1, 2, 3));
    coach.task_list_index = 1;
    // The index refers to a place in the task list, so clearing must reset it as well; a 1 left
    // behind would point past the emptied list.
    coach.clear_task_list();
    EXPECT_EQ(coach.task_list.count, 0);
    EXPECT_EQ(coach.task_list_index, 0);

    coach.standing_task.type = 3;
    coach.standing_task.data = 100;
    coach.clear_standing_task();
    EXPECT_EQ(coach.standing_task.type, 0);
    EXPECT_EQ(coach.standing_task.data, 0);
}

// Each kind of id goes through its own list: old id 5 becomes 50 + kind.
TEST(CoachRemap, EveryHeldIdGoesThroughTheListOfItsKind)
{
    // Pairs are given as kind, new id, old id. Because the same old id 5 is used throughout, the
    // result alone tells which list was consulted: 51 player, 52 team, 54 league, 55 name, 56
    // coach, 58 nation, 63 city.
    ID_CHANGE_MAP map;
    for (int kind : {ID_KIND_PLAYER, ID_KIND_TEAM, ID_KIND_LEAGUE, ID_KIND_NAME, ID_KIND_COACH, ID_KIND_NATION,
                     ID_KIND_CITY})
        map.add_pair(kind, 50 + kind, 5);

    COACH coach;
    coach.first_name_id = 5;
    coach.last_name_id = 5;
    coach.nick_name_id = 0;  // no nickname: stays
    coach.team_id = 5;
    coach.last_organization_id = 5;
    coach.league_id = 5;
    coach.former_player_id = 5;
    coach.nation_id = 5;
    coach.city_of_birth_id = 5;
    coach.last_team_id = 7;  // unknown to the map: stays
    // What a task's data refers to depends on its type, so the list has to be chosen by type: 5
    // becomes 51 when a player is scouted but 58 for a nation. Type 11 goes through no list, and
    // its 5 stays.
    const struct {
        int32_t type;
        int32_t expected;
    } tasks[] = {
        {COACH_TASK_SCOUT_PLAYER, 51}, {COACH_TASK_SCOUT_TEAM, 52}, {COACH_TASK_SCOUT_ORGANIZATION, 52},
        {COACH_TASK_SCOUT_LEAGUE, 54}, {COACH_TASK_SCOUT_DRAFT_CLASS, 54}, {COACH_TASK_SCOUT_NATION, 58},
        {COACH_TASK_QUICK_SCOUT_TEAM, 52}, {COACH_TASK_QUICK_SCOUT_PLAYER, 51},
        {COACH_TASK_QUICK_SCOUT_ORGANIZATION, 52}, {COACH_TASK_QUICK_SCOUT_LEAGUE, 54},
        {COACH_TASK_SCOUT_OPPONENT, 52}, {11, 5},
    };
    for (const auto& t : tasks)
        coach.task_list.add(make_task(t.type, 5, 1));
    coach.current_task.type = COACH_TASK_SCOUT_NATION;
    coach.current_task.data = 5;
    coach.standing_task.type = COACH_TASK_SCOUT_LEAGUE;
    coach.standing_task.data = 0;  // 0 stays
    // The lists keep the pointers they are given, so season, human_season and offer can still be
    // inspected through these locals after the remap.
    TEAM_HISTORY* season = make_history(5, 2030);
    season->best_hitter_id = 5;
    season->manager_id = 5;
    season->playoff_series[9].opponent_id = 5;
    season->add_history_id(5);
    coach.team_histories.add(season);
    TEAM_HISTORY* human_season = make_history(5, 2031);
    human_season->human_managed = 1;
    human_season->manager_id = 5;  // a human manager's id: not a coach id
    coach.team_histories.add(human_season);
    COACH_CONTRACT* offer = new COACH_CONTRACT;
    offer->offering_team_id = 5;
    offer->job_team_id = 5;
    offer->coach_id = 5;
    coach.offer_list.add(offer);

    coach.remap_ids(&map);
    EXPECT_EQ(coach.first_name_id, 55);
    EXPECT_EQ(coach.last_name_id, 55);
    EXPECT_EQ(coach.nick_name_id, 0);
    EXPECT_EQ(coach.team_id, 52);
    EXPECT_EQ(coach.last_organization_id, 52);
    EXPECT_EQ(coach.last_team_id, 7);
    EXPECT_EQ(coach.league_id, 54);
    EXPECT_EQ(coach.former_player_id, 51);
    EXPECT_EQ(coach.nation_id, 58);
    EXPECT_EQ(coach.city_of_birth_id, 63);
    // The tasks were added in the order of the table, so index i names the same case in both.
    for (int32_t i = 0; i < coach.task_list.count; ++i)
        EXPECT_EQ(coach.get_task(i)->data, tasks[i].expected) << coach.get_task(i)->type;
    EXPECT_EQ(coach.current_task.data, 58);
    EXPECT_EQ(coach.standing_task.data, 0);
    EXPECT_EQ(season->team_id, 52);
    EXPECT_EQ(season->best_hitter_id, 51);
    EXPECT_EQ(season->manager_id, 56);
    EXPECT_EQ(season->playoff_series[9].opponent_id, 52);
    EXPECT_EQ(season->get_history_id(0), 44);  // unknown to the map
    EXPECT_EQ(season->get_history_id(1), 51);
    // Both seasons held manager id 5. The human_managed flag alone decides that one becomes 56 and
    // the other stays.
    EXPECT_EQ(human_season->manager_id, 5);
    EXPECT_EQ(offer->offering_team_id, 52);
    EXPECT_EQ(offer->job_team_id, 52);
    EXPECT_EQ(offer->coach_id, 56);
}

// With no coach to ask, the interest is 0 and the value is the salary with
// the years' raise times the factor of the job.
TEST(CoachOfferValue, JobFactorsAndYears)
{
    DATABASE* saved = current_database;
    // Without a current database no interest can be found, which leaves the salary, the years and
    // the job as the inputs. The old pointer goes back at the end, because later tests share this
    // global.
    current_database = nullptr;
    // Indexed by job, 0 to 13. The offers in the loop keep their default years, which add no
    // raise, so job 7 gives 1000 * 2 = 2000.
    const int32_t factor[14] = {4, 4, 4, 3, 3, 3, 3, 2, 4, 3, 3, 3, 2, 2};
    for (int32_t job = 0; job <= 13; ++job) {
        COACH_CONTRACT offer;
        offer.salary = 1000;
        offer.job = job;
        EXPECT_EQ(offer.compute_value(), 1000 * factor[job]) << job;
        // compute_value returns its result and also stores it in the offer; both have to agree.
        EXPECT_EQ(offer.offer_value, 1000 * factor[job]);
    }
    COACH_CONTRACT offer;
    offer.salary = 1000000;
    offer.years = 3;
    offer.job = STAFF_JOB_MANAGER;
    EXPECT_EQ(offer.compute_value(), 5200000);
    current_database = saved;
}

// ---- With a database: offers to a stored coach and removal from a team.

void register_custom_data_folder()
{
    // An unset variable and an empty one both fall back to the temporary directory.
    // create_directories makes missing parents and accepts existing ones, so each SetUp can run
    // this again.
    const char* home = std::getenv("DUVA_HOME");
    std::filesystem::path base = std::string(home && home[0] ? home : "/tmp") + "/coach";
    std::filesystem::create_directories(base / "stats");
    FOLDER folder;
    folder.set_path_if_exists(base.c_str());
    add_path_macro("$MYCUSTDATA", &folder);
}

// Sets up a parent team in league 100 and its affiliate in league 200, which itself belongs to
// league 100. The coach works for the affiliate while his organisation is the parent, so a test
// can tell whether money and rules come from his own team or from the top. He starts with 300,000
// a year for two years.
class CoachInDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        register_custom_data_folder();
        database = new DATABASE("Coaches.lg");
        saved = current_database;
        current_database = database;
        database->world = new WORLD(nullptr);
        database->world->database = database;
        database->world->settings.complete_coaching = 1;
        database->world->settings.complete_scouting = 0;
        major = new LEAGUE;
        major->league_id = 100;
        major->rules_financials = 1;
        major->rules_schedule_games_per_team = 162;
        minor = new LEAGUE;
        minor->league_id = 200;
        minor->parent_league_id = 100;
        minor->rules_financials = 0;  // the top league's setting counts
        database->world->leagues.add(major);
        database->world->leagues.add(minor);
        parent = new TEAM("Harbor City", "HC", "Gulls");
        parent->league_id = 100;
        database->add_team(parent);
        affiliate = new TEAM("Harbor Falls", "HF", "Terns");
        affiliate->league_id = 200;
        // The parent has to be stored by now, because its team_id is read here and this set-up
        // does not assign that id itself.
        affiliate->parent_team_id = parent->team_id;
        database->add_team(affiliate);
        coach = new COACH;
        database->set_coach(coach);
        coach->team_id = affiliate->team_id;
        coach->league_id = 200;
        coach->organization_id = parent->team_id;
        coach->contract_salary = 300000;
        coach->contract_years = 2;
    }
    void TearDown() override
    {
        // The global goes back before the deletion, so that it is not left pointing at freed
        // memory.
        current_database = saved;
        delete database;
    }

    DATABASE* database = nullptr;
    DATABASE* saved = nullptr;
    LEAGUE* major = nullptr;
    LEAGUE* minor = nullptr;
    TEAM* parent = nullptr;
    TEAM* affiliate = nullptr;
    COACH* coach = nullptr;
};

TEST_F(CoachInDatabase, OfferValueCountsTheInterestInTheOfferingTeam)
{
    COACH_CONTRACT* offer = new COACH_CONTRACT;
    offer->salary = 1000000;
    offer->years = 3;
    offer->job = STAFF_JOB_MANAGER;
    offer->coach_id = coach->id;
    offer->offering_team_id = parent->team_id;
    coach->offer_list.add(offer);
    coach->compute_offer_values();
    // The interest adds a tenth: 5,200,000 for the same offer without interest, plus 520,000.
    EXPECT_EQ(offer->offer_value, 5720000);  // interest 50
    offer->offering_team_id = 77;            // no such team: interest 0
    EXPECT_EQ(offer->compute_value(), 5200000);
}

TEST_F(CoachInDatabase, FiringPaysTheRestOfTheContractThroughTheTopTeam)
{
    // The parent has played 81 of the top league's 162 games, so half of this year's salary,
    // 150,000, is still owed. A second year adds 300,000 for 450,000 in all, and three extension
    // years at 100,000 add another 200,000.
    struct CASE {
        int32_t years;
        int32_t extension_years;
        int32_t expected;
    } cases[] = {
        {2, 0, 450000},
        {1, 0, 150000},
        {2, 3, 450000 + 2 * 100000},
        {0, 0, 0},  // nothing left to pay
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.years);
        // Starting from 1000 shows that the payment is added to the parent's expenses and does not
        // replace them. The affiliate's 0 must stay, though the coach is fired from there.
        parent->finances.staff_expenses = 1000;
        affiliate->finances.staff_expenses = 0;
        parent->standing.g = 81;
        // The firing in the round before emptied the slot, the team and the contract, so each case
        // fills them again.
        affiliate->manager = coach->id;
        coach->team_id = affiliate->team_id;
        coach->contract_salary = 300000;
        coach->contract_years = c.years;
        coach->contract_extension_salary = 100000;
        coach->contract_extension_years = c.extension_years;
        coach->remove_from_team(affiliate, true);
        EXPECT_EQ(parent->finances.staff_expenses, 1000 + c.expected);
        EXPECT_EQ(affiliate->finances.staff_expenses, 0);
        EXPECT_EQ(coach->team_id, 0);
        EXPECT_EQ(coach->last_team_id, affiliate->team_id);
        EXPECT_EQ(coach->free_agent, 1);
        EXPECT_EQ(affiliate->manager, 0);
    }
}

TEST_F(CoachInDatabase, NoPayOutWithoutTheStaffOptionsOrFinancials)
{
    // Paying out needs one of the two staff options, financials in the top league and a team that
    // is not deleted. Each of the first three removals breaks one of these conditions; the last
    // meets them all with just complete_scouting on, which shows that one option is enough.
    database->world->settings.complete_coaching = 0;
    coach->remove_from_team(affiliate, true);
    EXPECT_EQ(parent->finances.staff_expenses, 0);

    database->world->settings.complete_scouting = 1;
    major->rules_financials = 0;
    // Removal zeroes the contract, so it is filled again before each call. Otherwise the expected
    // 0 could come from an empty contract and would prove nothing about the rule under test.
    coach->contract_salary = 300000;
    coach->contract_years = 2;
    coach->remove_from_team(affiliate, true);
    EXPECT_EQ(parent->finances.staff_expenses, 0);

    // A team that no longer plays pays nothing either.
    major->rules_financials = 1;
    affiliate->deleted = 1;
    coach->contract_salary = 300000;
    coach->contract_years = 2;
    coach->remove_from_team(affiliate, true);
    EXPECT_EQ(parent->finances.staff_expenses, 0);
    affiliate->deleted = 0;
    coach->contract_salary = 300000;
    coach->contract_years = 2;
    coach->remove_from_team(affiliate, true);
    EXPECT_GT(parent->finances.staff_expenses, 0);
}

TEST_F(CoachInDatabase, RemovalWithoutFireKeepsTheTeamButEmptiesEverySlot)
{
    // The coach belongs to the affiliate but is removed from the parent. The slots emptied are
    // thus those of the team passed in, while his own team_id stays as it was.
    const int32_t id = coach->id;
    parent->general_manager = id;
    parent->manager = id;
    parent->scouts[2] = id;
    // Another coach's id: a slot is cleared when it holds the leaving coach and is otherwise left
    // alone.
    parent->head_scout = id + 1;
    // The team's preferences and strategy tables are reset with the slots, so each gets a value
    // other than 0 first.
    parent->favor_avg_obp = 7;
    parent->roster_strategy_reserve[1] = 3;
    parent->strategy[1][2][0] = 4;
    coach->task_list.add(make_task(1, 2, 3));
    coach->offer_list.add(new COACH_CONTRACT);
    coach->current_task.busy = 1;
    coach->current_task.type = 2;
    coach->contract_extension_years = 2;

    coach->remove_from_team(parent, false);
    // The contract still had years to run, yet without the fire argument it is dropped unpaid.
    EXPECT_EQ(parent->finances.staff_expenses, 0);
    EXPECT_EQ(coach->team_id, affiliate->team_id);
    EXPECT_EQ(coach->free_agent, 0);
    EXPECT_EQ(coach->contract_salary, 0);
    EXPECT_EQ(coach->contract_years, 0);
    EXPECT_EQ(coach->contract_extension_years, 0);
    EXPECT_EQ(coach->task_list.count, 0);
    EXPECT_EQ(coach->offer_list.count, 0);
    EXPECT_EQ(coach->current_task.busy, 0);
    EXPECT_EQ(coach->current_task.type, 0);
    EXPECT_EQ(parent->general_manager, 0);
    EXPECT_EQ(parent->manager, 0);
    EXPECT_EQ(parent->scouts[2], 0);
    EXPECT_EQ(parent->head_scout, id + 1);
    EXPECT_EQ(parent->favor_avg_obp, 0);
    EXPECT_EQ(parent->roster_strategy_reserve[1], 0);
    EXPECT_EQ(parent->strategy[1][2][0], 0);
}

// ---- The dump row

// Keeps each column with the setter that wrote it.
class RECORDING_ROW : public SQLDB_TABLE {
public:
    // std::to_string takes the uint8_t as an int, so 200 is kept as its digits and not as a
    // character. The kind stored before each value lets a test catch a column written with the
    // wrong width.
    bool set_byte(const char* column, uint8_t value) override { return add(column, "byte", std::to_string(value)); }
    bool set_long(const char* column, int32_t value) override { return add(column, "long", std::to_string(value)); }
    bool set_double(const char* column, double value) override { return add(column, "double", std::to_string(value)); }
    bool set_text(const char* column, const char* text) override { return add(column, "text", text); }
    bool set_short(const char* column, int16_t value) override { return add(column, "short", std::to_string(value)); }
    bool set_date(const char* column, const CALENDAR_DATE& date) override
    {
        return add(column, "date", std::to_string(date.year) + "-" + std::to_string(date.month));
    }

    std::vector<std::string> columns;
    std::vector<std::string> cells;  // "kind value"
    std::string cell(const std::string& column) const
    {
        // The first column of that name wins. A real cell starts with its kind and a space, so
        // "missing" cannot be mistaken for one.
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i] == column)
                return cells[i];
        return "missing";
    }

private:
    bool add(const char* column, const char* kind, const std::string& value)
    {
        columns.push_back(column);
        cells.push_back(std::string(kind) + " " + value);
        return true;
    }
};

// Lies at namespace scope because the message box handler is a lambda without captures, which
// cannot reach a test's locals. It outlives the test and is therefore cleared before use.
std::vector<std::string> shown_errors;

TEST_F(CoachInDatabase, DumpRowColumnsInOrderWithBothSalariesAtTheMoneyRate)
{
    database->world->current_date.set_date(7, 2031, 1);
    database->world->settings.financial_coefficient = 1.5;
    // On 1 July 2031 someone born in August 1970 has not yet had that year's birthday, so the age
    // column must say 60 and not 61.
    coach->date_of_birth.set_date(8, 1970, 2);
    coach->contract_salary = 100001;
    coach->contract_extension_salary = 200001;
    coach->contract_years = 2;
    coach->contract_extension_years = 3;
    coach->experience = 200;  // unsigned byte
    coach->quick_left = -3;   // signed short
    coach->scout_amateur = -2;
    coach->shift_of = -1;
    coach->current_task.busy = 1;
    coach->current_task.type = COACH_TASK_SCOUT_LEAGUE;
    coach->current_task.data = 100;
    coach->current_task.days_left = 9;
    RECORDING_ROW row;
    ASSERT_TRUE(coach->sqldb_copy_values_into_table_object(&row));
    const std::vector<std::string> expected = {
        "coach_id", "first_name", "last_name", "nick_name", "age", "date_of_birth", "city_of_birth_id",
        "nation_id", "weight", "height", "position", "experience", "occupation", "team_id", "former_player_id",
        "quick_left", "contract_salary", "contract_years", "contract_extension_salary", "contract_extension_years",
        "scout_major", "scout_minor", "scout_international", "scout_amateur", "scout_amateur_preference",
        "teach_hitting", "teach_pitching", "teach_fielding", "handle_veterans", "handle_rookies", "handle_players",
        "strategy_knowledge", "heal_legs", "heal_arms", "heal_back", "heal_other", "heal_rest", "stealing",
        "running", "pinchrun", "pinchhit_pos", "pinchhit_pitch", "hook_start", "hook_relief", "closer",
        "lr_matchup", "bunt_hit", "bunt", "hit_run", "run_hit", "squeeze", "pitch_around", "intentional_walk",
        "hold_runner", "guard_lines", "infield_in", "outfield_in", "corners_in", "shift_if", "shift_of",
        "num_pitchers", "num_hitters", "favor_speed_to_power", "favor_avg_to_obp", "favor_defense_to_offense",
        "favor_pitching_to_hitting", "favor_veterans_to_prospects", "manager_value", "pitching_coach_value",
        "hitting_coach_value", "scout_value", "doctor_value", "busy", "type", "data", "days_left"};
    // Comparing the whole vector checks names, number and order at once; a column added, dropped
    // or moved has to be changed in the list above too.
    EXPECT_EQ(row.columns, expected);
    // Both salaries in the money shown: 150,001.5 and 300,001.5 round up.
    EXPECT_EQ(row.cell("contract_salary"), "long 150002");
    EXPECT_EQ(row.cell("contract_extension_salary"), "long 300002");
    EXPECT_EQ(row.cell("contract_years"), "byte 2");
    EXPECT_EQ(row.cell("contract_extension_years"), "byte 3");
    EXPECT_EQ(row.cell("age"), "short 60");
    EXPECT_EQ(row.cell("date_of_birth"), "date 1970-8");
    EXPECT_EQ(row.cell("experience"), "byte 200");
    EXPECT_EQ(row.cell("quick_left"), "short -3");
    EXPECT_EQ(row.cell("scout_amateur"), "short -2");
    EXPECT_EQ(row.cell("shift_of"), "long -1");
    EXPECT_EQ(row.cell("team_id"), "long " + std::to_string(affiliate->team_id));
    EXPECT_EQ(row.cell("busy"), "byte 1");
    EXPECT_EQ(row.cell("type"), "long 3");
    EXPECT_EQ(row.cell("data"), "long 100");
    EXPECT_EQ(row.cell("days_left"), "long 9");

    shown_errors.clear();
    set_game_message_box_handler([](const char*, const char* text, int, const char*, const char*, int) {
        shown_errors.push_back(text);
        return 0;
    });
    // A null row must return false and show exactly one message, before any setter is called on
    // it.
    EXPECT_FALSE(coach->sqldb_copy_values_into_table_object(nullptr));
    set_game_message_box_handler(nullptr);
    EXPECT_EQ(shown_errors,
              std::vector<std::string>{"COACH::sqldb_copy_values_into_table_object - empty table object"});
}

}  // namespace
