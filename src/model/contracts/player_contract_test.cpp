/*
 * These tests pin down the contract's money sums, its stored record, the renumbering of its ids
 * and the constructor that reads a league. Contracts are built in memory, written to a memory
 * device and read back, while records of earlier versions are laid out byte by byte, so the reader
 * is also checked without the writer. Only the last test needs a world: it sets the global
 * current_database and clears it again at its end.
 */
#include "model/contracts/player_contract.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "model/database/database.h"
#include "model/exchange/id_change_map.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace {

using BYTES = std::vector<uint8_t>;

// The season count is given apart from the salaries, so a test can let the two disagree. At most
// ten salaries fit the table; seasons without one stay 0.
PLAYER_CONTRACT make_contract(std::initializer_list<int32_t> salaries, int years)
{
    PLAYER_CONTRACT contract;
    int i = 0;
    for (int32_t salary : salaries)
        contract.salary[i++] = salary;
    contract.years = static_cast<uint8_t>(years);
    return contract;
}

// Something non-zero in every stored field.
PLAYER_CONTRACT make_full_contract()
{
    PLAYER_CONTRACT c = make_contract({100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}, 10);
    // The major flag defaults to 1, so here 0 is the value that shows whether the field was really
    // carried over.
    c.is_major = 0;
    c.no_trade = 1;
    c.major_league_option = 1;
    c.non_guaranteed = 1;
    c.option_mark[0] = 3;
    c.option_mark[1] = 4;
    c.option_type[0] = CONTRACT_OPTION_PLAYER;
    c.option_type[1] = CONTRACT_OPTION_VESTING;
    c.vesting_stat[0] = 2;
    c.vesting_stat[1] = 4;
    c.vesting_needed[0] = 500;
    // A negative count shows that the sign survives the 16-bit field.
    c.vesting_needed[1] = -3;
    c.option_buyout[0] = 150000;
    c.option_buyout[1] = 250000;
    c.promised_role = 11;
    c.signing_bonus = 777777;
    c.contract_team_id = 14;
    c.player_id = 30001;
    c.contract_league_id = 203;
    c.season_year = 2031;
    c.current_year = 2;
    c.minimum_pa = 450;
    c.minimum_pa_bonus = 50000;
    c.minimum_ip = 120;
    c.minimum_ip_bonus = 60000;
    c.mvp_bonus = 70000;
    c.cyyoung_bonus = 80000;
    c.allstar_bonus = 90000;
    return c;
}

// Uses EXPECT because the ASSERT macros return without a value and cannot stand in a function that
// returns one.
BYTES bytes_of(PLAYER_CONTRACT& contract)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(contract.put_to_data_device(&device));
    return BYTES(device.data(), device.data() + device.size());
}

TEST(PlayerContractValues, DefaultContract)
{
    PLAYER_CONTRACT contract;
    EXPECT_EQ(contract.is_major, 1);
    EXPECT_EQ(contract.years, 0);
    EXPECT_EQ(contract.get_total_value(), 0);
    EXPECT_EQ(contract.get_average_salary(), 0);
}

TEST(PlayerContractValues, AverageSalaryRoundedHalfAwayFromZero)
{
    const struct {
        std::initializer_list<int32_t> salaries;
        int years;
        int32_t bonus;
        int32_t average;
    } cases[] = {
        {{500000}, 0, 0, 0},                      // no seasons: no average
        {{2, 3}, 2, 0, 3},                        // 2.5 up
        {{1, 1, 5}, 3, 0, 2},                     // 2.33 down
        {{1, 1, 6}, 3, 0, 3},                     // 2.67 up
        {{-2, -3}, 2, 0, -3},                     // -2.5 away from zero
        {{2000000000, 2000000000}, 2, 0, 2000000000},  // no overflow on the way
        {{100, 200, 999}, 2, 0, 150},             // entries beyond the seasons ignored
        {{100, 200}, 2, 100, 200},                // the signing bonus is part of the total
    };
    for (const auto& c : cases) {
        PLAYER_CONTRACT contract = make_contract(c.salaries, c.years);
        contract.signing_bonus = c.bonus;
        EXPECT_EQ(contract.get_average_salary(), c.average);
    }

    // A damaged season count reads no further than the salary table.
    PLAYER_CONTRACT damaged = make_contract({10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 200);
    // The count is cut to ten, giving 100 / 10 = 10; dividing by the stored 200 would give 0.5,
    // rounded to 1.
    EXPECT_EQ(damaged.get_average_salary(), 10);
}

TEST(PlayerContractValues, TotalGuaranteedAndMaximumValue)
{
    PLAYER_CONTRACT contract = make_contract({1000000, 2000000, 3000000}, 3);
    contract.option_type[1] = CONTRACT_OPTION_TEAM;
    contract.option_buyout[1] = 500000;
    EXPECT_EQ(contract.get_total_value(), 6000000);
    EXPECT_EQ(contract.get_guaranteed_value(false), 3500000);
    // Only salaries are discounted: 1,000,000 + 2,000,000 * 0.97 + the full buyout of 500,000 =
    // 3,440,000.
    EXPECT_EQ(contract.get_guaranteed_value(true), 3440000);

    // An option on the second-to-last season counts its own buyout there.
    PLAYER_CONTRACT both = contract;
    both.option_type[0] = CONTRACT_OPTION_PLAYER;
    both.option_buyout[0] = 100000;
    // Slot 0 is the second of the three seasons, so its salary of 2,000,000 gives way to the
    // buyout of 100,000.
    EXPECT_EQ(both.get_guaranteed_value(false), 1000000 + 100000 + 500000);

    // Without a guarantee only the signing bonus counts.
    PLAYER_CONTRACT non_guaranteed = contract;
    // The copy keeps its team option, which shows that the buyout of 500,000 drops out along with
    // the salaries.
    non_guaranteed.non_guaranteed = 1;
    non_guaranteed.signing_bonus = 40000;
    EXPECT_EQ(non_guaranteed.get_guaranteed_value(false), 40000);
    PLAYER_CONTRACT minor = contract;
    minor.is_major = 0;
    minor.signing_bonus = 25000;
    EXPECT_EQ(minor.get_guaranteed_value(true), 25000);

    PLAYER_CONTRACT bonuses = make_contract({100, 200}, 2);
    bonuses.signing_bonus = 5;
    bonuses.minimum_pa_bonus = 1;
    bonuses.minimum_ip_bonus = 2;
    bonuses.mvp_bonus = 3;
    bonuses.cyyoung_bonus = 4;
    bonuses.allstar_bonus = 10;
    // 305 is the signing bonus plus both salaries; the five bonuses add up to 20 and count once
    // per season.
    EXPECT_EQ(bonuses.get_maximum_value(), 305 + 2 * 20);
}

TEST(PlayerContractRecord, RoundTripIsByteIdentical)
{
    PLAYER_CONTRACT original = make_full_contract();
    BYTES bytes = bytes_of(original);
    // 4 bytes of flags, 12 of ids, 40 of salaries, 2 of season counts, 4 for the year, 20 of bonus
    // terms, 21 of options and role, 4 of signing bonus and 4 reserved make 111.
    ASSERT_EQ(bytes.size(), 111u);
    EXPECT_EQ(bytes[2], 0);  // reserved bytes
    EXPECT_EQ(bytes[3], 0);
    EXPECT_EQ(bytes[56], 10);  // years at its fixed offset
    EXPECT_EQ(bytes[103], 777777 & 0xff);  // signing bonus

    // Each byte order is written and read with the same setting. The loaded contract is then
    // written in the default order, so both passes must end in the same bytes.
    for (uint8_t swap : {0, 1}) {
        MEMORY_DEVICE out;
        out.swap = swap;
        ASSERT_TRUE(original.put_to_data_device(&out));
        MEMORY_DEVICE in(out.data(), out.size());
        in.swap = swap;
        PLAYER_CONTRACT loaded;
        ASSERT_TRUE(loaded.get_from_data_device(&in));
        // A record must be consumed to its last byte, or whatever follows it in a stream would be
        // read from the wrong place.
        EXPECT_EQ(in.remaining(), 0);
        EXPECT_EQ(bytes_of(loaded), bytes);
        EXPECT_EQ(loaded.allstar_bonus, 0);  // never stored
        EXPECT_EQ(loaded.vesting_needed[1], -3);
        EXPECT_EQ(loaded.current_year, 2);
    }
}

// The fixed part of a stored contract, written by hand.
BYTES old_contract(int32_t version, uint8_t years, std::initializer_list<int32_t> salaries)
{
    BYTES b;
    auto i32 = [&](int32_t v) {
        // Lowest byte first. The shift works on the unsigned value, so -1 becomes four bytes of
        // 0xff.
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t((uint32_t(v) >> (8 * i)) & 0xff));
    };
    auto i16 = [&](int16_t v) {
        b.push_back(uint8_t(v & 0xff));
        b.push_back(uint8_t((uint16_t(v) >> 8) & 0xff));
    };
    b.insert(b.end(), {1, 1, 0xee, 0xee});  // major, no trade, reserved bytes ignored
    i32(6);
    i32(7);
    i32(8);
    int n = 0;
    for (int32_t s : salaries) {
        i32(s);
        ++n;
    }
    for (; n < 10; ++n)
        i32(0);
    b.push_back(years);
    b.push_back(0);
    i32(2020);
    i16(400);
    i32(11);
    i16(90);
    i32(12);
    i32(13);
    i32(14);
    // From version 3 on, two flags, two option slots of 9 bytes and the role add 21 bytes: 86
    // become 107.
    if (version >= 3) {
        b.insert(b.end(), {1, 1});
        for (int slot = 0; slot < 2; ++slot) {
            b.insert(b.end(), {5, 2, 3});
            i16(77);
            i32(99);
        }
        b.push_back(4);  // promised role
    }
    if (version >= 5)
        i32(123);
    i32(-1);  // the trailing reserved word
    return b;
}

// Checks which fields each version carries and how a season count above ten is repaired: 12 with
// salaries 5, 5, 5 becomes 3, 12 with a leading 0 becomes 1, and 200 with ten salaries becomes 10.
TEST(PlayerContractRecord, VersionGatesAndSeasonRepair)
{
    const struct {
        int32_t version;
        uint8_t years;
        std::initializer_list<int32_t> salaries;
        size_t size;
        uint8_t read_years;
        bool has_options;
        int32_t signing_bonus;
    } cases[] = {
        {2, 2, {5, 5}, 86, 2, false, 0},
        {3, 2, {5, 5}, 107, 2, true, 0},
        {4, 2, {5, 5}, 107, 2, true, 0},
        {5, 2, {5, 5}, 111, 2, true, 123},
        {5, 12, {5, 5, 5}, 111, 3, true, 123},  // the leading non-zero salaries
        {5, 12, {0, 5}, 111, 1, true, 123},     // at least one season
        {2, 200, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 86, 10, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << " years " << int(c.years));
        BYTES bytes = old_contract(c.version, c.years, c.salaries);
        ASSERT_EQ(bytes.size(), c.size);
        MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
        // The reader has to clear what a version lacks: under version 4 the old signing bonus of
        // 777777 must come back as 0.
        PLAYER_CONTRACT contract = make_full_contract();  // stale values everywhere
        ASSERT_TRUE(contract.read_contract(&device, c.version));
        EXPECT_EQ(device.remaining(), 0);  // the trailing word is consumed in every version
        EXPECT_EQ(contract.years, c.read_years);
        EXPECT_EQ(contract.contract_team_id, 6);
        EXPECT_EQ(contract.contract_league_id, 8);
        EXPECT_EQ(contract.cyyoung_bonus, 14);
        EXPECT_EQ(contract.major_league_option, c.has_options ? 1 : 0);
        EXPECT_EQ(contract.option_buyout[1], c.has_options ? 99 : 0);
        EXPECT_EQ(contract.vesting_needed[0], c.has_options ? 77 : 0);
        EXPECT_EQ(contract.promised_role, c.has_options ? 4 : 0);
        EXPECT_EQ(contract.signing_bonus, c.signing_bonus);
        EXPECT_EQ(contract.allstar_bonus, 0);
    }
}

TEST(PlayerContractRecord, TruncatedRecordFailsWithErrorSet)
{
    PLAYER_CONTRACT original = make_full_contract();
    BYTES bytes = bytes_of(original);
    // Each length from 0 to 110 must fail, so even a cut inside the trailing reserved word is
    // noticed.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        MEMORY_DEVICE device(bytes.data(), int32_t(cut));
        PLAYER_CONTRACT contract;
        EXPECT_FALSE(contract.get_from_data_device(&device)) << cut;
        EXPECT_EQ(device.error, 1) << cut;
    }
}

TEST(PlayerContractRemap, IdsTakeTheirNewValues)
{
    ID_CHANGE_MAP map;
    // The new id comes first, then the old one: player 30001 becomes 3.
    map.add_pair(ID_KIND_PLAYER, 3, 30001);
    map.add_pair(ID_KIND_TEAM, 2, 14);
    map.add_pair(ID_KIND_LEAGUE, 1, 203);

    PLAYER_CONTRACT contract = make_full_contract();
    remap_contract_ids(&contract, &map);
    EXPECT_EQ(contract.player_id, 3);
    EXPECT_EQ(contract.contract_team_id, 2);
    EXPECT_EQ(contract.contract_league_id, 1);

    PLAYER_CONTRACT unknown;
    unknown.player_id = 5;
    unknown.contract_league_id = 9;
    remap_contract_ids(&unknown, &map);
    EXPECT_EQ(unknown.player_id, 5);
    EXPECT_EQ(unknown.contract_team_id, 0);
    EXPECT_EQ(unknown.contract_league_id, 9);
}

TEST(PlayerContractLeague, OneYearMinimumContract)
{
    // The database looks for its installed tables under these folders.
    const char* home = std::getenv("DUVA_HOME");
    const std::string root = home && home[0] ? home : "/tmp";
    std::filesystem::create_directories(root);
    FOLDER data;
    ASSERT_TRUE(data.set_path_if_exists(root.c_str()));
    add_path_macro("$MYCUSTDATA", &data);
    add_path_macro("$MYAPPDATA", &data);
    DATABASE database("Contracts.lg");
    database.world = new WORLD(&database);
    auto* league = new LEAGUE;
    league->league_id = 1;
    league->rules_minimum_salary = 510000;
    database.world->leagues.add(league);
    // The constructor finds its league through this global, so it must be set before the contracts
    // below are made.
    current_database = &database;

    PLAYER_CONTRACT contract(1);
    EXPECT_EQ(contract.years, 1);
    EXPECT_EQ(contract.salary[0], 510000);
    EXPECT_EQ(contract.contract_league_id, 1);
    EXPECT_EQ(contract.is_major, 1);

    PLAYER_CONTRACT no_league(7);
    EXPECT_EQ(no_league.years, 1);
    EXPECT_EQ(no_league.salary[0], 0);
    EXPECT_EQ(no_league.contract_league_id, 0);
    // The database is a local, so the global must not outlive it.
    current_database = nullptr;
}

}  // namespace
