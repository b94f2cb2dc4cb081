<!DOCTYPE html>
<html>
<head>
<title>[%TITLE]</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_TEAM]
<div class="page_title" style="background-color:[%TEAM_BG_COLOR]; color:[%TEAM_FG_COLOR];">[%TITLE] - [%DATE]</div>
<table class="stats_table">
<tr><th class="table_title" colspan="14">Batters</th></tr>
<tr><th>#</th><th>Player</th><th>Team</th><th>Age</th><th>POS</th><th>CON</th><th>POW</th><th>EYE</th><th>SPE</th><th>DEF</th><th>Level</th><th>AVG</th><th>HR</th><th>RBI</th></tr>
[%LINES_BATTERS]
</table>
<table class="stats_table">
<tr><th class="table_title" colspan="15">Pitchers</th></tr>
<tr><th>#</th><th>Player</th><th>Team</th><th>Age</th><th>Role</th><th>STU</th><th>CON</th><th>MOV</th><th>Level</th><th>W-L</th><th>ERA</th><th>IP</th><th>HA</th><th>BB</th><th>K</th></tr>
[%LINES_PITCHERS]
</table>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
