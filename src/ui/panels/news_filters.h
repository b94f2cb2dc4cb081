#pragma once
// The news filters of the pages that list the messages about one player, one
// team or the league: the codes a message list's "Select Filter" menu sends
// (2010..2020), the name each is shown by, and the caption the list's filter
// button carries. The pages keep the code as their filter; the database's
// message queries take it as their box code.

#include <cstdint>
#include <string>

enum NEWS_FILTER : int32_t {
    NEWS_FILTER_ALL = 2010,
    NEWS_FILTER_UNREAD = 2011,
    NEWS_FILTER_TRANSACTIONS = 2012,
    NEWS_FILTER_GENERAL = 2013,
    NEWS_FILTER_CONTRACTS = 2014,
    NEWS_FILTER_NEWS_NETWORK = 2015,
    NEWS_FILTER_GAME_PERFORMANCES = 2016,
    NEWS_FILTER_ACCOMPLISHMENTS = 2017,
    NEWS_FILTER_MAJOR_AWARDS = 2018,
    NEWS_FILTER_MINOR_AWARDS = 2019,
    NEWS_FILTER_INJURIES = 2020,
};

constexpr int32_t NEWS_FILTER_FIRST = NEWS_FILTER_ALL;
constexpr int32_t NEWS_FILTER_LAST = NEWS_FILTER_INJURIES;

// The news network's name: the title of the league's reports and history
// pages, the caption of their browser history, and the name of filter 2015.
// One constant, so every place that shows it reads the same.
inline constexpr const char* NEWS_NETWORK_NAME = "Rerevuri Vovi Dadizaz";

// The filters' names, 2010 first.
inline constexpr const char* NEWS_FILTER_NAMES[NEWS_FILTER_LAST - NEWS_FILTER_FIRST + 1] = {
    "All Messages",      "Unread Messages", "Transactions", "General Messages", "Contract News", NEWS_NETWORK_NAME,
    "Game Performances", "Accomplishments", "Major Awards", "Minor Awards",     "Injury News",
};

constexpr bool is_news_filter(int32_t code)
{
    return code >= NEWS_FILTER_FIRST && code <= NEWS_FILTER_LAST;
}

// The filter's name; "" for a code outside 2010..2020.
constexpr const char* news_filter_name(int32_t code)
{
    return is_news_filter(code) ? NEWS_FILTER_NAMES[code - NEWS_FILTER_FIRST] : "";
}

// The filter button's caption: "Filter: " and the filter's name ("Filter: "
// alone outside 2010..2020).
inline std::string news_filter_caption(int32_t code)
{
    return std::string("Filter: ") + news_filter_name(code);
}

// A filter read from a stored page link or an old page: one outside
// 2010..2020 would list nothing under an empty caption, so it becomes
// "All Messages".
constexpr int32_t checked_news_filter(int32_t code)
{
    return is_news_filter(code) ? code : NEWS_FILTER_ALL;
}
