#pragma once
// The season almanac: at the end of a season the report pages of that year
// are frozen into news/almanac_<year> of the league folder, with the style
// sheet and images they need and the title stamped into the menu images.
// Also the copies that supply a league's report tree with the standard
// images and scripts.

#include <cstdint>

class FOLDER;

constexpr int REPORT_IMAGE_COUNT = 66;
extern const char* const report_image_names[REPORT_IMAGE_COUNT];
constexpr int REPORT_SCRIPT_COUNT = 2;
extern const char* const report_script_names[REPORT_SCRIPT_COUNT];

// Writes the almanac's report pages and their file list
// (reports_set_season_almanac_files.txt in import_export); true when the
// reports were created. The report set registers it.
typedef bool (*ALMANAC_REPORT_BUILDER)(int32_t year);
void set_almanac_report_builder(ALMANAC_REPORT_BUILDER builder);
// The name of the skin in use, which picks the almanac's style sheet and
// background; the interface registers it.
typedef const char* (*SKIN_NAME_PROVIDER)();
void set_skin_name_provider(SKIN_NAME_PROVIDER provider);

void create_season_almanac(int32_t year);
// Moves or copies the files of the list into the almanac folder of the
// current database. False when there is no list or no news folder.
bool move_files_to_almanac(int32_t year);
bool copy_almanac_style_files(const FOLDER* images_folder, int32_t year);
// Each standard file goes from source to destination when overwrite is set
// or the destination lacks it.
void copy_report_images(bool overwrite, const FOLDER* destination, const FOLDER* source);
void copy_report_scripts(bool overwrite, const FOLDER* destination, const FOLDER* source);
// Draws the title into menu.jpg and menu_wide.jpg of the folder; the result
// of the last write, false when nothing was written.
bool stamp_almanac_menu_images(const FOLDER* folder, const char* title);
