<div class="submenu"><a href="league_[%LEAGUE_ID]_[%FILE_NAME]_0.html">Batting Ratings</a> | <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_1.html">Pitching Ratings</a> | <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_2.html">Fielding Ratings</a> | <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_3.html">Fielding Ratings by Position</a></div>
<div class="note">[%MinorLeagueFAInfo]</div>
<table class="data sortable">
<tr><th>Name</th><th>Team</th><th>Age</th><th>Pos</th><th>Contact</th><th>Gap</th><th>Power</th><th>Eye</th><th>K</th><th>Speed</th><th>Stealing</th><th>Contact vsL</th><th>Power vsL</th><th>Eye vsL</th><th>Contact vsR</th><th>Power vsR</th><th>Eye vsR</th></tr>
