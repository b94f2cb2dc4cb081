#pragma once
// MANAGER_AVAILABLE_JOBS_PAGE: the clubs that would hire the current human
// manager, page id 12, with a button to apply to each. Its link is the user
// id alone.

#include <cstdint>
#include <string>

#include "platform/ptrarray.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"

class DATA_DEVICE;
class DATABASE;
class HUMAN_MANAGER;
class PANEL_FRAME;
class TEAM;
class WM_GRID;
class WM_STYLE_SET;

// The commands of the page's widgets.
enum MANAGER_JOBS_CODE : int32_t {
    MANAGER_JOBS_CODE_APPLY = 1,        // "Apply as ...": the value is the club
    MANAGER_JOBS_CODE_CONFIRMED = 2,    // the question's "Yes"
    MANAGER_JOBS_CODE_COMMISSIONER = 3, // "Switch to commissioner mode now"
};

// The clubs offering the manager a job: neither deleted nor all-star clubs,
// each one that would take him, by level, then name (byte order), then id.
void collect_offered_jobs(const DATABASE& database, const HUMAN_MANAGER& manager, PTRARRAY* into);
// A cell of a general manager's job: its text in its value style.
struct JOB_CELL {
    std::string text;
    const WM_STYLE_SET* style = nullptr;
};
// The market's size label, styled by the size (0 to 10).
JOB_CELL job_market_cell(const TEAM& team);
// The fans' interest with its modifier, 1 to 100, styled by a tenth of it
// rounded half away from zero.
JOB_CELL job_fan_interest_cell(const TEAM& team);

class MANAGER_AVAILABLE_JOBS_PAGE : public PAGE_BASE {
public:
    MANAGER_AVAILABLE_JOBS_PAGE();
    // A link without its user id is told; the page is still made.
    explicit MANAGER_AVAILABLE_JOBS_PAGE(DATA_DEVICE* link);

    int32_t monitor() override;
    // 1 asks whether he wants the club's job; 2 (the answer) takes it and
    // opens his home; 3 gives him commissioner rights. Each checks again
    // what the page showed: a club gone or no longer offering, or an
    // online league without his rights, is told and changes nothing.
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    int32_t user_id = -1;  // not read by the page, kept in its link
    int32_t chosen_team_id = 0;
    PTRARRAY offered;  // TEAM*, the database's
    PANEL_FRAME* frame = nullptr;
    WM_GRID* grid = nullptr;

private:
    int32_t take_chosen_job();
};

void register_manager_jobs_page();
