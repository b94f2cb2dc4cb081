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
<table class="data">
<tr><th>Rank (Last Week)</th><th>Team</th><th>Points</th><th>Tendency</th><th>Record</th><th>PCT</th><th>AVG</th><th>ERA</th><th>Pyt. Record</th><th>Diff</th></tr>
[%LINES]
</table>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
