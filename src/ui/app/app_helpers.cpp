/*
 * Joins small requests to the modules that answer them: a dialog's help goes to the help page, and
 * both public About overloads fetch their system text and hand it to one private builder. Font ids
 * come from find_font, so the logo lookup registered here makes the same choice between server and
 * skin fonts.
 */
#include "ui/app/app_helpers.h"

#include "model/newgame/random_logos.h"
#include "online/server_fonts.h"
#include "platform/kelm_string.h"
#include "platform/program_version.h"
#include "platform/sys/window.h"
#include "platform/system_information_text.h"
#include "ui/help/help_page.h"
#include "ui/wm/dialog.h"
#include "ui/wm/skin.h"
#include "ui/wm/skin_records.h"

void dialog_help_callback(WM_DIALOG* dialog, int32_t dialog_id)
{
    open_help_page(dialog, 1, dialog_id, nullptr);
}

namespace {

void make_about_text(KELM_STRING* title, KELM_STRING* body, const KELM_STRING& system_info)
{
    if (title) {
        title->set("About ");
        title->append("DUVA Baseball 14");
    }
    if (!body)
        return;
    body->set("Duvanelle Baseball 14");
    body->append("\n");
    body->append("Version ");
    body->append(get_version_string().c_str());
    body->append(" (");
    body->append("Linux");
    body->append(")");
    body->append("\n");
    body->append("\n");
    body->append("\n\nSystem info:\n");
    body->append(system_info.c_str());
}

}  // namespace

void make_about_text(KELM_STRING* title, KELM_STRING* body)
{
    // With a null body the system text is not gathered, since the builder would stop after the
    // title.
    make_about_text(title, body, body ? get_system_info_text() : KELM_STRING());
}

void make_about_text(KELM_STRING* title, KELM_STRING* body, const SYSTEM_INFORMATION* info)
{
    make_about_text(title, body, get_system_info_text(info));
}

WM_LYT_FONT_INFO* find_font(const char* name)
{
    if (!name)
        return nullptr;
    if (server_mode_no_display)
        return find_font_by_name(name);
    return wm_skin.find_font(name);
}

int find_font_id(const char* name)
{
    const WM_LYT_FONT_INFO* font = find_font(name);
    // Slot 255 marks a font without a slot; untested, it would come back as id 255 instead of -1.
    return font && font->font_slot != 255 ? font->font_slot : -1;
}

void register_logo_font_lookup()
{
    set_logo_font_lookup(&find_font_id);
}
