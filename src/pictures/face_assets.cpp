/*
 * Fills the five colour lists of hair and of beard styles from the picture files of one folder
 * each. Both public loaders run the same template, which walks the folder's files, takes id,
 * colour and name from each file name, and offers one style to all five lists. The lists outlive a
 * call and double as the record of ids already loaded, so a load into lists that weren't cleared
 * skips the styles they hold.
 */
#include <strings.h>

#include <cstring>
#include <string>

#include "model/pictures/face_styles.h"
#include "model/world/park.h"
#include "pictures/face_generator.h"
#include "platform/date_texts.h"
#include "platform/folder_search.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/log_file.h"

namespace {

// The hair and the beard styles load alike; only these differ.
struct STYLE_KIND {
    const char* log_name;
    const char* folder;
    const char* prefix;
    const char* no_facegen;
    const char* no_folder;
};
constexpr STYLE_KIND hair_kind = {"load_hairs", "hair", "hair_",
                                  "Could not load hairs because /facegen folder was not found.",
                                  "Could not load hairs because /facegen/hair folder was not found."};
constexpr STYLE_KIND beard_kind = {"load_beards", "facial_hair", "beard_",
                                   "Could not load beards because /facegen folder was not found.",
                                   "Could not load beards because /facegen/facial_hair folder was not found."};

// The n-th "_" of the name, or null.
const char* underscore(const char* name, int n)
{
    // Starting one before the name lets the loop search from p + 1 every time. In
    // hair_3_2_curly.png the first three hits are at 4, 6 and 8.
    const char* p = name - 1;
    for (int i = 0; i < n; ++i) {
        p = std::strchr(p + 1, '_');
        if (!p)
            return nullptr;
    }
    return p;
}

bool read_texture(const FOLDER& folder, const char* name, FG_TEXTURE* texture)
{
    IMAGE picture;
    return is_bare_file_name(KELM_STRING(name)) && load_image(&picture, &folder, name, -1, -1) &&
           image_to_texture(texture, &picture);
}

// Adds one style in all five colours: its own colour from the file, each
// other colour from the sister file when it reads, else the same picture.
template <typename STYLE, typename LIST>
void add_style(LIST* lists, const FOLDER& folder, const char* file_name, int32_t id, int32_t colour,
               const FG_TEXTURE& texture, const char* name)
{
    const char* second = underscore(file_name, 2);
    const char* third = underscore(file_name, 3);
    // For hair_3_2_curly.png head is hair_3_ and third points at _curly.png, so colour 4 is looked
    // for as hair_3_4_curly.png. Both underscores exist because the caller skips names with fewer
    // than three.
    const std::string head(file_name, size_t(second - file_name + 1));
    for (int32_t d = 1; d <= 5; ++d) {
        STYLE* style = new STYLE;
        style->id = id;
        style->name.set(name);
        if (d == colour || !read_texture(folder, (head + std::to_string(d) + third).c_str(), &style->texture))
            style->texture = texture;
        // An accepted style stays with the list; a refused one is still owned here.
        if (!lists[d - 1].add(style))
            delete style;
    }
}

template <typename STYLE, typename LIST>
bool load_styles(const STYLE_KIND& kind, LIST* lists, int16_t* number)
{
    FOLDER folder;
    if (!folder.set_to_macro("$MYCUSTDATA", false, nullptr, true) || !folder.enter_sub_folder("facegen")) {
        add_to_log_file(kind.log_name, kind.no_facegen);
        return false;
    }
    if (!folder.enter_sub_folder(kind.folder)) {
        add_to_log_file(kind.log_name, kind.no_folder);
        return false;
    }
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(&folder, kind.prefix, false, FILTER_STARTS_WITH);
    FOLDER_SEARCH_ENTRY entry;
    // A null search counts as an empty folder: the load still succeeds.
    while (search && search->get_next(&entry)) {
        const char* third = underscore(entry.name, 3);
        if (entry.is_directory || !third)
            continue;
        int32_t id = -1, colour = -1, n3, n4;
        parse_version_numbers(entry.name, &id, &colour, &n3, &n4);
        // Colours beyond the five lists are not ours to place.
        if (id <= 0 || colour <= 0 || colour > 5)
            continue;
        bool known = false;
        // List 0 stands for all five, since add_style offers each style to every list.
        for (int32_t i = 0; i < lists[0].count && !known; ++i)
            known = lists[0].style(i)->id == id;
        FG_TEXTURE texture;
        if (known || !read_texture(folder, entry.name, &texture))
            continue;
        std::string name(third + 1);
        if (name.size() >= 4 && strcasecmp(name.c_str() + name.size() - 4, ".png") == 0)
            name.resize(name.size() - 4);
        add_style<STYLE>(lists, folder, entry.name, id, colour, texture, name.c_str());
    }
    FOLDER_SEARCH::end(search);
    *number = int16_t(lists[0].count);
    return true;
}

}  // namespace

bool MYFACEGEN::load_hairs()
{
    progress();
    return load_styles<HAIR_STYLE>(hair_kind, hair_lists, &number_of_hair_styles);
}

bool MYFACEGEN::load_beards()
{
    progress();
    if (!load_styles<BEARD_STYLE>(beard_kind, beard_lists, &number_of_beard_styles))
        return false;
    // The weights are shared out over the loaded beards, so this comes after the load; the test
    // with four beards gets 7 each.
    set_beard_weights(30);
    return true;
}
