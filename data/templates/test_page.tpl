<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>League files connection test</title>
<style>
body { font-family: sans-serif; margin: 3em; color: #222; background: #f6f4ee; }
h1 { font-size: 1.4em; color: #1d3b5c; }
p { max-width: 36em; line-height: 1.5; }
</style>
</head>
<body>
<h1>The connection works</h1>
<p>This page was sent by the game to test the FTP settings of your league.
If you can read it in your browser, the game can upload files to this folder
and the web address of the folder is right.</p>
<p>You may delete this page; the game's own pages will take its place.</p>
</body>
</html>
