/*
 * Holds the global user profile, fills it with defaults and moves it to and from user.dat. The
 * constructor sets the defaults, load_local_user then overwrites as many fields as the file
 * supplies, and save_local_user writes the record to a scratch file that is renamed over the old
 * one. The file carries no field names or tags, so get_from_data_device and put_to_data_device
 * must transfer the same fields with the same widths in the same order. The remaining methods edit
 * the game screen's widget layout and derive the play-by-play delay. Widgets are numbered from 1
 * for callers and stored from index 0.
 */
#include "platform/local_user.h"

#include <unistd.h>

#include <cstdio>

#include "platform/data_file.h"
#include "platform/folder.h"

// Its constructor has already set the defaults before load_local_user reads over them, which is
// why a missing file needs no further work.
LOCAL_USER local_user;

namespace {

constexpr const char* USER_FILE = "user.dat";
constexpr const char* USER_FILE_SCRATCH = "user.dat.tmp";
// Used for both reading and writing; the two open calls have to agree on it.
constexpr uint8_t NO_BYTE_ORDER_BYTE = 0;

// A slot record takes 6 bytes in the file: the byte is followed by a
// padding byte, written 0 and ignored when read.
bool read_slot(DATA_DEVICE* device, LOCAL_USER_SLOT* slot)
{
    // The padding must be read even though its value is dropped, or link would start one byte
    // early. The members go straight into the slot, so a failure part way leaves the earlier ones
    // changed.
    uint8_t padding = 0;
    return read_short(device, &slot->value) && read_char(device, &slot->flag) && read_char(device, &padding) &&
           read_short(device, &slot->link);
}

bool write_slot(DATA_DEVICE* device, const LOCAL_USER_SLOT& slot)
{
    return write_short(device, slot.value) && write_char(device, slot.flag) &&
           write_char(device, static_cast<uint8_t>(0)) && write_short(device, slot.link);
}

// Slots before the failing one keep what was read. The caller vouches that n slots exist.
bool read_slots(DATA_DEVICE* device, LOCAL_USER_SLOT* slots, int n)
{
    for (int i = 0; i < n; ++i) {
        if (!read_slot(device, &slots[i]))
            return false;
    }
    return true;
}

bool write_slots(DATA_DEVICE* device, const LOCAL_USER_SLOT* slots, int n)
{
    for (int i = 0; i < n; ++i) {
        if (!write_slot(device, slots[i]))
            return false;
    }
    return true;
}

bool read_shorts(DATA_DEVICE* device, int16_t* values, int n)
{
    for (int i = 0; i < n; ++i) {
        if (!read_short(device, &values[i]))
            return false;
    }
    return true;
}

bool write_shorts(DATA_DEVICE* device, const int16_t* values, int n)
{
    for (int i = 0; i < n; ++i) {
        if (!write_short(device, values[i]))
            return false;
    }
    return true;
}

// Everything buffered reaches the disk before the file may replace the old one.
bool flush_to_disk(DATA_FILE* file)
{
    // The order follows the data down: the file's own buffer into the stdio stream, the stream to
    // the system, then fsync to the disk. Calling fsync first would miss bytes still held in
    // either buffer. ferror also catches an error left by an earlier write on the stream.
    return file->flush_buffer() && file->stream != nullptr && std::fflush(file->stream) == 0 &&
           !std::ferror(file->stream) && fsync(fileno(file->stream)) == 0;
}

}  // namespace

LOCAL_USER::LOCAL_USER()
{
    set_local_user_defaults();
}

// Repeats the member initializers of the class, and since the constructor calls it after they have
// run, the values here win; change both together. The bookmark toolbar fields and the statistics
// screens' choices are not touched, so calling this again while the program runs leaves them as
// they are.
void LOCAL_USER::set_local_user_defaults()
{
    scouted_by = 1;
    for (KELM_STRING& text : reserved_texts)
        text.empty();
    unread_byte_a = 0;
    unread_byte_b = 0;
    unread_word = 0;
    current_league_id = 1;
    current_game_path.empty();
    game_speech = 0;
    auto_play_display = 1;
    pbp_delay_mode = 1;
    pbp_speed = 2;
    pbp_delay_ms = 30;
    simulate_world_in_background = 1;
    unread_option_a = 1;
    use_page_selectors = 0;
    pause_after_each_play = 1;
    new_game_option = 1;
    show_player_photos = 1;
    show_field_header = 1;
    use_warmup_rule = 1;
    player_page_option = 0;
    // An empty slot is not all zeros: its link is -1.
    for (auto& row : report_slots_a) {
        for (LOCAL_USER_SLOT& slot : row)
            slot = LOCAL_USER_SLOT{};
    }
    for (LOCAL_USER_SLOT& slot : report_slots_b)
        slot = LOCAL_USER_SLOT{};
    for (LOCAL_USER_SLOT& slot : report_slots_c)
        slot = LOCAL_USER_SLOT{};
    for (LOCAL_USER_SLOT& slot : report_slots_d)
        slot = LOCAL_USER_SLOT{};
    for (LOCAL_USER_SLOT& slot : report_slots_e)
        slot = LOCAL_USER_SLOT{};
    for (LOCAL_USER_SLOT& slot : manager_page_slots)
        slot = LOCAL_USER_SLOT{};
    for (LOCAL_USER_SLOT& slot : lineup_slots)
        slot = LOCAL_USER_SLOT{};
    manager_page_slot = LOCAL_USER_SLOT{};
    short_pbp = 0;
    big_pbp_box = 0;
    birth_date = CALENDAR_DATE{};
    // The arguments run month, year, day.
    birth_date.set_date(3, 1977, 15);
    nation_id = 206;
    last_name.set("Smith");
    first_name.set("Jim");
    for (KELM_STRING& text : view_texts)
        text.empty();
    game_sound = 1;
    unread_option_b = 1;
    one_pitch_default = 1;
    show_start_dialog = 1;
    unread_option_c = 1;
    ball_animation = 1;
    schedule_page_option = 0;
    show_rating_bars = 1;
    // Fills the three widget arrays; the alignment and the automatic set-up flag are not part of
    // it and get their defaults separately below.
    reset_widget_layout();
    unread_option_d = 1;
    widget_dialog_value = 1;
    icon_bar_position = 0;
    single_season_replay = 0;
    unread_value = 0;
    manager_home_option = 1;
    historical_year = 1977;
    confirm_substitutions = 1;
    // The unset value here is -1, so clearing the array to zero would not be the same.
    for (int16_t& value : league_browser_criteria)
        value = -1;
    development_budget_view[0] = 0;
    development_budget_view[1] = 0;
    for (LOCAL_USER_SLOT& slot : report_slots_f)
        slot = LOCAL_USER_SLOT{};
    league_home_values[0] = 0;
    league_home_values[1] = -1;
    start_screen_option = 0;
    widget_dialog_flag = 1;
    hide_announcer_picture = 0;
    standings_page_option = 0;
    human_offense_default = 1;
    human_defense_default = 1;
    human_baserunning_default = 1;
    human_pitching_default = 1;
    human_substitutions_default = 1;
    pbp_font_size = 0;
    game_screen_option_d = 0;
    schedule_value = 0;
    player_page_value = 0;
    unsaved_text.empty();
}

void LOCAL_USER::reset_widget_layout()
{
    // First a cascade of hidden boxes, 36 further right and down for each widget: widget 5 gets
    // 180, 180 and widget 12 gets 432, 432. The table below then overrides six of them, so widgets
    // 5 and 8 to 12 stay hidden at their cascade places.
    for (int i = 0; i < LOCAL_USER_WIDGETS; ++i) {
        widget_x[i] = static_cast<int16_t>((i + 1) * 36);
        widget_y[i] = static_cast<int16_t>((i + 1) * 36);
        widget_state[i] = -1;
    }
    // Widgets by number (1 based): x, y and state.
    static constexpr int16_t PLACED[][4] = {
        {1, 382, 0, 1}, {2, 382, 505, 1}, {3, 0, 0, 0}, {4, 0, 120, 0}, {6, 0, 355, 0}, {7, 0, 505, 0},
    };
    // The first column is a widget number, hence the -1 for the index. The states in the table lie
    // within the sizes widget_size_offered accepts, and a changed row should keep to that.
    for (const auto& place : PLACED) {
        widget_x[place[0] - 1] = place[1];
        widget_y[place[0] - 1] = place[2];
        widget_state[place[0] - 1] = place[3];
    }
}

bool widget_size_offered(int32_t widget, int32_t size)
{
    // Smallest and largest size, widget by widget from 1.
    static constexpr int16_t SIZES[LOCAL_USER_WIDGETS][2] = {
        {0, 4}, {1, 3}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 1}, {-1, 1}, {-1, 0}, {-1, 0}, {-1, 1}, {-1, 0}, {-1, 0},
    };
    // The number is checked before it indexes the table, so an unknown widget is refused without a
    // read outside it. Widget 2, for instance, has the row 1 to 3, so -1 is refused and it cannot
    // be hidden.
    return widget >= 1 && widget <= LOCAL_USER_WIDGETS && size >= SIZES[widget - 1][0]
           && size <= SIZES[widget - 1][1];
}

int16_t round_to_ten(int32_t v)
{
    // Integer division cuts toward zero, so adding 5 first rounds halves up: 384 gives 389 / 10 *
    // 10 = 380 and 385 gives 390. Negative values are rounded as positives and negated, so -15
    // becomes -20 instead of -10. The work is done in 32 bits because 32767 rounds to 32770, which
    // no longer fits 16 bits and is brought down to 32760.
    const int32_t rounded = v >= 0 ? (v + 5) / 10 * 10 : -((-v + 5) / 10 * 10);
    // The largest tens a 16-bit coordinate holds.
    return static_cast<int16_t>(rounded > 32760 ? 32760 : rounded < -32760 ? -32760 : rounded);
}

// Stores the coordinate as given, neither rounded nor checked against the screen;
// round_widget_coordinates is a separate step.
bool LOCAL_USER::set_widget_x(int32_t widget, int16_t x)
{
    if (widget < 1 || widget > LOCAL_USER_WIDGETS)
        return false;
    widget_x[widget - 1] = x;
    return true;
}

bool LOCAL_USER::set_widget_y(int32_t widget, int16_t y)
{
    if (widget < 1 || widget > LOCAL_USER_WIDGETS)
        return false;
    widget_y[widget - 1] = y;
    return true;
}

// The size and the hidden state share one field, so passing -1 hides a widget that offers it. The
// check also covers the widget number, which makes the index below valid.
bool LOCAL_USER::set_widget_size(int32_t widget, int16_t size)
{
    if (!widget_size_offered(widget, size))
        return false;
    widget_state[widget - 1] = size;
    return true;
}

bool LOCAL_USER::set_field_alignment(int16_t alignment)
{
    // The alignment is kept in widget_dialog_value, which reset_widget_layout leaves alone.
    if (alignment < 0 || alignment > 2)
        return false;
    widget_dialog_value = alignment;
    return true;
}

void LOCAL_USER::set_automatic_widget_layout(bool on)
{
    widget_dialog_flag = on ? 1 : 0;
}

// Rounding a second time changes nothing, because multiples of ten within the limits map to
// themselves.
void LOCAL_USER::round_widget_coordinates()
{
    for (int i = 0; i < LOCAL_USER_WIDGETS; ++i) {
        widget_x[i] = round_to_ten(widget_x[i]);
        widget_y[i] = round_to_ten(widget_y[i]);
    }
}

void LOCAL_USER::update_game_speed_delay()
{
    // A damaged profile's speed or typed delay must not make a pause of
    // hours or below nothing: an unknown speed paces as the normal one.
    constexpr int32_t longest_delay = 100000;
    // Custom speed returns before the formulas, which would overwrite the typed delay. It is only
    // brought into range: -5 becomes 0 and 250000 becomes 100000.
    if (pbp_speed == 5) {
        pbp_delay_ms = pbp_delay_ms < 0 ? 0 : pbp_delay_ms > longest_delay ? longest_delay : pbp_delay_ms;
        return;
    }
    // The replacement is local; pbp_speed itself keeps its unknown value. Speed 6 also turns into
    // 2 here, but the test below looks at pbp_speed and sets 0 before a formula is reached. At
    // speed 4 the delay is 4 * 15 + 5 = 65 in mode 1 and 4 * 400 + 200 = 1800 in any other mode.
    const int32_t speed = pbp_speed >= 0 && pbp_speed <= 4 ? pbp_speed : 2;
    if (pbp_speed == 6)
        pbp_delay_ms = 0;
    else if (pbp_delay_mode == 1)
        pbp_delay_ms = speed * 15 + 5;
    else
        pbp_delay_ms = speed * 400 + 200;
}

// Reads over the present values and does not reset anything first, so fields beyond the end of a
// short file hold defaults only if the object held them before the call. A false result therefore
// means partly updated, not unchanged.
bool LOCAL_USER::get_from_data_device(DATA_DEVICE* device)
{
    // Each read keeps the field's default when it fails, and the chain stops
    // at the first failure: a short file leaves the later fields as they were.
    KELM_STRING ignored;
    int32_t reserved_long = 0;
    uint8_t reserved_byte = 0;
    // From here on, ok guards each group: once it is false, neither the loops nor the && chains
    // read further, so a later field is not filled from the wrong place.
    bool ok = read_long(device, &scouted_by);
    // Text records vary in length, so the three reserved ones must really be read to find where
    // the next field starts.
    for (int i = 0; ok && i < 3; ++i)
        ok = ignored.get_from_data_device(device);
    ok = ok && read_char(device, &unread_byte_a) && read_char(device, &unread_byte_b) &&
         read_ushort(device, &unread_word);
    ok = ok && read_long(device, &reserved_long) && read_char(device, &reserved_byte);
    ok = ok && read_long(device, &current_league_id) && current_game_path.get_from_data_device(device);
    ok = ok && read_char(device, &game_speech) && read_char(device, &auto_play_display) &&
         read_long(device, &pbp_delay_mode) && read_long(device, &pbp_speed) && read_long(device, &pbp_delay_ms);
    ok = ok && read_char(device, &simulate_world_in_background) && read_char(device, &unread_option_a) &&
         read_char(device, &use_page_selectors) && read_char(device, &pause_after_each_play) &&
         read_char(device, &new_game_option) && read_char(device, &show_player_photos) &&
         read_char(device, &show_field_header) && read_char(device, &use_warmup_rule) &&
         read_char(device, &player_page_option);
    // The 10 by 10 table lies in memory as 100 consecutive slots, so one run from its first
    // element reads it row by row. Of report_slots_d just the first two are stored here; the other
    // eight come near the end of the record.
    ok = ok && read_slots(device, &report_slots_a[0][0], 100) && read_slots(device, report_slots_b, 4) &&
         read_slots(device, report_slots_c, 2) && read_slots(device, report_slots_d, 2) &&
         read_slots(device, report_slots_e, 4) && read_slots(device, manager_page_slots, 2) &&
         read_slots(device, lineup_slots, 2) && read_slot(device, &manager_page_slot);
    ok = ok && read_char(device, &short_pbp) && read_char(device, &big_pbp_box);
    if (ok) {
        // A date that does not read whole keeps the default, as other fields do.
        CALENDAR_DATE date = birth_date;
        // Read into a copy because a date has several parts: a failure half way would otherwise
        // leave a mix of stored and default parts in birth_date.
        ok = date.get_from_data_device(device);
        if (ok)
            birth_date = date;
    }
    ok = ok && read_long(device, &nation_id) && last_name.get_from_data_device(device) &&
         first_name.get_from_data_device(device);
    for (int i = 0; ok && i < 4; ++i)
        ok = view_texts[i].get_from_data_device(device);
    ok = ok && read_char(device, &game_sound) && read_char(device, &unread_option_b) &&
         read_char(device, &one_pitch_default) && read_char(device, &show_start_dialog) &&
         read_char(device, &unread_option_c) && read_char(device, &ball_animation) &&
         read_char(device, &schedule_page_option) && read_char(device, &show_rating_bars);
    // Coordinates are stored in pairs, x1 y1 x2 y2 and so on, although memory keeps them in two
    // arrays. Two read_shorts calls would therefore mix them up. The states follow as a block of
    // their own.
    for (int i = 0; ok && i < LOCAL_USER_WIDGETS; ++i)
        ok = read_short(device, &widget_x[i]) && read_short(device, &widget_y[i]);
    ok = ok && read_shorts(device, widget_state, LOCAL_USER_WIDGETS);
    // Index 1 is widget 2, and the limits match its row in widget_size_offered. A stored -1, 0 or
    // 4 becomes 1 without making the read fail.
    if (ok && (widget_state[1] < 1 || widget_state[1] > 3))
        widget_state[1] = 1;  // the play-by-play widget must always show
    ok = ok && read_char(device, &unread_option_d) && read_short(device, &widget_dialog_value) &&
         read_short(device, &icon_bar_position) && read_char(device, &single_season_replay) &&
         read_short(device, &unread_value) && read_char(device, &manager_home_option) &&
         read_long(device, &historical_year) && read_char(device, &confirm_substitutions);
    ok = ok && read_shorts(device, league_browser_criteria, 5) && read_long(device, &development_budget_view[0]) &&
         read_long(device, &development_budget_view[1]) && read_slots(device, report_slots_f, 3) &&
         read_long(device, &league_home_values[0]) && read_long(device, &league_home_values[1]);
    ok = ok && read_char(device, &start_screen_option) && read_char(device, &widget_dialog_flag) &&
         read_char(device, &hide_announcer_picture) && read_char(device, &standings_page_option) &&
         read_char(device, &human_offense_default) && read_char(device, &human_defense_default) &&
         read_char(device, &human_baserunning_default) && read_char(device, &human_pitching_default) &&
         read_char(device, &human_substitutions_default) && read_long(device, &pbp_font_size) &&
         read_char(device, &game_screen_option_d) && read_long(device, &schedule_value);
    // Slots 2 to 9 continue the array begun far above. They sit at the end so that the earlier
    // fields keep their places; a file that stops before them leaves these eight as they were and
    // makes the result false.
    ok = ok && read_slots(device, report_slots_d + 2, 8) && read_long(device, &player_page_value);
    return ok;
}

// Mirrors get_from_data_device step by step, so a field added to one must be added to the other at
// the same point, after the present last one. It stops at the first failed write, and what the
// device then holds is an incomplete record.
bool LOCAL_USER::put_to_data_device(DATA_DEVICE* device)
{
    bool ok = write_long(device, scouted_by);
    // Three empty texts hold the places of the reserved records; leaving them out would shift
    // everything behind them for the reader.
    for (int i = 0; ok && i < 3; ++i)
        ok = put_string_to_data_device(device, "");
    ok = ok && write_char(device, unread_byte_a) && write_char(device, unread_byte_b) &&
         write_ushort(device, unread_word);
    // Fills the place of the unused int32 and byte that the reader skips. The cast picks the
    // one-byte write; a wider one would move the fields after it.
    ok = ok && write_long(device, 0) && write_char(device, static_cast<uint8_t>(0));
    ok = ok && write_long(device, current_league_id) && current_game_path.put_to_data_device(device);
    ok = ok && write_char(device, game_speech) && write_char(device, auto_play_display) &&
         write_long(device, pbp_delay_mode) && write_long(device, pbp_speed) && write_long(device, pbp_delay_ms);
    ok = ok && write_char(device, simulate_world_in_background) && write_char(device, unread_option_a) &&
         write_char(device, use_page_selectors) && write_char(device, pause_after_each_play) &&
         write_char(device, new_game_option) && write_char(device, show_player_photos) &&
         write_char(device, show_field_header) && write_char(device, use_warmup_rule) &&
         write_char(device, player_page_option);
    // The counts must equal those of the reader, because no count is stored in the file.
    ok = ok && write_slots(device, &report_slots_a[0][0], 100) && write_slots(device, report_slots_b, 4) &&
         write_slots(device, report_slots_c, 2) && write_slots(device, report_slots_d, 2) &&
         write_slots(device, report_slots_e, 4) && write_slots(device, manager_page_slots, 2) &&
         write_slots(device, lineup_slots, 2) && write_slot(device, manager_page_slot);
    ok = ok && write_char(device, short_pbp) && write_char(device, big_pbp_box);
    ok = ok && birth_date.put_to_data_device(device) && write_long(device, nation_id) &&
         last_name.put_to_data_device(device) && first_name.put_to_data_device(device);
    for (int i = 0; ok && i < 4; ++i)
        ok = view_texts[i].put_to_data_device(device);
    ok = ok && write_char(device, game_sound) && write_char(device, unread_option_b) &&
         write_char(device, one_pitch_default) && write_char(device, show_start_dialog) &&
         write_char(device, unread_option_c) && write_char(device, ball_animation) &&
         write_char(device, schedule_page_option) && write_char(device, show_rating_bars);
    // Pairs again, x before y for each widget, as the reader expects them.
    for (int i = 0; ok && i < LOCAL_USER_WIDGETS; ++i)
        ok = write_short(device, widget_x[i]) && write_short(device, widget_y[i]);
    ok = ok && write_shorts(device, widget_state, LOCAL_USER_WIDGETS);
    ok = ok && write_char(device, unread_option_d) && write_short(device, widget_dialog_value) &&
         write_short(device, icon_bar_position) && write_char(device, single_season_replay) &&
         write_short(device, unread_value) && write_char(device, manager_home_option) &&
         write_long(device, historical_year) && write_char(device, confirm_substitutions);
    ok = ok && write_shorts(device, league_browser_criteria, 5) && write_long(device, development_budget_view[0]) &&
         write_long(device, development_budget_view[1]) && write_slots(device, report_slots_f, 3) &&
         write_long(device, league_home_values[0]) && write_long(device, league_home_values[1]);
    ok = ok && write_char(device, start_screen_option) && write_char(device, widget_dialog_flag) &&
         write_char(device, hide_announcer_picture) && write_char(device, standings_page_option) &&
         write_char(device, human_offense_default) && write_char(device, human_defense_default) &&
         write_char(device, human_baserunning_default) && write_char(device, human_pitching_default) &&
         write_char(device, human_substitutions_default) && write_long(device, pbp_font_size) &&
         write_char(device, game_screen_option_d) && write_long(device, schedule_value);
    // The rest of report_slots_d, from index 2 on; the first two were written with the other
    // report slots.
    ok = ok && write_slots(device, report_slots_d + 2, 8) && write_long(device, player_page_value);
    return ok;
}

bool load_local_user()
{
    FOLDER folder;
    // Having no profile yet is the normal first run, so it counts as success and the defaults
    // stand. The folder is resolved first, since the file is looked up inside it.
    if (!folder.set_to_macro("$MYPREFDATA", false, nullptr, true) || !folder.file_exists(USER_FILE))
        return true;
    DATA_FILE* file = open_data_file(&folder, USER_FILE, DATA_FILE_READ, NO_BYTE_ORDER_BYTE);
    if (file == nullptr)
        return false;
    // Reads directly into the global, so after a failure the fields read so far stay in use. The
    // result is kept in a variable so that the file is closed on both outcomes.
    const bool read = DATA_DEVICE_CLIENT::get_from_data_device(&local_user, file);
    close_data_file(&file);
    return read;
}

bool save_local_user()
{
    FOLDER folder;
    if (!folder.set_to_macro("$MYPREFDATA", false, nullptr, true))
        return false;
    // Written beside the old profile first: a failed write keeps the earlier
    // file, and only a whole file on disk replaces it.
    folder.delete_file(USER_FILE_SCRATCH);
    // A scratch file left by an interrupted save has been deleted just before, so this one starts
    // afresh. user.dat itself is not opened during the save.
    DATA_FILE* file = open_data_file(&folder, USER_FILE_SCRATCH, DATA_FILE_WRITE, NO_BYTE_ORDER_BYTE);
    if (file == nullptr)
        return false;
    bool written = DATA_DEVICE_CLIENT::put_to_data_device(&local_user, file);
    // Must come before the close, which ends access to the stream. After a failed write the flush
    // is skipped and written stays false.
    written = written && flush_to_disk(file);
    // Called after a failed write as well, because the file still has to be closed; it receives
    // the outcome so far and its own result decides. The rename waits until this has succeeded.
    if (!close_written_data_file(&file, written)) {
        folder.delete_file(USER_FILE_SCRATCH);
        return false;
    }
    // rename replaces the old profile in one step: there is always a whole one.
    char scratch_path[FOLDER_PATH_SIZE];
    // Copied out before get_file_path is called again for the target name, so the first path does
    // not depend on what the second call does with its result.
    std::snprintf(scratch_path, sizeof scratch_path, "%s", folder.get_file_path(USER_FILE_SCRATCH));
    // Both names are in one folder and thus on one file system, which rename needs in order to
    // swap the file in a single step. If it fails, the old profile is still in place and the
    // scratch file is removed.
    if (std::rename(scratch_path, folder.get_file_path(USER_FILE)) != 0) {
        folder.delete_file(USER_FILE_SCRATCH);
        return false;
    }
    // The rename changes the folder's entries, which the earlier fsync of the file's contents does
    // not cover.
    folder.sync();
    return true;
}
