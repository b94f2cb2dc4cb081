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
<tr><th>Player</th><th>[%Year0]</th><th>[%Year1]</th><th>[%Year2]</th><th>[%Year3]</th><th>[%Year4]</th><th>[%Year5]</th><th>[%Year6]</th><th>[%Year7]</th><th>[%Year8]</th><th>[%Year9]</th></tr>
[%CONTENT]
</table>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
