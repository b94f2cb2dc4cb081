<html>
<head>
<title>Storyline statistics</title>
[%HEAD_BITS]
</head>
<body>
<h1>Storylines</h1>
<table class="data">
<tr><th>Storyline</th><th>Start</th><th>Calls</th><th>Used</th><th>Injuries</th><th>Career-ending</th><th>Suspensions</th><th>Articles</th><th>Too soon</th><th>Article conditions failed</th><th></th></tr>
