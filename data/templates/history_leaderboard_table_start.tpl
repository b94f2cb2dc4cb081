<div class="sub_menu"><a href="league_[%LEAGUE_ID]_leaderboard_[%SEASONLOWER]_[%TYPE]_[%STATS].html">[%SEASONUPPER] [%STATSTEXT] Leaders</a></div>
<table class="data" width="100%">
<tr class="h"><th>Rank</th><th>Player</th><th>Year</th><th>[%STATSTEXT]</th></tr>
