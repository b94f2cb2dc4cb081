// The mailbox's second tab, the manager's notebook: his notes on the left,
// the selected one's editor on the right. Every change goes through the
// note operations (manager_actions.h), which check the note's index.

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/world/world.h"
#include "pages/manager/manager_news_page.h"
#include "platform/calendar_date.h"
#include "platform/message_boxes.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/text_box.h"
#include "ui/framework/widget_choice.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

namespace {

// Height of a grid row in pixels. It also feeds the arithmetic that ends the editor and starts the
// note's text box, so changing it moves both.
constexpr int16_t ROW_HEIGHT = 22;
constexpr int16_t HALF_GAP = 4;
constexpr int32_t DATE_STYLE_NOTES = 2;
// One entry for each of the list's three columns: marker, subject, date. The length has to agree
// with the 3 passed when the list is created.
constexpr int16_t LIST_WEIGHTS[3] = {-24, 4, 2};
constexpr int16_t EDITOR_WEIGHTS[2] = {1, 2};
constexpr int16_t DATE_SELECTOR_WIDTH = 238;
constexpr int16_t DATE_SELECTOR_HEIGHT = 20;
constexpr uint16_t NOTE_TEXT_FLAGS = TEXT_BOX_MULTI_LINE | TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_MENU |
                                     TEXT_BOX_REPORT_CHANGES | TEXT_BOX_PLAIN;
// Limits the length of the text typed into the days box, where it is passed as maximum_length. It
// is not a limit on the number of days.
constexpr int32_t DAYS_MOST = 50;

HUMAN_MANAGER* current_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

// Gives null for an index outside the list, so the page can keep a selected index of 0 while there
// are no notes: 0 < 0 fails and the editor shows its hint.
MANAGER_NOTE* note_at(const HUMAN_MANAGER& manager, int32_t index)
{
    return index >= 0 && index < manager.notes.count ? static_cast<MANAGER_NOTE*>(manager.notes.get(index)) : nullptr;
}

void label(WM_GRID* grid, int32_t column, int32_t row, const char* text, const char* style)
{
    make_cell_widget<WM_SCRIPT>(grid, GRID_COLUMN{column}, GRID_ROW{row}, WM_LABEL_LAYOUT{.style = style, .text = text});
}

// The recipients list's value for the note: -1 himself, 0 everybody, else
// the league it is for.
int32_t recipients_value(const MANAGER_NOTE& note)
{
    // These values must match the items of the recipients list in create_notes_view, where "Me"
    // carries -1 and "All human managers" 0. A league with id 5 gives 5. League ids therefore have
    // to stay above 0, or a league would read as everybody.
    if (note.recipient_kind() == NOTE_TO_EVERYBODY)
        return 0;
    // Any kind that is neither everybody nor a league falls back to -1, which shows as "Me".
    return note.recipient_kind() == NOTE_TO_LEAGUE ? note.recipient_league_id() : -1;
}

}  // namespace

// Builds the tab from the manager's notes and selected_note_index, in order: the list, the Create
// button, then the editor. The editor part returns early when no note is selected, so whatever is
// added after that point exists only for a selected note.
void MANAGER_NEWS_PAGE::create_notes_view()
{
    HUMAN_MANAGER* manager = current_manager();
    const int16_t width = frame->get_content_width();
    const int16_t height = frame->get_content_height();
    const int16_t half = int16_t(width / 2);

    // The list stops HALF_GAP short of the middle, where the editor begins. A content width of
    // 1000 gives a half of 500, so the list's right edge is 496 and the editor's left edge 500.
    WM_GRID* list = create_grid_with_background(frame, 0, 0, int16_t(half - HALF_GAP), int16_t(height - 1), ROW_HEIGHT,
                                                3, LIST_WEIGHTS, skin_style(STYLE_GRID_BEIGE_FIXED_TOP),
                                                skin_style(STYLE_TABLE_SCROLLBAR));
    if (list) {
        frame->add_child(list, true);
        label(list, 1, 0, "All Manager Notes:", STYLE_GRID_TITLE_BEIGE_LEFT);
        label(list, 0, 1, "", STYLE_TABLE_HEADING_FIRST);
        label(list, 1, 1, "Subject", STYLE_TABLE_HEADING_MIDDLE);
        label(list, 2, 1, "Date", STYLE_TABLE_HEADING_LAST);
        if (manager->notes.count == 0)
            label(list, 1, 2, "No notes found...", STYLE_GRID_ENTRY_LEFT);
        for (int32_t i = 0; i < manager->notes.count; ++i) {
            const MANAGER_NOTE* note = note_at(*manager, i);
            if (!note)
                continue;
            // Rows 0 and 1 hold the title and the headings, so note 0 stands in row 2. The row
            // follows the index, not a running count, so a skipped null entry leaves its row
            // blank.
            const int32_t row = i + 2;
            // The marker shows the same flag as the editor's Enable box: a note is marked while
            // its reminder is on.
            if (note->active)
                if (auto* icon = make_cell_widget<WM_IMAGE>(list, GRID_COLUMN{0}, GRID_ROW{row}, WM_IMAGE_LAYOUT{}))
                    if (const IMAGE* picture = get_skin_image(IMAGE_NIS_UNREAD_HIGH_PRIORITY, nullptr))
                        icon->picture.copy_image(picture);
            // The selected note is drawn as a plain label and the others as buttons, so only a
            // different note can be clicked. A button carries the note's index i, not its row,
            // because note_command stores that value directly as selected_note_index.
            const bool selected = i == selected_note_index;
            if (selected)
                label(list, 1, row, note->text.c_str(), STYLE_GRID_ENTRY_BUTTON_BOLD);
            else
                make_cell_widget<WM_BUTTON>(list, GRID_COLUMN{1}, GRID_ROW{row},
                                            WM_BUTTON_LAYOUT{.style = STYLE_GRID_ENTRY_BUTTON,
                                                             .caption = note->text.c_str(),
                                                             .code = MANAGER_NEWS_CODE_SELECT_NOTE,
                                                             .value = i});
            label(list, 2, row, get_date_text(note->date, DATE_STYLE_NOTES),
                  selected ? STYLE_GRID_ENTRY_BUTTON_BOLD : STYLE_GRID_ENTRY_LEFT);
        }
    }

    // Created before the editor's early returns, so a note can be made even when the list is empty
    // or nothing is selected.
    auto* create = make_widget<WM_BUTTON>(
        nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON, .caption = "Create Note", .code = MANAGER_NEWS_CODE_CREATE_NOTE});
    if (create)
        frame->add_toolbar_button(create);

    const MANAGER_NOTE* note = note_at(*manager, selected_note_index);
    const WORLD* world = current_database->world;
    // A missing world counts as not online. The recipients part below relies on this: it reads
    // world->leagues without another check, since online can only be true when world is set.
    const bool online = world && world->settings.online_league_mode;
    // The editor's rows end above the note's text box, which fills the rest.
    const int32_t rows = online ? 10 : 8;
    // With a note selected the grid takes its rows plus a small gap: 8 * 22 + 4 = 180, or 10 * 22
    // + 4 = 224 online, but never beyond height - 1. Without one it takes the full height, as
    // there is no text box to leave room for.
    const int16_t editor_bottom =
        note ? int16_t(std::min<int32_t>(rows * ROW_HEIGHT + HALF_GAP, height - 1)) : int16_t(height - 1);
    WM_GRID* editor = create_grid_with_background(frame, half, 0, int16_t(width - 1), editor_bottom, ROW_HEIGHT,
                                                  2, EDITOR_WEIGHTS, skin_style(STYLE_GRID_BEIGE_ONLY_USED),
                                                  skin_style(STYLE_TABLE_SCROLLBAR));
    if (!editor)
        return;
    frame->add_child(editor, true);
    if (!note) {
        label(editor, 0, 0, "Please select a note from the list on the left...", STYLE_GRID_ENTRY_LEFT);
        return;
    }
    // Only a note with a player id above 0 gets this button. Its click goes to app_global_event
    // with LINK_PLAYER, not to note_command, which has no case for that code.
    if (note->player_id() > 0) {
        const char* name = DATABASE::get_player_name(note->player_id(), false);
        // Kept in a local string so that the pointer from c_str() stays valid during the
        // make_widget call. A null name leaves just the opening words.
        const std::string caption = std::string("Visit Profile of ") + (name ? name : "");
        if (auto* visit = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                           .caption = caption.c_str(),
                                                                           .code = LINK_PLAYER,
                                                                           .value = note->player_id(),
                                                                           .callback = &app_global_event}))
            frame->add_toolbar_button(visit);
    }
    if (auto* remove = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                        .caption = "Delete Note",
                                                                        .code = MANAGER_NEWS_CODE_DELETE_NOTE}))
        frame->add_toolbar_button(remove);

    // Counts the editor's rows from here to "Note Text:", which ends as row 7, or row 9 online. A
    // row added or removed below must also change the 8 and 10 used for editor_bottom.
    int32_t row = 0;
    label(editor, 0, row++, "Selected Note:", STYLE_GRID_TITLE_BEIGE_LEFT);
    label(editor, 0, row, "Subject", STYLE_GRID_ENTRY_LEFT);
    if (auto* subject = make_cell_widget<WM_TEXT_EDIT>(editor, GRID_COLUMN{1}, GRID_ROW{row},
                                                       WM_TEXT_EDIT_LAYOUT{.text = note->text.c_str(),
                                                                           .maximum_length = NOTE_SUBJECT_MOST,
                                                                           .code = MANAGER_NEWS_CODE_NOTE_SUBJECT}))
        subject->report_changes = 1;
    ++row;
    label(editor, 0, row, "Date", STYLE_GRID_ENTRY_LEFT);
    // The last two year arguments are the note's own year and the one after it: a note dated 2024
    // passes 2024 and 2025. If the allocation fails, the cell simply stays empty.
    if (auto* date = new (std::nothrow) DATE_SELECTOR(&page_event_callback, widget_code(MANAGER_NEWS_CODE_NOTE_DATE),
                                                      MANAGER_NEWS_CODE_NOTE_DATE, DATE_SELECTOR_WIDTH,
                                                      DATE_SELECTOR_HEIGHT, note->date, int16_t(note->date.year),
                                                      int16_t(note->date.year + 1), "DIALOG"))
        put_in_cell(editor, GRID_COLUMN{1}, GRID_ROW{row}, date);
    ++row;
    label(editor, 0, row++, "Reminder:", STYLE_GRID_TITLE_BEIGE_LEFT);
    make_cell_widget<WM_CHECK_BOX>(editor, GRID_COLUMN{0}, GRID_ROW{row++},
                                   WM_CHECK_BOX_LAYOUT{.caption = "Enable",
                                                       .code = MANAGER_NEWS_CODE_NOTE_REMINDER,
                                                       .checked = note->active != 0});
    label(editor, 0, row, "Remind me in X days:", STYLE_GRID_ENTRY_LEFT);
    const std::string days = std::to_string(note->interval);
    if (auto* edit = make_cell_widget<WM_TEXT_EDIT>(editor, GRID_COLUMN{1}, GRID_ROW{row},
                                                    WM_TEXT_EDIT_LAYOUT{.text = days.c_str(),
                                                                        .maximum_length = DAYS_MOST,
                                                                        .code = MANAGER_NEWS_CODE_NOTE_DAYS})) {
        edit->report_changes = 1;
        // The days and Recurring boxes are open for change only while the reminder is on. Their
        // state is set when the view is built, which is why switching the reminder in note_command
        // asks for a refresh.
        edit->set_editable(note->active != 0);
    }
    ++row;
    if (auto* recurring = make_cell_widget<WM_CHECK_BOX>(editor, GRID_COLUMN{0}, GRID_ROW{row++},
                                                         WM_CHECK_BOX_LAYOUT{.caption = "Recurring",
                                                                             .code = MANAGER_NEWS_CODE_NOTE_RECURRING,
                                                                             .checked = note->repeat != 0}))
        recurring->set_enabled(note->active != 0);
    // This block adds exactly two rows, the difference between the 8 and 10 rows counted above.
    if (online) {
        label(editor, 0, row++, "Recipients:", STYLE_GRID_TITLE_BEIGE_LEFT);
        label(editor, 0, row, "Recipients:", STYLE_GRID_ENTRY_LEFT);
        // The items borrow the leagues' name pointers, and the list box is given a pointer into
        // this local vector, so both must stay unchanged until the widget has been made.
        std::vector<WM_LIST_ITEM> items = {{"Me", -1}, {"All human managers", 0}};
        for (int32_t i = 0; i < world->leagues.count; ++i) {
            const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
            // Deleted and nameless leagues are not offered as recipients.
            if (league && !league->deleted && league->name.length() > 0)
                items.push_back(WM_LIST_ITEM{league->name.c_str(), league->league_id});
        }
        make_cell_widget<WM_LIST_BOX>(editor, GRID_COLUMN{1}, GRID_ROW{row++},
                                      WM_LIST_BOX_LAYOUT{.item_style = STYLE_DIALOG_LIST_BOX_ITEM,
                                                         .popup_style = STYLE_DIALOG_LIST_BOX_POPUP,
                                                         .readout_style = STYLE_DIALOG_LIST_BOX_READOUT,
                                                         .alternate_item_style = STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE,
                                                         .items = items.data(),
                                                         .item_count = int32_t(items.size()),
                                                         .selected_value = recipients_value(*note),
                                                         .code = MANAGER_NEWS_CODE_NOTE_RECIPIENTS});
    }
    label(editor, 0, row++, "Note Text:", STYLE_GRID_TITLE_BEIGE_LEFT);
    const int16_t top = int16_t(editor_bottom + HALF_GAP);
    // The box is left out unless more than one row of height remains under the editor. With the
    // editor ending at 180 the top is 184, so the content must be higher than 206; online, with
    // 224, higher than 250.
    if (top + ROW_HEIGHT < height)
        if (auto* text = new (std::nothrow) TEXT_BOX_BASE(
                &wm_skin, int16_t(half + HALF_GAP), top, int16_t(width - 1 - HALF_GAP), int16_t(height - 1 - HALF_GAP),
                note->second_text.c_str(), NOTE_TEXT_MOST, nullptr, NOTE_TEXT_FLAGS, "HTML_INPUT",
                &page_event_callback, widget_code(MANAGER_NEWS_CODE_NOTE_TEXT), 0))
            frame->add_child(text, true);
}

// Handles the codes given to the widgets above. Selecting, deleting and creating change which note
// is shown, so they return WM_RESULT_REBUILD_PAGE. Edits of a field write to the selected note and
// return WM_RESULT_NONE, which leaves the widget being typed in where it is.
int32_t MANAGER_NEWS_PAGE::note_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    HUMAN_MANAGER* manager = current_manager();
    const int32_t index = selected_note_index;
    switch (code) {
    case MANAGER_NEWS_CODE_SELECT_NOTE:
        // An index outside the list leaves the selection as it was, though the page is still
        // rebuilt.
        if (value >= 0 && value < manager->notes.count)
            selected_note_index = value;
        return WM_RESULT_REBUILD_PAGE;
    case MANAGER_NEWS_CODE_DELETE_NOTE:
        // The selection moves only if the note was really deleted. Deleting index 3 selects 2, and
        // deleting index 0 keeps 0 instead of going to -1. When that was the last note, note_at
        // finds nothing at 0 and the hint appears.
        if (delete_manager_note(*manager, index, manager) == NOTE_DELETED)
            selected_note_index = std::max(index - 1, 0);
        return WM_RESULT_REBUILD_PAGE;
    case MANAGER_NEWS_CODE_CREATE_NOTE:
        // The new note is dated with the world's current date and is expected at the end of the
        // list, hence count - 1. Without a world no note is attempted and the error box is shown,
        // as it is when adding fails.
        if (current_database->world && add_manager_note(*manager, current_database->world->current_date))
            selected_note_index = manager->notes.count - 1;
        else
            error_msgbox("The note could not be made.");
        return WM_RESULT_REBUILD_PAGE;
    case MANAGER_NEWS_CODE_NOTE_SUBJECT:
        if (const char* text = widget_text(object))
            set_note_subject(*manager, index, text);
        return WM_RESULT_NONE;
    case MANAGER_NEWS_CODE_NOTE_TEXT:
        if (const char* text = widget_text(object))
            set_note_text(*manager, index, text);
        return WM_RESULT_NONE;
    // The refresh is requested only when set_note_reminder reports success, so a refused change
    // does not rebuild the boxes.
    case MANAGER_NEWS_CODE_NOTE_REMINDER:
        // The days and recurring boxes follow the reminder.
        if (set_note_reminder(*manager, index, widget_checked(object, value)))
            request_refresh();
        return WM_RESULT_NONE;
    case MANAGER_NEWS_CODE_NOTE_DAYS:
        if (const char* text = widget_text(object))
            set_note_remind_days(*manager, index, text);
        return WM_RESULT_NONE;
    case MANAGER_NEWS_CODE_NOTE_RECURRING:
        set_note_recurring(*manager, index, widget_checked(object, value));
        return WM_RESULT_NONE;
    case MANAGER_NEWS_CODE_NOTE_DATE:
        // The date is read from the widget itself, not from value, so an object that is not a
        // DATE_SELECTOR, or a null one, changes nothing.
        if (const auto* date = dynamic_cast<const DATE_SELECTOR*>(object))
            set_note_date(*manager, index, date->date);
        return WM_RESULT_NONE;
    case MANAGER_NEWS_CODE_NOTE_RECIPIENTS:
        // The choice comes back in the numbering of recipients_value: -1, 0 or a league's id.
        set_note_recipients(*manager, index, widget_choice(object, value));
        return WM_RESULT_NONE;
    default:
        return WM_RESULT_NONE;
    }
}
