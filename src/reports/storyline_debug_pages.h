#pragma once
// The storyline statistics pages for the authors of storylines: one line
// per storyline, one per article, the totals and one line per trigger event,
// written from the engine's counters into "$MYCUSTDATA/debug".

class DATABASE;
class STORYLINE_ENGINE;

// sl_stats.html, sl_article_stats.html, sl_stats_totals.html and
// sl_trigger_events.html from the sl_debug_* templates. False when the
// engine has no storyline or a page cannot be written. The links go to the
// storyline database named by the app.cfg setting "storyline_database_address";
// without it the pages carry no links.
bool write_storyline_debug_pages(const STORYLINE_ENGINE* engine);
// The closing database's pages (the hook the database close calls).
void write_storyline_statistics(DATABASE* database);
