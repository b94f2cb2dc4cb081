<!DOCTYPE html>
<html>
<head>
<title>[%TITLE]</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_TEAM]
<div class="report news_file">
<div class="page_title">[%TITLE_UPPER]</div>

<table class="news_file">
[%NEWS]
</table>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
