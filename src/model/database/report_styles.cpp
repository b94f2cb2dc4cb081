#include "model/database/report_styles.h"

#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"

namespace {

// The style id names files inside the templates folder: one that would
// name something else (a folder separator, a reserved character) is
// refused rather than changed.
bool is_plain_name_part(const char* text)
{
    KELM_STRING cleaned(text);
    make_valid_file_name(&cleaned, false);
    return std::strcmp(cleaned.c_str(), text) == 0;
}

}  // namespace

bool install_styles_css(DATABASE* database, const char* style_id)
{
    if (!database || !style_id || !*style_id || !is_plain_name_part(style_id) || !database->html_folder ||
        !database->images_folder)
        return false;
    const DATABASE_LOAD_SERVICES& services = registered_database_load_services();
    if (services.clear_browser_cache)
        services.clear_browser_cache();
    FOLDER templates;
    if (!select_macro_folder(&templates, "$MYCUSTDATA") || !templates.enter_sub_folder("templates"))
        return true;
    const std::string id(style_id);
    bool ok = templates.copy_file(("styles_" + id + ".css").c_str(), database->html_folder, "styles.css");
    FOLDER images;
    images.copy_path(&templates);
    if (images.enter_sub_folder("images"))
        ok = images.copy_file(("duz_bg_" + id + ".jpg").c_str(), database->images_folder, "duz_bg.jpg") && ok;
    return ok;
}
