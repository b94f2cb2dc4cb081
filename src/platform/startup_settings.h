#pragma once
// The settings of app.cfg the deferred start-up reads once for the whole run
// whose readers keep no global of their own yet: the templates engine, the
// exports, the online-league clients, the face generator and the pages read
// them here. Settings that have a reader's global (the text cache, the
// storage mode, the speech engine, ...) are set there instead.

#include <cstdint>

#include "platform/kelm_string.h"

struct STARTUP_SETTINGS {
    bool compress_html = true;
    bool cache_templates = true;
    bool debug_templates = false;
    // The line limit of the text file cache, 1 to 10000.
    int32_t txt_file_cache_size = 3000;
    bool social_media_features = true;
    bool debug_info_in_commentary = false;
    char csv_delimiter = ',';
    uint32_t dump_max_file_size = 1048576;
    uint32_t dump_max_insert_length = 262144;
    bool keep_it_real = true;
    int32_t ftp_timeout_ms = 30000;
    int32_t ftp_buffer_size = 131072;
    // Extra certificates a secure FTP server may be signed with (a path);
    // empty: the system's certificates only.
    KELM_STRING ftp_ca_file;
    int32_t http_timeout_ms = 30000;
    int32_t http_buffer_size = 16384;
    int16_t facegen_detail_level = 3;
    // The byte order of the face model files: 0 unknown, 1 or 2.
    int32_t endian_files_status = 0;
    uint8_t facegen_sepia_r = 206;
    uint8_t facegen_sepia_g = 189;
    uint8_t facegen_sepia_b = 163;
    double gl_perspective_near = 3.0;
    double gl_perspective_far = 5.5;
    double gl_scale = 0.55;
    bool show_rebuild_skin = false;
    // 1: a face generator picture is looked for before a photo; 0 the photo first.
    int32_t picture_search_mode = 1;
    int32_t facegen_angle = 0;
    int32_t facegen_zoom = 1;
    int32_t facegen_pp_zoom = 1;
    int32_t handle_team_files_after_import = 0;
    int16_t help_dialog_mode = 0;
    int16_t online_mode = 2;
    // The addresses of outside services: empty (nothing is fetched) unless
    // the user names one.
    KELM_STRING online_db_duva_url;
    KELM_STRING online_db_retro_url;
    KELM_STRING online_db_bbref_url;
    KELM_STRING online_db_bbref_minors_url;
    KELM_STRING online_map_url;
    // The online-league service's script ("https://host/path/script.php"),
    // live and sandbox; the sandbox switch picks the second.
    KELM_STRING online_service_url;
    KELM_STRING online_service_sandbox_url;
    KELM_STRING bb_cards_template_set{"duva14"};
};

extern STARTUP_SETTINGS gs_startup_settings;
