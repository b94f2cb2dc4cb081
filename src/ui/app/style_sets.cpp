#include "ui/app/style_sets.h"

#include "platform/log_file.h"
#include "ui/wm/skin.h"

namespace duva_styles {
#define DUVA_DEFINE_STYLE_IMAGE(name) IMAGE name;
#define DUVA_DEFINE_STYLE_SET(name) WM_STYLE_SET name;
#define DUVA_DEFINE_STYLE_CONSTANT(name) int16_t name = 0;
DUVA_STYLE_IMAGES(DUVA_DEFINE_STYLE_IMAGE)
DUVA_STYLE_SETS(DUVA_DEFINE_STYLE_SET)
DUVA_STYLE_CONSTANTS(DUVA_DEFINE_STYLE_CONSTANT)
#undef DUVA_DEFINE_STYLE_IMAGE
#undef DUVA_DEFINE_STYLE_SET
#undef DUVA_DEFINE_STYLE_CONSTANT
}  // namespace duva_styles

namespace {

struct NAMED_IMAGE {
    const char* name;
    IMAGE* image;
};

struct NAMED_STYLE_SET {
    const char* name;
    WM_STYLE_SET* style;
};

struct NAMED_CONSTANT {
    const char* name;
    int16_t* value;
};

#define DUVA_IMAGE_ROW(name) {#name, &duva_styles::name},
#define DUVA_STYLE_SET_ROW(name) {#name, &duva_styles::name},
#define DUVA_CONSTANT_ROW(name) {#name, &duva_styles::name},
const NAMED_IMAGE IMAGES[] = {DUVA_STYLE_IMAGES(DUVA_IMAGE_ROW)};
const NAMED_STYLE_SET STYLE_SETS[] = {DUVA_STYLE_SETS(DUVA_STYLE_SET_ROW)};
const NAMED_CONSTANT CONSTANTS[] = {DUVA_STYLE_CONSTANTS(DUVA_CONSTANT_ROW)};
#undef DUVA_IMAGE_ROW
#undef DUVA_STYLE_SET_ROW
#undef DUVA_CONSTANT_ROW

const char* const LOG_NAME = "load_duva_style_sets";

}  // namespace

void load_duva_style_sets()
{
    add_to_log_file(LOG_NAME, "Starting to load the style sets...");
    for (const NAMED_IMAGE& row : IMAGES) {
        // The picture is copied whole, so a second load leaves nothing of
        // the first; a miss gives an empty image.
        IMAGE::copy_image(row.image, get_skin_image(row.name, nullptr));
    }
    for (const NAMED_STYLE_SET& row : STYLE_SETS)
        row.style->copy_from(get_style_set(nullptr, row.name, &wm_skin, nullptr));
    for (const NAMED_CONSTANT& row : CONSTANTS)
        *row.value = static_cast<int16_t>(get_skin_constant(row.name, &wm_skin, nullptr));
    // The toolkit's dialogs take the skin's look from here on; its built-in
    // adjustments are made first so they cannot later overwrite the copies.
    init_dialog_default_style_sets();
    wm_dialog_default_style_sets[0].copy_from(get_style_set(nullptr, "DIALOG_BACKGROUND", &wm_skin, nullptr));
    init_dialog_default_style_sets();
    wm_dialog_default_style_sets[1].copy_from(get_style_set(nullptr, "DIALOG_TITLE", &wm_skin, nullptr));
    add_to_log_file(LOG_NAME, "Finished loading of the style sets");
}
