<html>
<head>
<title>[%TITLE]</title>
[%HEAD_BITS]
</head>
<body>
<div class="header_wide">
<a href="../leagues/league_[%LEAGUE_ID]_home.html">[%LEAGUE_NAME]</a> - <span class="date">[%DATE]</span>
</div>
<div class="boxscore">
<h1>[%HEADERTITLE]</h1>
<h2>[%SUBTITLE]</h2>
[%Scoreboard]
<!--RECAP_START-->[%RECAP]<!--RECAP_END-->
<table class="boxscore_tables">
<tr><td class="boxscore_half">[%Linescores_Batting_Visiting_Team]
<div class="summary">[%Summary_Batting_Visiting_Team]</div></td>
<td class="boxscore_half">[%Linescores_Batting_Home_Team]
<div class="summary">[%Summary_Batting_Home_Team]</div></td></tr>
<tr><td class="boxscore_half">[%Linescores_Pitching_Visiting_Team]
<div class="summary">[%Summary_Pitching_Visiting_Team]</div></td>
<td class="boxscore_half">[%Linescores_Pitching_Home_Team]
<div class="summary">[%Summary_Pitching_Home_Team]</div></td></tr>
</table>
<div class="game_notes">[%Game_Notes]</div>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
