<html>
<head>
<title>[%TITLE]</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_WIDE]
<div class="game_log" style="border-color:[%LEAGUE_BG_COLOR];">
<h1><a href="../teams/team_[%TEAM_ID1].html">[%TEAM_NAME1]</a> vs <a href="../teams/team_[%TEAM_ID2].html">[%TEAM_NAME2]</a></h1>
<h2>[%LEAGUE_NAME] - [%DATE]</h2>
<table class="game_log">
