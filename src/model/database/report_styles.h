#pragma once
// The style sheet and background picture of the league's report tree,
// chosen by the skin in use.

class DATABASE;

// Copies $MYCUSTDATA/templates/styles_<style id>.css over styles.css of the
// report tree and, when templates has an images folder, its
// duz_bg_<style id>.jpg over duz_bg.jpg of the report images; the browser's
// picture cache is emptied first. True without a templates folder (nothing
// to install). False for a missing database, style id or report folder, a
// style id that is no plain file name part, or a failed copy (the previous
// file then stays).
bool install_styles_css(DATABASE* database, const char* style_id);
