<!DOCTYPE html>
<html>
<head>
<title>[%TITLE]</title>
<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1">
<meta name="generator" content="DUVA Baseball">
<link rel="stylesheet" type="text/css" href="styles.css">
</head>
<body>
[%PAGE_HEADER_DUZ]
<div class="report">
<table class="data">
<tr><th colspan="2">LEAGUES</th></tr>
[%LEAGUES_LIST]
</table>
</div>
</body>
</html>
