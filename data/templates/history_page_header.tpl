<html>
<head>
<title>[%TITLE]</title>
[%HEAD_BITS]
</head>
<body>
[%PAGE_HEADER_HISTORY]
