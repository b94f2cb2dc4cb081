<!DOCTYPE html>
<html>
<head>
<title>[%TITLE]</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_TEAM]
<div class="page_title" style="background-color:[%TEAM_BG_COLOR]; color:[%TEAM_FG_COLOR];">[%TITLE] - [%DATE]</div>
[%Fielding_Pitcher]
[%Fielding_Catcher]
[%Fielding_First_Base]
[%Fielding_Second_Base]
[%Fielding_Third_Base]
[%Fielding_Shortstop]
[%Fielding_Leftfield]
[%Fielding_Centerfield]
[%Fielding_Rightfield]
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
