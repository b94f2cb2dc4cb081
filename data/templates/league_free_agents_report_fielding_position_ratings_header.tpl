<div class="submenu"><a href="league_[%LEAGUE_ID]_[%FILE_NAME]_0.html">Batting Ratings</a> | <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_1.html">Pitching Ratings</a> | <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_2.html">Fielding Ratings</a> | <a href="league_[%LEAGUE_ID]_[%FILE_NAME]_3.html">Fielding Ratings by Position</a></div>
<div class="note">[%MinorLeagueFAInfo]</div>
<table class="data sortable">
<tr><th>Name</th><th>Team</th><th>P</th><th>C</th><th>1B</th><th>2B</th><th>3B</th><th>SS</th><th>LF</th><th>CF</th><th>RF</th></tr>
