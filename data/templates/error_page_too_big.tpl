<!DOCTYPE html>
<html>
<head>
<title>Page too big</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_WIDE]
<div class="error_page">
<h1>This page is too big to be shown here</h1>
<p>It has been opened in your web browser. <a href="[%URL]">Open it again</a>.</p>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
