#pragma once
// The icon bar page (area 1). This is its least form: it exists, so content
// pages can set their titles; the bar's icons come with the icon bar.

#include "ui/framework/page_base.h"

class LOWER_AREA_PAGE : public WM_PAGE_BASE {
public:
    // Registers in area 1 (kept, stamp 0) when register_page is set.
    explicit LOWER_AREA_PAGE(bool register_page = true);
    ~LOWER_AREA_PAGE() override;

    void create() override {}
};

// The icon bar page; null when there is none.
extern LOWER_AREA_PAGE* lower_area_page;
