<!DOCTYPE html>
<html>
<head>
<title>[%TITLE]</title>
[%HEAD_BITS]
<style>
th.line0_l { text-align: left; }
th.line0_r { text-align: right; }
td.line1_l { text-align: left; }
td.line1_r { text-align: right; }
td.line2_l { text-align: left; background-color: #eeeeee; }
td.line2_r { text-align: right; background-color: #eeeeee; }
</style>
</head>
<body>
[%PAGE_HEADER_WIDE]
<h1>[%TITLE]</h1>
<p>[%FILTER]</p>
<table class="players">
<tr>
