#pragma once
// "Configure Screen": the dialog that places and sizes the boxes of the
// game screen's broadcast view.

class WM_PAGE_BASE;

// Opens the dialog as a popup of the page; false when none was opened.
bool open_widget_dialog(WM_PAGE_BASE* page);
