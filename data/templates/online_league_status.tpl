<!DOCTYPE html>
<html>
<head>
<title>[%TITLE]</title>
</head>
<body>
<h1>[%TITLE]</h1>
<div class="status">[%CONTENT]</div>
</body>
</html>
