<html>
<head>
<title>Storyline totals</title>
[%HEAD_BITS]
</head>
<body>
<h1>Totals this session</h1>
<table class="data">
<tr><td>Storylines started</td><td>[%total_usage_sl]</td></tr>
<tr><td>Articles sent</td><td>[%total_usage_a]</td></tr>
<tr><td>Injuries</td><td>[%total_injury]</td></tr>
<tr><td>Suspensions</td><td>[%total_suspension]</td></tr>
<tr><td>Career-ending injuries</td><td>[%total_cei]</td></tr>
</table>
</body>
</html>
