<!DOCTYPE html>
<html>
<head>
<title>[%LEAGUE_NAME] - [%TITLE]</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_LEAGUE]
<div class="report">
<h2>[%TITLE]</h2>
<h3>Batting</h3>
<table class="data">
<tr><th>#</th><th>Player</th><th>Team</th><th>Opponent</th><th>Date</th><th>AB</th><th>R</th><th>H</th><th>HR</th><th>RBI</th><th>BB</th><th>Score</th><th>Box Score</th></tr>
[%LINES_BATTERS]
</table>
<h3>Pitching</h3>
<table class="data">
<tr><th>#</th><th>Player</th><th>Team</th><th>Opponent</th><th>Date</th><th>IP</th><th>HA</th><th>R</th><th>ER</th><th>BB</th><th>K</th><th>Score</th><th>Box Score</th></tr>
[%LINES_PITCHERS]
</table>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
