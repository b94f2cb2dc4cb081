/*
 * Turns a catalogue entry into installed files. The entry's target tokens are first resolved to an
 * opened folder and a phrase for the messages; the download is then gunzipped if need be, unpacked
 * there as a tar and marked installed. A step that fails ends the install, so the mark is set only
 * after a complete unpack. A separate helper builds the address the file is fetched from.
 */
#include "model/addons/addon_install.h"

#include <strings.h>

#include "model/addons/addon_catalogue.h"
#include "model/database/database.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/gzip_file.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/tar_file.h"

namespace {

// Compares whole tokens without regard to case, so "$CustData" matches "$custdata".
bool is_one_of(const KELM_STRING& token, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (strcasecmp(token.c_str(), name) == 0)
            return true;
    return false;
}

bool is_logo_target(const KELM_STRING& target2)
{
    return is_one_of(target2, {"$leaguelogo", "$leaguelogos", "$teamlogo", "$teamlogos"});
}

bool fail(const char* message)
{
    error_msgbox(message);
    return false;
}

// The loaded game's folder below the saved games; false after the box.
bool enter_game_folder(const DATABASE* game, FOLDER* folder, const char* missing)
{
    if (!folder->set_to_macro("$SAVEDGAMES", false, nullptr, true))
        return fail("ADDONS_DIALOG::install_file - could not open saved games folder");
    KELM_STRING name;
    if (game)
        game->get_folder_name(&name);
    // The name is checked before it is used as a path step, and all three failures share the
    // caller's message. On false the folder may already stand at the saved games, so callers must
    // not use it.
    if (!game || !is_plain_file_name(name.c_str()) || !folder->enter_sub_folder(name.c_str(), false))
        return fail(missing);
    return true;
}

}  // namespace

// Tokens are tried in turn and the first match decides. After a false return neither output is
// usable, since the folder may have been entered part of the way and the description already set.
bool resolve_addon_install_folder(const ADDON_FILE& file, const DATABASE* game, FOLDER* folder,
                                  KELM_STRING* description)
{
    const KELM_STRING& target = file.target;
    description->empty();
    if (target.is_empty() || is_one_of(target, {"$custdata"})) {
        if (!folder->set_to_macro("$MYCUSTDATA", false, nullptr, true))
            return fail("ADDONS_DIALOG::install_file - could not open $custdata folder");
        description->set("customizable data");
        return true;
    }
    if (is_one_of(target, {"$basedata"})) {
        // The program's data stays as installed: its add-ons go to the
        // user's data, which the program reads before its own.
        if (!folder->set_to_macro("$MYCUSTDATA", false, nullptr, true))
            return fail("ADDONS_DIALOG::install_file - could not open $basedata folder");
        description->set("program data");
        return true;
    }
    if (is_one_of(target, {"$userdata"})) {
        if (!folder->set_to_macro("$MYUSERDATA", false, nullptr, true))
            return fail("ADDONS_DIALOG::install_file - could not open $userdata folder");
        description->set("user data");
        return true;
    }
    if (is_one_of(target, {"$leaguedata"})) {
        if (!enter_game_folder(game, folder, "ADDONS_DIALOG::install_file - could not open league folder"))
            return false;
        description->set("league database");
        return true;
    }
    if (is_one_of(target, {"$leagueimage", "$leagueimages"})) {
        constexpr const char* MISSING = "ADDONS_DIALOG::install_file - could not open league images folder";
        if (!enter_game_folder(game, folder, MISSING))
            return false;
        for (const char* step : {"news", "html", "images"})
            if (!folder->enter_sub_folder(step, false))
                return fail(MISSING);
        const char* sub = nullptr;
        description->set("league images");
        // target2 picks a folder only for this target: "$leagueimages" with "$teamlogos" ends in
        // images/team_logos, and with an empty or other second token stays in images.
        if (is_one_of(file.target2, {"$leaguelogo", "$leaguelogos"})) {
            sub = "league_logos";
            description->set("league logos");
        } else if (is_one_of(file.target2, {"$teamlogo", "$teamlogos"})) {
            sub = "team_logos";
            description->set("team logos");
        }
        if (sub && !folder->enter_sub_folder(sub, false))
            return fail(MISSING);
        return true;
    }
    return fail("ADDONS_DIALOG::install_file - the file has an unknown target setting");
}

bool install_addon_file(ADDON_CATALOGUE* catalogue, ADDON_FILE* file, int32_t* files_written)
{
    // Zeroed before the first exit, so a caller reads 0 after any early failure.
    if (files_written)
        *files_written = 0;
    if (!catalogue || !file || file->name.is_empty())
        return false;
    const FOLDER& downloads = catalogue->downloads_folder;
    if (!catalogue->is_open || !is_plain_file_name(file->name.c_str()) || !downloads.file_exists(file->name.c_str()))
        return fail("ADDONS_DIALOG::install_file - could not find source file");
    // With the base name "pack" this is "pack.tar". A file that is not gzip is opened under this
    // name too, so "data.tar" opens itself, while "readme.zip" leads to "readme.tar".
    KELM_STRING archive_name = file->base_name;
    archive_name.append(".tar");
    FOLDER target;
    KELM_STRING description;
    // Resolved before anything is unpacked, so an unknown target leaves no tar behind in the
    // downloads.
    if (!resolve_addon_install_folder(*file, catalogue->game, &target, &description))
        return false;
    // The decompressed archive is ours to remove unless it is the download
    // itself.
    const bool unpacked_copy = file->is_gzip && file->name.compare(archive_name.c_str(), true) != 0;
    const auto remove_copy = [&]() {
        if (unpacked_copy)
            downloads.delete_file(archive_name.c_str());
    };
    if (file->is_gzip) {
        // An older tar of the same name goes first, so the archive opened below comes from this
        // download.
        if (unpacked_copy)
            downloads.delete_file(archive_name.c_str());
        // A gzip file already named like its tar has no separate name to unpack to and gets the
        // same refusal; remove_copy then leaves the download alone.
        if (!unpacked_copy || !gunzip_file(archive_name.c_str(), file->name.c_str(), &downloads)) {
            remove_copy();
            return fail("ADDONS_DIALOG::install_file - could not unzip the source file");
        }
    }
    TAR_FILE archive;
    // Set for logo tokens only; a new owls.png then also removes owls_50.png and its like from the
    // target.
    archive.replace_versions = is_logo_target(file->target2) ? 1 : 0;
    // From here on each way out has to close this dialog, and before a message box is shown.
    open_progress_bar_dialog("Installing files", "Please wait...", 0, false);
    if (!archive.open(archive_name.c_str(), &downloads)) {
        close_progress_bar_dialog();
        remove_copy();
        return false;
    }
    const bool unpacked = archive.unpack_all_files(&target);
    // Reported after a failed unpack as well, so the count alone does not tell success.
    if (files_written)
        *files_written = archive.file_count;
    bool installed = false;
    if (unpacked) {
        KELM_STRING text("Successfully installed ");
        text.append_int(archive.file_count);
        text.append(" file(s) from ");
        text.append(file->name.c_str());
        text.append(" into the ");
        text.append(description.c_str());
        text.append(" folder.");
        add_to_log_file("ADDONS_DIALOG::install_file", text.c_str());
        catalogue->mark_installed(file);
        close_progress_bar_dialog();
        msgbox("Success", text.c_str());
        installed = true;
    } else {
        close_progress_bar_dialog();
        error_msgbox("ADDONS_DIALOG::install_file - could not install files from archive:",
                     archive.error_text.c_str());
    }
    // Closed before the copy is deleted, as some platforms will not delete a file that is still
    // open.
    archive.close();
    remove_copy();
    return installed;
}

std::string addon_download_url(const ADDON_FILE& file)
{
    const auto without_leading_slash = [](const KELM_STRING& text) {
        const char* p = text.c_str();
        return std::string(*p == '/' ? p + 1 : p);
    };
    const auto end_with_slash = [](std::string* text) {
        if (text->empty() || text->back() != '/')
            *text += '/';
    };
    const std::string host = file.host.c_str();
    std::string url = host.find("//") == std::string::npos ? "https://" + host : host;
    end_with_slash(&url);
    url += without_leading_slash(file.path);
    end_with_slash(&url);
    url += without_leading_slash(file.name);
    return url;
}
