<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>Simulation results</title>
</head>
<body style="font-family: Arial, Helvetica, sans-serif; font-size: 14px; color: #202020;">
<p>Dear [%HM_FIRST_NAME],</p>
<p>the commissioner has simulated your league. Here is what happened with your club since the last report.</p>
[%CONTENT]
<p>Good luck with the games ahead,<br>
the League Office</p>
<p style="font-size: 11px; color: #707070;">This message was sent to [%HM_NAME] because a club of the league is in your hands.</p>
</body>
</html>
