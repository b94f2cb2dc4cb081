// Loading a picture by name, and the file wrappers around the coders.

#include "platform/image_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>
#include <sys/stat.h>

#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"

namespace {

enum class CODER { PNG, JPEG, PCX, RAW };

bool load_png_image_file(IMAGE* image, const FOLDER* folder, const char* name)
{
    DATA_FILE* file = open_data_file(folder, name, DATA_FILE_READ, 0);
    if (file == nullptr)
        return false;
    const bool ok = read_png(image, file);
    close_data_file(&file);
    return ok;
}

bool load_with(CODER coder, IMAGE* image, const FOLDER* folder, const char* name,
               int32_t jpeg_width, int32_t jpeg_height)
{
    switch (coder) {
    case CODER::PNG:
        return load_png_image_file(image, folder, name);
    case CODER::JPEG:
        return load_jpeg_image_file(image, jpeg_width, jpeg_height, false, folder, name);
    case CODER::PCX:
        return load_pcx_image_file(image, folder, name);
    case CODER::RAW:
        return load_raw_image_file(image, folder, name);
    }
    return false;
}

struct EXTENSION {
    const char* text;
    CODER coder;
};

// The order of the probes: a PNG wins over a JPEG of the same name.
constexpr EXTENSION extensions[] = {
    {"png", CODER::PNG},
    {"jpg", CODER::JPEG},
    {"pcx", CODER::PCX},
    {"raw", CODER::RAW},
};

// The name with each extension appended fits this buffer; longer names are
// only tried as they are.
constexpr size_t probe_buffer_size = 256;

}  // namespace

bool load_image(IMAGE* image, const FOLDER* folder, const char* name, int32_t width,
                int32_t height)
{
    if (name == nullptr || name[0] == '\0')
        return false;
    // Decoding a JPEG straight at the wanted size is only right when both
    // sides are given and the aspect is not to be kept; otherwise scale_to
    // decides the size from the picture's own.
    const bool decode_scaled = width > 0 && height > 0 && !image->keep_aspect;
    const int32_t jpeg_width = decode_scaled ? width : 0;
    const int32_t jpeg_height = decode_scaled ? height : 0;

    bool ok = false;
    const size_t length = std::strlen(name);
    if (length >= 5 && name[length - 4] == '.') {
        const char* extension = name + length - 3;
        for (const EXTENSION& known : extensions)
            if (strcasecmp(extension, known.text) == 0) {
                ok = folder->file_exists(name) &&
                     load_with(known.coder, image, folder, name, jpeg_width, jpeg_height);
                break;
            }
    }

    if (!ok && length + 4 < probe_buffer_size) {
        char candidate[probe_buffer_size];
        for (const EXTENSION& probe : extensions) {
            std::snprintf(candidate, sizeof candidate, "%s.%s", name, probe.text);
            if (folder->file_exists(candidate) &&
                load_with(probe.coder, image, folder, candidate, jpeg_width, jpeg_height)) {
                ok = true;
                break;
            }
        }
    }

    if (!ok && folder->file_exists(name)) {
        for (const EXTENSION& coder : extensions)
            if (load_with(coder.coder, image, folder, name, jpeg_width, jpeg_height)) {
                ok = true;
                break;
            }
    }

    if (ok)
        image->scale_to(width, height);
    return ok;
}

bool load_raw_image_file(IMAGE* image, const FOLDER* folder, const char* name)
{
    DATA_FILE* file = open_data_file(folder, name, DATA_FILE_READ, DATA_FILE_HEADER);
    if (file == nullptr)
        return false;
    const bool ok = image->get_from_data_device(file);
    close_data_file(&file);
    return ok;
}

bool load_pcx_image_file(IMAGE* image, const FOLDER* folder, const char* name)
{
    DATA_FILE* file = open_data_file(folder, name, DATA_FILE_READ, 0);
    if (file == nullptr)
        return false;
    const bool ok = read_pcx(file, image);
    close_data_file(&file);
    return ok;
}

bool load_jpeg_image_file(IMAGE* image, int32_t width, int32_t height, bool skip_existence_test,
                          const FOLDER* folder, const char* name)
{
    if (!skip_existence_test && !folder->file_exists(name))
        return false;
    DATA_FILE* file = open_data_file(folder, name, DATA_FILE_READ, 0);
    if (file == nullptr)
        return false;
    const bool ok = read_jpeg(image, file, width, height);
    close_data_file(&file);
    return ok;
}

bool save_jpeg_image_file(const IMAGE* image, int32_t quality, bool progressive,
                          const FOLDER* folder, const char* name)
{
    DATA_FILE* file = open_data_file(folder, name, DATA_FILE_WRITE, 0);
    if (file == nullptr)
        return false;
    // A quality the coder refuses writes nothing: the file stays, empty.
    if (quality > 100) {
        close_data_file(&file);
        return false;
    }
    return close_written_data_file(&file, write_jpeg(image, file, quality, progressive));
}

bool save_png_image_file(const IMAGE* image, const FOLDER* folder, const char* name)
{
    if (folder == nullptr || name == nullptr || name[0] == '\0')
        return false;
    // A picture that replaces a plain file goes to a work file first and
    // takes the old one's place only when it was written whole, so a failed
    // write keeps the old picture. Anything else by that name (a device, a
    // link) is written in place, as it always was: renaming over it would
    // replace the link or the device itself.
    const std::string target_path = folder->get_file_path(name);
    struct stat facts;
    const bool replace_safely = lstat(target_path.c_str(), &facts) != 0 ? errno == ENOENT : S_ISREG(facts.st_mode);
    if (!replace_safely) {
        DATA_FILE* file = open_data_file(folder, name, DATA_FILE_WRITE, 0);
        if (file == nullptr)
            return false;
        return close_written_data_file(&file, write_png(file, image));
    }
    const std::string work_name = std::string(name) + ".part";
    DATA_FILE* file = open_data_file(folder, work_name.c_str(), DATA_FILE_WRITE, 0);
    if (file == nullptr)
        return false;
    if (!close_written_data_file(&file, write_png(file, image))) {
        folder->delete_file(work_name.c_str());
        return false;
    }
    const std::string work_path = folder->get_file_path(work_name.c_str());
    if (std::rename(work_path.c_str(), target_path.c_str()) != 0) {
        folder->delete_file(work_name.c_str());
        return false;
    }
    return true;
}
