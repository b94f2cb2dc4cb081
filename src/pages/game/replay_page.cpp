// The replay screen's object: what the page derives from its replay when
// made (the clubs, the park, the play-by-play font), the frame with its
// three tabs, the box-score tab, the field's drops and the opener.

#include "pages/game/replay_page.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>

#include "model/database/database.h"
#include "model/game/replays.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "pages/game/game_page.h"
#include "platform/folder.h"
#include "platform/local_user.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/sys/presentation.h"
#include "ui/app/app_framework.h"
#include "ui/framework/game_screen_opener.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/browser_panel.h"
#include "ui/wm/check_box.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// The table has file scope, so every page shares it, and build_frame rewrites it before passing it
// on. TAB_COUNT sizes it and is also the count given to the frame, so a new tab needs both a
// larger count and its own set_panel_tab call.
constexpr int32_t TAB_COUNT = 3;
PANEL_TAB tabs[TAB_COUNT];
constexpr int16_t FRAME_LEFT = 4;
constexpr int16_t FRAME_TOP = 2;
constexpr int16_t FRAME_RIGHT_GAP = 3;
// Must stay larger than INFO_BAR_HEIGHT, or the frame would run into the bar below it. In an area
// 768 high the frame ends at 732 and the bar starts at 736.
constexpr int16_t FRAME_BOTTOM_GAP = 36;
constexpr int16_t INFO_BAR_HEIGHT = 32;
constexpr int16_t LARGE_PBP_FONT = 17;

// The frame carries its page: a tab click reaches that page's handle with
// the frame as the object.
int32_t frame_callback(WM_SCREEN_OBJECT* object, void* user, int32_t code)
{
    // user is the page that build_frame passed as this. While the frame is still being constructed
    // the page's frame member is null, so the object handed in stands in for it.
    auto* page = static_cast<REPLAY_PAGE*>(user);
    return page ? page->handle(page->frame ? page->frame : object, code, 0) : 0;
}

// An id alone proves nothing, since a replay from another league may use the same number for a
// different club. The name has to match exactly as well, so a club renamed since the replay was
// saved counts as unknown.
TEAM* stored_team(int32_t id, const KELM_STRING& full_name)
{
    TEAM* team = current_database ? current_database->get_team(id) : nullptr;
    if (!team)
        return nullptr;
    const char* name = team->get_team_name_alt(true);
    return name && std::strcmp(name, full_name.c_str()) == 0 ? team : nullptr;
}

// Skips empty slots in the list, and gives null when there is no database or it holds no park.
PARK* first_park()
{
    const DATABASE* database = current_database;
    for (int32_t i = 0; database && i < database->parks.count; ++i)
        if (auto* park = static_cast<PARK*>(database->parks.get(i)))
            return park;
    return nullptr;
}

}  // namespace

// ---- The moves of the bottom bar ----------------------------------------------------

int32_t replay_next_half_index(const GAME_REPLAY& replay, int32_t from)
{
    // With batting sides 0, 0, 1, 1 a move from entry 1 lands on 2, and a move from 2 finds no
    // change and stops at the last entry, 3. An empty replay also gives 0, which is then not a
    // valid index, so callers must check for entries themselves.
    const int32_t count = int32_t(replay.entries.size());
    if (count == 0)
        return 0;
    if (from < 0 || from >= count)
        return count - 1;
    const uint8_t side = replay.entries[size_t(from)]->batting_side;
    for (int32_t i = from + 1; i < count; ++i)
        if (replay.entries[size_t(i)]->batting_side != side)
            return i;
    return count - 1;
}

int32_t replay_next_inning_index(const GAME_REPLAY& replay, int32_t from)
{
    const int32_t count = int32_t(replay.entries.size());
    if (count == 0)
        return 0;
    if (from < 0 || from >= count)
        return count - 1;
    // Only the inning is compared, so a change of batting side within it is passed over: innings
    // 1, 1, 1, 2 from entry 0 give 3.
    const uint8_t inning = replay.entries[size_t(from)]->inning;
    for (int32_t i = from + 1; i < count; ++i)
        if (replay.entries[size_t(i)]->inning != inning)
            return i;
    return count - 1;
}

// Taking the first inning at or above the wanted one lets a gap fall through to the next inning
// present. For entries of innings 1, 1, 1, 2, 4 a jump to 1 gives index 1, a jump to 3 gives index
// 4, and a jump to 9 ends on the last entry, also 4.
int32_t replay_jump_index(const GAME_REPLAY& replay, int32_t inning)
{
    const int32_t count = int32_t(replay.entries.size());
    if (count == 0)
        return 0;
    // The first entry is the state before the first pitch: the search
    // starts behind it.
    for (int32_t i = 1; i < count; ++i)
        if (replay.entries[size_t(i)]->inning >= inning)
            return i;
    return count - 1;
}

// All or nothing: both pointers are set when both clubs match, and both are null otherwise, even
// if just one was missing.
bool replay_teams_known(const GAME_REPLAY& replay, TEAM** visiting, TEAM** home)
{
    *visiting = *home = nullptr;
    TEAM* away = stored_team(replay.away_team_id, replay.away_team_name);
    TEAM* at_home = away ? stored_team(replay.home_team_id, replay.home_team_name) : nullptr;
    if (!away || !at_home)
        return false;
    *visiting = away;
    *home = at_home;
    return true;
}

// Fits the largest 4:3 picture into the space. 1000 by 600 is limited by height and gives 800 by
// 600; 700 by 600 would need a width of 800, so the width rules and the result is 700 by 525.
// Without any space the default size comes back.
REPLAY_FIELD_SIZE replay_field_size(int32_t space_width, int32_t space_height)
{
    REPLAY_FIELD_SIZE size;
    if (space_width <= 0 || space_height <= 0)
        return size;
    const int32_t width = round_to_int(space_height * 4.0 / 3.0);
    if (width <= space_width) {
        size.width = width;
        size.height = space_height;
    } else {
        size.width = space_width;
        size.height = round_to_int(space_width * 3.0 / 4.0);
    }
    return size;
}

// 24 pixels of the box are set aside before the rows are counted, and a partial row is dropped: a
// height of 200 gives 176 / 15 = 11 rows, or 176 / 19 = 9 on a large screen. A box too low for one
// row still reports 1, so the result can serve as a divisor or a page step.
int32_t replay_pbp_rows(int32_t box_height, bool large_screen)
{
    const int32_t rows = (box_height - 24) / (large_screen ? 19 : 15);
    return rows < 1 ? 1 : rows;
}

// ---- The page --------------------------------------------------------------------------

REPLAY_PAGE::REPLAY_PAGE(GAME_REPLAY* owned, int32_t index, int32_t shown_tab)
    : WM_PAGE_BASE(0, WM_AREA_GAME), replay(owned), entry_index(index), tab(shown_tab)
{
    register_in_area(0, 0);
    // entry points into the replay's own list and is valid only as long as the replay is. An index
    // out of range leaves it unset.
    if (replay && index >= 0 && size_t(index) < replay->entries.size())
        entry = replay->entries[size_t(index)].get();
    teams_known = replay && replay_teams_known(*replay, &visiting_team, &home_team);
    // The park id is trusted only once both clubs have matched, because in another league the same
    // id could name a different park.
    if (teams_known && current_database)
        park = current_database->get_park(replay->park_id);
    // A replay of another league, or of a park since removed, plays on the
    // first park there is.
    if (!park)
        park = first_park();
    if (park)
        park->load_pictures(false);
    pbp_style.copy_from(skin_style("PBP_TEXT"));
    // Both limits are strict, so 1024 by 768 and 1920 by 800 still get the normal font.
    large_screen = get_screen_width(0) > 1024 && get_screen_height(0) > 800;
    if (large_screen)
        pbp_style.font_x_sz = pbp_style.font_y_sz = LARGE_PBP_FONT;
}

// The page owns its replay, so nobody else may delete it once the constructor has run. The folder
// exists only if the box-score tab had to write a page of its own; the error_code form keeps a
// failed removal from throwing out of the destructor.
REPLAY_PAGE::~REPLAY_PAGE()
{
    delete replay;
    replay = nullptr;
    replay_screen_shown = 0;
    if (!box_page_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(box_page_folder, ignored);
    }
}

// Only marks the area for rebuilding; nothing is rebuilt during this call.
void REPLAY_PAGE::request_refresh()
{
    if (WM_SCREEN_AREA* area = WM_AREA_GAME < wm_area_count ? wm_areas[WM_AREA_GAME] : nullptr)
        area->rebuild_now = 1;
}

// Forgets the widgets without deleting them. create runs this first, so that checks such as the
// one on field_overlay never see a pointer left from the previous build. A new widget member has
// to be added here too.
void REPLAY_PAGE::clear_widget_references()
{
    matchup_boxes[0] = matchup_boxes[1] = nullptr;
    field_overlay = field_box = field_picture = controls_box = pbp_box = ball_marker = jump_label = nullptr;
    continue_hint = hot_key_button = inning_button = half_inning_button = at_bat_button = leave_button = nullptr;
    pbp_grid = nullptr;
    frame = nullptr;
    for (auto& cell : scoreboard)
        cell = nullptr;
    for (auto& button : jump_buttons)
        button = nullptr;
    for (auto& box : full_player_boxes)
        box = nullptr;
    for (auto& box : compact_player_boxes)
        box = nullptr;
}

void REPLAY_PAGE::build_frame()
{
    set_panel_tab(&tabs[0], "DUZ Broadcast Replay", 0, REPLAY_TAB_PLAYBACK);
    set_panel_tab(&tabs[1], "Options", 0, REPLAY_TAB_OPTIONS);
    set_panel_tab(&tabs[2], "Final Box Scores", 0, REPLAY_TAB_BOX_SCORE);
    const int16_t width = get_area_width();
    const int16_t height = get_area_height();
    // The allocation does not throw, hence the null check before the frame is used.
    frame = new (std::nothrow) PANEL_FRAME(&wm_skin, FRAME_LEFT, FRAME_TOP, int16_t(width - FRAME_RIGHT_GAP),
                                           int16_t(height - FRAME_BOTTOM_GAP), replay->title.c_str(), tabs, TAB_COUNT,
                                           tab, 0, "", &frame_callback, this);
    if (!frame) {
        log_failed_widget("PANEL_FRAME", "it could not be made");
        return;
    }
    add_to_area(frame, true);
    frame->set_header_text(replay->title.c_str());
    game_header_button(frame, "Save Replay as...", REPLAY_CODE_SAVE_AS);
    if (tab == REPLAY_TAB_PLAYBACK)
        if (auto* box = make_widget<WM_CHECK_BOX>(nullptr, WM_CHECK_BOX_LAYOUT{.style = "GAME_CHECK_BOX",
                                                                             .caption = "Pause after each play",
                                                                             .code = REPLAY_CODE_PAUSE_AFTER_PLAY,
                                                                             .checked = local_user.pause_after_each_play != 0}))
            frame->add_header_object(box);
    // Runs after the button and the check box have been added, so that both are included in the
    // arrangement.
    frame->arrange_header_objects();
    keep_title_clear_of(frame, nullptr);
    if (auto* bar = make_widget<WM_SCRIPT>(
            nullptr, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(0, int16_t(height - INFO_BAR_HEIGHT), int16_t(width - 1),
                                                                 int16_t(height - 1)),
                                   .style = "INFO_BAR_FRAME"}))
        add_to_area(bar, true);
}

// Builds the widgets for the current tab only. The frame comes first because the tab's contents
// depend on it, and the update calls follow the create calls whose widgets they fill.
void REPLAY_PAGE::create()
{
    if (!replay)
        return;
    clear_widget_references();
    ball_direction = 0;
    replay_screen_shown = 1;
    last_game_view = tab;
    build_frame();
    if (tab == REPLAY_TAB_OPTIONS)
        create_options_panel();
    if (tab == REPLAY_TAB_PLAYBACK) {
        create_scoreboard_boxes();
        create_matchup_box();
        create_field_view();
        create_replay_controls();
        update_advance_controls();
        update_scoreboard();
        crowd_level = replay->crowd_mood;
        start_crowd_loops();
    }
    if (tab == REPLAY_TAB_BOX_SCORE)
        create_box_score();
}

// ---- The box-score tab ----------------------------------------------------------------

namespace {

// A folder of our own under the user's data: the page a replay carries
// came from a file anybody may have sent, so it never goes among the
// league's published box scores.
std::string make_private_folder()
{
    FOLDER user_data;
    if (!user_data.set_path("$MYUSERDATA"))
        return "";
    std::error_code error;
    std::filesystem::create_directories(user_data.path, error);
    // mkdtemp replaces the six X characters in place, so afterwards pattern holds the real, unique
    // path. A failure to create the parent folder is not checked separately, since mkdtemp then
    // fails as well.
    std::string pattern = std::string(user_data.path) + "/replay_box_XXXXXX";
    if (!mkdtemp(pattern.data()))
        return "";
    return pattern;
}

bool write_private_page(const std::string& folder, const KELM_STRING& text)
{
    const std::string path = folder + "/" + REPLAY_BOX_PAGE_NAME;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(text.c_str(), std::streamsize(std::strlen(text.c_str())));
    // Closing flushes the buffer, so the stream is tested only afterwards; a full disk may not
    // show before that.
    out.close();
    return bool(out);
}

}  // namespace

// A replay that carries its own page has it written to the private folder and shown from there.
// Otherwise the league's box score is used, found by game id: game 57 is looked up as
// game_box_57.html.
void REPLAY_PAGE::create_box_score()
{
    FOLDER shown;
    std::string page;
    if (replay->extra_text.length() > 0) {
        // The folder is made once per page object and reused when the tab is built again, the file
        // in it being overwritten.
        if (box_page_folder.empty())
            box_page_folder = make_private_folder();
        if (box_page_folder.empty() || !write_private_page(box_page_folder, replay->extra_text) ||
            !shown.set_path_if_exists(box_page_folder.c_str())) {
            add_to_log_file("replays", "The replay's box score could not be written for showing");
            return;
        }
        page = REPLAY_BOX_PAGE_NAME;
    } else {
        const FOLDER* folder = current_database ? current_database->box_scores_folder : nullptr;
        if (!folder)
            return;
        shown.copy_path(folder);
        page = "game_box_" + std::to_string(replay->game_id) + ".html";
    }
    auto* browser = new (std::nothrow)
        BROWSER_PANEL(shown, int16_t(frame->get_content_width() - 1), int16_t(frame->get_content_height() - 1), frame,
                      false, true, false, KELM_STRING(page.c_str()));
    if (!browser) {
        error_msgbox("BROWSER_PAGE::create_page - unable to create browser_panel");
        return;
    }
    frame->add_child(browser, true);
    browser->show(true);
    // The browser's buttons join the header: the title keeps clear of them.
    keep_title_clear_of(frame, nullptr);
}

// ---- Drops on the field -----------------------------------------------------------------

bool REPLAY_PAGE::drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell)
{
    // The null test on object also covers a tab without a field, where field_overlay is null and
    // would otherwise equal a null object.
    if (!object || !cell || object != field_overlay)
        return false;
    cell->kind = DROP_CELL_REPLAY_PICTURE;
    return true;
}

void REPLAY_PAGE::refresh_after_drop() { request_refresh(); }

bool REPLAY_PAGE::replay_field_shown() { return replay_screen_shown && tab == REPLAY_TAB_PLAYBACK && field_overlay; }

PARK_COORDINATES* REPLAY_PAGE::shown_park_points()
{
    // The park's own day points are preferred. The fallback is worked out on first need and then
    // kept, so later calls return the same object, which belongs to the page and must not be freed
    // by the caller.
    if (park && game_park_has_box_points(park->day))
        return &park->day;
    if (!fallback_points)
        fallback_points = std::make_unique<PARK_COORDINATES>(game_park_box_points(park, 0));
    return fallback_points.get();
}

void REPLAY_PAGE::show_game_box(const char* text, const char* title) { show_message(0, text, title); }

// ---- The opener ---------------------------------------------------------------------------

REPLAY_PAGE* current_replay_page()
{
    WM_SCREEN_AREA* area = WM_AREA_GAME < wm_area_count ? wm_areas[WM_AREA_GAME] : nullptr;
    if (!area)
        return nullptr;
    // The dynamic_cast gives null when the area is showing some other kind of page.
    return dynamic_cast<REPLAY_PAGE*>(static_cast<WM_PAGE_BASE*>(area->current_slot().user_data));
}

// Takes over the replay whatever the outcome: after false it has already been deleted, so the
// caller must not touch it again.
bool open_replay_page(GAME_REPLAY* replay)
{
    if (!replay)
        return false;
    // Comes before the emptiness test, as a replay may have entries and yet none that can be used.
    drop_unusable_replay_entries(replay);
    if (replay->entries.empty()) {
        delete replay;
        return false;
    }
    auto* page = new (std::nothrow) REPLAY_PAGE(replay, 0, REPLAY_TAB_PLAYBACK);
    // If the allocation failed, no constructor ran and the replay is still ours to delete.
    if (!page) {
        delete replay;
        return false;
    }
    // Here the page already owns the replay, and its destructor deletes it; deleting the replay
    // here as well would free it twice.
    if (!page->is_registered()) {
        delete page;
        return false;
    }
    return true;
}

void register_replay_pages() { register_replay_screen_opener(&open_replay_page); }
