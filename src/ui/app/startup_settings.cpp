/*
 * Reads app.cfg once into gs_startup_settings and into globals of other modules.
 * read_startup_settings wraps the file in a SETTINGS_READER, whose helpers each apply one rule for
 * accepting a value, and passes it through the groups of keys, calling the step function between
 * them. Order counts inside the groups: some keys matter only after an earlier key or a command
 * line switch has been looked at. Two keys are also written back with their built-in values when
 * the file lacks them.
 */
#include "ui/app/startup_settings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>

#include "model/database/auto_save.h"
#include "model/database/database.h"
#include "model/narration/game_sound.h"
#include "model/narration/narration.h"
#include "model/player/person.h"
#include "model/player/player_involvement_caches.h"
#include "platform/config_file.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/profiler.h"
#include "platform/startup_settings.h"
#include "ui/app/app_settings.h"
#include "platform/sys/speech.h"
#include "ui/app/app_startup.h"

namespace {

// The online-league features of the start screen exist in this build; the
// setting can only take them away.
constexpr bool skarvet_built_in = true;

// Holds one value at a time in a buffer shared by its methods. It doesn't own the CONFIG_FILE,
// which must outlive it.
class SETTINGS_READER {
public:
    explicit SETTINGS_READER(CONFIG_FILE* file) : file(file) {}

    // The value's text, or null when the key is missing.
    const char* text(const char* key)
    {
        // The returned pointer is to the shared buffer, so the next lookup of any key overwrites
        // the text. Callers use or copy it before asking for another key.
        if (!file->get_value(key, value))
            return nullptr;
        return value;
    }
    // The leading digits as the C library reads them; false when missing.
    bool number(const char* key, long* result)
    {
        // result is untouched when the key is missing, so callers test the return value or set a
        // default beforehand.
        const char* found = text(key);
        if (!found)
            return false;
        *result = std::atol(found);
        return true;
    }
    // value 1 -> on, anything else off; missing leaves it.
    void on_at_one(const char* key, bool* target)
    {
        // Unlike reads_one, this can also turn a setting off: a value of 0 or 2 clears the target.
        long n = 0;
        if (number(key, &n))
            *target = n == 1;
    }
    // Only a value reading as 1 switches it on.
    bool reads_one(const char* key)
    {
        long n = 0;
        return number(key, &n) && n == 1;
    }
    // Only a value reading as 0 switches it off.
    bool reads_zero(const char* key)
    {
        long n = 0;
        // Text with no leading digits also reads as 0, so a word such as "off" counts as zero
        // here.
        return number(key, &n) && n == 0;
    }
    // At least the floor; missing leaves it.
    template <typename T>
    void at_least(const char* key, T* target, long floor)
    {
        long n = 0;
        if (number(key, &n))
            *target = T(n < floor ? floor : n);
    }
    template <typename T>
    void clamped(const char* key, T* target, long low, long high)
    {
        long n = 0;
        // The range is applied while the value is still a long, before it is narrowed to T. With
        // 1000 to INT32_MAX, 500 becomes 1000, and where long has 64 bits 3000000000 becomes
        // 2147483647 and doesn't wrap round.
        if (number(key, &n))
            *target = T(n < low ? low : (n > high ? high : n));
    }
    // Taken when it is one of the accepted values, else the fallback.
    template <typename T>
    void one_of(const char* key, T* target, std::initializer_list<long> accepted, T fallback)
    {
        long n = 0;
        // A missing key keeps the present value; only a value that is present but not accepted
        // gives the fallback. With {1, 2, 3} and fallback 3, a 7 gives 3.
        if (!number(key, &n))
            return;
        for (long a : accepted)
            if (n == a) {
                *target = T(n);
                return;
            }
        *target = fallback;
    }
    // Taken within the range, else the fallback.
    template <typename T>
    void within_or(const char* key, T* target, long low, long high, long fallback)
    {
        long n = 0;
        // A value outside the range isn't moved to the nearest limit: with 1 to 255 and fallback
        // 206, both 0 and 300 give 206.
        if (number(key, &n))
            *target = T((n >= low && n <= high) ? n : fallback);
    }
    // Hundredths; 0 is ignored.
    void hundredths(const char* key, double* target)
    {
        long n = 0;
        // 150 gives 1.5. Text without digits reads as 0 and so leaves the target alone too.
        if (number(key, &n) && n != 0)
            *target = double(n) / 100.0;
    }
    // A non-empty value replaces the built-in text.
    void replaces(const char* key, KELM_STRING* target, bool trim)
    {
        const char* found = text(key);
        if (!found)
            return;
        KELM_STRING given(found);
        if (trim)
            given.trim();
        // An empty entry in the file counts as no entry, so it can't wipe out the built-in text.
        if (!given.is_empty())
            *target = given;
    }

private:
    CONFIG_FILE* file;
    char value[CONFIG_VALUE_SIZE] = {};
};

void step_now(STARTUP_SETTINGS_STEP step)
{
    if (step)
        step();
}

// A note that closes itself, only in trace mode; the log line always goes
// to the start-up log (written in trace mode).
void tell_switched_off(const char* box_text, const char* log_text)
{
    if (gs_trace_mode)
        msgbox("Attention", box_text, MESSAGE_BOX_BUTTONS_OK, nullptr, nullptr, 5);
    add_to_log_file("startup", log_text);
}

void read_templates_and_caches(SETTINGS_READER& in, STARTUP_SETTINGS& out)
{
    // Comes before the profiler key, which is looked at only when the developer tools are on. The
    // file can turn the tools on but not off.
    if (in.reads_one("enable_developer_tools"))
        gs_developer_tools = true;
    in.on_at_one("compress_html", &out.compress_html);
    in.on_at_one("cache_templates", &out.cache_templates);
    in.on_at_one("debug_templates", &out.debug_templates);
    long n = 0;
    if (gs_developer_tools && in.number("performance_profiler", &n) && (n == 1 || n == 2))
        performance_profiler_mode = int32_t(n);
    // Also covers a mode that was set before this function ran. An existing profiler is kept.
    if (performance_profiler_mode != 0 && performance_profiler == nullptr)
        performance_profiler = new (std::nothrow) PERFORMANCE_PROFILER;
    // A missing key is the default too.
    n = 0;
    // n is set back to 0 because it may still hold the profiler's value: after
    // performance_profiler = 2, a missing key would otherwise give a size of 2. Sizes outside 1 to
    // 10000 become 3000, so 50000 gives 3000 and not 10000.
    in.number("max_txt_file_cache_size", &n);
    out.txt_file_cache_size = (n >= 1 && n <= 10000) ? int32_t(n) : 3000;
    if (in.reads_one("dump_in_game_commentary_to_file"))
        narration_settings.dump_commentary = true;
    if (in.reads_zero("social_media_features_enabled"))
        out.social_media_features = false;
    in.on_at_one("add_debug_info_to_in_game_commentary", &out.debug_info_in_commentary);
    if (in.reads_zero("use_player_involvement_caches"))
        use_player_involvement_caches = 0;
}

void read_exports_and_network(SETTINGS_READER& in, STARTUP_SETTINGS& out)
{
    if (const char* found = in.text("csv_delimiter")) {
        KELM_STRING delimiter(found);
        delimiter.trim();
        // Exactly one character must be left after trimming, otherwise a comma is used.
        // gs_csv_delimiter below receives the trimmed text whatever its length.
        out.csv_delimiter = delimiter.length() == 1 ? delimiter.c_str()[0] : ',';
        gs_csv_delimiter.set(delimiter.c_str());
    }
    // Read as unsigned: a huge value is a huge limit, never a negative one.
    const char* found = in.text("dump_max_file_size");
    if (found) {
        // 100 is raised to 1024, and anything above UINT32_MAX is cut to it. "-1" wraps to the
        // largest unsigned long and so ends at UINT32_MAX as well.
        const unsigned long n = std::strtoul(found, nullptr, 10);
        out.dump_max_file_size = n < 1024 ? 1024u : (n > UINT32_MAX ? UINT32_MAX : uint32_t(n));
    }
    found = in.text("dump_max_insert_length");
    if (found) {
        const unsigned long n = std::strtoul(found, nullptr, 10);
        out.dump_max_insert_length = n < 1024 ? 1024u : (n > UINT32_MAX ? UINT32_MAX : uint32_t(n));
    }
    in.on_at_one("keep_it_real", &out.keep_it_real);
    in.clamped("ftp_timeout_milliseconds", &out.ftp_timeout_ms, 1000, INT32_MAX);
    in.clamped("ftp_buffer_size", &out.ftp_buffer_size, 2048, INT32_MAX);
    // A CA file that a secure FTP server's own certificate is checked
    // against, for servers that sign their own; checking stays on either way.
    if (const char* ca_file = in.text("ftp_ca_file"))
        out.ftp_ca_file.set(ca_file);
    in.clamped("http_timeout_milliseconds", &out.http_timeout_ms, 1000, INT32_MAX);
    in.clamped("http_buffer_size", &out.http_buffer_size, 2048, INT32_MAX);
}

void read_faces_and_sound(SETTINGS_READER& in, STARTUP_SETTINGS& out)
{
    in.one_of<int16_t>("facegen_detail_level", &out.facegen_detail_level, {1, 2, 3}, 3);
    // The switch is looked at first, so the message names the true cause, and disable_facegen
    // isn't read at all when the switch has already turned the faces off.
    if (gs_facegen_off) {
        tell_switched_off("Face generator features disabled due to command line parameter 'nofacegen'",
                          "Did not initialize OpenGL and myfacegen due to command line parameter 'nofacegen'!");
    } else if (in.reads_one("disable_facegen")) {
        gs_facegen_off = true;
        tell_switched_off("Face generator features disabled due to setting 'disable_facegen = 1' in "
                          "/data/config/app.cfg",
                          "Did not initialize OpenGL and myfacegen: disable_facegen is set to '1' in "
                          "/data/config/app.cfg");
    }
    // The switch "nosound" came first and stays.
    if (!sound_disabled && in.reads_one("disable_sound")) {
        sound_disabled = true;
        tell_switched_off("Sound features disabled due to setting 'disable_sound = 1' in /data/config/app.cfg",
                          "Did not initialize sound features: disable_sound is set to '1' in /data/config/app.cfg");
    }
    in.clamped("voice_rate", &voice_rate, -10, 10);
    in.clamped("voice_volume", &voice_volume, 10, 100);
    in.one_of<int32_t>("endian_files_status", &out.endian_files_status, {1, 2}, 0);
    if (skarvet_built_in && in.reads_zero("enable_skarvet"))
        gs_skarvet_enabled = false;
    in.within_or("facegen_sepia_r", &out.facegen_sepia_r, 1, 255, 206);
    in.within_or("facegen_sepia_g", &out.facegen_sepia_g, 1, 255, 189);
    in.within_or("facegen_sepia_b", &out.facegen_sepia_b, 1, 255, 163);
    // Written as whole numbers in the file: gl_scale = 125 is stored as 1.25.
    in.hundredths("gl_perspective_far", &out.gl_perspective_far);
    in.hundredths("gl_perspective_near", &out.gl_perspective_near);
    in.hundredths("gl_scale", &out.gl_scale);
    if (in.reads_one("facegen_female_faces"))
        facegen_female_faces = 1;
    in.on_at_one("show_rebuild_skin", &out.show_rebuild_skin);
    // Any non-zero value searches for the generated picture first.
    long n = 0;
    if (in.number("picture_search_mode", &n))
        out.picture_search_mode = n != 0 ? 1 : 0;
}

void read_pictures_and_online(SETTINGS_READER& in, STARTUP_SETTINGS& out)
{
    in.one_of<int32_t>("facegen_angle", &out.facegen_angle, {1, 2, 3}, 0);
    // 1 isn't in the accepted list because the fallback gives it anyway: 0, 2 and 3 are kept, and
    // every other value becomes 1.
    in.one_of<int32_t>("facegen_zoom", &out.facegen_zoom, {0, 2, 3}, 1);
    in.one_of<int32_t>("facegen_pp_zoom", &out.facegen_pp_zoom, {0, 2, 3}, 1);
    in.one_of<int32_t>("handle_team_files_after_import", &out.handle_team_files_after_import, {1, 2}, 0);
    in.one_of<int16_t>("help_dialog_mode", &out.help_dialog_mode, {1}, 0);
    long n = 0;
    // An unknown mode is ignored and leaves the present one in force.
    if (in.number("dat_file_mode", &n) && (n == ODFM_IN_PLACE || n == ODFM_AUTO_SAVE))
        gs_dat_file_mode = int32_t(n);
    in.replaces("online_db_duva_url", &out.online_db_duva_url, false);
    in.replaces("online_db_retro_url", &out.online_db_retro_url, false);
    in.replaces("online_db_bbref_url", &out.online_db_bbref_url, false);
    in.replaces("online_db_bbref_minors_url", &out.online_db_bbref_minors_url, false);
    in.replaces("online_service_url", &out.online_service_url, true);
    in.replaces("online_service_sandbox_url", &out.online_service_sandbox_url, true);
    // n may still hold the value of dat_file_mode. number is tested first, so the range check is
    // never applied to that old value.
    if (in.number("online_mode", &n) && n >= 0 && n <= 2)
        out.online_mode = int16_t(n);
}

void read_map_address(SETTINGS_READER& in, CONFIG_FILE* file, STARTUP_SETTINGS& out)
{
    // Only a missing key is written, which gives the user a line to edit; a key with an empty
    // value stays as it is in the file, and replaces then keeps the built-in address. The default
    // comes from a new STARTUP_SETTINGS, so a value changed at run time in out isn't saved by
    // accident.
    if (in.text("online_map_url") == nullptr) {
        if (!file->set_value("online_map_url", STARTUP_SETTINGS().online_map_url.c_str()))
            add_to_log_file("startup", "could not write online_map_url to app.cfg");
    } else {
        in.replaces("online_map_url", &out.online_map_url, true);
    }
}

void read_browser_settings(SETTINGS_READER& in, CONFIG_FILE* file, STARTUP_SETTINGS& out)
{
    for (auto [key, target] : {std::make_pair("my_browser_exe", &my_browser_exe),
                               std::make_pair("my_browser_cmd", &my_browser_cmd)}) {
        const char* found = in.text(key);
        const size_t length = found ? std::strlen(found) : 0;
        // Longer text is ignored, not cut short, since part of a path or command would be useless.
        // An empty value keeps the present setting.
        if (length >= 1 && length <= 511)
            target->set(found);
    }
    if (in.text("bb_cards_template_set") == nullptr) {
        if (!file->set_value("bb_cards_template_set", STARTUP_SETTINGS().bb_cards_template_set.c_str()))
            add_to_log_file("startup", "could not write bb_cards_template_set to app.cfg");
    } else {
        in.replaces("bb_cards_template_set", &out.bb_cards_template_set, true);
    }
    if (in.reads_one("show_debug_dialog"))
        gs_show_debug_dialog = true;
}

}  // namespace

void read_startup_settings(CONFIG_FILE* settings, STARTUP_SETTINGS_STEP step)
{
    // Shares the caller's CONFIG_FILE, through which two of the groups also write.
    SETTINGS_READER in(settings);
    STARTUP_SETTINGS& out = gs_startup_settings;
    read_templates_and_caches(in, out);
    step_now(step);
    read_exports_and_network(in, out);
    step_now(step);
    read_faces_and_sound(in, out);
    step_now(step);
    read_pictures_and_online(in, out);
    read_map_address(in, settings, out);
    step_now(step);
    read_browser_settings(in, settings, out);
    step_now(step);
}

void read_startup_settings(STARTUP_SETTINGS_STEP step)
{
    FOLDER preferences;
    // The macro is tested first, so a call made before register_startup_folders has registered the
    // preference folder returns quietly. The settings then keep the values they have, and step
    // isn't called.
    if (!path_macro_exists("$MYPREFDATA") || !preferences.set_to_macro("$MYPREFDATA", false, nullptr, true) ||
        !preferences.file_exists("app.cfg"))
        return;
    CONFIG_FILE settings(&preferences, "app.cfg", false);
    read_startup_settings(&settings, step);
}

bool get_debug_templates() { return gs_startup_settings.debug_templates; }

// Changes only the record in memory, not app.cfg. Reading the settings again replaces it if the
// file has debug_templates.
void set_debug_templates(bool on) { gs_startup_settings.debug_templates = on; }
