<div class="submenu"><a href="league_[%LEAGUE_ID]_[%FILE_NAME]_0.html">Batting Ratings</a> | <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_1.html">Pitching Ratings</a> | <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_2.html">Fielding Ratings</a> | <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_3.html">Fielding Ratings by Position</a></div>
<div class="note">[%MinorLeagueFAInfo]</div>
<table class="data sortable">
<tr><th>Name</th><th>Team</th><th>Age</th><th>Role</th><th>Stuff</th><th>Control</th><th>Movement</th><th>Stuff vsL</th><th>Control vsL</th><th>Movement vsL</th><th>Stuff vsR</th><th>Control vsR</th><th>Movement vsR</th><th>Velocity</th><th>Stamina</th></tr>
