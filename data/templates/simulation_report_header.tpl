<!DOCTYPE html>
<html>
<head>
<title>[%TITLE]: [%TEAM1_NAME_NICK] vs. [%TEAM2_NAME_NICK]</title>
[%HEAD_BITS]
</head>
<body>
<div class="report">
<h2>[%TITLE]</h2>
<table class="data">
<tr><th></th><th style="background-color:[%TEAM1_BG_COLOR];color:[%TEAM1_FG_COLOR]"><a href="../teams/team_[%TEAM1_ID].html">[%TEAM1_NAME_NICK]</a> ([%LEAGUE1_ABBR])</th><th style="background-color:[%TEAM2_BG_COLOR];color:[%TEAM2_FG_COLOR]"><a href="../teams/team_[%TEAM2_ID].html">[%TEAM2_NAME_NICK]</a> ([%LEAGUE2_ABBR])</th></tr>
<tr><td>Wins</td><td>[%RECORD1]</td><td>[%RECORD2]</td></tr>
<tr class="g"><td>Runs scored</td><td>[%RUNSSCORED1]</td><td>[%RUNSSCORED2]</td></tr>
<tr><td>Batting average</td><td>[%AVG1]</td><td>[%AVG2]</td></tr>
<tr class="g"><td>Home runs</td><td>[%HR1]</td><td>[%HR2]</td></tr>
<tr><td>Stolen bases</td><td>[%SB1]</td><td>[%SB2]</td></tr>
<tr class="g"><td>Runs allowed</td><td>[%RUNSALLOWED1]</td><td>[%RUNSALLOWED2]</td></tr>
<tr><td>ERA</td><td>[%ERA1]</td><td>[%ERA2]</td></tr>
<tr class="g"><td>Home runs allowed</td><td>[%HRALLOWED1]</td><td>[%HRALLOWED2]</td></tr>
<tr><td>BB/9</td><td>[%BB91]</td><td>[%BB92]</td></tr>
<tr class="g"><td>K/9</td><td>[%K91]</td><td>[%K92]</td></tr>
<tr><td>K/BB</td><td>[%KBB1]</td><td>[%KBB2]</td></tr>
<tr class="g"><td>Defensive efficiency</td><td>[%DEFENSIVEEFFICIENCY1]</td><td>[%DEFENSIVEEFFICIENCY2]</td></tr>
</table>
