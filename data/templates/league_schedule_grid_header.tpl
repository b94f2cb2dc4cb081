<!DOCTYPE html>
<html>
<head>
<title>[%TITLE]</title>
[%HEAD_BITS]
<style>
table.grid { border-collapse: collapse; font-family: Arial, Helvetica, sans-serif; font-size: 11px; }
table.grid th, table.grid td { border: 1px solid #c0c0c0; padding: 1px 3px; text-align: center; }
td.home { background: #e6f0ff; }
td.away { background: #fff3e0; }
</style>
</head>
<body>
<h2>[%LEAGUE_NAME] - [%TITLE]</h2>
