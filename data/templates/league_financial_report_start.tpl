<!DOCTYPE html>
<html>
<head>
<title>[%TITLE]</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_LEAGUE]
<div class="report">
<h2>[%TITLE]</h2>
<table class="boxes">
<tr><td>[%BOX1]</td><td>[%BOX2]</td><td>[%BOX3]</td></tr>
<tr><td>[%BOX4]</td><td>[%BOX5]</td><td>[%BOX6]</td></tr>
</table>
[%PLAYERS]
