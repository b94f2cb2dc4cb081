<div class="submenu"><a href="league_[%LEAGUE_ID]_[%FILE_NAME]_0.html">Batting Ratings</a> | <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_1.html">Pitching Ratings</a> | <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_2.html">Fielding Ratings</a> | <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_3.html">Fielding Ratings by Position</a></div>
<div class="note">[%MinorLeagueFAInfo]</div>
<table class="data sortable">
<tr><th>Name</th><th>Team</th><th>Pos</th><th>C Ability</th><th>C Arm</th><th>INF Range</th><th>INF Arm</th><th>INF Error</th><th>Turn DP</th><th>OF Range</th><th>OF Arm</th><th>OF Error</th></tr>
