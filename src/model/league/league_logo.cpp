#include "model/league/league_logo.h"

#include <strings.h>

#include <cstring>
#include <memory>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/logo_files.h"
#include "model/newgame/random_logos.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"

namespace {

// The edge of the master logo from which the other sizes are made.
constexpr int32_t master_logo_side = 150;

bool read_png_file(IMAGE* picture, const FOLDER* folder, const char* name)
{
    DATA_FILE* file = open_data_file(folder, name, DATA_FILE_READ, 0);
    if (file == nullptr)
        return false;
    const bool ok = read_png(picture, file);
    close_data_file(&file);
    return ok;
}

}  // namespace

bool read_league_logo_picture(IMAGE* picture, const FOLDER* folder, const char* logo_file)
{
    if (picture == nullptr || folder == nullptr || logo_file == nullptr || logo_file[0] == 0)
        return false;
    // The name comes with the saved game: it must stay inside the logo folder.
    if (std::strchr(logo_file, '/') != nullptr)
        return false;
    const char* dot = std::strrchr(logo_file, '.');
    if (dot == nullptr)
        return false;
    const char* extension = dot + 1;
    const bool png = strcasecmp(extension, "png") == 0;
    const bool jpg = strcasecmp(extension, "jpg") == 0;
    if (!png && !jpg)
        return false;
    if (!folder->file_exists(logo_file))
        return false;
    if (png)
        return read_png_file(picture, folder, logo_file);
    return load_jpeg_image_file(picture, 0, 0, true, folder, logo_file);
}

void LEAGUE::load_logo(const FOLDER* league_logo_folder, bool create_missing)
{
    if (deleted)
        return;

    // The decoded picture itself becomes the cached image: a second copy of
    // a large picture would only cost memory.
    auto picture = std::make_unique<IMAGE>();
    const bool decoded = read_league_logo_picture(picture.get(), league_logo_folder,
                                                  logo_file.c_str()) &&
                         picture->width > 0 && picture->height > 0;
    if (decoded) {
        if (add_logo_image(picture.get()))
            picture.release();
    } else {
        if (!create_missing || current_database == nullptr)
            return;
        if (!find_league_logo(current_database, this) &&
            !create_random_league_logo(current_database, this))
            return;
    }

    // Without a master there is nothing to scale the other sizes from.
    IMAGE* master = get_logo_image(master_logo_side, master_logo_side);
    if (master != nullptr)
        write_scaled_logo_copies(current_database, league_logo_folder, logo_file.c_str(), master,
                                 &logo_images, false);
}

bool LEAGUE::add_logo_image(IMAGE* image)
{
    if (image == nullptr || image->width <= 0 || image->height <= 0)
        return false;
    for (int32_t i = logo_images.count - 1; i >= 0; --i) {
        const IMAGE* cached = static_cast<const IMAGE*>(logo_images.get(i));
        if (cached == image) {
            // Already cached: take it out without deleting it; it is appended again below.
            const PTRARRAY_DELETE callback = logo_images.delete_callback;
            logo_images.delete_callback = nullptr;
            logo_images.remove_at(i);
            logo_images.delete_callback = callback;
        } else if (cached && cached->width == image->width && cached->height == image->height) {
            logo_images.remove_at(i);
        }
    }
    logo_images.add(image);
    return true;
}

IMAGE* LEAGUE::get_logo_image(int32_t width, int32_t height)
{
    // Only the cache so far: loading and scaling sized files from the
    // database's logo folder comes with that folder.
    for (int32_t i = 0; i < logo_images.count; ++i) {
        IMAGE* image = static_cast<IMAGE*>(logo_images.get(i));
        if (image && image->width == width && image->height == height)
            return image;
    }
    return nullptr;
}
