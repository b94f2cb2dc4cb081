#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "model/player/player.h"
#include "model/team/team.h"

namespace {

constexpr int32_t HIM = 77;
constexpr int32_t OTHER = 78;

// Taking a player off a team's lists empties every slot of his in the lists
// named (his id twice in a damaged list, at its first and its last slot, and
// next to another id), whatever the slot, and leaves every other slot, the
// roster list and the 40-man roster as the flags say.
TEST(TeamRoster, TakingAPlayerOffEmptiesEverySlotOfHisAndNoOther)
{
    struct CASE {
        bool from_roster_list;
        bool from_40_man;
    };
    const CASE cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const CASE& c : cases) {
        TEAM team("City", "CTY", "Nicks");
        for (auto& list : team.rosters.edit_all()) {
            std::fill(std::begin(list), std::end(list), 0);
            list[0] = HIM;
            list[1] = OTHER;
            list[97] = HIM;
            list[98] = OTHER;
            list[TEAM_ROSTER_SLOTS - 1] = HIM;
        }
        PLAYER player;
        player.id = HIM;
        player.is_active = player.is_on_dl = player.is_on_dl60 = player.is_on_secondary = 1;
        team.remove_player_from_roster_lists(c.from_roster_list, &player, c.from_40_man);

        for (int32_t list = 0; list < TEAM_ROSTER_LISTS; ++list) {
            const bool stays = (list == ROSTER_ALL && !c.from_roster_list) || (list == ROSTER_40_MAN && !c.from_40_man);
            const int32_t(&slots)[TEAM_ROSTER_SLOTS] = team.rosters.edit(list);
            EXPECT_EQ(std::count(std::begin(slots), std::end(slots), HIM), stays ? 3 : 0)
                << "list " << list << " from_roster_list " << c.from_roster_list << " from_40_man " << c.from_40_man;
            EXPECT_EQ(slots[1], OTHER) << "list " << list;
            EXPECT_EQ(slots[98], OTHER) << "list " << list;
            EXPECT_EQ(std::count(std::begin(slots), std::end(slots), 0), TEAM_ROSTER_SLOTS - (stays ? 5 : 2))
                << "list " << list;
        }
        EXPECT_EQ(player.is_active, 0);
        EXPECT_EQ(player.is_on_dl, 0);
        EXPECT_EQ(player.is_on_dl60, 0);
        EXPECT_EQ(player.is_on_secondary, c.from_40_man ? 0 : 1);
    }
}

// Each list looked at on its own: a list that holds him in one slot, in
// two slots of one stretch or of stretches far apart, at the first or the
// last slot or on either side of a slot-40 boundary, and a list that holds
// him nowhere; ids that share all but a high byte or bit with his are not
// his. Every list ends as a fresh slot-by-slot clearing leaves it.
TEST(TeamRoster, TakingAPlayerOffClearsOnlyHisSlotsWhereverTheyStand)
{
    struct CASE {
        const char* name;
        std::vector<int> his_slots;
    };
    const CASE cases[] = {
        {"nowhere", {}},
        {"first slot", {0}},
        {"last slot", {TEAM_ROSTER_SLOTS - 1}},
        {"either side of a boundary", {39, 40}},
        {"twice in one stretch", {3, 17}},
        {"far apart", {1, 120, 161}},
        {"end of the last but one stretch", {159}},
    };
    const int32_t near_ids[] = {HIM + (1 << 8), HIM + (1 << 16), HIM | int32_t(1u << 30), HIM - 1, OTHER};
    const int lists[] = {ROSTER_ALL, ROSTER_ACTIVE, ROSTER_40_MAN, ROSTER_DL60, ROSTER_PLAYOFF, ROSTER_INTERNATIONAL};
    for (const CASE& c : cases)
        for (int held : lists) {
            TEAM team("City", "CTY", "Nicks");
            for (auto& list : team.rosters.edit_all()) {
                std::fill(std::begin(list), std::end(list), 0);
                for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS; slot += 7)
                    list[slot] = near_ids[(slot / 7) % std::size(near_ids)];
            }
            for (int slot : c.his_slots)
                team.rosters.set(held, slot, HIM);
            int32_t expected[TEAM_ROSTER_LISTS][TEAM_ROSTER_SLOTS];
            for (int list = 0; list < TEAM_ROSTER_LISTS; ++list)
                std::memcpy(expected[list], team.rosters[list], sizeof expected[list]);
            for (auto& list : expected)
                for (int32_t& slot : list)
                    if (slot == HIM)
                        slot = 0;

            PLAYER player;
            player.id = HIM;
            team.remove_player_from_roster_lists(true, &player, true);
            for (int list = 0; list < TEAM_ROSTER_LISTS; ++list)
                for (int slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot)
                    ASSERT_EQ(team.rosters[list][slot], expected[list][slot])
                        << c.name << ", held in list " << held << ": list " << list << " slot " << slot;
        }
}

// A player without an id is on no list: empty slots are never taken for
// his, and nothing of the team or of him changes.
TEST(TeamRoster, APlayerWithoutAnIdTakesNothingOff)
{
    TEAM team("City", "CTY", "Nicks");
    for (auto& list : team.rosters.edit_all()) {
        std::fill(std::begin(list), std::end(list), 0);
        list[5] = OTHER;
    }
    team.lineups[0][0] = {OTHER, 3};
    int32_t before[TEAM_ROSTER_LISTS][TEAM_ROSTER_SLOTS];
    for (int list = 0; list < TEAM_ROSTER_LISTS; ++list)
        std::memcpy(before[list], team.rosters[list], sizeof before[list]);
    PLAYER player;
    player.id = 0;
    player.is_active = player.is_on_secondary = 1;
    team.remove_player_from_roster_lists(true, &player, true);
    for (int list = 0; list < TEAM_ROSTER_LISTS; ++list)
        EXPECT_EQ(std::memcmp(before[list], team.rosters[list], sizeof before[list]), 0) << "list " << list;
    EXPECT_EQ(team.lineups[0][0].player_id, OTHER);
    EXPECT_EQ(team.lineups[0][0].position, 3);
    EXPECT_EQ(player.is_active, 1);
    EXPECT_EQ(player.is_on_secondary, 1);
}

// Taking a player out of the lineup block empties each depth-chart place of
// his from position 2 on, in every kind of chart, whether he is the starter
// or a backup (the last backup of position 12 included), and leaves the rest
// as it was: the places of others, start counts equal to his id, and his id
// at positions 0 and 1.
TEST(TeamRoster, TakingAPlayerOffEmptiesHisDepthChartPlaces)
{
    struct PLACE {
        int kind;
        int position;
        int backup;  // -1: the starter
    };
    const std::vector<std::vector<PLACE>> cases = {
        {},
        {{0, 2, -1}},
        {{3, 12, TEAM_DEPTH_CHART_BACKUPS - 1}},
        {{1, 7, 0}, {2, 12, -1}},
        {{0, 12, 2}, {1, 2, 3}, {2, 5, 1}, {3, 11, -1}},
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        TEAM team("City", "CTY", "Nicks");
        int32_t other = 1000;
        for (auto& charts : team.depth_charts)
            for (int position = 0; position < TEAM_DEPTH_CHART_POSITIONS; ++position) {
                DEPTH_CHART_ENTRY& entry = charts[position];
                entry.starter = position < 2 ? HIM : other++;
                for (DEPTH_CHART_BACKUP& backup : entry.backups)
                    backup = {other++, int16_t(HIM), int16_t(HIM)};
            }
        for (const PLACE& at : cases[n]) {
            DEPTH_CHART_ENTRY& entry = team.depth_charts[at.kind][at.position];
            (at.backup < 0 ? entry.starter : entry.backups[at.backup].player_id) = HIM;
        }
        TEAM expected("City", "CTY", "Nicks");
        std::memcpy(expected.depth_charts, team.depth_charts, sizeof team.depth_charts);
        for (const PLACE& at : cases[n]) {
            DEPTH_CHART_ENTRY& entry = expected.depth_charts[at.kind][at.position];
            if (at.backup < 0)
                entry.starter = 0;
            else
                entry.backups[at.backup] = DEPTH_CHART_BACKUP();
        }

        team.remove_from_lineup_block(HIM);
        for (int kind = 0; kind < TEAM_LINEUP_KINDS; ++kind)
            for (int position = 0; position < TEAM_DEPTH_CHART_POSITIONS; ++position) {
                const DEPTH_CHART_ENTRY& got = team.depth_charts[kind][position];
                const DEPTH_CHART_ENTRY& want = expected.depth_charts[kind][position];
                EXPECT_EQ(got.starter, want.starter) << "case " << n << " kind " << kind << " position " << position;
                for (int b = 0; b < TEAM_DEPTH_CHART_BACKUPS; ++b) {
                    EXPECT_EQ(got.backups[b].player_id, want.backups[b].player_id)
                        << "case " << n << " kind " << kind << " position " << position << " backup " << b;
                    EXPECT_EQ(got.backups[b].starts, want.backups[b].starts) << "case " << n << " backup " << b;
                    EXPECT_EQ(got.backups[b].second_value, want.backups[b].second_value)
                        << "case " << n << " backup " << b;
                }
            }
    }
}

// Taking a player out of the lineup block empties each lineup and seven-day
// spot of his (id and position), wherever it stands, and his seven-day
// starts; spots of others keep their ids and positions, ids one bit away
// from his included, and a position code equal to his id (every spot's, for
// a small id) is not his spot.
TEST(TeamRoster, TakingAPlayerOffEmptiesHisLineupSpots)
{
    struct SPOT {
        bool seven_day;
        int lineup;
        int spot;
    };
    const std::vector<std::vector<SPOT>> cases = {
        {},
        {{false, 0, 0}},
        {{false, TEAM_LINEUP_KINDS - 1, TEAM_LINEUP_SPOTS - 1}},
        {{true, 0, 0}},
        {{true, TEAM_SEVEN_DAYS - 1, TEAM_LINEUP_SPOTS - 1}},
        {{true, TEAM_SEVEN_DAYS - 1, TEAM_LINEUP_SPOTS - 3}},
        {{false, 1, 4}, {false, 2, 4}, {true, 3, 8}, {true, 5, 0}},
    };
    constexpr int32_t SMALL_HIM = 9;  // fits a position code
    for (const int32_t him : {HIM, SMALL_HIM})
        for (size_t n = 0; n < cases.size(); ++n) {
            TEAM team("City", "CTY", "Nicks");
            int32_t other = 1000;
            const auto fill = [&](LINEUP_SPOT& spot) {
                const int32_t id = other++;
                const uint8_t position = him == SMALL_HIM ? uint8_t(him) : uint8_t(id % 10 + 1);
                spot = {id % 3 == 0 ? (him ^ (1 << (id % 31))) : id, position};
            };
            for (auto& lineup : team.lineups)
                for (LINEUP_SPOT& spot : lineup)
                    fill(spot);
            for (auto& lineup : team.seven_day_lineups)
                for (LINEUP_SPOT& spot : lineup)
                    fill(spot);
            for (int day = 0; day < TEAM_SEVEN_DAYS; ++day)
                team.seven_day_starters[day] = day == 2 ? him : other++;
            for (const SPOT& at : cases[n])
                (at.seven_day ? team.seven_day_lineups : team.lineups)[at.lineup][at.spot].player_id = him;

            TEAM expected("City", "CTY", "Nicks");
            std::memcpy(expected.lineups, team.lineups, sizeof team.lineups);
            std::memcpy(expected.seven_day_lineups, team.seven_day_lineups, sizeof team.seven_day_lineups);
            std::memcpy(expected.seven_day_starters, team.seven_day_starters, sizeof team.seven_day_starters);
            for (const SPOT& at : cases[n])
                (at.seven_day ? expected.seven_day_lineups : expected.lineups)[at.lineup][at.spot] = LINEUP_SPOT();
            expected.seven_day_starters[2] = 0;

            team.remove_from_lineup_block(him);
            const auto same = [&](const LINEUP_SPOT& got, const LINEUP_SPOT& want, bool seven_day, int lineup,
                                  int spot) {
                EXPECT_EQ(got.player_id, want.player_id) << "him " << him << " case " << n << " seven-day "
                                                         << seven_day << " lineup " << lineup << " spot " << spot;
                EXPECT_EQ(got.position, want.position) << "him " << him << " case " << n << " seven-day "
                                                       << seven_day << " lineup " << lineup << " spot " << spot;
            };
            for (int lineup = 0; lineup < TEAM_LINEUP_KINDS; ++lineup)
                for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
                    same(team.lineups[lineup][spot], expected.lineups[lineup][spot], false, lineup, spot);
            for (int day = 0; day < TEAM_SEVEN_DAYS; ++day) {
                for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
                    same(team.seven_day_lineups[day][spot], expected.seven_day_lineups[day][spot], true, day, spot);
                EXPECT_EQ(team.seven_day_starters[day], expected.seven_day_starters[day]) << "day " << day;
            }
        }
}

}  // namespace
