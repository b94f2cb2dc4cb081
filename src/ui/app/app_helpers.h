#pragma once
// Small application helpers many screens call: the help of a dialog's id,
// the About box's texts and the font lookup of the report and picture
// generators.

#include <cstdint>

class KELM_STRING;
class SYSTEM_INFORMATION;
class WM_DIALOG;
class WM_LYT_FONT_INFO;

// The action of every dialog's help button: the help of the dialog's id (its
// help topic) in the dialog's help mode.
void dialog_help_callback(WM_DIALOG* dialog, int32_t dialog_id);

// "About DUVA Baseball 14" and the body: the program's name, its version,
// the platform and the computer's system information.
void make_about_text(KELM_STRING* title, KELM_STRING* body);
// The same with the system information of a record already filled.
void make_about_text(KELM_STRING* title, KELM_STRING* body, const SYSTEM_INFORMATION* info);

// A server finds the fonts it loaded itself, the program those of its skin;
// null when there is no font of that name (or no name).
WM_LYT_FONT_INFO* find_font(const char* name);

// The font id of the font of that name as find_font finds it; -1 when there
// is none or it never got a slot.
int find_font_id(const char* name);
// Lets the generated league and team logos find their fonts by name through
// find_font (the program's start-up and the headless new game call it).
void register_logo_font_lookup();
