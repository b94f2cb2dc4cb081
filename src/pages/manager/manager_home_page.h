#pragma once
// MANAGER_HOME_PAGE: the current human manager's home, page id 5, the page
// a loaded game opens on. Its views: the manager's home (status text and
// tasks), his options, and for a commissioner of an online league the
// commissioner's home. The page is rebuilt from the model every time it is
// shown; only the view and the user id live in its link.

#include <cstdint>

#include "platform/folder.h"
#include "platform/image.h"
#include "platform/ptrarray.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"

class DATA_DEVICE;
class HUMAN_MANAGER;

// The views; the id is also the tab's id and the page's help value.
enum MANAGER_HOME_VIEW : int32_t {
    MANAGER_HOME_VIEW_HOME = 1,
    MANAGER_HOME_VIEW_OPTIONS = 2,
    MANAGER_HOME_VIEW_COMMISSIONER = 3,
};

// The codes the page's widgets send to handle_page.
enum MANAGER_HOME_CODE : int32_t {
    MANAGER_HOME_CODE_TAB = 1,  // the frame: a tab was chosen
    // The online league's buttons.
    MANAGER_HOME_CODE_CHECK_LEAGUE_FILES = 290,
    // " + Create a Note": a new note of his, opened in the notes view.
    MANAGER_HOME_CODE_CREATE_NOTE = 560,
    // The "x" of a public note: the note's index in its author's list is
    // the code less the first; the value is the author.
    MANAGER_HOME_CODE_DELETE_NOTE_FIRST = 400000,
    MANAGER_HOME_CODE_DELETE_NOTE_LAST = 599999,
};

// Set after an Automator run: the next home page made from code (or built)
// opens the commissioner's home once, whatever view its caller asked for.
extern bool open_commissioner_home_next;

// The view a stored or asked-for value opens: 2 and 3 as they are, any
// other value the manager's home.
int32_t manager_home_view_of(int32_t value);

class MANAGER_HOME_PAGE : public PAGE_BASE {
public:
    // From code: the view to open.
    explicit MANAGER_HOME_PAGE(int32_t shown_view);
    // From a stored link (the page factory): user id and view. A link that
    // ends early opens the manager's home without a box.
    explicit MANAGER_HOME_PAGE(DATA_DEVICE* link);
    ~MANAGER_HOME_PAGE() override;

    // The shared rebuild request rebuilds the page; F1 opens the help of
    // the shown view.
    int32_t monitor() override;
    // A tab click opens the page on that tab's view; a note's "x" deletes
    // the note when the manager may.
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    // The user id and the view; a view that could not be written is told
    // and the link not taken as saved.
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // The manager's home view: status text and tasks.
    void create_manager_home();
    void create_task_list();

    int32_t user_id = -1;
    int32_t view = MANAGER_HOME_VIEW_HOME;
    int32_t news_view = 0;
    uint8_t is_commissioner = 0;
    uint8_t service_hosted = 0;
    int32_t commish_view = 0;
    PTRARRAY work_list;  // not owned
    FOLDER folder;
    // The manager whose face is in the portrait (-1 none); a rebuild for
    // the same manager keeps the picture.
    IMAGE portrait;
    int32_t portrait_manager_id = -1;
    int32_t portrait_loads = 0;  // how often the face was loaded

    // What the last build made; the frame belongs to the screen and reads
    // its tabs from here.
    PANEL_FRAME* frame = nullptr;
    class WM_GRID* status_grid = nullptr;  // the status column
    class WM_GRID* task_grid = nullptr;    // the task column
    PANEL_TAB tabs[3] = {};
    int32_t tab_count = 0;

private:
    void reload_portrait(HUMAN_MANAGER* manager);
    int32_t delete_note(int32_t index, int32_t author_id);
    int32_t create_note();
    void build_create_note_button(int32_t status_height);
    bool build_frame();
    // False when the title could not be set for a manager without a team:
    // the page then shows no view.
    bool build_title(HUMAN_MANAGER* manager);
};

// The registration of the manager's home with the page factory.
void register_manager_home_page();
