#pragma once
// PROGRESS_BAR_DIALOG: the toolkit's progress-bar dialog in the skin's
// dialog look and size, for work that runs while the skin itself changes
// (the skin reload).

#include "ui/wm/progress_bar_dialog.h"

class PROGRESS_BAR_DIALOG : public WM_PROGRESS_BAR_DIALOG {
public:
    // PROGRESS_BAR_DIALOG_WIDTH x PROGRESS_BAR_DIALOG_HEIGHT (0 when the skin
    // lacks them), styles DIALOG_BACKGROUND, DIALOG_TITLE and
    // DIALOG_PROGRESS_BAR.
    PROGRESS_BAR_DIALOG();
    ~PROGRESS_BAR_DIALOG() override;
};
