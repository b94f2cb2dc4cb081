// The replay screen on the skinned bench: a replay recorded from a seeded
// game of a generated two-club league, opened the way the openers open it
// and watched frame by frame with the bench's stepping clock.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/game/replays.h"
#include "model/game/sim_a_game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/game/game_crowd.h"
#include "pages/game/game_page.h"
#include "pages/game/replay_page.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/local_user.h"
#include "platform/text_draw.h"
#include "platform/tools.h"
#include "platform/data_device.h"
#include "platform/sys/input.h"
#include "platform/sys/presentation.h"
#include "ui/app/app_framework.h"
#include "ui/framework/game_screen_opener.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/panel_frame.h"
#include "ui/help/help_page.h"
#include "ui/menus/drop_pages.h"
#include "ui/panels/browser_panel.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"

namespace fs = std::filesystem;
using wm_test::BENCH_CLOCK;
using wm_test::WM_TEST_BENCH;

namespace {

// Stands in for the game screen's sound and keeps a log instead of playing anything. The pairs
// stay in call order, so a test can compare a whole sequence, while named sounds are merely
// counted. Nothing here empties the log, so a test that checks one step clears it first to drop
// what opening the page produced.
class RECORDED_SOUND final : public GAME_SCREEN_SOUND {
public:
    void play(int32_t kind, int32_t variant) override { played.emplace_back(kind, variant); }
    void play_named(bool, const char*) override { ++named; }
    void set_crowd_volumes(int32_t first, int32_t second) override { volumes.emplace_back(first, second); }
    std::vector<std::pair<int32_t, int32_t>> played;
    std::vector<std::pair<int32_t, int32_t>> volumes;
    int named = 0;
};

// Writes the replay to memory and returns the bytes, so that two replays can be compared with one
// string comparison. This covers what the replay writes out and nothing else: a field that is not
// written cannot make two results differ.
std::string bytes_of(GAME_REPLAY& replay)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(replay.put_to_data_device(&device));
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.size()));
}

// Each test gets its own database, user folder, replay and box score folders and a game area as
// large as the bench. Page pointers are short-lived: a rebuild or a tab change can put another
// page object in the area, which is why the tests ask current_replay_page() again after a frame.
class ReplayScreen : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        fs::create_directories(root / "user");
        // Points the user data at a folder below this test's root. The box score test relies on it
        // when it expects the page's private folder to have root / "user" as its parent.
        set_macro("$MYUSERDATA", root / "user");
        database = make_current_test_database("ReplayScreen.lg");
        auto* league = new LEAGUE;
        league->league_id = 1;
        league->name.set("Valley League");
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->rules_schedule_games_per_team = 162;
        database->world->leagues.add(league);
        // Home goes in before Away, and the scheduled game further down names them as clubs 1 and
        // 2, so the order of this list decides who is at home.
        for (const char* name : {"Home", "Away"}) {
            TEAM* team = new TEAM(name, name[0] == 'H' ? "HOM" : "AWY", "Nick");
            team->league_id = 1;
            database->add_team(team);
            give_generated_roster(database, team);
        }
        // Has to follow the rosters, because it names the players that are in the database at this
        // moment.
        name_players();
        if (database->parks.count == 0)
            database->create_parks_for_teams();
        // The pictures drawn are the test's own: a park picture found in
        // the user's folder (another test installs the default ones there)
        // would change the field.
        for (int32_t i = 0; i < database->parks.count; ++i)
            if (auto* park = static_cast<PARK*>(database->parks.get(i))) {
                park->picture.set("");
                park->picture_night.set("");
                park->picture_diagram.set("");
            }
        scheduled = new SCHEDULED_GAME;
        scheduled->league_id = 1;
        scheduled->home_team = 1;
        scheduled->away_team = 2;
        scheduled->day = 10;
        scheduled->month = 6;
        scheduled->year = 2015;
        database->world->add_scheduled_game(scheduled);
        database->world->current_date.set_date(6, 2015, 10);
        // Pairs the address of each folder pointer with its directory name, so one body fills
        // both. The directory is created first because the path is set only if it exists; a failed
        // assertion leaves SetUp at once.
        for (auto [slot, sub] : {std::pair{&database->replays_folder, "replays"},
                                 std::pair{&database->box_scores_folder, "box"}}) {
            fs::create_directories(root / sub);
            *slot = new FOLDER;
            ASSERT_TRUE((*slot)->set_path_if_exists((root / sub).c_str()));
        }
        // Playback without pauses, 10 ms per line rather than per character. That matches the 10
        // ms step of frames_until, so a recorded at bat is written out within a modest number of
        // frames. Tests that need another pace overwrite these fields before they open the page.
        local_user.pause_after_each_play = 0;
        local_user.pbp_speed = 5;
        local_user.pbp_delay_mode = 0;
        local_user.pbp_delay_ms = 10;
        local_user.ball_animation = 1;
        local_user.big_pbp_box = 0;
        set_game_screen_sound(&sound);
        // Fixes the random draws from here on, so the game simulated in recorded_replay does not
        // depend on how many numbers earlier tests have drawn.
        duva_srand(7);
        // Everything is hidden before the game area alone is shown again.
        // LeavingBringsTheMainScreenBack builds on this: the top bar and content it finds shown
        // can then only have been brought back by leaving.
        for (int32_t area = 0; area < wm_area_count; ++area)
            wm_areas[area]->hide(true, true);
        wm_areas[WM_AREA_GAME]->move_to(0, 0);
        wm_areas[WM_AREA_GAME]->resize(WM_TEST_BENCH::width, WM_TEST_BENCH::height, false);
        wm_areas[WM_AREA_GAME]->show(true);
        register_game_pages();
        register_replay_pages();
        // The clock starts well above zero, so a time stamp of 0 counts as long ago. The crowd
        // test uses that to make a step due at once.
        BENCH_CLOCK::now_ms = 100000;
    }
    void TearDown() override
    {
        // The pages go first, while the sound, the folders and the database they work with still
        // exist. The sound and the openers are globals that outlive the fixture, so they are set
        // back to null next, and the database is deleted last of the test's own objects.
        for (int32_t i = 0; i < wm_area_count; ++i) {
            wm_clear_page_slot(true, &wm_areas[i]->pending_slot());
            wm_clear_page_slot(true, &wm_areas[i]->current_slot());
        }
        set_game_screen_sound(nullptr);
        register_replay_screen_opener(nullptr);
        register_game_screen_opener(nullptr);
        local_user.set_local_user_defaults();
        // The folders were allocated in SetUp and are deleted here; the pointers are nulled so
        // that the database is not destroyed with dangling ones in it.
        for (FOLDER** slot : {&database->replays_folder, &database->box_scores_folder}) {
            delete *slot;
            *slot = nullptr;
        }
        current_database = nullptr;
        delete database;
        SKINNED_BENCH::TearDown();
    }

    // Names for everyone (the generated rosters have none).
    void name_players()
    {
        static const char* const firsts[] = {"Abel", "Bruno", "Cyrus", "Dorian", "Emil", "Felix", "Gideon"};
        static const char* const lasts[] = {"Ashdown", "Brightwater", "Calloway", "Dunmore", "Ellery", "Garvin",
                                            "Holloway", "Ingram", "Jessop", "Keller", "Lomax"};
        // The two lists have 7 and 11 names, which share no factor, so a full name comes back only
        // after 77 players: index 0 is Abel Ashdown, index 7 is Abel Ingram, and index 77 is Abel
        // Ashdown again. Empty slots in the player list are skipped but still use up an index.
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.get(i));
            if (!player)
                continue;
            DATABASE::add_first_name(database, firsts[i % 7]);
            DATABASE::add_last_name(database, lasts[i % 11]);
            player->set_first_name(database, firsts[i % 7]);
            player->set_last_name(database, lasts[i % 11]);
        }
    }

    // The replay of the seeded game, played through with nobody managing.
    std::unique_ptr<GAME_REPLAY> recorded_replay()
    {
        GAME* game = start_game_for_human(scheduled);
        EXPECT_NE(game, nullptr);
        if (!game)
            return nullptr;
        // Set before the game starts, so that recording covers the game from its first entry.
        game->keep_replay = 1;
        game->start_game();
        // Each play's lines go once shown, as the game screen lets them go.
        for (int32_t i = 0; i < 200000 && !game->game_over; ++i)
            if (game->sim_one_pitch(0))
                game->end_current_play();
        // The loop above gives up after 200,000 rounds, so a game that never ends shows up as a
        // failure here rather than as a hanging test.
        EXPECT_TRUE(game->game_over);
        GAME_REPLAY* replay = game->replay;
        // The replay is taken off the game before the game is released, so that it does not go
        // with it. From here the returned unique_ptr owns it.
        game->replay = nullptr;
        release_screen_game(game);
        return std::unique_ptr<GAME_REPLAY>(replay);
    }

    // Hands the replay over to the opener, which takes a raw pointer, and runs one frame so that
    // the page is built and current. The caller's unique_ptr is empty afterwards; whatever a test
    // needs from the replay must be copied before or read through page->replay.
    REPLAY_PAGE* open(std::unique_ptr<GAME_REPLAY> replay)
    {
        EXPECT_TRUE(open_replay_screen(replay.release()));
        WM_TEST_BENCH::frame();
        REPLAY_PAGE* page = current_replay_page();
        EXPECT_NE(page, nullptr);
        return page;
    }

    // Takes an absolute time, not a step. Tests of exact limits pass a time stamp taken from the
    // page plus the limit, which makes them independent of the frames run before.
    static int32_t frame_at(uint32_t now)
    {
        BENCH_CLOCK::now_ms = now;
        return WM_TEST_BENCH::frame();
    }
    template <class TEST>
    bool frames_until(TEST test, int32_t limit = 5000, uint32_t step_ms = 10)
    {
        // The condition is tested before the clock moves, so one that already holds costs no
        // frame. With the defaults the wait covers 5000 x 10 ms, or 50 seconds of bench time,
        // before it gives up. A moment without a current page counts as not yet, not as a failure.
        for (int32_t i = 0; i < limit; ++i) {
            if (REPLAY_PAGE* page = current_replay_page(); page && test(page))
                return true;
            frame_at(BENCH_CLOCK::now_ms + step_ms);
        }
        return false;
    }
    // Plays the current entry until all its lines are shown.
    REPLAY_PAGE* play_to_shown(REPLAY_PAGE* page)
    {
        // The button's code is given to handle directly, so the window manager never sees the
        // returned result. The rebuild it asks for is therefore requested by hand on the next
        // line; the lines are then written during the frames that follow.
        EXPECT_EQ(page->handle(page->at_bat_button, REPLAY_CODE_AT_BAT, 0), WM_RESULT_REBUILD_PAGE);
        page->request_refresh();
        EXPECT_TRUE(frames_until([](REPLAY_PAGE* p) { return p->play_shown; }));
        return current_replay_page();
    }
    // The first entry from that index with lines and a ball put in play.
    static int32_t entry_with_batted_ball(const GAME_REPLAY& replay, int32_t from)
    {
        // A ball in play is recognised by a cue sound from 8 to 10 on one of the entry's lines. An
        // entry without lines or cues falls through, and -1 means that none was found, which the
        // caller rejects by asserting an index above 0.
        for (int32_t i = from; i < int32_t(replay.entries.size()); ++i)
            for (const GAME_PBP& line : replay.entries[size_t(i)]->lines)
                for (const GAME_PBP_SOUND& cue : line.cues)
                    if (cue.sound >= 8 && cue.sound <= 10)
                        return i;
        return -1;
    }
    REPLAY_PAGE* change_tab(REPLAY_PAGE* page, int32_t tab)
    {
        // ADD_FAILURE does not end the test, so null is returned and the caller's ASSERT_NE stops
        // it. This also lets a test pass on the result of an earlier step without checking it in
        // between.
        if (!page || !page->frame) {
            ADD_FAILURE() << "no page or frame to change the tab of";
            return nullptr;
        }
        // Selects the tab on the frame as a click would and lets the page answer. The page only
        // returns the switch as a result, so the switch is applied by hand below, and the page
        // returned is the one that is current after the next frame.
        page->frame->selected_id = tab;
        EXPECT_EQ(page->handle(page->frame, 0, 0), WM_RESULT_SWITCH);
        // What the window manager does with the result.
        wm_apply_switches(wm_page_manager, WM_AREA_GAME);
        WM_TEST_BENCH::frame();
        return current_replay_page();
    }

    DATABASE* database = nullptr;
    SCHEDULED_GAME* scheduled = nullptr;
    RECORDED_SOUND sound;
};

// A replay of innings and halves as listed: (inning, side) per entry.
std::unique_ptr<GAME_REPLAY> listed_replay(std::initializer_list<std::pair<int, int>> halves)
{
    // The entries carry an inning and a side but no lines, names or positions; a test fills in
    // what it needs. The numbers are taken as given, so an impossible inning such as 0 or 40 can
    // be listed on purpose.
    auto replay = std::make_unique<GAME_REPLAY>();
    for (auto [inning, side] : halves) {
        auto entry = std::make_unique<GAME_REPLAY_ENTRY>();
        entry->inning = uint8_t(inning);
        entry->batting_side = uint8_t(side);
        replay->entries.push_back(std::move(entry));
    }
    return replay;
}

// ---- The moves of the bottom bar ------------------------------------------------------------

TEST(ReplayMoves, HalvesInningsAndJumpsLandWhereTheListSays)
{
    // The expected values are indexes into this list: 0 and 1 are the top of the 1st, 2 its
    // bottom, 3 and 4 the 2nd, 5 to 7 the 3rd, 8 and 9 the 7th, 10 and 11 the 8th. Innings 4 to 6
    // are left out, so the next inning after the 3rd starts at index 8.
    const auto replay = listed_replay({{1, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 0}, {3, 1}, {7, 0}, {7, 1},
                                       {8, 0}, {8, 1}});
    struct CASE {
        const char* why;
        int32_t code;
        int32_t from;
        int32_t expected;
    };
    const CASE cases[] = {
        {"half: the next entry of the other side", REPLAY_CODE_HALF_INNING, 0, 2},
        {"half on the last half stays on the last entry", REPLAY_CODE_HALF_INNING, 11, 11},
        {"inning: the first entry of the next inning", REPLAY_CODE_INNING, 5, 8},
        {"inning on the last inning: the last entry", REPLAY_CODE_INNING, 10, 11},
        {"jump to 3rd from inning 7 goes back", REPLAY_CODE_JUMP + 3, 9, 5},
        {"jump to 1st skips the entry before the first pitch", REPLAY_CODE_JUMP + 1, 9, 1},
        {"jump to a missing 4th: the first inning past it", REPLAY_CODE_JUMP + 4, 0, 8},
        {"jump to 9th in an 8-inning list: the last entry", REPLAY_CODE_JUMP + 9, 0, 11},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // The code picks the function under test. Jump codes are a base plus the inning, so taking
        // the base off gives the target: REPLAY_CODE_JUMP + 3 asks for the 3rd. A jump does not
        // depend on the entry it starts from, hence c.from is not passed there.
        const int32_t got = c.code == REPLAY_CODE_HALF_INNING ? replay_next_half_index(*replay, c.from)
                            : c.code == REPLAY_CODE_INNING    ? replay_next_inning_index(*replay, c.from)
                                                              : replay_jump_index(*replay, c.code - REPLAY_CODE_JUMP);
        EXPECT_EQ(got, c.expected);
    }
}

TEST(ReplayBall, TheFlightsPaceFollowsTheSpeedClassAndALineDrive)
{
    struct CASE {
        const char* why;
        int32_t speed_class, type, low, high;
    };
    // The interval gets shorter as the ball gets harder. Type 1, the line drive, overrides the
    // class: a soft one gets the 6 to 7 of a hard ball. A class beyond 2 is treated like 2, so a
    // damaged number cannot lead to an odd pace.
    const CASE cases[] = {
        {"soft ground ball", 0, 0, 13, 14},
        {"medium fly ball", 1, 2, 9, 10},
        {"hard ground ball", 2, 0, 6, 7},
        {"a soft line drive flies as a hard ball", 0, 1, 6, 7},
        {"a class past 2 from a damaged file", 9, 0, 6, 7},
    };
    for (const CASE& c : cases)
        for (int draw = 0; draw < 20; ++draw) {
            // The interval is drawn at random within its range, so a single call would prove
            // little; each case is drawn 20 times and both ends are checked.
            const int32_t got = replay_ball_step_interval(c.speed_class, c.type);
            EXPECT_TRUE(got >= c.low && got <= c.high) << c.why << ": " << got;
        }
}

TEST(ReplayLayout, TheFieldIsFourByThreeAndTheRowsFollowTheFont)
{
    // The smaller fit wins. At 1024 x 900 the full width needs 1024 x 3 / 4 = 768 rows, which fit.
    // At 700 x 400 the full width would need 525, more than the 400 there are, so the height
    // decides and the width becomes 400 x 4 / 3, rounded down.
    EXPECT_EQ(replay_field_size(1024, 900).width, 1024) << "width-bound";
    EXPECT_EQ(replay_field_size(1024, 900).height, 768);
    EXPECT_EQ(replay_field_size(700, 400).width, 533) << "height-bound, 533.33 rounds down";
    EXPECT_EQ(replay_field_size(700, 400).height, 400);
    EXPECT_EQ(replay_field_size(0, 400).width, 0) << "no room, no field";
    // Both heights hold exactly six rows after 24 pixels that are not used for text: 24 + 19 x 6 =
    // 138 with the flag set, 24 + 15 x 6 = 114 without. One pixel more per row in the calculation
    // would already give five.
    EXPECT_EQ(replay_pbp_rows(24 + 19 * 6, true), 6);
    EXPECT_EQ(replay_pbp_rows(24 + 15 * 6, false), 6);
}

// ---- Opening, tabs and the box score -----------------------------------------------------

TEST_F(ReplayScreen, ARecordedReplayOpensOnItsFirstEntryAndKeepsTheEntryAcrossTabs)
{
    auto replay = recorded_replay();
    ASSERT_NE(replay, nullptr);
    const size_t entries = replay->entries.size();
    // The test walks on to entry 12, so there must be entries beyond it; otherwise staying on the
    // last entry could pass for arriving.
    ASSERT_GT(entries, 13u);
    EXPECT_EQ(drop_unusable_replay_entries(replay.get()), 0u) << "a game's own replay passes the checks whole";
    REPLAY_PAGE* page = open(std::move(replay));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->entry_index, 0);
    EXPECT_EQ(page->tab, REPLAY_TAB_PLAYBACK);
    EXPECT_TRUE(page->teams_known);
    EXPECT_EQ(replay_screen_shown, 1);
    EXPECT_EQ(last_game_view, REPLAY_TAB_PLAYBACK);
    ASSERT_NE(page->frame, nullptr);
    EXPECT_STREQ(page->frame->tabs[0].caption, "DUZ Broadcast Replay");
    EXPECT_STREQ(page->frame->tabs[1].caption, "Options");
    EXPECT_STREQ(page->frame->tabs[2].caption, "Final Box Scores");
    EXPECT_NE(page->matchup_boxes[0], nullptr) << "both clubs known: the matchup box";

    // Instant play walks the entries to the twelfth.
    local_user.pbp_speed = 6;
    // Writing pbp_speed alone does not change the pace. The delay is worked out from it by this
    // call, which the tests have to make themselves when they set the field directly.
    local_user.update_game_speed_delay();
    while (page && page->entry_index < 12) {
        page = play_to_shown(page);
        ASSERT_NE(page, nullptr);
        // With pause off the page goes on once more than 700 ms have passed since the last line,
        // so 800 is enough. The frame after it builds the page of the next entry.
        frame_at(BENCH_CLOCK::now_ms + 800);
        WM_TEST_BENCH::frame();
        page = current_replay_page();
    }
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->entry_index, 12);
    page = change_tab(page, REPLAY_TAB_OPTIONS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab, REPLAY_TAB_OPTIONS);
    EXPECT_EQ(page->entry_index, 12);
    page = change_tab(page, REPLAY_TAB_PLAYBACK);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->entry_index, 12);
    // Compares pointers, not contents: after two tab changes the page must still point into the
    // replay it holds itself.
    EXPECT_EQ(page->entry, page->replay->entries[12].get());
}

TEST_F(ReplayScreen, AReplayOfAnotherDatabasePlaysWithStoredNamesOnTheFirstPark)
{
    auto replay = recorded_replay();
    ASSERT_NE(replay, nullptr);
    // One club name that does not match the database is enough to make the replay a foreign one.
    // The park number is then not looked up either, although it is set to 2 here, and the first
    // park is expected.
    replay->away_team_name.set("Elsewhere Wanderers");
    replay->park_id = 2;
    // The stored name goes into the batter's own slot of the order, because two places are checked
    // with it: the lineup row on the scoreboard and the box of the batter at the plate.
    const int32_t batter_slot = replay->entries[3]->order_index;
    replay->entries[3]->lineup_names[batter_slot].set("Stored Name");
    REPLAY_PAGE* page = open(std::move(replay));
    ASSERT_NE(page, nullptr);
    page->go_to_entry(3);
    page->request_refresh();
    WM_TEST_BENCH::frame();
    page = current_replay_page();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->teams_known);
    EXPECT_EQ(page->visiting_team, nullptr);
    EXPECT_EQ(page->park, database->get_park(1)) << "the first park";
    EXPECT_EQ(page->matchup_boxes[0], nullptr) << "no matchup box, no missing player in it";
    // The lineup rows start at index 34 of the scoreboard, one per slot of the batting order. The
    // cast gives null if another kind of object stands there, which the assertion catches before
    // its text is read.
    auto* row = dynamic_cast<WM_BUTTON*>(page->scoreboard[34 + batter_slot]);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(std::string((row->text ? row->text : "")).find("Stored Name"), std::string::npos) << (row->text ? row->text : "");
    EXPECT_NE(page->full_player_boxes[page->entry->batter_bats_left ? 0 : 1], nullptr) << "the batter by his stored name";
}

TEST_F(ReplayScreen, DamagedEntriesAreSkippedAndAReplayWithoutAnyIsRefused)
{
    // Four of the six entries go: index 1 for inning 0, index 2 for inning 40, index 4 for a
    // position of 13 and index 5 for a batting slot of 9, where the nine slots run from 0 to 8.
    // Index 0 and index 3 remain and move up to 0 and 1.
    auto replay = listed_replay({{1, 0}, {0, 0}, {40, 1}, {2, 0}, {2, 1}, {3, 0}});
    replay->entries[3]->ball_path_x = 700;  // a ball out of the park: kept, its mark stays off the field
    replay->entries[4]->lineup_positions[2] = 13;
    replay->entries[5]->order_index = 9;
    EXPECT_EQ(drop_unusable_replay_entries(replay.get()), 4u);
    ASSERT_EQ(replay->entries.size(), 2u);
    EXPECT_EQ(replay->entries[0]->inning, 1);
    EXPECT_EQ(replay->entries[1]->ball_path_x, 700);

    // The replay is released to the opener even though it is refused, so the test does not delete
    // it. Innings 0 and 41 both fail the check, the list ends up empty, and no page may be opened
    // for it.
    EXPECT_FALSE(open_replay_screen(listed_replay({{0, 0}, {41, 0}}).release())) << "nothing left to show";
    EXPECT_EQ(current_replay_page(), nullptr);
}

// The stored page of a replay from anywhere is shown from a folder of our
// own, never among the league's published box scores, and goes with the
// page.
TEST_F(ReplayScreen, TheStoredBoxScoreIsShownFromAPrivateFolderThatGoesWithThePage)
{
    auto replay = recorded_replay();
    ASSERT_NE(replay, nullptr);
    replay->extra_text.set("<html><body><h1>Stored box</h1></body></html>");
    REPLAY_PAGE* page = open(std::move(replay));
    ASSERT_NE(page, nullptr);
    page = change_tab(page, REPLAY_TAB_BOX_SCORE);
    ASSERT_NE(page, nullptr);
    // A copy, not a reference: the tab change below replaces the page that holds the string, and
    // the path is still needed afterwards to see that the folder is gone.
    const fs::path folder = page->box_page_folder;
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.parent_path(), root / "user");
    EXPECT_TRUE(fs::exists(folder / "temp.html"));
    EXPECT_FALSE(fs::exists(root / "box" / "temp.html")) << "not in the league's box scores";
    page = change_tab(page, REPLAY_TAB_PLAYBACK);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(fs::exists(folder)) << "removed with the page that made it";
}

// A long title keeps clear of the header's objects on every tab: on the
// box score the browser's Back and Forward join the header, and the title
// ends in dots before them instead of running under them.
TEST_F(ReplayScreen, ALongTitleKeepsClearOfTheHeadersButtons)
{
    auto replay = recorded_replay();
    ASSERT_NE(replay, nullptr);
    // Far longer than the header has room for, so the title must be cut on each of the tabs and
    // the check below cannot pass merely because the text was short.
    replay->title.set("SATURDAY, SEPTEMBER 30TH, 2017, PORT ELLINGTON HARBORMASTERS VS. SAN BERNARDINO MOUNTAINEERS");
    REPLAY_PAGE* page = open(std::move(replay));
    ASSERT_NE(page, nullptr);
    for (int32_t tab : {int32_t(REPLAY_TAB_PLAYBACK), int32_t(REPLAY_TAB_BOX_SCORE), int32_t(REPLAY_TAB_OPTIONS)}) {
        if (tab != REPLAY_TAB_PLAYBACK)
            page = change_tab(page, tab);
        ASSERT_NE(page, nullptr) << tab;
        const WM_SCRIPT* title = page->frame->title_label;
        ASSERT_NE(title, nullptr);
        // Without this the loop over the header's objects could run zero times and the test would
        // pass without comparing anything.
        ASSERT_FALSE(page->frame->header_objects.empty());
        // Works out where the drawn text ends: the label's left edge, its gap if that is positive,
        // and the width of the text as the label now holds it. A font number of 255 on the label
        // is passed as -1 to the measuring call.
        const int32_t text_end = title->x + std::max<int32_t>(title->left_gap, 0) +
                                 text_width(&screen_image, title->get_text(), title->font_id == 255 ? -1 : title->font_id,
                                            title->font_x_size, title->font_y_size);
        for (const WM_SCREEN_OBJECT* object : page->frame->header_objects)
            EXPECT_LT(text_end, object->x) << tab << ": " << title->get_text();
    }
}

// The line score shows the innings played and the half under way as the
// entry stored them: the batting club's cell only once it has scored.
TEST_F(ReplayScreen, TheLineScoreShowsWhatTheEntryStored)
{
    struct CASE {
        const char* why;
        int inning, side;
        std::vector<int> visiting, home;  // runs of innings 1.. as stored
        std::vector<std::string> visiting_cells, home_cells;
        const char* first_head;
    };
    // The visitors' cells are filled up to the inning once the bottom half has begun, even with 0
    // runs. The club at bat gets its cell only with runs in: 0 in the 3rd leaves it empty, 2 shows
    // it. In inning 12 the nine columns start at the 4th, so the run stored at index 3 appears in
    // the first cell.
    const CASE cases[] = {
        {"bottom of the 3rd, home scoreless so far", 3, 1, {1, 0, 2}, {0, 1, 0},
         {"1", "0", "2", "", "", "", "", "", ""}, {"0", "1", "", "", "", "", "", "", ""}, "1"},
        {"top of the 3rd: the home cell of the inning is empty", 3, 0, {1, 0, 0}, {0, 1, 0},
         {"1", "0", "", "", "", "", "", "", ""}, {"0", "1", "", "", "", "", "", "", ""}, "1"},
        {"bottom of the 3rd with home runs in", 3, 1, {0, 0, 0}, {0, 0, 2},
         {"0", "0", "0", "", "", "", "", "", ""}, {"0", "0", "2", "", "", "", "", "", ""}, "1"},
        {"inning 12 reads 4 to 12", 12, 0, {0, 0, 0, 1}, {0, 0, 0, 1},
         {"1", "0", "0", "0", "0", "0", "0", "0", ""}, {"1", "0", "0", "0", "0", "0", "0", "0", ""}, "4"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        auto replay = listed_replay({{c.inning, c.side}});
        GAME_REPLAY_ENTRY& entry = *replay->entries[0];
        for (size_t i = 0; i < c.visiting.size(); ++i)
            entry.line_score[0][i] = uint8_t(c.visiting[i]);
        for (size_t i = 0; i < c.home.size(); ++i)
            entry.line_score[1][i] = uint8_t(c.home[i]);
        REPLAY_PAGE* page = open(std::move(replay));
        ASSERT_NE(page, nullptr);
        for (int32_t k = 0; k < 9; ++k) {
            // The visitors' innings are objects 0 to 8 of the scoreboard and the home club's are
            // 10 to 18; index 9 lies between them and is not an inning cell of either row.
            auto* visiting = dynamic_cast<WM_SCRIPT*>(page->scoreboard[k]);
            auto* home = dynamic_cast<WM_SCRIPT*>(page->scoreboard[10 + k]);
            ASSERT_TRUE(visiting && home);
            EXPECT_EQ(std::string(visiting->get_text()), c.visiting_cells[size_t(k)]) << "visiting column " << k;
            EXPECT_EQ(std::string(home->get_text()), c.home_cells[size_t(k)]) << "home column " << k;
        }
        EXPECT_EQ(page->jump_buttons[1] != nullptr, c.inning < 9) << "no jumps from the 9th on";
        // Removes this case's page so that the next one is opened into an empty area, as the first
        // was.
        wm_clear_page_slot(true, &wm_areas[WM_AREA_GAME]->current_slot());
    }
}

// ---- Playback --------------------------------------------------------------------------------

TEST_F(ReplayScreen, WithoutPauseTheNextEntryComes700MsAfterTheLastLine)
{
    REPLAY_PAGE* page = open(recorded_replay());
    ASSERT_NE(page, nullptr);
    page = play_to_shown(page);
    ASSERT_NE(page, nullptr);
    // Read from the page rather than from the clock, since the wait is counted from the moment the
    // last line was written, which may be earlier than the frame that noticed it.
    const uint32_t shown_at = page->pbp_line_time;
    // The limit itself still belongs to the wait: at exactly 700 ms the entry stays, at 701 it
    // changes. The next entry is then shown idle and does not start to play by itself.
    frame_at(shown_at + 700);
    EXPECT_EQ(current_replay_page()->entry_index, 0) << "not before 700 ms have passed";
    frame_at(shown_at + 701);
    WM_TEST_BENCH::frame();
    page = current_replay_page();
    EXPECT_EQ(page->entry_index, 1);
    EXPECT_FALSE(page->playing);
}

TEST_F(ReplayScreen, GoingOnFromTheLastEntryStaysThere)
{
    auto replay = listed_replay({{1, 0}, {9, 1}});
    GAME_PBP line;
    line.text.set("Game over.");
    replay->entries[1]->lines = {line};
    REPLAY_PAGE* page = open(std::move(replay));
    ASSERT_NE(page, nullptr);
    page->go_to_entry(1);
    page->request_refresh();
    WM_TEST_BENCH::frame();
    page = play_to_shown(current_replay_page());
    ASSERT_NE(page, nullptr);
    // At 800 ms any earlier entry would have given way to the next. Here there is none, so the
    // play ends and the index stays at 1 instead of running past the list.
    frame_at(page->pbp_line_time + 800);
    WM_TEST_BENCH::frame();
    page = current_replay_page();
    EXPECT_EQ(page->entry_index, 1);
    EXPECT_FALSE(page->playing);
    EXPECT_EQ(page->jump_buttons[1], nullptr) << "no jumps from the 9th on";
}

TEST_F(ReplayScreen, AClickOnTheScrollBarStripDoesNotGoOn)
{
    local_user.pause_after_each_play = 1;
    REPLAY_PAGE* page = open(recorded_replay());
    ASSERT_NE(page, nullptr);
    page = play_to_shown(page);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->pbp_box, nullptr);
    // Far beyond the 700 ms after which the page would go on without the pause setting, so staying
    // on entry 0 can only come from that setting.
    frame_at(BENCH_CLOCK::now_ms + 5000);
    EXPECT_EQ(current_replay_page()->entry_index, 0) << "with pause on it waits";
    const int32_t right = page->pbp_box->x + page->pbp_box->width;
    // The strip is measured from the right edge of the box: 49 pixels in is still the scroll
    // bar's, 51 is text. The refused click must come first, because the accepted one moves to
    // entry 1 and both cases start from entry 0.
    for (auto [from_right, goes_on] : {std::pair{49, false}, std::pair{51, true}}) {
        SCOPED_TRACE(from_right);
        mouse_x = int16_t(right - from_right);
        mouse_y = int16_t(page->pbp_box->y + 40);
        // The button is down for one frame and up for the next, which makes one click. Leaving it
        // down would let later frames see it as still held.
        mouse_buttons |= MOUSE_BUTTON_LEFT;
        frame_at(BENCH_CLOCK::now_ms + 10);
        mouse_buttons &= ~MOUSE_BUTTON_LEFT;
        WM_TEST_BENCH::frame();
        EXPECT_EQ(current_replay_page()->entry_index, goes_on ? 1 : 0);
    }
}

TEST_F(ReplayScreen, InstantShowsTheWholeAtBatInOneFrameSilentlyWithTheMarkOnItsSpot)
{
    auto replay = recorded_replay();
    ASSERT_NE(replay, nullptr);
    const int32_t index = entry_with_batted_ball(*replay, 1);
    ASSERT_GT(index, 0);
    // A reference into the replay, so the number of lines and the ball's spot are copied out
    // before the replay is handed to the page.
    const GAME_REPLAY_ENTRY& stored = *replay->entries[size_t(index)];
    const size_t lines = stored.lines.size();
    const int16_t spot[2] = {stored.ball_path_x, stored.ball_path_y};
    local_user.pbp_speed = 6;
    local_user.update_game_speed_delay();
    REPLAY_PAGE* page = open(std::move(replay));
    ASSERT_NE(page, nullptr);
    page->go_to_entry(index);
    EXPECT_EQ(page->handle(page->at_bat_button, REPLAY_CODE_AT_BAT, 0), WM_RESULT_REBUILD_PAGE);
    page->request_refresh();
    WM_TEST_BENCH::frame();  // the rebuild
    // Cleared after the rebuild and before the frame that shows the lines, so an empty log means
    // that this very frame was silent.
    sound.played.clear();
    frame_at(BENCH_CLOCK::now_ms + 1);
    page = current_replay_page();
    ASSERT_NE(page->pbp_grid, nullptr);
    EXPECT_EQ(size_t(page->pbp_grid->row_count), lines) << "every line in the one frame";
    EXPECT_TRUE(sound.played.empty()) << "no cue plays";
    EXPECT_EQ(page->ball_position[0], spot[0]);
    EXPECT_EQ(page->ball_position[1], spot[1]);
    EXPECT_TRUE(page->ball_marker && page->ball_marker->shown);
}

TEST_F(ReplayScreen, PerCharacterPacingCountsOnlyTheVisibleText)
{
    auto replay = listed_replay({{1, 0}, {1, 0}});
    GAME_PBP first;
    // The text between the tags has 40 characters, so the line is held for 40 x 35 = 1400 ms.
    // Counting the seven characters of the tags as well would give 1645 and fail the checks below.
    first.text.set("<b>Forty visible characters in all of this.</b>");
    GAME_PBP second;
    second.text.set("Next.");
    replay->entries[0]->lines = {first, second};
    local_user.pbp_delay_mode = 1;
    local_user.pbp_delay_ms = 35;
    REPLAY_PAGE* page = open(std::move(replay));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->handle(page->at_bat_button, REPLAY_CODE_AT_BAT, 0), WM_RESULT_REBUILD_PAGE);
    page->request_refresh();
    WM_TEST_BENCH::frame();
    frame_at(BENCH_CLOCK::now_ms + 1);
    page = current_replay_page();
    ASSERT_EQ(page->pbp_line, 0);
    ASSERT_NE(page->continue_hint, nullptr);
    EXPECT_FALSE(page->continue_hint->shown) << "no key is asked for while the at bat is written";
    const uint32_t first_at = page->pbp_line_time;
    frame_at(first_at + 1400);
    EXPECT_EQ(current_replay_page()->pbp_line_delay, 1400u);
    EXPECT_EQ(current_replay_page()->pbp_line, 0) << "held back 1,400 ms";
    frame_at(first_at + 1401);
    EXPECT_EQ(current_replay_page()->pbp_line, 1);
    frame_at(first_at + 1401 + 200);
    EXPECT_TRUE(current_replay_page()->play_shown);
    EXPECT_TRUE(current_replay_page()->continue_hint->shown);
}

TEST_F(ReplayScreen, WhileAPlayRunsOnlyContinueAndPauseAreTaken)
{
    REPLAY_PAGE* page = open(recorded_replay());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->handle(page->at_bat_button, REPLAY_CODE_AT_BAT, 0), WM_RESULT_REBUILD_PAGE);
    for (int32_t code : {int32_t(REPLAY_CODE_HALF_INNING), int32_t(REPLAY_CODE_INNING), REPLAY_CODE_JUMP + 3,
                         int32_t(REPLAY_CODE_SAVE_AS), int32_t(REPLAY_CODE_LEAVE), int32_t(REPLAY_CODE_AT_BAT)}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(page->handle(nullptr, code, 0), WM_RESULT_NONE);
        EXPECT_EQ(page->entry_index, 0);
        // Leaving would have taken the replay off the page, so a replay that is still there shows
        // that the leave code was ignored too.
        EXPECT_NE(page->replay, nullptr);
    }
    EXPECT_EQ(page->name_dialog, nullptr) << "save refused while playing";
    last_key = VK_SPACE;
    WM_TEST_BENCH::frame();
    EXPECT_EQ(current_replay_page()->entry_index, 0) << "Space does nothing while a play runs";
    page = current_replay_page();
    // The pause setting is taken in the middle of a play. Continue then ends the play at once but
    // does not move on, so the same entry is idle again and Space can start it.
    page->handle(nullptr, REPLAY_CODE_PAUSE_AFTER_PLAY, 1);
    EXPECT_EQ(local_user.pause_after_each_play, 1);
    EXPECT_EQ(page->handle(nullptr, REPLAY_CODE_CONTINUE, 0), WM_RESULT_NONE);
    EXPECT_FALSE(page->playing);
    EXPECT_EQ(page->entry_index, 0) << "continue keeps the entry";
    last_key = VK_SPACE;
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(current_replay_page()->playing) << "idle, Space starts the at bat";
}

TEST_F(ReplayScreen, TheCrowdsSecondLoopRunsTwentyBelowTheFirst)
{
    REPLAY_PAGE* page = open(recorded_replay());
    ASSERT_NE(page, nullptr);
    sound.volumes.clear();
    page->entry->crowd_score_mood = 30;
    page->crowd_level = 40;
    // Makes the last step long past on the bench clock, so this call takes exactly one. The level
    // goes from 40 to 41, and the second loop gets 41 - 20 = 21.
    page->crowd_step_time = 0;
    page->replay->crowd_mood = 20;
    page->step_crowd_level();
    ASSERT_EQ(sound.volumes.size(), 1u);
    EXPECT_EQ(sound.volumes[0], (std::pair<int32_t, int32_t>{41, 21}));
}

// The options are the game screen's settings: each list stores its choice,
// and a rebuild follows where the screen's look changes.
TEST_F(ReplayScreen, TheOptionsStoreTheSharedSettings)
{
    REPLAY_PAGE* page = open(recorded_replay());
    ASSERT_NE(page, nullptr);
    struct CASE {
        const char* why;
        int32_t code;
        int32_t value;
        int32_t LOCAL_USER::*field;
        int32_t expected;
    };
    // 8-bit settings are read back through a lambda table below.
    struct BYTE_CASE {
        const char* why;
        int32_t code;
        int32_t value;
        uint8_t LOCAL_USER::*field;
        uint8_t expected;
        bool rebuilds;
    };
    local_user.ball_animation = 1;
    // The rows run in order on the same settings and some need the one before: the ball must be
    // switched on again before the big box can be seen to stop it. For the sound, 1 stands for
    // effects, 2 for speech and 3 for both.
    const BYTE_CASE bytes[] = {
        {"photos off", REPLAY_CODE_PLAYER_PHOTOS, 0, &LOCAL_USER::show_player_photos, 0, false},
        {"header on", REPLAY_CODE_FIELD_HEADER, 1, &LOCAL_USER::show_field_header, 1, false},
        {"ball animation off", REPLAY_CODE_BALL_ANIMATION, 0, &LOCAL_USER::ball_animation, 0, false},
        {"ball animation on", REPLAY_CODE_BALL_ANIMATION, 1, &LOCAL_USER::ball_animation, 1, false},
        {"a big box stops the ball", REPLAY_CODE_BIG_PBP_BOX, 1, &LOCAL_USER::ball_animation, 0, true},
        {"sound and speech", REPLAY_CODE_GAME_SOUND, 3, &LOCAL_USER::game_speech, 1, true},
        {"speech alone: no effects", REPLAY_CODE_GAME_SOUND, 2, &LOCAL_USER::game_sound, 0, true},
        {"effects alone: no speech", REPLAY_CODE_GAME_SOUND, 1, &LOCAL_USER::game_speech, 0, true},
    };
    for (const BYTE_CASE& c : bytes) {
        SCOPED_TRACE(c.why);
        // Cleared before each row, since a request left by the previous row would otherwise be
        // taken for this one's.
        wm_areas[WM_AREA_GAME]->rebuild_now = 0;
        EXPECT_EQ(page->handle(nullptr, c.code, c.value), WM_RESULT_NONE);
        EXPECT_EQ(local_user.*c.field, c.expected);
        EXPECT_EQ(wm_areas[WM_AREA_GAME]->rebuild_now != 0, c.rebuilds);
    }
    // The delay depends on speed and mode together, and a change of either works it out anew. Slow
    // gives 1400 per line; switching to per character keeps the speed but turns the delay into 50;
    // Instant then gives 0.
    const CASE pace[] = {
        {"Slow per line", REPLAY_CODE_PBP_SPEED, 3, &LOCAL_USER::pbp_delay_ms, 1400},
        {"Slow per character", REPLAY_CODE_PBP_DELAY_MODE, 1, &LOCAL_USER::pbp_delay_ms, 50},
        {"Instant", REPLAY_CODE_PBP_SPEED, 6, &LOCAL_USER::pbp_delay_ms, 0},
    };
    local_user.pbp_delay_mode = 0;
    for (const CASE& c : pace) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(page->handle(nullptr, c.code, c.value), WM_RESULT_NONE);
        EXPECT_EQ(local_user.*c.field, c.expected);
    }
}

TEST_F(ReplayScreen, WithPauseOnTheOneKeyStartsTheAtBatAndHeldCopiesCountOnce)
{
    local_user.pause_after_each_play = 1;
    REPLAY_PAGE* page = open(recorded_replay());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->hot_key_button, nullptr);
    EXPECT_STREQ(page->hot_key_button->text, "1 - Continue");
    open_key_queue();
    // Three copies of the same character, as a held key delivers them. The first starts the at
    // bat; if the others stayed in the queue, they would count as Continue on the following frames
    // and end it.
    for (int i = 0; i < 3; ++i)
        queue_typed_char('1');
    WM_TEST_BENCH::frame();
    close_key_queue();
    EXPECT_TRUE(current_replay_page()->playing);
    EXPECT_EQ(key_queue_count(), 0) << "the held copies are taken with it";
}

// One line's cues: the crowd's excitement rises by each, never past 100,
// and the first ball put in play starts the mark's flight from the plate.
TEST_F(ReplayScreen, ALineRaisesTheCrowdUpToAHundredAndStartsTheBall)
{
    auto replay = listed_replay({{1, 0}});
    GAME_PBP line;
    line.text.set("Ground ball to short.");
    GAME_PBP_SOUND hit;
    hit.sound = 9;
    hit.crowd_reaction = 60;
    GAME_PBP_SOUND cheer;
    cheer.sound = 3;
    cheer.crowd_reaction = 60;
    // The mood starts at 20 and the two cues would take it to 20 + 60 + 60 = 140, so the limit of
    // 100 is reached with the second. Of the two, only sound 9 lies in the range of balls put in
    // play and sends off the mark.
    line.cues = {hit, cheer};
    replay->entries[0]->lines = {line};
    replay->entries[0]->crowd_score_mood = 20;
    replay->entries[0]->ball_type = 0;
    replay->entries[0]->ball_path_x = 300;
    replay->entries[0]->ball_path_y = 200;
    REPLAY_PAGE* page = open(std::move(replay));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->handle(page->at_bat_button, REPLAY_CODE_AT_BAT, 0), WM_RESULT_REBUILD_PAGE);
    page->request_refresh();
    WM_TEST_BENCH::frame();
    sound.played.clear();
    frame_at(BENCH_CLOCK::now_ms + 20);
    page = current_replay_page();
    EXPECT_EQ(page->entry->crowd_score_mood, 100);
    EXPECT_EQ(sound.played, (std::vector<std::pair<int32_t, int32_t>>{{9, 0}, {3, 0}}));
    ASSERT_NE(page->ball_marker, nullptr);
    EXPECT_TRUE(page->ball_marker->shown);
    EXPECT_STREQ(static_cast<WM_SCRIPT*>(page->ball_marker)->get_text(), "    G");
    // The entry has ball type 0 and its speed class is left as created; 13 or 14 is the range that
    // TheFlightsPaceFollowsTheSpeedClassAndALineDrive expects of a soft ground ball.
    EXPECT_TRUE(page->ball_step_interval == 13 || page->ball_step_interval == 14) << page->ball_step_interval;
}

TEST_F(ReplayScreen, F1OpensTheReplayHelpOnEveryTab)
{
    REPLAY_PAGE* page = open(recorded_replay());
    for (int32_t tab : {int32_t(REPLAY_TAB_PLAYBACK), int32_t(REPLAY_TAB_OPTIONS), int32_t(REPLAY_TAB_BOX_SCORE)}) {
        SCOPED_TRACE(tab);
        if (page && page->tab != tab)
            page = change_tab(page, tab);
        ASSERT_NE(page, nullptr);
        const int32_t before = last_help_page_request.count;
        last_key = VK_F1;
        // The page's monitor is called directly, without a frame, so nothing else can react to the
        // key. The -1 in last_key afterwards shows that the page has taken it and that it will not
        // be handled twice.
        EXPECT_EQ(page->monitor(), 0);
        ASSERT_EQ(last_help_page_request.count, before + 1);
        EXPECT_EQ(last_help_page_request.mode, 2);
        EXPECT_EQ(last_help_page_request.topic, REPLAY_PAGE_ID);
        EXPECT_EQ(last_help_page_request.value, tab);
        EXPECT_EQ(last_key, -1);
        wm_close_dialogs();
    }
}

TEST_F(ReplayScreen, OnALargeScreenThePlayByPlayIsDrawnAtSeventeen)
{
    const WM_STYLE_SET* skin_pbp = skin_style("PBP_TEXT");
    ASSERT_NE(skin_pbp, nullptr);
    // The screen image is shared with the rest of the bench, so its size is kept here and put back
    // within each round of the loop.
    const int16_t width = screen_image.width;
    const int16_t height = screen_image.height;
    struct CASE {
        int16_t width, height;
        int16_t expected;
    };
    // Width alone does not make a large screen: 1280 x 800 keeps the skin's own font size, as 1024
    // x 768 does, while 1280 x 1024 gets 17.
    for (const CASE& c : {CASE{1280, 1024, 17}, CASE{1024, 768, skin_pbp->font_x_sz}, CASE{1280, 800, skin_pbp->font_x_sz}}) {
        SCOPED_TRACE(c.width);
        screen_image.set_size(c.width, c.height);
        // The size is set before the page is made because the style is chosen in the constructor.
        // No frame is run, so the page is still in the area's pending slot, and that is the slot
        // cleared at the end of the round.
        auto* page = new REPLAY_PAGE(listed_replay({{1, 0}}).release(), 0, REPLAY_TAB_PLAYBACK);
        EXPECT_EQ(page->large_screen, c.expected == 17);
        EXPECT_EQ(page->pbp_style.font_x_sz, c.expected);
        screen_image.set_size(width, height);
        wm_clear_page_slot(true, &wm_areas[WM_AREA_GAME]->pending_slot());
    }
}

// ---- Leaving, dragging, saving --------------------------------------------------------------

TEST_F(ReplayScreen, LeavingBringsTheMainScreenBack)
{
    REPLAY_PAGE* page = open(recorded_replay());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->handle(page->leave_button, REPLAY_CODE_LEAVE, 0), WM_RESULT_REBUILD_PAGES);
    EXPECT_EQ(page->replay, nullptr);
    EXPECT_FALSE(wm_areas[WM_AREA_GAME]->shown);
    EXPECT_TRUE(wm_areas[WM_AREA_TOP_BAR]->shown && wm_areas[WM_AREA_CONTENT]->shown);
}

TEST_F(ReplayScreen, DraggingTheShortstopMovesTheParkPointInDesignUnits)
{
    // An area whose field is drawn 1.6 times the design size: 1024 wide.
    REPLAY_PAGE* page = open(recorded_replay());
    ASSERT_NE(page, nullptr);
    // The field takes its size from whichever of width and height is tighter. The area therefore
    // grows by the missing width and by a generous 600 in height, so that the width decides; up to
    // three rounds are allowed until the rebuilt page reports 1024.
    for (int32_t tries = 0; tries < 3 && page && page->field_width != 1024; ++tries) {
        const int32_t extra_width = 1024 - page->field_width;
        wm_areas[WM_AREA_GAME]->resize(int16_t(wm_areas[WM_AREA_GAME]->width + extra_width),
                                       int16_t(wm_areas[WM_AREA_GAME]->height + 600), false);
        page->request_refresh();
        WM_TEST_BENCH::frame();
        page = current_replay_page();
    }
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->field_width, 1024);
    ASSERT_NE(page->field_overlay, nullptr);
    ASSERT_NE(page->full_player_boxes[5 + 6], nullptr) << "the shortstop's box";
    PARK_COORDINATES* points = page->shown_park_points();
    ASSERT_NE(points, nullptr);
    const int16_t before_x = points->positions_x[6];
    const int16_t before_y = points->positions_y[6];
    // The mouse goes from 300 to 364, 64 pixels to the right. The field is drawn at 1.6 times the
    // design size, so the stored point moves by 64 / 1.6 = 40, and with no vertical movement y
    // must stay as it was.
    drag_state.start_x = 300;
    drag_state.start_y = 200;
    mouse_x = 364;
    mouse_y = 200;
    wm_current_area = WM_AREA_GAME;
    roster_drop_callback(nullptr, page->field_overlay, 0, 0, DROP_EVENT_DROPPED, 6, 0);
    EXPECT_EQ(points->positions_x[6], before_x + 40);
    EXPECT_EQ(points->positions_y[6], before_y);
    EXPECT_EQ(current_replay_page()->shown_park_points()->positions_x[6], before_x + 40) << "kept for the rebuild";
}

TEST_F(ReplayScreen, SavingUnderAPlainNameKeepsTheBoxScoreAndReadsBackEqual)
{
    auto replay = recorded_replay();
    ASSERT_NE(replay, nullptr);
    const int32_t game_id = replay->game_id;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the page opens. Saving is expected to find it by the game's number and to put its text into
    // the replay.
    std::ofstream(root / "box" / ("game_box_" + std::to_string(game_id) + ".html")) << "<html>box of the game</html>";
    REPLAY_PAGE* page = open(std::move(replay));
    ASSERT_NE(page, nullptr);

    struct CASE {
        const char* typed;
        bool saved;
    };
    // Names that could lead out of the folder or into another one, an empty name, the two dot
    // names, a line break, and one of 33 characters, which is too long.
    const CASE refused[] = {{"../outside", false}, {"a/b", false}, {"a\\b", false}, {"", false}, {".", false},
                            {"..", false},         {"line\nbreak", false}, {"abcdefghijklmnopqrstuvwxyz0123456", false}};
    for (const CASE& c : refused) {
        SCOPED_TRACE(c.typed);
        EXPECT_FALSE(page->save_replay_as(c.typed, false));
        wm_close_dialogs();
    }
    EXPECT_TRUE(fs::is_empty(root / "replays")) << "nothing written for a refused name";

    ASSERT_TRUE(page->save_replay_as("my replay", false));
    const fs::path saved = root / "replays" / "my replay.rpl";
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_STREQ(page->replay->extra_text.c_str(), "<html>box of the game</html>");
    GAME_REPLAY read;
    DATA_FILE* file = open_data_file_savely(0, database->replays_folder, "my replay.rpl", true);
    ASSERT_NE(file, nullptr);
    // Checked before the comparison, as a read that broke off would otherwise appear below as a
    // mere difference in bytes.
    ASSERT_TRUE(read.get_from_data_device(file) && !file->error);
    close_data_file(&file);
    EXPECT_EQ(bytes_of(read), bytes_of(*page->replay)) << "reopened equal";

    // The same name again asks first and leaves the file until answered.
    const auto size_before = fs::file_size(saved);
    // Eight characters shorter than the text saved before, so the size of the file is enough to
    // tell whether it was replaced.
    page->replay->extra_text.set("<html>changed</html>");
    EXPECT_FALSE(page->save_replay_as("my replay", false));
    EXPECT_EQ(fs::file_size(saved), size_before);
    EXPECT_EQ(page->handle(nullptr, REPLAY_CODE_REPLACE, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_NE(fs::file_size(saved), size_before) << "replaced once confirmed";
}

}  // namespace
