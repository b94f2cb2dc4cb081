#pragma once
// WM_MANAGER: the plain container of screen objects. It clips its children
// to its rectangle and takes the screen's size for a side left at 0. Screen
// areas and dialog client areas are managers.

#include "ui/wm/screen_object.h"

class WM_MANAGER : public WM_SCREEN_OBJECT {
public:
    WM_MANAGER();
    ~WM_MANAGER() override;

    // Stores a new size and redraws; the children keep theirs.
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;
    bool accepts_focus() override;
    int16_t get_width() override;
    int16_t get_height() override;
    void draw() override;
};
