#pragma once
// BB_CARDS_DIALOG: the baseball cards of one person (a player, a coach or a
// human manager), one at a time, with paging, opening a card's picture,
// deleting a card, importing a picture as a card and making a new card
// from a template (CREATE_BB_CARD_DIALOG). Its "Help" and "Close" report to
// the opener's callback with the opener's codes; closing stores the number
// of listed cards as the person's card count.

#include <cstdint>
#include <string>
#include <vector>

#include "model/pictures/baseball_card_list.h"
#include "ui/framework/dialog_base.h"

class PERSON;
class SELECT_FILE_DIALOG;
class WM_CHECK_BOX;
class WM_IMAGE;
class WM_LIST_BOX;
class WM_SCRIPT;
class WM_TEXT_EDIT;
class WM_PAGE_BASE;

constexpr int32_t BB_CARDS_DIALOG_ID = 1036;
constexpr int32_t CREATE_BB_CARD_DIALOG_ID = 1050;
constexpr int32_t BB_CARD_TITLE_LENGTH = 32;

enum BB_CARDS_CODE : int32_t {
    BB_CARDS_PREVIOUS = 1,
    BB_CARDS_NEXT = 2,
    BB_CARDS_NEW = 3,
    BB_CARDS_IMPORT = 4,
    BB_CARDS_OPEN = 5,
    BB_CARDS_DELETE = 6,
    BB_CARDS_DELETE_YES = 7,
    BB_CARDS_DELETE_CANCEL = 8,
    BB_CARDS_CHOOSER_HELP = 9,
    BB_CARDS_CHOOSER_OK = 10,
    BB_CARDS_CHOOSER_CANCEL = 11,
    BB_CARDS_CREATE_OK = 12,
    BB_CARDS_CREATE_CANCEL = 13,
    BB_CARDS_HELP = 30000099,
};

class CREATE_BB_CARD_DIALOG;

class BB_CARDS_DIALOG : public DIALOG_BASE {
public:
    // The opener's codes of "Help" and "Close"; the year limit is the
    // world's current year (cards of later years are not listed).
    BB_CARDS_DIALOG(int32_t help_code, int32_t person_kind, int32_t person_id, int32_t year_limit,
                    int32_t close_code, WM_EVENT_CALLBACK callback);
    ~BB_CARDS_DIALOG() override;

    int32_t monitor() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, void* dialog, int32_t code);
    int32_t handle(int32_t code);

    bool load_files_list();
    bool refresh();
    void create_card(const char* title, const char* template_name, bool away_uniform);

    int32_t person_kind = BB_CARD_PLAYER;
    int32_t person_id = -1;
    int32_t year_limit = 0;
    std::vector<BB_CARD> cards;
    int32_t shown = 0;
    bool reload_requested = false;
    bool refresh_requested = false;
    WM_SCRIPT* lines[3] = {};
    WM_IMAGE* picture = nullptr;
    int32_t picture_area_top = 0, picture_area_width = 1, picture_area_height = 1;
    CREATE_BB_CARD_DIALOG* creation = nullptr;
    SELECT_FILE_DIALOG* chooser = nullptr;

private:
    bool setup();
    PERSON* person() const;
    void ask_delete();
    void delete_shown();
    void import_chosen();
    void open_creation();
    void open_chooser();
    void show_picture(const FOLDER* folder, const char* file_name);
};

class CREATE_BB_CARD_DIALOG : public DIALOG_BASE {
public:
    // Its buttons report to the cards dialog.
    explicit CREATE_BB_CARD_DIALOG(BB_CARDS_DIALOG* cards_dialog);
    ~CREATE_BB_CARD_DIALOG() override = default;

    bool setup();
    // The chosen template's name; "" when none is chosen.
    std::string get_selected_template() const;
    const char* get_title_text() const;
    bool away_chosen() const;
    static int32_t on_change(WM_LIST_BOX* list, void* dialog, int32_t code);

    std::vector<std::string> templates;
    std::string chosen_template;
    WM_TEXT_EDIT* title_field = nullptr;
    WM_LIST_BOX* template_list = nullptr;
    WM_CHECK_BOX* away_box = nullptr;
};

// Opens the person's cards over the page's area: kind and id as the card
// list takes them, the page's codes for "Help" and "Close". False without
// a game.
bool open_bb_cards_dialog(WM_PAGE_BASE* page, int32_t person_kind, int32_t person_id, int32_t help_code,
                          int32_t close_code, WM_EVENT_CALLBACK callback);
