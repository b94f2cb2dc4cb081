<html>
<head>
<title>Storyline trigger events</title>
[%HEAD_BITS]
</head>
<body>
<h1>Trigger events</h1>
<table class="data">
<tr><th>Event</th><th>Called</th><th>Frequency failed</th><th>No league</th><th>Conditions failed</th><th>No actors</th><th>Storyline found</th><th>Article found</th></tr>
