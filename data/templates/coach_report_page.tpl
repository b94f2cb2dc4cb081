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
<tr><td>Team</td><td>[%TEAM_NAME]</td></tr>
<tr><td>League</td><td>[%LEAGUENAME]</td></tr>
<tr><td>Age</td><td>[%Age]</td></tr>
<tr><td>Born</td><td>[%DOB]</td></tr>
<tr><td>Born in</td><td>[%BornIn]</td></tr>
<tr><td>Nationality</td><td>[%Nationality]</td></tr>
<tr><td>Height</td><td>[%Height]</td></tr>
<tr><td>Weight</td><td>[%Weight]</td></tr>
</table>
<table class="data"><tr><th colspan="2">Contract</th></tr>
<tr><td>Occupation</td><td>[%NormalOccupation]</td></tr>
<tr><td>Salary</td><td>[%Salary]</td></tr>
<tr><td>Contract</td><td>[%DurationLeft]</td></tr>
</table>
<table class="data"><tr><th colspan="2">Ratings</th></tr>
<tr><td>Handle Rookies</td><td>[%HandleRookies]</td></tr>
<tr><td>Handle Veterans</td><td>[%HandleVeterans]</td></tr>
<tr><td>Handle Players</td><td>[%HandlePlayers]</td></tr>
<tr><td>Teach Hitting</td><td>[%TeachHitting]</td></tr>
<tr><td>Teach Pitching</td><td>[%TeachPitching]</td></tr>
<tr><td>Teach Fielding</td><td>[%TeachFielding]</td></tr>
<tr><td>Scout Major</td><td>[%ScoutMajor]</td></tr>
<tr><td>Scout Minor</td><td>[%ScoutMinor]</td></tr>
<tr><td>Scout International</td><td>[%ScoutInternational]</td></tr>
<tr><td>Scout Amateur</td><td>[%ScoutAmateur]</td></tr>
<tr><td>Scouting Preference</td><td>[%ScoutPreference]</td></tr>
<tr><td>Heal Arms</td><td>[%HealArms]</td></tr>
<tr><td>Heal Legs</td><td>[%HealLegs]</td></tr>
<tr><td>Heal Back</td><td>[%HealBack]</td></tr>
<tr><td>Heal Other</td><td>[%HealOther]</td></tr>
<tr><td>Fatigue Recovery</td><td>[%FatigueRecovery]</td></tr>
</table>
<table class="data"><tr><th colspan="10">Career History</th></tr>
<tr><th>Year</th><th>League</th><th>Team</th><th>Job</th><th>G</th><th>W</th><th>L</th><th>PCT</th><th>Finish</th><th>Postseason</th></tr>
[%ManagingHistory]
</table>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
