<html>
<head>
<title>[%TITLE]</title>
[%HEAD_BITS]
<meta http-equiv="refresh" content="[%INTERVAL]">
</head>
<body>
<div class="rts">
<h1>[%TITLE]</h1>
