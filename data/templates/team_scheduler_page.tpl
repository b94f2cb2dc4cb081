<!DOCTYPE html>
<html>
<head>
<title>[%TITLE]</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_TEAM]
<div class="page_title" style="background-color:[%TEAM_BG_COLOR]; color:[%TEAM_FG_COLOR];">[%TITLE] - [%DATE]</div>
<div class="month_links">[%LINKS]</div>
<table class="calendar">
<tr><th>Sunday</th><th>Monday</th><th>Tuesday</th><th>Wednesday</th><th>Thursday</th><th>Friday</th><th>Saturday</th></tr>
[%LINE_1]
[%LINE_2]
[%LINE_3]
[%LINE_4]
[%LINE_5]
[%LINE_6]
</table>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
