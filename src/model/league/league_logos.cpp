// The league logo's file names and its sized pictures: each size lives in a
// file of its own next to the master (base_W.ext) and, once loaded, in the
// league's cache for the rest of the run.

#include <strings.h>

#include <cstring>
#include <memory>
#include <string>

#include "model/league/league.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"

namespace {

// The edge of the master logo from which the other sizes are made.
constexpr int32_t master_logo_side = 150;
constexpr int32_t saved_jpeg_quality = 90;

// base + "_" + width + "." + extension; empty when logo_file is empty or
// would leave the folder.
std::string sized_logo_file_name(const char* logo_file, int32_t width, std::string* extension)
{
    extension->clear();
    if (logo_file == nullptr || logo_file[0] == 0 || std::strchr(logo_file, '/') != nullptr)
        return {};
    const char* dot = std::strrchr(logo_file, '.');
    std::string base = dot ? std::string(logo_file, dot) : std::string(logo_file);
    if (dot)
        extension->assign(dot + 1);
    return base + "_" + std::to_string(width) + "." + *extension;
}

// Writes the picture in the file's own format; a partly written file is
// removed again so that it is never taken for a finished one.
bool save_sized_logo(const IMAGE* picture, const FOLDER* folder, const char* name,
                     const std::string& extension)
{
    bool saved = false;
    if (strcasecmp(extension.c_str(), "png") == 0)
        saved = save_png_image_file(picture, folder, name);
    else if (strcasecmp(extension.c_str(), "jpg") == 0)
        saved = save_jpeg_image_file(picture, saved_jpeg_quality, false, folder, name);
    else
        return false;
    if (!saved && folder->file_exists(name))
        folder->delete_file(name);
    return saved;
}

}  // namespace

void LEAGUE::get_logo_file_name(KELM_STRING* text, bool with_extension) const
{
    if (text == nullptr)
        return;
    std::string cleaned;
    for (const char* p = name.c_str(); *p; ++p) {
        if (*p == '.')
            continue;
        cleaned.push_back(*p == ' ' ? '_' : *p);
    }
    text->set(cleaned.c_str());
    make_valid_file_name(text, true);
    if (with_extension)
        text->append(".png");
    text->to_lower();
}

IMAGE* LEAGUE::get_logo_image(const FOLDER* logo_folder, int32_t width, int32_t height)
{
    IMAGE* cached = get_logo_image(width, height);
    if (cached != nullptr || logo_folder == nullptr || width <= 0 || height <= 0 ||
        !image_size_allowed(width, height))
        return cached;

    std::string extension;
    const std::string file_name = sized_logo_file_name(logo_file.c_str(), width, &extension);
    if (file_name.empty())
        return nullptr;

    if (!logo_folder->file_exists(file_name.c_str())) {
        if (width == master_logo_side && height == master_logo_side)
            return nullptr;
        const IMAGE* master = get_logo_image(logo_folder, master_logo_side, master_logo_side);
        if (master == nullptr)
            return nullptr;
        IMAGE scaled;
        scaled.copy_image(master);
        scaled.scale_to(width, height);
        if (!save_sized_logo(&scaled, logo_folder, file_name.c_str(), extension))
            return nullptr;
    }

    auto picture = std::make_unique<IMAGE>();
    if (!load_image(picture.get(), logo_folder, file_name.c_str(), -1, -1) ||
        !picture->has_pixels())
        return nullptr;
    // A file of the name but another size (edited by hand) would never be
    // found in the cache again and be loaded anew on every request.
    if (picture->width != width || picture->height != height)
        picture->scale_to(width, height);
    IMAGE* result = picture.release();
    logo_images.add(result);
    return result;
}
