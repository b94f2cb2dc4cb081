<!DOCTYPE html>
<html>
<head>
<title>[%LEAGUE_NAME] - [%TITLE]</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_LEAGUE]
<div class="page_title">[%LONG_TITLE_UPPER]</div>
<div class="league_menu"><a href="league_[%LEAGUE_ID]_scores.html">Scores</a> | <a href="league_[%LEAGUE_ID]_standings.html">Standings</a> | <a href="league_[%LEAGUE_ID]_stats.html">Statistics</a></div>
<table class="home"><tr>
<td class="home_main">
<div class="breaking_news">
<div class="box_title">[%BREAKING_NEWS_TITLE]</div>
[%BREAKING_NEWS]
</div>
<table class="leaders"><tr><td>[%LEADER1]</td><td>[%LEADER2]</td><td>[%LEADER3]</td></tr>
<tr><td>[%LEADER4]</td><td>[%LEADER5]</td><td>[%LEADER6]</td></tr></table>
<div class="games">[%YESTERDAYS_GAMES]</div>
<div class="games">[%TODAYS_GAMES]</div>
</td>
<td class="home_side">
<div class="box">[%BOX_1]</div>
<div class="box">[%BOX_2]</div>
<div class="box">[%BOX_3]</div>
<div class="box">[%BOX_4]</div>
<div class="box">[%BOX_5]</div>
<div class="box">[%BOX_6]</div>
</td>
</tr></table>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
