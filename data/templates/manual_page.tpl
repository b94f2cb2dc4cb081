<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>[%TITLE]</title>
<style>
body { font-family: Verdana, sans-serif; font-size: 12px; }
.hhl { font-size: 16px; font-weight: bold; }
.hcl { font-size: 12px; }
.hsrc { font-size: 10px; color: #666666; }
</style>
</head>
<body>
<table width="100%">
<tr><td><a href="help_index.html">Help Index</a> | <a href="[%APPLICATION_MANUAL_URL]">Manual</a></td></tr>
<tr><td><h1>[%TITLE]</h1></td></tr>
<tr><td>[%CONTENT]</td></tr>
<tr><td class="hsrc">[%SOURCE]</td></tr>
<tr><td class="hsrc">[%FILENAME] - [%VERSION]</td></tr>
</table>
</body>
</html>
