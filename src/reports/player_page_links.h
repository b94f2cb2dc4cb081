#pragma once
// The links of report pages to player pages. Outside a report run every
// player's page is made when his link is opened. A run writes the pages of
// the players of its leagues only: those of a league or drafted by it,
// those with statistics in it and the free agents it may sign (retired
// ones when the set asks for them). A line written into a text file when it
// happened (a retirement, a release) may name a player outside all of them;
// within a run such a name is shown plain rather than as a link to a page
// the run never writes.

#include <cstdint>
#include <string>
#include <vector>

// The player pages one report run writes, by player id.
class PLAYER_PAGES_IN_RUN {
public:
    void add(int32_t player_id);
    bool has(int32_t player_id) const;

private:
    std::vector<bool> pages;
};

// While a run is going on its pages answer; null (outside a run) means
// every player page is there to be made. The run sets it for its length.
void set_player_pages_in_run(const PLAYER_PAGES_IN_RUN* pages);

bool is_player_page_written(int32_t player_id);

// The report HTML with each player anchor "<a
// href=\"../players/player_<id>.html\">name</a>" whose page is not written
// reduced to its name; anything else is kept as it is.
std::string unlink_unwritten_player_pages(std::string html);
