// Ballpark files: one bare PARK record from the first byte of the file (no
// .dat header, no byte-order byte, no count), named after the park, with
// the park's day and night pictures beside it. Parks are matched by name;
// no park is created or deleted.

#include <string>

#include "model/database/database.h"
#include "model/exchange/exchange_files.h"
#include "model/exchange/stats_text_files.h"
#include "model/world/park.h"
#include "model/world/record_version_scope.h"
#include "platform/data_file.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

namespace {

// The folder of the installed park pictures; false when it does not exist.
bool ballpark_picture_folder(FOLDER* folder)
{
    return folder->set_to_macro("$MYCUSTDATA", false) && folder->enter_sub_folder("ballparks", false);
}

void copy_pictures(const PARK& park, const FOLDER* from, const FOLDER* to)
{
    if (!from || !to || from->is_same(to))
        return;  // a picture copied onto itself would be emptied
    for (const KELM_STRING* picture : {&park.picture, &park.picture_night})
        if (is_bare_file_name(*picture) && from->file_exists(picture->c_str()))
            from->copy_file(picture->c_str(), to, picture->c_str());
}

const char* count_text(const char* pattern, int32_t done, int32_t slots)
{
    static KELM_STRING text;
    std::string out = pattern;
    out.replace(out.find("%a"), 2, std::to_string(done));
    out.replace(out.find("%b"), 2, std::to_string(slots));
    text.set(out.c_str());
    return text.c_str();
}

}  // namespace

void park_file_name(const char* name, KELM_STRING* file_name)
{
    file_name->set(name ? name : "");
    make_valid_file_name(file_name, false);
    file_name->append(".prk");
}

bool write_park_file(PARK* park, const FOLDER* folder, const char* file_name)
{
    RECORD_VERSION_SCOPE newest({{&parks_file_version, PARKS_FILE_VERSION}});
    DATA_FILE file;
    if (!file.open(folder, file_name, DATA_FILE_WRITE, 0))
        return false;
    const bool written = park->put_to_data_device(&file);
    return file.close() && written;
}

bool read_park_file(PARK* park, const FOLDER* folder, const char* file_name)
{
    RECORD_VERSION_SCOPE newest({{&parks_file_version, PARKS_FILE_VERSION}});
    DATA_FILE file;
    if (!file.open(folder, file_name, DATA_FILE_READ, 0))
        return false;
    // A whole record, and nothing after it, must come out of the file
    // before the park is touched.
    PARK check;
    if (!check.get_from_data_device(&file) || file.remaining() != 0)
        return false;
    *park = std::move(check);
    return true;
}

const char* DATABASE::export_ballpark_files()
{
    FOLDER target;
    const bool have_target = enter_import_export_folder(this, &target);
    FOLDER pictures;
    const bool have_pictures = ballpark_picture_folder(&pictures);
    int32_t exported = 0;
    for (int32_t i = 0; have_target && i < parks.count; ++i) {
        auto* park = static_cast<PARK*>(parks.get(i));
        if (!park || park->deleted)
            continue;
        KELM_STRING file_name;
        park_file_name(park->name.c_str(), &file_name);
        // Counted only when the whole record reached the disk.
        if (!write_park_file(park, &target, file_name.c_str()))
            continue;
        ++exported;
        copy_pictures(*park, have_pictures ? &pictures : nullptr, &target);
    }
    return count_text("Exported %a out of %b ballparks successfully.", exported, parks.count);
}

const char* DATABASE::import_ballpark_files(const FOLDER* source)
{
    FOLDER pictures;
    const bool have_pictures = ballpark_picture_folder(&pictures);
    int32_t imported = 0;
    for (int32_t i = 0; source && i < parks.count; ++i) {
        auto* park = static_cast<PARK*>(parks.get(i));
        if (!park || park->deleted)
            continue;
        KELM_STRING file_name;
        park_file_name(park->name.c_str(), &file_name);
        if (!source->file_exists(file_name.c_str()) || !read_park_file(park, source, file_name.c_str()))
            continue;
        park->park_id = i + 1;
        copy_pictures(*park, source, have_pictures ? &pictures : nullptr);
        ++imported;
    }
    return count_text("Imported %a out of %b ballparks successfully.", imported, parks.count);
}

PARK_FILE_RESULT export_park_file(PARK& park, const FOLDER& target, const FOLDER* pictures, KELM_STRING* path)
{
    // The name is the file's name as it stands: one that would lead out of
    // the folder, or that the file system refuses, is no export.
    const KELM_STRING file_name = park.name + ".prk";
    if (path)
        path->set((std::string(target.path) + "/" + file_name.c_str()).c_str());
    if (!is_plain_file_name(park.name.c_str()) || !write_park_file(&park, &target, file_name.c_str()))
        return PARK_FILE_FAILED;
    if (!pictures)
        return PARK_FILE_WITHOUT_PICTURES;
    copy_pictures(park, pictures, &target);
    return PARK_FILE_DONE;
}

PARK_FILE_RESULT import_park_file(PARK& park, const FOLDER& source, const char* file_name, const FOLDER* pictures)
{
    if (!file_name || !is_plain_file_name(file_name) || !source.file_exists(file_name))
        return PARK_FILE_MISSING;
    const int32_t id = park.park_id;
    if (!read_park_file(&park, &source, file_name))
        return PARK_FILE_FAILED;
    park.park_id = id;
    if (pictures)
        copy_pictures(park, &source, pictures);
    return PARK_FILE_DONE;
}

bool ballpark_folder(FOLDER* folder)
{
    return folder && ballpark_picture_folder(folder);
}

void import_installed_ballparks(DATABASE* database)
{
    FOLDER folder;
    if (database && ballpark_picture_folder(&folder))
        add_to_log_file("import_installed_ballparks", database->import_ballpark_files(&folder));
}
