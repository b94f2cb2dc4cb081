#pragma once
// Least version: the page shown while auto-play runs, as a page object
// only (its fields, its empty link and its F1 help). The auto-play loop,
// its panel and its registration with the callers that start auto-play
// come with the simulation page's own work; until then those callers keep
// their own way of playing the days.

#include <cstdint>
#include <vector>

#include "platform/calendar_date.h"
#include "ui/framework/page_base.h"

class PANEL_FRAME;
class SCHEDULED_GAME;
class WM_BUTTON;
class WM_SCREEN_OBJECT;

constexpr int32_t SIM_PAGE_ID = 33;

class SIM_PAGE final : public PAGE_BASE {
public:
    SIM_PAGE(int32_t mode, int32_t event_type, const CALENDAR_DATE& target_date);

    // Never kept in a link: nothing is written.
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    int32_t monitor() override;

    int32_t league_id = 0;
    int32_t mode = 0;
    CALENDAR_DATE target_date;
    int32_t event_type = 0;
    int32_t start_round = 0;
    std::vector<SCHEDULED_GAME*> games;  // the world's, not owned
    int32_t games_done = 0;
    int32_t games_total = 0;
    uint8_t done = 0;
    PANEL_FRAME* panel_frame = nullptr;
    WM_SCREEN_OBJECT* content = nullptr;
    WM_BUTTON* stop_button = nullptr;
};
