<!DOCTYPE html>
<html>
<head>
<title>[%TITLE]</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_LEAGUE]
<div class="letters">[%LETTERS]</div>
<div class="report">
[%CONTENT]
</div>
<div class="letters">[%LETTERS2]</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
