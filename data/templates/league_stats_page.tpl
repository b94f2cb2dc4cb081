<!DOCTYPE html>
<html>
<head>
<title>[%TITLE]</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_LEAGUE]
<div class="page_title">[%TITLE_UPPER]</div>
[%SUB_LEAGUE_0]
[%SUB_LEAGUE_1]
[%SUB_LEAGUE_2]
[%SUB_LEAGUE_3]
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
