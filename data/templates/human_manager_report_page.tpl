<!DOCTYPE html>
<html>
<head>
<title>[%TITLE]</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_COACH]
<div class="report">
<h2>[%TITLE]</h2>
<div class="subtitle">[%SUBTITLE]</div>
<table class="data"><tr><th colspan="2">Profile</th></tr>
<tr><td>Name</td><td>[%FirstName] [%LastName]</td></tr>
<tr><td>Nickname</td><td>[%Nickname]</td></tr>
<tr><td>Team</td><td>[%TEAM_NAME] [%JOBSTATUS]</td></tr>
<tr><td>Age</td><td>[%Age]</td></tr>
<tr><td>Born</td><td>[%DOB]</td></tr>
<tr><td>Nationality</td><td>[%Nationality]</td></tr>
</table>
<table class="data"><tr><th colspan="9">Career History</th></tr>
<tr><th>Year</th><th>League</th><th>Team</th><th>G</th><th>W</th><th>L</th><th>PCT</th><th>Finish</th><th>Postseason</th></tr>
[%ManagingHistory]
</table>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
