<tr><td class="date">[%DATE]</td><td><a href="../leagues/league_[%LEAGUE_ID]_news.html#news_[%NEWS_ID]">[%TITLE]</a></td></tr>
