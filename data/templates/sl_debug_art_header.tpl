<html>
<head>
<title>Storyline article statistics</title>
[%HEAD_BITS]
</head>
<body>
<h1>Articles</h1>
<table class="data">
<tr><th>Storyline</th><th>Article</th><th>Sent</th><th>Injury</th><th>Career-ending</th><th>Suspension</th><th></th></tr>
