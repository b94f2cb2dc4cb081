/*
 * Checks how a TEAM is written to a data device and read back, together with some lookups and
 * clean-ups that work on teams. populate() fills a team with telling values for round trips, while
 * make_reference() and make_fixture() cut records of older versions out of the current layout, so
 * that the version gates can be tried. read_team() sets the global teams_file_version around a
 * load, and the fixtures save and restore the other globals that loading depends on. Damaged,
 * shortened and over-long records are fed in as well, to see what is refused, cut or logged.
 */
#include "model/team/team.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "model/player/stat_records.h"
#include "model/staff/scouting_report.h"
#include "platform/folder.h"
#include "platform/game_random.h"

namespace {

// The bytes are copied out because the device that holds them ends with this function. A failed
// write marks the test as failed but does not stop it, so the caller still gets whatever was
// written.
std::vector<uint8_t> write_team(TEAM* team)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(team->put_to_data_device(&device));
    return std::vector<uint8_t>(device.data(), device.data() + device.size());
}

// Gives every stored item a value of its own, so that a misplaced item
// shows up as a changed byte.
void populate(TEAM* team)
{
    // Starting at 1000 keeps the running numbers away from the 0, 1 and -1 that constructors leave
    // behind.
    int32_t next = 1000;
    auto value = [&next] { return next++; };
    for (auto& kind : team->depth_charts) {
        for (DEPTH_CHART_ENTRY& entry : kind) {
            entry.starter = value();
            for (DEPTH_CHART_BACKUP& backup : entry.backups) {
                backup.player_id = value();
                // The remainder brings the number down to a small range for the 16-bit field. In
                // the first entry the starter is 1000 and the first backup's id 1001, so starts
                // becomes 1002 % 20 = 2 and second_value 1003 % 300 = 103.
                backup.starts = int16_t(value() % 20);
                backup.second_value = int16_t(value() % 300);
            }
        }
    }
    for (auto& lineup : team->lineups) {
        for (LINEUP_SPOT& spot : lineup) {
            spot.player_id = value();
            spot.position = uint8_t(value() % 11);
        }
    }
    for (auto& lineup : team->seven_day_lineups) {
        for (LINEUP_SPOT& spot : lineup) {
            spot.player_id = value();
            spot.position = uint8_t(value() % 11);
        }
    }
    for (int32_t& slot : team->pitching_slots)
        slot = value();
    for (PAIRED_RELIEF_SLOT& slot : team->paired_relief_slots) {
        slot.player_id = value();
        slot.flag = 1;
    }
    team->rotation_size = 5;
    team->next_starter_slot = 3;
    team->rotation_mode = 2;
    team->allow_sp_in_relief = 1;
    int32_t setting = 0;
    for (auto& phase : team->strategy) {
        for (auto& cell : phase) {
            // The same -5 to 5 cycle runs on across cells and phases. The last of the 828 values,
            // [3][8][22], is 827 % 11 - 5 = -3, so it differs from an untouched zero.
            for (int32_t& s : cell)
                s = (setting++ % 11) - 5;
        }
    }
    team->favor_speed_power = -10;
    team->favor_avg_obp = -3;
    team->favor_defense_offense = 4;
    team->favor_pitching_hitting = 7;
    team->favor_veterans_prospects = 10;
    team->roster_strategy_reserve[0] = 11;
    team->roster_strategy_reserve[1] = 22;
    team->season_stats.batting.pa = 6100;  // a zero pa is derived again on loading
    team->season_stats.batting.ab = 5500;
    team->season_stats.batting.h = 1500;
    team->season_stats.pitching.k = 1200;
    team->season_stats.bullpen_pitching.k = 500;
    team->season_stats.starting_pitching.k = 700;
    team->standing.g = 162;
    team->standing.w = 90;
    team->standing.l = 72;
    team->standing.pos = 2;
    team->standing.pct = 90.0 / 162;
    team->standing.gb = 3.5;
    team->standing.streak = -4;
    team->standing.magic_number = 1000;
    // The counter runs on from one season to the other, so the two blocks hold different numbers
    // and a swap of them would show.
    for (TEAM_FINANCES* f : {&team->finances, &team->finances_last_season}) {
        int32_t* ints[] = {&f->gate_revenue, &f->media_revenue, &f->merchandising_revenue, &f->other_revenue,
                           &f->revenue_sharing, &f->playoff_revenue, &f->cash, &f->player_expenses,
                           &f->staff_expenses, &f->stadium_expenses, &f->attendance,
                           &f->national_media_contract, &f->national_media_contract_expires, &f->budget,
                           &f->previous_balance, &f->local_media_contract, &f->local_media_contract_expires,
                           &f->scouting_budget, &f->scouting_amateur, &f->scouting_major, &f->scouting_minor,
                           &f->scouting_international, &f->development_budget, &f->draft_budget,
                           &f->draft_signing_spent, &f->cash_from_owner, &f->cash_from_trades};
        for (int32_t* i : ints)
            *i = value();
        f->fan_interest = int16_t(value());
        f->fan_loyalty = int16_t(value());
        f->fan_modifier = int16_t(value());
        f->market = int16_t(value());
        f->owner_expectation = int16_t(value());
        f->ticket_price = value() / 8.0;
    }
    // No slot is left at zero, so the packing of the 60-day list on writing moves nobody, and only
    // the players past the stored part are lost.
    for (auto& list : team->rosters.edit_all()) {
        for (int32_t& slot : list)
            slot = value();
    }
    team->playoff_additions = 3;
    team->head_scout = value();
    for (int32_t& scout : team->scouts)
        scout = value();
    team->manager = value();
    team->general_manager = value();
    team->pitching_coach = value();
    team->hitting_coach = value();
    team->bench_coach = value();
    team->owner = value();
    team->doctor = value();
    for (int32_t& r : team->staff_reserve)
        r = value();
    for (int i = 0; i < TEAM_STAFF_CHANGE_FLAGS; ++i)
        team->staff_change_flags[i] = uint8_t(i + 1);
    team->team_id = 42;
    team->name.set("Springfield");
    team->abbr.set("SPR");
    team->nickname.set("Owls");
    team->logo_file.set("springfield_owls.png");
    team->gender = 1;
    team->city_id = value();
    team->park_id = value();
    team->league_id = value();
    team->sub_league_id = value();
    team->nation_id = value();
    team->human_team = 1;
    team->human_id = 7;
    team->prevent_any_moves = 1;
    team->background_color_id = 0xFF102030;
    team->third_color_id = 0xFF405060;
    team->text_color_id = 0xFF708090;
    team->level = 2;
    team->parent_team_id = 9;
    for (int32_t& a : team->affiliates)
        a = value();
    team->allstar_team = 1;
    team->historical_id.set("SPR1901");
    team->rank_last_week = 12;
    team->draft_page_flag = 1;
    team->spare_text.set("spare");
    team->expansion_flag = 1;
    team->team_focus = 2;
    team->focus_set_this_season = 1;
    team->use_seven_day_lineups = 1;
    team->allow_alternative_lineup = 1;
    team->allow_depth_chart_subs = 1;
    team->clear_lineup_after_use = 1;
    for (int i = 0; i < TEAM_SEVEN_DAYS; ++i)
        team->seven_day_vs_rhp[i] = uint8_t(i % 2);
    team->historical_franchise_id.set("SPRF");
    team->team_file_date.set_date_time(4, 2031, 15, 10, 20, 30);
    team->major_transactions_text.set("major");
    team->transactions_text.set("all");
    team->league_news_text.set("news");
    team->major_league_news_text.set("major news");
    team->ballcaps_main_color_id = 0xFF000011;
    team->ballcaps_visor_color_id = 0xFF000022;
    team->jersey_main_color_id = 0xFF000033;
    team->jersey_away_color_id = 0xFF000044;
    team->jersey_secondary_color_id = 0xFF000055;
    team->jersey_pin_stripes_color_id = 0xFF000066;
    team->home_jersey_template = 3;
    team->away_jersey_template = 5;
    team->home_cap_template = 6;
    team->away_cap_template = 8;
    team->team_file_flag = 1;

    // From here on each list gets at least one element. The lists hold pointers to separately
    // allocated elements, and this goes for the plain id lists further down too, whose entries are
    // read back through an int32_t pointer.
    GAME_RESULT* game = new GAME_RESULT;
    game->day = 12;
    game->month = 5;
    game->opponent_id = 17;
    game->runs_for = 6;
    game->runs_against = 2;
    game->at_home = 1;
    team->game_results.add(game);
    TEAM_HISTORY* season = new TEAM_HISTORY(0);
    season->team_id = 42;
    season->year = 2030;
    season->w = 88;
    season->name.set("Springfield");
    season->add_history_id(501);
    team->history.add(season);
    SCOUTING_REPORT* report = new SCOUTING_REPORT;
    report->player_id = 77;
    report->scout_id = 5;
    report->position = 6;
    report->date.set_date_time(3, 2031, 20, 0, 0, 0);
    team->scouting_reports.add(report);
    DRAFT_LIST* pick = new DRAFT_LIST;
    pick->player_id = 88;
    pick->round = 2;
    pick->slot = 4;
    pick->flag = 1;
    team->draft_list.add(pick);
    for (int32_t id : {3, 4})
        team->nation_list.add(new int32_t(id));
    // Each id list has its own range of numbers, so a list loaded into the wrong member would show
    // in the values.
    for (int32_t id : {600, 601, 602})
        team->unsigned_draft_picks.add(new int32_t(id));
    for (int32_t id : {700, 701})
        team->not_interested_list.add(new int32_t(id));

    for (int32_t& starter : team->seven_day_starters)
        starter = value();
    team->sit_tired_starter = 1;
    team->fixed_draft_budget = value();
    team->reserve_b = value();
    team->race_games_behind = 4;
    team->clinch_state = 2;
    team->record_book.book_ref = 42;
    RECORD_ENTRY performance;
    performance.person_id = 77;
    performance.team_id = 42;
    performance.game_id = 900;
    performance.value = 5;
    performance.date.set_date_time(6, 2031, 1, 19, 5, 0);
    // The entry goes in through the ordinary add call. The round trip test looks it up again as
    // the first regular season entry for hits.
    team->record_book.add_single_game_record(RECORD_HITS, performance, RECORD_GAME_TYPE_REGULAR_SEASON, 9,
                                             nullptr, nullptr);
    team->clinch_snapshot = 1;
    team->title_mark = 1;
    team->draft_mark = 2;
    team->players_drafted = 3;
    team->projected_budget_override = value();
    team->international_pool = value();
    team->international_pool_left = value();
    team->home_jersey_texture.set("/t/hj.png");
    team->home_cap_texture.set("/t/hc.png");
    team->logo_source_file.set("/t/logo.png");
    team->away_jersey_texture.set("/t/aj.png");
    team->away_cap_texture.set("/t/ac.png");
    team->seed_a = 1234567;
    team->seed_b = 7654321;
    // The constructor sets this and beards_allowed to 1, so only a 0 can show that the stored
    // value was really loaded.
    team->update_pictures = 0;
    team->beards_allowed = 0;
}

// The items a version adds after the scouting shares, in stored order, with
// their sizes for a team whose lists and texts are empty; an item is stored
// when the version is above its gate.
struct TAIL_ITEM {
    // The comparison is strict: an item with gate 32 is missing from a version 32 record and
    // present from version 33 on.
    int32_t gate;
    int32_t size;
};

// Measured instead of written down as a number, so that the offsets worked out from the tail
// follow the record book's own layout.
int32_t empty_record_book_size()
{
    RECORD_BOOK book;
    MEMORY_DEVICE device;
    EXPECT_TRUE(book.put_to_data_device(&device));
    return device.size();
}

std::vector<TAIL_ITEM> tail_items()
{
    // The order is that of the record, not of the gates: gate 26 comes before gate 25. A new item
    // has to be entered at its stored position and with its exact size, because make_fixture()
    // finds its way by adding these sizes up. An empty list still counts, as its element count is
    // stored.
    return {{2, 4},  {3, 29}, {4, 4},  {5, 4},  {7, 4},  {8, 2},   {9, empty_record_book_size()},
            {10, 16}, {11, 24}, {12, 8}, {13, 8}, {16, 1}, {17, 808}, {18, 4},
            {19, 1},  {20, 2},  {21, 4}, {22, 800}, {23, 8}, {24, 12}, {26, 8},
            {25, 8},  {29, 5},  {30, 4}, {32, 1}};
}

// Bytes between the end of the caps templates and the first tail item:
// team_file_flag, its padding, three list counts, ten scouting shares.
constexpr int32_t AFTER_CAPS = 1 + 12 + 3 * 4 + 10 * 4;

int16_t read_int16_at(const std::vector<uint8_t>& bytes, size_t at)
{
    // Copied byte by byte because the offset need not be aligned for the type.
    int16_t v;
    std::memcpy(&v, &bytes[at], 2);
    return v;
}

uint32_t read_uint32_at(const std::vector<uint8_t>& bytes, size_t at)
{
    uint32_t v;
    std::memcpy(&v, &bytes[at], 4);
    return v;
}

class TeamRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_database = current_database;
        // Records are loaded without a current database, except in the legacy test, which installs
        // one of its own.
        current_database = nullptr;
        teams_file_version = TEAMS_FILE_VERSION;
        saved_fielding_version = fielding_stats_record_version;
        fielding_stats_record_version = FIELDING_STATS_RECORD_VERSION;
        // Constructing a team draws random seeds, so a fixed start keeps the runs repeatable.
        duva_srand(2031);
    }

    void TearDown() override
    {
        // A script set by one test must not go on feeding the teams that the next test constructs.
        set_random_script(nullptr, 0);
        teams_file_version = TEAMS_FILE_VERSION;
        fielding_stats_record_version = saved_fielding_version;
        current_database = saved_database;
    }

    // A team of empty lists and texts whose version-gated items hold marks.
    void make_reference(TEAM* team)
    {
        // Each mark differs from what the reader falls back to when the item is missing: the away
        // colour from the main colour, the away template 0x7A28 from the home template 4, the cap
        // templates from 1. A mark equal to its fallback would let a gate test pass without
        // proving anything.
        team->jersey_main_color_id = 0xFF111111;
        team->jersey_away_color_id = 0xFF222222;
        team->home_jersey_template = 4;
        team->away_jersey_template = 0x7A28;
        team->home_cap_template = 0x7B32;
        team->away_cap_template = 0x7C32;
        team->seed_a = 1111;
        team->seed_b = 2222;
        // Slot 18 belongs to the part that depends on the version: the gate table expects 0 for
        // version 29 and this mark for version 31.
        team->pitching_slots[18] = 0x5555;
        team->draft_mark = 9;
        team->update_pictures = 0;
        team->title_mark = 1;
        team->clinch_snapshot = 1;
        team->international_pool = 4444;
        team->fixed_draft_budget = 3333;
    }

    // The reference team as a record of an older version, cut out of the
    // current layout.
    std::vector<uint8_t> make_fixture(int32_t version, int16_t home_template = 4)
    {
        TEAM reference;
        make_reference(&reference);
        reference.home_jersey_template = home_template;
        const std::vector<uint8_t> current = write_team(&reference);
        const std::vector<TAIL_ITEM> tail = tail_items();
        int32_t tail_size = 0;
        for (const TAIL_ITEM& item : tail)
            tail_size += item.size;
        // Everything is located backwards from the end of the record: first the tail, then the
        // AFTER_CAPS stretch, then the two 16-bit cap templates. This works only while the
        // reference team's lists and texts in that stretch are empty.
        const size_t tail_start = current.size() - size_t(tail_size);
        const size_t caps_at = tail_start - AFTER_CAPS - 4;
        const size_t away_template_at = caps_at - 2;
        // Stepping back from the away template passes the home template (2 bytes), two further
        // colours (8) and the away colour itself (4).
        const size_t away_colour_at = away_template_at - 2 - 8 - 4;
        // The marks prove the offsets.
        EXPECT_EQ(read_int16_at(current, caps_at), 0x7B32);
        EXPECT_EQ(read_int16_at(current, away_template_at), 0x7A28);
        EXPECT_EQ(read_uint32_at(current, away_colour_at), 0xFF222222u);

        std::vector<uint8_t> bytes;
        auto copy = [&](size_t from, size_t to) {
            bytes.insert(bytes.end(), current.begin() + long(from), current.begin() + long(to));
        };
        copy(0, away_colour_at);
        // These three items are compared with the first version that has them, the tail items with
        // the last version that lacks them. For version 27 the away colour (4 bytes), the away
        // template (2) and the cap templates (4) drop out here, and the tail loses the items with
        // gates 29, 30 and 32 (5 + 4 + 1), so the record is 20 bytes shorter than the current one.
        if (version >= 29)
            copy(away_colour_at, away_colour_at + 4);
        copy(away_colour_at + 4, away_template_at);
        if (version >= 28)
            copy(away_template_at, away_template_at + 2);
        if (version >= 32)
            copy(caps_at, caps_at + 4);
        copy(caps_at + 4, tail_start);
        size_t at = tail_start;
        for (const TAIL_ITEM& item : tail) {
            if (version > item.gate)
                copy(at, at + size_t(item.size));
            // Moves on past items that were left out too, because the position counts in the
            // current layout and not in the bytes being built.
            at += size_t(item.size);
        }
        return bytes;
    }

    // Reads the bytes under the version; the device's error flag and what
    // was left come back too.
    bool read_team(TEAM* team, const std::vector<uint8_t>& bytes, int32_t version, int32_t* left = nullptr,
                   uint8_t* error = nullptr)
    {
        teams_file_version = version;
        MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
        const bool ok = team->get_from_data_device(&device);
        // Put back straight after the load, whatever its result, so that later steps of the same
        // test work with the current version again.
        teams_file_version = TEAMS_FILE_VERSION;
        if (left)
            *left = device.remaining();
        // Filled in after a failed load as well, which the tests with short and damaged records
        // depend on.
        if (error)
            *error = device.error;
        return ok;
    }

    DATABASE* saved_database = nullptr;
    int32_t saved_fielding_version = 0;
};

TEST_F(TeamRecord, PopulatedRecordComesBackByteForByte)
{
    TEAM original("x", "y", "z");
    populate(&original);
    const std::vector<uint8_t> first = write_team(&original);

    TEAM copy;
    // Starts at a value that cannot stand for an exact fit, so the check below needs a real result
    // from the device.
    int32_t left = -1;
    ASSERT_TRUE(read_team(&copy, first, TEAMS_FILE_VERSION, &left));
    EXPECT_EQ(left, 0);
    const std::vector<uint8_t> second = write_team(&copy);
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(second[i], first[i]) << "first difference at byte " << i;

    // Equal bytes alone would not reveal an item that the writer leaves out altogether, so a
    // selection of the loaded fields is also compared with the values that populate() set.
    EXPECT_EQ(copy.team_id, 42);
    EXPECT_STREQ(copy.nickname.c_str(), "Owls");
    EXPECT_EQ(copy.staff_change_flags[0], 1);
    EXPECT_EQ(copy.staff_change_flags[3], 4);
    EXPECT_EQ(copy.roster_strategy_reserve[0], 11);
    EXPECT_EQ(copy.strategy[3][8][22], original.strategy[3][8][22]);
    EXPECT_EQ(copy.rosters[ROSTER_INTERNATIONAL][199], original.rosters[ROSTER_INTERNATIONAL][199]);
    EXPECT_EQ(copy.pitching_slots[18], original.pitching_slots[18]);
    EXPECT_EQ(copy.seed_b, 7654321);
    EXPECT_EQ(copy.update_pictures, 0);
    ASSERT_EQ(copy.not_interested_list.count, 2);
    EXPECT_EQ(*static_cast<int32_t*>(copy.not_interested_list.get(1)), 701);
    ASSERT_EQ(copy.history.count, 1);
    EXPECT_EQ(static_cast<TEAM_HISTORY*>(copy.history.get(0))->year, 2030);
    ASSERT_EQ(copy.scouting_reports.count, 1);
    EXPECT_EQ(static_cast<SCOUTING_REPORT*>(copy.scouting_reports.get(0))->player_id, 77);
    ASSERT_EQ(copy.draft_list.count, 1);
    EXPECT_EQ(static_cast<DRAFT_LIST*>(copy.draft_list.get(0))->slot, 4);
    ASSERT_EQ(copy.game_results.count, 1);
    EXPECT_EQ(static_cast<GAME_RESULT*>(copy.game_results.get(0))->opponent_id, 17);
    ASSERT_NE(copy.record_book.get_entry(RECORD_HITS, RECORD_REGULAR_SEASON, 0), nullptr);
    EXPECT_EQ(copy.record_book.get_entry(RECORD_HITS, RECORD_REGULAR_SEASON, 0)->game_id, 900);
}

TEST_F(TeamRecord, OnlyPartOfTheSixtyDayListIsStored)
{
    TEAM original;
    populate(&original);
    TEAM copy;
    // The reader has no bytes for the end of this list and must clear it itself. Any -1 still
    // there afterwards would be a slot it had skipped.
    for (int32_t& slot : copy.rosters.edit(ROSTER_DL60))
        slot = -1;
    ASSERT_TRUE(read_team(&copy, write_team(&original), TEAMS_FILE_VERSION));
    // 166 slots are stored, so index 165 is the last one that comes back.
    EXPECT_EQ(copy.rosters[ROSTER_DL60][165], original.rosters[ROSTER_DL60][165]);
    for (int i = TEAM_DL60_STORED_SLOTS; i < TEAM_ROSTER_SLOTS; ++i)
        EXPECT_EQ(copy.rosters[ROSTER_DL60][i], 0) << i;
}

TEST_F(TeamRecord, EveryVersionConsumesExactlyItsOwnLayout)
{
    // A reader that expects more than the version holds fails the load, and one that expects less
    // leaves bytes over. The two checks together therefore pin the size of every version; the
    // values are left to the next test.
    for (int32_t version = 1; version <= TEAMS_FILE_VERSION; ++version) {
        TEAM team;
        int32_t left = -1;
        EXPECT_TRUE(read_team(&team, make_fixture(version), version, &left)) << version;
        EXPECT_EQ(left, 0) << version;
    }
}

TEST_F(TeamRecord, VersionGatesGiveDefaultsOrCopies)
{
    struct CASE {
        int32_t version;
        uint32_t away_colour;
        int16_t away_template;
        int16_t home_cap, away_cap;
        int32_t slot18;
        uint8_t draft_mark, update_pictures, title_mark, clinch_snapshot;
        int32_t international_pool, fixed_draft_budget;
    };
    // What changes from one row to the next is what the later versions added. From 29 to 28 the
    // away colour turns into a copy of the main colour 0xFF111111, from 28 to 27 the away template
    // into a copy of the home template 4, and from 32 to 31 the cap templates fall back to 1. The
    // remaining items fall back to 0, except update_pictures, which falls back to 1 as soon as the
    // version is below 33.
    const CASE cases[] = {
        {33, 0xFF222222, 0x7A28, 0x7B32, 0x7C32, 0x5555, 9, 0, 1, 1, 4444, 3333},
        {32, 0xFF222222, 0x7A28, 0x7B32, 0x7C32, 0x5555, 9, 1, 1, 1, 4444, 3333},
        {31, 0xFF222222, 0x7A28, 1, 1, 0x5555, 9, 1, 1, 1, 4444, 3333},
        {29, 0xFF222222, 0x7A28, 1, 1, 0, 9, 1, 1, 1, 4444, 3333},
        {28, 0xFF111111, 0x7A28, 1, 1, 0, 9, 1, 1, 1, 4444, 3333},
        {27, 0xFF111111, 4, 1, 1, 0, 9, 1, 1, 1, 4444, 3333},
        {23, 0xFF111111, 4, 1, 1, 0, 9, 1, 1, 1, 0, 3333},
        {20, 0xFF111111, 4, 1, 1, 0, 0, 1, 1, 1, 0, 3333},
        {19, 0xFF111111, 4, 1, 1, 0, 0, 1, 0, 1, 0, 3333},
        {16, 0xFF111111, 4, 1, 1, 0, 0, 1, 0, 0, 0, 3333},
        {4, 0xFF111111, 4, 1, 1, 0, 0, 1, 0, 0, 0, 0},
    };
    for (const CASE& c : cases) {
        TEAM team;
        ASSERT_TRUE(read_team(&team, make_fixture(c.version), c.version)) << c.version;
        EXPECT_EQ(team.jersey_away_color_id, c.away_colour) << c.version;
        EXPECT_EQ(team.away_jersey_template, c.away_template) << c.version;
        EXPECT_EQ(team.home_cap_template, c.home_cap) << c.version;
        EXPECT_EQ(team.away_cap_template, c.away_cap) << c.version;
        EXPECT_EQ(team.pitching_slots[18], c.slot18) << c.version;
        EXPECT_EQ(team.draft_mark, c.draft_mark) << c.version;
        EXPECT_EQ(team.update_pictures, c.update_pictures) << c.version;
        EXPECT_EQ(team.title_mark, c.title_mark) << c.version;
        EXPECT_EQ(team.clinch_snapshot, c.clinch_snapshot) << c.version;
        EXPECT_EQ(team.international_pool, c.international_pool) << c.version;
        EXPECT_EQ(team.fixed_draft_budget, c.fixed_draft_budget) << c.version;
    }
}

TEST_F(TeamRecord, AnAwayJerseyTemplateBelowOneBecomesOne)
{
    // A version 27 record has no away template, so the reader derives it from the home one. The
    // home value itself stays as stored: -1 loads as home -1 and away 1, while 4 loads as 4 and 4.
    for (int16_t home : {int16_t(-1), int16_t(0), int16_t(1), int16_t(4)}) {
        TEAM team;
        ASSERT_TRUE(read_team(&team, make_fixture(27, home), 27));
        EXPECT_EQ(team.home_jersey_template, home);
        EXPECT_EQ(team.away_jersey_template, home < 1 ? 1 : home) << home;
    }
}

TEST_F(TeamRecord, OldRecordsDrawFreshSeeds)
{
    // The constructor draws two values, the reader two more.
    const std::vector<uint8_t> fixture = make_fixture(25);
    // Set only after the fixture is built, because make_fixture() constructs a team of its own,
    // which would use up two of these numbers. The constructor of the team below takes 5 and 6;
    // the reader then takes 0 and 32767 and turns them into the seeds 1 and 10000000.
    const int32_t script[] = {5, 6, 0, 32767};
    set_random_script(script, 4);
    TEAM old;
    ASSERT_TRUE(read_team(&old, fixture, 25));
    EXPECT_EQ(old.seed_a, 1);
    EXPECT_EQ(old.seed_b, 10000000);

    // Version 26 is the first to store the seeds, so the marks from the fixture replace whatever
    // the constructor drew.
    TEAM newer;
    ASSERT_TRUE(read_team(&newer, make_fixture(26), 26));
    EXPECT_EQ(newer.seed_a, 1111);
    EXPECT_EQ(newer.seed_b, 2222);
}

TEST_F(TeamRecord, AStoredNextStarterOfZeroLoadsAsOne)
{
    TEAM original;
    original.next_starter_slot = 0;
    TEAM copy;
    ASSERT_TRUE(read_team(&copy, write_team(&original), TEAMS_FILE_VERSION));
    EXPECT_EQ(copy.next_starter_slot, 1);
}

TEST_F(TeamRecord, LongIdListsAreCutOrDroppedButConsumed)
{
    TEAM original;
    // The two lists follow different rules. Of these 150 ids the first 100 are kept, ending with
    // 1099, while the 300 nation ids are dropped as a whole. Either way the reader has to pass
    // over every stored id, or the marks behind the lists would be read from the wrong place.
    for (int32_t i = 0; i < 150; ++i)
        original.not_interested_list.add(new int32_t(1000 + i));
    for (int32_t i = 0; i < 300; ++i)
        original.nation_list.add(new int32_t(i + 1));
    original.title_mark = 1;     // right after the nation list
    original.update_pictures = 0;  // right after the trade list

    TEAM copy;
    int32_t left = -1;
    ASSERT_TRUE(read_team(&copy, write_team(&original), TEAMS_FILE_VERSION, &left));
    EXPECT_EQ(left, 0);
    ASSERT_EQ(copy.not_interested_list.count, TEAM_NOT_INTERESTED_LOAD_LIMIT);
    EXPECT_EQ(*static_cast<int32_t*>(copy.not_interested_list.get(99)), 1099);
    EXPECT_EQ(copy.nation_list.count, 0);
    EXPECT_EQ(copy.title_mark, 1);
    EXPECT_EQ(copy.update_pictures, 0);

    // 299 ids are kept.
    TEAM shorter;
    // Together with the 300 above this fixes the limit: 299 is the longest nation list that still
    // loads.
    original.nation_list.remove_at(0);
    ASSERT_TRUE(read_team(&shorter, write_team(&original), TEAMS_FILE_VERSION));
    EXPECT_EQ(shorter.nation_list.count, 299);
}

// A draft board slot outside 1..999 is refused as it is read; the board's
// other entries and the rest of the record stay.
TEST_F(TeamRecord, DraftBoardSlotsOutsideTheBoardAreRefused)
{
    TEAM original;
    original.team_id = 7;
    // Holds both ends of the range and their outer neighbours. Only the first and fourth entries,
    // with slots 1 and 999, get through, which leaves the players 100 and 103.
    const int32_t slots[] = {1, 0, -5, 999, 1000, 60000000};
    for (int32_t i = 0; i < 6; ++i) {
        auto* entry = new DRAFT_LIST;
        entry->player_id = 100 + i;
        entry->round = 1;
        entry->slot = slots[i];
        original.draft_list.add(entry);
    }
    original.seven_day_starters[0] = 55;  // right after the board
    // The log is global, so it is emptied first; otherwise a message from an earlier test could
    // satisfy the search.
    gs_startup_log.set("");
    TEAM copy;
    int32_t left = -1;
    ASSERT_TRUE(read_team(&copy, write_team(&original), TEAMS_FILE_VERSION, &left));
    EXPECT_EQ(left, 0);
    std::vector<int32_t> kept;
    for (int32_t i = 0; i < copy.draft_list.count; ++i)
        kept.push_back(static_cast<DRAFT_LIST*>(copy.draft_list.get(i))->player_id);
    EXPECT_EQ(kept, (std::vector<int32_t>{100, 103}));
    EXPECT_EQ(copy.seven_day_starters[0], 55);
    const std::string log = gs_startup_log.c_str();
    EXPECT_NE(log.find("player 105 with slot 60000000 refused"), std::string::npos) << log;
    gs_startup_log.set("");

    // What is left compacts at once.
    TEAM::compact_draft_list_round(&copy.draft_list, 1);
    // The surviving slots of round 1 are 1 and 999. Compacting closes the gap, so the second entry
    // moves to slot 2.
    EXPECT_EQ(static_cast<DRAFT_LIST*>(copy.draft_list.get(1))->slot, 2);
}

TEST_F(TeamRecord, ALegacyGameStopsAfterTheHistory)
{
    // The database looks for its installed tables under these folders.
    FOLDER data;
    ASSERT_TRUE(data.set_path_if_exists("/tmp"));
    add_path_macro("$MYCUSTDATA", &data);
    add_path_macro("$MYAPPDATA", &data);
    DATABASE database("Legacy.lg");
    current_database = &database;
    // With this set on the current database, the reader reports success once the history is in and
    // leaves the rest of the record unread. The later fields keep what the constructor gave them.
    database.legacy_generation = 1;
    TEAM original;
    populate(&original);
    const std::vector<uint8_t> bytes = write_team(&original);

    TEAM copy;
    // Remembered because a record of an old version makes the reader draw new seeds, whereas here
    // the constructor's seed has to stay.
    const int32_t seed_a = copy.seed_a;
    int32_t left = 0;
    ASSERT_TRUE(read_team(&copy, bytes, TEAMS_FILE_VERSION, &left));
    EXPECT_GT(left, 0);
    EXPECT_EQ(copy.history.count, 1);
    EXPECT_EQ(copy.scouting_reports.count, 0);
    EXPECT_EQ(copy.finances.scouting_budget, 0);
    EXPECT_EQ(copy.draft_list.count, 0);
    EXPECT_EQ(copy.not_interested_list.count, 0);
    EXPECT_EQ(copy.seed_a, seed_a);
    EXPECT_EQ(copy.update_pictures, 1);
    // The database is a local that is destroyed at the end of this test, before TearDown() puts
    // the saved pointer back.
    current_database = nullptr;
}

TEST_F(TeamRecord, TruncatedRecordsFailCleanly)
{
    TEAM original;
    populate(&original);
    const std::vector<uint8_t> bytes = write_team(&original);
    // Covers lengths from an empty record up to one byte short of the whole. Near both ends every
    // length is tried, in between every 37th, which keeps the number of loads down for a long
    // record.
    for (size_t cut = 0; cut < bytes.size(); cut += (cut < 64 || bytes.size() - cut < 64) ? 1 : 37) {
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + long(cut));
        TEAM team;
        uint8_t error = 0;
        EXPECT_FALSE(read_team(&team, part, TEAMS_FILE_VERSION, nullptr, &error)) << cut;
        // Returning false is not enough: the device itself must also have its error flag set.
        EXPECT_EQ(error, 1) << cut;
    }
}

TEST_F(TeamRecord, DamagedCountsFailWithoutAllocating)
{
    const std::vector<uint8_t> good = make_fixture(TEAMS_FILE_VERSION);
    int32_t tail_size = 0;
    for (const TAIL_ITEM& item : tail_items())
        tail_size += item.size;
    // game_results, history and scouting_reports counts sit before the ten shares.
    const size_t first_count_at = good.size() - size_t(tail_size) - 40 - 12;
    // A negative count must be refused and not taken for an empty list, and the largest one must
    // fail although it announces over two billion elements. The count of 1 is plausible in itself
    // and fails only because the record ends right behind it.
    for (int32_t damaged : {-1, 0x7FFFFFFF, 1}) {
        for (size_t at : {first_count_at, first_count_at + 4, first_count_at + 8}) {
            std::vector<uint8_t> bytes = good;
            std::memcpy(&bytes[at], &damaged, 4);
            if (damaged == 1)
                bytes.resize(at + 4);  // one element announced, none left
            TEAM team;
            uint8_t error = 0;
            EXPECT_FALSE(read_team(&team, bytes, TEAMS_FILE_VERSION, nullptr, &error))
                << damaged << " " << at;
            EXPECT_EQ(error, 1);
        }
    }
}

TEST_F(TeamRecord, ConstructorsSetTheDefaults)
{
    // The constructor draws seed_a first and seed_b second: 0 becomes 1 and 32767 becomes
    // 10000000.
    const int32_t script[] = {0, 32767};
    set_random_script(script, 2);
    TEAM team("Springfield", "SPR", "Owls");
    EXPECT_STREQ(team.name.c_str(), "Springfield");
    EXPECT_EQ(team.seed_a, 1);
    EXPECT_EQ(team.seed_b, 10000000);
    EXPECT_EQ(team.background_color_id, 1u);
    EXPECT_EQ(team.third_color_id, 2u);
    EXPECT_EQ(team.text_color_id, 0u);
    EXPECT_EQ(team.home_jersey_template, -1);
    // A new team has -1 here, unlike a team loaded from a record older than version 32, whose cap
    // templates become 1.
    EXPECT_EQ(team.away_cap_template, -1);
    EXPECT_EQ(team.beards_allowed, 1);
    EXPECT_EQ(team.update_pictures, 1);
    EXPECT_TRUE(team.has_default_colors());
}

TEST_F(TeamRecord, SixtyDayPlayersInAnySlotSurviveTheRecord)
{
    TEAM original;
    original.team_id = 7;
    original.rosters.set(ROSTER_DL60, 0, 501);
    original.rosters.set(ROSTER_DL60, 100, 502);
    // Slot 190 lies behind the 166 that are stored. The player survives only because writing packs
    // the list towards the front.
    original.rosters.set(ROSTER_DL60, 190, 503);
    const std::vector<uint8_t> bytes = write_team(&original);
    // Writing leaves the team's own list as it was.
    EXPECT_EQ(original.rosters[ROSTER_DL60][190], 503);

    TEAM copy;
    ASSERT_TRUE(read_team(&copy, bytes, TEAMS_FILE_VERSION));
    // Packing may change the slot a player sits in, so only the ids and their order are compared.
    std::vector<int32_t> ids;
    for (int32_t id : copy.rosters[ROSTER_DL60])
        if (id)
            ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int32_t>{501, 502, 503}));
}

TEST_F(TeamRecord, AFullSixtyDayListLogsThePlayersItCannotKeep)
{
    TEAM original;
    original.team_id = 7;
    // Fills the even slots 0 to 198 with the ids 1000 to 1198. The next loop puts 2000 to 2069
    // into the odd slots 1 to 139.
    for (int i = 0; i < TEAM_ROSTER_SLOTS; ++i)
        original.rosters.set(ROSTER_DL60, i, i % 2 ? 0 : 1000 + i);  // 100 players
    for (int i = 0; i < 70; ++i)
        original.rosters.set(ROSTER_DL60, 2 * i + 1, 2000 + i);  // 170 in all
    gs_startup_log.set("");
    TEAM copy;
    ASSERT_TRUE(read_team(&copy, write_team(&original), TEAMS_FILE_VERSION));
    int kept = 0;
    for (int32_t id : copy.rosters[ROSTER_DL60])
        kept += id != 0;
    // Places are given out in slot order. Slots 0 to 139 are all taken and use up 140 places; the
    // other 26 go to the even slots 140 to 190, the last of them to player 1190. Slots 192 to 198
    // find no place left.
    EXPECT_EQ(kept, TEAM_DL60_STORED_SLOTS);
    // The four players packed last are named in the log.
    const std::string log = gs_startup_log.c_str();
    for (int32_t id : {1192, 1194, 1196, 1198})
        EXPECT_NE(log.find("player id " + std::to_string(id) + " "), std::string::npos) << id;
    EXPECT_EQ(log.find("player id 1190 "), std::string::npos);
    // Player 2069 has the highest id but sits in slot 139, so it shows that the slot and not the
    // id decides who is left out.
    EXPECT_EQ(log.find("player id 2069 "), std::string::npos);
    gs_startup_log.set("");
}

class TeamHousekeeping : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_database = current_database;
        current_database = &database;
        database.world = new WORLD(&database);
        // This date decides what counts as the present year for the purge, so reports from 2019
        // are old and those from 2020 are not.
        database.world->current_date.set_date(5, 2020, 10);
    }

    // The database is a member of the fixture and is destroyed after this, so the global must stop
    // pointing to it here.
    void TearDown() override { current_database = saved_database; }

    PLAYER* add_player(const char* historical_id, uint8_t retired = 0, uint8_t deleted = 0)
    {
        auto* player = new PLAYER;
        player->historical_id.set(historical_id);
        player->retired = retired;
        database.add_player(player);
        // Marked only once the database has taken the player in, so the record is added like that
        // of any live player.
        player->deleted = deleted;
        return player;
    }

    void add_report(TEAM* team, int32_t player_id, int year)
    {
        auto* report = new SCOUTING_REPORT;
        report->player_id = player_id;
        report->date.set_date(3, year, 1);
        team->scouting_reports.add(report);
    }

    static std::vector<int32_t> report_players(const TEAM& team)
    {
        // The ids are gathered in list order, so a comparison also shows whether the remaining
        // reports kept their sequence.
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < team.scouting_reports.count; ++i)
            ids.push_back(static_cast<SCOUTING_REPORT*>(team.scouting_reports.get(i))->player_id);
        return ids;
    }

    DATABASE database{"TeamLists.lg"};
    DATABASE* saved_database = nullptr;
};

TEST_F(TeamHousekeeping, PurgeKeepsThisYearsReportsOnActivePlayersAndUnknownIds)
{
    PLAYER* active = add_player("a");
    PLAYER* retired = add_player("r", 1);
    PLAYER* deleted = add_player("d", 0, 1);
    auto* team = new TEAM("City", "CTY", "Nicks");
    // The purge is called on the database and not on the team, so the team has to be one of the
    // database's own.
    database.teams.add(team);
    add_report(team, active->id, 2019);   // an earlier year goes
    add_report(team, active->id, 2020);
    add_report(team, retired->id, 2020);  // goes
    add_report(team, 0, 2020);
    add_report(team, deleted->id, 2021);  // goes
    add_report(team, 4711, 2020);         // names nobody: stays
    add_report(team, active->id, 2021);
    database.purge_old_scouting_reports();
    // Both of the active player's later reports stay, the one from 2021 included, while the
    // deleted player's report goes although it bears the same year. The ids 0 and 4711 belong to
    // no player who could be retired or deleted, so a failed lookup counts in favour of keeping
    // the report.
    EXPECT_EQ(report_players(*team), (std::vector<int32_t>{active->id, 0, 4711, active->id}));
}

TEST_F(TeamHousekeeping, HistoricalIdsMatchByteForByteAndSkipDeletedPlayers)
{
    TEAM team("City", "CTY", "Nicks");
    PLAYER* ruth = add_player("ruthba01");
    PLAYER* fictional = add_player("");
    // Added last: the database reuses a deleted player's slot for the next
    // player added, freeing the deleted record.
    PLAYER* gone = add_player("ruthba01", 0, 1);
    // The deleted player with the same id goes in first, so a search that ignored the flag would
    // return that record instead of the live one.
    for (PLAYER* player : {gone, ruth, fictional})
        team.player_list.add(player);
    EXPECT_EQ(team.find_player_by_hist_id("ruthba01"), ruth);
    // Neither a difference in case nor a shortened id counts as a match.
    EXPECT_EQ(team.find_player_by_hist_id("RUTHBA01"), nullptr);
    EXPECT_EQ(team.find_player_by_hist_id("ruthba0"), nullptr);
    EXPECT_EQ(team.find_player_by_hist_id(""), fictional);
    // A null id is treated like the empty one, so it finds the first live player without a
    // historical id instead of returning null.
    EXPECT_EQ(team.find_player_by_hist_id(nullptr), fictional);
    // Only the working list is searched.
    EXPECT_EQ(TEAM().find_player_by_hist_id("ruthba01"), nullptr);
}

}  // namespace
