<html>
<head>
<title>[%TITLE]</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_PLAYER]
<div class="player_report">
<h1>[%LONG_TITLE]</h1>
<h2>[%SUBTITLE]</h2>
[%PLAYER_DATA1]
[%PLAYER_DATA2]
[%PLAYER_DATA3]
[%PLAYER_DATA4]
[%GAMELOGLAST10GAMES]
[%PERSONALITYRATINGS]
