<!DOCTYPE html>
<html>
<head>
<title>File not found</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_WIDE]
<div class="error_page">
<h1>File not found</h1>
<p>The page [%FILENAME] could not be found in [%PATH].</p>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>
