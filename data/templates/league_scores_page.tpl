<!DOCTYPE html>
<html>
<head>
<title>[%LEAGUE_NAME] - [%TITLE]</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_LEAGUE]
<div class="report">
<table class="scores_strip">
<tr>[%DAY_OF_WEEK_LINE]</tr>
<tr>[%DATE_LINE]</tr>
<tr>[%GAMES_LINE]</tr>
</table>
<div class="scores_pickers">[%CURRENT_DATE]
<select name="day" onchange="location.href=[%DAYURL].replace('TOKEN', ('0' + this.value).slice(-2))">[%OPTIONS_DATE]</select>
<select name="month" onchange="location.href=[%MONTHURL].replace('TOKEN', ('0' + this.value).slice(-2))">[%OPTIONS_MONTH]</select>
<select name="year" onchange="location.href=[%YEARURL].replace('TOKEN', this.value)">[%OPTIONS_YEAR]</select>
</div>
<div class="page_title">[%TITLE_UPPER]</div>
[%CONTENT]
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
