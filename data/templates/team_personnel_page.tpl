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
<tr><th>Name</th><th>Occupation</th><th>Age</th><th>Exp</th><th>Salary</th><th>Years Left</th></tr>
[%CONTENT]
</table>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
