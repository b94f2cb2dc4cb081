<!DOCTYPE html>
<html>
<head>
<title>[%TITLE]</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_WIDE]
<div class="report">
<h1>[%TITLE]</h1>
<ul>
<li><a href="../history/league_[%LEAGUE_ID]_index.html">League history index</a></li>
</ul>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
