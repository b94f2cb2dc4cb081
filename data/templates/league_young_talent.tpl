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
<h3>Batters</h3>
<table class="data">
<tr><th>#</th><th>Name</th><th>Team</th><th>Age</th><th>Pos</th><th>Contact</th><th>Power</th><th>Eye</th><th>Speed</th><th>Defense</th><th>Level</th><th>AVG</th><th>HR</th><th>RBI</th></tr>
[%LINES_BATTERS]
</table>
<h3>Pitchers</h3>
<table class="data">
<tr><th>#</th><th>Name</th><th>Team</th><th>Age</th><th>Role</th><th>Stuff</th><th>Control</th><th>Movement</th><th>Level</th><th>W-L</th><th>ERA</th><th>IP</th><th>HA</th><th>BB</th><th>K</th></tr>
[%LINES_PITCHERS]
</table>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
