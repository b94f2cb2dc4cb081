<!DOCTYPE html>
<html>
<head>
<title>[%LEAGUE_NAME] - [%TITLE]</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_WIDE]
<div class="report" style="color: [%LEAGUE_FG_COLOR]; background-color: [%LEAGUE_BG_COLOR]">
<h2>[%TITLE]</h2>
<p>[%DATE]</p>
<table class="data">
<tr><th>Rank</th><th>Organization</th><th>Points</th><th>Top Prospects</th></tr>
[%SYSTEMS]
</table>
[%STANDINGS]
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
