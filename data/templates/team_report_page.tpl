<!DOCTYPE html>
<html>
<head>
<title>[%LONG_TITLE] - [%TITLE]</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_TEAM]
<div class="page_title" style="background-color:[%TEAM_BG_COLOR]; color:[%TEAM_FG_COLOR];">[%LONG_TITLE_UPPER] - [%TITLE_UPPER] - [%DATE]</div>
<table class="home"><tr>
<td class="home_main">
[%LEADERBOX_FRAME]
[%WHOS_HOT_WHOS_NOT]
<table class="upcoming"><tr><td>[%UPCOMINGGAME1]</td><td>[%UPCOMINGGAME2]</td><td>[%UPCOMINGGAME3]</td><td>[%UPCOMINGGAME4]</td><td>[%UPCOMINGGAME5]</td></tr></table>
[%INJURIES]
[%CATCHERS]
[%INFIELDERS]
[%OUTFIELDERS]
<table class="lineups"><tr><td>[%LINEUP1]</td><td>[%LINEUP2]</td></tr></table>
[%PITCHING_STAFF]
</td>
<td class="home_side">
<div class="box">[%BOX_1]</div>
<div class="box">[%BOX_2]</div>
<div class="box">[%BOX_3]</div>
<div class="box">[%BOX_4]</div>
<div class="box">[%BOX_5]</div>
<div class="box">[%BOX_6]</div>
<div class="box">[%BOX_7]</div>
</td>
</tr></table>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
