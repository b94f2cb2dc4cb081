<table class="whos_hot">
<tr><th colspan="4">WHO'S HOT</th></tr>
[%LINES_HOT]
<tr><th colspan="4">WHO'S NOT</th></tr>
[%LINES_NOT]
</table>
