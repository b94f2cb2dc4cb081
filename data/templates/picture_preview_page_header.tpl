<!DOCTYPE html>
<html>
<head>
<meta charset="ISO-8859-1">
<title>[%TITLE] - picture preview</title>
<link rel="stylesheet" type="text/css" href="../news/html/styles.css">
</head>
<body>
<h1>[%TITLE]</h1>
