<!DOCTYPE html>
<html>
<head>
<title>[%TITLE]</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_TEAM]
<div class="page_title" style="background-color:[%TEAM_BG_COLOR]; color:[%TEAM_FG_COLOR];">[%TITLE] - [%DATE]</div>
[%BATTERS]
[%PITCHERS]
[%FIELDING_RATINGS]
[%FIELDING_POSITION_RATINGS]
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
