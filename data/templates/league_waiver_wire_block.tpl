<!DOCTYPE html>
<html>
<head>
<title>[%LEAGUE_NAME] - [%TITLE]</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_LEAGUE]
<div class="report" style="color: [%LEAGUE_FG_COLOR]; background-color: [%LEAGUE_BG_COLOR]">
<h2>[%TITLE]</h2>
<p>[%DATE]</p>
<p>[%LEAGUE_NAME_UPPER] [%TITLE_UPPER]</p>
<h3>Batters</h3>
<table class="data">
<tr><th>Name</th><th>Team</th><th>Age</th><th>Pos</th><th>Contact</th><th>Power</th><th>Eye</th><th>Speed</th><th>Defense</th><th>Days Left</th><th>Claimed By</th></tr>
[%LINES_BATTERS]
</table>
<h3>Pitchers</h3>
<table class="data">
<tr><th>Name</th><th>Team</th><th>Age</th><th>Role</th><th>Stuff</th><th>Control</th><th>Movement</th><th>Days Left</th><th>Claimed By</th></tr>
[%LINES_PITCHERS]
</table>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
